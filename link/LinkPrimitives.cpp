// Port handling, sending with the echo check, and the receiving waits.
#include <algorithm>

#include "link/CloneLink.h"
#include "model/ErrorLog.h"
#include "model/TextChars.h"

namespace {

constexpr int kPauseBeforeSendMs = 10;
// Numbers that PortFailure carries to HandlePortFailure, where they reach the error log and the
// box.
constexpr int kPortWriteFailed = 1001;
constexpr int kPortReadFailed = 1002;
// After a Cancel the echo of bytes already on the line still comes back; the rest of a frame needs a few
// dozen milliseconds at 9600 baud.
constexpr int kEchoAfterCancelMs = 500;
// Before CAN: the radio has said all it will say about the request in progress once the line has been
// quiet this long; the whole wait never takes longer than the drain limit.
constexpr int kQuietLineMs = 200;
constexpr int kDrainLimitMs = 2000;

}  // namespace

// Copies as much as the shorter span holds; the rest of dest keeps its old content.
void CopyByteArray(std::span<uint8_t> dest, std::span<const uint8_t> src) {
    size_t n = std::min(dest.size(), src.size());
    std::copy_n(src.begin(), n, dest.begin());
}

// Starts at index 2, so the first two bytes of dest stay as they are whatever src holds there.
void StoreReadImage(std::span<uint8_t> dest, std::span<const uint8_t> src) {
    size_t n = std::min(dest.size(), src.size());
    for (size_t i = 2; i < n; ++i) dest[i] = src[i];
}

std::string GetTransferTitle(int mode) {
    switch (mode) {
        case 1:
            return "Program to Radio";
        case 2:
            return "Clear Distress Log Data";
        default:
            return "Read from Radio";
    }
}

// The caption is fixed here from gTransferMode, so the mode has to be set before the object is
// built.
CloneLink::CloneLink(const LinkServices& s, RadioData& data, int model)
    : port_(s.port),
      clock_(s.clock),
      ui_(s.ui),
      prompter_(s.prompter),
      view_(s.view),
      data_(data),
      model_(model),
      caption_(GetTransferTitle(gTransferMode)) {}

// Lowers the caller's count and says whether to send again. From 3 tries, three time-outs leave 2,
// 1 and 0, and the third returns false. An "ERROR" that brings the count to 0 offers a
// resynchronisation, and its success raises the count to 1 for one more send. Codes other than
// these two end the loop with the count untouched.
bool CloneLink::AnotherTry(int code, int& tries) {
    if (code == linkcode::kTimeOut) {
        --tries;
    } else if (code == linkcode::kRadioError) {
        --tries;
        if (tries <= 0 && ConfirmResync()) ++tries;
    } else {
        return false;
    }
    return tries > 0;
}

MsgResult CloneLink::Box(const std::string& text, const std::string& title, MsgIcon icon,
                         MsgButtons buttons) {
    return prompter_.Show(text, title, icon, buttons);
}

// In debug mode each message holds up the exchange for half a second, so calls belong before a
// wait starts, not inside one.
void CloneLink::ShowMonitor(const std::string& text) {
    if (!gDebugMode) return;
    view_.ShowMonitorText(text);
    clock_.SleepMs(500);
}

void CloneLink::SetProgress(int percent) {
    view_.ShowProgress(std::clamp(percent, 0, 100));
}

// ---- Port handling

bool CloneLink::OpenPort(const char* location) {
    // A failure is only logged here; telling the user is left to the callers.
    int number = 0;
    std::string text;
    if (port_.Open(gComPortNo, number, text)) return true;
    WriteErrLog(location, number, text);
    return false;
}

// Starts from a closed port every time, unlike PortOpen, which keeps a port that is already open.
bool CloneLink::PortInit() {
    if (port_.IsOpen()) port_.Close();
    if (!OpenPort("frmRadio102.PortInit")) return false;
    ShowMonitor(port_.SettingsText());
    return true;
}

bool CloneLink::PortInitCP() {
    if (port_.IsOpen()) port_.Close();
    if (!OpenPort("frmRadio102.PortInitCP")) return false;
    ShowMonitor(port_.SettingsText());
    return true;
}

bool CloneLink::PortOpen() {
    if (port_.IsOpen()) return true;
    return OpenPort("frmRadio102.PortOpen");
}

void CloneLink::PortClose() {
    // A closed port is left alone, so HandlePortFailure can call this in whatever state the
    // failure left the port.
    if (!port_.IsOpen()) return;
    port_.SetDtr(true);
    port_.SetRts(true);
    port_.Close();
}

// Discards what has arrived so far and does not wait for more, which is DrainInput's task. A read
// that yields nothing although bytes are waiting is thrown as a failure, since the loop would
// otherwise never end.
void CloneLink::FlushInput() {
    uint8_t buf[256];
    while (port_.BytesWaiting() > 0) {
        if (port_.Read(buf, sizeof buf) <= 0) throw PortFailure{kPortReadFailed, "Serial port read failed"};
    }
}

// ---- Polling

void CloneLink::CheckLine() {
    if (port_.LineLost()) throw PortFailure{kPortReadFailed, "Serial port read failed"};
}

