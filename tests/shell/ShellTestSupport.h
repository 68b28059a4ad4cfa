// What the window tests share: scripted dialogs and help, and a main window started as the program starts
// it, on a program folder and settings of its own.
#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/State.h"
#include "pages/PageSet.h"
#include "pages/fields/qt/FieldEdit.h"
#include "platform/FileDialogs.h"
#include "platform/HelpService.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "platform/testing/MemorySettingsStore.h"
#include "shell/GridWheel.h"
#include "shell/MainWindow.h"

// Answers file dialogs from two queues ("" = cancelled when a queue is empty) and records every request.
class FakeFileDialogs : public FileDialogs {
  public:
    std::string AskOpenFile(const FileDialogRequest& r) override { return Take(r, openAnswers, opened); }
    std::string AskSaveFile(const FileDialogRequest& r) override { return Take(r, saveAnswers, saved); }

    std::deque<std::string> openAnswers, saveAnswers;
    std::vector<FileDialogRequest> opened, saved;

  private:
    static std::string Take(const FileDialogRequest& r, std::deque<std::string>& q,
                            std::vector<FileDialogRequest>& log) {
        log.push_back(r);
        if (q.empty()) return {};
        std::string a = q.front();
        q.pop_front();
        return a;
    }
};

class FakeHelpService : public HelpService {
  public:
    void ShowTopic(int contextId) override { topics.push_back(contextId); }
    void CloseAll() override { ++closeAllCalls; }
    std::vector<int> topics;
    int closeAllCalls = 0;
};

// Records the report commands.
class RecordingReports : public ReportProcedures {
  public:
    void PrintReport(MainWindow&) override { ++prints; }
    void PrintToFile(MainWindow&) override { ++printsToFile; }
    int prints = 0;
    int printsToFile = 0;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Points the user settings at a temporary folder and installs a test's services for its lifetime; the
// program's data are reset on both ends. Declare it after the services and before the window.
class ServiceScope {
  public:
    ServiceScope(Prompter& prompter, Clock& clock, FileDialogs& dialogs, HelpService& help) {
        // Nothing may reach the real user settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        ResetProgramState();
        InstallPrompter(&prompter);
        InstallClock(&clock);
        InstallFileDialogs(&dialogs);
        InstallHelpService(&help);
    }
    ~ServiceScope() {
        InstallHelpService(nullptr);
        InstallFileDialogs(nullptr);
        InstallClock(nullptr);
        InstallPrompter(nullptr);
        ResetProgramState();
    }
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    QTemporaryDir settingsDir;
};

// One main window with its services. Start() runs the load procedure and shows the window.
class ShellHarness {
  public:
    std::filesystem::path Folder() const { return programDir.path().toStdString(); }

    MainWindow& Start(int storedModel = -1) {
        if (storedModel >= 0) store.Write("ModelPath", "ModelNum", std::to_string(storedModel));
        auto reportsOwned = std::make_unique<RecordingReports>();
        reports = reportsOwned.get();
        window = std::make_unique<MainWindow>(MainWindow::Services{store, ui, Folder()}, &pages::MakePageSet,
                                              std::move(reportsOwned));
        window->FormLoad();
        window->show();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(window.get());
        QApplication::processEvents();
        return *window;
    }

    pages::PageSet& Pages() { return window->Pages(); }
    // The widget that shows a page control.
    template <class W = QWidget>
    W* Widget(const pages::Control& c) {
        return qobject_cast<W*>(window->WidgetOf(c));
    }

