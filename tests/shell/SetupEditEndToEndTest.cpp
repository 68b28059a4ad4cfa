// One user's run through the setup pages of the real main window, on a model without DSC (5) and on the
// model with DSC and the directories (0): every field the pages show changed with the mouse and the keys,
// real message boxes answered, Save As and Open through the real file dialog, Program to Radio and Read
// from Radio into new data against the radio emulator; the radio then holds exactly the edits that the
// write sends. And the DSC page's Clear against the emulator, which checks the radio and writes nothing.
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <set>

#include "SetupEditSupport.h"
#include "TransferTestSupport.h"
#include "link/TransferPlan.h"
#include "model/ImageFields.h"
#include "model/Lists.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtPrompter.h"
#include "tests/model/ExpectedModels.h"

using expected_models::Expected;

class SetupEditEndToEndTest : public QObject {
    Q_OBJECT

    // A page the tree has no node for, shown through its page procedure as the tree shows a page: the
    // field left is checked first.
    static bool ShowPage(MainWindow& w, const std::function<void(pages::PageSet&)>& show) {
        if (!w.ValidateActiveControl()) return false;
        show(w.Pages());
        return true;
    }

    // The Available CH Group page: a group made usable and another made unusable, and every list of
    // every row that can be used changed.
    static void EditUsablePage(MainWindow& w, EditSession& s) {
        ClickTreeNode(w, "Usable");
        QCOMPARE(EnabledPanel(w), w.pictUsable);
        pages::UsablePage& p = w.Pages().usable;
        // The fourth row's boxes: LMR where the model lets it be used, EXP where it is shown.
        const bool lmr = s.Usable(p.chkUsable[3]);
        QCOMPARE(lmr, Expected(gModelType).lmrBoxUsable);
        if (lmr) {
            QVERIFY(s.Tick(p.chkUsable[3], "LMR usable",
                           [](RadioData& d) { d.setup.UsableGroup[3].Usable = true; }));
        }
        QVERIFY(s.Tick(p.chkUsableEXP, "EXP usable", [](RadioData& d) {
            d.setup.ExpGroup.Usable = true;
            for (ChannelRec& rec : d.ExpTable()) rec.Enable = IsExpRecInUse(rec);
        }));
        int rows = 0;
        for (int g = 0; g < pages::kUsableRows; ++g) {
            if (!s.Usable(p.cmbUsableTot[g])) continue;
            ++rows;
            const QString row = QString("group %1 ").arg(g);
            QVERIFY(s.Flip(p.cmbUsableTot[g], row + "TX TOT",
                           [g](RadioData& d) -> bool& { return d.setup.UsableGroup[g].TxTot; }));
            if (s.Usable(p.cmbUsablePri[g])) {
                // Another channel of the group.
                const std::vector<pages::ComboBox::Item> items = p.cmbUsablePri[g].Items();
                const auto other =
                    std::find_if(items.begin(), items.end(), [g](const pages::ComboBox::Item& i) {
                        return i.itemData >= 0 && i.itemData != gSetup.UsableGroup[g].PriorityCH;
                    });
                QVERIFY(other != items.end());
                QVERIFY(s.Choose(p.cmbUsablePri[g], int(other - items.begin()), row + "priority",
                                 [g, data = other->itemData](RadioData& d, int) {
                                     d.setup.UsableGroup[g].PriorityCH = static_cast<int32_t>(data);
                                 }));
            }
            if (s.Usable(p.cmbUsableSts[g])) {
                QVERIFY(s.Flip(p.cmbUsableSts[g], row + "status icon",
                               [g](RadioData& d) -> bool& { return d.setup.UsableGroup[g].StatusIcon; }));
            }
        }
        QCOMPARE(rows, 4);
        // A marine group given up last, once its row was changed; each of the two sessions gives up
        // another group.
        const int dropped = gModelType == expected_models::kKv510 ? 2 : 1;
        QVERIFY(w.FindNode(dropped == 2 ? "PC" : "PI") != nullptr);
        QVERIFY(s.Tick(p.chkUsable[dropped], "marine group unusable",
                       [dropped](RadioData& d) { d.setup.UsableGroup[dropped].Usable = false; }));
        QCOMPARE(w.FindNode(dropped == 2 ? "PC" : "PI"), nullptr);
        QCOMPARE(EnabledPanel(w), w.pictUsable);
    }

