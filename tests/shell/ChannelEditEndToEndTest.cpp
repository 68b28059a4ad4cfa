// One user's run end to end in the real main window, on a 16 KB model and on the 8 KB model: a marine, an
// LMR, an EXP and a weather channel edited through their widgets with mouse and key events, Save As and
// Open through the real file dialog, Program to Radio and Read from Radio through the real transfer dialog
// and serial port against the radio emulator. The expected data are the new data with the same edits
// made on the records without a window: the edited records must hold exactly them after every step, and
// the image read back must be the encoded expectation, byte for byte, so that nothing else changed.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include "ChannelEditSupport.h"
#include "pages/PageSet.h"
#include "platform/qt/QtFileDialogs.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "harbour.dat";

// The data with the scrambler permission of every marine record cleared: a read takes it from the
// destination bit, not from the record programmed.
RadioData WithoutScrambleAllowed(RadioData d) {
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan})
        for (ChannelRec& rec : *table) rec.ScrambleAllowed = false;
    return d;
}

// Ticking the EXP box of the Available CH Group page switches every EXP record on that belongs to a
// group, and every other one off; LMR records keep their state.
void TickExpGroup(RadioData& d) {
    d.setup.ExpGroup.Usable = true;
    for (ChannelRec& rec : d.ExpTable()) {
        if (!rec.LmrExp) rec.Enable = rec.Group[0] || rec.Group[1] || rec.Group[2];
    }
}

}  // namespace

class ChannelEditEndToEndTest : public QObject {
    Q_OBJECT

    TransferShell* h_ = nullptr;

    MainWindow& W() { return *h_->window; }
    pages::PageSet& Pages() { return W().Pages(); }
    template <class T = QWidget>
    T* Widget(const pages::Control& c) {
        return qobject_cast<T*>(W().WidgetOf(c));
    }