    // The first LMR channel shown, switched on, with a display number and a receive frequency the check
    // refuses ("1") typed into its box, which keeps the focus: every command's check refuses it with its
    // own "Data Error!!".
    pages::FieldEdit* RefusedFrequency() {
        gSetup.UsableGroup[3].Usable = true;
        window->RefreshTree();
        window->SelectTreeNode("L 1");
        pages::ChannelPage& page = Pages().channel;
        if (!page.chkCEnable.Ticked()) QTest::mouseClick(Widget(page.chkCEnable), Qt::LeftButton);
        auto* number = Widget<pages::FieldEdit>(page.txtCN[0]);
        QTest::mouseClick(number, Qt::LeftButton);
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, "01");
        auto* box = Widget<pages::FieldEdit>(page.txtCRF);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "1");
        return box;
    }
    // The refused frequency mended: a frequency every model takes.
    void MendFrequency() {
        auto* box = Widget<pages::FieldEdit>(Pages().channel.txtCRF);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "150.0000");
    }
    // Every LMR/EXP channel given a receive frequency and a display number: a channel in use without them
    // refuses every change of page.
    static void CompleteExpChannels() {
        for (ChannelRec& rec : gData.ExpTable()) {
            rec.Rxfreq = 150;
            rec.CHDisplayL = "01";
        }
    }
    // The "Data Error!!" boxes shown so far.
    int DataErrors() const {
        return static_cast<int>(
            std::count_if(prompter.boxes.begin(), prompter.boxes.end(),
                          [](const ShownBox& b) { return b.text.rfind("Data Error!!", 0) == 0; }));
    }

    // Closes the modal window that a command opens, once it is up.
    static void CloseModalSoon(std::string* title = nullptr) {
        QTimer::singleShot(50, [title] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                if (title) *title = w->windowTitle().toStdString();
                w->close();
            }
        });
    }

    QTemporaryDir programDir;
    MemorySettingsStore store;
    FakePrompter prompter;
    FakeClock clock;
    FakeFileDialogs dialogs;
    FakeHelpService help;
    NoUiYield ui;
    ServiceScope services{prompter, clock, dialogs, help};
    RecordingReports* reports = nullptr;
    std::unique_ptr<MainWindow> window;  // destroyed first, while the services are installed
};

// A click on a node of the settings tree, its branch opened first.
inline void ClickTreeNode(MainWindow& w, const std::string& key) {
    QTreeWidgetItem* node = w.FindNode(key);
    if (!node) return;
    for (QTreeWidgetItem* p = node->parent(); p; p = p->parent()) p->setExpanded(true);
    w.tvTreeView->scrollToItem(node);
    QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {},
                      w.tvTreeView->visualItemRect(node).center());
}

// A click on the expand sign of a node of the settings tree, which opens or closes its branch.
inline void ClickExpandSign(MainWindow& w, const std::string& key) {
    QTreeWidgetItem* node = w.FindNode(key);
    if (!node) return;
    w.tvTreeView->scrollToItem(node);
    const QRect r = w.tvTreeView->visualItemRect(node);
    QTest::mouseClick(w.tvTreeView->viewport(), Qt::LeftButton, {},
                      QPoint(r.left() - w.tvTreeView->indentation() / 2, r.center().y()));
}

// The one page panel that is enabled; nullptr when none or more than one is.
inline QWidget* EnabledPanel(MainWindow& w) {
    QWidget* found = nullptr;
    for (QWidget* p : w.PagePanels()) {
        if (!w.IsPanelEnabled(p)) continue;
        if (found) return nullptr;
        found = p;
    }
    return found;
}

// The panel in front: the page panel drawn last.
inline QWidget* FrontPanel(MainWindow& w) {
    const std::vector<QWidget*> panels = w.PagePanels();
    QWidget* front = nullptr;
    for (QObject* child : w.pictData->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && std::find(panels.begin(), panels.end(), widget) != panels.end()) front = widget;
    }
    return front;
}

// The middle of a list row's first cell, which the grid's row header shows beside the scrolled columns, in
// the row header's viewport; the row is scrolled into sight first. viewRow: the titles are the header, so
// grid row r is view row r - 1.
inline QPoint RowHeaderCell(QTableView* grid, int viewRow) {
    grid->scrollTo(grid->model()->index(viewRow, grid->columnAt(0)));
    const QHeaderView* header = grid->verticalHeader();
    return {header->width() / 2, header->sectionViewportPosition(viewRow) + header->sectionSize(viewRow) / 2};
}
