#include "model/Plans.h"

#include <cstdint>
#include <string>

#include "model/TextChars.h"

namespace {

// Flags of a default table row.
enum RowFlag : uint8_t {
    // The values are single bits, so a row can combine them: kL | kP is 6.
    kD = 1,     // duplex
    kL = 2,     // low power
    kP = 4,     // power up
    kR = 8,     // receive only
    kOff = 16,  // the row leaves the channel disabled
};

// The slot is a plan index, not a channel number: slot 32 is channel 16 and slot 43 is channel
// 21A.
struct DefaultRow {
    int slot;
    const char* tag;
    uint8_t flags;
};

// Slots without a row stay disabled. Rows with kOff also end up disabled, but their tag and duplex
// setting are still stored.
constexpr DefaultRow kUsaRows[] = {
    {3, "VTS", 0},
    {7, "", 0},
    {11, "VTS", 0},
    {12, "SAFTY", 0},
    {15, "COMMERCIAL", 0},
    {16, "COMMERCIAL", 0},
    {18, "CALLING", 0},
    {20, "COMMERCIAL", 0},
    {22, "VTS", 0},
    {24, "VTS", 0},
    {26, "BRG/BRG", kL | kP},
    {28, "VTS", 0},
    {30, "COMMERCIAL", kR},
    {32, "DISTRESS", 0},
    {34, "SAR", kL},
    {37, "COMMERCIAL", 0},
    {39, "COMMERCIAL", 0},
    {40, "PORT OPR", kD},
    {41, "PORT OPR", 0},
    {43, "CCG", 0},
    {45, "USCG", 0},
    {47, "USCG", 0},
    {48, "TELEPHONE", kD},
    {50, "TELEPHONE", kD},
    {52, "TELEPHONE", kD},
    {54, "TELEPHONE", kD},
    {56, "TELEPHONE", kD},
    {123, "CCG", 0},
    {127, "VTS", 0},
    {129, "COMMERCIAL", 0},
    {131, "PORT OPR", 0},
    {133, "PORT OPR", 0},
    {134, "BRG/BRG", kL | kP},
    {136, "SHIP-SHIP", 0},
    {138, "PLEASURE", 0},
    {140, "DSC", kR},
    {142, "PLEASURE", 0},
    {144, "SHIP-SHIP", 0},
    {146, "PORT OPR", 0},
    {148, "PORT OPR", 0},
    {150, "PORT OPR", kL},
    {152, "PORT OPR", kL},
    {154, "PORT OPR", kL},
    {157, "SHIP-SHIP", 0},
    {159, "SHIP-SHIP", 0},
    {161, "SHIP-SHIP", 0},
    {163, "CCG", 0},
    {165, "CCG", 0},
    {167, "USCG", 0},
    {168, "TELEPHONE", kD},
    {170, "TELEPHONE", kD},
    {172, "TELEPHONE", kD},
    {174, "", kD | kOff},
    {175, "COMMERCIAL", 0},
    {176, "", kD | kOff},
    {177, "COMMERCIAL", 0},
};

// Every slot here is even, so this table enables no "A" channels.
constexpr DefaultRow kIntlRows[] = {
    {2, "TELEPHONE", kD},   {4, "TELEPHONE", kD},   {6, "TELEPHONE", kD},   {8, "INTL", kD},
    {10, "INTL", kD},       {12, "SAFETY", 0},      {14, "INTL", kD},       {16, "COMMERCIAL", 0},
    {18, "CALLING", 0},     {20, "COMMERCIAL", 0},  {22, "VTS", 0},         {24, "VTS", 0},
    {26, "BRG/BRG", 0},     {28, "VTS", 0},         {30, "COMMERCIAL", kL}, {32, "DISTRESS", 0},
    {34, "SAR", kL},        {36, "INTL", kD},       {38, "INTL", kD},       {40, "PORT OPR", kD},
    {42, "INTL", kD},       {44, "INTL", kD},       {46, "INTL", kD},       {48, "TELEPHONE", kD},
    {50, "TELEPHONE", kD},  {52, "TELEPHONE", kD},  {54, "TELEPHONE", kD},  {56, "TELEPHONE", kD},
    {120, "TELEPHONE", kD}, {122, "INTL", kD},      {124, "INTL", kD},      {126, "INTL", kD},
    {128, "TELEPHONE", kD}, {130, "INTL", kD},      {132, "INTL", kD},      {134, "BRG/BRG", 0},
    {136, "SHIP-SHIP", 0},  {138, "PLEASURE", 0},   {140, "DSC", kR},       {142, "PLEASURE", 0},
    {144, "SHIP-SHIP", 0},  {146, "PORT OPR", 0},   {148, "PORT OPR", 0},   {150, "PORT OPR", kL},
    {152, "PORT OPR", kL},  {154, "PORT OPR", 0},   {156, "INTL", kD},      {158, "INTL", kD},
    {160, "INTL", kD},      {162, "INTL", kD},      {164, "INTL", kD},      {166, "INTL", kD},
    {168, "TELEPHONE", kD}, {170, "TELEPHONE", kD}, {172, "TELEPHONE", kD}, {174, "TELEPHONE", 0},
    {176, "TELEPHONE", 0},
};

// Both halves of a channel can be listed: slots 128 and 129 enable 64 as duplex and 64A as
// simplex.
constexpr DefaultRow kCanadaRows[] = {
    {2, "TELEPHONE", kD},     {4, "TELEPHONE", kD},  {6, "TELEPHONE", kD},   {9, "CCG", 0},
    {11, "VTS", 0},           {12, "SAFETY", 0},     {15, "COMMERCIAL", 0},  {16, "COMMERCIAL", 0},
    {18, "CALLING", 0},       {20, "COMMERCIAL", 0}, {22, "VTS", 0},         {24, "VTS", 0},
    {26, "BRG/BRG", kL | kP}, {28, "VTS", 0},        {30, "COMMERCIAL", kL}, {32, "DISTRESS", 0},
    {34, "SAR", kL},          {37, "COMMERCIAL", 0}, {39, "COMMERCIAL", 0},  {40, "PORT OPR", kD | kL},
    {43, "CCG", 0},           {45, "USCG", 0},       {46, "INTL", kD},       {48, "TELEPHONE", kD},
    {50, "TELEPHONE", kD},    {52, "TELEPHONE", kD}, {54, "TELEPHONE", kD},  {56, "TELEPHONE", kD},
    {120, "TELEPHONE", kD},   {123, "CCG", 0},       {125, "CCG", 0},        {127, "SHIP-SHIP", 0},
    {128, "USCG", kD},        {129, "TELEPHONE", 0}, {131, "PORT OPR", 0},   {133, "PORT OPR", 0},
    {134, "BRG/BRG", 0},      {136, "SHIP-SHIP", 0}, {138, "PLEASURE", 0},   {140, "DSC", kR},
    {142, "PLEASURE", 0},     {144, "SHIP-SHIP", 0}, {146, "PORT OPR", 0},   {148, "PORT OPR", 0},
    {150, "PORT OPR", kL},    {152, "PORT OPR", kL}, {154, "PORT OPR", kL},  {157, "SHIP-SHIP", 0},
    {159, "SHIP-SHIP", 0},    {161, "SHIP-SHIP", 0}, {163, "CCG", 0},        {165, "CCG", 0},
    {166, "CCG", kD},         {167, "CCG", 0},       {168, "TELEPHONE", kD}, {170, "TELEPHONE", kD},
    {172, "TELEPHONE", kD},   {174, "PORT OPR", 0},  {176, "PORT OPR", 0},
};

// The reset has to come first: it gives the table its full size, without which AddCh would ignore
// the rows, and it discards whatever the table held before. The row count N is deduced from the
// array.
template <size_t N>
void LoadChTable(std::vector<ChannelRec>& table, const MarinePlan& plan, const DefaultRow (&rows)[N]) {
    InitChTable(table, plan);
    for (const DefaultRow& row : rows) {
        AddCh(table, row.slot, (row.flags & kR) != 0, (row.flags & kD) != 0, (row.flags & kL) != 0, row.tag,
              (row.flags & kP) != 0, (row.flags & kOff) == 0);
    }
}

}  // namespace

