// A channel page on the new data of one model, with a fake main window, prompter and clock, for the tests
// of the LMR/EXP channels.
#pragma once

#include <string>

#include "model/State.h"
#include "tests/pages/channels/ChannelPageFixture.h"

namespace pages {

class ExpPageFixture : public ChannelPageFixture {
  protected:
    // The page on new data of the model, dated by the fake clock on the given day, boxes under the
    // program's title.
    void StartModel(int model, int year = 2026, unsigned month = 6, unsigned day = 15) {
        // A test may start again: nothing of the page before may stay behind.
        host.focus.Reset();
        page.reset();
        host.enabled.clear();
        prompter.boxes.clear();
        clock.SetDate(year, month, day);
        BuildPage(model, "PC Program for KV510 Series");
    }

    // An LMR record in use that can be edited on its LMR page.
    ChannelRec& LmrRecord(int n, double rx = 150.5, double tx = 151.5) {
        ChannelRec& rec = gChExp[n];
        rec.LmrExp = true;
        rec.Enable = true;
        rec.Group = {};
        rec.CHDisplayL = "12";
        rec.CHDisplayR = "2";
        rec.Rxfreq = rx;
        rec.Txfreq = tx;
        return rec;
    }

    // The page of record n in the LMR list ("L n") or the EXP list ("E n"), selected and shown.
    void Show(int n, bool isLmr) {
        host.selectedKey = std::string(isLmr ? "L " : "E ") + std::to_string(n);
        page->DispExpChannelChild(host.selectedKey, isLmr);
    }

    // The focus put into a box as a click does, then the text typed over the selected text.
    void TypeInto(TextBox& box, const std::string& text) {
        host.focus.MoveTo(box);
        box.UserTypes(text);
    }
};

}  // namespace pages
