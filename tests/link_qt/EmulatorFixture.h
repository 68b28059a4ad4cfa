// What the end-to-end tests of the link share: the program's real serial port (QtSerialPort) pointed at
// the radio emulator on a pseudo-terminal, a clock with the protocol's pauses cut short, and the data
// the program holds before a transfer.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "link/CloneLink.h"
#include "model/Models.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/testing/FakePrompter.h"
#include "platform/testing/MemorySettingsStore.h"
#include "tools/emulator/EmulatorProcess.h"

constexpr int kTestPort = 40;  // a number outside the device table, pointed at the emulator

// The real clock with the protocol's pauses cut short, so a full transfer takes seconds; the time limits
// stay real, so a loaded machine cannot make a good exchange time out.
class ShortPauseClock : public SystemClock {
  public:
    void SleepMs(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ms) * 100));
    }
};

inline std::vector<uint8_t> ImageBytes(const RadioData& d) {
    return std::vector<uint8_t>(d.image.begin(), d.image.begin() + d.imageLast + 1);
}

inline std::vector<std::string> BoxTexts(const FakePrompter& p) {
    std::vector<std::string> out;
    for (const ShownBox& b : p.boxes) out.push_back(b.text);
    return out;
}

// The identification the model check wants: model codes, product byte, the given destination bits.
inline void Identify(std::span<uint8_t> img, int model, uint8_t destinationByte) {
    int32_t a1 = 0, a2 = 0;
    GetModelCodeAddrs(model, a1, a2);
    for (int32_t a : {a1, a2}) {
        img[static_cast<size_t>(a)] = static_cast<uint8_t>(GetModelCode(model) >> 8);
        img[static_cast<size_t>(a) + 1] = static_cast<uint8_t>(GetModelCode(model) & 0xFF);
    }
    if (img.size() == kImageSize) img[0x3FF2] = 2;
    img[0xA8] = static_cast<uint8_t>((img[0xA8] & ~0x30) | (destinationByte & 0x30));
}

// The program's data before a transfer: bytes of its own, the model's identification, every group usable.
inline RadioData ProgramData(int model) {
    RadioData d;
    d.imageLast = GetModelImageLast(model);
    for (int a = 0; a < kImageSize; ++a) d.image[static_cast<size_t>(a)] = static_cast<uint8_t>(0xFF - a % 7);
    Identify(std::span<uint8_t>(d.image).first(static_cast<size_t>(d.imageLast) + 1), model, 0x20);
    for (auto& g : d.setup.UsableGroup) g.Usable = true;
    d.setup.ExpGroup.Usable = true;
    return d;
}

class EndToEnd : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "link_qt_end_to_end";
        static char* argv[] = {arg0, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    void SetUp() override {
        ResetProgramState();
        gComPortNo = kTestPort;
    }
    void TearDown() override { ResetProgramState(); }

    void StartEmulator(std::vector<std::string> args) {
        std::string error;
        ASSERT_TRUE(emulator.Start(args, error)) << error;
        store.Write("ComPath", "Device" + std::to_string(kTestPort), emulator.SlavePath());
    }
    std::string WriteImageFile(const std::vector<uint8_t>& img) {
        std::string path = (emulator.Dir() / "start.bin").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(img.data()), static_cast<std::streamsize>(img.size()));
        return path;
    }
    LinkServices Services() { return LinkServices{port, clock, ui, prompter, view}; }

    EmulatorProcess emulator;
    MemorySettingsStore store;
    QtSerialPort port{&store};
    ShortPauseClock clock;
    NoUiYield ui;
    FakePrompter prompter;
    TransferView view;
};
