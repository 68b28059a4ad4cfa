// The model check and the image read, block by block.
#include "link/CloneLink.h"
#include "link/TransferPlan.h"
#include "model/ErrorLog.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Models.h"

namespace {

constexpr int kProductAddr = imageaddr::kProductType;
constexpr int kDestinationAddr = imageaddr::kDestination;
constexpr int kPauseAfterTransferMs = 500;
constexpr const char* kPortComponent = "Serial Port";

// The high byte comes first: 0x12 and 0x34 give 18 * 256 + 52 = 4660. A word that does not fit
// wholly inside the span reads as 0.
int WordBE(std::span<const uint8_t> bytes, int address) {
    if (address < 0 || static_cast<size_t>(address) + 1 >= bytes.size()) return 0;
    return bytes[static_cast<size_t>(address)] * 256 + bytes[static_cast<size_t>(address) + 1];
}

}  // namespace

void CloneLink::HandlePortFailure(const char* location, int number, const std::string& description) {
    WriteErrLog(location, number, description);
    // Closed before the box: a hung-up port left open keeps the event loop of the box busy with it.
    PortClose();
    // Non-negative numbers get a leading space where the minus sign would stand: " 1001" but "-5".
    std::string num = number >= 0 ? " " + std::to_string(number) : std::to_string(number);
    Box(num + "\r\r" + description, kPortComponent, MsgIcon::Critical);
    // ReadData and ReadDataChkModel return nothing, so this flag is how their callers learn that
    // the exchange was broken off.
    gAbortFlag = true;
}

// ---- Model check

void CloneLink::ReadDataChkModel(const std::string& title) {
    try {
        ReadDataChkModelSteps(title);
    } catch (const PortFailure& f) {
        HandlePortFailure("frmRadio102.ReadDataChkModel", f.number, f.description);
    }
}

void CloneLink::ReadDataChkModelSteps(const std::string& title) {
    if (!PortOpen()) {
        gErrorFlag = true;  // a port that cannot be opened is a failed exchange, never a success
        return;
    }
    ShowMonitor("model check...");
    std::vector<uint8_t> scratch(static_cast<size_t>(data_.imageLast) + 1, 0);
    const bool has16k = data_.imageLast == kImageLast16k;

    int32_t addr1 = 0;
    int32_t addr2 = 0;
    GetModelCodeAddrs(model_, addr1, addr2);
    struct Step {
        int address;
        int length;
    };
    std::vector<Step> steps{{addr1, 2}, {addr2, 2}};
    if (has16k) steps.push_back({kProductAddr, 1});
    steps.push_back({kDestinationAddr, 1});
    for (const Step& s : steps) {
        ReadBlock(scratch, s.address, s.length);
        // A Cancel ends the check even when the block left gErrorFlag clear.
        if (gErrorFlag || gAbortFlag) break;
    }

    if (gAbortFlag) return;
    if (gErrorFlag) {
        Box("Communication Error!!", "Model Check", MsgIcon::Critical);
        return;
    }
    if (!IsModelCode(WordBE(scratch, addr1), WordBE(scratch, addr2), model_)) {
        gErrorFlag = true;
        Box("ModelType Error !!", title, MsgIcon::Critical);
    }
    if (has16k && !IsProductTypeOk(scratch[kProductAddr], model_)) {
        gErrorFlag = true;
        Box("Product Error !!", title, MsgIcon::Critical);
    }
    if (gErrorFlag) return;
    const uint8_t radio = scratch[kDestinationAddr];
    const uint8_t own = data_.image[kDestinationAddr];
    for (ImageBit b : {imageaddr::kDestinationBit, imageaddr::kSecondDestinationBit}) {
        if (GetBit(radio, b.bit) != GetBit(own, b.bit)) {
            gErrorFlag = true;
            Box("Destination Error !!", title, MsgIcon::Critical);
            break;
        }
    }
}

// ---- Image read

void CloneLink::ReadData(std::span<uint8_t> copy) {
    try {
        ReadDataSteps(copy);
    } catch (const PortFailure& f) {
        HandlePortFailure("frmRadio102.ReadData", f.number, f.description);
    }
}