void InitChannelPlan(MarinePlan& plan) {
    // Accumulated by repeated addition (not 0.05 * k), so each slot carries the error of the additions
    // before it; the texts round it away.
    double f = 156.000;
    // Each pass fills two slots, so 240 slots give k from 0 to 119.
    for (int k = 0; 2 * k + 1 < static_cast<int>(plan.size()); ++k) {
        // Channels from 60 on restart 0.025 MHz above channel 0 and lie between the lower ones:
        // channel 16 is near 156.800 and channel 70 near 156.525. The restart also drops the error
        // accumulated so far.
        if (k == 60) f = 156.025;
        std::string digits = std::to_string(k);
        // Pads to two digits: 7 becomes "07", while 100 stays as it is.
        if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');

        ChannelPlanRec& even = plan[2 * k];
        // Clears leftovers of an earlier build. Exists stays false in marine entries, so
        // MakeChList would skip them.
        even = ChannelPlanRec{};
        even.Label = digits;
        even.TxFreq = f;
        even.RxFreq = f;
        even.RxFreqDup = f + 4.6;
        even.DuplexAllowed = true;

        // The "A" slot shares the transmit frequency but is simplex: duplex stays disallowed and
        // its duplex receive frequency stays 0.
        ChannelPlanRec& odd = plan[2 * k + 1];
        odd = ChannelPlanRec{};
        odd.Label = digits + "A";
        odd.TxFreq = f;
        odd.RxFreq = f;

        // Advances only after both slots are filled, so a channel and its "A" form use the same f.
        f += 0.05;
    }
}

