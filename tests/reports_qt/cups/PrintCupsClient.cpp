// The program's File > Print on a print service chosen by the environment (CUPS_SERVER), its printer
// dialog answered as told: "print <queue>" picks the queue and prints, "cancel" cancels. Exits 0 when
// the dialog came up once and no message box did; the caller checks what reached the queue.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <cstdio>

#include "model/Models.h"
#include "platform/Platform.h"
#include "platform/qt/QtPrompter.h"
#include "reports/qt/PrintReportQt.h"
#include "tests/reports_qt/PrintPdfSupport.h"

namespace {

class DialogAnswer : public QObject {
  public:
    QString queue;  // empty: cancel
    int dialogs = 0;
    int boxes = 0;
    bool queueFound = false;

    DialogAnswer() { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        if (auto* dialog = qobject_cast<QPrintDialog*>(o)) {
            ++dialogs;
            QPointer<QPrintDialog> p(dialog);
            QTimer::singleShot(0, this, [this, p] { Answer(p); });
        } else if (auto* box = qobject_cast<QMessageBox*>(o)) {
            ++boxes;
            std::fprintf(stderr, "message box: %s\n", qPrintable(box->text()));
            QPointer<QMessageBox> p(box);
            QTimer::singleShot(0, this, [p] {
                if (p) p->accept();
            });
        }
        return false;
    }

  private:
    void Answer(QPrintDialog* dialog) {
        if (!dialog) return;
        if (queue.isEmpty()) {
            dialog->reject();
            return;
        }
        for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            const int i = combo->findText(queue);
            if (i < 0) continue;
            combo->setCurrentIndex(i);
            queueFound = true;
        }
        if (!queueFound) std::fprintf(stderr, "the dialog does not offer %s\n", qPrintable(queue));
        dialog->accept();
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || (args[1] == "print" && args.size() < 3)) {
        std::fprintf(stderr, "usage: %s print <queue> | cancel\n", argv[0]);
        return 2;
    }
    QtPrompter prompter;
    InstallPrompter(&prompter);
    print_pdf::ResetForPrint();
    gModelType = 5;
    gAppTitle = "PC Program for KV510 Series";
    gCurrentFile = "/home/skipper/boats/Harbour.dat";  // the job is named after it
    BuildNewData(gData, gModelType, BandExpansionCodes{}, print_pdf::kToday);
    for (UsableGroupRec& g : gSetup.UsableGroup) g.Usable = true;
    gSetup.ExpGroup.Usable = true;
    gModelName = GetModelName(gImage, gModelType);

    DialogAnswer answer;
    if (args[1] == "print") answer.queue = args[2];
    QWidget window;
    window.show();
    RunPrintReport(&window);  // what File > Print runs once the focused field is accepted
    InstallPrompter(nullptr);

    std::printf("model name: %s\n", gModelName.c_str());
    if (answer.dialogs != 1) std::fprintf(stderr, "the printer dialog came up %d times\n", answer.dialogs);
    if (QApplication::overrideCursor()) std::fprintf(stderr, "the wait pointer is still on\n");
    const bool ok = answer.dialogs == 1 && answer.boxes == 0 && !QApplication::overrideCursor() &&
                    (answer.queue.isEmpty() || answer.queueFound);
    return ok ? 0 : 1;
}
