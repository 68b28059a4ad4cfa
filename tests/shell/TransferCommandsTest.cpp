// The main window's Transfer commands through the real transfer dialog and the real serial port, against
// the radio emulator on a pseudo-terminal: a read that replaces the window's settings, a write that lands
// the encoded settings in the radio, the refusal to close while a transfer runs, and failed transfers
// that leave the data and the dialog as they were.
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

#include "TransferTestSupport.h"
#include "link/TransferPlan.h"
#include "model/Codec.h"
#include "model/Rules.h"
#include "shell/TreeRules.h"
#include "tests/pages/channels/EnableMark.h"

namespace {

constexpr int kModel = 1;  // 8 KB: the quicker full transfer
constexpr const char* kPlainCaption = "KM704  PC Program for KV510 Series";

// The records of two data sets, the image aside.
bool SameRecords(const RadioData& a, const RadioData& b) {
    return a.chUsa == b.chUsa && a.chInt == b.chInt && a.chCan == b.chCan && a.chWx == b.chWx &&
           a.chExp == b.chExp && a.memoryId == b.memoryId && a.groupId == b.groupId && a.setup == b.setup;
}

// The first address where two images differ, or -1.
int FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return m.first == a.end() && m.second == b.end() ? -1 : static_cast<int>(m.first - a.begin());
}

// A radio of random bytes carrying the identification of the model and the program's destination.
std::vector<uint8_t> RandomRadioImage(unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> img(static_cast<size_t>(gImageLast) + 1);
    for (uint8_t& b : img) b = static_cast<uint8_t>(rng());
    Identify(img, kModel, gImage[0xA8]);
    return img;
}

// The left edge of the progress bar's filled part in the open transfer dialog; 1 when none is open.
int ProgressLeftOfOpenDialog() {
    auto* d = qobject_cast<TransferWindow*>(QApplication::activeModalWidget());
    return d && d->isVisible() ? d->findChild<QLabel*>("lblPercent")->x() : 1;
}

// The program's data prepared for programming as the OK button prepares them.
RadioData PreparedForWrite(const RadioData& d, std::chrono::year_month_day today) {
    RadioData p = d;
    EncodeImage(p, kModel, today);
    FixLastChannel(p, kModel);
    return p;
}

}  // namespace

class TransferCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void readFromRadioReplacesTheWindowsSettings() {
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        QCOMPARE(gImageLast, kImageLast8k);
        QVERIFY(gSetup.UsableGroup[0].Usable);

        // The radio holds other settings: INTL and CANADA, and channel 16 of USA, the other way round.
        RadioData radio = gData;
        radio.setup.UsableGroup[1].Usable = !radio.setup.UsableGroup[1].Usable;
        radio.setup.UsableGroup[2].Usable = !radio.setup.UsableGroup[2].Usable;
        radio.chUsa[32].Enable = !radio.chUsa[32].Enable;
        radio.chUsa[32].ScanMemory = !radio.chUsa[32].ScanMemory;
        EncodeImage(radio, kModel, h.clock.Today());
        std::vector<uint8_t> radioImage = ImageBytes(radio);
        Identify(radioImage, kModel, gImage[0xA8]);
        // The program's image differs from the radio's in every byte but the destination bits.
        for (size_t a = 0; a < radioImage.size(); ++a) gImage[a] = radioImage[a] ^ 0xFF;
        gImage[0xA8] ^= 0x30;
        const std::vector<uint8_t> before = ImageBytes(gData);
        const bool intlBefore = w.FindNode("PI") != nullptr;

        w.SelectTreeNode("Common");
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        gCurrentFile = (h.programDir.path() + "/Harbour.dat").toStdString();
        w.UpdateCaption();
        QVERIFY(w.windowTitle().endsWith(" - harbour.dat"));
        w.mDataChanged = true;

        std::string error;
        QVERIFY2(h.StartRadio(kModel, radioImage, {}, error), error.c_str());
        int leftAtComplete = 1;
        h.prompter.onShow = [&](const std::string&) { leftAtComplete = ProgressLeftOfOpenDialog(); };
        const DialogRun run = RunTransferCommand([&] { w.mnuTransferRead->trigger(); });

