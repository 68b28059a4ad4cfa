// A scripted prompter for tests: records every box and answers from a queue (the first button when the
// queue is empty).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"

struct ShownBox {
    std::string text;
    std::string title;
    MsgIcon icon;
    MsgButtons buttons;
    std::optional<MsgResult> defaultButton;  // set when the box named one other than its first
};

class FakePrompter : public Prompter {
  public:
    MsgResult Show(const std::string& text, const std::string& title, MsgIcon icon,
                   MsgButtons buttons) override;
    // Recorded with its default button; answered as Show answers.
    MsgResult ShowWithDefault(const std::string& text, const std::string& title, MsgIcon icon,
                              MsgButtons buttons, MsgResult defaultButton) override;

    void Answer(MsgResult r) { answers.push_back(r); }

    std::vector<ShownBox> boxes;
    std::deque<MsgResult> answers;
};
