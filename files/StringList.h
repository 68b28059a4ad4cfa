// Texts compared without regard to letter case (the letters A-Z and a-z), and the sort of a list of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool LessIgnoringCase(std::string_view a, std::string_view b);

// Sorts entries 0 .. n-1 ascending, ignoring letter case (the order of the Destination menu); entries from
// n on are not touched. Entries that differ only in letter case keep no particular order.
void SortNamesAscending(std::vector<std::string>& list, int n);
