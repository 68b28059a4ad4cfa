// The ".txt" file of File > Print to File: the shown report text as Windows-1252 bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "files/FileIo.h"

// The ".txt" file of a shown report: the text and one CR LF, in Windows-1252 ("?" for what it cannot hold).
std::string TextReportFileBytes(std::string_view reportText);
// Writes the file beside the old one and renames it over it, so a failure leaves the old file whole.
bool WriteTextReportFile(const std::filesystem::path& path, std::string_view reportText, FileError* err);
// The same in the form of the report window's Save As: false with the error's description in errorText.
bool SaveTextReportFile(const std::string& path, const std::string& text, std::string& errorText);
