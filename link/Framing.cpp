/*
 * Turns values into the protocol's text and back, without touching the port or keeping any state.
 * Outgoing frames come from BuildCommand, which adds its own checksum through HexByte2. On the way
 * in, VerifyChecksum judges a whole line before SplitFields cuts up what follows its head.
 * ImageToHex and HexToImage carry image bytes as two digits each, built on the same HexByte2 and
 * ReadHexLenient as the short fields.
 */
#include "link/Framing.h"

#include <limits>

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

// Puts the digit of the low four bits in front at each turn, so 0x1A3 grows as "3", "A3", "1A3".
// Zero returns early because the loop would leave the string empty.
std::string ShortHex(uint32_t v) {
    if (v == 0) return "0";
    std::string s;
    while (v != 0) {
        s.insert(s.begin(), kHexDigits[v & 0xF]);
        v >>= 4;
    }
    return s;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void Append(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

uint8_t CalcXorChecksum(std::span<const uint8_t> bytes) {
    uint8_t x = 0;
    for (uint8_t b : bytes) x ^= b;
    return x;
}

uint8_t CalcXorChecksum(std::string_view text) {
    uint8_t x = 0;
    for (char c : text) x ^= static_cast<uint8_t>(c);
    return x;
}

// Padding first and then keeping the tail: a value wider than the field loses its high digits.
std::string HexAddr4(uint32_t address) {
    // 0x1A becomes "0001A" and then "001A"; 0x12345 becomes "00012345" and then "2345".
    std::string s = "000" + ShortHex(address);
    return s.substr(s.size() - 4);
}

std::string HexByte2(uint32_t value) {
    std::string s = "0" + ShortHex(value);
    return s.substr(s.size() - 2);
}

Bytes BuildCommand(std::string_view word, std::string_view p1, std::string_view p2, std::string_view p3) {
    Bytes frame;
    Append(frame, word);
    frame.push_back(linkword::kTab);
    for (std::string_view p : {p1, p2, p3}) {
        // An empty parameter drops its TAB too, so later ones move up a field.
        if (p.empty()) continue;
        Append(frame, p);
        frame.push_back(linkword::kTab);
    }
    Append(frame, HexByte2(CalcXorChecksum(frame)));
    frame.push_back(linkword::kCr);
    frame.push_back(linkword::kLf);
    return frame;
}

uint32_t ReadHexLenient(std::string_view field) {
    uint64_t v = 0;
    for (char c : field) {
        int d = HexDigitValue(c);
        if (d < 0) break;
        v = v * 16 + static_cast<uint64_t>(d);
        // Tested after each digit, so v fits 32 bits before the next multiplication and cannot
        // wrap.
        if (v > std::numeric_limits<uint32_t>::max()) return std::numeric_limits<uint32_t>::max();
    }
    return static_cast<uint32_t>(v);
}

bool VerifyChecksum(std::string_view line) {
    if (line.size() < 3) return false;
    // In "AB03" the body gives 0x41 ^ 0x42 = 0x03, which matches the tail.
    std::string_view body = line.substr(0, line.size() - 2);
    return CalcXorChecksum(body) == ReadHexLenient(line.substr(line.size() - 2));
}

std::vector<std::string> SplitFields(std::string_view rest) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t tab = rest.find(linkword::kTab, start);
        if (tab == std::string_view::npos) {
            fields.emplace_back(rest.substr(start));
            return fields;
        }
        fields.emplace_back(rest.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string ImageToHex(std::span<const uint8_t> bytes, int address, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // Added in 64 bits, so a large address cannot overflow before the range test.
        int64_t at = static_cast<int64_t>(address) + i;
        if (at < 0 || at >= static_cast<int64_t>(bytes.size())) break;
        s += HexByte2(bytes[static_cast<size_t>(at)]);
    }
    return s;
}

bool HexToImage(std::string_view chars, std::span<uint8_t> dest, int address, int length) {
    if (address < 0 || length < 0) return false;
    if (static_cast<int64_t>(address) + length > static_cast<int64_t>(dest.size())) return false;
    if (chars.size() < static_cast<size_t>(length) * 2) return false;
    for (int i = 0; i < length; ++i) {
        dest[static_cast<size_t>(address + i)] =
            static_cast<uint8_t>(ReadHexLenient(chars.substr(static_cast<size_t>(i) * 2, 2)));
    }
    return true;
}

int RoundPercent(int64_t part, int64_t whole) {
    if (whole <= 0) return 0;
    int64_t num = part * 100;
    int64_t q = num / whole;
    int64_t r = num % whole;
    // Division truncates towards zero; this turns a negative part's quotient into the floor, with
    // r in 0 to whole - 1.
    if (r < 0) {
        r += whole;
        --q;
    }
    // 1 of 200 is a tie at 0 and stays 0; 3 of 200 is a tie at 1 and becomes 2.
    if (2 * r > whole || (2 * r == whole && (q & 1) != 0)) ++q;
    return static_cast<int>(q);
}
