/*
 * Hands the help file to the opener, or shows the no-help box when that cannot be done.
 */
#include "platform/qt/QtHelpService.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <system_error>

QtHelpService::QtHelpService()
    : opener_([](const std::filesystem::path& file) {
          return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
      }) {}

void QtHelpService::ShowTopic(int contextId) {
    lastContextId_ = contextId;
    std::error_code ec;
    // The order matters: the opener is tested before it is called, and only gets an existing
    // regular file. With ec, a failed file check gives false instead of throwing.
    if (HelpFile().empty() || !std::filesystem::is_regular_file(HelpFile(), ec) || !opener_ ||
        !opener_(HelpFile())) {
        ShowNoHelpBox();
    }
}
