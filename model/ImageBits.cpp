/*
 * Converts between raw bytes of the memory image and the numbers, texts and frequencies kept in
 * them. Functions that take a position in the image test the whole span with InImage first, so a
 * span that doesn't fit reads as zero, false or empty and changes no byte. Text is split into
 * characters before it is encoded, and the reader of each kind of field relies on the filler its
 * writer leaves: FF for characters, F for digits. Frequencies pass through whole units of 0.0001
 * MHz in both directions. Nothing is remembered between calls.
 */
#include "model/ImageBits.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/DecimalRound.h"
#include "model/TextChars.h"

namespace {
// Belongs to neither character set, so it can mark both a rejected character and the unused end of
// a field.
constexpr uint8_t kNoChar = 0xFF;

// Compares with kImageSize - n rather than adding start + n, which could overflow for a large
// start. A length of 0 is accepted, a negative one is not.
bool InImage(int start, int n) {
    return start >= 0 && n >= 0 && start <= kImageSize - n;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Writer set A: channel names, directory names and display fields.
bool InNameSet(char c) {
    return IsAsciiDigit(c) || IsAsciiLetter(c) ||
           std::string_view("-+().*/,_ ").find(c) != std::string_view::npos;
}
// Writer set B: the call signs; the blank is not part of it.
bool InCallSignSet(char c) {
    return IsAsciiDigit(c) || IsAsciiLetter(c) || std::string_view("-/_,").find(c) != std::string_view::npos;
}
// What the call-sign reader keeps: only what the call-sign writer can store, so that a call sign read
// from the radio is written back as it was read (a blank would be stored as FF and vanish next time).
bool InCallSignReaderSet(char c) {
    return InCallSignSet(c);
}

std::string_view TrimTrailingBlanks(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The image code of one character (one UTF-8 sequence): its code when it is a single ASCII byte of
// the set, FF otherwise.
template <typename InSet>
uint8_t CharCode(std::string_view ch, InSet inSet) {
    if (ch.size() != 1 || !inSet(ch[0])) return kNoChar;
    return static_cast<uint8_t>(ch[0]);
}

template <typename InSet>
void WriteChars(Image& image, int start, const std::string& text, int n, InSet inSet) {
    if (!InImage(start, n)) return;
    // Positions count characters, not bytes: a multi-byte character takes one position, stored as
    // FF, and the characters after it keep their places.
    std::vector<std::string> chars = SplitChars(text);
    for (int i = 0; i < n; ++i) {
        // A rejected character leaves FF inside the field: under set A "A#B" becomes 41 FF 42,
        // which ReadImageText returns as "A" because it stops there.
        image[start + i] = i < static_cast<int>(chars.size()) ? CharCode(chars[i], inSet) : kNoChar;
    }
}

// The BCD frequency as a count of 0.0001 MHz: the nibbles as the text "dd.dddd", scanned up to the
// first character that is neither a decimal digit nor the point.
int64_t ScanBcdFreqUnits(const Image& image, int start) {
    if (!InImage(start, 3)) return 0;
    int64_t digits = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (int i = 0; i < 6; ++i) {
        uint8_t byte = image[start + i / 2];
        int nibble = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        // The digits found so far still count. 50 0F gives 5, 0, 0 and stops with digits 500 and
        // one fraction digit; the padding below makes that 500000, or 50.0 MHz.
        if (nibble > 9) break;
        digits = digits * 10 + nibble;
        if (afterPoint) ++fractionDigits;
        // The point lies after the second nibble, so the increment above starts counting with the
        // third.
        if (i == 1) afterPoint = true;
    }
    for (int i = fractionDigits; i < 4; ++i) digits *= 10;
    return digits;
}
}  // namespace

void SetBit(uint8_t& b, int value, int bitNo) {
    if (bitNo < 0 || bitNo > 7) return;
    auto mask = static_cast<uint8_t>(1u << bitNo);
    b = value == 1 ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b & ~mask);
}

int GetBit(uint8_t b, int bitNo) {
    if (bitNo < 0 || bitNo > 7) return 0;
    return (b >> bitNo) & 1;
}

void SetBitField(uint8_t& b, int nBits, int hiBit, int value) {
    // The field's bits that lie inside the byte; its least significant bit is loBit.
    int64_t loBit = static_cast<int64_t>(hiBit) - nBits + 1;
    auto bits = static_cast<uint32_t>(value);
    for (int bit = 7; bit >= 0; --bit) {
        // With nBits 2 and hiBit 2, loBit is 1: bits 2 and 1 are touched and the other six keep
        // their state. Value 2 then sets bit 2 and clears bit 1.
        if (bit > hiBit || bit < loBit) continue;
        int64_t valueBit = bit - loBit;
        // Shifting a 32-bit number by 32 or more is undefined, so field bits beyond the width of
        // value are written as 0.
        SetBit(b, valueBit < 32 ? static_cast<int>((bits >> valueBit) & 1u) : 0, bit);
    }
}

int GetBitField(uint8_t b, int nBits, int hiBit) {
    int64_t loBit = static_cast<int64_t>(hiBit) - nBits + 1;
    int sum = 0;
    for (int bit = 7; bit >= 0; --bit) {
        if (bit > hiBit || bit < loBit) continue;
        int64_t valueBit = bit - loBit;
        // Stops at 30 so that the shift never reaches the sign bit of int.
        if (valueBit < 31) sum += GetBit(b, bit) << valueBit;
    }
    return sum;
}

std::string ByteToBinStr(uint8_t b, int n) {
    std::string s;
    // GetBit returns 0 above bit 7, so n = 10 gives two leading zeros; n of 0 or less gives an
    // empty text.
    for (int bit = n - 1; bit >= 0; --bit) s += GetBit(b, bit) ? '1' : '0';
    return s;
}

int MakeBitMask(int flag, int n) {
    if (flag == 0 || n < 1 || n > 8) return 0;
    return 1 << (n - 1);
}

bool TestBitN(uint8_t b, int n) {
    return n >= 1 && n <= 8 && GetBit(b, n - 1) == 1;
}

bool GetImageBitMsb(const Image& image, int byteIndex, int bitIndex) {
    if (!InImage(byteIndex, 1)) return false;
    // A bitIndex of 8 turns into bit -1, which GetBit reads as 0, so an index outside 0-7 gives
    // false.
    return GetBit(image[byteIndex], 7 - bitIndex) == 1;
}

void SplitWord(uint8_t& hi, uint8_t& lo, int64_t v) {
    if (v < 0 || v > 0xFFFF) v = 0xFFFF;
    hi = static_cast<uint8_t>(v >> 8);
    lo = static_cast<uint8_t>(v & 0xFF);
}

int GetWordBE(const Image& image, int offset) {
    if (!InImage(offset, 2)) return 0;
    return image[offset] << 8 | image[offset + 1];
}

void SetWordBE(Image& image, int offset, int64_t v) {
    if (!InImage(offset, 2)) return;
    SplitWord(image[offset], image[offset + 1], v);
}

int GetWordLE(const Image& image, int offset) {
    if (!InImage(offset, 2)) return 0;
    return image[offset + 1] << 8 | image[offset];
}

void SetWordLE(Image& image, int offset, int64_t v) {
    if (!InImage(offset, 2)) return;
    // The same split as SetWordBE with the two targets exchanged: the high byte goes to the higher
    // address.
    SplitWord(image[offset + 1], image[offset], v);
}

uint8_t EncodeOffset12(int i) {
    if (i < 0) i = 0;
    if (i > 24) i = 24;
    // Bit 4 tells the side and the low four bits the distance from the middle: index 0 gives 0x0C,
    // 11 gives 0x01, 12 gives 0x10 and 24 gives 0x1C.
    return static_cast<uint8_t>(i < 12 ? 12 - i : 0x10 + (i - 12));
}

int DecodeOffset12(uint8_t b) {
    int v = b & 0x1F;
    // 0x1F is what a byte of FF leaves after masking. Without this test it would be clamped below
    // and come out as 24 instead of the middle, 12.
    if (v == 0x00 || v == 0x1F) return 12;
    int m = v & 0x0F;
    // Low nibbles 13-15 have no index of their own; the clamp keeps the result within 0-24.
    if (m > 12) m = 12;
    return (v & 0x10) ? 12 + m : 12 - m;
}

void WriteImageText(Image& image, int start, const std::string& text, int n) {
    WriteChars(image, start, text, n, InNameSet);
}

void WriteImageTextRight(Image& image, int start, std::string& text, int n) {
    if (n < 0) n = 0;
    // The caller's text changes even when the span is outside the image and WriteChars then stores
    // nothing.
    text = PadLeft(text, n);
    WriteChars(image, start, text, n, InCallSignSet);
}

std::string ReadImageText(const Image& image, int start, int n) {
    if (!InImage(start, n)) return "";
    std::string s;
    for (int i = 0; i < n; ++i) {
        auto c = static_cast<char>(image[start + i]);
        if (!InNameSet(c)) break;
        s += c;
    }
    return std::string(TrimTrailingBlanks(s));
}

std::string ReadImageTextAll(const Image& image, int start, int n) {
    if (!InImage(start, n)) return "";
    std::string s;
    for (int i = 0; i < n; ++i) {
        auto c = static_cast<char>(image[start + i]);
        // Skips instead of stopping because right-aligned fields begin with filler: "AB" in three
        // bytes is stored as FF 41 42 and must read back as "AB".
        if (InCallSignReaderSet(c)) s += c;
    }
    return std::string(TrimTrailingBlanks(s));
}

int FilterNameChar(const std::string& ch) {
    std::vector<std::string> chars = SplitChars(ch);
    return chars.empty() ? kNoChar : CharCode(chars[0], InNameSet);
}

int FilterDirChar(const std::string& ch) {
    std::vector<std::string> chars = SplitChars(ch);
    return chars.empty() ? kNoChar : CharCode(chars[0], InCallSignSet);
}

std::string FilterImageChar(uint8_t b) {
    auto c = static_cast<char>(b);
    return InNameSet(c) ? std::string(1, c) : std::string();
}

std::array<uint8_t, 3> EncodeBcdFreq(double f) {
    std::array<uint8_t, 3> out{};
    // Anything the three bytes cannot hold (none, 100 MHz or less, 200 MHz or more) is stored as none.
    if (!(f > 100.0 && f < 200.0)) return out;
    // Rounded as its texts are, so that the radio holds the frequency the user was shown.
    std::optional<int64_t> total = RoundDecimalUnits(f, 4);
    if (!total) return out;
    // Takes off the 100 MHz that the bytes leave out: 156.8 is 1568000 units, leaves 568000 and is
    // stored as 56 80 00.
    int64_t units = *total - 1'000'000;
    // Rounding can move a frequency that passed the first test onto a limit: 199.99996 becomes
    // 2000000 units, and the 1000000 left would need a seventh digit.
    if (units <= 0 || units > 999999) return out;
    int digits[6];
    for (int i = 5; i >= 0; --i) {
        digits[i] = static_cast<int>(units % 10);
        units /= 10;
    }
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(digits[2 * i] << 4 | digits[2 * i + 1]);
    return out;
}

void WriteBcdFreq(Image& image, int start, double f) {
    if (!InImage(start, 3)) return;
    std::array<uint8_t, 3> bytes = EncodeBcdFreq(f);
    for (int i = 0; i < 3; ++i) image[start + i] = bytes[i];
}

double ReadBcdFreq(const Image& image, int start) {
    return static_cast<double>(ScanBcdFreqUnits(image, start)) / 10000.0;
}

double DecodeBcdFreq(const Image& image, int start) {
    // Counted in 0.0001 MHz so that the result is the double nearest to the stored decimal frequency.
    int64_t units = ScanBcdFreqUnits(image, start);
    // Zero units is how EncodeBcdFreq stores none, so it must not come back as 100 MHz.
    if (units <= 0) return 0.0;
    return static_cast<double>(1'000'000 + units) / 10000.0;
}

void EncodeBcdDigits(Image& image, int start, const std::string& text, bool zeroLast) {
    if (!InImage(start, 5)) return;
    // Handled before zeroLast is applied, otherwise a blank MMSI would end in F0 instead of FF.
    if (text.find_first_not_of(' ') == std::string::npos) {
        for (int i = 0; i < 5; ++i) image[start + i] = 0xFF;
        return;
    }
    std::vector<std::string> chars = SplitChars(text);
    auto nibble = [&](int i) -> uint8_t {
        if (i >= static_cast<int>(chars.size())) return 0x0F;  // blank fill
        const std::string& ch = chars[i];
        // Anything but a digit is stored as F, where ReadBcdDigits stops; digits after it are in
        // the image but are not read back.
        return ch.size() == 1 && IsAsciiDigit(ch[0]) ? static_cast<uint8_t>(ch[0] - '0') : 0x0F;
    };
    for (int j = 0; j < 5; ++j) {
        // "123456789" with zeroLast gives 12 34 56 78 90, without it 12 34 56 78 9F. A tenth digit
        // in the text is replaced by the 0.
        uint8_t lo = zeroLast && j == 4 ? 0 : nibble(2 * j + 1);
        image[start + j] = static_cast<uint8_t>(nibble(2 * j) << 4 | lo);
    }
}

std::string ReadBcdDigits(const Image& image, int start) {
    if (!InImage(start, 5)) return "";
    std::string s;
    for (int j = 0; j < 5; ++j) {
        int hi = image[start + j] >> 4;
        if (hi > 9) break;
        s += static_cast<char>('0' + hi);
        int lo = image[start + j] & 0x0F;
        if (lo > 9) break;
        s += static_cast<char>('0' + lo);
    }
    return s;
}

void WriteHexList(Image& image, int start, const std::string& text) {
    constexpr int kCount = 16;
    // The whole list is parsed before the first byte is written, so a refused list leaves the
    // image as it was.
    std::vector<int> values;
    size_t pos = 0;
    while (true) {
        size_t comma = text.find(',', pos);
        std::string_view part(text.data() + pos, (comma == std::string::npos ? text.size() : comma) - pos);
        // For an empty or blank part this is npos, the loop below doesn't run, and the part counts
        // as the value 0.
        size_t i = part.find_first_not_of(" \t");
        int value = 0;
        for (; i < part.size(); ++i) {
            char c = part[i];
            int digit = IsAsciiDigit(c)          ? c - '0'
                        : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                        : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : -1;
            // Ends the number at the first other character without refusing the list, so a blank
            // before the comma does no harm.
            if (digit < 0) break;
            value = value * 16 + digit;
            // Tested after each digit, so value stays at or below 0xFF * 16 + 15 and a long run of
            // digits cannot overflow it.
            if (value > 0xFF) return;
        }
        values.push_back(value);
        if (values.size() > kCount) return;
        if (comma == std::string::npos) break;
        pos = comma + 1;
    }
    if (values.size() != kCount || !InImage(start, kCount)) return;
    for (int i = 0; i < kCount; ++i) image[start + i] = static_cast<uint8_t>(values[i]);
}
