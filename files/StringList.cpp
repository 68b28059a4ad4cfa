#include "files/StringList.h"

#include <algorithm>

#include "model/TextChars.h"

void SortNamesAscending(std::vector<std::string>& list, int n) {
    if (n <= 1) return;
    auto end = list.begin() + std::min<size_t>(static_cast<size_t>(n), list.size());
    std::sort(list.begin(), end,
              [](const std::string& a, const std::string& b) { return LessIgnoringCaseAscii(a, b); });
}