// Yielding lets the user interface run, so gAbortFlag can change during this call and the waits
// test it right after. The line is checked only when no byte is waiting, so bytes received before
// a loss are still delivered.
bool CloneLink::PollByte(uint8_t& b) {
    ui_.Yield();
    if (port_.BytesWaiting() <= 0) {
        CheckLine();
        return false;
    }
    if (port_.Read(&b, 1) != 1) throw PortFailure{kPortReadFailed, "Serial port read failed"};
    return true;
}

void CloneLink::WaitSlice(int64_t deadline) {
    // Expired needs the clock to be past the deadline, hence the extra millisecond: with a
    // deadline of 1000 and the clock at 1000 the wait is 1 ms, and 1001 counts as expired. The
    // upper bound brings control back often enough for PollByte to yield.
    int64_t left = deadline - clock_.NowMs() + 1;
    port_.WaitForInput(static_cast<int>(std::clamp<int64_t>(left, 1, kPollSliceMs)));
    CheckLine();
}

void CloneLink::DrainInput() {
    const int64_t end = clock_.NowMs() + kDrainLimitMs;
    int64_t quietUntil = clock_.NowMs() + kQuietLineMs;
    for (;;) {
        ui_.Yield();
        if (port_.BytesWaiting() > 0) {
            uint8_t buf[256];
            if (port_.Read(buf, sizeof buf) <= 0)
                throw PortFailure{kPortReadFailed, "Serial port read failed"};
            // Bytes arriving every 150 ms would push this forward for ever; the fixed end stops
            // the wait after 2000 ms.
            quietUntil = clock_.NowMs() + kQuietLineMs;
        } else {
            CheckLine();
        }
        const int64_t until = std::min(quietUntil, end);
        if (Expired(until)) return;
        WaitSlice(until);
    }
}

int64_t CloneLink::DeadlineAfter(int limitSec) {
    return clock_.NowMs() + static_cast<int64_t>(limitSec) * 1000;
}

bool CloneLink::Expired(int64_t deadline) {
    return clock_.NowMs() > deadline;
}

// ---- Sending

void CloneLink::Transmit(std::span<const uint8_t> bytes) {
    clock_.SleepMs(kPauseBeforeSendMs);
    if (!port_.Write(bytes.data(), static_cast<int>(bytes.size()))) {
        throw PortFailure{kPortWriteFailed, "Serial port write failed"};
    }
    // The outcome of the echo is left in gErrorFlag and echoOk_ and not returned; only a failed
    // port call throws.
    WaitEcho(bytes);
}

// Assumes failure until every byte sent has come back in order; the first different byte ends the
// wait with gErrorFlag still set. It also clears gAbortFlag, so a caller that cares about an
// earlier Cancel must test the flag before it sends again.
void CloneLink::WaitEcho(std::span<const uint8_t> sent) {
    gErrorFlag = true;
    gAbortFlag = false;
    echoOk_ = false;
    int64_t deadline = DeadlineAfter(linklimit::kEcho);
    bool cancelSeen = false;
    size_t echoed = 0;
    for (;;) {
        uint8_t b = 0;
        bool got = PollByte(b);
        if (got) {
            if (echoed >= sent.size() || b != sent[echoed]) return;
            ++echoed;
        }
        if (gAbortFlag && !cancelSeen) {
            // The bytes are on the line: their echo is still taken in, so that a Cancel is not taken for a
            // failed transmission and its rest does not disturb what follows. The flag stays set.
            cancelSeen = true;
            // The minimum lets a Cancel shorten the wait but never lengthen it.
            deadline = std::min(deadline, clock_.NowMs() + kEchoAfterCancelMs);
        }
        // Tested before the count, so an echo completed after the deadline is still a failure.
        if (Expired(deadline)) return;
        if (echoed == sent.size()) {
            gErrorFlag = false;
            echoOk_ = true;
            return;
        }
        if (!got) WaitSlice(deadline);
    }
}

// A byte left over from before would be compared with the echo and fail it, so the input is
// emptied first. SendLine and SendBuffer do not do this; SyncCmdSY and ReadBlock flush for
// themselves.
void CloneLink::SendByte(uint8_t b) {
    FlushInput();
    Transmit(std::span<const uint8_t>(&b, 1));
}

void CloneLink::SendLine(std::string_view text) {
    Bytes line(text.begin(), text.end());
    line.push_back(linkword::kCr);
    line.push_back(linkword::kLf);
    Transmit(line);
}

void CloneLink::SendBuffer(const Bytes& frame) {
    Transmit(frame);
}

void CloneLink::SendReadRequest(uint32_t address, uint16_t length) {
    // Sixteen bytes at 0x120 are requested with the fields "0120" and "10".
    SendBuffer(BuildCommand(linkword::kReadRequest, HexAddr4(address), HexByte2(length)));
}

void CloneLink::SendWriteRequest(uint32_t address, uint16_t length) {
    // ImageToHex stops at the end of the image, so the block must lie wholly inside it for the
    // data to match the length sent.
    std::string data = ImageToHex(data_.image, static_cast<int>(address), length);
    SendBuffer(BuildCommand(linkword::kWriteRequest, HexAddr4(address), HexByte2(length), data));
}

