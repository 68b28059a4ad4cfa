// The service-mode error log "err.log": one line per caught failure, appended; never read back and never
// reported to the user.
#pragma once

#include <filesystem>
#include <string>

// Where the log goes: the program's folder, or the per-user data folder where the program's folder is not
// writable. Set once at start-up; an empty path means the built-in choice (the running executable's folder;
// $XDG_DATA_HOME/KM704, else ~/.local/share/KM704).
void SetErrLogFolders(const std::filesystem::path& programFolder,
                      const std::filesystem::path& userDataFolder);

// Appends "date,time:location -> message" and CR LF when gDebugMode is set. Failures stay silent.
void WriteErrLog(const std::string& location, const std::string& message);
// The message of a caught error: its number immediately followed by its description.
void WriteErrLog(const std::string& location, int number, const std::string& description);
