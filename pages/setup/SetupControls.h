// The state of a tab strip whose widget the window owns.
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

}  // namespace pages
