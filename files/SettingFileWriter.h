// The ".dat" settings file writer: every section in its fixed order, every key in its order, the keys of
// each model index. Text is Windows-1252 in the file and every line ends with CR LF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "files/FileIo.h"
#include "model/State.h"

// The content of the file being written, held as UTF-8 text until it is converted at the edge.
class DatTextWriter {
  public:
    void Section(std::string_view name);
    void Text(std::string_view key, std::string_view value);
    void Marked(std::string_view key, std::string_view value) { Text(key, std::string("#").append(value)); }
    void Flag(std::string_view key, bool value) { Text(key, value ? "1" : "0"); }
    void InvertedFlag(std::string_view key, bool value) { Text(key, value ? "0" : "1"); }
    void Number(std::string_view key, int64_t value);
    void Frequency(std::string_view key, double mhz);
    void HexByte(std::string_view key, uint8_t value);

    const std::string& Utf8() const { return text_; }
    // The file's bytes: Windows-1252, "?" for what it cannot hold.
    std::string Bytes() const;

  private:
    std::string text_;
};

// Section writers, in the order the file holds them; each walks its section's key table (DatKeys.h) for
// the model. They only read the records and image bytes 0x60-0x9B and 0xA0-0xA8.
void WriteMainSection(DatTextWriter& w, const RadioData& d, int model, const std::string& modelName);
void WriteGroupCommonAtis(DatTextWriter& w, const RadioData& d, int model);
void WriteUsableGroupSetup(DatTextWriter& w, const RadioData& d, int model);
void WriteCommonSetup(DatTextWriter& w, const RadioData& d, int model);
void WriteAtisSection(DatTextWriter& w, const RadioData& d, int model);
void WriteAtisCommon(DatTextWriter& w, const RadioData& d, int model);
void WriteChannelTables(DatTextWriter& w, const RadioData& d, int model);
void WriteChannelTable(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table, int model);
void WriteWxChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table, int model);
void WriteExpTable(DatTextWriter& w, const RadioData& d, int model);
void WriteExpChannels(DatTextWriter& w, std::string_view name, std::span<const ChannelRec> table,
                      const RadioSetupRec& setup, int model);
void WritePriSetCh(DatTextWriter& w, const Image& image);

// The whole file as bytes.
std::string BuildSettingFileText(const RadioData& d, int model, const std::string& modelName);

// Writes the file beside the old one and then replaces it, so a failure leaves the old file as it was.
// False with the error's number and description when the file could not be written.
bool WriteSettingFile(const std::filesystem::path& path, const RadioData& d, int model,
                      const std::string& modelName, FileError* err);
// The same for gData, gModelType and gModelName; clears gErrorFlag first and never sets it.
bool WriteSettingFile(const std::filesystem::path& path, FileError* err = nullptr);
