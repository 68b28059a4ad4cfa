// The key hints status panel 1 shows while a control of a page, the settings tree or a channel list grid
// has the focus.
#pragma once

namespace pages {

inline constexpr const char* kCheckHint = "[Space]:An effective and invalid change.";
inline constexpr const char* kComboHint = "[Up]/[Down]:Change of a Selection item.";
// Option buttons and the settings tree.
inline constexpr const char* kArrowsHint = "[Up]/[Down]/[Left]/[Right]:Change of a Selection item.";
// The channel list grids.
inline constexpr const char* kGridHint = "[Double click],[Enter]:Jump the Setting screen.";
// The name box of a channel, marine, LMR/EXP or weather.
inline constexpr const char* kChannelNameHint = "A maximum of 12 characters";

}  // namespace pages
