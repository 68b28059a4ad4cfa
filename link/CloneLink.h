// The clone protocol on one serial port: the sending and receiving primitives with their time limits and
// result codes, the connection and status check, the model check, and the image read and write. One
// object serves one transfer dialog; it works on one data set (normally gData) and model index, and on
// the program-wide flags gErrorFlag and gAbortFlag through which every step reports its outcome.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/Framing.h"
#include "link/TransferView.h"
#include "model/State.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/SerialPort.h"
#include "platform/UiYield.h"

struct LinkServices {
    SerialPort& port;
    Clock& clock;
    UiYield& ui;
    Prompter& prompter;
    TransferView& view;
};

// Time limits, in seconds.
namespace linklimit {
constexpr int kEcho = 100;
constexpr int kHandshake = 1;
constexpr int kCrLf = 1;
constexpr int kAcmdReply = 1;
constexpr int kHead = 10;
constexpr int kLineRest = 10;
constexpr int kAck = 10;
}  // namespace linklimit

// Longest block on the port between two polls of a wait.
constexpr int kPollSliceMs = 20;

// Longest line of the radio that is taken in (CR LF included); the protocol's lines have a few dozen
// characters. A longer one ends its read with linkcode::kOther.
constexpr int kLongestLine = 256;

// Copies of whole arrays: every index of dest (CopyByteArray), or every index from 2 on (StoreReadImage),
// as far as both arrays reach.
void CopyByteArray(std::span<uint8_t> dest, std::span<const uint8_t> src);
void StoreReadImage(std::span<uint8_t> dest, std::span<const uint8_t> src);

// The dialog's caption and the title of the boxes of a transfer mode: 0 read, 1 program, 2 the DSC
// page's clear request.
std::string GetTransferTitle(int mode);

class CloneLink {
  public:
    CloneLink(const LinkServices& services, RadioData& data, int model);

    // The title of the boxes that name no other title (the dialog's caption).
    void SetCaption(const std::string& caption) { caption_ = caption; }
    const std::string& Caption() const { return caption_; }

    // Port handling. A failure of the port is logged and gives false; no box.
    bool PortInit();
    bool PortInitCP();
    bool PortOpen();
    void PortClose();
    void FlushInput();

    // Sending: a 10 ms pause, one write, then the echo check of the same bytes.
    void WaitEcho(std::span<const uint8_t> sent);
    void SendByte(uint8_t b);
    void SendLine(std::string_view text);
    void SendBuffer(const Bytes& frame);
    void SendReadRequest(uint32_t address, uint16_t length);
    void SendWriteRequest(uint32_t address, uint16_t length);
    void SendCancel();

    // Receiving; results are linkcode values.
    int WaitByte(uint8_t expected, int limitSec);
    bool WaitCrLf();
    int ReadChars(int count, int limitSec, std::string& text);
    int ReadToCrLf(int limitSec, std::string& line);
    int ReadReplyLine(int limitSec, std::string& line);
    int WaitCmdOK();

    // Connection and status.
    bool StartSync();
    bool PcModeHandshake();
    bool SyncCmdSY();
    bool CheckRadioStatus();

    // Model check and read. The read goes into copy (indexes 0 to imageLast) and leaves the data set alone.
    void ReadDataChkModel(const std::string& title);
    void ReadData(std::span<uint8_t> copy);
    void ReadBlock(std::span<uint8_t> dest, int address, int length);
    bool ReceiveData(std::span<uint8_t> dest, int address, int length);
    bool ParseDataLine(std::span<uint8_t> dest, int address, int length);

    // Write of the data set's image by the write plan.
    void WriteData();
    void WriteBlock(int address, int length);

    // The monitor line, shown (with its 500 ms pause) only in the service mode; the progress bar.
    void ShowMonitor(const std::string& text);
    void SetProgress(int percent);

    RadioData& Data() { return data_; }
    int Model() const { return model_; }

  private:
    // One poll: lets the UI run, then takes one waiting byte.
    bool PollByte(uint8_t& b);
    // Blocks until input or the end of a slice, never past the deadline by more than a millisecond.
    void WaitSlice(int64_t deadline);
    // A lost line (hang-up, read error) is a failure of the port at once.
    void CheckLine();
    // Takes in and drops what arrives until the line has been quiet for a while.
    void DrainInput();
    int64_t DeadlineAfter(int limitSec);
    bool Expired(int64_t deadline);
    void Transmit(std::span<const uint8_t> bytes);
    bool OpenPort(const char* location);
    MsgResult Box(const std::string& text, const std::string& title, MsgIcon icon,
                  MsgButtons buttons = MsgButtons::Ok);
    // The prompt after "ERROR": true when the user confirmed and the re-synchronisation succeeded.
    bool ConfirmResync();
    // After a request that was not accepted: a time-out or "ERROR" costs a try (on the last one "ERROR"
    // offers the re-synchronisation, which gives one more); any other outcome ends the tries. True while
    // tries remain.
    bool AnotherTry(int code, int& tries);
    // An unexpected failure of the port inside an operation: logged, shown, the port closed.
    void HandlePortFailure(const char* location, int number, const std::string& description);
    void ReadDataChkModelSteps(const std::string& title);
    void ReadDataSteps(std::span<uint8_t> copy);
    void WriteDataSteps();
    bool CheckRadioStatusSteps();
    bool StartSyncSteps();

    SerialPort& port_;
    Clock& clock_;
    UiYield& ui_;
    Prompter& prompter_;
    TransferView& view_;
    RadioData& data_;
    int model_;
    std::string caption_;
    bool echoOk_ = false;  // the last transmission came back whole as echo
};

// Thrown by the primitives when the port fails under them (written to in vain, reporting bytes it does
// not give, or its line lost); the operations catch it.
struct PortFailure {
    int number;
    std::string description;
};
