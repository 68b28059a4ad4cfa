// Settings kept in memory, for tests.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/SettingsStore.h"

// Values are keyed by the section and key together, so equal keys in two sections stay apart.
class MemorySettingsStore : public SettingsStore {
public:
    std::string Read(const std::string& section, const std::string& key, const std::string& def) override {
        // Looking up with find leaves the map unchanged, so reading a missing key adds no entry.
        auto it = values.find({section, key});
        return it == values.end() ? def : it->second;
    }
    void Write(const std::string& section, const std::string& key, const std::string& value) override {
        values[{section, key}] = value;
    }

    std::map<std::pair<std::string, std::string>, std::string> values;
};
