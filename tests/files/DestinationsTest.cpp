// The Destination menu's logic on fixture folders: which destinations are offered, in which order, which
// one is applied at new data and on a choice, and what is stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/Destinations.h"
#include "files/StringList.h"
#include "files/UserSettings.h"
#include "model/Codec.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/Rules.h"
#include "model/TextChars.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "platform/testing/MemorySettingsStore.h"
#include "tests/files/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using Names = std::vector<std::string>;
// A fixed date, so that data sets built at different moments of a test can be compared as equal.
constexpr year_month_day kToday{year(2026), June, day(15)};

// Each test gets its own folder, settings store and data set. The menu's hooks work on these
// members, so a test sees the menu's effects in d and in the counters.
class DestinationsTest : public ::testing::Test {
  protected:
    // The program state is global and outlives a test, so it is reset first. The data set is built
    // last, when the plans and the clock are in place.
    void SetUp() override {
        ResetProgramState();
        gAppTitle = "PC Program for KV510 Series";
        InitChannelPlan();
        LoadWxPlan();
        InstallClock(&clock);
        d = NewData();
    }
    // The clock is a member of the fixture, so the global pointer to it must go before the fixture
    // does.
    void TearDown() override { InstallClock(nullptr); }

    // Builds for the current value of model; a test that changes model must do so before calling
    // this.
    RadioData NewData() {
        RadioData n;
        BuildNewData(n, model, BandExpansionCodes{}, kToday);
        return n;
    }
    // A valid template image whose USA channel 16 carries the given name.
    void WriteTemplate(const std::string& fileName, const std::string& ch16 = "TEMPLATE") {
        // The name must be in the record before EncodeImage carries it into the image. The single
        // bytes are patched afterwards, so they stand in the file whatever the encoder wrote
        // there.
        RadioData t = NewData();
        t.chUsa[32].ChTag = ch16;
        EncodeImage(t, model, kToday);
        t.image[0x3FF2] = 2;
        SetDestinationBits(t.image, 0);
        t.image[0xA8] |= 0x10;  // the template's own destination byte
        dir.Write(fileName, std::string(reinterpret_cast<const char*>(t.image.data()), t.image.size()));
    }
    // The hooks capture the fixture, and initNewData assigns to the same d that the tests pass to
    // Choose. The template or built-in is therefore applied on top of the fresh data.
    DestinationMenu Menu() {
        DestinationMenu::Hooks hooks;
        hooks.initNewData = [this] {
            ++newData;
            d = NewData();
        };
        hooks.refreshTree = [this] { ++refreshes; };
        hooks.selectGeneralNode = [this] { ++generalShown; };
        return DestinationMenu(store, prompter, dir.Path(), hooks);
    }

    // The model selects both the settings key, here "IniFileName_5", and the file suffix, here
    // "_01FE.ini".
    int model = 5;
    TempFolder dir;
    FakeClock clock;
    FakePrompter prompter;
    MemorySettingsStore store;
    RadioData d;
    int newData = 0, refreshes = 0, generalShown = 0;
};

// With nothing stored, the default is KV510-usa, which sorts behind KV490-usa and so has index 1.
TEST_F(DestinationsTest, EmptyFolderOffersTheBuiltInsAndAppliesTheFirst) {
    // Both destination bits start opposite to what KV510-usa needs, so the result shows that each
    // of them is written.
    d.image[0xA8] = 0xDF;  // bit 5 clear, bit 4 set
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_EQ(menu.Entries(), (Names{"KV490-usa", "KV510-usa"}));
    EXPECT_EQ(menu.TickedIndex(), 1);
    EXPECT_EQ(d.image[0xA8], 0xEF);  // bit 5 set, bit 4 cleared, the rest kept
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(store.values.empty());  // building never stores the choice
    EXPECT_TRUE(prompter.boxes.empty());
}

// Only the entry of the current model counts: the name stored for model 4 would tick index 1, the
// one for model 5 ticks index 0.
TEST_F(DestinationsTest, TheStoredDestinationOfTheModelIsApplied) {
    store.Write("IniFilePath", "IniFileName_5", "kv490-USA");  // any letter case
    store.Write("IniFilePath", "IniFileName_4", "KV510-usa");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_EQ(menu.TickedIndex(), 0);
    EXPECT_EQ(d.image[0xA8] & 0x30, 0x00);
}

// A stored name that matches no entry does not fall back to the default as a missing setting does:
// nothing is ticked and the data stay as they were.
TEST_F(DestinationsTest, AStoredNameNoLongerOfferedAppliesNothing) {
    for (const char* stored : {"Gone", "../../Europe", ""}) {
        store.Write("IniFilePath", "IniFileName_5", stored);
        RadioData n = NewData();
        const RadioData before = n;
        DestinationMenu menu = Menu();
        menu.Build(n, model);
        EXPECT_EQ(menu.TickedIndex(), -1) << stored;
        EXPECT_EQ(n, before) << stored;
    }
}

