// The key hints status panel 1 shows while a control of a page, or the settings tree, has the focus.
#pragma once

namespace pages {

inline constexpr const char* kCheckHint = "[Space]:An effective and invalid change.";
inline constexpr const char* kComboHint = "[Up]/[Down]:Change of a Selection item.";
// Option buttons and the settings tree.
inline constexpr const char* kArrowsHint = "[Up]/[Down]/[Left]/[Right]:Change of a Selection item.";

}  // namespace pages
