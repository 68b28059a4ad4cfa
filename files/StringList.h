// The sort of a list of texts.
#pragma once

#include <string>
#include <vector>

// Sorts entries 0 .. n-1 ascending, ignoring letter case (the order of the Destination menu); entries from
// n on are not touched. Entries that differ only in letter case keep no particular order.
void SortNamesAscending(std::vector<std::string>& list, int n);