void InitChannelPlan() {
    InitChannelPlan(gChannelPlan);
}

// Writes every field of the entry, so nothing from an earlier fill survives and no reset is
// needed.
void AddWx(std::span<ChannelPlanRec> plan, int index, const std::string& label, double txFreq, double rxFreq,
           double rxFreqDup, bool duplexAllowed, bool lowPower, const std::string& defaultTag, bool exists) {
    if (index < 0 || index >= static_cast<int>(plan.size())) return;
    ChannelPlanRec& e = plan[index];
    e.Label = label;
    e.TxFreq = txFreq;
    e.RxFreq = rxFreq;
    e.RxFreqDup = rxFreqDup;
    e.DuplexAllowed = duplexAllowed;
    e.LowPower = lowPower;
    e.DefaultTag = defaultTag;
    e.Exists = exists;
}

void LoadWxPlan(WeatherPlan& plan) {
    struct WxEntry {
        const char* label;
        double freq;
        const char* tag;
    };
    static constexpr WxEntry kEntries[kWxChannels] = {
        {"WX01[162.550MHz]", 162.550, "162.550MHZ"}, {"WX02[162.400MHz]", 162.400, "162.400MHZ"},
        {"WX03[162.475MHz]", 162.475, "162.475MHZ"}, {"WX04[162.425MHz]", 162.425, "162.425MHZ"},
        {"WX05[162.450MHz]", 162.450, "162.450MHZ"}, {"WX06[162.500MHz]", 162.500, "162.500MHZ"},
        {"WX07[162.525MHz]", 162.525, "162.525MHZ"}, {"WX08[161.650MHz]", 161.650, "161.650MHZ"},
        {"WX09[161.775MHz]", 161.775, "161.775MHZ"}, {"WX10[163.275MHz]", 163.275, "163.275MHZ"},
    };
    for (int i = 0; i < kWxChannels; ++i) {
        const WxEntry& e = kEntries[i];
        // Entry i goes to plan index i + 1, leaving element 0 untouched. The transmit frequency of
        // 0 is what makes MakeChList turn transmission off, and the simplex and duplex receive
        // frequencies are equal.
        AddWx(plan, i + 1, e.label, 0.0, e.freq, e.freq, true, false, e.tag, true);
    }
}

void LoadWxPlan() {
    LoadWxPlan(gWxPlan);
}

