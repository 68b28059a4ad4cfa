/*
 * Chooses the report's pages from the usable flags and the model, then prints them in that order.
 * Each page gets its title first and then the section chosen for it, and the loop ends once the
 * document has failed.
 */
#include "reports/PrintReport.h"

#include "model/ModelCapabilities.h"
#include "reports/PrintSections.h"

// The setup and weather pages are printed whatever the flags say. Group 3 gives the ExpLmr page on
// every model; the separate Exp page needs both a model with two lists and its own flag.
std::vector<PrintPage> PrintedPages(const RadioData& d, int model) {
    const auto& groups = d.setup.UsableGroup;
    std::vector<PrintPage> pages{PrintPage::Setup};
    if (groups[0].Usable) pages.push_back(PrintPage::Usa);
    if (groups[1].Usable) pages.push_back(PrintPage::Intl);
    if (groups[2].Usable) pages.push_back(PrintPage::Canada);
    pages.push_back(PrintPage::Wx);
    if (groups[3].Usable) pages.push_back(PrintPage::ExpLmr);
    if (CapabilitiesOf(model).oneRecordTwoLists && d.setup.ExpGroup.Usable) pages.push_back(PrintPage::Exp);
    return pages;
}

namespace {

void PrintPageContent(PrintDocument& doc, const PrintSource& src, PrintPage page) {
    switch (page) {
        case PrintPage::Setup:
            PrintSetupPage(doc, src);
            break;
        case PrintPage::Usa:
            PrintUsaChannelSection(doc, src);
            break;
        case PrintPage::Intl:
            PrintIntlChannelSection(doc, src);
            break;
        case PrintPage::Canada:
            PrintCanadaChannelSection(doc, src);
            break;
        case PrintPage::Wx:
            PrintWxChannelSection(doc, src);
            break;
        case PrintPage::ExpLmr:
            PrintExpLmrChannelSection(doc, src, true);
            break;
        case PrintPage::Exp:
            PrintExpLmrChannelSection(doc, src, false);
            break;
    }
}

}  // namespace

void PrintSettingsReport(PrintDocument& doc, const PrintSource& src) {
    bool first = true;
    for (PrintPage page : PrintedPages(src.d, src.model)) {
        // The break comes before each page but the first, so the report neither starts nor ends
        // with an empty sheet.
        if (!first) doc.NewPage();
        first = false;
        PrintPageTitle(doc, src);
        PrintPageContent(doc, src, page);
        if (doc.Failed()) return;
    }
}
