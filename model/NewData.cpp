/*
 * Fills a data set in dependency order: tables first, then the default image, then the records
 * decoded from it.
 */
#include "model/NewData.h"

#include "model/Codec.h"
#include "model/DefaultImage.h"
#include "model/Plans.h"

void BuildNewData(RadioData& d, int model, const BandExpansionCodes& codes, std::chrono::year_month_day today) {
    LoadUsaChTable(d.chUsa, gChannelPlan);
    LoadIntlChTable(d.chInt, gChannelPlan);
    LoadCanadaChTable(d.chCan, gChannelPlan);
    MakeChList(d.chWx, gWxPlan, false);
    ClearIdDirectory(d.MemoryIds());
    ClearIdDirectory(d.GroupIds());
    NewDefaultImage(d, model, codes);
    DecodeExpTable(d, model);
    // Comes last so that the image takes in the tables filled above.
    EncodeImage(d, model, today);
}