// Leaves every channel disabled with power code 0; DuplexAllowed is the one setting taken from the
// plan.
void InitChTable(std::vector<ChannelRec>& table, const MarinePlan& plan) {
    table.assign(plan.size(), ChannelRec{});
    for (size_t i = 0; i < table.size(); ++i) {
        ChannelRec& rec = table[i];
        rec.Position = static_cast<int16_t>(i);
        rec.Enable = false;
        rec.DuplexAllowed = plan[i].DuplexAllowed;
        rec.RxOnly = false;
        rec.TxEnable = true;
    }
}

// Sets only the fields a default row describes; Position, and DuplexAllowed unless the row is
// receive-only, keep the values from InitChTable.
void AddCh(std::vector<ChannelRec>& table, int slot, bool rxOnly, bool duplex, bool lowPower,
           const std::string& tag, bool powUp, bool enable) {
    if (slot < 0 || slot >= static_cast<int>(table.size())) return;
    ChannelRec& rec = table[slot];
    rec.RxOnly = rxOnly;
    // A receive-only channel loses the plan's duplex permission. Slot 140 thus ends with
    // DuplexAllowed and TxEnable both false.
    if (rxOnly) rec.DuplexAllowed = false;
    rec.TxEnable = !rec.RxOnly;
    rec.ChTag = ToUpperAscii(tag);
    rec.Duplex = duplex;
    rec.Enable = enable;
    rec.LowPower = lowPower;
    // Low-power rows get power code 1, the rest 3.
    rec.TXPower = lowPower ? 1 : 3;
    rec.PowUp = powUp;
}

void LoadUsaChTable(std::vector<ChannelRec>& table, const MarinePlan& plan) {
    LoadChTable(table, plan, kUsaRows);
}
void LoadIntlChTable(std::vector<ChannelRec>& table, const MarinePlan& plan) {
    LoadChTable(table, plan, kIntlRows);
}
void LoadCanadaChTable(std::vector<ChannelRec>& table, const MarinePlan& plan) {
    LoadChTable(table, plan, kCanadaRows);
}
// gChannelPlan must be built first; with an unfilled plan, DuplexAllowed would be false in every
// record.
void LoadUsaChTable() {
    LoadUsaChTable(gChUsa, gChannelPlan);
}
void LoadIntlChTable() {
    LoadIntlChTable(gChInt, gChannelPlan);
}
void LoadCanadaChTable() {
    LoadCanadaChTable(gChCan, gChannelPlan);
}

// Packs the existing entries: i walks the plan while j counts the records written, and Position
// keeps the plan index. Weather entries 1 to 10 become records 0 to 9 with Position 1 to 10.
void MakeChList(std::vector<ChannelRec>& out, std::span<const ChannelPlanRec> plan, bool noDuplex) {
    // Leaves one default, disabled record if no entry exists.
    out.assign(1, ChannelRec{});
    size_t j = 0;
    for (size_t i = 1; i < plan.size(); ++i) {
        const ChannelPlanRec& p = plan[i];
        if (!p.Exists) continue;
        // The first entry reuses the record created above; each later one grows the list by one.
        if (out.size() < j + 1) out.resize(j + 1);
        ChannelRec& rec = out[j];
        rec.Position = static_cast<int16_t>(i);
        rec.Enable = true;
        rec.LowPower = p.LowPower;
        rec.PowUp = false;
        rec.DuplexAllowed = p.DuplexAllowed;
        rec.Duplex = p.DuplexAllowed;
        // Withdraws only the permission; Duplex was already set from the plan and keeps that
        // value.
        if (noDuplex) rec.DuplexAllowed = false;
        rec.TxEnable = p.TxFreq > 0;
        // True for a label such as "21A"; weather labels end in a bracket and give false.
        rec.DispayA = !p.Label.empty() && p.Label.back() == 'A';
        rec.ScanMemory = false;
        rec.ChTag = p.DefaultTag;
        ++j;
    }
}

// Clears the caller's entries in place; the number of entries does not change.
void ClearIdDirectory(std::span<IdEntryRec> dir) {
    for (IdEntryRec& e : dir) {
        e.Enable = false;
        e.TagName.clear();
        e.Mmsid.clear();
    }
}
