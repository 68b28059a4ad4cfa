// The serial port list from its two sources, the port lookup and the remembered port number.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "QtTestSupport.h"
#include "link/PortList.h"
#include "link/qt/QtComPortSource.h"
#include "model/State.h"
#include "platform/testing/MemorySettingsStore.h"
#include "tests/link_qt/PtyPair.h"

namespace {

// Reads the list back through ComCount() and RefComName(), so comparing the result with a vector
// checks number, order and text of the entries at once.
std::vector<std::string> Captions(const CComList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.ComCount(); ++i) out.push_back(list.RefComName(i));
    return out;
}

// A port is listed when its number comes from the names and a present device carries the same
// number as "(COMn)". The caption is "COMn " plus the device text before that pattern: "USB Serial
// Port (COM3)" gives "COM3 USB Serial Port ", where the trailing blank is the one that stood
// before the bracket.
TEST(CComList, ListsOnlyPortsBothSourcesAgreeOnInPortOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> present;
        std::vector<std::string> captions;
    } cases[] = {
        {"no names", {}, {"USB Serial Port (COM3)"}, {}},
        {"no present device", {"COM1", "COM3"}, {}, {}},
        {"only port 3 present", {"COM1", "COM3"}, {"USB Serial Port (COM3)"}, {"COM3 USB Serial Port "}},
        {"sorted by number", {"COM4", "COM2"}, {"A (COM4)", "B (COM2)"}, {"COM2 B ", "COM4 A "}},
        {"1 and 10 match only themselves",
         {"COM10", "COM1"},
         {"Ten (COM10)", "One (COM1)"},
         {"COM1 One ", "COM10 Ten "}},
        {"numbers beyond 16, zero and names without COM are never listed",
         {"COM17", "COM0", "\\Device\\Serial0", "COM99999999999", "COM16"},
         {"X (COM17)", "Y (COM0)", "Z (COM16)"},
         {"COM16 Z "}},
        {"names are upper-cased and blanks skipped before the number",
         {"com 5", "xxCOM1 2yy"},
         {"Five (COM5)", "Twelve (COM12)"},
         {"COM5 Five ", "COM12 Twelve "}},
        {"the pattern is case-sensitive in the device name", {"COM3"}, {"Port (com3)"}, {}},
        {"a device takes the first port it names and the text before the pattern",
         {"COM2", "COM7"},
         {"Dual (COM7) and (COM2)"},
         {"COM2 Dual (COM7) and "}},
        {"a second device with the same number renames the port",
         {"COM3"},
         {"First (COM3)", "Second (COM3)"},
         {"COM3 Second "}},
    };
    // Source and list are built anew for each case, so no record can carry over from the case
    // before.
    for (const Case& c : cases) {
        ScriptedSource source;
        source.names = c.names;
        source.present = c.present;
        CComList list(source);
        EXPECT_EQ(list.Create(), static_cast<int16_t>(c.captions.size())) << c.what;
        EXPECT_EQ(Captions(list), c.captions) << c.what;
    }
}

// Follows one list object through three Create() calls, because records left over from a longer
// list would only show on reuse.
TEST(CComList, RecordsOutsideTheMatchedPortsAreEmptyAndCreateStartsAfresh) {
    ScriptedSource source;
    source.names = {"COM1", "COM3", "COM5"};
    source.present = {"A (COM3)", "B (COM5)"};
    CComList list(source);
    EXPECT_EQ(list.ComCount(), 0);
    EXPECT_EQ(list.RefComName(0), "");
    ASSERT_EQ(list.Create(), 2);
    // Port 1 was parsed but unmatched: it sorts last and stays out of reach.
    for (int index : {-1, 2, 3, 63, 64}) {
        // With two matches the valid indexes are 0 and 1. An index on either side must give a
        // blank record instead of failing, including 2, the first one past the matches.
        ComPortRec r = list.RefComInfo(index);
        EXPECT_EQ(r.Port, 0) << index;
        EXPECT_EQ(r.Found, 0) << index;
        EXPECT_EQ(r.Name, "") << index;
        EXPECT_EQ(list.RefComName(index), "") << index;
    }
    ComPortRec r = list.RefComInfo(1);
    EXPECT_EQ(r.Port, 5);
    EXPECT_EQ(r.Found, 1);
    EXPECT_EQ(r.Name, "B ");
    // FindComIndex turns a port number into a list position, or -1 if the port is not listed. Port
    // 1 was named but had no device. Number 0 must give -1 as well, although blank records have
    // Port 0.
    EXPECT_EQ(FindComIndex(list, 5), 1);
    EXPECT_EQ(FindComIndex(list, 3), 0);
    EXPECT_EQ(FindComIndex(list, 1), -1);
    EXPECT_EQ(FindComIndex(list, 32767), -1);
    EXPECT_EQ(FindComIndex(list, 0), -1);

    // A port that disappeared is gone from the next list; nothing is cached.
    source.present = {"B (COM5)"};
    // Port 5 moves from index 1 to index 0 here, so an index is good only until the next Create();
    // the port number is what stays the same.
    EXPECT_EQ(list.Create(), 1);
    EXPECT_EQ(source.calls, 2);
    EXPECT_EQ(Captions(list), std::vector<std::string>{"COM5 B "});
    EXPECT_EQ(list.RefComName(1), "");
    source.names.clear();
    EXPECT_EQ(list.Create(), 0);
    EXPECT_EQ(list.RefComName(0), "");
}

