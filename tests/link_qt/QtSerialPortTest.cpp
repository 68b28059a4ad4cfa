// The real serial port code on devices the test creates: refusals, a pseudo-terminal, the wait for input.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/qt/PortDeviceTable.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/testing/MemorySettingsStore.h"
#include "tests/link_qt/PtyPair.h"

namespace {

using Ms = std::chrono::milliseconds;

// Uses the steady clock, so a change of the system time during a test cannot distort the result.
// Fractions of a millisecond are cut off.
int64_t ElapsedMs(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - since).count();
}

// User plus system time of the whole process, all threads included. Only the difference of two
// calls is useful: a wait that spins adds about as much CPU time as wall time, a blocking one adds
// almost none.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The cases take both ends of each run of numbers: 1 to 4 are ttyS, 5 to 12 ttyUSB and 13 to 16
// ttyACM, each counted from 0, so 12 gives ttyUSB7. Numbers outside the table give an empty path.
TEST(PortDeviceTable, NumbersMapToDevicesAndSettingsOverride) {
    struct Case {
        int number;
        const char* device;
    } cases[] = {{1, "/dev/ttyS0"},
                 {4, "/dev/ttyS3"},
                 {5, "/dev/ttyUSB0"},
                 {12, "/dev/ttyUSB7"},
                 {13, "/dev/ttyACM0"},
                 {16, "/dev/ttyACM3"},
                 {0, ""},
                 {17, ""}};
    for (const Case& c : cases) EXPECT_EQ(TableDevicePath(c.number), c.device) << c.number;

    MemorySettingsStore store;
    store.Write("ComPath", "Device5", "/dev/serial/by-id/usb-cable");
    store.Write("ComPath", "Device40", "/dev/pts/7");
    // An override wins over the table and can also define a number the table lacks, such as 40.
    // Without one the table decides, and a null store is allowed and means the table alone.
    EXPECT_EQ(PortDevicePath(5, &store), "/dev/serial/by-id/usb-cable");
    EXPECT_EQ(PortDevicePath(40, &store), "/dev/pts/7");
    EXPECT_EQ(PortDevicePath(6, &store), "/dev/ttyUSB1");
    EXPECT_EQ(PortDevicePath(6, nullptr), "/dev/ttyUSB1");
    EXPECT_EQ(PortDevicePath(41, &store), "");
}

class QtSerialPortTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "test";
        static char* argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc, argv);
    }
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
    // working pseudo-terminal.
    void SetUp() override { ASSERT_TRUE(pty.Ok()); }

    // Opens the test's pseudo-terminal as port number 40 through the settings override.
    void OpenPty() {
        // Number 40 lies outside the table, so the tests cannot reach a real serial device by
        // accident.
        store.Write("ComPath", "Device40", pty.SlavePath());
        int err = 0;
        std::string text;
        ASSERT_TRUE(port.Open(40, err, text)) << err << " " << text;
    }

    static inline QCoreApplication* app_ = nullptr;
    PtyPair pty;
    MemorySettingsStore store;
    // Declared after the store and the pty, so it is destroyed before them. The path is looked up
    // at each Open(), which lets a test rewrite Device40 and open again.
    QtSerialPort port{&store};
};

// The error number tells the reasons apart: ENOTTY for something that exists but is no terminal,
// ENOENT for a missing path, EISDIR for a directory.
TEST_F(QtSerialPortTest, RefusesWhatIsNotATerminalDevice) {
    std::filesystem::path regular = std::filesystem::temp_directory_path() / "qtserialport-regular-file";
    std::ofstream(regular) << "not a port";
    struct Case {
        std::string path;
        int errorNumber;
    } cases[] = {{regular.string(), ENOTTY},
                 {"/dev/null", ENOTTY},
                 {"/nonexistent/ttyUSB9", ENOENT},
                 {std::filesystem::temp_directory_path().string(), EISDIR}};
    for (const Case& c : cases) {
        // One port object serves all cases, so each refusal must also leave it closed and ready
        // for the next Open().
        store.Write("ComPath", "Device40", c.path);
        int err = 0;
        std::string text;
        EXPECT_FALSE(port.Open(40, err, text)) << c.path;
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(err, c.errorNumber) << c.path << ": " << text;
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
    }
    std::filesystem::remove(regular);
}

