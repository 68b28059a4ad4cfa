#include "files/Destinations.h"

#include <algorithm>
#include <system_error>

#include "files/ImageFiles.h"
#include "files/StringList.h"
#include "files/UserSettings.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Models.h"
#include "model/Rules.h"
#include "model/TextChars.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPauseMs = 500;

// The folder search's pattern "*KV*" + suffix + ".ini", letter case ignored.
bool IsTemplateName(const std::string& name, const std::string& lowerEnding) {
    std::string lower = ToLowerAscii(name);
    if (lower.size() < lowerEnding.size() ||
        lower.compare(lower.size() - lowerEnding.size(), std::string::npos, lowerEnding) != 0) {
        return false;
    }
    return lower.substr(0, lower.size() - lowerEnding.size()).find("kv") != std::string::npos;
}

}  // namespace

std::vector<std::string> FindTemplateDestinations(const fs::path& folder, int model) {
    const std::string ending = ToLowerAscii(GetModelFileSuffix(model) + ".ini");
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        std::string name = it->path().filename().string();
        if (IsTemplateName(name, ending) && it->is_regular_file(typeError)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (LessIgnoringCaseAscii(a, b)) return true;
        if (LessIgnoringCaseAscii(b, a)) return false;
        return a < b;
    });
    if (names.size() > static_cast<size_t>(kMaxDestinations)) names.resize(kMaxDestinations);
    for (std::string& n : names) n = n.substr(0, n.find('_'));
    return names;
}

DestinationMenu::DestinationMenu(SettingsStore& store, Prompter& prompter, fs::path programFolder,
                                 Hooks hooks)
    : store_(store), prompter_(prompter), folder_(std::move(programFolder)), hooks_(std::move(hooks)) {}

void DestinationMenu::RefreshTree() const {
    if (hooks_.refreshTree) hooks_.refreshTree();
}

bool DestinationMenu::Apply(RadioData& d, int model, const std::string& caption) {
    if (EqualsIgnoringCaseAscii(caption, kDestName1) && !destFile1Found_) {
        SetDestinationBits(d.image, 1);
        return true;
    }
    if (EqualsIgnoringCaseAscii(caption, kDestName2) && !destFile2Found_) {
        SetDestinationBits(d.image, 0);
        return true;
    }
    // Only a file found in the program's folder is ever loaded; with none, the load fails as for a
    // missing file.
    return FileReadIni(FindFileIgnoringCase(folder_, TemplateFileName(caption, model)), d, model);
}

void DestinationMenu::Build(RadioData& d, int model) {
    entries_ = FindTemplateDestinations(folder_, model);
    auto offered = [&](const std::string& name) {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const std::string& e) { return EqualsIgnoringCaseAscii(e, name); });
    };
    destFile1Found_ = offered(kDestName1);
    destFile2Found_ = offered(kDestName2);
    if (!destFile1Found_ && entries_.size() < static_cast<size_t>(kMaxDestinations))
        entries_.push_back(kDestName1);
    if (!destFile2Found_ && entries_.size() < static_cast<size_t>(kMaxDestinations))
        entries_.push_back(kDestName2);
    SortNamesAscending(entries_, static_cast<int>(entries_.size()));
    ticked_ = -1;

    const std::string stored = ReadDestinationSetting(store_, model, kDestName1);
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const std::string& e) { return EqualsIgnoringCaseAscii(e, stored); });
    if (it == entries_.end()) return;  // no longer offered: the new data keep their bits
    if (Apply(d, model, *it)) {
        ticked_ = static_cast<int>(it - entries_.begin());
        RefreshTree();
    }
}

bool DestinationMenu::Select(RadioData& d, int model, int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
    // Remembered because the tick is cleared while the entry is applied, and a failure has to
    // bring it back.
    const int previous = ticked_;
    ticked_ = -1;
    const std::string caption = entries_[index];
    if (Apply(d, model, caption)) {
        ticked_ = index;
        // Written only after the entry was applied, so a template that fails does not become the
        // stored destination that the next Build applies.
        WriteDestinationSetting(store_, model, caption);
        RefreshTree();
        return true;
    }
    prompter_.Show("IniFileRead Error!!", gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
    if (previous >= 0) ticked_ = previous;
    return false;
}

bool DestinationMenu::Choose(RadioData& d, int model, int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return false;
    // Choosing the ticked entry again skips the question, yet still starts new data and applies
    // the entry afresh.
    if (index != ticked_) {
        MsgResult answer = prompter_.Show("Do yo want to change to " + entries_[index] + "?", gAppTitle,
                                          MsgIcon::Exclamation, MsgButtons::OkCancel);
        if (answer != MsgResult::Ok) return false;
    }
    if (hooks_.selectGeneralNode) hooks_.selectGeneralNode();
    TheClock().SleepMs(kPauseMs);
    if (hooks_.initNewData) hooks_.initNewData();
    // The result is not passed on: the hook for new data has run by now, so the caller must treat
    // the data as replaced even when the template failed.
    Select(d, model, index);
    return true;
}

void DestinationMenu::TickForLoadedImage(const Image& image) {
    const std::string& name = GetBit(image, imageaddr::kDestinationBit) == 1 ? kDestName1 : kDestName2;
    auto it = std::find(entries_.begin(), entries_.end(), name);
    ticked_ = it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}
