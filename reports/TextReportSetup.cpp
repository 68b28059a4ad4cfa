// The setup sections: usable channel groups, common setup, DSC setup and ATIS setup.
#include <array>

#include "model/Format.h"
#include "model/ImageFields.h"
#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "model/TextChars.h"
#include "reports/TextReportSections.h"

namespace {

// Column widths shared by the setup tables. A label and four values take 35 + 4 * 18 = 107
// characters, and the extra EXP column makes it 125.
constexpr int kLabel = 35;
constexpr int kValue = 18;

// Titles the fourth group's column in both the usable group table and the ATIS table, so the two
// agree for a given model.
std::string GroupColumnTitle(int model) {
    return GetStrExpLmr(true, model) + " CH";
}

// The flags are printed in array order, which has to be the order of the column titles: USA, INTL,
// Canada and the model's own group.
void AppendOnOffRow(ReportLines& out, std::string_view label, const std::array<bool, 4>& flags) {
    CellLine line;
    line(label, kLabel);
    for (bool flag : flags) line(GetStrOnOff(flag), kValue);
    out.Line(line.Text());
}

// Prints the on/off state and the power level side by side; the level is shown even when the entry
// is off.
void AppendOnOffHiLow(ReportLines& out, std::string_view label, bool usable, bool hi) {
    out.Line(CellLine()(label, kLabel)(GetStrOnOff(usable), kValue)(GetStrHiLow(hi), kValue).Text());
}

void AppendOnOff(ReportLines& out, std::string_view label, bool flag, int width = kValue) {
    out.Line(CellLine()(label, kLabel)(GetStrOnOff(flag), width).Text());
}

// Mixes decoded setup fields with one value taken directly from the radio image, the count beside
// the User MMSI.
void AppendDscBasicSection(ReportLines& out, const ReportSource& src) {
    const DscSetupRec& dsc = src.d.setup.Dsc;
    out.Section("DSC Setup (Basic Setup)");
    out.Line("[Available DSC CH Group]");
    AppendOnOff(out, "USA:", dsc.DscChGroup[0], 20);
    AppendOnOff(out, "INTL:", dsc.DscChGroup[1], 20);
    AppendOnOff(out, "Canada:", dsc.DscChGroup[2], 20);
    out.Empty();
    // The first two cells take 35 + 12 = 47 characters, and the Raw pieces follow without being
    // cut or filled. Text() hands the string over, so it has to come last in the chain.
    out.Line(CellLine()("User MMSI:", kLabel)(UserMmsiDigits(dsc.UserMmsi), 12)
                 .Raw("----- ")
                 .Raw(PadPrnLabel("Count", 7))
                 .Raw(std::to_string(src.d.image[imageaddr::kUserMmsiCount]))
                 .Text());
    // PosRequest holds four separate settings: 0 is the cancel call, 1 the standby mode, 2 the
    // position request and 3 the position send. Only the last two are printed with a power level,
    // taken from the same index of PosRequestTX.
    AppendOnOff(out, "Distress Cancel Call:", dsc.PosRequest[0]);
    AppendOnOff(out, "Stanby Mode:", dsc.PosRequest[1]);
    AppendOnOffHiLow(out, "POS Request:", dsc.PosRequest[2], dsc.PosRequestTX[2]);
    AppendOnOffHiLow(out, "POS Send:", dsc.PosRequest[3], dsc.PosRequestTX[3]);
    out.Empty();
    out.Line("[DSC Beep Output]");
    constexpr const char* kBeepLabels[] = {
        "Send Distress Alert:", "Received All Ships:",   "Received Individual:", "Received Group:",
        "Received Geografic:",  "Received POS Request:", "Received POS Send:"};
    // row is the printed position, and MapBeepOutIndex turns it into the index in BeepOut, since
    // the labels need not follow the stored order. The bound of 7 must match the number of labels.
    for (int row = 0; row < 7; ++row) AppendOnOff(out, kBeepLabels[row], dsc.BeepOut[MapBeepOutIndex(row)]);
}

// Both arrays are indexed by call kind in the order of kKinds, so index 0 is distress and 3 is
// routine. A true tx entry prints as the high level.
void AppendCallBlock(ReportLines& out, std::string_view heading, const std::array<bool, 4>& usable,
                     const std::array<bool, 4>& tx) {
    constexpr const char* kKinds[] = {"Distress:", "Urgency:", "Safty:", "Routine:"};
    out.Line(std::string(heading));
    for (int k = 0; k < 4; ++k) AppendOnOffHiLow(out, kKinds[k], usable[k], tx[k]);
}

void AppendDscAdvancedSection(ReportLines& out, const ReportSource& src) {
    const DscSetupRec& dsc = src.d.setup.Dsc;
    out.Section("DSC Setup (Advanced Setup)");
    AppendCallBlock(out, "[All Ships Call]", dsc.AllShipsCall, dsc.AllShipsCallTX);
    out.Empty();
    AppendCallBlock(out, "[Group Call]", dsc.GroupCall, dsc.GroupCallTX);
    out.Empty();
    AppendCallBlock(out, "[Individual Call]", dsc.IndividualCall, dsc.IndividualCallTX);
}

void AppendDscDisplaySection(ReportLines& out, const ReportSource& src) {
    const DscSetupRec& dsc = src.d.setup.Dsc;
    out.Section("DSC Setup (Display Setup)");
    AppendOnOff(out, "Individual ACK Menu:", dsc.AckMenu[0]);
    AppendOnOff(out, "Individual ACK Message Menu:", dsc.AckMenu[1]);
    AppendOnOff(out, "POS Request ACK Menu:", dsc.AckMenu[2]);
}

// Tests atisInReports itself and prints nothing without it. The call sign section depends on a
// different capability, so either one can appear without the other.
void AppendAtisCommonSection(ReportLines& out, const ReportSource& src) {
    if (!CapabilitiesOf(src.model).atisInReports) return;
    const AtisSetupRec& atis = src.d.setup.Atis;
    out.Section("ATIS Setup (Common)");
    out.Line(CellLine()("", kLabel)("USA", kValue)("INTL", kValue)("Canada", kValue)(
                 GroupColumnTitle(src.model), kValue)
                 .Text());
    AppendOnOffRow(out, "Usable ATIS CH Group:", atis.AtisUsable);
    out.Line(CellLine()("ATIS Code:", kLabel)(atis.AtisCode, kValue).Text());
    if (CapabilitiesOf(src.model).atisKillerListed) {
        AppendOnOffRow(out, "Usable ATIS Killer CH Group:", atis.AtisKillerUsable);
    }
}

// Prints twenty call signs in ten lines, with i on the left and i + 10 on the right: the first
// line pairs No.1 with No.11, the last No.10 with No.20. Entry 0 is not printed, so the array
// needs at least 21 entries.
void AppendAtisCallSignSection(ReportLines& out, const ReportSource& src) {
    const auto& signs = src.d.setup.Atis.CallSign;
    out.Section("ATIS Setup (Call Sign)");
    out.Line(CellLine()("", 10)("MID", 10)("Display", 18)("", 10)("MID", 10)("Display", 10).Text());
    for (int i = 1; i <= 10; ++i) {
        const AtisCallSignRec& left = signs[static_cast<size_t>(i)];
        const AtisCallSignRec& right = signs[static_cast<size_t>(i + 10)];
        out.Line(CellLine()("No." + std::to_string(i), 10)(left.Mid, 10)(left.Display, 20)(
                     "No." + std::to_string(i + 10), 10)(right.Mid, 10)(right.Display, 10)
                     .Text());
    }
}

}  // namespace