// The limit counts names read, not ports accepted: the 63 "COM17" entries are out of range, yet
// they use up every place.
TEST(CComList, AtMost63NamesAreTaken) {
    ScriptedSource source;
    for (int i = 0; i < 63; ++i) source.names.push_back("COM17");
    source.names.push_back("COM1");  // the 64th name is never read
    source.present = {"A (COM1)"};
    CComList list(source);
    EXPECT_EQ(list.Create(), 0);
    // With one filler gone COM1 becomes the 63rd name, the last one still read, and is listed.
    source.names.erase(source.names.begin());
    EXPECT_EQ(list.Create(), 1);
}

// Blanks around the number and leading zeros are accepted, so " 7 " and "007" both give 7. Any
// other text, and any number outside the range, falls back to 1; a number too long for an integer
// must do so too, without an error.
TEST(ComPortSetting, ReadsAWholeNumber1To32767ElseOne) {
    struct Case {
        const char* stored;  // nullptr: absent
        int expected;
    } cases[] = {{nullptr, 1}, {"", 1},    {"5", 5},  {"16", 16},   {"32767", 32767},
                 {" 7 ", 7},   {"007", 7}, {"0", 1},  {"32768", 1}, {"-3", 1},
                 {"2.5", 1},   {"abc", 1}, {"3x", 1}, {"1e3", 1},   {"99999999999999999999", 1}};
    for (const Case& c : cases) {
        MemorySettingsStore store;
        // The nullptr case skips the write, which keeps "no entry" apart from an entry holding an
        // empty text.
        if (c.stored) store.Write("ComPath", "ComNum", c.stored);
        EXPECT_EQ(ReadComPortSetting(store), c.expected) << (c.stored ? c.stored : "(absent)");
    }
}

TEST(ComPortSetting, LoadAndSaveGoThroughComPathComNum) {
    MemorySettingsStore store;
    gComPortNo = 9;
    LoadComPortSetting(store);
    EXPECT_EQ(gComPortNo, 1);
    EXPECT_TRUE(store.values.empty()) << "reading writes nothing";
    gComPortNo = 12;
    SaveComPortSetting(store);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((store.values[{"ComPath", "ComNum"}]), "12");
    // Cleared first, so that the 12 below can only have come from the store.
    gComPortNo = 0;
    LoadComPortSetting(store);
    EXPECT_EQ(gComPortNo, 12);
}

// The Linux sources: the number table with the overrides, and the present ports named by number.
struct FixedPortsSource : QtComPortSource {
    using QtComPortSource::QtComPortSource;
    std::vector<PresentSerialPort> ports;
    // Replaces only the search for present ports; numbering, overrides and name building stay
    // those of QtComPortSource.
    std::vector<PresentSerialPort> PresentPorts() override { return ports; }
};

TEST(QtComPortSource, NamesPresentPortsByTheNumbersThatOpenThem) {
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    MemorySettingsStore store;
    store.Write("ComPath", "Device3", pty.SlavePath());
    store.Write("ComPath", "Device7", "/nonexistent/ttyUSB2");
    FixedPortsSource source(&store);

    std::vector<std::string> names = source.SerialCommNames();
    // Looks for single names instead of comparing the whole list, because the machine running the
    // test may have serial ports of its own.
    EXPECT_NE(std::find(names.begin(), names.end(), "COM3"), names.end())
        << "an override to a terminal counts";
    EXPECT_EQ(std::find(names.begin(), names.end(), "COM7"), names.end()) << "a missing device does not";
    // Compares the digits after "COM" as numbers; as text, "COM10" would sort before "COM3".
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(3)) < std::stoi(b.substr(3));
    }));

    source.ports = {
        {pty.SlavePath(), "pty", "Cable"}, {"/dev/ttyACM1", "ttyACM1", ""}, {"/dev/ttyS30", "ttyS30", "X"}};
    // The pty gets 3 from its override and ttyACM1 gets 14 from the table, where ttyACM0 is 13.
    // ttyS30 has no number and is dropped. Without a description the device name stands alone.
    EXPECT_EQ(source.PresentPortNames(), (std::vector<std::string>{"Cable (pty) (COM3)", "ttyACM1 (COM14)"}));

    // Through the list: the override shows, and a device without a character device under its number not.
    CComList list(source);
    list.Create();
    // Index 0 holds on any machine: the only other numbered device is 14, which sorts after 3 if
    // it is listed at all.
    EXPECT_EQ(FindComIndex(list, 3), 0);
    EXPECT_EQ(list.RefComName(0), "COM3 Cable (pty) ");
}

