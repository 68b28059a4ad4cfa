// The line parser of ".dat" files: bracketed section headers and "key=value" lines, names compared
// without regard to letter case. Every section and key is kept, duplicates included, in file order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Real files are a few hundred kilobytes; anything far beyond that is refused unread.
constexpr uintmax_t kMaxSettingFileBytes = 8u << 20;

struct IniKeyRec {
    std::string Key;      // the text before the first "=", blanks trimmed, upper case
    std::string Value;    // the text after it, blanks trimmed, one leading "#" removed
    bool Marked = false;  // the value began with "#" before that removal
};

struct IniSectionRec {
    std::string Name;  // the text between "[" and the first "]", blanks trimmed, upper case
    std::vector<IniKeyRec> Keys;
};

// The parsed file with an index that keeps the search order of a plain walk: the first section of the
// name that holds the key, and the first such key in it.
class IniFile {
  public:
    void Clear();
    void AddSection(std::string name);
    void AddKey(IniKeyRec key);  // to the last section

    const std::vector<IniSectionRec>& Sections() const { return sections_; }
    // The first key of that name in any section of that name; nullptr when there is none.
    const IniKeyRec* Find(std::string_view section, std::string_view key) const;
    // The first key of that name in the first section of that name only (the profile lookup's rule).
    const IniKeyRec* FindInFirstSection(std::string_view section, std::string_view key) const;

  private:
    std::vector<IniSectionRec> sections_;
    std::unordered_map<std::string, std::pair<size_t, size_t>> firstKey_;
    std::unordered_map<std::string, size_t> firstSection_;
};

// Parses the bytes of a file (Windows-1252 text; CR, CR LF and LF end a line).
void ParseIniText(std::string_view bytes, IniFile& out);
// Parses the file; out stays empty when it cannot be read or is larger than kMaxSettingFileBytes.
bool ParseIniFile(const std::filesystem::path& path, IniFile& out);

// The value of key in section, "" when no section of that name holds it.
std::string GetIniValue(const IniFile& ini, std::string_view section, std::string_view key);

// One value as the profile-string service gives it: first section of the name, first key of the name,
// at most 127 characters, "<NONE>" for a missing one; then "" for "<NONE>" and one leading "#" removed.
std::string GetIniString(const IniFile& ini, std::string_view section, std::string_view key);
std::string GetIniString(const std::filesystem::path& path, std::string_view section, std::string_view key);

// The text before the first NUL when that NUL is not the first character; "" when it is, or when the text
// holds no NUL.
std::string TrimAtNul(std::string_view text);

// Blanks (space characters only) removed at both ends.
std::string_view TrimBlanks(std::string_view text);
