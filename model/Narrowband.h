// The narrowband rule of the models whose row has it: LMR channels transmitting in 150-174 MHz must be
// narrow from 1 January 2013.
#pragma once

#include <chrono>
#include <string>

#include "model/State.h"
#include "platform/Prompter.h"

// What the rule asks of one channel.
enum class NarrowRuleState {
    NotApplied,   // the rule does not apply to the channel (its model, list or transmit frequency)
    Recommended,  // narrow recommended: before 1 January 2013
    Required,     // narrow required: from 1 January 2013 on
};

NarrowRuleState GetNarrowRuleState(const ChannelRec& rec, int model, std::chrono::year_month_day today);

// The state of the first enabled wide LMR/EXP record the rule applies to; NotApplied when there is none,
// for another model, or while the LMR/EXP group is not usable.
NarrowRuleState CheckWideInBand(const RadioData& d, int model, std::chrono::year_month_day today);
// Every enabled LMR/EXP record the rule applies to becomes narrow; disabled records stay as they are.
void ForceNarrowInBand(RadioData& d, int model, std::chrono::year_month_day today);

// Before programming the radio: asks about wide in-band channels and narrows them as answered (always
// when narrow is required). Yes means programming goes on; also Yes when nothing had to be asked.
MsgResult CheckFccRuleBeforeWrite(RadioData& d, int model, std::chrono::year_month_day today,
                                  const std::string& title, Prompter& prompter);
// After reading the radio or before saving: where narrow is required, tells the user and narrows.
void CheckFccRuleAfterLoad(RadioData& d, int model, std::chrono::year_month_day today,
                           const std::string& title, Prompter& prompter);

// The same on gData, gModelType, today's date and the program's prompter.
NarrowRuleState CheckWideInBand();
void ForceNarrowInBand();
MsgResult CheckFccRuleBeforeWrite(const std::string& title);
void CheckFccRuleAfterLoad(const std::string& title);
