// Message boxes on QMessageBox.
#pragma once

#include <optional>

#include "platform/Prompter.h"

class QtPrompter : public Prompter {
  public:
    // The box is application-modal and comes up over the window in front (DialogParent); it takes input
    // also while the main window is disabled for a long operation.
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override;
    MsgResult ShowWithDefault(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons, MsgResult defaultButton) override;

  private:
    MsgResult Run(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons,
                  std::optional<MsgResult> defaultButton);
};
