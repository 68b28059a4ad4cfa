// The page title and the setup sections of the first page.
#include "model/Format.h"
#include "model/ModelCapabilities.h"
#include "reports/PrintSections.h"

namespace {

// Name i stands at 50 + 30 * i mm, so the first is at 50 and a fifth at 170, the same places the
// value lines below use.
void PrintColumnNames(PrintDocument& doc, std::string_view list) {
    const std::vector<std::string> names = SplitComma(list);
    for (size_t i = 0; i < names.size(); ++i) doc.PrintAt(names[i], GroupColumnX(static_cast<int>(i)), false);
    doc.EndLine();
}

// The label does not end the line, so the value lands beside it. An empty value still ends the
// line.
void PrintValueLine(PrintDocument& doc, std::string_view label, std::string_view value) {
    doc.PrintAt(label, 0, false);
    doc.PrintAt(value, kSetupValueX, true);
}

}  // namespace

void PrintPageTitle(PrintDocument& doc, const PrintSource& src) {
    // A new sheet leaves the position at its very top; this moves the title down to 5 mm, the same
    // height at which an overflowing page continues.
    doc.SetCurrentY(kPageTitleTop);
    doc.PrintAt(src.modelName + " Vessel Radio Workbench", 0, true);
    doc.EmptyLine();
}

void PrintSetupPage(PrintDocument& doc, const PrintSource& src) {
    PrintUsableGroupSection(doc, src);
    PrintCommonSection(doc, src);
    PrintAtisSections(doc, src);
}

// Each row prints its label at the margin and its cells by group index, then ends the line itself,
// because no cell does. A column without a value is simply skipped, and its place stays blank.
void PrintUsableGroupSection(PrintDocument& doc, const PrintSource& src) {
    const RadioSetupRec& setup = src.d.setup;
    const auto& groups = setup.UsableGroup;
    const ModelCapabilities& caps = CapabilitiesOf(src.model);
    const bool withExp = caps.oneRecordTwoLists;
    doc.EmptyLine();
    doc.PrintAt("##### Available CH Group Setup #####", 0, true);
    // The fourth column is named after the model's land mobile table. A fifth name is added under
    // the same condition as the fifth cells below, so the two must change together.
    PrintColumnNames(doc, std::string("USA, INTL, Canada, ") + (caps.landMobileIsLmr ? "LMR CH" : "EXP CH") +
                              (withExp ? ", EXP CH" : ""));

    // With one record in two lists, the fifth column is the EXP half: its own usable flag, and the
    // time-out timer and the status name it shares with the LMR half (group 3).
    doc.PrintAt("Enable", 0, false);
    for (int g = 0; g < 4; ++g) doc.PrintAt(GetStrOnOff(groups[g].Usable), GroupColumnX(g), false);
    if (withExp) doc.PrintAt(GetStrOnOff(setup.ExpGroup.Usable), GroupColumnX(4), false);
    doc.EndLine();

    doc.PrintAt("TX TOT", 0, false);
    for (int g = 0; g < 4; ++g) doc.PrintAt(GetStrOnOff(groups[g].TxTot), GroupColumnX(g), false);
    // Reads group 3 again, so the fourth and fifth columns show the same timer setting.
    if (withExp) doc.PrintAt(GetStrOnOff(groups[3].TxTot), GroupColumnX(4), false);
    doc.EndLine();

    doc.PrintAt("Priority CH", 0, false);
    // Only the three marine groups have a priority channel cell; the columns from 140 mm on stay
    // blank in this row.
    for (int g = 0; g < 3; ++g) {
        doc.PrintAt(GetStrChannel(groups[g].PriorityCH, src.plan, src.model), GroupColumnX(g), false);
    }
    doc.EndLine();

    doc.PrintAt("Status Icon", 0, false);
    // No fifth cell follows here, even on a model with the EXP column.
    for (int g = 0; g < 4; ++g) doc.PrintAt(GetStrOnOff(groups[g].StatusIcon), GroupColumnX(g), false);
    doc.EndLine();

    // This leaves the function, so a row meant for every model has to be printed above it.
    if (!caps.statusNames) return;
    doc.PrintAt("Status name", 0, false);
    for (int g = 0; g < 4; ++g) doc.PrintAt(DashIfBlank(groups[g].StatusName), GroupColumnX(g), false);
    if (withExp) doc.PrintAt(DashIfBlank(groups[3].StatusName), GroupColumnX(4), false);
    doc.EndLine();
}

// Draws the same lines for every model, since no capability is consulted here.
void PrintCommonSection(PrintDocument& doc, const PrintSource& src) {
    const CommonSetupRec& c = src.d.setup.Common;
    doc.EmptyLine();
    doc.PrintAt("##### Common Setup #####", 0, true);
    doc.PrintAt("[Starting TX Mode]", 0, true);
    PrintValueLine(doc, "TX Po Display:", GetStrTxPoDisplay(c.TxPoDisplay));
    doc.EmptyLine();
    doc.PrintAt("[Scanning Function]", 0, true);
    PrintValueLine(doc, "SCAN:", GetStrOnOff(c.Scan));
    PrintValueLine(doc, "Resume Time:", GetStrSeconds(c.ResumeTime));
    PrintValueLine(doc, "PTT SCAN Clear:", GetStrOnOff(c.PttScanClear));
    PrintValueLine(doc, "Dual Watch:", GetStrOnOff(c.DualWatch));
    doc.EmptyLine();
    doc.PrintAt("[Weather CH Function]", 0, true);
    PrintValueLine(doc, "Weather Alert:", GetStrOnOff03(c.Weather));
}

void PrintAtisSections(PrintDocument& doc, const PrintSource& src) {
    PrintAtisCommonSection(doc, src);
}

void PrintAtisCommonSection(PrintDocument& doc, const PrintSource& src) {
    const ModelCapabilities& caps = CapabilitiesOf(src.model);
    // Leaves before anything is drawn, so for such a model the setup page ends with the common
    // section.
    if (!caps.atisInReports) return;
    const AtisSetupRec& atis = src.d.setup.Atis;
    doc.EmptyLine();
    doc.PrintAt("##### ATIS Setup (Common) #####", 0, true);
    const bool lmr = caps.landMobileIsLmr;
    // Four names match the four flags read below; unlike the group table, this one has no fifth
    // column on any model.
    PrintColumnNames(doc, lmr ? "USA, INTL, Canada, LMR CH" : "USA, INTL, Canada, EXP CH");
    doc.PrintAt("Usable ATIS CH Group:", 0, false);
    for (int i = 0; i < 4; ++i) doc.PrintAt(GetStrOnOff(atis.AtisUsable[i]), GroupColumnX(i), false);
    doc.EndLine();
    PrintValueLine(doc, "ATIS Code:", atis.AtisCode);
    doc.EmptyLine();
}