    // The first LMR channel switched on, with a display number and a frequency: a file keeps the LMR
    // group usable only with a channel in it.
    static void EnableFirstLmrChannel(MainWindow& w, EditSession& s) {
        ClickTreeNode(w, "L 1");
        QCOMPARE(EnabledPanel(w), w.pictC);
        pages::ChannelPage& p = w.Pages().channel;
        auto* enable = s.Widget<QCheckBox>(p.chkCEnable);
        QVERIFY(enable && !enable->isChecked());
        ClickOn(enable);
        TypeInto(s.Widget(p.txtCN[0]), "01", false);
        TypeInto(s.Widget(p.txtCRF), "151.5000", true);
        QVERIFY(gChExp[1].Enable && gChExp[1].LmrExp);
        QCOMPARE(gChExp[1].CHDisplayL, std::string("01"));
        QCOMPARE(gChExp[1].Rxfreq, 151.5);
        // What the channel page makes of the edit is its own matter; here it has to reach the radio.
        QVERIFY(s.Note(
            "LMR channel 1", [rec = gChExp[1]](RadioData& d) { d.chExp[1] = rec; },
            [](RadioData& d) {
                d.chExp[1].Enable = d.chExp[1].LmrExp = true;
                d.chExp[1].CHDisplayL = "01";
                d.chExp[1].Rxfreq = 151.5;
            }));
    }

    // The Common Setup page: every list it shows but the rotary beep, which the file does not carry.
    static void EditCommonPage(MainWindow& w, EditSession& s) {
        ClickTreeNode(w, "Common");
        QCOMPARE(EnabledPanel(w), w.pictCommon);
        pages::CommonPage& p = w.Pages().common;
        QVERIFY(s.Next(p.cmbCommonTXPo, "TX power display",
                       [](RadioData& d, int to) { d.setup.Common.TxPoDisplay = static_cast<int16_t>(to); }));
        QVERIFY(gSetup.Common.Scan);  // the two rows under SCAN first, while they can be used
        QVERIFY(s.Next(p.cmbCommonResume, "resume time",
                       [](RadioData& d, int to) { d.setup.Common.ResumeTime = static_cast<int16_t>(to); }));
        QVERIFY(s.Flip(p.cmbCommonPTTSCAN, "PTT scan clear",
                       [](RadioData& d) -> bool& { return d.setup.Common.PttScanClear; }));
        QVERIFY(s.Flip(p.cmbCommonScan, "scan", [](RadioData& d) -> bool& { return d.setup.Common.Scan; }));
        QVERIFY(!s.Usable(p.cmbCommonResume));
        QVERIFY(s.Flip(p.cmbCommonDual, "dual watch",
                       [](RadioData& d) -> bool& { return d.setup.Common.DualWatch; }));
        QVERIFY(s.Next(p.cmbCommonWeater, "weather", [](RadioData& d, int to) {
            d.setup.Common.Weather = static_cast<int16_t>(to == 1 ? 3 : 0);
        }));
        // The NMEA lists are never shown.
        QVERIFY(!s.Usable(p.cmbCommonOffset) && !s.Usable(p.cmbCommonMag));
    }

