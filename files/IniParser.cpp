#include "files/IniParser.h"

#include "files/Cp1252.h"
#include "files/FileIo.h"
#include "model/TextChars.h"

namespace {

std::string IndexKey(std::string_view section, std::string_view key) {
    // Lines never hold a line feed, so it cannot occur inside a name.
    return ToUpperAscii(section) + '\n' + ToUpperAscii(key);
}

class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool More() const { return pos_ < text_.size(); }
    std::string_view Next() {
        size_t start = pos_;
        size_t end = text_.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            pos_ = text_.size();
            return text_.substr(start);
        }
        pos_ = end + 1;
        // CR LF counts as one line end; without this step the LF would come out as an extra empty
        // line.
        if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return text_.substr(start, end - start);
    }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

IniKeyRec MakeKey(std::string_view line, size_t eq) {
    IniKeyRec k;
    k.Key = ToUpperAscii(TrimBlanks(line.substr(0, eq)));
    std::string_view v = TrimBlanks(line.substr(eq + 1));
    // Only one "#" is taken off: "Key = ##5" gives Key "KEY", Value "#5" and Marked true.
    if (!v.empty() && v[0] == '#') {
        k.Marked = true;
        v.remove_prefix(1);
    }
    k.Value = std::string(v);
    return k;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(' ');
    return text.substr(b, e - b + 1);
}

void IniFile::Clear() {
    // The maps hold positions in sections_, so all three have to be emptied together.
    sections_.clear();
    firstKey_.clear();
    firstSection_.clear();
}

void IniFile::AddSection(std::string name) {
    // emplace keeps the entry of an earlier section of the same name. It runs before push_back,
    // while size() is still the new section's index and name has not been moved from.
    firstSection_.emplace(name, sections_.size());
    sections_.push_back(IniSectionRec{std::move(name), {}});
}

void IniFile::AddKey(IniKeyRec key) {
    if (sections_.empty()) return;
    IniSectionRec& s = sections_.back();
    // The index string must be built as in IndexKey, so both names have to arrive in upper case. A
    // duplicate key is still stored in the list, but the index keeps the first.
    firstKey_.emplace(s.Name + '\n' + key.Key, std::make_pair(sections_.size() - 1, s.Keys.size()));
    s.Keys.push_back(std::move(key));
}

const IniKeyRec* IniFile::Find(std::string_view section, std::string_view key) const {
    auto it = firstKey_.find(IndexKey(section, key));
    if (it == firstKey_.end()) return nullptr;
    // The pointer leads into sections_ and is good only until the file is changed or cleared.
    return &sections_[it->second.first].Keys[it->second.second];
}

const IniKeyRec* IniFile::FindInFirstSection(std::string_view section, std::string_view key) const {
    auto it = firstSection_.find(ToUpperAscii(section));
    if (it == firstSection_.end()) return nullptr;
    const std::string upperKey = ToUpperAscii(key);
    for (const IniKeyRec& k : sections_[it->second].Keys) {
        if (k.Key == upperKey) return &k;
    }
    return nullptr;
}

void ParseIniText(std::string_view bytes, IniFile& out) {
    out.Clear();
    const std::string text = Cp1252ToUtf8(bytes);
    // The reader and its lines are views into text, which therefore has to stay alive for the
    // whole loop.
    LineReader lines(text);
    std::string_view current;
    bool haveCurrent = false;  // a line is waiting to be looked at as a possible header
    // haveCurrent keeps the loop going when the last line of the file is itself a header, as "[B]"
    // in "[A]", "[B]".
    while (lines.More() || haveCurrent) {
        if (!haveCurrent) current = lines.Next();
        haveCurrent = false;
        if (current.empty() || current[0] != '[') continue;  // lines outside a header are ignored
        std::string_view rest = current.substr(1);
        size_t close = rest.find(']');
        if (close == std::string_view::npos || close == 0) continue;  // "[]" or no "]"
        out.AddSection(ToUpperAscii(TrimBlanks(rest.substr(0, close))));
        while (lines.More()) {
            std::string_view line = lines.Next();
            size_t eq = line.find('=');
            // Tested before the bracket, so inside a section "[x=1" is a key named "[X" and no
            // header.
            if (eq != std::string_view::npos && eq >= 1) {
                out.AddKey(MakeKey(line, eq));
            } else if (line.find('[') != std::string_view::npos) {
                // Ends the section; the line itself may be the next header.
                current = line;
                haveCurrent = true;
                break;
            }
        }
    }
}

bool ParseIniFile(const std::filesystem::path& path, IniFile& out) {
    out.Clear();
    std::string bytes;
    if (!ReadWholeFile(path, kMaxSettingFileBytes, bytes, nullptr)) return false;
    ParseIniText(bytes, out);
    return true;
}

std::string GetIniValue(const IniFile& ini, std::string_view section, std::string_view key) {
    const IniKeyRec* k = ini.Find(section, key);
    return k ? k->Value : std::string();
}

std::string TrimAtNul(std::string_view text) {
    size_t nul = text.find('\0');
    if (nul == std::string_view::npos || nul == 0) return {};
    return std::string(text.substr(0, nul));
}

std::string GetIniString(const IniFile& ini, std::string_view section, std::string_view key) {
    constexpr size_t kBufferSize = 128;
    const IniKeyRec* k = ini.FindInFirstSection(section, key);
    std::string value = k ? (k->Marked ? "#" : "") + k->Value : std::string("<NONE>");
    // The service fills a buffer of 128 characters and ends the text with a NUL.
    std::string buffer = FirstChars(value, static_cast<int>(kBufferSize) - 1);
    // TrimAtNul gives "" for text without a NUL, so a short value such as "1" needs this padding
    // to come through.
    buffer.resize(kBufferSize, '\0');
    std::string result = TrimAtNul(buffer);
    // Compared before the "#" is removed, so a value of "#<NONE>" comes back as "<NONE>".
    if (result == "<NONE>") return {};
    if (!result.empty() && result[0] == '#') result.erase(0, 1);
    return result;
}

std::string GetIniString(const std::filesystem::path& path, std::string_view section, std::string_view key) {
    IniFile ini;
    ParseIniFile(path, ini);
    return GetIniString(ini, section, key);
}
