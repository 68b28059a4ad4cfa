// The commands of the main window: every menu item and toolbar button, the model switch, File New, Open,
// Save and Save As with scripted dialogs and boxes, the service-mode image files, the Destination menu,
// About, and closing with the save prompt.
#include <QMenuBar>
#include <QTest>

#include "ShellTestSupport.h"
#include "files/SettingFileWriter.h"
#include "model/Models.h"
#include "shell/AboutBox.h"
#include "tests/pages/channels/EnableMark.h"

namespace fs = std::filesystem;

class CommandsTest : public QObject {
    Q_OBJECT

    // Runs the File New timer's work.
    static void WaitForNewData(MainWindow& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.Timer1.isActive(), 2000); }

    // Gives the texts in the order shown, so one comparison with a whole list also catches a box
    // too many. Callers that take back() need at least one box to have been shown.
    static std::vector<std::string> BoxTexts(const FakePrompter& p) {
        std::vector<std::string> out;
        for (const ShownBox& b : p.boxes) out.push_back(b.text);
        return out;
    }

    // After a command that starts from the General page with the tree built again: "General" selected,
    // current and shown, the tree has the keyboard focus, and Down leads on from there.
    static void VerifyGeneralWithTheFocus(MainWindow& w) {
        QTreeWidgetItem* general = w.FindNode("General");
        QCOMPARE(w.SelectedNode(), general);
        QCOMPARE(w.tvTreeView->currentItem(), general);
        QCOMPARE(w.mSelectedNodeIndex, 1);
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QVERIFY(w.tvTreeView->hasFocus());
        const bool changed = w.mDataChanged;
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Program"));
        QCOMPARE(EnabledPanel(w), w.pictGrey);
        QCOMPARE(w.mDataChanged, changed);
        QTest::keyClick(w.tvTreeView, Qt::Key_Up);
        QCOMPARE(w.SelectedNode(), general);
    }

    // A ".dat" file of the current data with a few changes, for model.
    static fs::path WriteDatFile(const fs::path& path, int model) {
        // Works on a copy, so the running data stay as they are and a later Open has something to
        // change.
        RadioData d = gData;
        d.chUsa[32].ChTag = "HARBOUR";
        // Flipped, not set, so the file differs from the running data whatever the channel's state
        // was; the Open test compares the "[Enable]" mark of "PU 20" with the loaded record.
        d.chUsa[20].Enable = !d.chUsa[20].Enable;
        // The tree shows this name in brackets: the Open test expects "USA(AB)".
        d.setup.UsableGroup[0].StatusName = "AB";
        d.setup.UsableGroup[0].StatusIcon = false;
        // Clears bit 5 alone, 0x20 for example becoming 0x00 and 0x31 becoming 0x11. It must come
        // before the next statement, which derives the model name from this image. After Open the
        // tick is on KV490-usa.
        d.image[0xA8] &= ~0x20;  // the second built-in destination
        // Binary mode keeps the line ends as they were built. The stream is a temporary, so the
        // file is flushed and closed at the end of this statement, before the caller opens it by
        // its path.
        std::ofstream(path, std::ios::binary) << BuildSettingFileText(d, model, GetModelName(d.image, model));
        return path;
    }

  private slots:
    // The ampersands are part of what is checked: other tests reach these items with Alt+F and the
    // marked letter.
    void menusHoldTheirItemsInOrder() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QStringList file;
        // Separators become "-", so a single list comparison covers the grouping as well as the
        // order.
        for (QAction* a : w.mnuFile->actions()) file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, (QStringList{"&New", "&Open", "-", "&Save", "Save &As...", "-", "&Print",
                                    "P&rint to File", "-", "E&xit"}));
        QCOMPARE(w.mnuTransfer->actions().at(0)->text(), QString("&Program to Radio"));
        QCOMPARE(w.mnuTransfer->actions().at(1)->text(), QString("&Read from Radio"));
        QCOMPARE(w.mnuHelpAbout->text(), QString("&About VRW Version"));
        QCOMPARE(w.mnuOptionsSerialPort->title(), QString("&SerialPort"));
        // An empty shortcut means that no key sequence of the action itself starts a File command.
        for (QAction* a : w.mnuFile->actions()) QVERIFY(a->shortcut().isEmpty());
    }

    // Uses trigger() and not the handlers, so the connection from each action to its command is
    // tested too. It starts with model 0, for which the model item is unticked and asks its
    // question. Exit comes last because it hides the window.
    void everyMenuItemRunsItsCommand() {
        ShellHarness h;
        MainWindow& w = h.Start(0);

        w.mnuFileNew->trigger();
        // The command returns with its work still pending on the timer.
        QVERIFY(w.Timer1.isActive());
        QCOMPARE(w.Timer1.interval(), 100);
        WaitForNewData(w);

        w.mnuFileOpen->trigger();
        QCOMPARE(h.dialogs.opened.size(), size_t(1));
        // No file name is supplied, which counts as a cancelled dialog. No file becomes current,
        // so Save has to ask, and Save As brings the count to 2.
        w.mnuFileSave->trigger();
        QCOMPARE(h.dialogs.saved.size(), size_t(1));
        w.mnuFileSaveAs->trigger();
        QCOMPARE(h.dialogs.saved.size(), size_t(2));
        w.mnuFilePrint->trigger();
        QCOMPARE(h.reports->prints, 1);
        w.mnuFilePrintToFile->trigger();
        QCOMPARE(h.reports->printsToFile, 1);

        h.prompter.Answer(MsgResult::Cancel);
        w.mnuEditModel1->trigger();
        QCOMPARE(BoxTexts(h.prompter).back(), std::string("Do yo want to program the KV490 series?"));
        // Qt flips a checkable action before its command runs, so after Cancel the command has to
        // put the tick back.
        QVERIFY(!w.mnuEditModel1->isChecked());  // the tick follows the model, not the click

        // -1 is neither of the two modes checked here, 1 for Program and 0 for Read, so a value
        // left from earlier cannot pass.
        gTransferMode = -1;
        std::string dialogTitle;
        // Has to be arranged before the trigger: the modal window runs its own event loop, and
        // trigger() returns only once that window is closed.
        ShellHarness::CloseModalSoon(&dialogTitle);
        w.mnuTransferProgram->trigger();
        QCOMPARE(gTransferMode, 1);
#if __has_include("link/qt/TransferWindow.h")
        // The title is compared only where the transfer window's header exists; the mode above is
        // checked in either build.
        QCOMPARE(dialogTitle, std::string("Program to Radio"));
#endif
        ShellHarness::CloseModalSoon(&dialogTitle);
        w.mnuTransferRead->trigger();
        // Needs no reset to -1 first: Program left 1, so a 0 comes from Read.
        QCOMPARE(gTransferMode, 0);
#if __has_include("link/qt/TransferWindow.h")
        QCOMPARE(dialogTitle, std::string("Read from Radio"));
#endif

        h.prompter.Answer(MsgResult::Cancel);
        w.mnuDestinationChild[0]->trigger();
        QCOMPARE(BoxTexts(h.prompter).back(), std::string("Do yo want to change to KV490-usa?"));
        QVERIFY(!w.mnuDestinationChild[0]->isChecked());

        std::string title;
        ShellHarness::CloseModalSoon(&title);
        w.mnuHelpAbout->trigger();
        QCOMPARE(title, std::string("Version Infomation"));

        // Nothing was marked as edited since the new data were built, so Exit closes without a
        // save prompt.
        w.mnuFileExit->trigger();
        QVERIFY(!w.isVisible());
    }

    void toolbarButtonsRunTheirCommandsByKey() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.ToolbarButton("New")->trigger();
        QVERIFY(w.Timer1.isActive());
        WaitForNewData(w);
        w.ToolbarButton("Open")->trigger();
        QCOMPARE(h.dialogs.opened.size(), size_t(1));
        w.ToolbarButton("Save")->trigger();
        QCOMPARE(h.dialogs.saved.size(), size_t(1));
        w.ToolbarButton("Print")->trigger();
        QCOMPARE(h.reports->prints, 1);
        for (const char* key : {"Program", "Program2", "Read", "Read2"}) {
            // Reset on each pass because neighbouring keys expect the same mode; without it
            // "Program2" would pass on the 1 that "Program" left.
            gTransferMode = -1;
            ShellHarness::CloseModalSoon();
            w.ToolbarButton(key)->trigger();
            // The first letter picks the mode: "Program" and "Program2" give 1, "Read" and "Read2"
            // give 0.
            QCOMPARE(gTransferMode, key[0] == 'P' ? 1 : 0);
        }
        const size_t boxes = h.prompter.boxes.size();
        // Three requests that must do nothing: a button without a command, and two keys in the
        // wrong case, since keys are matched case-sensitively. Had "new" matched, Timer1 would
        // run; had "OPEN" matched, a second dialog would be recorded.
        w.ToolbarButton("SaveAsDefault")->trigger();
        w.tbToolBar_ButtonClick("new");
        w.tbToolBar_ButtonClick("OPEN");
        QVERIFY(!w.Timer1.isActive());
        QCOMPARE(h.dialogs.opened.size(), size_t(1));
        QCOMPARE(h.prompter.boxes.size(), boxes);
        // A button runs its command only while the menu item is enabled.
        w.mnuFilePrint->setEnabled(false);
        w.ToolbarButton("Print")->trigger();
        // Still the one print from the enabled button above.
        QCOMPARE(h.reports->prints, 1);
    }

    void transferCommands() {
        ShellHarness h;
        MainWindow& w = h.Start();
        std::vector<int> modes;
        bool busyRefused = false;
        w.SetTransferRunner([&](QWidget* parent, int mode) {
            QCOMPARE(parent, &w);
            modes.push_back(mode);
            busyRefused = !w.close();  // the window does not close under a running transfer
            if (mode == 0) {
                gChUsa[32].ChTag = "FROM RADIO";
                gSetup.UsableGroup[1].Usable = false;
                gTransferDone = true;
            }
        });
        // A read that succeeds: the General page, the new tree, no file, no edits.
        w.SelectTreeNode("PI 3");
        gCurrentFile = (h.Folder() / "old.dat").string();
        w.mDataChanged = true;
        w.mnuTransferRead_Click();
        QVERIFY(busyRefused);
        QCOMPARE(modes, std::vector<int>{0});
        QVERIFY(!gTransferDone);
        QCOMPARE(w.FindNode("PI"), nullptr);  // the tree was built again
        VerifyGeneralWithTheFocus(w);
        QCOMPARE(gCurrentFile, std::string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
        QVERIFY(!w.mDataChanged);
        // Programming changes nothing in the window.
        w.mDataChanged = true;
        w.mnuTransferProgram_Click();
        QCOMPARE(modes, (std::vector<int>{0, 1}));
        QCOMPARE(gTransferMode, 1);
        QVERIFY(w.mDataChanged);
        // A refused field: no transfer.
        h.RefusedFrequency();
        w.mnuTransferRead_Click();
        w.mnuTransferProgram_Click();
        QCOMPARE(modes.size(), size_t(2));
    }

    void modelSwitchStoresTheModelAndStartsNewData() {
        ShellHarness h;
        MainWindow& w = h.Start(0);
        QVERIFY(!w.mnuEditModel1->isChecked());
        h.prompter.Answer(MsgResult::Cancel);
        w.mnuEditModel1_Click();
        QCOMPARE(gModelType, 0);
        QCOMPARE(h.store.Read("ModelPath", "ModelNum", "?"), std::string("0"));
        QVERIFY(!w.Timer1.isActive());

        h.prompter.Answer(MsgResult::Ok);
        w.mnuEditModel1_Click();
        const ShownBox& box = h.prompter.boxes.back();
        QCOMPARE(box.icon, MsgIcon::Exclamation);
        QCOMPARE(box.buttons, MsgButtons::OkCancel);
        QCOMPARE(box.title, gAppTitle);
        QCOMPARE(gModelType, 4);
        QCOMPARE(h.store.Read("ModelPath", "ModelNum", "?"), std::string("4"));
        QVERIFY(w.mnuEditModel1->isChecked());
        // Nothing can be done with the old data until the new data are built.
        QVERIFY(!w.isEnabled());
        QVERIFY(w.Timer1.isActive());
        WaitForNewData(w);
        QVERIFY(w.isEnabled());
        QCOMPARE(gImageLast, GetModelImageLast(4));
        QCOMPARE(w.StatusText(3), QString("KV490"));
        QCOMPARE(w.mnuDestinationChild[1]->text(), QString("KV510-usa"));

        // Model 4 is one of the series: no question.
        const size_t boxes = h.prompter.boxes.size();
        w.mnuEditModel1_Click();
        QCOMPARE(h.prompter.boxes.size(), boxes);
        QVERIFY(!w.Timer1.isActive());
    }

    // The tick and the question follow different rules: models 2 and 4 both show the tick, but
    // only 4 is left alone, and 2 is asked about and becomes 4. The test ends without waiting for
    // the data, as the model number is already changed.
    void modelSwitchOfModelTwoAsksAlthoughTicked() {
        ShellHarness h;
        MainWindow& w = h.Start(2);
        QVERIFY(w.mnuEditModel1->isChecked());
        h.prompter.Answer(MsgResult::Ok);
        w.mnuEditModel1_Click();
        QCOMPARE(gModelType, 4);
    }

    void modelSwitchWithARefusedFieldKeepsTheModel() {
        ShellHarness h;
        MainWindow& w = h.Start(1);
        h.RefusedFrequency();
        // The answer would allow the switch, so only the refused field can be what keeps model 1.
        h.prompter.Answer(MsgResult::Ok);
        w.mnuEditModel1_Click();
        QCOMPARE(h.DataErrors(), 1);
        QCOMPARE(gModelType, 1);
        QCOMPARE(h.store.Read("ModelPath", "ModelNum", "?"), std::string("1"));
        QVERIFY(w.isEnabled());
        QVERIFY(!w.Timer1.isActive());
    }

    // Gives every piece of state that File New resets a value it would not have afterwards: the
    // flag, file name, caption, a tag, the status hint and the selected node.
    void fileNewDiscardsEditsAfterTheTimer() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.SelectTreeNode("General");
        w.mDataChanged = true;
        gCurrentFile = (h.Folder() / "Old.dat").string();
        // gCurrentFile was set directly, so the caption has to be brought in line by hand;
        // otherwise the later check of a title without a file name would prove nothing.
        w.UpdateCaption();
        gChUsa[32].ChTag = "EDITED";
        w.SetStatusText(1, "hint");
        w.mnuFileNew_Click();
        w.mnuFileNew_Click();  // re-arms; runs once
        QVERIFY(w.Timer1.isActive());
        // The event loop has not run since the command, so the timer cannot have fired.
        QCOMPARE(gChUsa[32].ChTag, std::string("EDITED"));  // nothing yet
        WaitForNewData(w);
        // The edits were marked as changed, yet File New discards them without a question.
        QVERIFY(h.prompter.boxes.empty());
        QVERIFY(!w.mDataChanged);
        QVERIFY(gChUsa[32].ChTag != "EDITED");
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
        QCOMPARE(gCurrentFile, std::string());
        QCOMPARE(w.StatusText(1), QString());
        QCOMPARE(w.mSelectedNodeIndex, -1);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.Hourglass());
        // A lower bound on the pauses counted by the harness's clock, so further pauses do not
        // break the test.
        QVERIFY(h.clock.sleptMs >= 500);
        // The General page, although "General" was the node shown before.
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        // Enabled and in front are checked apart, since a page could be one without the other.
        QCOMPARE(FrontPanel(w), w.pictGeneral);
        QVERIFY(w.FindNode("PU") != nullptr);
    }

    void fileNewStopsAtARefusedField() {
        ShellHarness h;
        MainWindow& w = h.Start();
        h.RefusedFrequency();
        w.mnuFileNew_Click();
        QCOMPARE(h.DataErrors(), 1);
        QVERIFY(!w.Timer1.isActive());
    }

    void fileOpenLoadsAnExistingFile() {
        ShellHarness h;
        MainWindow& w = h.Start();
        const fs::path file = WriteDatFile(h.Folder() / "Boat Data.DAT", 5);
        w.mDataChanged = true;
        w.SelectTreeNode("PU 32");
        h.dialogs.openAnswers.push_back(file.string());
        w.mnuFileOpen_Click();
        const FileDialogRequest& r = h.dialogs.opened.back();
        QCOMPARE(r.title, std::string());
        QCOMPARE(r.folder, h.Folder());
        QCOMPARE(r.filter, std::string("dat files(*.dat)|*.dat|All files(*.*)|*.*"));
        QCOMPARE(r.filterIndex, 1);
        QVERIFY(h.prompter.boxes.empty());
        QCOMPARE(gChUsa[32].ChTag, std::string("HARBOUR"));
        QCOMPARE(gCurrentFile, file.string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series - boat data.dat"));
        QVERIFY(w.mDataChanged);  // Open leaves the flag as it was
        QVERIFY(w.isEnabled());
        QVERIFY(!w.Hourglass());
        // The tree shows the loaded data, the destination its tick.
        QCOMPARE(w.FindNode("PU")->text(0), QString("USA(AB)"));
        QCOMPARE(w.FindNode("PU 20")->text(0).endsWith(QString::fromStdString(kEnableMark)),
                 gChUsa[20].Enable);
        QVERIFY(w.mnuDestinationChild[0]->isChecked());  // KV490-usa
        QVERIFY(!w.mnuDestinationChild[1]->isChecked());
        QCOMPARE(h.store.Read("IniFilePath", "IniFileName_5", "none"), std::string("none"));
        QCOMPARE(w.StatusText(3), QString("KV490"));  // the destination bit clear
        QCOMPARE(EnabledPanel(w), w.pictC);
        QVERIFY(w.tvTreeView->hasFocus());
        // The next Open offers the name chosen last.
        w.mnuFileOpen_Click();
        QCOMPARE(h.dialogs.opened.back().fileName, file.string());
    }

    void fileOpenRefusals() {
        ShellHarness h;
        MainWindow& w = h.Start();
        // A full copy, so that the comparisons after each refusal cover all the data and not a few
        // chosen records.
        const RadioData before = gData;
        // A file of another model: "different model!!", nothing changes.
        const fs::path other = WriteDatFile(h.Folder() / "other.dat", 4);
        h.dialogs.openAnswers.push_back(other.string());
        w.mnuFileOpen_Click();
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"different model!!"});
        QVERIFY(gData == before);
        QCOMPARE(gCurrentFile, std::string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
        QVERIFY(gAbortFlag);
        // Cancelled, and a name of a file that does not exist: nothing is read, nothing is said.
        h.dialogs.openAnswers.push_back("");
        w.mnuFileOpen_Click();
        h.dialogs.openAnswers.push_back((h.Folder() / "missing.dat").string());
        w.mnuFileOpen_Click();
        // The one box is still "different model!!"; the cancelled and the missing file added none.
        QCOMPARE(h.prompter.boxes.size(), size_t(1));
        QVERIFY(gData == before);
        QVERIFY(w.isEnabled());
        // A refused field stops the command before the dialog.
        h.RefusedFrequency();
        w.mnuFileOpen_Click();
        // Three dialogs for the wrong model, the cancelled one and the missing file; the refused
        // field did not bring a fourth.
        QCOMPARE(h.dialogs.opened.size(), size_t(3));
    }

    void saveAndSaveAsWriteTheSettingFile() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gChUsa[32].ChTag = "SAVED";
        w.mDataChanged = true;
        const fs::path first = h.Folder() / "First.dat";
        h.dialogs.saveAnswers.push_back(first.string());
        w.mnuFileSave_Click();  // no current file: like Save As
        QCOMPARE(h.dialogs.saved.size(), size_t(1));
        QCOMPARE(h.dialogs.saved[0].fileName, std::string());
        QCOMPARE(h.dialogs.saved[0].filter, std::string("dat files(*.dat)|*.dat|All files(*.*)|*.*"));
        // Compares byte for byte with text built from the same globals, so the file holds the
        // current data in full.
        QCOMPARE(ReadBytes(first), BuildSettingFileText(gData, gModelType, gModelName));
        QCOMPARE(gCurrentFile, first.string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series - first.dat"));
        // Saving leaves the flag set, so closing after a save still asks.
        QVERIFY(w.mDataChanged);
        QVERIFY(!gAbortFlag && !gErrorFlag);
        QVERIFY(w.isEnabled());
        // A busy flag left set would make the window refuse to close.
        QVERIFY(!gBusy);

        // Save with a current file asks nothing.
        gChUsa[32].ChTag = "AGAIN";
        w.mnuFileSave_Click();
        QCOMPARE(h.dialogs.saved.size(), size_t(1));
        // The tag changed from "SAVED" to "AGAIN" in between, so a file that was not rewritten
        // would fail here.
        QCOMPARE(ReadBytes(first), BuildSettingFileText(gData, gModelType, gModelName));

        // Save As offers an empty name although a file is current.
        const fs::path second = h.Folder() / "Second.dat";
        h.dialogs.saveAnswers.push_back(second.string());
        w.mnuFileSaveAs_Click();
        QCOMPARE(h.dialogs.saved.back().fileName, std::string());
        // No edit lies between the two saves, so the files must be identical.
        QCOMPARE(ReadBytes(second), ReadBytes(first));
        QCOMPARE(gCurrentFile, second.string());

        // Cancelled: nothing changes.
        w.mnuFileSaveAs_Click();
        // With no name supplied the dialog counts as cancelled, and the file saved before stays
        // current.
        QCOMPARE(gCurrentFile, second.string());
        QVERIFY(gAbortFlag);
    }

    void aFailedWriteIsReported() {
        ShellHarness h;
        MainWindow& w = h.Start();
        // Writing a file does not create its folder, so this path makes the write fail after the
        // dialog has succeeded.
        h.dialogs.saveAnswers.push_back((h.Folder() / "no such folder" / "x.dat").string());
        w.mnuFileSaveAs_Click();
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"FileSave Error!!"});
        QCOMPARE(h.prompter.boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(h.prompter.boxes[0].title, gAppTitle);
        QVERIFY(gErrorFlag && gAbortFlag);
        // A name becomes the current file only after its write succeeds, so a later Save does not
        // go to a path that failed.
        QCOMPARE(gCurrentFile, std::string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series"));
        QVERIFY(w.isEnabled());
    }

    void closeWithoutEditsAsksNothingAndStoresThePosition() {
        ShellHarness h;
        MainWindow& w = h.Start();
        // Taken before the close, as the stored position is that of the frame, borders and title
        // bar included, at that moment.
        const QRect r = w.frameGeometry();
        QVERIFY(w.close());
        QVERIFY(h.prompter.boxes.empty());
        QCOMPARE(h.help.closeAllCalls, 1);
        // Positions are stored in twips, 15 to a pixel at 96 dots per inch (1440 / 96): an x of
        // 100 is stored as "1500".
        QCOMPARE(h.store.Read("Settings", "MainLeft", "?"), std::to_string(r.x() * 15));
        QCOMPARE(h.store.Read("Settings", "MainTop", "?"), std::to_string(r.y() * 15));
        QCOMPARE(h.store.Read("Settings", "MainWidth", "?"), std::to_string(r.width() * 15));
        QCOMPARE(h.store.Read("Settings", "MainHeight", "?"), std::to_string(r.height() * 15));
        // Closing zeroes the image, so whatever a test needs from it must be taken before close().
        QVERIFY(std::all_of(gImage.begin(), gImage.end(), [](uint8_t b) { return b == 0; }));
        // The wheel hook on the grid has to be released before the window goes away.
        QCOMPARE(w.Wheel().HookedGrid(0), nullptr);
    }

    void closePromptAnswers() {
        {  // Cancel keeps the window; help windows are closed all the same.
            // Each answer gets a harness of its own, so neither a closed window nor leftover
            // answers reach the next case.
            ShellHarness h;
            MainWindow& w = h.Start();
            w.mDataChanged = true;
            h.prompter.Answer(MsgResult::Cancel);
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QCOMPARE(h.prompter.boxes[0].text,
                     std::string("VRW data has changed.\r\nDo you want to save changes?"));
            QCOMPARE(h.prompter.boxes[0].buttons, MsgButtons::YesNoCancel);
            QCOMPARE(h.prompter.boxes[0].icon, MsgIcon::Exclamation);
            QCOMPARE(h.help.closeAllCalls, 1);
            // A close that is called off stores no position; "none" is the fallback for a missing
            // key.
            QCOMPARE(h.store.Read("Settings", "MainLeft", "none"), std::string("none"));
            QVERIFY(w.mDataChanged);
        }
        {  // No discards.
            ShellHarness h;
            MainWindow& w = h.Start();
            w.mDataChanged = true;
            h.prompter.Answer(MsgResult::No);
            QVERIFY(w.close());
            QVERIFY(h.dialogs.saved.empty());
            QVERIFY(h.store.Read("Settings", "MainWidth", "none") != "none");
        }
        {  // Yes saves; a cancelled dialog keeps the window.
            ShellHarness h;
            MainWindow& w = h.Start();
            w.mDataChanged = true;
            h.prompter.Answer(MsgResult::Yes);
            // Yes without a file name is a cancelled save, and the close is called off with it so
            // that the edits are not lost.
            QVERIFY(!w.close());
            QCOMPARE(h.dialogs.saved.size(), size_t(1));
            const fs::path file = h.Folder() / "exit.dat";
            // Built before the close because closing clears the image. Built afterwards, it would
            // describe the emptied data and not what was saved.
            const std::string expected = BuildSettingFileText(gData, gModelType, gModelName);
            h.prompter.Answer(MsgResult::Yes);
            h.dialogs.saveAnswers.push_back(file.string());
            QVERIFY(w.close());
            QCOMPARE(ReadBytes(file), expected);
        }
        {  // Yes with a refused field: its message, the window stays, nothing is saved.
            ShellHarness h;
            MainWindow& w = h.Start();
            h.RefusedFrequency();
            w.mDataChanged = true;
            h.prompter.Answer(MsgResult::Yes);
            QVERIFY(!w.close());
            // The refused field stops the save before its dialog, so no file name has to be
            // supplied.
            QCOMPARE(h.DataErrors(), 1);
            QVERIFY(h.dialogs.saved.empty());
        }
    }

    void closeIsRefusedWhileBusyAndStopsFileNew() {
        ShellHarness h;
        MainWindow& w = h.Start();
        gBusy = true;
        QVERIFY(!w.close());
        // The busy check comes before the save prompt and refuses without a word.
        QVERIFY(h.prompter.boxes.empty());
        gBusy = false;
        w.mnuFileNew_Click();
        QVERIFY(w.Timer1.isActive());
        QVERIFY(w.close());
        // Closing has to stop the pending File New, or the timer could build new data for a window
        // that is already closed.
        QVERIFY(!w.Timer1.isActive());
    }

    void closeWhileMinimisedStoresNoPosition() {
        ShellHarness h;
        MainWindow& w = h.Start();
        w.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        // Confirms that the window really is minimised, so a failure below points at the storing
        // of the position and not at the setup.
        QVERIFY(w.isMinimized());
        QVERIFY(w.close());
        QCOMPARE(h.store.Read("Settings", "MainLeft", "none"), std::string("none"));
    }

    void serviceModeImageFiles() {
        ShellHarness h;
        MainWindow& w = h.Start();
        const fs::path hex = h.Folder() / "Image.HEX";
        // Without the service switch Ctrl+F3 and Ctrl+F2 do nothing.
        h.dialogs.saveAnswers.push_back(hex.string());
        w.tvTreeView->setFocus();
        QTest::keyClick(w.tvTreeView, Qt::Key_F3, Qt::ControlModifier);
        QTest::keyClick(w.tvTreeView, Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(h.dialogs.saved.empty() && h.dialogs.opened.empty());

        gDebugMode = true;
        gImage[0x3FF2] = 2;  // as an image read from a radio carries it
        QTest::keyClick(w.tvTreeView, Qt::Key_F3, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(h.dialogs.saved.empty());
        QTest::keyClick(w.tvTreeView, Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(h.dialogs.saved.size(), size_t(1));
        QCOMPARE(h.dialogs.saved[0].filter, std::string("hex files(*.hex)|*.hex|All files(*.*)|*.*"));
        const std::string bytes = ReadBytes(hex);
        QCOMPARE(bytes.size(), size_t(16384));
        QVERIFY(std::equal(bytes.begin(), bytes.end(), gImage.begin(),
                           [](char c, uint8_t b) { return static_cast<uint8_t>(c) == b; }));
        QCOMPARE(gCurrentFile, std::string());

        // Import of the same file: it becomes the current file, the data count as unchanged.
        gChUsa[32].ChTag = "CHANGED";
        ClickTreeNode(w, "PU 32");
        w.mDataChanged = true;
        h.dialogs.openAnswers.push_back(hex.string());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(h.dialogs.opened.size(), size_t(1));
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{});
        QCOMPARE(gCurrentFile, hex.string());
        QCOMPARE(w.windowTitle(), QString("KM704  PC Program for KV510 Series - image.hex"));
        QVERIFY(!w.mDataChanged);
        QVERIFY(gChUsa[32].ChTag != "CHANGED");
        QVERIFY(w.isEnabled());
        VerifyGeneralWithTheFocus(w);

        // A file of the wrong length is refused.
        const fs::path bad = h.Folder() / "bad.hex";
        std::ofstream(bad, std::ios::binary) << "short";
        h.dialogs.openAnswers.push_back(bad.string());
        QTest::keyClick(w.tvTreeView, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"bad file!!"});
        QCOMPARE(gCurrentFile, hex.string());
    }

    void destinationCommand() {
        ShellHarness h;
        MainWindow& w = h.Start();
        QVERIFY(w.mnuDestinationChild[1]->isChecked());  // KV510-usa
        ClickTreeNode(w, "PU 32");
        gChUsa[32].ChTag = "EDITED";
        w.mDataChanged = true;
        // Cancel changes nothing, not even the ticks.
        h.prompter.Answer(MsgResult::Cancel);
        w.mnuDestinationChild_Click(0);
        QCOMPARE(gChUsa[32].ChTag, std::string("EDITED"));
        QVERIFY(w.mnuDestinationChild[1]->isChecked());
        QVERIFY(w.mDataChanged);
        // OK: new data with the other built-in destination, stored for the model.
        h.prompter.Answer(MsgResult::Ok);
        w.mnuDestinationChild_Click(0);
        QVERIFY(gChUsa[32].ChTag != "EDITED");
        QCOMPARE(gImage[0xA8] & 0x30, 0);
        QVERIFY(w.mnuDestinationChild[0]->isChecked());
        QVERIFY(!w.mnuDestinationChild[1]->isChecked());
        QCOMPARE(h.store.Read("IniFilePath", "IniFileName_5", "?"), std::string("KV490-usa"));
        QVERIFY(!w.mDataChanged);
        QVERIFY(w.isEnabled());
        QVERIFY(!w.Hourglass());
        VerifyGeneralWithTheFocus(w);
        QCOMPARE(w.StatusText(3), QString("KV490"));  // the destination bit clear
        // The ticked item again: no question, applied again.
        const size_t boxes = h.prompter.boxes.size();
        w.mnuDestinationChild_Click(0);
        QCOMPARE(h.prompter.boxes.size(), boxes);
        QVERIFY(w.mnuDestinationChild[0]->isChecked());
    }

    // A template is an image file in the program folder. Its menu text is the part of the file
    // name before the underscore, and it is listed after the two built-in destinations.
    void destinationTemplatesOfTheProgramFolder() {
        ShellHarness h;
        MainWindow& first = h.Start();
        // A template made of the new image of model 5, with a mark of its own.
        Image image = gImage;
        // Clears the bit that KV510-usa has set, so that the image loaded later can be told from
        // the plain new data.
        image[0xA8] &= ~0x20;
        image[0x3FF2] = 2;  // the product byte a template of model 5 carries
        {
            // The inner block closes the stream, so the whole image is on disk before File New
            // looks for templates.
            std::ofstream out(h.Folder() / "KVX-eu_01FE.ini", std::ios::binary);
            out.write(reinterpret_cast<const char*>(image.data()), 16384);
        }
        // The file was added after the window started, so the menu has to be built again to list
        // it.
        first.mnuFileNew_Click();
        WaitForNewData(first);
        QCOMPARE(first.mnuDestinationChild[0]->text(), QString("KV490-usa"));
        QCOMPARE(first.mnuDestinationChild[1]->text(), QString("KV510-usa"));
        QCOMPARE(first.mnuDestinationChild[2]->text(), QString("KVX-eu"));
        QVERIFY(first.mnuDestinationChild[2]->isVisible());
        h.prompter.Answer(MsgResult::Ok);
        first.mnuDestinationChild_Click(2);
        QVERIFY(first.mnuDestinationChild[2]->isChecked());
        QCOMPARE(gImage[0xA8] & 0x20, 0);
        QCOMPARE(h.store.Read("IniFilePath", "IniFileName_5", "?"), std::string("KVX-eu"));
        // A template that no longer loads: "IniFileRead Error!!", the previous tick back.
        fs::resize_file(h.Folder() / "KVX-eu_01FE.ini", 100);
        h.prompter.Answer(MsgResult::Ok);
        // Moves the tick away from the template first. The failing choice is then a real change,
        // and the tick that must come back is on item 1.
        first.mnuDestinationChild_Click(1);
        first.mnuDestinationChild_Click(2);
        QCOMPARE(BoxTexts(h.prompter).back(), std::string("IniFileRead Error!!"));
        QVERIFY(first.mnuDestinationChild[1]->isChecked());
    }

    void aboutBox() {
        ShellHarness h;
        MainWindow& w = h.Start();
        // Declared after the harness, so it is destroyed before the window that is its parent; a
        // parent that went first would try to delete an object on the stack.
        AboutBox about(&w);
        QCOMPARE(about.windowTitle(), QString("Version Infomation"));
        QCOMPARE(about.size(), QSize(375, 251));
        QCOMPARE(about.lblTitle->text(), QString("KM704  PC Program for KV510 Series"));
        QCOMPARE(about.lblVersion->text(), QString("Version 2.0.0"));
        QVERIFY(!about.lblDescription->text().isEmpty());
        QVERIFY(!about.picIcon->pixmap().isNull());
        about.show();
        // The positions below are read only after the show has been processed.
        QApplication::processEvents();
        // 5625 twips are 375 pixels at 15 to a pixel, the width of the dialog; the frame is 200
        // twips narrower.
        QCOMPARE(about.Frame1->width(), TwipsToPixels(5625 - 200));
        // Centred with whole-number division: a button 81 pixels wide would start at (375 - 81) /
        // 2 = 147.
        QCOMPARE(about.cmdOK->x(), (375 - about.cmdOK->width()) / 2);
        QVERIFY(about.cmdOK->y() > about.Frame1->geometry().bottom());
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }
};

// Creates the application object and runs the private slots in the order they are declared. The
// include that follows is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
