#include "model/Narrowband.h"

#include "model/ModelCapabilities.h"
#include "platform/Platform.h"

namespace {

// Must stay above the texts below: they are built from it during static initialization, which runs
// in order of definition within a file.
const std::string kCrLf = "\r\n";

const std::string kCaution = "FCC Rule Caution!" + kCrLf + kCrLf;

const std::string kWideChannels =
    "Your Data includes some Wide bandwidth CHs in 150 - 174 MHz band." + kCrLf +
    "After Jan.1, 2013, You must change their CHs to Narrow bandwidth." + kCrLf + kCrLf;

const std::string kAskBeforeRule =
    kCaution + kWideChannels +
    "Do you change their CHs to Narrow bandwidth automatically, and start Do you start downloading them?" +
    kCrLf + "    Yes : It will be change the bandwidth into Narrow and start downloading." + kCrLf +
    "    No : It will start downloading (w/o changing the bandwidth)";

const std::string kAskAfterRule =
    kCaution + kWideChannels + "Your Data was changed Wide CHs to Narrow, and Do you start downloading them?";

const std::string kNarrowedAfterLoad =
    kCaution +
    "After Jan.1, 2013, You must change some Wide CHs to Narrow in the 150 - "
    "174 MHz band." +
    kCrLf + kCrLf + "Your Data was changed Wide CHs to Narrow.";

}  // namespace

NarrowRuleState CheckWideInBand(const RadioData& d, int model, std::chrono::year_month_day today) {
    if (!CapabilitiesOf(model).narrowbandRule || !d.setup.UsableGroup[3].Usable) {
        return NarrowRuleState::NotApplied;
    }
    for (const ChannelRec& rec : d.ExpTable()) {
        if (!rec.Enable || rec.Narrow) continue;
        const NarrowRuleState state = GetNarrowRuleState(rec, model, today);
        if (state != NarrowRuleState::NotApplied) return state;
    }
    return NarrowRuleState::NotApplied;
}

void ForceNarrowInBand(RadioData& d, int model, std::chrono::year_month_day today) {
    for (ChannelRec& rec : d.ExpTable()) {
        if (rec.Enable && GetNarrowRuleState(rec, model, today) != NarrowRuleState::NotApplied) {
            rec.Narrow = true;
        }
    }
}

MsgResult CheckFccRuleBeforeWrite(RadioData& d, int model, std::chrono::year_month_day today,
                                  const std::string& title, Prompter& prompter) {
    switch (CheckWideInBand(d, model, today)) {
        case NarrowRuleState::Recommended:
            // Before the rule takes effect narrowing is only offered; programming goes on either way.
            if (prompter.Show(kAskBeforeRule, title, MsgIcon::None, MsgButtons::YesNo) == MsgResult::Yes) {
                ForceNarrowInBand(d, model, today);
            }
            return MsgResult::Yes;
        case NarrowRuleState::Required: {
            // Narrow is required: the channels are narrowed whatever the answer, which only decides
            // whether programming goes on.
            MsgResult answer = prompter.Show(kAskAfterRule, title, MsgIcon::None, MsgButtons::YesNo);
            ForceNarrowInBand(d, model, today);
            return answer == MsgResult::Yes ? MsgResult::Yes : MsgResult::No;
        }
        case NarrowRuleState::NotApplied:
            break;
    }
    return MsgResult::Yes;
}

void CheckFccRuleAfterLoad(RadioData& d, int model, std::chrono::year_month_day today,
                           const std::string& title, Prompter& prompter) {
    if (CheckWideInBand(d, model, today) != NarrowRuleState::Required) return;
    prompter.Show(kNarrowedAfterLoad, title, MsgIcon::None, MsgButtons::Ok);
    ForceNarrowInBand(d, model, today);
}

NarrowRuleState CheckWideInBand() {
    return CheckWideInBand(gData, gModelType, TheClock().Today());
}

void ForceNarrowInBand() {
    ForceNarrowInBand(gData, gModelType, TheClock().Today());
}

MsgResult CheckFccRuleBeforeWrite(const std::string& title) {
    return CheckFccRuleBeforeWrite(gData, gModelType, TheClock().Today(), title, ThePrompter());
}

void CheckFccRuleAfterLoad(const std::string& title) {
    CheckFccRuleAfterLoad(gData, gModelType, TheClock().Today(), title, ThePrompter());
}
