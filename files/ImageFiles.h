// Raw image files: the ".hex" export and import of the service mode and the destination template images
// (raw images named "<destination>_<model code in hex>.ini" in the program's folder). Every loaded image
// must carry the current model's code words and, where the model checks the product type, product byte 2.
// The file dialogs are the caller's: the chosen path comes in as a parameter.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "model/State.h"
#include "platform/Prompter.h"

struct ImageIdentity {
    bool modelOk = false;    // both model-code words are the model's code
    bool productOk = false;  // the product byte is accepted (always for an 8192-byte image)
};

// Word 1 at 0x40; word 2 at either of the two places the model's row names (the last word of an 8192-byte
// image, 0x1FFE, or of a 16384-byte one, 0x3FFE; a model may accept both). Bytes outside the span count as
// missing.
ImageIdentity CheckImageIdentity(std::span<const uint8_t> bytes, int model);

// "<destination>" + GetModelFileSuffix(model) + ".ini".
std::string TemplateFileName(std::string_view destination, int model);
// The regular file of that name in the folder, letter case ignored; empty when there is none.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& folder, std::string_view name);

// Writes image bytes 0 .. imageLast as the whole file (beside the old file, then renamed over it). A
// failure logs "frmMain.SaveHexFileAs", shows "FileSave Error!!" and sets gAbortFlag.
bool SaveHexFileAs(const std::filesystem::path& path, const RadioData& d, Prompter& prompter);
bool SaveHexFileAs(const std::filesystem::path& path);

// Ctrl+F3 of the service mode (only with gDebugMode): encodes the records, prepares the image as for the
// radio, stores the checksum of 0x42-0x5E in 0x5F and saves it. An empty path (dialog cancelled) sets
// gAbortFlag. True when the file was written.
bool ExportHexImage(const std::filesystem::path& path, RadioData& d, int model,
                    std::chrono::year_month_day today, Prompter& prompter);
bool ExportHexImage(const std::filesystem::path& path);

// Loads a ".hex" file with its checks and messages ("ModelType Error !!", "ProductType Error !!",
// "FileRead Error!!"). True when the image was replaced and decoded; the caller then shows the
// "General" page and rebuilds the tree.
bool ReadHexFileAs(const std::filesystem::path& path, RadioData& d, int model, Prompter& prompter);
bool ReadHexFileAs(const std::filesystem::path& path);

// Ctrl+F2 of the service mode (only with gDebugMode): "bad file!!" for a file of the wrong length, else
// ReadHexFileAs; a loaded file becomes gCurrentFile. True when loaded; the caller then updates the caption
// and clears its data-changed flag. An empty path (dialog cancelled) sets gAbortFlag.
bool ImportHexImage(const std::filesystem::path& path, RadioData& d, int model, Prompter& prompter);
bool ImportHexImage(const std::filesystem::path& path);

// The silent reading and checking step of a template load: gErrorFlag is set on any failure, and the image
// is replaced only when the file passed.
bool ReadImageFile(const std::filesystem::path& path, RadioData& d, int model);

// Loads and decodes a template image without any message. A file of the wrong length gives false and
// touches no flag; a missing file sets gErrorFlag and gAbortFlag and logs "frmMain.FileReadIni". gBusy is
// set meanwhile and then restored to what it was.
bool FileReadIni(const std::filesystem::path& path, RadioData& d, int model);
bool FileReadIni(const std::filesystem::path& path);
