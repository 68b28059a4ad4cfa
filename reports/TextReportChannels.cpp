// The channel and directory sections: marine, weather, MMSI directories and LMR/EXP.
#include <span>

#include "model/Format.h"
#include "model/Lists.h"
#include "reports/ReportCells.h"
#include "reports/TextReportSections.h"

namespace {

struct HeadingPair {
    const char* heading;
    const char* dashes;
};

HeadingPair MarineHeading(int model) {
    switch (model) {
        case 1:
            return {"CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP  MEM",
                    "---  -------  -------  --  ---  --  ---  ---"};
        case 4:
            return {"CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP  VS  CH Name",
                    "---  -------  -------  --  ---  --  ---  --  ------------"};
        default:
            return {"CH   RX(MHz)  TX(MHz)  TX  LOW  UP  DUP  MEM  VS  CH Name",
                    "---  -------  -------  --  ---  --  ---  ---  --  ------------"};
    }
}

HeadingPair WxHeading(int model) {
    switch (model) {
        case 1:
            return {"CH  ENABLE  MEM", "--  ------  ---"};
        case 4:
            return {"CH  ENABLE  CH Name", "--  ------  ------------"};
        default:
            return {"CH  ENABLE  MEM  CH Name", "--  ------  ---  ------------"};
    }
}

HeadingPair ExpLmrHeading(int model, bool isLmr) {
    switch (model) {
        case 0:
        case 3:
            return {"CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name",
                    "--  ---  ------  --------  --------  ---  --  ---  --  ------------"};
        case 1:
            return {"CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM",
                    "--  ---  ------  --------  --------  ---  --  ---"};
        case 2:
            return {
                "CH  CHD  ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT",
                "--  ---  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  "
                "-------"};
        case 4:
            return {
                "CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  VS  CH Name      W/N  RXT      CMP  TXT",
                "--  ----  ------  --------  --------  ---  --  --  ------------  --  -------  ---  -------"};
        default:
            if (model == 5 && !isLmr) {
                return {
                    "CH  CHD   USA  INT  CAN  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT    "
                    "  "
                    "CMP  TXT",
                    "--  ----  ---  ---  ---  --------  --------  ---  --  ---  --  ------------  --  "
                    "-------  "
                    "---  -------"};
            }
            return {
                "CH  CHD   ENABLE  RX(MHz)   TX(MHz)   LOW  UP  MEM  VS  CH Name      W/N  RXT      CMP  TXT",
                "--  ----  ------  --------  --------  ---  --  ---  --  ------------  --  -------  ---  "
                "-------"};
    }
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
        if (HasMemColumn(src.model)) line(GetStrMem(rec.ScanMemory), 5);
        if (HasNameColumn(src.model)) line(GetStrScramble(rec.Scramble), 4)(rec.ChTag, 12);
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
    int number = 0;
    for (const ChannelRec& rec : src.d.chWx) {
        CellLine line;
        line(std::to_string(++number), 4)(GetStrEnable(rec.Enable), 8);
        switch (src.model) {
            case 1:
                line(GetStrMem(rec.ScanMemory), 5);
                break;
            case 4:
                line(rec.ChTag, 12);
                break;
            case 6:
                line(GetStrMem(rec.ScanMemory), 5)(std::string(12, '-'), 12);
                break;
            default:
                line(GetStrMem(rec.ScanMemory), 5)(rec.ChTag, 12);
                break;
        }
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
    CellLine line;
    line(std::to_string(number), 4)(ChannelDisplayCell(rec), 6);
    if (src.model == 5 && isLmr) {
        line(rec.LmrExp ? GetStrEnable(rec.Enable) : "------", 8);
    } else if (src.model == 5) {
        for (bool member : rec.Group) line(rec.LmrExp ? "---" : GetStrUse(member, false), 5);
    } else {
        line(GetStrEnable(rec.Enable), 8);
    }
    line(FormatFreq4(rec.Rxfreq), 10)(FormatFreq4(rec.Txfreq), 10)(GetStrLow(rec.LowPower), 5)(
        GetStrUp(rec.PowUp), 4);
    switch (src.model) {
        case 0:
        case 3:
            line(GetStrMem(rec.ScanMemory), 5)(GetStrScramble(rec.Scramble), 4)(Pad12OrDashes(rec.ChTag), 12);
            break;
        case 1:
            line(GetStrMem(rec.ScanMemory), 5);
            break;
        default:
            if (src.model != 4) line(GetStrMem(rec.ScanMemory), 5);
            line(GetStrScramble(rec.Scramble), 4)(Pad12OrDashes(rec.ChTag), 14)(GetStrNarrow(rec.Narrow), 4)(
                GetStrTone(rec, true, ctcss, dcs), 9)(GetStrCmp(rec.RxComp), 5)(
                GetStrTone(rec, false, ctcss, dcs), 7);
            break;
    }
    out.Line(line.Text());
}

}  // namespace

void AppendChannelSections(ReportLines& out, const ReportSource& src) {
    const auto& groups = src.d.setup.UsableGroup;
    if (groups[0].Usable) AppendMarineSection(out, src, "USA", src.d.chUsa);
    if (groups[1].Usable) AppendMarineSection(out, src, "International", src.d.chInt);
    if (groups[2].Usable) AppendMarineSection(out, src, "Canada", src.d.chCan);
    AppendWxChannelSection(out, src);
}

void AppendIdSections(ReportLines& out, const ReportSource& src) {
    AppendIdSection(out, "Memory ID Setting", "No.  Station Name  MMSI",
                    std::span<const IdEntryRec>(src.d.memoryId).subspan(1));
    AppendIdSection(out, "Group ID Setting", "No.  Group Name    MMSI",
                    std::span<const IdEntryRec>(src.d.groupId).subspan(1));
}

void AppendExpLmrChannelSection(ReportLines& out, const ReportSource& src, bool isLmr) {
    const std::vector<std::string> ctcss = LoadCtcssList();
    const std::vector<std::string> dcs = LoadDcsList();
    out.Section("Programable " + GetStrExpLmr(isLmr, src.model) + " Channel");
    AppendHeading(out, ExpLmrHeading(src.model, isLmr));
    int number = 0;
    for (const ChannelRec& rec : src.d.ExpTable())
        AppendExpLmrLine(out, src, isLmr, ++number, rec, ctcss, dcs);
}
