// Two controls of the setup pages that the common controls do not offer: the state of a tab strip whose
// widget the window owns, and a push button.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "pages/fields/Controls.h"

namespace pages {

// A tab strip: its tab captions, the selected tab (0 for the first) and whether it is shown. Each tab
// leads to a child frame of the page; the page's click handler raises it.
struct TabStrip {
    std::vector<std::string> tabs;
    int selected = 0;
    bool visible = true;
    Twips geometry;
};

// A push button. It shows its caption as a label does; a click runs onClick.
class CommandButton : public Label {
  public:
    CommandButton(Frame* parent, std::string name, std::string caption, int index = -1)
        : Label(parent, std::move(name), std::move(caption), index) {
        centred = true;
    }
    bool CanFocus() const override { return true; }
    void Click() {
        if (onClick) onClick();
    }
    std::function<void()> onClick;
};

}  // namespace pages
