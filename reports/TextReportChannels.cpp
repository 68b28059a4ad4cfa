// The channel and directory sections: marine, weather, MMSI directories and LMR/EXP.
#include <span>
#include <string>
#include <string_view>

#include "model/Format.h"
#include "model/Lists.h"
#include "model/ModelCapabilities.h"
#include "reports/ReportCells.h"
#include "reports/TextReportSections.h"

namespace {

// A column heading and the dashes under it, built up together piece by piece. The two strings need
// not be equally long: "CH Name" puts 7 characters over 12 dashes, so a piece appended after it
// has to make up the 5 missing blanks in the heading.
struct HeadingPair {
    std::string heading;
    std::string dashes;
    HeadingPair& Append(std::string_view moreHeading, std::string_view moreDashes) {
        heading += moreHeading;
        dashes += moreDashes;
        return *this;
    }
};

HeadingPair MarineHeading(int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    HeadingPair pair{"CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP", "---  -------  -------  --  ---  --  ---"};
    if (caps.scanMemoryColumn) pair.Append("  MEM", "  ---");
    if (caps.scramblerColumn) pair.Append("  VS", "  --");
    if (caps.nameColumn) pair.Append("  CH Name", "  ------------");
    return pair;
}

HeadingPair WxHeading(int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    HeadingPair pair{"CH  ENABLE", "--  ------"};
    if (caps.scanMemoryColumn) pair.Append("  MEM", "  ---");
    if (caps.nameColumn) pair.Append("  CH Name", "  ------------");
    return pair;
}

HeadingPair ExpLmrHeading(int model, bool isLmr) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    // A heading that gives CHD five columns leaves every later column of the lines one column to the
    // right of its title.
    HeadingPair pair = caps.textReportChdHeadingFull ? HeadingPair{"CH  CHD   ", "--  ----  "}
                                                     : HeadingPair{"CH  CHD  ", "--  ---  "};
    if (caps.oneRecordTwoLists && !isLmr) {
        pair.Append("USA  INT  CAN", "---  ---  ---");
    } else {
        pair.Append("ENABLE", "------");
    }
    pair.Append("  RX(MHz)   TX(MHz)   LOW  UP", "  --------  --------  ---  --");
    if (caps.scanMemoryColumn) pair.Append("  MEM", "  ---");
    if (caps.scramblerColumn) pair.Append("  VS", "  --");
    if (caps.nameColumn) pair.Append("  CH Name", "  ------------");
    if (caps.landMobileTones) pair.Append("      W/N  RXT      CMP  TXT", "  --  -------  ---  -------");
    return pair;
}

void AppendHeading(ReportLines& out, const HeadingPair& pair) {
    out.Line(pair.heading);
    out.Line(pair.dashes);
}

void AppendMarineChannelLines(ReportLines& out, const ReportSource& src, std::span<const ChannelRec> list) {
    for (const ChannelRec& rec : list) {
        if (!rec.Enable) continue;
        // A record that names no plan slot has no label or frequencies: no line.
        if (rec.Position < 0 || static_cast<size_t>(rec.Position) >= src.plan.size()) continue;
        const ChannelPlanRec& p = src.plan[static_cast<size_t>(rec.Position)];
        CellLine line;
        line(p.Label, 5)(FormatFreq3(rec.Duplex ? p.RxFreqDup : p.RxFreq), 9)(
            FormatFreq3If(p.TxFreq, rec.RxOnly), 9)(GetStrTx(rec.TxEnable), 4)(GetStrLow(rec.LowPower), 5)(
            GetStrUp(rec.PowUp), 4)(GetStrDup(rec.Duplex), 5);
        if (CapabilitiesOf(src.model).scanMemoryColumn) line(GetStrMem(rec.ScanMemory), 5);
        if (CapabilitiesOf(src.model).scramblerColumn) line(GetStrScramble(rec.Scramble), 4);
        if (CapabilitiesOf(src.model).nameColumn) line(rec.ChTag, 12);
        out.Line(line.Text());
    }
}

void AppendMarineSection(ReportLines& out, const ReportSource& src, std::string_view name,
                         std::span<const ChannelRec> list) {
    out.Section(std::string("Programable ") + std::string(name) + " Channel");
    AppendHeading(out, MarineHeading(src.model));
    AppendMarineChannelLines(out, src, list);
}

