#include "files/UserSettings.h"

#include <charconv>
#include <string_view>

namespace {

bool IsFourDigits(const std::string& s) {
    if (s.size() != 4) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string CodeOrZeros(SettingsStore& store, const char* key) {
    // An absent key gives "0000", which passes the check like a stored code. Codes stay text, so
    // leading zeros are kept.
    std::string code = ReadUserSetting(store, kBandExpansionSection, key, "0000");
    return IsFourDigits(code) ? code : "0000";
}

}  // namespace

std::string ReadUserSetting(SettingsStore& store, const std::string& section, const std::string& key,
                            const std::string& def) {
    return store.Read(section, key, def);
}

void WriteUserSetting(SettingsStore& store, const std::string& section, const std::string& key,
                      const std::string& text) {
    store.Write(section, key, text);
}

int ReadWholeNumberSetting(SettingsStore& store, const std::string& section, const std::string& key, int def,
                           int min, int max) {
    // An absent key comes back as def in text form and takes the same path as a stored value; def
    // is returned even if it lies outside min and max.
    std::string text = ReadUserSetting(store, section, key, std::to_string(def));
    std::string_view v = text;
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so one plus is removed first.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty() || v.front() == '+') return def;
    int value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The number must reach the end of the text, so "5x" gives def, as does a value too large for
    // int. For LoadModelSetting " +3 " gives 3, while "7" gives 5.
    if (ec != std::errc() || ptr != v.data() + v.size() || value < min || value > max) return def;
    return value;
}

void LoadModelSetting(SettingsStore& store) {
    gModelType = ReadWholeNumberSetting(store, kModelSection, kModelKey, kDefaultModel, 0, kModelCount - 1);
}

void SaveModelSetting(SettingsStore& store) {
    WriteUserSetting(store, kModelSection, kModelKey, std::to_string(gModelType));
}

std::string ReadDestinationSetting(SettingsStore& store, int model, const std::string& def) {
    // Each model index has its own key: model 3 uses "IniFileName_3".
    return ReadUserSetting(store, kDestinationSection, kDestinationKeyPrefix + std::to_string(model), def);
}

void WriteDestinationSetting(SettingsStore& store, int model, const std::string& caption) {
    WriteUserSetting(store, kDestinationSection, kDestinationKeyPrefix + std::to_string(model), caption);
}

BandExpansionCodes ReadBandExpansionCodes(SettingsStore& store) {
    BandExpansionCodes codes;
    // The codes are checked separately, so an unusable one does not reset the other.
    codes.common = CodeOrZeros(store, kBandExpansionCommonKey);
    codes.models456 = CodeOrZeros(store, kBandExpansionModels456Key);
    return codes;
}

void LoadBandExpansionCodes(SettingsStore& store) {
    gBandExpCodes = ReadBandExpansionCodes(store);
}
