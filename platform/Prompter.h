// Message boxes, as the plain C++ layers need them.
#pragma once

#include <string>

enum class MsgIcon { None, Critical, Exclamation, Information, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Shows a modal box and gives the button pressed; its first button is the default one.
    virtual MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons) = 0;
    // The same with another of its buttons as the default one (the one Enter presses).
    virtual MsgResult ShowWithDefault(const std::string& text, const std::string& title, MsgIcon icon,
                                      MsgButtons buttons, MsgResult defaultButton) {
        return Show(text, title, icon, buttons);
    }
};
