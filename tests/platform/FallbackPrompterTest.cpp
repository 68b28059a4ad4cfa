// The prompter in use before the program installs its own: nobody sees its boxes, so each answer is the
// one that lets nothing go ahead.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/testing/FakePrompter.h"

TEST(FallbackPrompter, AnswersWhatChangesNothing) {
    InstallPrompter(nullptr);
    struct Case {
        MsgButtons buttons;
        MsgResult firstButton;  // the default a box would have
        MsgResult answer;
    } cases[] = {
        {MsgButtons::Ok, MsgResult::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Ok, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::Yes, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Yes, MsgResult::Cancel},
        {MsgButtons::RetryCancel, MsgResult::Retry, MsgResult::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        EXPECT_EQ(ThePrompter().Show("Overwrite?", "t", MsgIcon::Question, c.buttons), c.answer);
        // A default button is what Enter would press; nobody presses it here.
        EXPECT_EQ(
            ThePrompter().ShowWithDefault("Overwrite?", "t", MsgIcon::Question, c.buttons, c.firstButton),
            c.answer);
    }
}

TEST(FallbackPrompter, ComesBackWhenAnInstalledOneGoes) {
    FakePrompter installed;
    InstallPrompter(&installed);
    EXPECT_EQ(ThePrompter().Show("q", "t", MsgIcon::Question, MsgButtons::YesNo), MsgResult::Yes);
    InstallPrompter(nullptr);
    EXPECT_EQ(ThePrompter().Show("q", "t", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(installed.boxes.size(), 1u);
}
