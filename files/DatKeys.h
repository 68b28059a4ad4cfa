// How the ".dat" file names its sections and keys, shared by its writer and its reader. Each section has
// one table of its keys in the order the file holds them: the key, its kind, the record field it holds and
// the models whose files have it. The writer and the reader both walk these tables, so a key written is a
// key read on the same model.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "model/ModelCapabilities.h"
#include "model/Records.h"

namespace datkeys {

// "Name3"
inline std::string Numbered(std::string_view name, int n) {
    return std::string(name) + std::to_string(n);
}

// "Priority CH 0-Cmb 3": entry k (from 1) of a group's priority candidate list.
inline std::string CandidateKey(std::string_view priorityKey, int k) {
    return std::string(priorityKey) + "-Cmb " + std::to_string(k);
}

// How a value is written and what a missing key or a value that does not convert leaves.
enum class DatKind {
    Flag,          // "1" or "0"; unchanged
    InvertedFlag,  // "0" for True; True only for exactly "0", so False when missing
    Number,        // decimal; taken within the range of the field's type, else unchanged
    Text,          // as stored; ""
    Marked,        // "#" and the text (the reader drops one leading "#" of every value); ""
    Frequency,     // MHz with "." as separator; unchanged
    // Keys of the group section with a rule of their own, written and read by that section:
    EitherHalfUsable,  // "EXP CH": True when either half of the LMR/EXP group is usable; the LMR/EXP
                       // section reads it and splits it by its records
    Candidates,        // the group's priority candidate list in the image: the keys CandidateKey(name, k)
};

// One flag of a record's array of flags.
template <typename Rec, size_t N>
struct DatFlagOf {
    std::array<bool, N> Rec::*array;
    size_t index;
};
template <typename Rec, size_t N>
constexpr DatFlagOf<Rec, N> FlagOf(std::array<bool, N> Rec::*array, size_t index) {
    return {array, index};
}

// The record field a key holds; none for the keys with a rule of their own.
template <typename Rec>
using DatField = std::variant<std::monostate, bool Rec::*, uint8_t Rec::*, int16_t Rec::*, int32_t Rec::*,
                              double Rec::*, std::string Rec::*, DatFlagOf<Rec, 3>, DatFlagOf<Rec, 4>>;

template <typename Rec>
struct DatKey {
    std::string_view name;
    DatKind kind;
    DatField<Rec> field = {};
    // The models whose files have the key; every model when null.
    bool ModelCapabilities::*models = nullptr;

    bool HeldBy(const ModelCapabilities& caps) const { return !models || caps.*models; }