void AppendWxChannelSection(ReportLines& out, const ReportSource& src) {
    out.Section("Programable Wx Channel");
    AppendHeading(out, WxHeading(src.model));
    const ModelCapabilities& caps = CapabilitiesOf(src.model);
    int number = 0;
    for (const ChannelRec& rec : src.d.chWx) {
        CellLine line;
        line(std::to_string(++number), 4)(GetStrEnable(rec.Enable), 8);
        if (caps.scanMemoryColumn) line(GetStrMem(rec.ScanMemory), 5);
        if (caps.nameColumn) line(caps.wxNamesInTextReport ? rec.ChTag : std::string(12, '-'), 12);
        out.Line(line.Text());
    }
}

void AppendIdSection(ReportLines& out, std::string_view title, std::string_view heading,
                     std::span<const IdEntryRec> entries) {
    out.Section(title);
    out.Line(std::string(heading));
    out.Line("---  ------------  ---------");
    int number = 0;
    for (const IdEntryRec& e : entries) {
        out.Line(CellLine()(std::to_string(++number), 5)(Pad12OrDashesVar(e.TagName), 14)(
                     Pad9OrDashesVar(e.Mmsid), 9)
                     .Text());
    }
}

void AppendExpLmrLine(ReportLines& out, const ReportSource& src, bool isLmr, int number,
                      const ChannelRec& rec, const std::vector<std::string>& ctcss,
                      const std::vector<std::string>& dcs) {
    const ModelCapabilities& caps = CapabilitiesOf(src.model);
    CellLine line;
    line(std::to_string(number), 4)(ChannelDisplayCell(rec), 6);
    if (caps.oneRecordTwoLists && isLmr) {
        line(rec.LmrExp ? GetStrEnable(rec.Enable) : "------", 8);
    } else if (caps.oneRecordTwoLists) {
        for (bool member : rec.Group) line(rec.LmrExp ? "---" : GetStrUse(member, false), 5);
    } else {
        line(GetStrEnable(rec.Enable), 8);
    }
    line(FormatFreq4(rec.Rxfreq), 10)(FormatFreq4(rec.Txfreq), 10)(GetStrLow(rec.LowPower), 5)(
        GetStrUp(rec.PowUp), 4);
    if (caps.scanMemoryColumn) line(GetStrMem(rec.ScanMemory), 5);
    if (caps.scramblerColumn) line(GetStrScramble(rec.Scramble), 4);
    // The name cell is two wider when the W/N column follows it.
    if (caps.nameColumn) line(Pad12OrDashes(rec.ChTag), caps.landMobileTones ? 14 : 12);
    if (caps.landMobileTones) {
        line(GetStrNarrow(rec.Narrow), 4)(GetStrTone(rec, true, ctcss, dcs), 9)(GetStrCmp(rec.RxComp), 5)(
            GetStrTone(rec, false, ctcss, dcs), 7);
    }
    out.Line(line.Text());
}

}  // namespace

// The first three usable groups each decide whether their marine list is printed; the weather list
// is printed regardless.
void AppendChannelSections(ReportLines& out, const ReportSource& src) {
    const auto& groups = src.d.setup.UsableGroup;
    if (groups[0].Usable) AppendMarineSection(out, src, "USA", src.d.chUsa);
    if (groups[1].Usable) AppendMarineSection(out, src, "International", src.d.chInt);
    if (groups[2].Usable) AppendMarineSection(out, src, "Canada", src.d.chCan);
    AppendWxChannelSection(out, src);
}

// Entry 0 of both directories is left out by subspan(1), so No. 1 is entry 1. Each list must hold
// at least that one entry.
void AppendIdSections(ReportLines& out, const ReportSource& src) {
    AppendIdSection(out, "Memory ID Setting", "No.  Station Name  MMSI",
                    std::span<const IdEntryRec>(src.d.memoryId).subspan(1));
    AppendIdSection(out, "Group ID Setting", "No.  Group Name    MMSI",
                    std::span<const IdEntryRec>(src.d.groupId).subspan(1));
}

// The tone lists are loaded once here and handed to each line. Both values of isLmr walk the same
// table and number every record, so a number means the same record in both lists.
void AppendExpLmrChannelSection(ReportLines& out, const ReportSource& src, bool isLmr) {
    const std::vector<std::string> ctcss = LoadCtcssList();
    const std::vector<std::string> dcs = LoadDcsList();
    out.Section("Programable " + GetStrExpLmr(isLmr, src.model) + " Channel");
    AppendHeading(out, ExpLmrHeading(src.model, isLmr));
    int number = 0;
    for (const ChannelRec& rec : src.d.ExpTable())
        AppendExpLmrLine(out, src, isLmr, ++number, rec, ctcss, dcs);
}
