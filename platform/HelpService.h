// The program's help: a help file next to the program whose topics are addressed by context numbers.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Platform.h"

// The system's own words when a program has no help to show.
inline constexpr const char* kNoHelpText =
    "Unable to display Help Contents. There is no Help associated with this project.";

class HelpService {
  public:
    virtual ~HelpService() = default;
    // The application's help file; an empty path means none.
    void SetHelpFile(const std::filesystem::path& file) { file_ = file; }
    const std::filesystem::path& HelpFile() const { return file_; }
    // The title of the boxes the help shows (the application's title).
    void SetBoxTitle(const std::string& title) { boxTitle_ = title; }
    const std::string& BoxTitle() const { return boxTitle_; }

    // Shows the topic of a context number (0: the file's contents). Without a help file to show, the
    // "no help" box appears instead.
    virtual void ShowTopic(int contextId) = 0;
    // Closes every help window the program opened.
    virtual void CloseAll() = 0;

  protected:
    void ShowNoHelpBox() { ThePrompter().Show(kNoHelpText, boxTitle_, MsgIcon::Information, MsgButtons::Ok); }

  private:
    std::filesystem::path file_;
    std::string boxTitle_;
};

// Shows nothing but the "no help" box; in use until the program installs its own.
class NoHelpService : public HelpService {
  public:
    void ShowTopic(int) override { ShowNoHelpBox(); }
    void CloseAll() override {}
};

namespace platform_detail {
inline NoHelpService gNoHelpService;
inline HelpService* gHelpService = &gNoHelpService;
}  // namespace platform_detail

inline HelpService& TheHelpService() {
    return *platform_detail::gHelpService;
}
// Installs the help (not owned); nullptr restores the built-in one.
inline void InstallHelpService(HelpService* h) {
    platform_detail::gHelpService = h ? h : &platform_detail::gNoHelpService;
}