// Files and links the overrides point at, in a folder of the test's own.
struct DeviceFolder {
    DeviceFolder() {
        std::ofstream(Path("regular-file")) << "not a port";
        std::filesystem::create_directory(Path("folder"));
    }
    std::string Path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string LinkTo(const std::string& target, const std::string& name) const {
        std::filesystem::create_symlink(target, Path(name));
        return Path(name);
    }
    QTemporaryDir dir;
};

TEST(QtComPortSource, ListsTheNumbersWhoseOverrideIsATerminalQtDoesNotReport) {
    PtyPair pty, other;
    ASSERT_TRUE(pty.Ok() && other.Ok());
    DeviceFolder files;
    ASSERT_TRUE(files.dir.isValid());
    const std::string byId = files.LinkTo(pty.SlavePath(), "usb-Cable_0001-if00-port0");
    MemorySettingsStore store;
    const std::pair<int, std::string> overrides[] = {
        {1, "/dev/null"},  // a character device, but no terminal
        {2, files.Path("regular-file")},
        {3, pty.SlavePath()},
        {4, "/nonexistent/ttyUSB9"},
        {5, other.SlavePath()},  // the table's /dev/ttyUSB0 is present, the override wins
        {6, files.Path("folder")},
        {7, byId},             // a link is shown as the settings give it
        {8, pty.SlavePath()},  // a second number for the same terminal is a port of its own
        {9, files.LinkTo("/nonexistent/ttyUSB8", "dangling")},
        {17, pty.SlavePath()},  // beyond the numbers the list shows
        {40, pty.SlavePath()},
    };
    for (const auto& [n, path] : overrides) store.Write("ComPath", "Device" + std::to_string(n), path);
    FixedPortsSource source(&store);
    source.ports = {{"/dev/ttyUSB0", "ttyUSB0", "USB UART"}};

    CComList list(source);
    list.Create();
    EXPECT_EQ(Captions(list),
              (std::vector<std::string>{"COM3 " + pty.SlavePath() + " ", "COM5 " + other.SlavePath() + " ",
                                        "COM7 " + byId + " ", "COM8 " + pty.SlavePath() + " "}));
    for (int i = 0; i < list.ComCount(); ++i) EXPECT_EQ(list.RefComInfo(i).Found, 1) << i;

    // A terminal Qt does report keeps Qt's name and is listed once.
    source.ports = {{byId, "pts", "Cable"}};
    list.Create();
    EXPECT_EQ(Captions(list),
              (std::vector<std::string>{"COM3 Cable (pts) ", "COM5 " + other.SlavePath() + " ",
                                        "COM7 Cable (pts) ", "COM8 Cable (pts) "}));
}

TEST(QtComPortSource, AnOverrideToAPseudoTerminalIsListedBesideTheSystemsPorts) {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    PtyPair pty;
    ASSERT_TRUE(pty.Ok());
    DeviceFolder files;
    MemorySettingsStore store;
    store.Write("ComPath", "Device14", pty.SlavePath());
    store.Write("ComPath", "Device15", files.Path("regular-file"));
    QtComPortSource source(&store);
    CComList list(source);
    list.Create();
    const int index = FindComIndex(list, 14);
    ASSERT_GE(index, 0);
    EXPECT_EQ(list.RefComInfo(index).Found, 1);
    EXPECT_EQ(list.RefComName(index), "COM14 " + pty.SlavePath() + " ");
    EXPECT_EQ(FindComIndex(list, 15), -1);
}

TEST(QtComPortSource, RealSystemPortsGiveAConsistentList) {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    // Qt allows one application object per process and keeps referring to argc and argv, hence the
    // check and the statics.
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    QtComPortSource source;
    CComList list(source);
    int n = list.Create();
    // On a machine without serial ports n is 0 and nothing is checked, so the test needs no
    // hardware.
    for (int i = 0; i < n; ++i) {
        ComPortRec r = list.RefComInfo(i);
        EXPECT_GE(r.Port, 1);
        EXPECT_LE(r.Port, 16);
        if (i > 0) {
            // Strictly less, so a port number listed twice fails as well as a wrong order.
            EXPECT_LT(list.RefComInfo(i - 1).Port, r.Port);
        }
    }
}

}  // namespace
