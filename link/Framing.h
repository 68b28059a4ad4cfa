// The clone protocol's frames and text fields: command frames with their XOR checksum, the checks of
// received lines, and the hexadecimal encodings of addresses, lengths and data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Result codes of the receiving primitives.
namespace linkcode {
constexpr int kOk = 0;
constexpr int kCancelled = 1;
constexpr int kTimeOut = 3;
constexpr int kRadioError = 8;  // the radio answered "ERROR"
constexpr int kOther = -1;      // an unexpected text, or CR not followed by LF
}  // namespace linkcode

// Command and reply words.
namespace linkword {
constexpr std::string_view kCmdOk = "#CMDOK";
constexpr std::string_view kCmdSm = "#CMDSM";  // wrong checksum
constexpr std::string_view kCmdUn = "#CMDUN";  // unknown answer
constexpr std::string_view kCmdEr = "#CMDER";  // not a data answer
constexpr std::string_view kCmdSy = "#CMDSY";
constexpr std::string_view kStatusRequest = "#KMPSR";
constexpr std::string_view kStatusAnswer = "#KMPSD";
constexpr std::string_view kReadRequest = "#KMPRD";
constexpr std::string_view kDataAnswer = "#KMPDT";
constexpr std::string_view kWriteRequest = "#KMPWR";
constexpr std::string_view kAcmd = "ACMD:002";
constexpr std::string_view kError = "ERROR";
constexpr uint8_t kHandshake = 0x50;     // "P"
constexpr uint8_t kHandshakeAck = 0x30;  // "0"
constexpr uint8_t kCan = 0x18;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;
constexpr char kTab = '\t';
}  // namespace linkword

constexpr int kBlockSize = 16;

using Bytes = std::vector<uint8_t>;

uint8_t CalcXorChecksum(std::span<const uint8_t> bytes);
uint8_t CalcXorChecksum(std::string_view text);

// Upper-case hexadecimal: the address as its last four digits, a length or checksum as its last two.
std::string HexAddr4(uint32_t address);
std::string HexByte2(uint32_t value);

// The word, TAB, each non-empty parameter followed by TAB, the checksum of all that as two digits, CR LF.
Bytes BuildCommand(std::string_view word, std::string_view p1 = {}, std::string_view p2 = {},
                   std::string_view p3 = {});

// A received hexadecimal field: digits of either case from the left up to the first other character;
// 0 when it does not begin with a digit. Values beyond 32 bits stay at the largest.
uint32_t ReadHexLenient(std::string_view field);

// A received line without CR LF: its last two characters, read as hexadecimal, equal the XOR of all
// characters before them. False for fewer than 3 characters.
bool VerifyChecksum(std::string_view line);

// The rest of a line after its head, split at TAB; field 0 is what comes before the first TAB.
std::vector<std::string> SplitFields(std::string_view rest);

// Two digits per byte of bytes[address .. address + count - 1]; bytes outside the span are not read.
std::string ImageToHex(std::span<const uint8_t> bytes, int address, int count);
// Stores length bytes, each read from two characters, into dest at address. False, and nothing is stored,
// when the bytes would lie outside dest or there are too few characters.
bool HexToImage(std::string_view chars, std::span<uint8_t> dest, int address, int length);

// The nearest whole percent of part / whole, an exact half going to the even number; 0 when whole <= 0.
int RoundPercent(int64_t part, int64_t whole);
