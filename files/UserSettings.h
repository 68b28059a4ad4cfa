// The per-user settings kept between runs: text values by section and key in the platform's settings
// store. Absent or unusable values give their defaults.
#pragma once

#include <string>

#include "model/Models.h"
#include "model/State.h"
#include "platform/SettingsStore.h"

inline constexpr const char* kModelSection = "ModelPath";
inline constexpr const char* kModelKey = "ModelNum";
inline constexpr const char* kDestinationSection = "IniFilePath";
inline constexpr const char* kDestinationKeyPrefix = "IniFileName_";  // followed by the model index
// The two default band-expansion codes that new images receive (four decimal digits each).
inline constexpr const char* kBandExpansionSection = "BandExpansion";
inline constexpr const char* kBandExpansionCommonKey = "CommonCode";
inline constexpr const char* kBandExpansionModels456Key = "Models456Code";

std::string ReadUserSetting(SettingsStore& store, const std::string& section, const std::string& key,
                            const std::string& def);
void WriteUserSetting(SettingsStore& store, const std::string& section, const std::string& key,
                      const std::string& text);

// A value that must be a whole number within [min, max] (decimal digits, an optional sign, blanks around
// it allowed); anything else, and an absent key, gives def.
int ReadWholeNumberSetting(SettingsStore& store, const std::string& section, const std::string& key, int def,
                           int min, int max);

// gModelType from "ModelPath"/"ModelNum": kDefaultModel when absent or not a model index.
void LoadModelSetting(SettingsStore& store);
// Writes gModelType as decimal text.
void SaveModelSetting(SettingsStore& store);

// The caption of the destination chosen for a model index; def when none was stored.
std::string ReadDestinationSetting(SettingsStore& store, int model, const std::string& def);
void WriteDestinationSetting(SettingsStore& store, int model, const std::string& caption);

// The two codes, "0000" when absent or not four decimal digits.
BandExpansionCodes ReadBandExpansionCodes(SettingsStore& store);
// Fills gBandExpCodes.
void LoadBandExpansionCodes(SettingsStore& store);
