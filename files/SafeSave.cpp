// Saving that never destroys the previous file (declared in FileIo.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "files/FileIo.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // the kernel's own limit on a chain of links
constexpr long kUsualNameLimit = 255;

bool Fail(FileError* err, int number) {
    if (err) {
        err->number = number;
        err->description = std::generic_category().message(number);
    }
    return false;
}

// The file a save must replace: the path itself, or the file at the end of its chain of symbolic links, so
// the link stays a link. found tells whether that file exists; st describes it then.
int ResolveTarget(fs::path path, fs::path& target, bool& found, struct stat& st) {
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            target = path;  // a new file, also where a link names a file not there yet
            found = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = path;
            found = true;
            return 0;
        }
        std::error_code ec;
        fs::path next = fs::read_symlink(path, ec);
        if (ec) return ec.value();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ELOOP;
}

// A file without any write bit is refused even where the kernel would let the process write it (the
// superuser), so a read-only file is never replaced.
int CheckWritable(const fs::path& target, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

// "<name>.<8 hex digits>.tmp", with the name cut (never inside a UTF-8 character) so the whole stays within
// the folder's limit on a name's length.
std::string TemporaryName(const std::string& name, long limit, unsigned random) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", random);
    const size_t room = static_cast<size_t>(limit) > std::string(suffix).size()
                            ? static_cast<size_t>(limit) - std::string(suffix).size()
                            : 0;
    size_t keep = std::min(room, name.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return name.substr(0, keep) + suffix;
}

int CreateTemporary(const fs::path& folder, const std::string& name, mode_t mode, fs::path& tmp) {
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = kUsualNameLimit;
    std::random_device rd;
    std::uniform_int_distribution<unsigned> dist;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = folder / TemporaryName(name, limit, dist(rd));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The owner where the process may give the file away (else at least the group), and the mode.
int CopyOwnerAndMode(int fd, const struct stat& st) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    return ::fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// The rename is kept on the disk only once the folder is flushed too. A filesystem that cannot flush a
// folder says EINVAL; a folder the process may not open cannot be flushed by it.
int SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    int e = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return e;
}

// Everything between creating the temporary file and renaming it; the caller removes it on failure.
int FillTemporary(int fd, std::string_view content, bool keepOld, const struct stat& old) {
    if (keepOld) {
        if (int e = CopyOwnerAndMode(fd, old)) return e;
    }
    if (int e = WriteAll(fd, content)) return e;
    if (::fsync(fd) != 0) return errno;
    return 0;
}

}  // namespace

bool WriteFileReplacing(const fs::path& path, std::string_view content, FileError* err) {
    if (path.empty()) return Fail(err, ENOENT);
    fs::path target;
    bool found = false;
    struct stat old {};
    if (int e = ResolveTarget(path, target, found, old)) return Fail(err, e);
    if (found) {
        if (int e = CheckWritable(target, old)) return Fail(err, e);
    }
    if (!target.has_filename()) return Fail(err, EISDIR);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // An old file's content stays private until its mode is copied.
    fs::path tmp;
    int fd = CreateTemporary(folder, target.filename().string(), found ? 0600 : 0666, tmp);
    if (fd < 0) return Fail(err, errno);
    int e = FillTemporary(fd, content, found, old);
    if (::close(fd) != 0 && e == 0 && errno != EINTR) e = errno;
    if (e == 0 && ::rename(tmp.c_str(), target.c_str()) != 0) e = errno;
    if (e != 0) {
        ::unlink(tmp.c_str());
        return Fail(err, e);
    }
    if (int syncError = SyncFolder(folder)) return Fail(err, syncError);
    return true;
}
