// Per-user settings on QSettings: the section is the group, the key the key, every value text.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

inline constexpr const char* kSettingsAppTitle = "PC Program for KV510 Series";

class QtSettingsStore : public SettingsStore {
  public:
    // The user's store of the application: organisation and application both the title, so the values
    // live under the title on every platform (on Linux ~/.config/<title>/<title>.conf, or below the path
    // QSettings::setPath gives for the native format and user scope).
    explicit QtSettingsStore(const std::string& appTitle = kSettingsAppTitle);
    // A store in one INI file of its own (tests).
    static std::unique_ptr<QtSettingsStore> AtFile(const QString& iniPath);

    std::string Read(const std::string& section, const std::string& key, const std::string& def) override;
    // Written through at once, so a value survives a crash and other instances see it.
    void Write(const std::string& section, const std::string& key, const std::string& value) override;

    QString FileName() const { return settings_->fileName(); }

  private:
    explicit QtSettingsStore(std::unique_ptr<QSettings> settings);
    std::unique_ptr<QSettings> settings_;
};
