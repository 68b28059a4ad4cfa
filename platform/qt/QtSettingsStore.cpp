/*
 * Keeps text values in a QSettings object that the store owns; the constructors and AtFile differ
 * only in where that object keeps its data. Read and Write build the same path, so they meet at
 * the same entry.
 */
#include "platform/qt/QtSettingsStore.h"

namespace {

// "ComPath" and "Device5" give "ComPath/Device5"; QSettings takes the slash as the group
// separator.
QString KeyPath(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore(const std::string& appTitle)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromStdString(appTitle),
                                            QString::fromStdString(appTitle))) {}

QtSettingsStore::QtSettingsStore(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

std::unique_ptr<QtSettingsStore> QtSettingsStore::AtFile(const QString& iniPath) {
    // The constructor used here is private, so std::make_unique could not call it.
    return std::unique_ptr<QtSettingsStore>(
        new QtSettingsStore(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)));
}

std::string QtSettingsStore::Read(const std::string& section, const std::string& key,
                                  const std::string& def) {
    QVariant v = settings_->value(KeyPath(section, key));
    // Only a missing key gives def; a stored empty text comes back empty.
    if (!v.isValid()) return def;
    return v.toString().toStdString();
}

void QtSettingsStore::Write(const std::string& section, const std::string& key, const std::string& value) {
    settings_->setValue(KeyPath(section, key), QString::fromStdString(value));
    settings_->sync();
}