    // Calls fn with the field of rec (const for the writer); not at all for a key without a field.
    template <typename R, typename Fn>
    void Visit(R& rec, Fn&& fn) const {
        std::visit(
            [&](auto f) {
                if constexpr (requires { f.array; }) {
                    fn((rec.*f.array)[f.index]);
                } else if constexpr (!std::is_same_v<decltype(f), std::monostate>) {
                    fn(rec.*f);
                }
            },
            field);
    }
};

// The kind of every key fits the type of its field, and a flag of an array lies within the array.
template <typename Rec>
constexpr bool KindFitsField(const DatKey<Rec>& k) {
    const auto& f = k.field;
    using std::holds_alternative;
    switch (k.kind) {
        case DatKind::Flag:
        case DatKind::InvertedFlag:
            if (holds_alternative<DatFlagOf<Rec, 3>>(f)) return std::get<DatFlagOf<Rec, 3>>(f).index < 3;
            if (holds_alternative<DatFlagOf<Rec, 4>>(f)) return std::get<DatFlagOf<Rec, 4>>(f).index < 4;
            return holds_alternative<bool Rec::*>(f);
        case DatKind::Number:
            return holds_alternative<uint8_t Rec::*>(f) || holds_alternative<int16_t Rec::*>(f) ||
                   holds_alternative<int32_t Rec::*>(f);
        case DatKind::Text:
        case DatKind::Marked:
            return holds_alternative<std::string Rec::*>(f);
        case DatKind::Frequency:
            return holds_alternative<double Rec::*>(f);
        case DatKind::EitherHalfUsable:
        case DatKind::Candidates:
            return holds_alternative<std::monostate>(f);
    }
    return false;
}
template <typename Rec, size_t N>
constexpr bool KindsFitFields(const DatKey<Rec> (&keys)[N]) {
    for (const DatKey<Rec>& k : keys) {
        if (!KindFitsField(k)) return false;
    }
    return true;
}

// ---- Section MAIN ----
inline constexpr std::string_view kMainSection = "MAIN";
inline constexpr std::string_view kModelTypeKey = "MODELTYPE";
inline constexpr std::string_view kSel1Key = "SEL1";  // imageaddr::kDestinationBit
inline constexpr std::string_view kSel2Key = "SEL2";  // imageaddr::kSecondDestinationBit

// ---- Section "Usable CH Group Setup": the four groups (3 is the LMR/EXP group) ----
inline constexpr std::string_view kGroupSection = "Usable CH Group Setup";
inline constexpr std::string_view kExpChKey = "EXP CH";

struct DatGroupKey {
    int group;
    DatKey<UsableGroupRec> key;
};

inline constexpr DatGroupKey kGroupKeys[] = {
    {0, {"USA", DatKind::Flag, &UsableGroupRec::Usable}},
    {1, {"INTL", DatKind::Flag, &UsableGroupRec::Usable}},
    {2, {"Canada", DatKind::Flag, &UsableGroupRec::Usable}},
    {3, {kExpChKey, DatKind::EitherHalfUsable}},
    {0, {"TX TOT 0", DatKind::Flag, &UsableGroupRec::TxTot}},
    {1, {"TX TOT 1", DatKind::Flag, &UsableGroupRec::TxTot}},
    {2, {"TX TOT 2", DatKind::Flag, &UsableGroupRec::TxTot}},
    {3, {"TX TOT 3", DatKind::Flag, &UsableGroupRec::TxTot}},
    {0, {"Priority CH 0", DatKind::Number, &UsableGroupRec::PriorityCH}},
    {0, {"Priority CH 0", DatKind::Candidates}},
    {0, {"Priority CH 0Backup", DatKind::Number, &UsableGroupRec::Backup}},
    {1, {"Priority CH 1", DatKind::Number, &UsableGroupRec::PriorityCH}},
    {1, {"Priority CH 1", DatKind::Candidates}},
    {1, {"Priority CH 1Backup", DatKind::Number, &UsableGroupRec::Backup}},
    {2, {"Priority CH 2", DatKind::Number, &UsableGroupRec::PriorityCH}},
    {2, {"Priority CH 2", DatKind::Candidates}},
    {2, {"Priority CH 2Backup", DatKind::Number, &UsableGroupRec::Backup}},
    {0, {"Status Icon 0", DatKind::Flag, &UsableGroupRec::StatusIcon}},
    {1, {"Status Icon 1", DatKind::Flag, &UsableGroupRec::StatusIcon}},
    {2, {"Status Icon 2", DatKind::Flag, &UsableGroupRec::StatusIcon}},
    {3, {"Status Icon 3", DatKind::Flag, &UsableGroupRec::StatusIcon}},
    {0, {"Status name 0", DatKind::Text, &UsableGroupRec::StatusName, &ModelCapabilities::datStatusNameKeys}},
    {1, {"Status name 1", DatKind::Text, &UsableGroupRec::StatusName, &ModelCapabilities::datStatusNameKeys}},
    {2, {"Status name 2", DatKind::Text, &UsableGroupRec::StatusName, &ModelCapabilities::datStatusNameKeys}},
    {3, {"Status name 3", DatKind::Text, &UsableGroupRec::StatusName, &ModelCapabilities::datStatusNameKeys}},
};
// Every key names one of the four groups (the candidate lists: one of the first three) and fits its field.
constexpr bool GroupKeysFit() {
    for (const DatGroupKey& k : kGroupKeys) {
        const int groups = k.key.kind == DatKind::Candidates ? 3 : 4;
        if (k.group < 0 || k.group >= groups || !KindFitsField(k.key)) return false;
    }
    return true;
}
static_assert(GroupKeysFit());

// ---- Section "Common Setup" (the rotary beep is not in the file) ----
inline constexpr std::string_view kCommonSection = "Common Setup";

inline constexpr DatKey<CommonSetupRec> kCommonKeys[] = {
    {"TX Po Display", DatKind::Number, &CommonSetupRec::TxPoDisplay},
    {"Last TX Power", DatKind::Number, &CommonSetupRec::LastTxPower},
    {"Last CH Group", DatKind::Number, &CommonSetupRec::LastChGroup},
    {"SQL", DatKind::Number, &CommonSetupRec::SQL},
    {"Last Display CH", DatKind::Number, &CommonSetupRec::LastDisplayCH},
    {"Marine_LMR CH", DatKind::Number, &CommonSetupRec::MarineLmrCH},
    {"SCAN", DatKind::Flag, &CommonSetupRec::Scan},
    {"Resume Time", DatKind::Number, &CommonSetupRec::ResumeTime},
    {"PTT SCAN Clear", DatKind::Flag, &CommonSetupRec::PttScanClear},
    {"Dual Watch", DatKind::Flag, &CommonSetupRec::DualWatch},
    {"Offset Time", DatKind::Number, &CommonSetupRec::OffsetTime},
    {"Magnetic Variation", DatKind::Number, &CommonSetupRec::MagneticVariation},
    {"Weater", DatKind::Number, &CommonSetupRec::Weather},
};
static_assert(KindsFitFields(kCommonKeys));

// ---- Section "ATIS Setup (Common)" (the call signs are not in the file) ----
inline constexpr std::string_view kAtisSection = "ATIS Setup (Common)";

inline constexpr DatKey<AtisSetupRec> kAtisKeys[] = {
    {"Usable ATIS CH Group0", DatKind::Flag, FlagOf(&AtisSetupRec::AtisUsable, 0)},
    {"Usable ATIS CH Group1", DatKind::Flag, FlagOf(&AtisSetupRec::AtisUsable, 1)},
    {"Usable ATIS CH Group2", DatKind::Flag, FlagOf(&AtisSetupRec::AtisUsable, 2)},
    {"Usable ATIS CH Group3", DatKind::Flag, FlagOf(&AtisSetupRec::AtisUsable, 3)},
    {"Atis Code", DatKind::Marked, &AtisSetupRec::AtisCode},
    {"Usable ATIS Kikker CH Group0", DatKind::Flag, FlagOf(&AtisSetupRec::AtisKillerUsable, 0),
     &ModelCapabilities::datAtisKillerKeys},
    {"Usable ATIS Kikker CH Group1", DatKind::Flag, FlagOf(&AtisSetupRec::AtisKillerUsable, 1),
     &ModelCapabilities::datAtisKillerKeys},
    {"Usable ATIS Kikker CH Group2", DatKind::Flag, FlagOf(&AtisSetupRec::AtisKillerUsable, 2),
     &ModelCapabilities::datAtisKillerKeys},
    {"Usable ATIS Kikker CH Group3", DatKind::Flag, FlagOf(&AtisSetupRec::AtisKillerUsable, 3),
     &ModelCapabilities::datAtisKillerKeys},
};
static_assert(KindsFitFields(kAtisKeys));

// ---- Marine channel sections CHUSA0.., CHINT0.., CHCAN0.. ----
// Each section starts with the Position key that places its record; the record's keys follow.
inline constexpr std::string_view kUsaSection = "CHUSA";
inline constexpr std::string_view kIntSection = "CHINT";
inline constexpr std::string_view kCanSection = "CHCAN";
inline constexpr std::string_view kPositionKey = "Position";

inline constexpr DatKey<ChannelRec> kMarineKeys[] = {
    {"Enable", DatKind::Flag, &ChannelRec::Enable},
    {"LowPower", DatKind::Flag, &ChannelRec::LowPower},
    {"TXPower", DatKind::Number, &ChannelRec::TXPower},
    {"PowUp", DatKind::Flag, &ChannelRec::PowUp},
    {"Duplex", DatKind::Flag, &ChannelRec::Duplex},
    {"TxEnable", DatKind::Flag, &ChannelRec::TxEnable},
    {"DispayA", DatKind::Flag, &ChannelRec::DispayA},
    {"ScanMemory", DatKind::Flag, &ChannelRec::ScanMemory},
    {"Scramble", DatKind::Number, &ChannelRec::Scramble, &ModelCapabilities::datScrambleAndNameKeys},
    {"ChTag", DatKind::Marked, &ChannelRec::ChTag, &ModelCapabilities::datScrambleAndNameKeys},
};
static_assert(KindsFitFields(kMarineKeys));

// ---- Weather sections CHWX0 .. CHWX9 ----
inline constexpr std::string_view kWxSection = "CHWX";

inline constexpr DatKey<ChannelRec> kWxKeys[] = {
    {"Enable", DatKind::Flag, &ChannelRec::Enable},
    {"ScanMemory", DatKind::Flag, &ChannelRec::ScanMemory},
    {"ChTag", DatKind::Marked, &ChannelRec::ChTag},
};
static_assert(KindsFitFields(kWxKeys));

// ---- LMR/EXP sections CHEXP1 .. CHEXP40 ----
inline constexpr std::string_view kExpSection = "CHEXP";

inline constexpr DatKey<ChannelRec> kExpKeys[] = {
    {"Enable", DatKind::Flag, &ChannelRec::Enable},
    {"LMR EXP", DatKind::Flag, &ChannelRec::LmrExp},
    {"CHDisplayL", DatKind::Text, &ChannelRec::CHDisplayL},
    {"CHDisplayR", DatKind::Text, &ChannelRec::CHDisplayR},
    {"Rxfreq", DatKind::Frequency, &ChannelRec::Rxfreq},
    {"Txfreq", DatKind::Frequency, &ChannelRec::Txfreq},
    {"LowPower", DatKind::Flag, &ChannelRec::LowPower},
    {"TXPower", DatKind::Number, &ChannelRec::TXPower},
    {"PowUp", DatKind::Flag, &ChannelRec::PowUp},
    {"ScanMemory", DatKind::Flag, &ChannelRec::ScanMemory},
    {"ClockShift", DatKind::Flag, &ChannelRec::ClockShift},
    {"USA Group", DatKind::InvertedFlag, FlagOf(&ChannelRec::Group, 0)},
    {"INT Group", DatKind::InvertedFlag, FlagOf(&ChannelRec::Group, 1)},
    {"CAN Group", DatKind::InvertedFlag, FlagOf(&ChannelRec::Group, 2)},
    {"Scramble", DatKind::Number, &ChannelRec::Scramble, &ModelCapabilities::datScrambleAndNameKeys},
    {"ChTag", DatKind::Marked, &ChannelRec::ChTag, &ModelCapabilities::datScrambleAndNameKeys},
    {"Narrow", DatKind::Flag, &ChannelRec::Narrow, &ModelCapabilities::datLandMobileToneKeys},
    {"TxDCS", DatKind::Number, &ChannelRec::TxDCS, &ModelCapabilities::datLandMobileToneKeys},
    {"RxDCS", DatKind::Number, &ChannelRec::RxDCS, &ModelCapabilities::datLandMobileToneKeys},
    {"RxComp", DatKind::Flag, &ChannelRec::RxComp, &ModelCapabilities::datLandMobileToneKeys},
    {"TxCTCSS", DatKind::Number, &ChannelRec::TxCTCSS, &ModelCapabilities::datLandMobileToneKeys},
    {"RxCTCSS", DatKind::Number, &ChannelRec::RxCTCSS, &ModelCapabilities::datLandMobileToneKeys},
};
static_assert(KindsFitFields(kExpKeys));

// ---- Directory sections CHMMSID1 .. CHMMSID40 and CHGRPID1 .. CHGRPID10 ----
// Read when a file has them; no file this program writes has them.
inline constexpr std::string_view kMemoryIdSection = "CHMMSID";
inline constexpr std::string_view kGroupIdSection = "CHGRPID";

inline constexpr DatKey<IdEntryRec> kIdEntryKeys[] = {
    {"Enable", DatKind::Flag, &IdEntryRec::Enable},
    {"TagName", DatKind::Text, &IdEntryRec::TagName},
    {"Mmsid", DatKind::Text, &IdEntryRec::Mmsid},
};
static_assert(KindsFitFields(kIdEntryKeys));

// ---- Section PRISETCH: the bytes of the DSC area (imageaddr::kDscArea) as keys A0 .. A7 ----
inline constexpr std::string_view kPriSetSection = "PRISETCH";
inline constexpr std::string_view kPriSetKey = "A";  // followed by the byte's index in the area

}  // namespace datkeys
