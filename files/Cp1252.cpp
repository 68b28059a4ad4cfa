/*
 * Converts text between the Windows-1252 code page and UTF-8, with a Unicode character as the step
 * between the two. One table serves both directions: it is indexed by byte on the way to UTF-8 and
 * searched by character on the way back. Neither conversion reports failure, since what 1252
 * cannot hold comes out as a question mark.
 */
#include "files/Cp1252.h"

#include <array>
#include <cstdint>

namespace {

// Characters of the bytes 80-9F; the undefined bytes map to themselves.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the longest form needed, because the callers pass a table entry or a plain byte.
// For example 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Outside 80-9F the byte equals the character, so the search is needed for the table's characters
// alone: 0x20AC sits at index 0 and gives 0x80.
int ToCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes one UTF-8 sequence at text[i] and gives its length; a byte that does not start a valid sequence
// (overlong forms and surrogates included) gives the length 1 and the character -1.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& c) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = b(i);
    size_t n = 0;
    // The smallest character that needs a sequence of n bytes. C0 80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        n = 2, min = 0x80, c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3, min = 0x800, c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, c = lead & 0x07;
    } else {
        c = static_cast<char32_t>(-1);
        return 1;
    }
    if (i + n > text.size()) {
        c = static_cast<char32_t>(-1);
        return 1;
    }
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            c = static_cast<char32_t>(-1);
            return 1;
        }
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = static_cast<char32_t>(-1);
        return 1;
    }
    return n;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<uint8_t>(ch);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own: the decoded length is at least 1, even for a bad byte, so
    // it ends.
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        i += DecodeUtf8(text, i, c);
        int b = c == static_cast<char32_t>(-1) ? -1 : ToCp1252(c);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}
