// File dialogs on QFileDialog.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileDialogs.h"

// The dialog is application-modal and comes up over the window in front (DialogParent).
class QtFileDialogs : public FileDialogs {
  public:
    std::string AskOpenFile(const FileDialogRequest& request) override;
    std::string AskSaveFile(const FileDialogRequest& request) override;
};

// "text|pattern|text|pattern" as Qt name filters: each text with its patterns in brackets, blanks between
// patterns, "*.*" as "*" (every file, with or without a dot). The dialog shows the texts alone.
QStringList ToQtNameFilters(const std::string& filter);
