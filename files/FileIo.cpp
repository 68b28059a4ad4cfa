#include "files/FileIo.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool Fail(FileError* err, std::error_code ec) {
    if (err) {
        err->number = ec.value();
        err->description = ec.message();
    }
    return false;
}

// The stream layer keeps no error code; errno holds the cause where the platform sets it.
std::error_code LastIoError() {
    int e = errno;
    return std::error_code(e != 0 ? e : EIO, std::generic_category());
}

// Only regular files are read: a folder, a device or a pipe is refused before it is opened.
bool IsRegularFile(const fs::path& path, FileError* err) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::regular) return true;
    if (st.type() == fs::file_type::not_found || st.type() == fs::file_type::none) {
        return Fail(err, ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return Fail(err,
                std::make_error_code(st.type() == fs::file_type::directory ? std::errc::is_a_directory
                                                                           : std::errc::invalid_argument));
}

}  // namespace

bool ReadWholeFile(const fs::path& path, uintmax_t maxBytes, std::string& out, FileError* err) {
    out.clear();
    std::error_code ec;
    if (!IsRegularFile(path, err)) return false;
    uintmax_t size = fs::file_size(path, ec);
    if (ec) return Fail(err, ec);
    if (size > maxBytes) return Fail(err, std::make_error_code(std::errc::file_too_large));
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(err, LastIoError());
    // At most one byte more than the size found is read, so memory stays bounded when the file grows.
    out.resize(static_cast<size_t>(size) + 1);
    in.read(out.data(), static_cast<std::streamsize>(out.size()));
    if (in.bad()) {
        out.clear();
        return Fail(err, LastIoError());
    }
    out.resize(static_cast<size_t>(in.gcount()));
    if (out.size() > maxBytes) {
        out.clear();
        return Fail(err, std::make_error_code(std::errc::file_too_large));
    }
    return true;
}

bool ReadFilePrefix(const fs::path& path, size_t count, std::string& out, FileError* err) {
    out.clear();
    if (!IsRegularFile(path, err)) return false;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(err, LastIoError());
    out.resize(count);
    in.read(out.data(), static_cast<std::streamsize>(count));
    if (static_cast<size_t>(in.gcount()) != count) {
        out.clear();
        return Fail(err, in.bad() ? LastIoError() : std::make_error_code(std::errc::io_error));
    }
    return true;
}
