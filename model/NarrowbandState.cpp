/*
 * Rates one channel against the narrowband rule by model, channel kind, transmit frequency and
 * date; both band edges are included.
 */
#include "model/ModelCapabilities.h"
#include "model/Narrowband.h"

int GetNarrowRuleState(const ChannelRec& rec, int model, std::chrono::year_month_day today) {
    using namespace std::chrono;
    if (!CapabilitiesOf(model).narrowbandRule || !rec.LmrExp) return 0;
    if (rec.Txfreq < 150.0 || rec.Txfreq > 174.0) return 0;
    constexpr year_month_day kRuleDay{year(2013), January, day(1)};
    auto daysLeft = (sys_days(kRuleDay) - sys_days(today)).count();
    // 2012-12-31 leaves one day and gives 1; 2013-01-01 leaves none and gives 2.
    return daysLeft <= 0 ? 2 : 1;
}
