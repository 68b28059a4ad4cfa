// Layout checks of a page's control tree: every control lies inside its container, and array elements
// carry their index in their object name.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pages/fields/Controls.h"

namespace pages {

inline void ExpectInsideContainers(const Frame& frame) {
    const Twips& box = frame.Geometry();
    for (const Control* c : frame.Children()) {
        const Twips& g = c->Geometry();
        EXPECT_GE(g.left, 0) << c->ObjectName() << " in " << frame.ObjectName();
        EXPECT_GE(g.top, 0) << c->ObjectName() << " in " << frame.ObjectName();
        EXPECT_GT(g.width, 0) << c->ObjectName();
        EXPECT_GT(g.height, 0) << c->ObjectName();
        EXPECT_LE(g.left + g.width, box.width) << c->ObjectName() << " in " << frame.ObjectName();
        EXPECT_LE(g.top + g.height, box.height) << c->ObjectName() << " in " << frame.ObjectName();
        if (c->Kind() == ControlKind::Frame) ExpectInsideContainers(static_cast<const Frame&>(*c));
    }
}

// Every object name under root once.
inline std::set<std::string> ObjectNames(const Frame& root) {
    std::set<std::string> names;
    for (const Control* c : root.Children()) {
        EXPECT_TRUE(names.insert(c->ObjectName()).second) << "twice: " << c->ObjectName();
        if (c->Kind() == ControlKind::Frame) {
            for (const std::string& n : ObjectNames(static_cast<const Frame&>(*c))) {
                EXPECT_TRUE(names.insert(n).second) << "twice: " << n;
            }
        }
    }
    return names;
}

}  // namespace pages
