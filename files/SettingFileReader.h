// The ".dat" settings file reader. Lenient: sections and keys may be missing, in any order and letter
// case; a missing or unconvertible number or flag leaves its field as it was, a missing text becomes "".
// A file whose model index differs from the current one is refused and changes nothing.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/IniParser.h"
#include "model/State.h"
#include "platform/Prompter.h"

struct SettingFileLoad {
    bool taken = false;    // false: refused because of its model index ("different model!!" shown)
    std::string sel1Text;  // "0" or "1", set whether the file was taken or not
    std::string sel2Text;
};

// Loads the file into the records and the image bytes the format carries (0x60-0x9B, 0xA0-0xA7, bits 4
// and 5 of 0xA8). On a model with the DSC setup the DSC records are then decoded from the loaded bytes
// 0xA0-0xA6, so that the next encode keeps the file's DSC settings.
SettingFileLoad ReadSettingFile(const std::filesystem::path& path, RadioData& d, int model,
                                Prompter& prompter);
// The same from the file's bytes.
SettingFileLoad ReadSettingText(std::string_view bytes, RadioData& d, int model, Prompter& prompter);
// The same on gData and gModelType with the program's prompter; the outcome in gErrorFlag (true when
// refused), gSel1Text and gSel2Text.
void ReadSettingFile(const std::filesystem::path& path);

// The model check of section MAIN and its SEL1/SEL2 values; shows "different model!!" when the file's
// MODELTYPE is missing, not a number or another model index. True when the model index matches.
bool ReadMainSection(const IniFile& ini, int model, Prompter& prompter, std::string& sel1Text,
                     std::string& sel2Text);

// Section readers, in the order a load runs them; each walks its section's key table (DatKeys.h) for the
// model, the same table the writer walks.
void ReadGroupCommonAtis(const IniFile& ini, RadioData& d, int model);
void ReadUsableGroupSetup(const IniFile& ini, RadioData& d, int model);
void ReadCommonSetup(const IniFile& ini, RadioData& d, int model);
void ReadAtisSection(const IniFile& ini, RadioData& d, int model);
void ReadAtisCommon(const IniFile& ini, RadioData& d, int model);
void ReadChannelTables(const IniFile& ini, RadioData& d, int model);
// Records are placed by their Position; the sections are numbered from 0 and a gap ends the table.
void ReadChannelTable(const IniFile& ini, std::string_view name, std::span<ChannelRec> table, int model);
void ReadWxChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table, int model);
// The directory sections, which no file this program writes has.
void ReadIdDirectories(const IniFile& ini, RadioData& d, int model);
void ReadMemoryIds(const IniFile& ini, RadioData& d, int model);
void ReadGroupIds(const IniFile& ini, RadioData& d, int model);
void ReadExpTable(const IniFile& ini, RadioData& d, int model);
void ReadExpChannels(const IniFile& ini, std::string_view name, std::span<ChannelRec> table,
                     RadioSetupRec& setup, int model);
void ReadPriSetCh(const IniFile& ini, Image& image);
