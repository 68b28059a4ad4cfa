// Whole-file reading with a size limit, and saving that never destroys the previous file: the new
// content goes to a temporary file beside the target, which then replaces the target.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The number and description of a failed file operation (the platform's error code and message).
struct FileError {
    int number = 0;
    std::string description;
};

// Reads the whole file into out; fails for a missing or unreadable file, a folder, or a file larger than
// maxBytes (out is then empty).
bool ReadWholeFile(const std::filesystem::path& path, uintmax_t maxBytes, std::string& out, FileError* err);

// Reads exactly count bytes from the start of the file; fails when the file holds fewer.
bool ReadFilePrefix(const std::filesystem::path& path, size_t count, std::string& out, FileError* err);

// Writes content to a temporary file in the target's folder and renames it over the target. On failure the
// temporary file is removed and the target keeps its previous content.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content, FileError* err);
