/*
 * Asks the user for one path through a modal Qt dialog and returns it as text, empty when there is
 * no usable choice. Both public methods go through Ask, where the mode sets the accept and file
 * modes and decides whether the chosen file must exist. Ask turns the request's filter string into
 * Qt's form before it sets up the dialog.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "platform/qt/DialogParent.h"

namespace {

enum class Mode { Open, Save };

std::string Ask(const FileDialogRequest& request, Mode mode) {
    const QStringList filters = ToQtNameFilters(request.filter);
    // On the heap: should its parent go while the dialog is up, the parent takes the dialog along.
    QPointer<QFileDialog> owned = new QFileDialog(DialogParent());
    QFileDialog& dialog = *owned;
    dialog.setWindowModality(Qt::ApplicationModal);
    if (!request.title.empty()) dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    if (mode == Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1, so 2 selects filters.at(1); 0 or a number past the end leaves
        // the dialog's own choice.
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters.at(index));
    }
    dialog.setDirectory(QString::fromStdString(request.folder.string()));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));

    // The arrow goes on top of the override cursor while the dialog waits for input. It is pushed
    // and popped under the same condition, so the caller's cursor comes back.
    const bool wait = QApplication::overrideCursor() != nullptr;
    if (wait) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = RunModal(dialog);
    if (wait) QApplication::restoreOverrideCursor();
    // owned is null here if the parent took the dialog along, and the reference dialog is then
    // dangling, so only owned may be used after RunModal. Deleting a null pointer does nothing.
    const QStringList chosen = owned ? owned->selectedFiles() : QStringList();
    delete owned;
    if (result != QDialog::Accepted || chosen.isEmpty()) return {};
    QString path = QDir::toNativeSeparators(QFileInfo(chosen.first()).absoluteFilePath());
    // A folder or a missing file gives the same empty result as Cancel.
    if (mode == Mode::Open && !QFileInfo(path).isFile()) return {};
    return path.toStdString();
}

}  // namespace

QStringList ToQtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    // Text and pattern go in pairs; a last text without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            // Trimming comes before the comparison: "Text|*.txt; *.*" becomes "Text (*.txt *)".
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        }
        out << parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out;
}

std::string QtFileDialogs::AskOpenFile(const FileDialogRequest& request) {
    return Ask(request, Mode::Open);
}
std::string QtFileDialogs::AskSaveFile(const FileDialogRequest& request) {
    return Ask(request, Mode::Save);
}
