// What the transfer command tests share: a main window on the program's own settings store (QSettings
// in a temporary folder, the store the transfer dialog reads its port from), the radio emulator on a
// pseudo-terminal behind the window's serial port, and a driver that presses the dialog's buttons.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "ShellTestSupport.h"
#include "link/qt/TransferWindow.h"
#include "model/Models.h"
#include "platform/qt/QtSettingsStore.h"
#include "tools/emulator/EmulatorProcess.h"

// A port number outside the device table; the settings point it at the emulator's terminal.
constexpr int kTestPort = 40;

// The real clock with the protocol's pauses cut short, so a full transfer takes a second or two; the time
// limits stay real, so a loaded machine cannot make a good exchange time out.
class ShortPauseClock : public SystemClock {
  public:
    void SleepMs(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ms) * 100));
    }
};

// A scripted prompter that lets the test look at the windows while a box is up.
class WatchingPrompter : public FakePrompter {
  public:
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override {
        if (onShow) onShow(text);
        return FakePrompter::Show(text, title, icon, buttons);
    }
    std::function<void(const std::string& text)> onShow;
};

inline std::vector<std::string> BoxTexts(const FakePrompter& p) {
    std::vector<std::string> out;
    for (const ShownBox& b : p.boxes) out.push_back(b.text);
    return out;
}

// The image bytes 0 .. imageLast of a data set.
inline std::vector<uint8_t> ImageBytes(const RadioData& d) {
    return std::vector<uint8_t>(d.image.begin(), d.image.begin() + d.imageLast + 1);
}

// The identification the model check wants: both model codes of the model, the product byte of a
// 16 KB image and the destination bits 5-4 of 0xA8 taken from destinationByte.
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

// The main window as the program starts it, on a QtSettingsStore, with scripted boxes and dialogs; and
// the radio emulator that its stored serial port leads to.
class TransferShell {
  public:
    // Loads and shows the window with the model and the test port stored.
    MainWindow& Start(int model) {
        store = std::make_unique<QtSettingsStore>();
        store->Write("ModelPath", "ModelNum", std::to_string(model));
        store->Write("ComPath", "ComNum", std::to_string(kTestPort));
        window =
            std::make_unique<MainWindow>(MainWindow::Services{*store, ui, programDir.path().toStdString()},
                                         &pages::MakePageSet, std::make_unique<RecordingReports>());
        window->FormLoad();
        window->show();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(window.get());
        QApplication::processEvents();
        return *window;
    }

    // Starts the emulator on a radio image (bytes 0 .. the model's last index) with further arguments,
    // and points the window's port at its terminal in the window's settings store.
    bool StartRadio(int model, const std::vector<uint8_t>& image, std::vector<std::string> args,
                    std::string& error) {
        const std::string path = (emulator.Dir() / "radio-start.bin").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        args.insert(args.begin(), {"--model", std::to_string(model), "--image", path});
        if (!emulator.Start(args, error, 120)) return false;
        window->Store().Write("ComPath", "Device" + std::to_string(kTestPort), emulator.SlavePath());
        return true;
    }

    QTemporaryDir programDir;
    WatchingPrompter prompter;
    ShortPauseClock clock;
    FakeFileDialogs dialogs;
    FakeHelpService help;
    NoUiYield ui;
    ServiceScope services{prompter, clock, dialogs, help};
    std::unique_ptr<QtSettingsStore> store;
    EmulatorProcess emulator;
    std::unique_ptr<MainWindow> window;  // destroyed first, while the services are installed
};

// What a test saw of the transfer dialog a command opened and whose OK button it pressed.
struct DialogRun {
    bool opened = false;
    QString title;
    int zeroLeft = 0;                // the filled part's left edge at 0 %, as the dialog opened
    std::vector<int> progressLefts;  // the left edges seen while OK's work ran
    bool busySeen = false;           // the work was seen running
    bool closedByItself = false;     // the dialog was gone when OK's work had ended
    bool okEnabledAfter = false;     // still open: OK and Help usable again
    bool helpEnabledAfter = false;
    int leftAfter = 0;  // the filled part's left edge when OK's work had ended
    bool timedOut = false;
};

// Runs command (which opens the transfer dialog modally), presses OK once the dialog is up and, while OK's
// work runs, calls whileBusy at every pass of the event loop. When the dialog is still open after the work,
// afterWork gets it (it must close it; by default Cancel is pressed).
inline DialogRun RunTransferCommand(const std::function<void()>& command,
                                    const std::function<void(TransferWindow&)>& whileBusy = {},
                                    const std::function<void(TransferWindow&)>& afterWork = {}) {
    DialogRun run;
    QPointer<TransferWindow> dialog;
    QTimer sampler;  // every pass of the event loop while the work runs
    sampler.setInterval(0);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (!dialog || !gBusy) return;
        run.busySeen = true;
        run.progressLefts.push_back(dialog->findChild<QLabel*>("lblPercent")->x());
        if (whileBusy) whileBusy(*dialog);
    });
    QTimer finder;
    finder.setInterval(0);
    QObject::connect(&finder, &QTimer::timeout, [&] {
        auto* found = qobject_cast<TransferWindow*>(QApplication::activeModalWidget());
        if (!found || !found->isVisible()) return;
        finder.stop();
        dialog = found;
        run.opened = true;
        run.title = found->windowTitle();
        run.zeroLeft = found->findChild<QLabel*>("lblPercent")->x();
        sampler.start();
        // OK runs the whole transfer before click() returns; the event loop turns meanwhile.
        found->findChild<QPushButton*>("cmdOK")->click();
        sampler.stop();
        run.leftAfter = found->findChild<QLabel*>("lblPercent")->x();
        run.closedByItself = found->isHidden();
        if (!run.closedByItself) {
            run.okEnabledAfter = found->findChild<QPushButton*>("cmdOK")->isEnabled();
            run.helpEnabledAfter = found->findChild<QPushButton*>("cmdHelp")->isEnabled();
            if (afterWork) {
                afterWork(*found);
            } else {
                found->findChild<QPushButton*>("cmdCancel")->click();
            }
        }
    });
    // A dialog that never closes must not hang the suite: stop the exchange and close it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        run.timedOut = true;
        gAbortFlag = true;
        if (dialog && !gBusy) dialog->reject();
        watchdog.start(1000);
    });
    finder.start();
    watchdog.start(60000);
    command();
    finder.stop();
    watchdog.stop();
    return run;
}
