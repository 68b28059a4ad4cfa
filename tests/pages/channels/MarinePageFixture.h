// A channel page on the new data of one model, with a fake main window and clock, for the tests of the
// marine channels, the enable rule and the power fields.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/State.h"
#include "tests/pages/channels/ChannelPageFixture.h"

namespace pages {

// The marine slots of channel 16 and of the simplex channel 01A.
constexpr int kSlot16 = 32;
constexpr int kSlot01A = 3;

class MarinePageFixture : public ChannelPageFixture {
  protected:
    // New data of the model, the page built and initialised as a new data set does it.
    void StartModel(int model) {
        page.reset();
        host = FakePageHost{};
        BuildPage(model);
    }

    // Only the given slots of table enabled.
    static void EnableOnly(std::vector<ChannelRec>& table, std::initializer_list<int> slots) {
        for (ChannelRec& rec : table) rec.Enable = false;
        for (int slot : slots) table[slot].Enable = true;
    }

    // The marine channel selected in the tree and shown as the page dispatch does: the tree has the
    // focus while the page is filled, and the data-changed flag is kept.
    void ShowMarine(const std::string& prefix, int slot) {
        host.selectedKey = prefix + " " + std::to_string(slot);
        std::vector<ChannelRec>& table = prefix == "PU" ? gChUsa : prefix == "PI" ? gChInt : gChCan;
        host.treeHasFocus = true;
        const bool saved = host.dataChanged;
        page->DispP_CH(table[slot]);
        host.dataChanged = saved;
        host.treeHasFocus = false;
    }

    // The user clicks a check box: it takes the focus and toggles.
    void Click(CheckBox& box) {
        host.focus.MoveTo(box);
        box.SetValue(box.Ticked() ? 0 : 1);
    }
};

// Runs a fixture test body for every model index.
class MarinePageEveryModel : public MarinePageFixture, public ::testing::WithParamInterface<int> {};

}  // namespace pages