// An entry is the file name up to its first underscore, and "-" sorts before the digits, so the
// template comes first and the default KV510-usa moves to index 2.
TEST_F(DestinationsTest, OneTemplateIsOfferedBesideTheBuiltInsAndLoadsWhenChosen) {
    WriteTemplate("KV-Harbour_01FE.ini");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_EQ(menu.Entries(), (Names{"KV-Harbour", "KV490-usa", "KV510-usa"}));
    EXPECT_EQ(menu.TickedIndex(), 2);

    // An accepted choice shows one question, selects the General node, rebuilds the data once,
    // loads the template and stores its name.
    EXPECT_TRUE(menu.Choose(d, model, 0));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Do yo want to change to KV-Harbour?");
    EXPECT_EQ(prompter.boxes[0].buttons, MsgButtons::OkCancel);
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(generalShown, 1);
    EXPECT_EQ(newData, 1);
    EXPECT_EQ(menu.TickedIndex(), 0);
    EXPECT_EQ(d.chUsa[32].ChTag, "TEMPLATE");
    EXPECT_EQ(d.image[0xA8] & 0x30, 0x10);  // the template's own destination bits
    EXPECT_EQ(store.Read("IniFilePath", "IniFileName_5", ""), "KV-Harbour");

    // The template is applied again at the next new data.
    DestinationMenu again = Menu();
    RadioData n = NewData();
    again.Build(n, model);
    EXPECT_EQ(again.TickedIndex(), 0);
    EXPECT_EQ(n.chUsa[32].ChTag, "TEMPLATE");
}

// A comparison by character code would put "KVb" before "kvA", since capitals come first; ignoring
// case gives A before b.
TEST_F(DestinationsTest, EntriesAreSortedIgnoringLetterCase) {
    WriteTemplate("KVb_01FE.ini");
    WriteTemplate("kvA_01FE.ini");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_EQ(menu.Entries(), (Names{"KV490-usa", "KV510-usa", "kvA", "KVb"}));
}

// The list stops at ten entries, so the last two templates and both built-ins are left out. The
// contents are no image, and building the list still succeeds.
TEST_F(DestinationsTest, TwelveTemplatesOfferTheFirstTenAndNoBuiltIn) {
    for (int i = 1; i <= 12; ++i) {
        char name[32];
        // Odd numbers give "KV01_01FE.ini", even ones "kv02_01fe.INI", so prefix, suffix and
        // extension are all matched without regard to case.
        std::snprintf(name, sizeof name, i % 2 ? "KV%02d_01FE.ini" : "kv%02d_01fe.INI", i);
        dir.Write(name, "not read until chosen");
    }
    DestinationMenu menu = Menu();
    const RadioData before = d;
    menu.Build(d, model);
    EXPECT_EQ(menu.Entries(),
              (Names{"KV01", "kv02", "KV03", "kv04", "KV05", "kv06", "KV07", "kv08", "KV09", "kv10"}));
    EXPECT_EQ(menu.TickedIndex(), -1);  // the stored default is not offered
    EXPECT_EQ(d, before);
}

// Prefix, model suffix and the end of the name must all fit, and the entry must be a file, not a
// folder.
TEST_F(DestinationsTest, OnlyTemplatesOfTheModelCount) {
    WriteTemplate("Europe_01FE.ini");    // no "KV" in the name
    WriteTemplate("KV-Other_01EA.ini");  // another model's suffix
    WriteTemplate("KV-Copy_01FE.ini.bak");
    fs::create_directories(dir / "KV-Folder_01FE.ini");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_EQ(menu.Entries(), (Names{"KV490-usa", "KV510-usa"}));

    // Building again with the same menu starts a new list: the model 4 template appears and
    // nothing of the former list is doubled.
    model = 4;
    RadioData m4 = NewData();
    menu.Build(m4, model);
    EXPECT_EQ(menu.Entries(), (Names{"KV-Other", "KV490-usa", "KV510-usa"}));
}

// The template takes the place of the built-in instead of standing beside it, and the entry keeps
// the file's spelling. The default KV510-usa still finds it, because names are compared without
// case.
TEST_F(DestinationsTest, ATemplateNamedLikeABuiltInIsTreatedAsATemplate) {
    WriteTemplate("kv510-USA_01fe.INI", "MINE");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    EXPECT_TRUE(menu.DestFile1Found());
    EXPECT_FALSE(menu.DestFile2Found());
    EXPECT_EQ(menu.Entries(), (Names{"KV490-usa", "kv510-USA"}));
    EXPECT_EQ(menu.TickedIndex(), 1);
    EXPECT_EQ(d.chUsa[32].ChTag, "MINE");  // the image was loaded, not only the bits set

    // Selecting the entry that is already ticked reads the file again, so the edit is lost.
    d.chUsa[32].ChTag = "EDITED";
    ASSERT_TRUE(menu.Select(d, model, 1));
    EXPECT_EQ(d.chUsa[32].ChTag, "MINE");
    EXPECT_EQ(store.Read("IniFilePath", "IniFileName_5", ""), "kv510-USA");
}

