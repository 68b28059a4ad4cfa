// Connecting to the radio (handshake, "ACMD:002", reopen, synchronisation) and the status check.
#include "link/CloneLink.h"

namespace {

constexpr int kHandshakeTries = 3;
constexpr int kPauseAfterReopenMs = 1000;
constexpr const char* kResyncPrompt = "confirm the synchronization of the communication";

}  // namespace

// SendByte takes in the echo of the handshake byte, and WaitByte then waits for the same value
// again as the radio's answer. Nothing is awaited after the acknowledging byte, so true means that
// the answer came in time.
bool CloneLink::PcModeHandshake() {
    SendByte(linkword::kHandshake);
    if (WaitByte(linkword::kHandshake, linklimit::kHandshake) != linkcode::kOk) return false;
    SendByte(linkword::kHandshakeAck);
    return true;
}

// The command has to be accepted twice, once in each pass, and each pass has its own gRetryCount
// tries. A time-out or "ERROR" costs a try, while a Cancel or an unexpected text ends both passes.
// The tries are counted here and not by AnotherTry, which can itself come back to this method
// through ConfirmResync.
bool CloneLink::SyncCmdSY() {
    int accepted = 0;
    bool stop = false;
    for (int pass = 1; pass <= 2 && !stop; ++pass) {
        int tries = gRetryCount;
        do {
            ShowMonitor("sending '#CMDSY'...(" + std::to_string(pass) + ")");
            // A stale byte (the CR LF after a radio's "ERROR") would fail the echo check of every try.
            FlushInput();
            SendLine(linkword::kCmdSy);
            int code = WaitCmdOK();
            if (code == linkcode::kOk) {
                ++accepted;
                break;
            }
            if (code != linkcode::kTimeOut && code != linkcode::kRadioError) {
                stop = true;
                break;
            }
            --tries;
        } while (tries > 0);
    }
    if (accepted == 2) return true;
    ShowMonitor("can'not Receive '#CMDOK' !!");
    return false;
}

// Called by AnotherTry when "ERROR" has used up the last try; true earns the caller one more.
bool CloneLink::ConfirmResync() {
    if (Box(kResyncPrompt, caption_, MsgIcon::Question, MsgButtons::OkCancel) != MsgResult::Ok) return false;
    return SyncCmdSY();
}

// A PortFailure thrown at any depth of the steps ends up here, so the steps need no port checks of
// their own after each send or wait. HandlePortFailure logs it, closes the port and tells the
// user.
bool CloneLink::StartSync() {
    try {
        return StartSyncSteps();
    } catch (const PortFailure& f) {
        HandlePortFailure("frmRadio102.StartSync", f.number, f.description);
        return false;
    }
}

bool CloneLink::StartSyncSteps() {
    gAbortFlag = false;
    if (!PortInit()) {
        Box("port inicialize error!!", caption_, MsgIcon::Critical);
        return false;
    }
    bool answered = false;
    for (int i = 0; i < kHandshakeTries && !answered; ++i) {
        // The first send of each try clears gAbortFlag in WaitEcho, so the flag has to be looked
        // at between tries or a Cancel would be lost.
        answered = PcModeHandshake();
        // Cancel ends the connection here rather than running into the remaining tries.
        if (!answered && gAbortFlag) {
            PortClose();
            return false;
        }
    }
    if (!answered) {
        ShowMonitor("sync failed!!");
        Box("Communication Error!!", caption_, MsgIcon::Critical);
        PortClose();
        return false;
    }

    ShowMonitor("sending 'ACMD:002'...");
    SendLine(linkword::kAcmd);
    std::string reply;
    // "OK", "#CMDUN", silence and, after its box, a malformed reply all lead on to the reopening.
    // Any other complete line ends the connection. ReadReplyLine does not single out "ERROR", so
    // that text arrives here under kOk.
    switch (ReadReplyLine(linklimit::kAcmdReply, reply)) {
        case linkcode::kOk:
            if (reply == "OK" || reply == linkword::kCmdUn) break;
            Box(reply == linkword::kError ? "ACMD Command error!!" : "error!!", caption_, MsgIcon::Critical);
            return false;
        case linkcode::kTimeOut:
            break;  // radios that do not know the command stay silent
        case linkcode::kOther:
            Box("error!!", caption_, MsgIcon::Critical);
            break;
        default:
            return false;  // cancelled
    }

    if (!PortInitCP()) {
        Box("port inicialize error!!", caption_, MsgIcon::Critical);
        return false;
    }
    clock_.SleepMs(kPauseAfterReopenMs);
    if (SyncCmdSY()) return true;
    // Without a box a failed synchronisation would look like nothing at all happened.
    if (!gAbortFlag) Box("Communication Error!!", caption_, MsgIcon::Critical);
    return false;
}

