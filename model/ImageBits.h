// Primitive codecs of the memory image: bits and bit fields, words, name fields, BCD frequencies and
// digit strings, the time-offset code. Bit 0 is the least significant bit; bitmaps are MSB first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/State.h"

// Bit bitNo (0-7) of b becomes 1 when value is exactly 1, else 0; another bitNo leaves b unchanged.
void SetBit(uint8_t& b, int value, int bitNo);
// 1 or 0; 0 for a bitNo outside 0-7.
int GetBit(uint8_t b, int bitNo);
// Writes the low nBits of value into bits hiBit .. hiBit - nBits + 1 (value is masked to the width).
void SetBitField(uint8_t& b, int nBits, int hiBit, int value);
int GetBitField(uint8_t b, int nBits, int hiBit);
// The low n bits of b as "0"/"1", most significant first.
std::string ByteToBinStr(uint8_t b, int n);
// 0 when flag is 0; otherwise 2^(n-1) for n 1-8, 0 for another n.
int MakeBitMask(int flag, int n);
// True when bit n - 1 of b is set (n 1-8); false for another n.
bool TestBitN(uint8_t b, int n);
// True when bit 7 - bitIndex of image[byteIndex] is set (the bitmap convention).
bool GetImageBitMsb(const Image& image, int byteIndex, int bitIndex);

// One bit of the memory image: the byte's address and the bit's number (0-7, 0 the least significant).
struct ImageBit {
    int address;
    int bit;
};
// GetBit and SetBit on the byte of the image that holds the bit.
inline int GetBit(const Image& image, ImageBit b) {
    return GetBit(image[b.address], b.bit);
}
inline void SetBit(Image& image, int value, ImageBit b) {
    SetBit(image[b.address], value, b.bit);
}

// Stores v big-endian into hi, lo. -1 (and every value outside 0..65535) stores FF FF.
void SplitWord(uint8_t& hi, uint8_t& lo, int64_t v);
int GetWordBE(const Image& image, int offset);
void SetWordBE(Image& image, int offset, int64_t v);
// The little-endian words of the priority candidate lists.
int GetWordLE(const Image& image, int offset);
void SetWordLE(Image& image, int offset, int64_t v);

// Time-offset code of the common setup: index 0-24 (12 = 0:00) to the 5-bit code and back.
uint8_t EncodeOffset12(int i);
int DecodeOffset12(uint8_t b);

// Name fields. Writer set A: digits, letters, - + ( ) . * / , _ and blank; FF for anything else and
// after the end of the text. Writer set B (call signs): digits, letters, - / _ , ; FF otherwise.
void WriteImageText(Image& image, int start, const std::string& text, int n);
// Replaces text by its right-aligned form (last n characters after prefixing n blanks), then writes
// it with writer set B.
void WriteImageTextRight(Image& image, int start, std::string& text, int n);
// Name reader: takes bytes of writer set A until the first other byte; trailing blanks removed.
std::string ReadImageText(const Image& image, int start, int n);
// Call-sign reader: takes every byte of writer set B (digits, letters, - / , _), skipping the others.
std::string ReadImageTextAll(const Image& image, int start, int n);
// The code of a one-character text under writer set A or B; 255 outside the set or for an empty text.
int FilterNameChar(const std::string& ch);
int FilterDirChar(const std::string& ch);
// The one-character text of a byte of the name reader's set, "" otherwise.
std::string FilterImageChar(uint8_t b);

// BCD frequency, 3 bytes: f - 100 MHz as "00.0000" one digit per nibble, f rounded to 0.0001 MHz as its
// texts are (half away from zero on its 15 significant digits: 150.00625 stores 50 00 63). f <= 100,
// f >= 200 and a value that rounds to 100 or 200 store 00 00 00.
std::array<uint8_t, 3> EncodeBcdFreq(double f);
void WriteBcdFreq(Image& image, int start, double f);
// The value of the six nibbles read as "dd.dddd", without the 100 MHz offset; the digit scanner stops at
// the first nibble that is not a decimal digit.
double ReadBcdFreq(const Image& image, int start);
// 100 + ReadBcdFreq when that lies strictly between 100 and 200 MHz, else 0.
double DecodeBcdFreq(const Image& image, int start);

// BCD digit string, 5 bytes, ten digits. Empty or blank text stores FF x 5; zeroLast forces the tenth
// nibble to 0 (the MMSI fields).
void EncodeBcdDigits(Image& image, int start, const std::string& text, bool zeroLast);
std::string ReadBcdDigits(const Image& image, int start);

// A list of exactly 16 comma-separated hexadecimal byte values written to image[start .. start + 15];
// another count, or a value above FF, writes nothing.
void WriteHexList(Image& image, int start, const std::string& text);

// 1 when flag is set, else 0 (the form SetBit needs).
inline int BoolToBit(bool flag) {
    return flag ? 1 : 0;
}