    // The ATIS page: the code typed and left with Tab, then every group box it shows ticked.
    static void EditAtisPage(MainWindow& w, EditSession& s) {
        QVERIFY(ShowPage(w, [](pages::PageSet& p) { p.ShowSetupPanel("ATIS"); }));
        QCOMPARE(EnabledPanel(w), w.pictATIS);
        pages::AtisPage& p = w.Pages().atis;
        auto* code = s.Widget(p.txtATIScode);
        QVERIFY(code && code->isVisible());
        TypeInto(code, "4035551234", true);
        QVERIFY(QApplication::focusWidget() != code);
        // Tab went on to the tree: the check that the next page or command makes first stores the code.
        QVERIFY(w.ValidateActiveControl());
        // The page, shown without a code, left no ATIS group.
        QVERIFY(s.Note("ATIS code", [](RadioData& d) {
            d.setup.Atis.AtisCode = "4035551234";
            d.setup.Atis.AtisUsable = {};
        }));
        for (int g = 0; g < 4; ++g) {
            QVERIFY(s.Tick(p.chkATISChGroup[g], QString("ATIS group %1").arg(g),
                           [g](RadioData& d) { d.setup.Atis.AtisUsable[g] = true; }));
        }
        // The killer groups and the call signs are not shown on these models.
        QVERIFY(!s.Usable(p.chkATISKiller[0]));
        QVERIFY(!s.Usable(p.txtATISMid[0]));
    }

    // The DSC page's three tabs: every list that can be used.
    static void EditDscLists(MainWindow& w, EditSession& s) {
        QVERIFY(ShowPage(w, [](pages::PageSet& p) { p.ShowSetupPanel("DSC"); }));
        QCOMPARE(EnabledPanel(w), w.pictDSC);
        pages::DscPage& p = w.Pages().dsc;
        auto tab = [&w](int i) {
            QTest::mouseClick(w.tbsDSC, Qt::LeftButton, {}, w.tbsDSC->tabRect(i).center());
            return w.Pages().dsc.pictDSCChild[size_t(i)].Enabled();
        };
        using Dsc = DscSetupRec;
        auto flag = [](std::array<bool, 3> Dsc::*a, int i) {
            return [a, i](RadioData& d) -> bool& { return (d.setup.Dsc.*a)[size_t(i)]; };
        };
        auto flag4 = [](std::array<bool, 4> Dsc::*a, int i) {
            return [a, i](RadioData& d) -> bool& { return (d.setup.Dsc.*a)[size_t(i)]; };
        };
        QVERIFY(tab(0));
        for (int i = 0; i < 3; ++i)
            QVERIFY(s.Flip(p.cmbUsableDsc[i], "DSC group", flag(&Dsc::DscChGroup, i)));
        for (int r = 0; r < 4; ++r) {
            if (s.Widget(p.cmbUsableDscPosRequestTX[r])->isHidden()) {
                QVERIFY(s.Flip(p.cmbUsableDscPosRequest[r], "position request", flag4(&Dsc::PosRequest, r)));
            } else {
                QVERIFY(s.FlipPair(p.cmbUsableDscPosRequest[r], p.cmbUsableDscPosRequestTX[r],
                                   "position request", flag4(&Dsc::PosRequest, r),
                                   flag4(&Dsc::PosRequestTX, r)));
            }
        }
        int beeps = 0;
        for (int r = 0; r < 8; ++r) {
            if (s.Widget(p.cmbUsableDscBeepOut[r])->isHidden()) continue;
            ++beeps;
            QVERIFY(s.Flip(p.cmbUsableDscBeepOut[r], "beep out", [r](RadioData& d) -> bool& {
                return d.setup.Dsc.BeepOut[size_t(MapBeepOutIndex(r))];
            }));
        }
        QCOMPARE(beeps, 7);
        QVERIFY(tab(1));
        for (int r = 0; r < 4; ++r) {
            QVERIFY(s.FlipPair(p.cmbUsableDscAllShipsCall[r], p.cmbUsableDscAllShipsCallTX[r],
                               "all ships call", flag4(&Dsc::AllShipsCall, r),
                               flag4(&Dsc::AllShipsCallTX, r)));
            QVERIFY(s.FlipPair(p.cmbUsableDscGroupCall[r], p.cmbUsableDscGroupCallTX[r], "group call",
                               flag4(&Dsc::GroupCall, r), flag4(&Dsc::GroupCallTX, r)));
            QVERIFY(s.FlipPair(p.cmbUsableDscIndividualCall[r], p.cmbUsableDscIndividualCallTX[r],
                               "individual call", flag4(&Dsc::IndividualCall, r),
                               flag4(&Dsc::IndividualCallTX, r)));
        }
        QVERIFY(tab(2));
        for (int i = 0; i < 3; ++i)
            QVERIFY(s.Flip(p.cmbDscDisplay[i], "acknowledge menu", flag(&Dsc::AckMenu, i)));
        QVERIFY(tab(0));
    }

