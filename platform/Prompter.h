// Message boxes, as the plain C++ layers need them.
#pragma once

#include <string>

enum class MsgIcon { None, Critical, Exclamation, Information, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a modal box and gives the button pressed.
    virtual MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                           MsgButtons buttons) = 0;
};
