// transfer_bench: a full read and a full write of a 16384-byte image through the program's real serial
// code against the radio emulator pacing its line at 9600 baud.
//
// The bound of an operation is the time its bytes need on the program's receive line (every byte the
// program sends comes back as echo, and every byte the radio answers follows on the same line: 10 bits
// per byte at 9600 baud) plus the pauses the protocol itself demands (10 ms before each transmission, 1 s
// after reopening the port, 500 ms after a good transfer). It prints elapsed / bound and the program's
// CPU time as a share of the elapsed time; targets: ratio at most 1.05, CPU share at most 5%.
//
//   transfer_bench [--model N] [--baud B] [--read-only | --write-only] [--emulator PATH]
#include <sys/resource.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "link/CloneLink.h"
#include "model/Models.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/testing/ForwardingSerialPort.h"
#include "platform/testing/MemorySettingsStore.h"
#include "tools/emulator/EmulatorProcess.h"

namespace {

constexpr int kBenchPort = 40;

// Counts what crosses the port.
class CountingPort : public ForwardingSerialPort {
  public:
    using ForwardingSerialPort::ForwardingSerialPort;
    int Read(uint8_t* b, int max) override {
        int n = ForwardingSerialPort::Read(b, max);
        received += n > 0 ? n : 0;
        return n;
    }
    bool Write(const uint8_t* d, int n) override {
        sent += n;
        return ForwardingSerialPort::Write(d, n);
    }

    int64_t sent = 0;
    int64_t received = 0;
};

// The real clock, adding up the pauses the protocol asks for.
class PauseCountingClock : public SystemClock {
  public:
    void SleepMs(int ms) override {
        pausedMs += ms > 0 ? ms : 0;
        SystemClock::SleepMs(ms);
    }
    int64_t pausedMs = 0;
};

class CountingPrompter : public Prompter {
  public:
    MsgResult Show(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        ++boxes;
        return MsgResult::Cancel;
    }
    int boxes = 0;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Measure {
    double elapsed = 0;
    double cpu = 0;
    int64_t sent = 0;
    int64_t received = 0;
    int64_t pausedMs = 0;
};

void Report(const char* name, const Measure& m, int baud) {
    const double wire = static_cast<double>(m.received) * 10.0 / baud;
    const double bound = wire + static_cast<double>(m.pausedMs) / 1000.0;
    std::printf(
        "%-6s  sent %6lld  answered %6lld  received %6lld  wire %7.2f s  pauses %6.2f s  bound %7.2f s\n",
        name, static_cast<long long>(m.sent), static_cast<long long>(m.received - m.sent),
        static_cast<long long>(m.received), wire, static_cast<double>(m.pausedMs) / 1000.0, bound);
    std::printf(
        "%-6s  elapsed %7.2f s  ratio %.4f (target <= 1.05)  cpu %.2f s  cpu share %.2f%% (target <= 5%%)\n",
        name, m.elapsed, m.elapsed / bound, m.cpu, 100.0 * m.cpu / m.elapsed);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int model = kDefaultModel;
    int baud = 9600;
    bool doRead = true;
    bool doWrite = true;
    std::string emulatorPath = EmulatorProcess::BinaryPath();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--model" && i + 1 < argc) {
            model = std::atoi(argv[++i]);
        } else if (a == "--baud" && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else if (a == "--read-only") {
            doWrite = false;
        } else if (a == "--write-only") {
            doRead = false;
        } else if (a == "--emulator" && i + 1 < argc) {
            emulatorPath = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: transfer_bench [--model N] [--baud B] [--read-only | --write-only] "
                         "[--emulator PATH]\n");
            return 2;
        }
    }
    if (!IsValidModel(model) || baud < 300) {
        std::fprintf(stderr, "transfer_bench: bad model or baud rate\n");
        return 2;
    }
    QCoreApplication app(argc, argv);

    // Both sides hold images of the model with the same identification; the bytes differ.
    RadioData pc;
    pc.imageLast = GetModelImageLast(model);
    std::mt19937 rng(7);
    for (uint8_t& b : pc.image) b = static_cast<uint8_t>(rng());
    int32_t a1 = 0, a2 = 0;
    GetModelCodeAddrs(model, a1, a2);
    for (int32_t a : {a1, a2}) {
        pc.image[static_cast<size_t>(a)] = static_cast<uint8_t>(GetModelCode(model) >> 8);
        pc.image[static_cast<size_t>(a) + 1] = static_cast<uint8_t>(GetModelCode(model) & 0xFF);
    }
    pc.image[0x3FF2] = 2;
    for (auto& g : pc.setup.UsableGroup) g.Usable = true;
    pc.setup.ExpGroup.Usable = true;

    EmulatorProcess emulator;
    std::string error;
    if (!emulator.Start({"--model", std::to_string(model), "--pattern", "--destination",
                         std::to_string((pc.image[0xA8] >> 4) & 3), "--pace=" + std::to_string(baud)},
                        error, 3600, emulatorPath)) {
        std::fprintf(stderr, "transfer_bench: %s\n", error.c_str());
        return 1;
    }
    MemorySettingsStore store;
    store.Write("ComPath", "Device" + std::to_string(kBenchPort), emulator.SlavePath());
    gComPortNo = kBenchPort;
    QtSerialPort serial(&store);
    CountingPort port(serial);
    PauseCountingClock clock;
    NoUiYield ui;
    CountingPrompter prompter;
    TransferView view;
    LinkServices services{port, clock, ui, prompter, view};
    std::printf("model %d, %d baud, terminal %s\n", model, baud, emulator.SlavePath().c_str());

    // One operation as the transfer dialog runs it: connect, status, model check, then the transfer.
    auto run = [&](const char* name, bool read) {
        port.sent = port.received = 0;
        clock.pausedMs = 0;
        CloneLink link(services, pc, model);
        link.SetCaption(GetTransferTitle(read ? 0 : 1));
        const auto start = std::chrono::steady_clock::now();
        const double cpu0 = CpuSeconds();
        bool ok = link.StartSync() && link.CheckRadioStatus();
        if (ok) {
            link.ReadDataChkModel(link.Caption());
            ok = !gErrorFlag;
        }
        if (ok && read) {
            std::vector<uint8_t> copy(pc.image.begin(), pc.image.begin() + pc.imageLast + 1);
            link.ReadData(copy);
        } else if (ok) {
            link.WriteData();
        }
        ok = ok && !gErrorFlag && !gAbortFlag && prompter.boxes == 0;
        Measure m;
        m.elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m.cpu = CpuSeconds() - cpu0;
        m.sent = port.sent;
        m.received = port.received;
        m.pausedMs = clock.pausedMs;
        if (!ok) {
            std::fprintf(stderr, "transfer_bench: the %s failed; see %s\n", name, emulator.LogPath().c_str());
            return false;
        }
        Report(name, m, baud);
        return true;
    };
    bool ok = (!doRead || run("read", true)) && (!doWrite || run("write", false));
    emulator.Stop();
    return ok ? 0 : 1;
}