    // What the file does not carry, entered after it was opened: the rotary beep, the User MMSI (once
    // refused) and the directories, with an entry deleted after a No and a Yes.
    static void EditUnfiledFields(MainWindow& w, EditSession& s, BoxAnswers& boxes) {
        ClickTreeNode(w, "Common");
        const bool radioRotary = gSetup.Common.RotaryBeep;  // the radio starts with the new data
        QVERIFY(s.Flip(w.Pages().common.cmbCommonRotary, "rotary beep",
                       [](RadioData& d) -> bool& { return d.setup.Common.RotaryBeep; }));
        // The write takes the byte of the rotary beep from the radio: the radio keeps its own.
        s.edits.back().readBack = [radioRotary](RadioData& d) { d.setup.Common.RotaryBeep = radioRotary; };

        QVERIFY(ShowPage(w, [](pages::PageSet& p) { p.ShowSetupPanel("DSC"); }));
        auto* mmsi = s.Widget(w.Pages().dsc.txtUserMMSI);
        QVERIFY(mmsi && mmsi->isVisible());
        const std::string before = gSetup.Dsc.UserMmsi;
        TypeInto(mmsi, "21100", true);
        QCOMPARE(boxes.seen.size(), size_t(1));
        QCOMPARE(boxes.seen[0].text, QString("Data Error!!"));
        QCOMPARE(boxes.seen[0].title, QString("User MMSI"));
        QCOMPARE(w.focusWidget(), mmsi);
        // Back in the window the focus is in the box, and nothing is checked again.
        QVERIFY(Reactivate(&w));
        QCOMPARE(QApplication::focusWidget(), mmsi);
        QCOMPARE(boxes.seen.size(), size_t(1));
        QCOMPARE(gSetup.Dsc.UserMmsi, before);
        TypeInto(mmsi, "211234567", true);
        QCOMPARE(boxes.seen.size(), size_t(1));
        QVERIFY(QApplication::focusWidget() != mmsi);
        QVERIFY(s.Note("User MMSI", [](RadioData& d) { d.setup.Dsc.UserMmsi = "2112345670"; }));

        pages::IdDirectoryPages& p = w.Pages().idPages;
        // The write sends nothing from 0x3090 on, where the directories lie: the radio keeps its own.
        const auto radioKeeps = [](RadioData&) {};
        struct Entry {
            const char* key;
            const char* name;
            const char* digits;
            const char* stored;
        };
        const Entry entries[] = {{"SM 1", "HARBOUR", "211000001", "2110000010"},
                                 {"SM 2", "MARINA", "211000002", "2110000020"},
                                 {"SG 1", "FLEET", "11000001", "0110000010"}};
        for (const Entry& e : entries) {
            const bool group = e.key[1] == 'G';
            QVERIFY(ShowPage(w, [&e, group](pages::PageSet& ps) {
                if (group) {
                    ps.idPages.ShowGroupIdEntry(e.key);
                } else {
                    ps.idPages.ShowMemoryIdEntry(e.key);
                }
            }));
            QCOMPARE(EnabledPanel(w), w.pictG);
            const int n = e.key[3] - '0';
            auto entry = [group, n](RadioData& d) -> IdEntryRec& {
                return (group ? d.GroupIds() : d.MemoryIds())[size_t(n - 1)];
            };
            QVERIFY(s.Tick(p.chkGEnable, QString("add ") + e.key,
                           [entry](RadioData& d) { entry(d).Enable = true; }));
            s.edits.back().readBack = radioKeeps;
            s.edits.back().ownsBytes = false;  // an entry without an MMSI is not written
            TypeInto(s.Widget(p.txtGPosi), e.name, false);
            auto* box = s.Widget(p.txtGMMSI);
            if (!group && n == 2) {
                // A short MMSI, left for the tree by Tab and then by a click on a node: each is refused
                // with a box of its own and the box keeps the focus.
                TypeInto(box, "21100", true);
                QCOMPARE(boxes.seen.size(), size_t(2));
                QCOMPARE(boxes.seen[1].text, QString("Data Error!!"));
                QCOMPARE(boxes.seen[1].title, QString("Individual Directory MMSI"));
                QVERIFY(Reactivate(&w));
                QCOMPARE(QApplication::focusWidget(), box);
                ClickTreeNode(w, "Usable");
                QCOMPARE(boxes.seen.size(), size_t(3));
                QCOMPARE(boxes.seen[2].title, QString("Individual Directory MMSI"));
                QCOMPARE(EnabledPanel(w), w.pictG);
                QVERIFY(Reactivate(&w));
                QCOMPARE(QApplication::focusWidget(), box);
                QCOMPARE(boxes.seen.size(), size_t(3));
                QVERIFY(gMemoryId[2].Mmsid.empty());
            }
            TypeInto(box, e.digits, true);
            // Tab went on to the tree, which the MMSI reaches as the box is left: stored before any command.
            QCOMPARE(QApplication::focusWidget(), w.tvTreeView);
            QVERIFY(s.Note(
                QString("entry ") + e.key,
                [entry, e](RadioData& d) {
                    entry(d) = IdEntryRec{true, e.name, e.stored};
                },
                radioKeeps));
        }
        // Entry 1 deleted: No keeps it, Yes deletes it and entry 2 moves up.
        QVERIFY(ShowPage(w, [](pages::PageSet& ps) { ps.idPages.ShowMemoryIdEntry("SM 1"); }));
        auto* del = s.Widget<QCheckBox>(p.chkGDelete);
        QVERIFY(del && del->isEnabled() && !del->isChecked());
        const size_t shown = boxes.seen.size();
        boxes.Answer(QMessageBox::No);
        ClickOn(del);
        QVERIFY(Reactivate(&w));
        QCOMPARE(boxes.seen.size(), shown + 1);
        QCOMPARE(boxes.seen.back().text, QString("Are you sure ?"));
        QCOMPARE(boxes.seen.back().title, QString::fromStdString(gAppTitle));
        QVERIFY(!del->isChecked());
        QVERIFY(RecordsOf(gData) == RecordsOf(s.expected));
        boxes.Answer(QMessageBox::Yes);
        ClickOn(del);
        QVERIFY(Reactivate(&w));
        QCOMPARE(boxes.seen.size(), shown + 2);
        QCOMPARE(boxes.seen.back().text, QString("Are you sure ?"));
        QCOMPARE(boxes.unanswerable, 0);
        QVERIFY(s.Note(
            "entry SM 1 deleted",
            [](RadioData& d) {
                d.memoryId[1] = IdEntryRec{true, "MARINA", "2110000020"};
                d.memoryId[2] = IdEntryRec{};
            },
            radioKeeps));
        // The page shows the entry that moved up.
        QCOMPARE(s.Widget<QLineEdit>(p.txtGPosi)->text(), QString("MARINA"));
    }

