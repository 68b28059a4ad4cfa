// The settings records shared by the whole program, decoded from and encoded into the memory image.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One programmable channel: marine tables, weather table and the LMR/EXP table all use this record.
struct ChannelRec {
    int16_t Position = 0;      // marine: plan slot; weather: plan number 1-10; unused for LMR/EXP
    bool Enable = false;
    bool LowPower = false;
    uint8_t TXPower = 0;       // power code 0-3 (bits 7-6 of the flag byte)
    bool ClockShift = false;
    bool PowUp = false;
    bool Duplex = false;
    bool DuplexAllowed = false;  // from the channel plan; neither in the image nor in ".dat" files
    bool TxEnable = false;
    bool DispayA = false;        // ".dat" only
    bool ScanMemory = false;
    std::string ChTag;           // at most 12 characters in the image
    int16_t Scramble = 0;        // bit 2 on, bits 1-0 code
    bool RxOnly = false;         // default tables only; not in the image
    bool Narrow = false;
    int16_t TxDCS = 0;           // 0 none, 1-104 code position, 105-208 inverted
    int16_t RxDCS = 0;
    int16_t TxCTCSS = 0;         // 0 none, 1-50 tone position
    int16_t RxCTCSS = 0;
    bool RxComp = false;
    std::string CHDisplayL;      // at most 2 characters
    std::string CHDisplayR;
    double Txfreq = 0.0;         // MHz, 0 = none
    double Rxfreq = 0.0;
    bool ScrambleAllowed = false;
    bool LmrExp = false;         // true = LMR channel, false = EXP channel
    std::array<bool, 3> Group{};  // EXP: member of USA (0), INTL (1), CANADA (2)

    bool operator==(const ChannelRec&) const = default;
};

// One fixed entry of a channel plan.
struct ChannelPlanRec {
    bool Exists = false;
    std::string Label;
    double TxFreq = 0.0;
    double RxFreq = 0.0;
    double RxFreqDup = 0.0;
    bool DuplexAllowed = false;
    bool LowPower = false;
    std::string DefaultTag;

    bool operator==(const ChannelPlanRec&) const = default;
};

// One MMSI directory entry.
struct IdEntryRec {
    bool Enable = false;
    std::string TagName;  // at most 11 characters
    std::string Mmsid;    // 10-character stored form: nine digits and "0"

    bool operator==(const IdEntryRec&) const = default;
};

struct UsableGroupRec {
    bool Usable = false;
    bool TxTot = false;
    int32_t PriorityCH = 0;  // channel index, -1 = none
    bool StatusIcon = false;
    std::string StatusName;  // ".dat" only
    int32_t Backup = 0;      // one image byte per group

    bool operator==(const UsableGroupRec&) const = default;
};

struct CommonSetupRec {
    int16_t TxPoDisplay = 0;
    int16_t LastTxPower = 0;
    int16_t SQL = 0;
    int16_t LastChGroup = 0;
    int32_t LastDisplayCH = 0;
    int32_t MarineLmrCH = 0;
    bool Scan = false;
    int16_t ResumeTime = 0;
    bool PttScanClear = false;
    bool DualWatch = false;
    int16_t OffsetTime = 0;  // index 0-24 into -12:00 .. +12:00
    int16_t MagneticVariation = 0;
    int16_t Weather = 0;     // 0 off, 3 on
    bool RotaryBeep = false;

    bool operator==(const CommonSetupRec&) const = default;
};

// Indexes of the call-option arrays.
enum DscCallKind { kDistress = 0, kUrgency = 1, kSafety = 2, kRoutine = 3 };

struct DscSetupRec {
    std::array<bool, 3> DscChGroup{};
    std::string UserMmsi;
    std::array<bool, 4> PosRequest{};
    std::array<bool, 4> PosRequestTX{};  // only elements 2 and 3 are in the image
    std::array<bool, 8> BeepOut{};
    std::array<bool, 4> AllShipsCall{};
    std::array<bool, 4> AllShipsCallTX{};
    std::array<bool, 4> GroupCall{};
    std::array<bool, 4> GroupCallTX{};
    std::array<bool, 4> IndividualCall{};
    std::array<bool, 4> IndividualCallTX{};
    std::array<bool, 3> AckMenu{};

    bool operator==(const DscSetupRec&) const = default;
};

struct AtisCallSignRec {
    std::string Mid;      // 3 digits
    std::string Display;  // at most 3 characters

    bool operator==(const AtisCallSignRec&) const = default;
};

struct AtisSetupRec {
    std::array<bool, 4> AtisUsable{};
    std::string AtisCode;  // 10 digits or ""
    std::array<bool, 4> AtisKillerUsable{};
    std::array<AtisCallSignRec, 21> CallSign{};  // 1 To 20; element 0 unused

    bool operator==(const AtisSetupRec&) const = default;
};

struct RadioSetupRec {
    std::array<UsableGroupRec, 4> UsableGroup{};  // 0 USA, 1 INTL, 2 CANADA, 3 LMR/EXP
    UsableGroupRec ExpGroup;                      // only Usable: the EXP half of group 3
    CommonSetupRec Common;
    DscSetupRec Dsc;
    AtisSetupRec Atis;

    bool operator==(const RadioSetupRec&) const = default;
};

// Channel index space: one integer names any channel.
namespace chidx {
constexpr int kMarineFirst = 0;
constexpr int kMarineLast = 239;
constexpr int kExpFirst = 240;   // LMR/EXP channel 1
constexpr int kExpLast = 279;    // LMR/EXP channel 40
constexpr int kWxFirst = 280;    // weather channel 1
constexpr int kWxLast = 289;     // weather channel 10
constexpr int kNone = -1;
constexpr int kEnd = 290;        // every index from here on is no channel
}  // namespace chidx

constexpr int kMarineSlots = 240;
constexpr int kWxChannels = 10;
constexpr int kExpChannels = 40;
constexpr int kMemoryIds = 40;
constexpr int kGroupIds = 10;
constexpr int kAtisCallSigns = 20;