TEST_F(DestinationsTest, AFailingTemplateKeepsThePreviousTickAndStoresNothing) {
    // Two underscores: the entry "KV" names "KV_01FE.ini", which does not exist.
    WriteTemplate("KV_A_01FE.ini");
    // The size is right but the code words are not, so this file fails its identity check, while
    // the entry "KV" fails for want of a file.
    dir.Write("KV-Broken_01FE.ini", std::string(16384, '\0'));
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    ASSERT_EQ(menu.Entries(), (Names{"KV", "KV-Broken", "KV490-usa", "KV510-usa"}));
    ASSERT_EQ(menu.TickedIndex(), 3);

    // Box 0 is the question and box 1 the error. Choose returns true although the load failed: the
    // result says that the question was passed, not that the template was applied.
    for (int index : {0, 1}) {
        prompter.boxes.clear();
        EXPECT_TRUE(menu.Choose(d, model, index));
        ASSERT_EQ(prompter.boxes.size(), 2u);
        EXPECT_EQ(prompter.boxes[1].text, "IniFileRead Error!!");
        EXPECT_EQ(prompter.boxes[1].icon, MsgIcon::Exclamation);
        EXPECT_EQ(menu.TickedIndex(), 3);
        EXPECT_TRUE(store.values.empty());
    }
    // The data stay those of a new data set.
    EXPECT_EQ(d.chUsa, NewData().chUsa);

    // At new data a failing stored template ticks nothing and shows nothing.
    store.Write("IniFilePath", "IniFileName_5", "KV-Broken");
    prompter.boxes.clear();
    menu.Build(d, model);
    EXPECT_EQ(menu.TickedIndex(), -1);
    EXPECT_TRUE(prompter.boxes.empty());
}

// Without a question the data are still rebuilt: "EDITED" gives way to "DISTRESS", the default
// name of slot 32.
TEST_F(DestinationsTest, ChoosingTheTickedItemAsksNothingAndAppliesItAgain) {
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    ASSERT_EQ(menu.TickedIndex(), 1);
    d.chUsa[32].ChTag = "EDITED";
    EXPECT_TRUE(menu.Choose(d, model, 1));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(newData, 1);
    EXPECT_EQ(d.chUsa[32].ChTag, "DISTRESS");
    EXPECT_EQ(store.Read("IniFilePath", "IniFileName_5", ""), "KV510-usa");
    EXPECT_EQ(clock.sleptMs, 500);
}

// Cancel returns before any hook runs, and an index beyond the two entries is refused in the same
// way.
TEST_F(DestinationsTest, CancelOnTheQuestionChangesNothing) {
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    const RadioData before = d;
    prompter.Answer(MsgResult::Cancel);
    EXPECT_FALSE(menu.Choose(d, model, 0));
    EXPECT_EQ(menu.TickedIndex(), 1);
    EXPECT_EQ(d, before);
    EXPECT_EQ(newData + generalShown, 0);
    EXPECT_TRUE(store.values.empty());
    EXPECT_FALSE(menu.Choose(d, model, 7));  // a hidden item
}

TEST_F(DestinationsTest, AnOpenedFileTicksTheBuiltInOfItsDestinationBit) {
    WriteTemplate("KV-Harbour_01FE.ini");
    DestinationMenu menu = Menu();
    menu.Build(d, model);
    // The tick starts on the template, so each later tick on a built-in must come from the image.
    ASSERT_TRUE(menu.Select(d, model, 0));
    Image image{};
    image[0xA8] = 0x20;
    menu.TickForLoadedImage(image);
    EXPECT_EQ(menu.Entries()[menu.TickedIndex()], "KV510-usa");
    // 0xDF has every bit but bit 5 set, which shows that bit 4 plays no part in the tick.
    image[0xA8] = 0xDF;
    menu.TickForLoadedImage(image);
    EXPECT_EQ(menu.Entries()[menu.TickedIndex()], "KV490-usa");
    EXPECT_EQ(store.Read("IniFilePath", "IniFileName_5", ""), "KV-Harbour");
}

TEST(SortNamesAscending, SortsTheFirstNEntriesIgnoringCase) {
    std::vector<std::string> list{"delta", "Bravo", "alpha", "Charlie", "zulu", "echo"};
    SortNamesAscending(list, 4);
    EXPECT_EQ(list, (Names{"alpha", "Bravo", "Charlie", "delta", "zulu", "echo"}));
    SortNamesAscending(list, 100);  // more than the list holds
    EXPECT_EQ(list, (Names{"alpha", "Bravo", "Charlie", "delta", "echo", "zulu"}));
    std::vector<std::string> untouched{"b", "a"};
    SortNamesAscending(untouched, 1);
    SortNamesAscending(untouched, 0);
    SortNamesAscending(untouched, -3);
    EXPECT_EQ(untouched, (Names{"b", "a"}));
    std::vector<std::string> same{"ab", "AB", "Ab"};
    SortNamesAscending(same, 3);
    for (const std::string& s : same) EXPECT_TRUE(EqualsIgnoringCaseAscii(s, "ab"));
}

}  // namespace