    // Save As, File > New and Open through the real file dialog: the file brings the records back, and of
    // the image the DSC bytes as the records have them.
    static void SaveNewOpen(MainWindow& w, const QString& path, const RadioData& fresh,
                            const EditSession& s) {
        {
            FileDialogAnswer answer(path);
            w.mnuFileSaveAs->trigger();
            QCOMPARE(answer.shown, 1);
        }
        QVERIFY(Reactivate(&w));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QString::fromStdString(gCurrentFile), path);
        w.mnuFileNew->trigger();
        QTRY_VERIFY(!w.Timer1.isActive() && w.isEnabled());
        QVERIFY(gData == fresh);
        {
            FileDialogAnswer answer(path);
            w.mnuFileOpen->trigger();
            QCOMPARE(answer.shown, 1);
        }
        QVERIFY(Reactivate(&w));
        QCOMPARE(QString::fromStdString(gCurrentFile), path);
        QVERIFY2(RecordsOf(gData) == RecordsOf(s.expected), qPrintable(RecordDifferences(gData, s.expected)));
        Image want = fresh.image;
        if (Expected(gModelType).dscSetupInImage) {
            const Image dsc = Prepared(s.expected, gModelType, TheClock().Today()).image;
            std::copy(dsc.begin() + 0xA0, dsc.begin() + 0xA7, want.begin() + 0xA0);
        }
        const std::vector<int> diff = Differences(gImage, want, gImageLast);
        QVERIFY2(diff.empty(), qPrintable(Hex(diff)));
    }

    // A transfer command run through the real transfer dialog, which closes by itself after its
    // "Complete!!" box.
    static void RunTransfer(MainWindow& w, QAction* command, const QString& title, BoxAnswers& boxes) {
        const size_t shown = boxes.seen.size();
        const DialogRun run = RunTransferCommand([command] { command->trigger(); });
        QVERIFY(!run.timedOut);
        QCOMPARE(run.title, title);
        QVERIFY(run.closedByItself);
        QVERIFY(Reactivate(&w));
        QCOMPARE(boxes.seen.size(), shown + 1);
        QCOMPARE(boxes.seen.back().text, QString("Complete!!"));
    }

    // The image a read into new data gives from a radio: the blocks of the read plan from the radio, the
    // rest from the new data.
    static Image ReadInto(const Image& fresh, const std::vector<uint8_t>& radio) {
        Image image = fresh;
        for (int block : BuildReadPlan(gImageLast)) {
            for (int a = block; a < block + 16; ++a) image[size_t(a)] = radio[size_t(a)];
        }
        return image;
    }

    // What a radio that held `start` holds after the write of `written`.
    static std::vector<uint8_t> Written(std::vector<uint8_t> start, const RadioData& written) {
        for (const WriteItem& item : BuildWritePlan(written.setup, gImageLast)) {
            for (int i = 0; i < item.length; ++i)
                start[size_t(item.address + i)] = written.image[size_t(item.address + i)];
        }
        return start;
    }

    static void RunUserSession(int model) {
        QtPrompter realBoxes;  // outlive the window
        QtFileDialogs realDialogs;
        TransferShell h;
        MainWindow& w = h.Start(model);
        InstallPrompter(&realBoxes);
        InstallFileDialogs(&realDialogs);
        BoxAnswers boxes;
        const RadioData fresh = gData;
        const auto today = h.clock.Today();
        EditSession s(w, fresh);

        EditUsablePage(w, s);
        if (QTest::currentTestFailed()) return;
        if (Expected(model).lmrBoxUsable) {
            EnableFirstLmrChannel(w, s);
            if (QTest::currentTestFailed()) return;
        }
        EditCommonPage(w, s);
        if (QTest::currentTestFailed()) return;
        EditAtisPage(w, s);
        if (QTest::currentTestFailed()) return;
        if (Expected(model).dscSetupInImage) {
            EditDscLists(w, s);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(w.mDataChanged);
        QVERIFY2(RecordsOf(gData) == RecordsOf(s.expected), qPrintable(RecordDifferences(gData, s.expected)));
        QVERIFY(boxes.seen.empty());
        // The pages store into the records; the image follows them when the radio is programmed.
        QVERIFY(gImage == fresh.image);

        SaveNewOpen(w, h.programDir.path() + "/harbour.dat", fresh, s);
        if (QTest::currentTestFailed()) return;
        if (Expected(model).mmsiDirectories) {
            EditUnfiledFields(w, s, boxes);
            if (QTest::currentTestFailed()) return;
        }

        // Program to Radio against a radio that holds the new data.
        std::vector<uint8_t> radioStart = ImageBytes(fresh);
        Identify(radioStart, model, fresh.image[0xA8]);
        std::string error;
        QVERIFY2(h.StartRadio(model, radioStart, {}, error), error.c_str());
        RunTransfer(w, w.mnuTransferProgram, "Program to Radio", boxes);
        if (QTest::currentTestFailed()) return;
        // The program's data: the records and image prepared from the edits, and what the write itself
        // takes from the radio and fixes.
        auto programmed = [&radioStart](RadioData d) {
            d = Prepared(d, gModelType, TheClock().Today());
            d.image[0x5A] = radioStart[0x5A];
            d.image[0xA8] = static_cast<uint8_t>((d.image[0xA8] & ~0x04) | (radioStart[0xA8] & 0x04));
            d.image[0x1F8] = 0xA1;
            return d;
        };
        const RadioData written = programmed(s.expected);
        QVERIFY2(RecordsOf(gData) == RecordsOf(written), qPrintable(RecordDifferences(gData, written)));
        QVERIFY2(gImage == written.image, qPrintable(Hex(Differences(gImage, written.image, gImageLast))));

        // File > New, Read from Radio: the radio holds the written image in the items of the write plan
        // and its own bytes elsewhere, and the read brought the blocks of its plan into the new data.
        w.mnuFileNew->trigger();
        QTRY_VERIFY(!w.Timer1.isActive() && w.isEnabled());
        QVERIFY(gData == fresh);
        RunTransfer(w, w.mnuTransferRead, "Read from Radio", boxes);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(h.emulator.Stop(), 0);
        const std::vector<uint8_t> radio = Written(radioStart, written);
        QVERIFY(h.emulator.SavedImage() == radio);
        const Image read = ReadInto(fresh.image, radio);
        QVERIFY2(gImage == read, qPrintable(Hex(Differences(gImage, read, gImageLast))));
        // The records read hold every edit; the rotary beep and the directories are the radio's own.
        RadioData again = gData;
        for (const Edit& e : s.edits) (e.readBack ? e.readBack : e.apply)(again);
        QVERIFY2(RecordsOf(again) == RecordsOf(gData), qPrintable(RecordDifferences(again, gData)));

        // Nothing else changed: against the same run without edits, the image read differs in exactly
        // the bytes of the edits that the write sends; those it does not send are the directories'.
        const RadioData untouched = programmed(fresh);
        const std::vector<int> changed =
            Differences(gImage, ReadInto(fresh.image, Written(radioStart, untouched)), gImageLast);
        std::set<int> sent;
        for (const WriteItem& item : BuildWritePlan(written.setup, gImageLast)) {
            for (int i = 0; i < item.length; ++i) sent.insert(item.address + i);
        }
        std::vector<int> ownedSent, ownedKept;
        for (int a : Differences(written.image, untouched.image, gImageLast)) {
            (sent.count(a) && IsReadPlanBlock(a & ~0xF) ? ownedSent : ownedKept).push_back(a);
        }
        QVERIFY2(changed == ownedSent, qPrintable("changed " + Hex(changed) + "\nowned " + Hex(ownedSent)));
        QCOMPARE(ownedKept.empty(), !Expected(model).mmsiDirectories);
        QVERIFY2(std::all_of(ownedKept.begin(), ownedKept.end(), [](int a) { return a >= 0x3200; }),
                 qPrintable(Hex(ownedKept)));
        // Against the new data themselves, the radio's identification and the byte every write fixes
        // differ besides.
        std::set<int> explained(ownedSent.begin(), ownedSent.end());
        explained.insert(0x1F8);
        for (int a = 0; a <= gImageLast; ++a) {
            if (radioStart[size_t(a)] != fresh.image[size_t(a)]) explained.insert(a);
        }
        for (int a : Differences(gImage, fresh.image, gImageLast))
            QVERIFY2(explained.count(a), qPrintable(QString("byte %1").arg(a, 0, 16)));
        // And every edit changes the image by itself.
        RadioData before = fresh;
        Image beforeImage = Prepared(before, model, today).image;
        for (const Edit& e : s.edits) {
            e.apply(before);
            const Image after = Prepared(before, model, today).image;
            QVERIFY2(!e.ownsBytes || after != beforeImage, qPrintable(e.what));
            beforeImage = after;
        }
    }

  private slots:
    void editsOfEverySetupPageReachTheRadio_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("model 5") << 5;
        QTest::newRow("model 0, DSC and directories") << 0;
    }
    void editsOfEverySetupPageReachTheRadio() {
        QFETCH(int, model);
        RunUserSession(model);
    }

    void dscClearChecksTheRadioAndWritesNothing() {
        TransferShell h;
        MainWindow& w = h.Start(0);
        // The radio holds a distress log, which the clear must leave alone.
        std::vector<uint8_t> radio = ImageBytes(gData);
        Identify(radio, 0, gImage[0xA8]);
        for (int a = 0x1E00; a <= 0x1FDF; ++a) radio[size_t(a)] = static_cast<uint8_t>(a * 7);
        std::string error;
        QVERIFY2(h.StartRadio(0, radio, {}, error), error.c_str());
        QVERIFY(ShowPage(w, [](pages::PageSet& p) { p.ShowSetupPanel("DSC"); }));
        w.mDataChanged = false;
        const RadioData before = gData;
        auto* clear = qobject_cast<QPushButton*>(w.WidgetOf(w.Pages().dsc.cmdFClear));
        QVERIFY(clear && clear->isVisible() && clear->isEnabled());

        const DialogRun run = RunTransferCommand([clear] { QTest::mouseClick(clear, Qt::LeftButton); });
        QVERIFY(!run.timedOut);
        QVERIFY(run.opened);
        QCOMPARE(run.title, QString("Clear Distress Log Data"));
        QVERIFY(run.busySeen);
        QVERIFY(run.closedByItself);
        QCOMPARE(gTransferMode, 2);
        QVERIFY(!gTransferDone);
        QVERIFY(BoxTexts(h.prompter).empty());
        // Nothing of the program changed: data, page, edits flag.
        QVERIFY(gData == before);
        QCOMPARE(EnabledPanel(w), w.pictDSC);
        QVERIFY(!w.mDataChanged);
        QCOMPARE(qobject_cast<QLineEdit*>(w.WidgetOf(w.Pages().dsc.txtFCount))->text(),
                 QString::number(gImage[imageaddr::kUserMmsiCount]));

        // The radio was reached and checked, and nothing was written to it.
        QCOMPARE(h.emulator.Stop(), 0);
        QVERIFY(h.emulator.SavedImage() == radio);
        const std::string log = h.emulator.LogText();
        for (const char* request : {"PC> ACMD:002", "PC> #KMPSR", "PC> #KMPRD"})
            QVERIFY2(log.find(request) != std::string::npos, request);
        QVERIFY2(log.find("#KMPWR") == std::string::npos, log.c_str());
    }
};

QTEST_MAIN(SetupEditEndToEndTest)
#include "SetupEditEndToEndTest.moc"
