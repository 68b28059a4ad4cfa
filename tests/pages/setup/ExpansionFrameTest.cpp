// The band-expansion frame: its refresh from the image, the code box's keys and padding, the store into
// the image, and its visibility.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Rules.h"
#include "pages/setup/ExpansionFrame.h"
#include "tests/pages/setup/SetupLayoutCheck.h"
#include "tests/pages/setup/SetupPageFixture.h"

namespace pages {
namespace {

// Keeps the topics asked for in order, so a test can check both the topic and how often it was
// opened.
class RecordingHelp : public HelpService {
  public:
    void ShowTopic(int contextId) override { topics.push_back(contextId); }
    void CloseAll() override {}
    std::vector<int> topics;
};

// Sets up the frame on model 0 data. The controls and the image are checked separately, because a
// code padded in the box is not yet a code stored.
class ExpansionFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartNewData(0);
        frame = std::make_unique<ExpansionFrame>(host, help);
        host.focus.Attach(frame->expandFrame);
    }

    // The tests reach the flag and the code only through the model's own encode and decode
    // functions, so they do not depend on where the image keeps them.
    void SetImageCode(bool enabled, const std::string& code) { EncodeExpandCode(gImage, enabled, code); }
    std::string ImageCode(bool& enabled) const {
        std::string code;
        DecodeExpandCode(gImage, enabled, code);
        return code;
    }

    FakePageHost host;
    RecordingHelp help;
    // Declared last, so it is destroyed before the host and the help service it was given.
    std::unique_ptr<ExpansionFrame> frame;
};

