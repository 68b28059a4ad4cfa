// The Windows-1252 code page of ".dat" and template files, converted to and from the UTF-8 text of the
// records at the edge.
#pragma once

#include <string>
#include <string_view>

// Every byte becomes its character. The five bytes that 1252 leaves undefined (81 8D 8F 90 9D) become the
// control characters of the same number, as Windows converts them, so that they survive a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Every character that 1252 cannot hold, and every byte that is not part of a valid UTF-8 sequence,
// becomes "?".
std::string Utf8ToCp1252(std::string_view text);
