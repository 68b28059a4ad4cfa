// Whole-file reading with a size limit, and saving that never destroys the previous file (SafeSave.cpp).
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

// Saves content as the file at path. A symbolic link is followed to the file it names (the link stays); the
// content goes to a temporary file beside that file, reaches the disk, and is renamed over it, so a failure
// at any point leaves the previous file whole and no temporary file behind. An existing file keeps its mode
// and, where the process may give it, its owner. Refused without a change: a target that is no regular
// file, and a file that may not be written (the process lacks write access, or no write bit is set at all,
// which holds the superuser to the same rule). Returns false with the error's number and description.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view content, FileError* err);
