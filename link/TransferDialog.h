// The transfer dialog's logic without its window: loading, the OK button's sequence with its operations
// (read, program, and the DSC page's clear request), Cancel, and the refusal to close while busy. The window
// implements TransferView, runs OkClicked from its OK button (its UiYield lets the Cancel button through
// meanwhile) and closes itself when OkClicked or CancelClicked says so.
#pragma once

#include <string>

#include "link/CloneLink.h"

// The instructions shown on the dialog, lines joined with CR LF.
std::string TransferInstructions();
// Left position of the progress bar's filled part inside a frame of the given width (twips): wholly
// left of the frame at 0, covering it at 100; above 100 counts as 100.
int ProgressBarLeft(int frameWidth, int percent);

class TransferDialog {
  public:
    // mode: gTransferMode (0 read, 1 program, 2 clear request). data and model: normally gData and
    // gModelType.
    TransferDialog(const LinkServices& services, RadioData& data, int model, int mode);
    TransferDialog(const LinkServices& services);  // gData, gModelType, gTransferMode

    void FormLoad();
    // cmdOK_Click: true when the dialog closes by itself afterwards.
    bool OkClicked();
    // cmdCancel_Click: while busy it asks the running exchange to stop and gives false; otherwise true
    // (close the dialog).
    bool CancelClicked();
    // Form_Unload: false (closing refused) while busy; otherwise closes the port, hides the pictures and
    // gives true.
    bool QueryUnload();

    void ReadFromRadio();
    void ProgramToRadio();
    // The clear request: the status and the model check under "Radio Clear", and nothing more; the radio
    // is not written, the data set and gTransferDone are left as they are.
    void RadioClear();

    CloneLink& Link() { return link_; }

  private:
    // The busy state of an operation and the radio's status check; false (work ended) when the radio is
    // not ready.
    bool BeginWork();
    void EndWork();

    LinkServices services_;
    RadioData& data_;
    int model_;
    int mode_;
    CloneLink link_;
};
