/*
 * Records each box, then answers from the queue in order. ShowWithDefault builds on Show, so both
 * kinds of box share one record list and one queue.
 */
#include "platform/testing/FakePrompter.h"

MsgResult FakePrompter::ShowWithDefault(const std::string& text, const std::string& title, MsgIcon icon,
                                        MsgButtons buttons, MsgResult defaultButton) {
    MsgResult r = Show(text, title, icon, buttons);
    // Show has just added this box, so back() is its record. The default button is only recorded
    // and does not affect the answer.
    boxes.back().defaultButton = defaultButton;
    return r;
}

MsgResult FakePrompter::Show(const std::string& text, const std::string& title, MsgIcon icon,
                             MsgButtons buttons) {
    boxes.push_back({text, title, icon, buttons, std::nullopt});
    if (!answers.empty()) {
        // A queued answer is returned as it is, without a check that the box has that button.
        MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        case MsgButtons::RetryCancel:
            return MsgResult::Retry;
        default:
            return MsgResult::Ok;
    }
}
