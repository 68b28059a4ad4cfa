// The SerialPort submenu on a scripted port source: the items, the refresh on every opening, the tick of
// the port in use across rebuilds, the start-up selection and the user's choice in the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "link/qt/SerialPortMenu.h"
#include "model/State.h"
#include "platform/testing/MemorySettingsStore.h"

namespace {

// Registered during static initialization, before the tests run, so that the QApplication exists
// when the first fixture builds its QMenu. Googletest takes ownership of the environment; the
// variable is there to give the call a place at namespace scope.
const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class SerialPortMenuTest : public ::testing::Test {
  protected:
    // The port in use, gComPortNo, is a program global, so it is reset on both sides of a test.
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // The captions of the visible items, in menu order, "(not exist)" included.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (QAction* a : menu.actions())
            if (a->isVisible()) out.push_back(a->text().toStdString());
        return out;
    }
    // The indexes of the ticked port items.
    std::vector<int> Ticked() const {
        // The result holds positions in the list, not port numbers: with ports 2, 4 and 6 listed
        // and port 4 in use it is {1}.
        std::vector<int> out;
        for (int i = 0; i < SerialPortMenu::kItemCount; ++i)
            if (ports.PortItem(i)->isChecked()) out.push_back(i);
        return out;
    }
    // What the submenu signals when it is about to open.
    void Open() { emit menu.aboutToShow(); }

    // ports takes the menu, the store and the source in its constructor, so it is declared after
    // them; it is then also destroyed before them.
    QMenu menu;
    MemorySettingsStore store;
    ScriptedSource source;
    SerialPortMenu ports{&menu, store, source};
};

TEST_F(SerialPortMenuTest, ListsTheMatchedPortsOrOnlyNotExist) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::string> present;
        std::vector<std::string> shown;
    } cases[] = {
        {"no ports", {}, {}, {"(not exist)"}},
        {"a port without a present device", {"COM1"}, {}, {"(not exist)"}},
        {"only the port with a device, in port order",
         {"COM4", "COM1", "COM2"},
         {"USB Serial Port (COM4)", "Prolific (COM2)"},
         {"COM2 Prolific ", "COM4 USB Serial Port "}},
        {"a name with & shows as it is", {"COM3"}, {"R&D Cable (COM3)"}, {"COM3 R&&D Cable "}},
    };
    // The cases run on one submenu in turn, so each update also has to clear away what the case
    // before it showed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source.names = c.names;
        source.present = c.present;
        ports.UpdateComList();
        EXPECT_EQ(Shown(), c.shown);
        // The number of actions stays fixed, "(not exist)" plus kItemCount port items: a rebuild
        // shows and hides items and neither adds nor deletes them.
        EXPECT_EQ(menu.actions().size(), 1 + SerialPortMenu::kItemCount);
    }
}

TEST_F(SerialPortMenuTest, EveryOpeningRebuildsTheItems) {
    source.SetPorts({1});
    ports.Init();
    EXPECT_EQ(Shown(), std::vector<std::string>{"COM1 Port 1 "});
    // Init's own number of queries is left open; the openings are counted from here.
    const int calls = source.calls;

    source.SetPorts({1, 5});  // an adapter plugged in while the program runs
    Open();
    EXPECT_EQ(source.calls, calls + 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"COM1 Port 1 ", "COM5 Port 5 "}));
    Open();
    EXPECT_EQ(source.calls, calls + 2) << "nothing is kept between openings";

    source.SetPorts({});
    Open();
    EXPECT_EQ(Shown(), std::vector<std::string>{"(not exist)"});
}

TEST_F(SerialPortMenuTest, TheTickFollowsThePortInUseAcrossRebuilds) {
    store.values[{"ComPath", "ComNum"}] = "4";
    source.SetPorts({2, 4, 6});
    ports.Init();
    ASSERT_EQ(gComPortNo, 4);
    EXPECT_EQ(Ticked(), std::vector<int>{1});

    struct Step {
        const char* what;
        std::vector<int> ports;
        std::vector<int> ticked;
    } steps[] = {
        {"port 2 gone: port 4 moves up", {4, 6}, {0}},
        {"port 4 gone: nothing ticked", {2, 6}, {}},
        {"no ports at all", {}, {}},
        {"port 4 back at another position", {1, 3, 4}, {2}},
    };
    // The steps build on one another. Port 4 stays in use even while it is unplugged, so it is
    // ticked again once it is back, in the last step at index 2 of 1, 3, 4.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        source.SetPorts(s.ports);
        Open();
        EXPECT_EQ(Ticked(), s.ticked);
        EXPECT_EQ(gComPortNo, 4) << "a rebuild chooses nothing";
    }
    // The one entry is the ComNum placed by the test itself.
    EXPECT_TRUE(store.values.size() == 1) << "a rebuild writes nothing";
}

TEST_F(SerialPortMenuTest, StartUpSelectsTheStoredPortWithoutWriting) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: no setting
        int port;
        std::vector<int> ticked;
    } cases[] = {
        {"stored port listed", "6", 6, {2}},
        {"stored port absent: kept, nothing ticked", "5", 5, {}},
        {"no setting: port 1", nullptr, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Port 0 is in none of the cases, so the expected number must come from Init.
        gComPortNo = 0;
        QMenu m;
        MemorySettingsStore s;
        if (c.stored) s.values[{"ComPath", "ComNum"}] = c.stored;
        const auto storedBefore = s.values;
        // Port 6 stands at index 2 and port 1 at index 0, while 5 is missing from the list.
        source.SetPorts({1, 2, 6});
        SerialPortMenu spm(&m, s, source);
        spm.Init();
        EXPECT_EQ(gComPortNo, c.port);
        std::vector<int> ticked;
        for (int i = 0; i < SerialPortMenu::kItemCount; ++i)
            if (spm.PortItem(i)->isChecked()) ticked.push_back(i);
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(s.values, storedBefore);
    }
}

TEST_F(SerialPortMenuTest, ChoosingAnItemSetsThePortTicksItAloneAndStoresIt) {
    source.SetPorts({3, 7, 12});
    ports.Init();
    // Without a setting the port is 1, which is not among 3, 7 and 12. Nothing is ticked at first,
    // so a later tick comes from the choice.
    ASSERT_EQ(gComPortNo, 1);
    ASSERT_TRUE(Ticked().empty());

    ports.PortItem(1)->trigger();
    EXPECT_EQ(gComPortNo, 7);
    EXPECT_EQ(Ticked(), std::vector<int>{1});
    EXPECT_EQ(store.values.at({"ComPath", "ComNum"}), "7");

    ports.PortItem(2)->trigger();
    EXPECT_EQ(gComPortNo, 12);
    EXPECT_EQ(Ticked(), std::vector<int>{2});
    EXPECT_EQ(store.values.at({"ComPath", "ComNum"}), "12");

    // A checkable QAction outside an exclusive group flips when triggered, so a second choice
    // could take the tick away.
    ports.PortItem(2)->trigger();  // choosing the ticked item again keeps it ticked
    EXPECT_EQ(Ticked(), std::vector<int>{2});

    // Neither "(not exist)" nor an item beyond the list chooses anything.
    store.values.clear();
    // The store was emptied just before, so even writing the same port again would show. With
    // three ports listed, index 3 is the first item beyond the list.
    ports.NoneItem()->trigger();
    ports.PortItem(3)->trigger();
    EXPECT_EQ(gComPortNo, 12);
    EXPECT_EQ(Ticked(), std::vector<int>{2});
    EXPECT_TRUE(store.values.empty());
}

}  // namespace