void CloneLink::SendCancel() {
    // The rest of an answer still arriving would otherwise be taken for the echo of CAN.
    DrainInput();
    FlushInput();
    SendByte(linkword::kCan);
    WaitByte(linkword::kAck, linklimit::kAck);
    // SendByte cleared the flag through WaitEcho, so it is set again for the callers, whether or
    // not the acknowledgement came.
    gAbortFlag = true;
}

// ---- Receiving

int CloneLink::WaitByte(uint8_t expected, int limitSec) {
    const int64_t deadline = DeadlineAfter(limitSec);
    bool matched = false;
    for (;;) {
        uint8_t b = 0;
        bool got = PollByte(b);
        // Each byte replaces the verdict, so bytes other than the expected one are skipped. Cancel
        // and time-out are tested before the match and win over one found in the same turn.
        if (got) matched = b == expected;
        if (gAbortFlag) return linkcode::kCancelled;
        if (Expired(deadline)) return linkcode::kTimeOut;
        if (matched) return linkcode::kOk;
        if (!got) WaitSlice(deadline);
    }
}

// Each half has its own limit, so the whole can take twice kCrLf. False covers both a Cancel and a
// time-out; WaitCmdOK tells them apart by gAbortFlag.
bool CloneLink::WaitCrLf() {
    if (WaitByte(linkword::kCr, linklimit::kCrLf) != linkcode::kOk) return false;
    return WaitByte(linkword::kLf, linklimit::kCrLf) == linkcode::kOk;
}

int CloneLink::ReadChars(int count, int limitSec, std::string& text) {
    text.clear();
    const int64_t deadline = DeadlineAfter(limitSec);
    for (;;) {
        uint8_t b = 0;
        bool got = PollByte(b);
        if (got) text += static_cast<char>(b);
        if (gAbortFlag) return linkcode::kCancelled;
        if (Expired(deadline)) return linkcode::kTimeOut;
        if (EqualsIgnoringCaseAscii(text, linkword::kError)) return linkcode::kRadioError;
        if (static_cast<int>(text.size()) >= count) return linkcode::kOk;
        if (!got) WaitSlice(deadline);
    }
}

int CloneLink::ReadToCrLf(int limitSec, std::string& line) {
    line.clear();
    const int64_t deadline = DeadlineAfter(limitSec);
    bool crSeen = false;
    int taken = 0;
    for (;;) {
        uint8_t b = 0;
        bool got = PollByte(b);
        bool lfSeen = false;
        // Counts CR and skipped bytes too, so a stream that never brings an LF still ends.
        if (got && ++taken > kLongestLine) return linkcode::kOther;
        if (got) {
            if (!crSeen) {
                if (b == linkword::kCr) {
                    crSeen = true;
                } else {
                    line += static_cast<char>(b);
                }
            } else {
                // Bytes between CR and LF are dropped, so "AB", CR, "X", LF still gives "AB".
                lfSeen = b == linkword::kLf;
            }
        }
        if (gAbortFlag) return linkcode::kCancelled;
        if (Expired(deadline)) return linkcode::kTimeOut;
        if (lfSeen) return linkcode::kOk;
        if (!got) WaitSlice(deadline);
    }
}

// Stricter than ReadToCrLf: the byte right after CR decides, and anything but LF gives kOther. The
// line then still holds the text before the CR.
int CloneLink::ReadReplyLine(int limitSec, std::string& line) {
    line.clear();
    const int64_t deadline = DeadlineAfter(limitSec);
    bool crSeen = false;
    int taken = 0;
    for (;;) {
        uint8_t b = 0;
        bool got = PollByte(b);
        int after = 0;  // 0 nothing decided, 1 LF after CR, -1 another byte after CR
        if (got && ++taken > kLongestLine) return linkcode::kOther;
        if (got) {
            if (crSeen) {
                after = b == linkword::kLf ? 1 : -1;
            } else if (b == linkword::kCr) {
                crSeen = true;
            } else {
                line += static_cast<char>(b);
            }
        }
        if (gAbortFlag) return linkcode::kCancelled;
        if (Expired(deadline)) return linkcode::kTimeOut;
        if (after == 1) return linkcode::kOk;
        if (after == -1) return linkcode::kOther;
        if (!got) WaitSlice(deadline);
    }
}

int CloneLink::WaitCmdOK() {
    std::string text;
    int code = ReadChars(6, linklimit::kHead, text);
    if (code != linkcode::kOk) return code;
    // This comparison minds the case, unlike the one for "ERROR" in ReadChars.
    if (text != linkword::kCmdOk) return linkcode::kOther;
    // A Cancel between "#CMDOK" and its CR LF is a Cancel, not a broken reply.
    if (!WaitCrLf()) return gAbortFlag ? linkcode::kCancelled : linkcode::kOther;
    // An accepted command outweighs a failed echo check, so the error WaitEcho may have left is
    // cleared; echoOk_ keeps the echo's own result.
    gErrorFlag = false;
    return linkcode::kOk;
}