TEST_F(QtSerialPortTest, TerminalCheckWithoutOpeningTakesTerminalsOnly) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::filesystem::path dir = temp.path().toStdString();
    std::ofstream(dir / "regular") << "not a port";
    std::filesystem::create_symlink(pty.SlavePath(), dir / "by-id-link");
    struct Case {
        std::string path;
        int errorNumber;  // 0: a terminal
    } cases[] = {{pty.SlavePath(), 0},
                 {(dir / "by-id-link").string(), 0},
                 {"/dev/null", ENOTTY},
                 {(dir / "regular").string(), ENOTTY},
                 {"/nonexistent/ttyUSB9", ENOENT},
                 {dir.string(), EISDIR}};
    for (const Case& c : cases) {
        int err = 0;
        std::string text;
        EXPECT_EQ(CheckTerminalDevice(c.path, err, text), c.errorNumber == 0) << c.path << ": " << text;
        if (c.errorNumber != 0) {
            EXPECT_EQ(err, c.errorNumber) << c.path << ": " << text;
            EXPECT_NE(text.find(c.path), std::string::npos) << text;
        }
    }
}

TEST_F(QtSerialPortTest, NumberWithoutDeviceIsRefused) {
    int err = 0;
    std::string text;
    EXPECT_FALSE(port.Open(99, err, text));
    // Neither the table nor the store knows 99, so there is no path to try, and the message has to
    // name the number instead.
    EXPECT_EQ(err, ENODEV);
    EXPECT_NE(text.find("99"), std::string::npos) << text;
}

TEST_F(QtSerialPortTest, OpensAPseudoTerminalAt9600N81AndPassesBytesBothWays) {
    OpenPty();
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.SettingsText(), "9600,n,8,1");
    EXPECT_EQ(port.DevicePath(), pty.SlavePath());

    // Bytes that a cooked terminal would change (CR, LF, Ctrl-C, XON/XOFF) pass unchanged.
    const std::string frame = std::string("#KMPRD\t0040\t10\t6F\r\n") + '\x03' + '\x11' + '\x13' + '\x18';
    ASSERT_TRUE(port.Write(reinterpret_cast<const uint8_t*>(frame.data()), static_cast<int>(frame.size())));
    EXPECT_EQ(pty.Receive(frame.size(), 2000), frame);

    ASSERT_TRUE(pty.Send(frame));
    std::string got;
    auto start = std::chrono::steady_clock::now();
    // The bytes may arrive in several pieces, so the loop collects until the frame is complete or
    // two seconds have passed.
    while (got.size() < frame.size() && ElapsedMs(start) < 2000) {
        // Waits only when nothing is buffered. A wait that times out goes back to the loop
        // condition, which checks the deadline again.
        if (port.BytesWaiting() == 0 && !port.WaitForInput(100)) continue;
        uint8_t b = 0;
        while (port.Read(&b, 1) == 1) got.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(got, frame);
    EXPECT_EQ(port.BytesWaiting(), 0);
}

