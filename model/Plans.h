// The fixed channel plans (marine and weather) and the default channel tables a new data set starts from.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/State.h"

using MarinePlan = std::array<ChannelPlanRec, kMarineSlots>;      // slot 2k = channel k, 2k+1 = kA
using WeatherPlan = std::array<ChannelPlanRec, kWxChannels + 1>;  // 1-10; element 0 unused

// Marine plan: labels "00" .. "119A" and the frequencies, accumulated channel by channel.
void InitChannelPlan(MarinePlan& plan);
void InitChannelPlan();  // gChannelPlan

// Weather plan entries 1-10.
void LoadWxPlan(WeatherPlan& plan);
void LoadWxPlan();  // gWxPlan
// Stores one plan entry; an index outside the plan is ignored.
void AddWx(std::span<ChannelPlanRec> plan, int index, const std::string& label, double txFreq, double rxFreq,
           double rxFreqDup, bool duplexAllowed, bool lowPower, const std::string& defaultTag, bool exists);

// A marine table becomes one reset record per plan slot.
void InitChTable(std::vector<ChannelRec>& table, const MarinePlan& plan);
// Applies one default row to table[slot]; a slot outside the table is ignored.
void AddCh(std::vector<ChannelRec>& table, int slot, bool rxOnly, bool duplex, bool lowPower,
           const std::string& tag, bool powUp, bool enable);

// The default USA, INTL and CANADA marine tables.
void LoadUsaChTable(std::vector<ChannelRec>& table, const MarinePlan& plan);
void LoadIntlChTable(std::vector<ChannelRec>& table, const MarinePlan& plan);
void LoadCanadaChTable(std::vector<ChannelRec>& table, const MarinePlan& plan);
void LoadUsaChTable();     // gChUsa from gChannelPlan
void LoadIntlChTable();    // gChInt from gChannelPlan
void LoadCanadaChTable();  // gChCan from gChannelPlan

// One enabled record per existing plan entry from index 1 on (the weather table from gWxPlan); at least
// one record even when no entry exists.
void MakeChList(std::vector<ChannelRec>& out, std::span<const ChannelPlanRec> plan, bool noDuplex);

// Every entry of the directory becomes unused with empty texts.
void ClearIdDirectory(std::span<IdEntryRec> dir);