std::string UserMmsiDigits(std::string_view stored) {
    return FirstChars(stored, 9);
}

// Fixes the order of the setup part. DSC is skipped as a whole here, while the ATIS sections check
// their own capabilities further down.
void AppendSetupSections(ReportLines& out, const ReportSource& src) {
    AppendUsableGroupSection(out, src);
    AppendCommonSection(out, src);
    if (CapabilitiesOf(src.model).dsc) AppendDscSections(out, src);
    AppendAtisSections(out, src);
}

// Builds a table with one column per group and one line per setting. Each line adds its cells in
// the heading's order, because only the cell position ties a value to its group. The EXP column is
// added last, so the lines that have no EXP value can simply end earlier.
void AppendUsableGroupSection(ReportLines& out, const ReportSource& src) {
    const RadioSetupRec& setup = src.d.setup;
    const auto& groups = setup.UsableGroup;
    const bool withExp = CapabilitiesOf(src.model).oneRecordTwoLists;
    out.Section("Available CH Group Setup");

    CellLine heading;
    heading("", kLabel)("USA", kValue)("INTL", kValue)("Canada", kValue)(GroupColumnTitle(src.model), kValue);
    if (withExp) heading("EXP CH", kValue);
    out.Line(heading.Text());

    CellLine enable;
    enable("Enable", kLabel);
    for (const UsableGroupRec& g : groups) enable(GetStrOnOff(g.Usable), kValue);
    // The EXP half has its own enable flag in ExpGroup, unlike the values below that it takes from
    // group 3.
    if (withExp) enable(GetStrOnOff(setup.ExpGroup.Usable), kValue);
    out.Line(enable.Text());

    // The EXP half shares the time-out timer and the status name of group 3.
    CellLine tot;
    tot("TX TOT", kLabel);
    for (const UsableGroupRec& g : groups) tot(GetStrOnOff(g.TxTot), kValue);
    if (withExp) tot(GetStrOnOff(groups[3].TxTot), kValue);
    out.Line(tot.Text());

    CellLine priority;
    priority("Priority CH", kLabel);
    // Only the three marine groups have a priority channel here, so the line ends after Canada.
    // The plan and model are passed along to turn the stored value into a channel text.
    for (int g = 0; g < 3; ++g) priority(GetStrChannel(groups[g].PriorityCH, src.plan, src.model), kValue);
    out.Line(priority.Text());

    CellLine icon;
    icon("Status Icon", kLabel);
    for (const UsableGroupRec& g : groups) icon(GetStrOnOff(g.StatusIcon), kValue);
    out.Line(icon.Text());

    if (CapabilitiesOf(src.model).statusNames) {
        CellLine name;
        name("Status Name", kLabel);
        for (const UsableGroupRec& g : groups) name(DashIfBlank(g.StatusName), kValue);
        if (withExp) name(DashIfBlank(groups[3].StatusName), kValue);
        out.Line(name.Text());
    }
}

