// The image write: two bytes taken over from the radio, then the write plan.
#include "link/CloneLink.h"
#include "link/TransferPlan.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"

namespace {

constexpr int kRadioByteAddr = imageaddr::kRotaryBeep;
constexpr int kDestinationAddr = imageaddr::kDestination;
constexpr int kFixedByteAddr = imageaddr::kFixedWriteByte;
constexpr uint8_t kFixedByteValue = 0xA1;
constexpr int kPauseAfterTransferMs = 500;
constexpr int kPauseAfterPreReadMs = 10;

}  // namespace

void CloneLink::WriteData() {
    try {
        WriteDataSteps();
    } catch (const PortFailure& f) {
        HandlePortFailure("frmRadio102.WriteData", f.number, f.description);
    }
}

void CloneLink::WriteDataSteps() {
    if (!PortOpen()) {
        gErrorFlag = true;  // a port that cannot be opened is a failed exchange, never a success
        return;
    }
    Image& image = data_.image;
    const int last = data_.imageLast;
    SetProgress(0);

    // Without both bytes of the radio the write would send stale values; it stops before anything is sent.
    const uint8_t old5A = image[kRadioByteAddr];
    const uint8_t oldA8 = image[kDestinationAddr];
    ReadBlock(image, kRadioByteAddr, 1);
    if (!gErrorFlag && !gAbortFlag) ReadBlock(image, kDestinationAddr, 1);
    if (gErrorFlag || gAbortFlag) {
        image[kRadioByteAddr] = old5A;
        image[kDestinationAddr] = oldA8;
        PortClose();
        if (!gAbortFlag) Box("Communication Error!!", "Program to Radio", MsgIcon::Critical);
        return;
    }
    SetProgress(RoundPercent(32, last));
    clock_.SleepMs(kPauseAfterPreReadMs);
    // Of the destination byte only the band-expansion bit is the radio's.
    const int radioBit = GetBit(image, imageaddr::kBandExpansionOffBit);
    image[kDestinationAddr] = oldA8;
    SetBit(image, radioBit, imageaddr::kBandExpansionOffBit);
    image[kFixedByteAddr] = kFixedByteValue;

    bool stopped = false;
    for (int row = kFirstTransferRow; row <= last && !stopped; row += kBlockSize) {
        SetProgress(RoundPercent(row, last));
        for (const WriteItem& item : WritePlanRow(row, data_.setup)) {
            WriteBlock(item.address, item.length);
            if (gErrorFlag || gAbortFlag) {
                stopped = true;
                break;
            }
        }
    }
    PortClose();
    if (gAbortFlag) return;
    if (!gErrorFlag) {
        clock_.SleepMs(kPauseAfterTransferMs);
        return;
    }
    Box("Communication Error!!", "Program to Radio", MsgIcon::Critical);
}

// Raises gErrorFlag before each attempt and does not lower it itself, so an attempt that ends
// without a clear answer counts as failed. A cancel returns at once, without asking AnotherTry;
// when the tries run out the flag is raised once more for the caller's loop.
void CloneLink::WriteBlock(int address, int length) {
    int tries = gRetryCount;
    int code = linkcode::kOk;
    do {
        gErrorFlag = true;
        gAbortFlag = false;
        FlushInput();
        SendWriteRequest(static_cast<uint32_t>(address), static_cast<uint16_t>(length));
        code = WaitCmdOK();
        if (code == linkcode::kOk) return;
        if (code == linkcode::kCancelled) return;
    } while (AnotherTry(code, tries));
    gErrorFlag = true;
}