TEST_F(ExpansionFrameTest, ControlsAndVisibility) {
    ExpectInsideContainers(frame->expandFrame);
    EXPECT_EQ(ItemTexts(frame->expandCombo), (std::vector<std::string>{"Enable", "Disable"}));
    EXPECT_EQ(frame->Label2[0].Caption(), "Band Expansion");
    EXPECT_EQ(frame->Label2[1].Caption(), "Password");
    EXPECT_EQ(frame->Command1.Caption(), "Command1");
    EXPECT_EQ(frame->expandPassText.MaxLength(), 4);
    struct Case {
        bool expansion, debug;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    // The two globals work separately: the expansion mode governs the frame and its picture, the
    // debug mode governs the button.
    for (const Case& c : cases) {
        gExpansionMode = c.expansion;
        gDebugMode = c.debug;
        frame->ApplyStartupVisibility();
        EXPECT_EQ(frame->expandFrame.Visible(), c.expansion);
        EXPECT_EQ(frame->pictExpand.Visible(), c.expansion);
        EXPECT_EQ(frame->Command1.Visible(), c.debug);
    }
    // These are globals shared by the whole test program, so they are put back for the tests that
    // follow.
    gExpansionMode = false;
    gDebugMode = false;
}

TEST_F(ExpansionFrameTest, RefreshShowsTheImageAndChangesNothing) {
    struct Case {
        bool enabled;
        std::string code;
        // The list runs opposite to the flag: index 0 is "Enable" and 1 is "Disable". The code is
        // text, so "0907" must keep its leading zero.
        int listIndex;
    } cases[] = {{true, "1234", 0}, {false, "0907", 1}};
    for (const Case& c : cases) {
        SetImageCode(c.enabled, c.code);
        const Image before = gImage;
        host.dataChanged = false;
        frame->ShowExpandCode();
        EXPECT_EQ(frame->expandCombo.ListIndex(), c.listIndex);
        EXPECT_EQ(frame->expandPassText.Text(), c.code);
        EXPECT_EQ(gImage, before);
        EXPECT_FALSE(host.dataChanged);
    }
}

TEST_F(ExpansionFrameTest, ShortCodesArePaddedWithTrailingZerosBeforeTheyAreStored) {
    struct Case {
        std::string typed;
        bool byEnter;  // Enter pressed, else "+" typed
        std::string padded;
    } cases[] = {{"12", true, "1200"}, {"7", false, "7000"}, {"", true, "0000"}, {"4321", true, "4321"}};
    for (const Case& c : cases) {
        // A code that none of the cases can produce, so it is clear whether the image has been
        // written yet.
        SetImageCode(true, "9999");
        frame->ShowExpandCode();
        host.focus.MoveTo(frame->expandPassText);
        EXPECT_EQ(frame->expandPassText.selLength, 4);
        frame->expandPassText.UserBackspace();
        frame->expandPassText.UserTypes(c.typed);
        if (c.byEnter) {
            int key = 13;
            frame->expandPassText_KeyDown(key);
        } else {
            // The plus sign works as a command here: it pads the code and does not itself appear
            // in the text, so "7" becomes "7000".
            frame->expandPassText.UserTypes("+");
        }
        EXPECT_EQ(frame->expandPassText.Text(), c.padded) << c.typed;
        EXPECT_EQ(frame->expandPassText.selStart, 4);
        bool enabled = false;
        // Padding changes only the box; the image waits until the focus leaves.
        EXPECT_EQ(ImageCode(enabled), "9999");
        // Leaving the box stores the code with the list's choice.
        frame->expandCombo.SetListIndex(1);
        // The list was set to "Disable" without having the focus, so it is the box that writes
        // both the code and the flag.
        host.focus.MoveTo(frame->expandCombo);
        EXPECT_EQ(ImageCode(enabled), c.padded);
        EXPECT_FALSE(enabled);
    }
}

// The keys as the user presses them in the box: Enter pads the code in place, Tab pads and stores it as
// the focus goes to the list.
TEST_F(ExpansionFrameTest, EnterAndTabPressedInTheBoxPadTheCode) {
    struct Case {
        const char* typed;
        int keyCode;
        std::string text;
        bool inList;        // the focus went on to the list
        std::string image;  // the code then in the image
    } cases[] = {
        {"12", 13, "1200", false, "9999"},
        {"", 13, "0000", false, "9999"},
        {"12", 9, "1200", true, "1200"},
        {"305", 9, "3050", true, "3050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.keyCode == 9 ? " + Tab" : " + Enter"));
        SetImageCode(true, "9999");
        frame->ShowExpandCode();
        host.focus.MoveTo(frame->expandPassText);
        frame->expandPassText.UserBackspace();
        frame->expandPassText.UserTypes(c.typed);
        // Returns what is left of the key after the handler, with 0 meaning that it was used up.
        const int left = frame->expandPassText.UserKeyDown(c.keyCode);
        EXPECT_EQ(frame->expandPassText.Text(), c.text);
        EXPECT_EQ(frame->expandPassText.selStart, 4);
        // The box uses Tab itself: the window must not move the focus once more.
        if (c.keyCode == 9) {
            EXPECT_EQ(left, 0);
        }
        EXPECT_EQ(host.focus.Has(frame->expandCombo), c.inList);
        EXPECT_EQ(host.focus.Has(frame->expandPassText), !c.inList);
        bool enabled = false;
        // After Enter the focus is still in the box, so the image keeps "9999"; Tab moves on, and
        // that move stores the padded code.
        EXPECT_EQ(ImageCode(enabled), c.image);
        // Leaves the box after the Enter cases too, so the next round enters it afresh with its
        // text selected.
        host.focus.MoveTo(frame->expandCombo);
    }
}

TEST_F(ExpansionFrameTest, LeavingTheBoxPadsWithoutEnter) {
    SetImageCode(true, "0000");
    frame->ShowExpandCode();
    host.focus.MoveTo(frame->expandPassText);
    frame->expandPassText.UserBackspace();
    frame->expandPassText.UserTypes("5a-6");
    EXPECT_EQ(frame->expandPassText.Text(), "56");
    // A short code is completed, never refused, so the move succeeds: "5a-6" is filtered to "56"
    // and stored as "5600".
    EXPECT_TRUE(host.focus.MoveTo(frame->expandCombo));
    bool enabled = false;
    EXPECT_EQ(ImageCode(enabled), "5600");
    EXPECT_TRUE(enabled);
    // The list stores its choice when it is left.
    frame->expandCombo.SetListIndex(1);
    // Choosing an entry alone does not write the flag; this move out of the list does.
    host.focus.MoveTo(frame->expandPassText);
    ImageCode(enabled);
    EXPECT_FALSE(enabled);
    // Set when the list received the focus, and still there after the move back to the box.
    EXPECT_EQ(host.status[1], "[Up]/[Down]:Change of a Selection item.");
}

TEST_F(ExpansionFrameTest, TabGoesToTheListAndHelpOpensItsTopic) {
    host.focus.MoveTo(frame->expandPassText);
    int key = 9;
    frame->expandPassText_KeyDown(key);
    // The handler takes the key by reference and clears it, which keeps Tab from being acted on
    // twice.
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(host.focus.Has(frame->expandCombo));
    frame->Command1.Click();
    EXPECT_EQ(help.topics, std::vector<int>{1012});
}

}  // namespace
}  // namespace pages