    // A node clicked in the tree; its page is then shown and its widgets exist.
    void Show(const std::string& key) {
        ClickTreeNode(W(), key);
        QCOMPARE(MainWindow::NodeKey(W().SelectedNode()), key);
    }
    static void Click(QWidget* w) {
        QVERIFY(w && w->isVisible() && w->isEnabled());
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
    }
    void ClickBox(const pages::Control& c) { Click(Widget(c)); }
    // A box ticked or cleared as wanted, with a click when it is not so already.
    void SetBox(const pages::CheckBox& c, bool ticked) {
        auto* box = Widget<QCheckBox>(c);
        QVERIFY(box);
        if (box->isChecked() != ticked) Click(box);
        QCOMPARE(box->isChecked(), ticked);
    }
    // Typed over the whole text of a box, which is then left with Tab.
    void Type(const pages::Control& c, const QString& text) {
        auto* box = Widget<QLineEdit>(c);
        QVERIFY(box && box->isVisible() && box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClicks(box, text);
        }
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
    }
    // An entry of a list chosen in its popup with the arrow keys and Enter.
    void Choose(const pages::ComboBox& c, int index) {
        auto* combo = Widget<QComboBox>(c);
        QVERIFY(combo && combo->isVisible() && combo->isEnabled());
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const int from = std::max(0, list->currentIndex().row());
        for (int i = from; i < index; ++i) QTest::keyClick(list, Qt::Key_Down);
        for (int i = from; i > index; --i) QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), index);
    }
    // A command of a menu of the menu bar, by its access keys.
    void Menu(Qt::Key menu, Qt::Key item) {
        // Active again after a dialog or a menu closed, as the window system makes it. The offscreen
        // platform hands activation on late and may leave it with a closed menu.
        QTest::qWait(20);
        if (QApplication::activeWindow() != &W()) QApplication::setActiveWindow(&W());
        QVERIFY(W().isActiveWindow());
        QTest::keyClick(&W(), menu, Qt::AltModifier);
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QTest::keyClick(popup, item);
    }
    // File New, which builds the new data a moment later.
    void FileNew() {
        Menu(Qt::Key_F, Qt::Key_N);
        QTRY_VERIFY(!W().Timer1.isActive() && W().isEnabled());
        QCOMPARE(EnabledPanel(W()), W().pictGeneral);
    }

    // The Available CH Group page: the LMR row and the EXP box as wanted.
    void UsableGroups(bool lmr, bool exp) {
        Show("Usable");
        pages::UsablePage& p = Pages().usable;
        if (lmr) SetBox(p.chkUsable[3], true);
        if (exp) SetBox(p.chkUsableEXP, true);
    }

    // Marine channel "PU <slot>": on, Low Power Only and Power Up ticked, scan memory turned round, and a
    // name where the model has one.
    void EditMarine(int slot, const QString& name) {
        Show("PU " + std::to_string(slot));
        pages::ChannelPage& p = Pages().channel;
        SetBox(p.chkCEnable, true);
        SetBox(p.chkCTXOnly, true);
        SetBox(p.chkCTXPower, true);
        ClickBox(p.chkCScan);
        if (!name.isEmpty()) Type(p.txtCTag, name);
    }

    // The LMR/EXP fields: display number, frequencies, name.
    void TypeExpFields(const QString& left, const QString& right, const QString& rx, const QString& tx,
                       const QString& name) {
        pages::ChannelPage& p = Pages().channel;
        Type(p.txtCN[0], left);
        Type(p.txtCN[1], right);
        Type(p.txtCRF, rx);
        Type(p.txtCTF, tx);
        if (!name.isEmpty()) Type(p.txtCTag, name);
    }

    // The weather page (every channel on in new data): one channel switched off, another off and on
    // again, one renamed where the model has names.
    void EditWeather(int off, int offAndOn, int renamed, const QString& name) {
        Show("PW");
        pages::WeatherPage& p = Pages().weather;
        SetBox(p.chkDEnable[off], false);
        SetBox(p.chkDEnable[offAndOn], false);
        SetBox(p.chkDEnable[offAndOn], true);
        if (!name.isEmpty()) Type(p.txtDTagName[renamed], name);
    }

    // The rest of the run after the edits: the records must be expected, also after Save As, File New and
    // Open; programmed and read back, the image and the records must be the expectation's.
    void SaveOpenProgramRead(int model, const RadioData& fresh, const RadioData& expected) {
        MainWindow& w = W();
        QVERIFY2(RecordDifferences(gData, expected).empty(), RecordDifferences(gData, expected).c_str());
        QVERIFY(gData == expected);  // the pages put nothing into the image themselves
        QVERIFY(w.mDataChanged);
        const RadioData edited = gData;
        const auto today = h_->clock.Today();

        // Save As, File New, Open: the records and the image of the edits come back.
        const fs::path file = h_->programDir.path().toStdString() + "/" + kFileName;
        {
            FileDialogTyper typer(kFileName);
            Menu(Qt::Key_F, Qt::Key_A);
            QCOMPARE(typer.shown, 1);
            QCOMPARE(typer.mode, QFileDialog::AcceptSave);
        }
        QVERIFY(fs::exists(file));
        QVERIFY(w.windowTitle().endsWith(QString(" - ") + kFileName));
        FileNew();
        if (QTest::currentTestFailed()) return;
        QVERIFY2(RecordDifferences(gData, fresh).empty(), RecordDifferences(gData, fresh).c_str());
        QVERIFY(gData == fresh);
        {
            FileDialogTyper typer(kFileName);
            Menu(Qt::Key_F, Qt::Key_O);
            QCOMPARE(typer.shown, 1);
            QCOMPARE(typer.mode, QFileDialog::AcceptOpen);
        }
        QCOMPARE(fs::path(gCurrentFile).filename().string(), std::string(kFileName));
        QVERIFY2(RecordDifferences(gData, edited).empty(), RecordDifferences(gData, edited).c_str());
        QVERIFY2(ImageBytes(gData) == ImageBytes(edited),
                 ImageDifferences(ImageBytes(gData), ImageBytes(edited)).c_str());
        QVERIFY(gData == edited);

        // Program to Radio: a radio that holds new data of the model.
        std::vector<uint8_t> radio = ImageBytes(fresh);
        Identify(radio, model, fresh.image[0xA8]);
        std::string error;
        QVERIFY2(h_->StartRadio(model, radio, {}, error), error.c_str());
        const RadioData prepared = PreparedForWrite(expected, model, today, radio);
        const DialogRun write = RunTransferCommand([&] { Menu(Qt::Key_T, Qt::Key_P); });
        QVERIFY(!write.timedOut);
        QCOMPARE(write.title, QString("Program to Radio"));
        QCOMPARE(BoxTexts(h_->prompter), std::vector<std::string>{"Complete!!"});
        QVERIFY(write.closedByItself);
        QVERIFY2(ImageBytes(gData) == ImageBytes(prepared),
                 ImageDifferences(ImageBytes(gData), ImageBytes(prepared)).c_str());

        // File New, Read from Radio: the image read back is the programmed one where the read takes it.
        FileNew();
        if (QTest::currentTestFailed()) return;
        h_->prompter.boxes.clear();
        const DialogRun read = RunTransferCommand([&] { Menu(Qt::Key_T, Qt::Key_R); });
        QVERIFY(!read.timedOut);
        QCOMPARE(read.title, QString("Read from Radio"));
        QCOMPARE(BoxTexts(h_->prompter), std::vector<std::string>{"Complete!!"});
        const std::vector<uint8_t> radioNow = RadioAfterWrite(prepared, radio);
        const std::vector<uint8_t> readBack = ImageBytes(gData);
        const std::vector<uint8_t> want = ImageAfterRead(fresh, radioNow);
        QVERIFY2(readBack == want, ImageDifferences(readBack, want).c_str());

        // Nothing else changed: against the same run without the edits, the image read back differs only
        // in bytes that encode the edited records.
        const RadioData unedited = PreparedForWrite(fresh, model, today, radio);
        const std::vector<uint8_t> baseline = ImageAfterRead(fresh, RadioAfterWrite(unedited, radio));
        RadioData encodedEdits = expected, encodedFresh = fresh;
        EncodeImage(encodedEdits, model, today);
        EncodeImage(encodedFresh, model, today);
        int changed = 0;
        for (size_t a = 0; a < readBack.size(); ++a) {
            const bool owned = encodedEdits.image[a] != encodedFresh.image[a];
            if (readBack[a] != baseline[a]) {
                ++changed;
                if (!owned) QFAIL(qPrintable(QString("byte 0x%1 changed, no edit owns it").arg(a, 0, 16)));
            }
        }
        QVERIFY(changed > 0);

        // The records decoded from it hold every edit, and the others are those of new data.
        RadioData readWant = fresh, readBase = fresh;
        std::copy(want.begin(), want.end(), readWant.image.begin());
        std::copy(baseline.begin(), baseline.end(), readBase.image.begin());
        DecodeImage(readWant, model);
        DecodeImage(readBase, model);
        QVERIFY2(RecordDifferences(gData, readWant).empty(), RecordDifferences(gData, readWant).c_str());
        QVERIFY(gData == readWant);
        // Against a read of the same run without the edits, exactly the edited records differ ...
        std::string editedNames, changedNames;
        for (const auto& [name, fields] : RecordDiff(expected, fresh)) editedNames += name + " ";
        for (const auto& [name, fields] : RecordDiff(gData, readBase)) changedNames += name + " ";
        QCOMPARE(changedNames, editedNames);
        // ... and each channel holds its edits as programmed (the encoding writes names in capitals), the
        // groups their usable flags.
        const auto held = RecordDiff(WithoutScrambleAllowed(gData), WithoutScrambleAllowed(prepared));
        for (const auto& [name, fields] : RecordDiff(expected, fresh)) {
            if (name == "setup") continue;
            QVERIFY2(!held.count(name), (name + ": " + (held.count(name) ? held.at(name) : "")).c_str());
        }
        for (int g = 0; g < 4; ++g)
            QCOMPARE(gSetup.UsableGroup[g].Usable, expected.setup.UsableGroup[g].Usable);
        QCOMPARE(gSetup.ExpGroup.Usable, expected.setup.ExpGroup.Usable);
        QVERIFY(!w.mDataChanged);
        QCOMPARE(h_->emulator.Stop(), 0);
        const std::vector<uint8_t> saved = h_->emulator.SavedImage();
        QVERIFY2(saved == radioNow, ImageDifferences(saved, radioNow).c_str());
    }

  private slots:
    void sixteenKilobyteModel() {
        constexpr int kModel = 5;
        constexpr int kMarine = 20, kLmr = 1, kExp = 2;
        QtFileDialogs dialogs;  // outlives the window
        TransferShell h;
        h_ = &h;
        InstallFileDialogs(&dialogs);
        MainWindow& w = h.Start(kModel);
        QCOMPARE(GetModelImageSize(gModelType), 16384);
        const RadioData fresh = gData;
        RadioData x = fresh;

        UsableGroups(true, true);
        if (QTest::currentTestFailed()) return;
        x.setup.UsableGroup[3].Usable = true;
        TickExpGroup(x);
        QVERIFY(w.FindNode("L 1") && w.FindNode("E 1"));

        EditMarine(kMarine, "dock 7");
        if (QTest::currentTestFailed()) return;
        ChannelRec& m = x.chUsa[kMarine];
        m.Enable = m.LowPower = m.PowUp = true;
        m.TXPower = 1;
        m.ScanMemory = !m.ScanMemory;
        m.ChTag = "DOCK 7";

        // The LMR channel: on, every field typed, a transmit tone and a receive code, narrow.
        Show("L " + std::to_string(kLmr));
        pages::ChannelPage& p = Pages().channel;
        SetBox(p.chkCEnable, true);
        TypeExpFields("12", "Ab", "151.5125", "145.2500", "Harbour 1");
        Choose(p.cmbCTCSS[0], 5);
        Choose(p.cmbDCS[1], 3);
        Click(Widget(p.optCWide[1]));
        if (QTest::currentTestFailed()) return;
        ChannelRec& l = x.chExp[kLmr];
        // Switched on through CH Enable, the record belongs to the LMR list alone; the power chain that
        // runs with it stores full power.
        l.Enable = l.LmrExp = true;
        l.Group = {};
        l.TXPower = 3;
        l.CHDisplayL = "12";
        l.CHDisplayR = "AB";
        l.Rxfreq = 151.5125;
        l.Txfreq = 145.25;
        l.ChTag = "HARBOUR 1";
        l.TxCTCSS = 5;
        l.RxDCS = 3;
        l.Narrow = true;

        // The EXP channel: in every group as new data have it, then only in USA and CANADA; its fields typed.
        Show("E " + std::to_string(kExp));
        SetBox(p.chkCGroup[0], false);
        SetBox(p.chkCGroup[1], false);
        SetBox(p.chkCGroup[0], true);
        TypeExpFields("E2", "", "156.0500", "156.0500", "Marina");
        if (QTest::currentTestFailed()) return;
        ChannelRec& e = x.chExp[kExp];
        e.Enable = true;
        e.LmrExp = false;
        e.Group = {true, false, true};
        e.TXPower = 3;
        e.CHDisplayL = "E2";
        e.Rxfreq = e.Txfreq = 156.05;
        e.ChTag = "MARINA";

        EditWeather(0, 5, 2, "Coast 3");
        if (QTest::currentTestFailed()) return;
        x.chWx[0].Enable = false;
        x.chWx[2].ChTag = "Coast 3";

        SaveOpenProgramRead(kModel, fresh, x);
    }

    void eightKilobyteModel() {
        constexpr int kModel = 1;
        constexpr int kMarine = 44, kExp = 3;
        QtFileDialogs dialogs;
        TransferShell h;
        h_ = &h;
        InstallFileDialogs(&dialogs);
        MainWindow& w = h.Start(kModel);
        QCOMPARE(GetModelImageSize(gModelType), 8192);
        const RadioData fresh = gData;
        RadioData x = fresh;

        // The model has no LMR list: its group row holds the EXP list alone.
        UsableGroups(false, true);
        if (QTest::currentTestFailed()) return;
        QVERIFY(!Widget(Pages().usable.chkUsable[3])->isEnabled());
        TickExpGroup(x);
        QVERIFY(w.FindNode("E 1") && !w.FindNode("L 1"));

        EditMarine(kMarine, "");
        if (QTest::currentTestFailed()) return;
        ChannelRec& m = x.chUsa[kMarine];
        m.Enable = m.LowPower = m.PowUp = true;
        m.TXPower = 1;
        m.ScanMemory = !m.ScanMemory;

        Show("E " + std::to_string(kExp));
        pages::ChannelPage& p = Pages().channel;
        SetBox(p.chkCGroup[1], false);
        SetBox(p.chkCGroup[2], false);
        SetBox(p.chkCGroup[2], true);
        TypeExpFields("03", "", "157.1000", "157.1000", "");
        if (QTest::currentTestFailed()) return;
        ChannelRec& e = x.chExp[kExp];
        e.Enable = true;
        e.Group = {true, false, true};
        e.TXPower = 3;
        e.CHDisplayL = "03";
        e.Rxfreq = e.Txfreq = 157.1;

        EditWeather(1, 6, 0, "");
        if (QTest::currentTestFailed()) return;
        x.chWx[1].Enable = false;

        SaveOpenProgramRead(kModel, fresh, x);
    }
};

QTEST_MAIN(ChannelEditEndToEndTest)
#include "ChannelEditEndToEndTest.moc"
