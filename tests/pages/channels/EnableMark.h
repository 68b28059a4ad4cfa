// The mark that follows the name of a channel that is on, in its tree node and in the enable column of the
// LMR/EXP lists, as the user reads it.
#pragma once

#include <string>

inline const std::string kEnableMark = "[Enable]";