// The NMEA block is printed only for models with offset and magnetic variation. The empty line
// before it serves either case: without the block, the weather heading follows that line directly.
void AppendCommonSection(ReportLines& out, const ReportSource& src) {
    const CommonSetupRec& c = src.d.setup.Common;
    const bool nmea = CapabilitiesOf(src.model).offsetAndMagnetic;
    out.Section("Common Setup");
    out.Line("[Starting TX Mode]");
    out.Line(CellLine()("TX Po Display:", kLabel)(GetStrTxPoDisplay(c.TxPoDisplay), kLabel).Text());
    out.Empty();
    out.Line("[Scanning Function]");
    AppendOnOff(out, "SCAN:", c.Scan);
    out.Line(CellLine()("Resume Time:", kLabel)(GetStrSeconds(c.ResumeTime), kValue).Text());
    AppendOnOff(out, "PTT SCAN Clear:", c.PttScanClear);
    AppendOnOff(out, "Dual Watch:", c.DualWatch);
    out.Empty();
    if (nmea) {
        out.Line("[NMEA Data Input]");
        // The list is built here because its size is also the limit for the stored index.
        const std::vector<std::string> offsets = BuildTimeOffsetList();
        // An index outside the list leaves its line out.
        if (c.OffsetTime >= 0 && static_cast<size_t>(c.OffsetTime) < offsets.size()) {
            out.Line(CellLine()("Offset Time:", kLabel)(offsets[static_cast<size_t>(c.OffsetTime)], kValue)
                         .Text());
        }
        out.Line(CellLine()("Magnetic Variation:", kLabel)(GetStrMagVar(c.MagneticVariation), kValue).Text());
    }
    out.Line("[Weather CH Function]");
    out.Line(CellLine()("Weather Alert:", kLabel)(GetStrOnOff03(c.Weather), kLabel).Text());
    if (CapabilitiesOf(src.model).rotaryBeepInTextReport) AppendOnOff(out, "Rotary Beep:", c.RotaryBeep);
}

void AppendDscSections(ReportLines& out, const ReportSource& src) {
    AppendDscBasicSection(out, src);
    AppendDscAdvancedSection(out, src);
    AppendDscDisplaySection(out, src);
}

// The common section is called for every model and may add nothing; the call signs are checked
// here.
void AppendAtisSections(ReportLines& out, const ReportSource& src) {
    AppendAtisCommonSection(out, src);
    if (CapabilitiesOf(src.model).atisCallSigns) AppendAtisCallSignSection(out, src);
}
