#include "model/TextChars.h"

#include <algorithm>

namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length in bytes of the character that starts at byte i.
size_t CharLength(std::string_view s, size_t i) {
    // The caller must pass i below s.size(). The result is at least 1, which keeps the callers'
    // loops moving; a three-byte lead with just one byte left counts as 1.
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 1;
    }
    return n;
}

// The byte offset after the first n characters.
size_t EndOfChars(std::string_view s, int n) {
    // A zero or negative n gives offset 0, and a large one stops at the end of the text. LastChars
    // and PadLeft rely on this when the text is shorter than n.
    size_t i = 0;
    for (int count = 0; count < n && i < s.size(); ++count) i += CharLength(s, i);
    return i;
}

}  // namespace

std::vector<std::string> SplitChars(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

int CountChars(std::string_view text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
    return count;
}

std::string FirstChars(std::string_view text, int n) {
    return std::string(text.substr(0, EndOfChars(text, n)));
}

std::string LastChars(std::string_view text, int n) {
    if (n <= 0) return "";
    const int count = CountChars(text);
    return std::string(text.substr(EndOfChars(text, count - n)));
}

std::string PadRight(std::string_view text, int n) {
    if (n <= 0) return "";
    const size_t end = EndOfChars(text, n);
    std::string out(text.substr(0, end));
    // The cut falls on a character boundary, so recounting finds at most n characters and the
    // difference cannot go below zero.
    out.append(static_cast<size_t>(n - CountChars(out)), ' ');
    return out;
}

std::string PadLeft(std::string_view text, int n) {
    if (n <= 0) return "";
    const int count = CountChars(text);
    std::string out(count < n ? static_cast<size_t>(n - count) : 0, ' ');
    out += text.substr(EndOfChars(text, count - n));
    return out;
}

std::vector<char32_t> DecodeChars(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLength(text, i);
        const auto b = static_cast<unsigned char>(text[i]);
        // The mask strips the length marker from the lead: 1F, 0F and 07 for two, three and four
        // bytes. C3 A9 gives 3, then 3 * 64 + 29 hex, which is E9.
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

std::string EncodeChars(std::span<const char32_t> codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Six bits go into each continuation byte and the rest into the lead: 20AC becomes E2
            // 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpperAscii(c);
    return out;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLowerAscii(c);
    return out;
}

bool EqualsIgnoringCaseAscii(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

bool LessIgnoringCaseAscii(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(ToLowerAscii(x)) < static_cast<unsigned char>(ToLowerAscii(y));
    });
}
