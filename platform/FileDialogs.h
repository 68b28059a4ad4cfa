// File dialogs, as the commands need them: a path to open or to save under, chosen with a filter and a
// start folder; empty when the user cancels.
#pragma once

#include <filesystem>
#include <string>

struct FileDialogRequest {
    std::string title;             // "" gives the system's own title ("Open", "Save As")
    std::filesystem::path folder;  // the folder the dialog starts in
    std::string filter;            // "dat files(*.dat)|*.dat|All files(*.*)|*.*": text and pattern pairs
    int filterIndex = 1;           // the entry selected first, counted from 1
    std::string fileName;          // the text of the file name box
};

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The full path of an existing file; "" when cancelled.
    virtual std::string AskOpenFile(const FileDialogRequest& request) = 0;
    // The full path to save under (the dialog asks before an existing file is replaced); "" when cancelled.
    virtual std::string AskSaveFile(const FileDialogRequest& request) = 0;
};

// Until the program installs its dialogs every request counts as cancelled.
class NoFileDialogs : public FileDialogs {
  public:
    std::string AskOpenFile(const FileDialogRequest&) override { return {}; }
    std::string AskSaveFile(const FileDialogRequest&) override { return {}; }
};

namespace platform_detail {
inline NoFileDialogs gNoFileDialogs;
inline FileDialogs* gFileDialogs = &gNoFileDialogs;
}  // namespace platform_detail

inline FileDialogs& TheFileDialogs() {
    return *platform_detail::gFileDialogs;
}
// Installs the dialogs (not owned); nullptr restores the built-in ones.
inline void InstallFileDialogs(FileDialogs* d) {
    platform_detail::gFileDialogs = d ? d : &platform_detail::gNoFileDialogs;
}
