/*
 * Runs one transfer from the OK button to the final message, reporting to the window through the
 * view and prompter in services_. OkClicked synchronises first, then picks the operation by mode_;
 * each operation calls BeginWork, checks the radio model, does its exchange and finishes with
 * EndWork. Results travel in the globals gErrorFlag and gAbortFlag, which are tested after each
 * exchange. gBusy is held up during the work, and both CancelClicked and QueryUnload decide by it.
 */
#include "link/TransferDialog.h"

#include <vector>

#include "model/Codec.h"
#include "model/Narrowband.h"
#include "model/Rules.h"

namespace {

constexpr int kPictureTop = 1320;
constexpr int kReadRadioLeft = 1050;
constexpr int kReadPcLeft = 4200;
constexpr int kProgramPcLeft = 450;
constexpr int kProgramRadioLeft = 4800;

}  // namespace

std::string TransferInstructions() {
    return "1.Connect the VRW cable between the PC serial port and the radio.\r\n"
           "2.On the radio, press and hold the [PRESET]+[DOWN]+[SQL] keys\r\n"
           "   while turning on.\r\n"
           "3.Press the [OK] button to start.";
}

// The bar has the frame's full width and is slid in from the left: width 3000 at 25 percent gives
// 750 - 3000 = -2250. The product is formed in 64 bits so that a large width cannot overflow.
int ProgressBarLeft(int frameWidth, int percent) {
    if (percent > 100) percent = 100;
    return static_cast<int>(static_cast<int64_t>(frameWidth) * percent / 100) - frameWidth;
}

TransferDialog::TransferDialog(const LinkServices& services, RadioData& data, int model, int mode)
    : services_(services), data_(data), model_(model), mode_(mode), link_(services, data, model) {
    link_.SetCaption(GetTransferTitle(mode));
}

TransferDialog::TransferDialog(const LinkServices& services)
    : TransferDialog(services, gData, gModelType, gTransferMode) {}

void TransferDialog::FormLoad() {
    TransferView& view = services_.view;
    view.SetWaitCursor(true);
    view.SetMonitorVisible(gDebugMode);
    link_.ShowMonitor("starting at debug mode..");
    view.SetInstructions(TransferInstructions());
    // The data flow from the left picture to the right one; the clear request goes to the radio.
    if (mode_ == 0) {
        view.ShowPictures(kReadRadioLeft, kReadPcLeft, kPictureTop);
    } else {
        view.ShowPictures(kProgramRadioLeft, kProgramPcLeft, kPictureTop);
    }
    view.SetCaption(GetTransferTitle(mode_));
    link_.SetProgress(0);
    view.SetWaitCursor(false);
}

// Undoes the busy state of BeginWork and OkClicked. Every path that leaves the dialog open for
// another try has to pass here, or the command buttons stay disabled and closing is refused.
void TransferDialog::EndWork() {
    services_.view.SetCommandsEnabled(true);
    services_.view.SetWaitCursor(false);
    gBusy = false;
}

// A failed sync returns false and keeps the dialog open. After an operation the answer comes from
// gErrorFlag alone, because the operations return nothing.
bool TransferDialog::OkClicked() {
    TransferView& view = services_.view;
    view.SetCommandsEnabled(false);
    gBusy = true;
    view.SetWaitCursor(true);
    link_.ShowMonitor("startsync...");
    if (!link_.StartSync()) {
        link_.ShowMonitor("can not syncing!!");
        EndWork();
        return false;
    }
    link_.ShowMonitor("sync ok");
    if (mode_ == 0) {
        ReadFromRadio();
    } else if (mode_ == 1) {
        const auto today = services_.clock.Today();
        // Answering No ends the dialog before the image is encoded or written; the buttons stay
        // disabled because the window closes on true.
        if (CheckFccRuleBeforeWrite(data_, model_, today, "Download", services_.prompter) == MsgResult::No) {
            gBusy = false;
            view.SetWaitCursor(false);
            return true;
        }
        // WriteData sends data_.image, so the records must be encoded into it first. The rule
        // check and the encoding share one date, even if midnight passes while the question is
        // open.
        EncodeImage(data_, model_, today);
        FixLastChannel(data_, model_);
        ProgramToRadio();
    } else if (mode_ == 2) {
        RadioClear();
    }
    link_.SetProgress(0);
    view.SetWaitCursor(false);
    gBusy = false;
    return !gErrorFlag;
}

// Sets the busy state again although OkClicked has done so, since the operations are public and
// can be called on their own.
bool TransferDialog::BeginWork() {
    TransferView& view = services_.view;
    gBusy = true;
    view.SetWaitCursor(true);
    view.SetCommandsEnabled(false);
    if (link_.CheckRadioStatus()) return true;
    services_.prompter.Show("Radio not ready!!", link_.Caption(), MsgIcon::Critical, MsgButtons::Ok);
    EndWork();
    return false;
}

void TransferDialog::ReadFromRadio() {
    if (!BeginWork()) return;
    link_.ReadDataChkModel("Read from Radio");
    if (!gErrorFlag && !gAbortFlag) {
        link_.ShowMonitor("radio reading...");
        // The size is the last index plus one. ReadData fills this scratch copy, so a read that
        // fails or is cancelled halfway never gets to StoreReadImage or DecodeImage.
        std::vector<uint8_t> copy(static_cast<size_t>(data_.imageLast) + 1);
        CopyByteArray(copy, data_.image);
        link_.ReadData(copy);
        if (!gErrorFlag && !gAbortFlag) {
            StoreReadImage(std::span<uint8_t>(data_.image).first(copy.size()), copy);
            DecodeImage(data_, model_);
            gTransferDone = true;
            link_.ShowMonitor("");
            services_.prompter.Show("Complete!!", link_.Caption(), MsgIcon::Information, MsgButtons::Ok);
            // Runs after the data is stored and reported complete; its answer is not used, so the
            // loaded data stays either way.
            CheckFccRuleAfterLoad(data_, model_, services_.clock.Today(), "Upload", services_.prompter);
        }
    } else if (gAbortFlag) {
        link_.PortClose();
    }
    EndWork();
}

void TransferDialog::ProgramToRadio() {
    if (!BeginWork()) return;
    link_.ReadDataChkModel("Program to Radio");
    if (!gErrorFlag && !gAbortFlag) {
        link_.ShowMonitor("radio writing...");
        link_.WriteData();
        if (!gErrorFlag && !gAbortFlag) {
            link_.ShowMonitor("");
            services_.prompter.Show("Complete!!", link_.Caption(), MsgIcon::Information, MsgButtons::Ok);
        }
    } else if (gAbortFlag) {
        // Covers a cancel during the model check. A cancel during the write itself needs nothing
        // here, as WriteData closes the port on that path.
        link_.PortClose();
    }
    EndWork();
}

void TransferDialog::RadioClear() {
    if (!BeginWork()) return;
    link_.ReadDataChkModel("Radio Clear");
    if (gAbortFlag) link_.PortClose();
    EndWork();
}

// While busy this just raises the flag. OkClicked is still running further up the call stack, so
// the window must stay until the exchange notices the flag and returns.
bool TransferDialog::CancelClicked() {
    if (gBusy) {
        gAbortFlag = true;
        return false;
    }
    return true;
}

// Refuses while busy because the running operation still uses this object and its port.
bool TransferDialog::QueryUnload() {
    if (gBusy) return false;
    link_.PortClose();
    services_.view.HidePictures();
    return true;
}
