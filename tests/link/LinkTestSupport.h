// Shared pieces of the link tests: a scripted serial port, a recording view, a yield that can press
// Cancel, and a fixture wiring a CloneLink to a FakeRadio.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/CloneLink.h"
#include "model/Models.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "tools/fakeradio/FakeRadio.h"
#include "tools/fakeradio/FakeRadioPort.h"

// A port that echoes what is written (unless told not to) and then delivers the next scripted answer.
// Bytes can also be queued to arrive at a given time of the fake clock.
class ScriptedPort : public SerialPort {
  public:
    explicit ScriptedPort(FakeClock& clock) : clock_(clock) {}

    bool Open(int, int&, std::string&) override {
        open = true;
        return true;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    std::string SettingsText() const override { return "9600,n,8,1"; }
    int BytesWaiting() override { return BytesWaitingConst(); }
    int Read(uint8_t* buffer, int max) override {
        int n = std::min(max, BytesWaiting());
        for (int i = 0; i < n; ++i) {
            buffer[i] = input.front().first;
            input.pop_front();
        }
        return n;
    }
    bool Write(const uint8_t* data, int count) override {
        writes.emplace_back(data, data + count);
        if (echo) Arrive(std::string(data, data + count));
        if (!answers.empty()) {
            Arrive(answers.front());
            answers.pop_front();
        }
        return true;
    }
    void SetDtr(bool) override {}
    void SetRts(bool) override {}
    bool LineLost() const override { return lost && BytesWaitingConst() == 0; }
    bool WaitForInput(int timeoutMs) override {
        ++waits;
        if (BytesWaiting() > 0) return true;
        int64_t limit = clock_.NowMs() + timeoutMs;
        if (!input.empty() && input.front().second <= limit) {
            clock_.Advance(input.front().second - clock_.NowMs());
            return true;
        }
        clock_.Advance(timeoutMs);
        return false;
    }

    // Bytes arriving now, or delayMs from now.
    void Arrive(const std::string& bytes, int64_t delayMs = 0) {
        for (char c : bytes) input.emplace_back(static_cast<uint8_t>(c), clock_.NowMs() + delayMs);
    }
    std::string WrittenText(size_t i) const { return std::string(writes.at(i).begin(), writes.at(i).end()); }

    bool open = false;
    bool echo = true;
    bool lost = false;  // the line is gone once what waits was taken
    int waits = 0;
    std::deque<std::string> answers;  // one answer per write, after its echo
    std::deque<std::pair<uint8_t, int64_t>> input;
    std::vector<std::vector<uint8_t>> writes;

  private:
    int BytesWaitingConst() const {
        int n = 0;
        for (const auto& p : input) {
            if (p.second > clock_.nowMs) break;
            ++n;
        }
        return n;
    }

    FakeClock& clock_;
};

class RecordingView : public TransferView {
  public:
    void ShowMonitorText(const std::string& text) override { monitor.push_back(text); }
    void ShowProgress(int percent) override { progress.push_back(percent); }
    void SetCommandsEnabled(bool enabled) override { commandsEnabled = enabled; }
    void SetWaitCursor(bool wait) override { waitCursor = wait; }
    void SetInstructions(const std::string& text) override { instructions = text; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetMonitorVisible(bool visible) override { monitorVisible = visible; }
    void ShowPictures(int radioLeft, int pcLeft, int top) override { pictures = {radioLeft, pcLeft, top}; }
    void HidePictures() override { pictures.clear(); }

    std::vector<std::string> monitor;
    std::vector<int> progress;
    bool commandsEnabled = true;
    bool waitCursor = false;
    bool monitorVisible = false;
    std::string instructions;
    std::string caption;
    std::vector<int> pictures;
};

// Runs an action at every yield; a test uses it to press Cancel at a chosen moment.
class ScriptedYield : public UiYield {
  public:
    void Yield() override {
        ++count;
        if (onYield) onYield(count);
    }
    int count = 0;
    std::function<void(int)> onYield;
};

inline std::vector<std::string> BoxTexts(const FakePrompter& p) {
    std::vector<std::string> out;
    for (const ShownBox& b : p.boxes) out.push_back(b.text);
    return out;
}

// The program's state for one model and a fake radio of the same model on an in-process port.
class RadioFixture : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // A data set for the model: every byte distinct from the radio's pattern, identification that
    // matches the radio (destination bits 0).
    void Init(int model, FakeRadioOptions options = {}, int transferMode = 0) {
        gModelType = model;
        gTransferMode = transferMode;
        gData.imageLast = GetModelImageLast(model);
        for (int a = 0; a < kImageSize; ++a)
            gData.image[static_cast<size_t>(a)] = static_cast<uint8_t>(0xFF - a % 7);
        gData.image[0xA8] &= static_cast<uint8_t>(~0x30);
        for (auto& g : gData.setup.UsableGroup) g.Usable = true;
        gData.setup.ExpGroup.Usable = true;
        radio = std::make_unique<FakeRadio>(model, options);
        port = std::make_unique<FakeRadioPort>(*radio, clock);
        link = std::make_unique<CloneLink>(Services(), gData, model);
    }
    LinkServices Services() { return LinkServices{*port, clock, yield, prompter, view}; }

    FakeClock clock;
    FakePrompter prompter;
    RecordingView view;
    ScriptedYield yield;
    std::unique_ptr<FakeRadio> radio;
    std::unique_ptr<FakeRadioPort> port;
    std::unique_ptr<CloneLink> link;
};