TEST_F(QtSerialPortTest, OpensTheDeviceOnceAndClosesItOnce) {
    // A close before the port's real open would drop DTR and RTS, which powers some cables down.
    int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch has to be in place before OpenPty(), or the open would go uncounted.
    ASSERT_GE(::inotify_add_watch(watch, pty.SlavePath().c_str(), IN_OPEN | IN_CLOSE), 0);
    // Each call empties the queue and so counts only what happened since the previous call. The
    // descriptor is non-blocking, so read() fails once nothing is left and ends the loop.
    auto events = [watch] {
        std::pair<int, int> openedClosed{0, 0};
        alignas(inotify_event) char buf[4096];
        ssize_t n;
        while ((n = ::read(watch, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if (e->mask & IN_OPEN) ++openedClosed.first;
                if (e->mask & IN_CLOSE) ++openedClosed.second;
                // Records vary in length: a fixed header followed by len bytes of name.
                p += sizeof(inotify_event) + e->len;
            }
        }
        return openedClosed;
    };
    OpenPty();
    // A trial open before the real one would show up here as (2, 1).
    EXPECT_EQ(events(), std::make_pair(1, 0));
    port.Close();
    EXPECT_EQ(events(), std::make_pair(0, 1));
    ::close(watch);
}

TEST_F(QtSerialPortTest, HangUpIsReportedAsALostLine) {
    OpenPty();
    EXPECT_FALSE(port.LineLost());
    ASSERT_TRUE(pty.Send("P"));
    EXPECT_TRUE(port.WaitForInput(1000));
    EXPECT_FALSE(port.LineLost());
    uint8_t b = 0;
    // Takes the byte out, so that the zero from BytesWaiting() after the hang-up is not confused
    // with unread data.
    EXPECT_EQ(port.Read(&b, 1), 1);

    pty.CloseMaster();
    auto start = std::chrono::steady_clock::now();
    // This is the only port call between the hang-up and the LineLost() check, so the loss has to
    // show without any WaitForInput().
    EXPECT_EQ(port.BytesWaiting(), 0);
    EXPECT_TRUE(port.LineLost()) << "seen by a look without waiting";
    EXPECT_LT(ElapsedMs(start), 100);
    EXPECT_FALSE(port.WaitForInput(50));
    EXPECT_TRUE(port.LineLost());
    // Closing forgets it; the port can be opened again on another line.
    port.Close();
    EXPECT_FALSE(port.LineLost());
    PtyPair other;
    ASSERT_TRUE(other.Ok());
    store.Write("ComPath", "Device40", other.SlavePath());
    int err = 0;
    std::string text;
    ASSERT_TRUE(port.Open(40, err, text)) << text;
    EXPECT_FALSE(port.LineLost());
    // A quiet line that merely times out must not count as lost.
    EXPECT_FALSE(port.WaitForInput(50));
    EXPECT_FALSE(port.LineLost());
}

// A pseudo-terminal has no DTR or RTS to switch. The calls must neither close the port nor keep
// the next write from going through.
TEST_F(QtSerialPortTest, ModemLinesOnAPseudoTerminalDoNotFailTheOperation) {
    OpenPty();
    port.SetDtr(true);
    port.SetRts(true);
    port.SetDtr(false);
    EXPECT_TRUE(port.IsOpen());
    const uint8_t p = 'P';
    EXPECT_TRUE(port.Write(&p, 1));
    EXPECT_EQ(pty.Receive(1, 2000), "P");
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    // The same port opens again after a close.
    int err = 0;
    std::string text;
    EXPECT_TRUE(port.Open(40, err, text)) << text;
}

TEST_F(QtSerialPortTest, WaitForInputReturnsAsSoonAsAByteArrives) {
    OpenPty();
    // The byte comes after about 150 ms. A wait of at least 100 ms shows that the call did block,
    // and one under 1000 ms that the byte ended it, not the 5000 ms limit.
    std::thread sender([&] {
        std::this_thread::sleep_for(Ms(150));
        pty.Send("P");
    });
    auto start = std::chrono::steady_clock::now();
    double cpu = CpuSeconds();
    bool got = port.WaitForInput(5000);
    int64_t waited = ElapsedMs(start);
    double cpuUsed = CpuSeconds() - cpu;
    // Joined before the checks, because the thread uses the fixture's pty by reference.
    sender.join();
    EXPECT_TRUE(got);
    EXPECT_GE(waited, 100);
    EXPECT_LT(waited, 1000);
    EXPECT_LT(cpuUsed, 0.05) << "the wait spins";
    // The wait only reports the byte; it stays in the port for Read().
    EXPECT_EQ(port.BytesWaiting(), 1);
}

TEST_F(QtSerialPortTest, WaitForInputBlocksForItsSliceWithoutSpinning) {
    OpenPty();
    // The open line comes first because closing the master cannot be undone; both rounds use the
    // same open port.
    for (bool hungUp : {false, true}) {
        // A closed other end reports the line as ready without data: the wait reports the line lost and
        // still blocks, for a caller that polls again at once.
        if (hungUp) pty.CloseMaster();
        auto start = std::chrono::steady_clock::now();
        double cpu = CpuSeconds();
        EXPECT_FALSE(port.WaitForInput(300)) << hungUp;
        EXPECT_EQ(port.LineLost(), hungUp);
        int64_t waited = ElapsedMs(start);
        // Slightly below the 300 ms asked for, to allow for timer rounding. A return at once on
        // the dead line would make a polling caller spin.
        EXPECT_GE(waited, 280) << hungUp;
        EXPECT_LT(waited, 1500) << hungUp;
        EXPECT_LT(CpuSeconds() - cpu, 0.05) << "the wait spins, hung up: " << hungUp;
    }
    // On a dead line the count is still 0, not a negative error value.
    EXPECT_EQ(port.BytesWaiting(), 0);
    port.Close();
}

}  // namespace