bool CloneLink::CheckRadioStatus() {
    try {
        return CheckRadioStatusSteps();
    } catch (const PortFailure& f) {
        HandlePortFailure("frmRadio102.CheckRadioStatus", f.number, f.description);
        return false;
    }
}

// One turn of the outer loop is a whole exchange: the request, its "#CMDOK", the status line and
// the acknowledgement sent back. Only Retry in the busy box starts another turn, with a new
// request and a full count of tries.
bool CloneLink::CheckRadioStatusSteps() {
    for (;;) {
        bool ready = false;
        ShowMonitor("status check..");
        const Bytes request = BuildCommand(linkword::kStatusRequest, "00");

        bool accepted = false;
        int tries = gRetryCount;
        int code = linkcode::kOk;
        // AnotherTry lets the same frame go out again after a time-out or "ERROR". A Cancel or an
        // unexpected text ends the check here without a box.
        do {
            SendBuffer(request);
            code = WaitCmdOK();
            if (code == linkcode::kOk) {
                accepted = true;
                break;
            }
        } while (AnotherTry(code, tries));
        if (!accepted) return false;

        std::string head;
        std::string rest;
        // If the radio says "ERROR" here the code is kRadioError, which none of the branches
        // takes, so nothing is sent back and the result is not ready.
        code = ReadChars(6, linklimit::kHead, head);
        if (code == linkcode::kCancelled) {
            Box("cancel!!", caption_, MsgIcon::Critical);
        } else if (code == linkcode::kTimeOut) {
            Box("time out!!", caption_, MsgIcon::Critical);
        } else if (code == linkcode::kOk && head != linkword::kStatusAnswer) {
            SendLine(linkword::kCmdUn);
        } else if (code == linkcode::kOk) {
            // The radio's checksum covers the head as well, so head and rest are joined again for
            // VerifyChecksum.
            code = ReadToCrLf(linklimit::kLineRest, rest);
            if (code == linkcode::kCancelled) {
                Box("cancel!!", caption_, MsgIcon::Critical);
            } else if (code == linkcode::kTimeOut) {
                Box("time out!!", caption_, MsgIcon::Critical);
            } else if (code != linkcode::kOk) {
                // a line longer than any status line: not ready
            } else if (!VerifyChecksum(head + rest)) {
                SendLine(linkword::kCmdSm);
            } else {
                // The line is acknowledged before its content is looked at, so a busy radio gets
                // its "#CMDOK" too.
                SendLine(linkword::kCmdOk);
                std::vector<std::string> fields = SplitFields(rest);
                // A rest of TAB, "00", TAB and the checksum splits into "", "00" and the checksum,
                // which puts the status in field 1. A line without a TAB gives an empty status,
                // which counts as not ready.
                std::string status = fields.size() > 1 ? fields[1] : std::string();
                if (status == "00") {
                    ready = true;
                } else if (status == "01") {
                    if (prompter_.ShowWithDefault("Radio is busy!!", caption_, MsgIcon::Exclamation,
                                                  MsgButtons::RetryCancel,
                                                  MsgResult::Cancel) == MsgResult::Retry) {
                        continue;
                    }
                }
            }
        }
        ShowMonitor(ready ? "status check.. OK" : "status check.. NG!!");
        return ready;
    }
}