void CloneLink::ReadDataSteps(std::span<uint8_t> copy) {
    if (!PortOpen()) {
        gErrorFlag = true;  // a port that cannot be opened is a failed exchange, never a success
        return;
    }
    SetProgress(0);
    const int last = static_cast<int>(copy.size()) - 1;
    for (int address = kFirstTransferRow; address <= last; address += kBlockSize) {
        // Measured against the last index: address 4096 with a last index of 8191 shows 50
        // percent.
        SetProgress(RoundPercent(address, last));
        // Blocks outside the plan are not requested, and copy keeps what it held there.
        if (IsReadPlanBlock(address)) ReadBlock(copy, address, kBlockSize);
        if (gErrorFlag || gAbortFlag) break;
    }
    // CAN needs the port still open, so this comes before PortClose. SendCancel sets gAbortFlag
    // again at its end, so the test below still sees the Cancel.
    if (gAbortFlag) SendCancel();
    PortClose();
    if (gAbortFlag) return;
    if (!gErrorFlag) {
        clock_.SleepMs(kPauseAfterTransferMs);
        return;
    }
    Box("Communication Error!!", "Read from Radio", MsgIcon::Critical);
}

// Leaves its outcome in gErrorFlag. Only the wait for "#CMDOK" is repeated: once the radio has
// accepted the request, a bad data answer fails the block at once.
void CloneLink::ReadBlock(std::span<uint8_t> dest, int address, int length) {
    int tries = gRetryCount;
    FlushInput();
    int code = linkcode::kOk;
    do {
        gErrorFlag = true;
        gAbortFlag = false;
        SendReadRequest(static_cast<uint32_t>(address), static_cast<uint16_t>(length));
        code = WaitCmdOK();
        if (code == linkcode::kOk) {
            // A "#CMDER" or "#CMDSM" whose echo is good clears gErrorFlag in WaitEcho, so the
            // false result has to set it again.
            if (!ReceiveData(dest, address, length)) gErrorFlag = true;
            // A Cancel in the data answer ends the block as one in the wait for "#CMDOK" does: the outcome
            // is that of the last transmission's echo.
            if (gAbortFlag) gErrorFlag = !echoOk_;
            return;
        }
        if (code == linkcode::kCancelled) return;  // gErrorFlag stays as the echo check left it
    } while (AnotherTry(code, tries));
    // Reached when the tries are used up or the reply was an unexpected text; a good echo had
    // cleared the flag.
    gErrorFlag = true;
}

// Takes the answer that follows "#CMDOK". True means that the data was stored and that our own
// acknowledgement was echoed correctly.
bool CloneLink::ReceiveData(std::span<uint8_t> dest, int address, int length) {
    gErrorFlag = true;
    gAbortFlag = false;
    std::string head;
    switch (ReadChars(6, linklimit::kHead, head)) {
        case linkcode::kOk:
            if (head == linkword::kDataAnswer) return ParseDataLine(dest, address, length);
            SendLine(linkword::kCmdEr);
            return false;
        case linkcode::kCancelled:
            Box("cancel!!", caption_, MsgIcon::Critical);
            return false;
        case linkcode::kTimeOut:
            Box("time out!!", caption_, MsgIcon::Critical);
            return false;
        default:
            return false;
    }
}

bool CloneLink::ParseDataLine(std::span<uint8_t> dest, int address, int length) {
    std::string rest;
    int code = ReadToCrLf(linklimit::kLineRest, rest);
    if (code == linkcode::kTimeOut) Box("time out!!", caption_, MsgIcon::Critical);
    if (code != linkcode::kOk) return false;

    // ReceiveData has already taken the head off the line, but the checksum covers it, so it is
    // put back in front.
    if (!VerifyChecksum(std::string(linkword::kDataAnswer) + rest)) {
        SendLine(linkword::kCmdSm);
        return false;
    }
    std::vector<std::string> fields = SplitFields(rest);
    // A short line is padded so that fields 1 to 3 can be read; a missing one is empty and reads
    // as 0. Two bytes at 0x0120 arrive as "", "0120", "02", "ABCD" and the checksum.
    fields.resize(std::max<size_t>(fields.size(), 4));
    if (ReadHexLenient(fields[1]) != static_cast<uint32_t>(address)) {
        Box("address error!!", caption_, MsgIcon::Critical);
        return false;
    }
    // The data must be exactly two characters per byte, so 16 bytes need 32; a longer field is
    // refused as well.
    if (ReadHexLenient(fields[2]) != static_cast<uint32_t>(length) ||
        fields[3].size() != static_cast<size_t>(length) * 2) {
        Box("data error!!", caption_, MsgIcon::Critical);
        return false;
    }
    // Comes after all the checks, so a refused line leaves dest unchanged.
    if (!HexToImage(fields[3], dest, address, length)) return false;
    gErrorFlag = false;
    SendLine(linkword::kCmdOk);
    // SendLine has set gErrorFlag anew from the echo of this "#CMDOK", so a failed echo fails the
    // block although its bytes are already in dest.
    return !gErrorFlag;
}
