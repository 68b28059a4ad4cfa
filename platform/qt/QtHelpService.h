// The help file opened with the desktop's viewer for its kind of file.
#pragma once

#include <functional>
#include <string>

#include "platform/HelpService.h"

class QtHelpService : public HelpService {
  public:
    // Opens a document with the desktop's viewer; true when a viewer took it. QDesktopServices by
    // default, replaceable for tests.
    using Opener = std::function<bool(const std::filesystem::path&)>;
    QtHelpService();
    explicit QtHelpService(Opener opener) : opener_(std::move(opener)) {}

    // A desktop viewer cannot be sent to a topic, so every context number opens the file itself.
    void ShowTopic(int contextId) override;
    // The desktop's viewer runs on its own; there is no window of ours to close.
    void CloseAll() override {}

    int LastContextId() const { return lastContextId_; }

  private:
    Opener opener_;
    int lastContextId_ = -1;
};