        QVERIFY(!run.timedOut);
        QVERIFY(run.opened);
        QCOMPARE(run.title, QString("Read from Radio"));
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"Complete!!"});
        const ShownBox& box = h.prompter.boxes[0];
        QCOMPARE(box.title, std::string("Read from Radio"));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        // The bar fills from 0 to 100 % (its filled part then covers the frame) and is back at 0 when
        // the work ends; the dialog then closes by itself.
        QCOMPARE(leftAtComplete, 0);
        QVERIFY(run.zeroLeft < 0);
        QVERIFY(run.busySeen);
        QVERIFY(std::is_sorted(run.progressLefts.begin(), run.progressLefts.end()));
        QCOMPARE(run.progressLefts.front(), run.zeroLeft);
        QCOMPARE(run.progressLefts.back(), 0);
        QCOMPARE(run.leftAfter, run.zeroLeft);
        QVERIFY(run.closedByItself);
        QVERIFY(!gTransferDone);

        // The image holds the radio's bytes in the blocks of the read plan and its own bytes elsewhere.
        const std::vector<int> plan = BuildReadPlan(gImageLast);
        const std::set<int> planned(plan.begin(), plan.end());
        QCOMPARE(plan.size(), size_t((kImageLast8k + 1 - kFirstTransferRow) / 16));
        for (int a = 0; a <= gImageLast; ++a) {
            const bool fromRadio = planned.count(a & ~0xF) > 0;
            const uint8_t want = fromRadio ? radioImage[size_t(a)] : before[size_t(a)];
            if (gImage[size_t(a)] != want) QFAIL(qPrintable(QString("byte 0x%1").arg(a, 0, 16)));
        }
        // The records were decoded from it, and the tree was rebuilt from them.
        QCOMPARE(gSetup.UsableGroup[1].Usable, radio.setup.UsableGroup[1].Usable);
        QCOMPARE(gSetup.UsableGroup[2].Usable, radio.setup.UsableGroup[2].Usable);
        QCOMPARE(gChUsa[32].Enable, radio.chUsa[32].Enable);
        QCOMPARE(gChUsa[32].ScanMemory, radio.chUsa[32].ScanMemory);
        const TreeBuild expected = BuildTreeNodes(gData, kModel, gChannelPlan);
        QCOMPARE(w.NodeCount(), static_cast<int>(expected.nodes.size()));
        for (int i = 1; i <= w.NodeCount(); ++i) {
            QCOMPARE(MainWindow::NodeKey(w.NodeAt(i)), expected.nodes[size_t(i) - 1].key);
            QCOMPARE(w.NodeAt(i)->text(0).toStdString(), expected.nodes[size_t(i) - 1].text);
        }
        QCOMPARE(w.FindNode("PI") != nullptr, !intlBefore);
        QCOMPARE(w.FindNode("PU 32")->text(0).endsWith(QString::fromStdString(kEnableMark)),
                 radio.chUsa[32].Enable);
        // The data no longer belong to a file and count as unchanged; the General page is shown.
        QCOMPARE(gCurrentFile, std::string());
        QCOMPARE(w.windowTitle(), QString(kPlainCaption));
        QVERIFY(!w.mDataChanged);
        QCOMPARE(EnabledPanel(w), w.pictGeneral);
        QCOMPARE(FrontPanel(w), w.pictGeneral);
        // "General" is the tree's node, and the tree has the keyboard focus once the window is active
        // again: the arrow keys go on from there.
        QTreeWidgetItem* general = w.FindNode("General");
        QCOMPARE(w.SelectedNode(), general);
        QCOMPARE(w.tvTreeView->currentItem(), general);
        QCOMPARE(w.mSelectedNodeIndex, MainWindow::NodeIndex(general));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
        QTest::keyClick(w.tvTreeView, Qt::Key_Down);
        QCOMPARE(MainWindow::NodeKey(w.SelectedNode()), std::string("Program"));
        QCOMPARE(EnabledPanel(w), w.pictGrey);
        QCOMPARE(h.emulator.Stop(), 0);
    }

    void programToRadioWritesTheEncodedSettingsAndCloses() {
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        QVERIFY(gSetup.UsableGroup[0].Usable);
        QVERIFY(gSetup.UsableGroup[1].Usable);
        const std::vector<uint8_t> radioImage = RandomRadioImage(11);
        // Edits that are only in the records: programming must encode them. INTL off leaves its rows out.
        const RadioData original = gData;
        gChUsa[32].ScanMemory = !gChUsa[32].ScanMemory;
        gChUsa[20].Enable = !gChUsa[20].Enable;
        gSetup.UsableGroup[1].Usable = false;
        w.SelectTreeNode("Common");
        gCurrentFile = (h.programDir.path() + "/Harbour.dat").toStdString();
        w.UpdateCaption();
        const QString caption = w.windowTitle();
        w.mDataChanged = true;
        RadioData expected = PreparedForWrite(gData, h.clock.Today());
        // What the write itself takes from the radio and fixes.
        expected.image[0x5A] = radioImage[0x5A];
        expected.image[0xA8] =
            static_cast<uint8_t>((expected.image[0xA8] & ~0x04) | (radioImage[0xA8] & 0x04));
        expected.image[0x1F8] = 0xA1;

        std::string error;
        QVERIFY2(h.StartRadio(kModel, radioImage, {}, error), error.c_str());
        int leftAtComplete = 1;
        h.prompter.onShow = [&](const std::string&) { leftAtComplete = ProgressLeftOfOpenDialog(); };
        const DialogRun run = RunTransferCommand([&] { w.mnuTransferProgram->trigger(); });

        QVERIFY(!run.timedOut);
        QCOMPARE(run.title, QString("Program to Radio"));
        QCOMPARE(gTransferMode, 1);
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"Complete!!"});
        QCOMPARE(h.prompter.boxes[0].title, std::string("Program to Radio"));
        QCOMPARE(h.prompter.boxes[0].icon, MsgIcon::Information);
        // A write that succeeded closes the dialog by itself.
        QVERIFY(run.closedByItself);
        QVERIFY(run.busySeen);
        QVERIFY(std::is_sorted(run.progressLefts.begin(), run.progressLefts.end()));
        QCOMPARE(leftAtComplete, 0);
        QCOMPARE(run.leftAfter, run.zeroLeft);

        // The program's image is the encoded settings; the records are as the preparation left them.
        const int diff = FirstDifference(ImageBytes(gData), ImageBytes(expected));
        QVERIFY2(diff < 0, qPrintable(QString("program image byte 0x%1").arg(diff, 0, 16)));
        QVERIFY(SameRecords(gData, expected));

        // The radio holds that image in the items of the write plan and its own bytes elsewhere.
        QCOMPARE(h.emulator.Stop(), 0);
        const std::vector<uint8_t> saved = h.emulator.SavedImage();
        std::vector<uint8_t> want = radioImage;
        const std::vector<WriteItem> plan = BuildWritePlan(gSetup, gImageLast);
        for (const WriteItem& item : plan)
            for (int i = 0; i < item.length; ++i)
                want[size_t(item.address + i)] = gImage[size_t(item.address + i)];
        RadioSetupRec intlUsable = gSetup;
        intlUsable.UsableGroup[1].Usable = true;
        QVERIFY(plan.size() < BuildWritePlan(intlUsable, gImageLast).size());
        const int savedDiff = FirstDifference(saved, want);
        QVERIFY2(savedDiff < 0, qPrintable(QString("radio byte 0x%1").arg(savedDiff, 0, 16)));
        RadioData fromRadio = original;
        std::copy(saved.begin(), saved.end(), fromRadio.image.begin());
        DecodeImage(fromRadio, kModel);
        QCOMPARE(fromRadio.chUsa[32].ScanMemory, !original.chUsa[32].ScanMemory);
        QCOMPARE(fromRadio.chUsa[20].Enable, !original.chUsa[20].Enable);

        // Programming leaves the window as it was.
        QCOMPARE(w.windowTitle(), caption);
        QVERIFY(w.mDataChanged);
        QCOMPARE(EnabledPanel(w), w.pictCommon);
    }

    void closingIsRefusedWhileAReadRuns() {
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        std::vector<uint8_t> radioImage = ImageBytes(gData);
        Identify(radioImage, kModel, gImage[0xA8]);
        radioImage[0x300] ^= 0xFF;  // something to read
        std::string error;
        // The read fails late, so the dialog stays open afterwards.
        QVERIFY2(h.StartRadio(kModel, radioImage, {"--bad-checksum-at", "300"}, error), error.c_str());
        w.mDataChanged = true;
        const RadioData before = gData;

        int attempts = 0, dialogRefused = 0, mainRefused = 0;
        bool dialogGone = false, mainGone = false;
        bool closedAfterwards = false;
        const DialogRun run =
            RunTransferCommand([&] { w.mnuTransferRead_Click(); },
                               [&](TransferWindow& d) {
                                   if (attempts >= 50) return;
                                   ++attempts;
                                   if (!d.close()) ++dialogRefused;
                                   if (!w.close()) ++mainRefused;
                                   dialogGone = dialogGone || d.isHidden();
                                   mainGone = mainGone || w.isHidden();
                               },
                               [&](TransferWindow& d) { closedAfterwards = d.close() && d.isHidden(); });

        QVERIFY(!run.timedOut);
        QVERIFY(attempts > 0);
        QCOMPARE(dialogRefused, attempts);
        QCOMPARE(mainRefused, attempts);
        QVERIFY(!dialogGone);
        QVERIFY(!mainGone);
        // The main window refused without asking about the edits; the only box is the read's own.
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"Communication Error!!"});
        QCOMPARE(h.prompter.boxes[0].title, std::string("Read from Radio"));
        // After the transfer the dialog (left open by the failure) closes, and then the main window.
        QVERIFY(!run.closedByItself);
        QVERIFY(run.okEnabledAfter);
        QVERIFY(closedAfterwards);
        QVERIFY(gData == before);
        QVERIFY(w.mDataChanged);
        h.prompter.Answer(MsgResult::No);
        QVERIFY(w.close());
        QVERIFY(w.isHidden());
        QCOMPARE(h.prompter.boxes.back().text,
                 std::string("VRW data has changed.\r\nDo you want to save changes?"));
        QCOMPARE(h.emulator.Stop(), 0);
    }

    void failedTransferKeepsTheData_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("wrongModel");  // the radio carries the model code of another model
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("answerCancel");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("radioUntouched");
        QTest::newRow("read, wrong model")
            << 0 << true << QStringList{} << false << QStringList{"ModelType Error !!"} << false << true;
        QTest::newRow("read, radio not ready")
            << 0 << false << QStringList{"--busy", "5"} << true
            << QStringList{"Radio is busy!!", "Radio not ready!!"} << true << true;
        QTest::newRow("program, wrong model")
            << 1 << true << QStringList{} << false << QStringList{"ModelType Error !!"} << false << true;
        QTest::newRow("program, radio error")
            << 1 << false << QStringList{"--error-at", "40"} << true
            << QStringList{"confirm the synchronization of the communication", "Communication Error!!"}
            << false << false;
    }

    void failedTransferKeepsTheData() {
        QFETCH(int, mode);
        QFETCH(bool, wrongModel);
        QFETCH(QStringList, args);
        QFETCH(bool, answerCancel);
        QFETCH(QStringList, boxes);
        QFETCH(bool, closes);
        QFETCH(bool, radioUntouched);
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        std::vector<uint8_t> radioImage = RandomRadioImage(23);
        if (wrongModel) {
            int32_t a1 = 0, a2 = 0;
            GetModelCodeAddrs(kModel, a1, a2);
            for (int32_t a : {a1, a2}) radioImage[size_t(a)] ^= 0x01;
        }
        w.SelectTreeNode("Common");
        gCurrentFile = (h.programDir.path() + "/Harbour.dat").toStdString();
        w.UpdateCaption();
        const QString caption = w.windowTitle();
        w.mDataChanged = true;
        const RadioData before = gData;
        const RadioData prepared = PreparedForWrite(gData, h.clock.Today());
        const int nodes = w.NodeCount();

        std::vector<std::string> emulatorArgs;
        for (const QString& a : args) emulatorArgs.push_back(a.toStdString());
        std::string error;
        QVERIFY2(h.StartRadio(kModel, radioImage, emulatorArgs, error), error.c_str());
        if (answerCancel) h.prompter.Answer(MsgResult::Cancel);
        const DialogRun run = RunTransferCommand([&] {
            if (mode == 0) {
                w.mnuTransferRead_Click();
            } else {
                w.mnuTransferProgram_Click();
            }
        });

        QVERIFY(!run.timedOut);
        QVERIFY(run.opened);
        std::vector<std::string> shown = BoxTexts(h.prompter);
        std::vector<std::string> want;
        for (const QString& b : boxes) want.push_back(b.toStdString());
        QCOMPARE(shown, want);
        QCOMPARE(h.prompter.boxes.back().icon, MsgIcon::Critical);
        QCOMPARE(run.closedByItself, closes);
        if (!closes) {
            QVERIFY(run.okEnabledAfter);
            QVERIFY(run.helpEnabledAfter);
        }
        QVERIFY(!gTransferDone);
        if (mode == 0) {
            QVERIFY(gData == before);
        } else {
            QVERIFY(SameRecords(gData, prepared));
        }
        // The window stays as it was: page, tree, caption, edits.
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        QCOMPARE(w.NodeCount(), nodes);
        QCOMPARE(w.windowTitle(), caption);
        QVERIFY(w.mDataChanged);
        QCOMPARE(h.emulator.Stop(), 0);
        if (radioUntouched) QVERIFY(h.emulator.SavedImage() == radioImage);
    }
};

QTEST_MAIN(TransferCommandsTest)
#include "TransferCommandsTest.moc"
