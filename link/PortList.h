// The list of the PC's serial ports that a programming cable can be attached to, and the remembered
// port number.
//
// A port is listed only when two system sources agree: the system's serial port names give "COM" and a
// number 1-16, and a present serial device carries the same "(COM" number ")" in its display name, whose
// text before that pattern is shown with the port.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class SettingsStore;

struct ComPortRec {
    int16_t Port = 0;   // 1-16 listed; 32767 a name without a present device; 0 the empty record
    int16_t Found = 0;  // 1 when a present device matched
    std::string Name;   // the device's display name before "(COMn)", unchanged
};

// The two system sources of the list.
class ComPortSource {
  public:
    virtual ~ComPortSource() = default;
    // The system's serial port names ("COM3"), in the system's order.
    virtual std::vector<std::string> SerialCommNames() = 0;
    // The display names of the present serial devices that have a port name, in the system's order;
    // each names its port as "(COM" number ")".
    virtual std::vector<std::string> PresentPortNames() = 0;
};

class CComList {
  public:
    static constexpr int kCapacity = 64;
    static constexpr int16_t kMaxListedPort = 16;  // ports 1 .. this can be listed
    static constexpr int16_t kUnmatchedPort = 32767;

    // source is not owned and is asked again by every Create.
    explicit CComList(ComPortSource& source) : source_(&source) {}

    int16_t ComCount() const { return comCount_; }
    // Rebuilds the list from both sources; gives the number of matched ports.
    int16_t Create();
    // "COM", the number, a blank and the device's name; "" outside the matched ports.
    std::string RefComName(int index) const;
    // A copy of record index, or of the empty record outside 0 .. ComCount-1.
    ComPortRec RefComInfo(int index) const;

  private:
    std::vector<std::string> EnumSerialComm();
    int ParseComNames(const std::vector<std::string>& names);
    void MatchSetupDiPorts(int parsed);
    int MarkUnmatched(int parsed);
    void SortByPort(int parsed);

    ComPortSource* source_;
    std::array<ComPortRec, kCapacity> list_{};
    int16_t comCount_ = 0;
};

// The index in list of the first matched port numbered portNo; -1 when none.
int FindComIndex(const CComList& list, int portNo);

// The remembered port: section "ComPath", key "ComNum". A value that is not a whole number 1-32767
// (absent, empty, "abc", "0", "2.5", "40000") reads as 1.
int ReadComPortSetting(SettingsStore& store);
void WriteComPortSetting(SettingsStore& store, int portNo);
// The same on gComPortNo.
void LoadComPortSetting(SettingsStore& store);
void SaveComPortSetting(SettingsStore& store);
