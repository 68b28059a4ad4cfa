// What the report tests share: data sets (new data of a model, and one with every field away from its
// default), fixtures written as lines that end in "|" so their trailing blanks show, and plain padding.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "model/State.h"
#include "platform/FileDialogs.h"
#include "tests/reports/ReportData.h"

namespace report_test {

using report_data::NewData;
using report_data::ResetWithPlans;

// The text cut or filled with blanks to width (ASCII texts only).
inline std::string Pad(std::string_view text, size_t width) {
    std::string s(text.substr(0, std::min(width, text.size())));
    s.append(width - s.size(), ' ');
    return s;
}

// Fixture lines: each line of the literal ends in "|", which is not part of the line. A literal that
// starts with a line break has that break dropped.
inline std::vector<std::string> Lines(std::string_view fixture) {
    if (!fixture.empty() && fixture.front() == '\n') fixture.remove_prefix(1);
    std::vector<std::string> lines;
    while (!fixture.empty()) {
        size_t end = fixture.find('\n');
        std::string_view line = fixture.substr(0, end);
        EXPECT_TRUE(!line.empty() && line.back() == '|') << "fixture line without its end mark: " << line;
        if (!line.empty() && line.back() == '|') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        fixture.remove_prefix(end + 1);
    }
    return lines;
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Compares line by line, so that a failure names the first line that differs.
inline void ExpectSameLines(const std::vector<std::string>& actual,
                            const std::vector<std::string>& expected) {
    for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "line " << i << " differs:\n  actual   [" << actual[i] << "]\n  expected ["
                          << expected[i] << "]";
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size()) << "line count";
}

// One data set with every reported field away from its default (on new data of model 5's layout).
inline RadioData ChangedData() {
    RadioData d = NewData(5);
    RadioSetupRec& s = d.setup;
    s.UsableGroup[0] = {true, true, 33, true, "BOAT", 7};
    s.UsableGroup[1] = {false, false, -1, false, "   ", 8};
    s.UsableGroup[2] = {true, true, 245, false, "CAN", 9};
    s.UsableGroup[3] = {true, true, 100, true, "WORK", 10};
    s.ExpGroup.Usable = true;

    CommonSetupRec& c = s.Common;
    c.TxPoDisplay = 2;
    c.LastTxPower = 1;
    c.SQL = 4;
    c.LastChGroup = 2;
    c.LastDisplayCH = 40;
    c.MarineLmrCH = 241;
    c.Scan = false;
    c.ResumeTime = 1;
    c.PttScanClear = false;
    c.DualWatch = false;
    c.OffsetTime = 3;
    c.MagneticVariation = 1;
    c.Weather = 0;
    c.RotaryBeep = true;

    DscSetupRec& dsc = s.Dsc;
    dsc.DscChGroup = {false, true, false};
    dsc.UserMmsi = "3669991230";
    dsc.PosRequest = {false, true, false, true};
    dsc.PosRequestTX = {true, false, true, true};
    dsc.BeepOut = {false, true, true, false, false, true, false, true};
    dsc.AllShipsCall = {true, false, false, true};
    dsc.AllShipsCallTX = {true, false, true, false};
    dsc.GroupCall = {true, true, false, false};
    dsc.GroupCallTX = {false, true, false, true};
    dsc.IndividualCall = {false, true, true, false};
    dsc.IndividualCallTX = {true, true, false, false};
    dsc.AckMenu = {false, true, false};
    d.image[0x1F5] = 3;

    AtisSetupRec& atis = s.Atis;
    atis.AtisUsable = {true, false, true, false};
    atis.AtisCode = "0123456789";
    atis.AtisKillerUsable = {false, true, false, true};
    for (int i = 1; i <= kAtisCallSigns; ++i)
        atis.CallSign[i] = {std::to_string(200 + i), "D" + std::to_string(i)};

    // USA: six channels on, each showing other columns; CANADA: none on.
    for (ChannelRec& r : d.chUsa) r.Enable = false;
    for (ChannelRec& r : d.chCan) r.Enable = false;
    auto usa = [&](int slot) -> ChannelRec& {
        ChannelRec& r = d.chUsa[static_cast<size_t>(slot)];
        r = ChannelRec{};
        r.Position = static_cast<int16_t>(slot);
        r.Enable = true;
        r.TxEnable = true;
        r.TXPower = 3;
        return r;
    };
    ChannelRec& ch15 = usa(30);
    ch15.RxOnly = true;
    ch15.TxEnable = false;
    ch15.ChTag = "COMMERCIAL";
    ChannelRec& ch16 = usa(32);
    ch16.LowPower = true;
    ch16.PowUp = true;
    ch16.ScanMemory = true;
    ch16.Scramble = 6;
    ch16.ChTag = "DISTRESS";
    usa(40).Duplex = true;  // no name
    ChannelRec& ch20a = usa(41);
    ch20a.Duplex = true;  // a slot without a duplex frequency
    ch20a.ChTag = "PORT OPR";
    usa(129).ChTag =
        "\xC3\x89"
        "COLE";
    usa(239).ChTag = "ABCDEFGHIJKL";

    d.chWx[0].Enable = false;
    d.chWx[0].ScanMemory = true;
    d.chWx[0].ChTag = "NOAA ONE";
    d.chWx[1].ChTag = "";
    d.chWx[9].ScanMemory = true;

    d.memoryId[1] = {true, "HARBOUR", "2111111110"};
    d.memoryId[2] = {true, "", "3660000010"};
    d.memoryId[3] = {false, "OLDBOAT", ""};
    d.memoryId[40] = {true, "LAST ONE", "1234567890"};
    d.groupId[1] = {true, "FLEET", "0123456780"};
    d.groupId[10] = {true, "CLUB", "0999999990"};

    ChannelRec& e1 = d.chExp[1];
    e1.LmrExp = true;
    e1.Enable = true;
    e1.CHDisplayL = "A";
    e1.CHDisplayR = "1";
    e1.Rxfreq = 150.003;  // off both rasters
    e1.Txfreq = 150.0125;
    e1.LowPower = true;
    e1.PowUp = true;
    e1.ScanMemory = true;
    e1.Scramble = 7;
    e1.ChTag = "WORK";
    e1.Narrow = true;
    e1.RxComp = true;
    e1.RxCTCSS = 1;
    e1.TxCTCSS = 50;
    ChannelRec& e2 = d.chExp[2];
    e2.LmrExp = true;
    e2.CHDisplayL = "BD";
    e2.CHDisplayR = "NO";
    e2.Txfreq = 163.5;
    e2.RxDCS = 1;
    e2.TxDCS = 208;
    ChannelRec& e3 = d.chExp[3];
    e3.Enable = true;
    e3.Group = {true, false, true};
    e3.Rxfreq = 161.0;
    e3.Txfreq = 161.0;
    e3.PowUp = true;
    e3.ScanMemory = true;
    e3.Scramble = 4;
    e3.ChTag = "BRIDGE";
    e3.RxCTCSS = 5;
    e3.RxDCS = 10;  // the CTCSS tone wins
    e3.TxDCS = 105;
    ChannelRec& e4 = d.chExp[4];
    e4.Group = {false, false, false};
    e4.CHDisplayL = "Q";
    e4.CHDisplayR = "TY";
    e4.Rxfreq = 157.1234;  // off both rasters
    e4.LowPower = true;
    e4.Scramble = 5;
    e4.ChTag = "ABCDEFGHIJKL";
    e4.Narrow = true;
    e4.RxComp = true;
    e4.RxCTCSS = 60;  // outside the lists: empty cells
    e4.TxDCS = 300;
    return d;
}

// Answers save dialogs from a queue ("" = cancelled when it is empty) and records every request.
class ScriptedFileDialogs : public FileDialogs {
  public:
    std::string AskOpenFile(const FileDialogRequest&) override { return {}; }
    std::string AskSaveFile(const FileDialogRequest& r) override {
        requests.push_back(r);
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<std::string> answers;
    std::vector<FileDialogRequest> requests;
};

}  // namespace report_test
