#include "link/PortList.h"

#include <algorithm>
#include <utility>

#include "model/State.h"
#include "model/TextChars.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kMaxNames = 63;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The decimal number at the start of text, blanks skipped; no digit gives 0. Stops counting once the
// value is beyond any port, so a long digit run cannot overflow.
long LeadingPortNumber(const std::string& text) {
    long value = 0;
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c < '0' || c > '9') break;
        if (value <= 100000) value = value * 10 + (c - '0');
    }
    return value;
}

// The closing bracket is part of the pattern, so COM1 does not match a device named "(COM10)".
std::string PortPattern(int port) {
    return "(COM" + std::to_string(port) + ")";
}

}  // namespace

int16_t CComList::Create() {
    comCount_ = 0;
    list_.fill(ComPortRec{});
    std::vector<std::string> names = EnumSerialComm();
    if (names.empty()) return 0;
    int parsed = ParseComNames(names);
    MatchSetupDiPorts(parsed);
    int matched = MarkUnmatched(parsed);
    SortByPort(parsed);
    comCount_ = static_cast<int16_t>(matched);
    return comCount_;
}

std::vector<std::string> CComList::EnumSerialComm() {
    std::vector<std::string> names = source_->SerialCommNames();
    if (names.size() > kMaxNames) names.resize(kMaxNames);
    return names;
}

int CComList::ParseComNames(const std::vector<std::string>& names) {
    int count = 0;
    for (const std::string& name : names) {
        std::string upper = ToUpperAscii(name);
        size_t at = upper.find("COM");
        if (at == std::string::npos) continue;
        long number = LeadingPortNumber(upper.substr(at + 3));
        if (number < 1 || number > kMaxListedPort) continue;
        list_[count] = ComPortRec{static_cast<int16_t>(number), 0, {}};
        ++count;
    }
    return count;
}

// A device name goes to the first record with its port number. If a number was parsed twice, the
// second record therefore stays unmatched and drops out of the list; if two devices carry the same
// number, the later name replaces the earlier.
void CComList::MatchSetupDiPorts(int parsed) {
    for (const std::string& friendly : source_->PresentPortNames()) {
        for (int i = 0; i < parsed; ++i) {
            size_t at = friendly.find(PortPattern(list_[i].Port));
            if (at == std::string::npos) continue;
            list_[i].Found = 1;
            list_[i].Name = friendly.substr(0, at);
            break;
        }
    }
}

int CComList::MarkUnmatched(int parsed) {
    int matched = 0;
    for (int i = 0; i < parsed; ++i) {
        if (list_[i].Found == 0)
            list_[i].Port = kUnmatchedPort;
        else
            ++matched;
    }
    return matched;
}

// Relies on MarkUnmatched having run: 32767 sorts behind 1-16, so the matched records end up at 0
// .. matched-1. Ports 5, 32767, 3 become 3, 5, 32767 with a count of 2.
void CComList::SortByPort(int parsed) {
    for (int i = 0; i + 1 < parsed; ++i)
        for (int j = i + 1; j < parsed; ++j)
            if (list_[i].Port > list_[j].Port) std::swap(list_[i], list_[j]);
}

ComPortRec CComList::RefComInfo(int index) const {
    if (index >= 0 && index < comCount_) return list_[index];
    return ComPortRec{};
}

std::string CComList::RefComName(int index) const {
    ComPortRec rec = RefComInfo(index);
    if (rec.Port < 1 || rec.Port > kMaxListedPort) return {};
    return "COM" + std::to_string(rec.Port) + " " + rec.Name;
}

int FindComIndex(const CComList& list, int portNo) {
    for (int i = 0; i < list.ComCount(); ++i)
        if (list.RefComInfo(i).Port == portNo) return i;
    return -1;
}

int ReadComPortSetting(SettingsStore& store) {
    std::string text = store.Read("ComPath", "ComNum", "1");
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return 1;
    text = text.substr(first, last - first + 1);
    // At most five digits reach std::stoi, so the value is 99999 or less and the conversion cannot
    // throw. Leading zeros count towards the length: "00007" reads as 7, "000007" as 1.
    if (text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 1;
    int value = std::stoi(text);
    return value >= 1 && value <= 32767 ? value : 1;
}

void WriteComPortSetting(SettingsStore& store, int portNo) {
    store.Write("ComPath", "ComNum", std::to_string(portNo));
}

void LoadComPortSetting(SettingsStore& store) {
    gComPortNo = ReadComPortSetting(store);
}

void SaveComPortSetting(SettingsStore& store) {
    WriteComPortSetting(store, gComPortNo);
}
