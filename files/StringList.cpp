/*
 * Compares and sorts texts byte by byte after folding A-Z to a-z, without any locale.
 */
#include "files/StringList.h"

#include <algorithm>

namespace {
char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Where char is signed, bytes from 0x80 up would otherwise sort before the ASCII letters.
        return static_cast<unsigned char>(Fold(x)) < static_cast<unsigned char>(Fold(y));
    });
}

void SortNamesAscending(std::vector<std::string>& list, int n) {
    // Also stops a negative n, which the cast below would turn into a huge count and so sort the
    // whole list.
    if (n <= 1) return;
    auto end = list.begin() + std::min<size_t>(static_cast<size_t>(n), list.size());
    std::sort(list.begin(), end,
              [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
}
