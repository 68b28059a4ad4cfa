// Rules of the main window that need no window: the command-line switch, the title bar, the Model menu,
// the toolbar's keys and the mouse wheel of the grids.
#pragma once

#include <string>
#include <string_view>

// True when one word of the command line, split at every single blank, is "/D", letter case ignored.
bool HasDebugSwitch(std::string_view commandLine);

// The file name part of a path (after its last "\" or "/") in lower case; "" when the path ends with a
// separator.
std::string GetLowerFileName(std::string_view path);
// productCode, two blanks, appTitle; with a current file " - " and its lower-case file name.
std::string BuildCaption(std::string_view productCode, std::string_view appTitle,
                         std::string_view currentFile);

// The question of the Model menu's item, for the models whose capability row asks to switch.
std::string ModelSwitchQuestion();
constexpr int kModelSwitchTarget = 4;

// The command a toolbar button runs, by its key compared exactly.
enum class ToolbarCommand { None, New, Open, Save, Print, Program, Read };
ToolbarCommand ToolbarCommandFor(std::string_view key);

// One wheel notification scrolls one row: -1 up for a positive rotation, +1 down for a negative one, 0 (no
// scroll at all) when the notification has no vertical rotation.
int WheelRowStep(int verticalDelta);
