/*
 * Appends one time-stamped line per reported error to a log file, and does nothing unless
 * gDebugMode is set. WriteErrLog builds the line and hands it to AppendLine for the program
 * folder; if that fails, it creates the user data folder and tries there. Both folders are plain
 * file-level variables without a lock, so SetErrLogFolders belongs before the first use by other
 * threads.
 */
#include "model/ErrorLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "model/State.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogName = "err.log";

// While empty, the default is worked out again at each write and not stored here.
fs::path gProgramFolder;
fs::path gUserDataFolder;

// If the link can't be read, the empty result makes AppendLine refuse, and the user data folder
// gets its turn.
fs::path DefaultProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path DefaultUserDataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset or relative value falls through to HOME; if that is unset or empty too, nothing is
    // logged there.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "KM704";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "KM704";
    return {};
}

// Locale-independent: 2026-12-18,14:05:09
std::string TimeStamp() {
    LocalDateTime now = TheClock().Now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u,%02d:%02d:%02d", static_cast<int>(now.date.year()),
                  static_cast<unsigned>(now.date.month()), static_cast<unsigned>(now.date.day()), now.hour,
                  now.minute, now.second);
    return buf;
}

// write may accept only part of the bytes, so the loop goes on with the rest. A signal repeats the
// call; a result of 0 counts as failure, as the loop might otherwise never end.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Only a regular file (or none yet) takes the line: a pipe or a device of that name would block the program
// or swallow the text, so it is checked before opening, opened without waiting, and checked again once open.
bool AppendLine(const fs::path& folder, const std::string& line) {
    // An empty folder would turn the path into a bare file name in the current directory.
    if (folder.empty()) return false;
    const fs::path log = folder / kLogName;
    struct stat st {};
    if (::stat(log.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, line);
    // The file is closed whatever happened before, and an error reported only now also sends the
    // caller to the other folder.
    if (::close(fd) != 0) ok = false;
    return ok;
}

}  // namespace

void SetErrLogFolders(const fs::path& programFolder, const fs::path& userDataFolder) {
    gProgramFolder = programFolder;
    gUserDataFolder = userDataFolder;
}

void WriteErrLog(const std::string& location, const std::string& message) {
    if (!gDebugMode) return;
    try {
        const std::string line = TimeStamp() + ":" + location + " -> " + message + "\r\n";
        if (AppendLine(gProgramFolder.empty() ? DefaultProgramFolder() : gProgramFolder, line)) return;
        fs::path userFolder = gUserDataFolder.empty() ? DefaultUserDataFolder() : gUserDataFolder;
        if (userFolder.empty()) return;
        std::error_code ec;
        // The error code is ignored because AppendLine fails by itself if the folder is missing.
        fs::create_directories(userFolder, ec);
        AppendLine(userFolder, line);
    } catch (...) {
        // The log must never change the caller's outcome.
    }
}

void WriteErrLog(const std::string& location, int number, const std::string& description) {
    WriteErrLog(location, std::to_string(number) + description);
}
