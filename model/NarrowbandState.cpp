#include "model/ModelCapabilities.h"
#include "model/Narrowband.h"

NarrowRuleState GetNarrowRuleState(const ChannelRec& rec, int model, std::chrono::year_month_day today) {
    using namespace std::chrono;
    if (!CapabilitiesOf(model).narrowbandRule || !rec.LmrExp) return NarrowRuleState::NotApplied;
    if (rec.Txfreq < 150.0 || rec.Txfreq > 174.0) return NarrowRuleState::NotApplied;
    constexpr year_month_day kRuleDay{year(2013), January, day(1)};
    auto daysLeft = (sys_days(kRuleDay) - sys_days(today)).count();
    return daysLeft <= 0 ? NarrowRuleState::Required : NarrowRuleState::Recommended;
}
