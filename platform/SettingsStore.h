// Per-user settings: text values by section and key under the application's title.
#pragma once

#include <string>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored value, or def when there is none.
    virtual std::string Read(const std::string& section, const std::string& key, const std::string& def) = 0;
    virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
};
