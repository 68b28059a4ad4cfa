// Texts are UTF-8 in memory, but the radio's text fields hold one byte per character and the boxes, grids
// and reports count, cut and align by characters: every such count goes through these.
//
// A character is a lead byte with the continuation bytes its lead announces. A byte that starts no
// complete sequence (a stray continuation byte, a lead whose sequence is cut short) is a character of its
// own, so a damaged text is neither swallowed nor merged into its neighbours.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The characters of text, each as its own piece.
std::vector<std::string> SplitChars(std::string_view text);
int CountChars(std::string_view text);

// The first / last n characters of text; all of it when it is shorter, "" for n <= 0.
std::string FirstChars(std::string_view text, int n);
std::string LastChars(std::string_view text, int n);

// The text cut or filled with blanks to n characters: its first n with blanks after (PadRight), its last
// n with blanks before (PadLeft). "" for n <= 0.
std::string PadRight(std::string_view text, int n);
std::string PadLeft(std::string_view text, int n);

// The characters as code points and back (a byte that is a character of its own stands for its value).
std::vector<char32_t> DecodeChars(std::string_view text);
std::string EncodeChars(std::span<const char32_t> codePoints);

// Letter case of the ASCII letters a-z / A-Z only, whatever the locale: every other byte, those of a
// UTF-8 sequence included, stays as it is.
char ToUpperAscii(char c);
char ToLowerAscii(char c);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);
// Texts compared with A-Z taken as a-z, byte by byte; the order is that of the unsigned byte values.
bool EqualsIgnoringCaseAscii(std::string_view a, std::string_view b);
bool LessIgnoringCaseAscii(std::string_view a, std::string_view b);
