#include "files/ImageFiles.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "files/FileIo.h"
#include "model/Codec.h"
#include "model/ErrorLog.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Models.h"
#include "model/Rules.h"
#include "model/TextChars.h"
#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCodeWord1 = imageaddr::kModelCodeWord;
constexpr int kProductByte = imageaddr::kProductType;
constexpr int kPauseMs = 500;
constexpr const char* kReadFromRadio = "Read from Radio";

// imageLast is the index of the last byte, hence the added 1: 99 means 100 bytes. The clamp keeps
// a bad value within the image, so -1 counts as 0 and gives 1 byte.
size_t ImageBytes(const RadioData& d) {
    return static_cast<size_t>(std::clamp<int32_t>(d.imageLast, 0, kImageLast16k)) + 1;
}

// High byte first: 12 34 gives 0x1234. The -1 for a pair that does not fit cannot be mistaken for
// a word, as those run from 0 to 65535.
int WordAt(std::span<const uint8_t> bytes, size_t at) {
    if (at + 1 >= bytes.size()) return -1;
    return bytes[at] * 256 + bytes[at + 1];
}

// The result only points into the string, which must outlive it and stay unchanged meanwhile.
std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// A buffer shorter than the image replaces the beginning and leaves the remaining bytes as they
// were.
void CopyIntoImage(const std::string& buffer, Image& image) {
    std::copy_n(buffer.begin(), std::min(buffer.size(), image.size()), image.begin());
}

}  // namespace

ImageIdentity CheckImageIdentity(std::span<const uint8_t> bytes, int model) {
    ImageIdentity id;
    const int word1 = WordAt(bytes, kCodeWord1);
    // The second code word may stand at several addresses for one model; a match at one of them is
    // enough.
    for (int32_t at : CapabilitiesOf(model).fileCodeWord2Addrs) {
        int word2 = WordAt(bytes, static_cast<size_t>(at));
        if (word1 >= 0 && word2 >= 0 && IsModelCode(word1, word2, model)) id.modelOk = true;
    }
    // The product type is judged only for a buffer of exactly kImageSize bytes. One of another
    // size passes, and the byte is then not read.
    id.productOk =
        bytes.size() != static_cast<size_t>(kImageSize) || IsProductTypeOk(bytes[kProductByte], model);
    return id;
}

std::string TemplateFileName(std::string_view destination, int model) {
    return std::string(destination) + GetModelFileSuffix(model) + ".ini";
}

fs::path FindFileIgnoringCase(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path exact = folder / fs::path(std::string(name));
    if (exact.filename() == fs::path(std::string(name)) && fs::is_regular_file(exact, ec)) return exact;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (EqualsIgnoringCaseAscii(it->path().filename().string(), name) && it->is_regular_file(typeError)) {
            return it->path();
        }
    }
    return {};
}

bool SaveHexFileAs(const fs::path& path, const RadioData& d, Prompter& prompter) {
    gBusy = true;
    FileError err;
    const auto* bytes = reinterpret_cast<const char*>(d.image.data());
    bool ok = WriteFileReplacing(path, std::string_view(bytes, ImageBytes(d)), &err);
    TheClock().SleepMs(kPauseMs);
    // Cleared before the message box below, so the program does not count as busy while the box
    // waits for an answer.
    gBusy = false;
    if (!ok) {
        WriteErrLog("frmMain.SaveHexFileAs", err.number, err.description);
        prompter.Show("FileSave Error!!", gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
        gAbortFlag = true;
    }
    return ok;
}

bool SaveHexFileAs(const fs::path& path) {
    return SaveHexFileAs(path, gData, ThePrompter());
}

bool ExportHexImage(const fs::path& path, RadioData& d, int model, std::chrono::year_month_day today,
                    Prompter& prompter) {
    if (!gDebugMode) return false;
    if (path.empty()) {
        gAbortFlag = true;
        return false;
    }
    EncodeImage(d, model, today);
    FixLastChannel(d, model);
    // Computed last, so that it covers what the two calls above change in the image.
    d.image[imageaddr::kChecksum] =
        CalcChecksum8(d.image, imageaddr::kChecksumFirst, imageaddr::kChecksumCount);
    return SaveHexFileAs(path, d, prompter);
}

bool ExportHexImage(const fs::path& path) {
    return ExportHexImage(path, gData, gModelType, TheClock().Today(), ThePrompter());
}

bool ReadHexFileAs(const fs::path& path, RadioData& d, int model, Prompter& prompter) {
    gErrorFlag = false;
    gBusy = true;
    std::string buffer;
    FileError err;
    // The count comes from the data, not from the file: a shorter file fails, and bytes beyond the
    // count are ignored.
    bool readOk = ReadFilePrefix(path, ImageBytes(d), buffer, &err);
    TheClock().SleepMs(kPauseMs);
    if (readOk) {
        ImageIdentity id = CheckImageIdentity(AsBytes(buffer), model);
        // Both checks run, so both boxes can follow each other.
        if (!id.modelOk) {
            gErrorFlag = true;
            prompter.Show("ModelType Error !!", kReadFromRadio, MsgIcon::Critical, MsgButtons::Ok);
        }
        if (!id.productOk) {
            gErrorFlag = true;
            prompter.Show("ProductType Error !!", kReadFromRadio, MsgIcon::Critical, MsgButtons::Ok);
        }
        // With either check failed the image keeps its old content, and the function returns
        // before decoding.
        if (!gErrorFlag) CopyIntoImage(buffer, d.image);
    }
    gBusy = false;
    if (!readOk) {
        gErrorFlag = true;
        WriteErrLog("frmMain.ReadHexFileAs", err.number, err.description);
        prompter.Show("FileRead Error!!", gAppTitle, MsgIcon::Exclamation, MsgButtons::Ok);
        // The abort flag is set for a file that cannot be read; a file of the wrong model or
        // product sets the error flag alone.
        gAbortFlag = true;
        return false;
    }
    if (gErrorFlag) return false;
    DecodeImage(d, model);
    return true;
}

bool ReadHexFileAs(const fs::path& path) {
    return ReadHexFileAs(path, gData, gModelType, ThePrompter());
}

bool ImportHexImage(const fs::path& path, RadioData& d, int model, Prompter& prompter) {
    if (!gDebugMode) return false;
    if (path.empty()) {
        gAbortFlag = true;
        return false;
    }
    std::error_code ec;
    (void)fs::file_size(path, ec);
    // A file whose length cannot be taken goes on to the reader, which reports it as unreadable.
    if (!ec && !IsHexFileLenOk(path, model)) {
        prompter.Show("bad file!!", gAppTitle, MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    if (!ReadHexFileAs(path, d, model, prompter)) return false;
    // Set only after the image was read and decoded, so a failed import leaves the current file
    // name as it was.
    gCurrentFile = path.string();
    return true;
}

bool ImportHexImage(const fs::path& path) {
    return ImportHexImage(path, gData, gModelType, ThePrompter());
}

// Shows no message and writes no log entry; the cause of a read error is dropped. The image is
// changed only on success and is not decoded here.
bool ReadImageFile(const fs::path& path, RadioData& d, int model) {
    gErrorFlag = false;
    std::string buffer;
    bool readOk = ReadFilePrefix(path, ImageBytes(d), buffer, nullptr);
    TheClock().SleepMs(kPauseMs);
    if (!readOk) {
        gErrorFlag = true;
        return false;
    }
    ImageIdentity id = CheckImageIdentity(AsBytes(buffer), model);
    if (!id.modelOk || !id.productOk) {
        gErrorFlag = true;
        return false;
    }
    CopyIntoImage(buffer, d.image);
    return true;
}

bool FileReadIni(const fs::path& path, RadioData& d, int model) {
    std::error_code ec;
    (void)fs::file_size(path, ec);
    // The size serves as a test that the file can be reached, so a missing template is logged
    // here, before anything is read.
    if (ec) {
        gErrorFlag = true;
        WriteErrLog("frmMain.FileReadIni", ec.value(), ec.message());
        gAbortFlag = true;
        return false;
    }
    // A wrong length leaves the error flag and the log untouched, so callers have to go by the
    // return value.
    if (!IsHexFileLenOk(path, model)) return false;
    gErrorFlag = false;
    const bool wasBusy = gBusy;  // new data may be under construction
    gBusy = true;
    // The return value can be ignored because the same outcome is in gErrorFlag, which is cleared
    // at the start of the call, set on each failure and tested below.
    ReadImageFile(path, d, model);
    // Adds to the pause within ReadImageFile, so a load takes at least 500 + 500 = 1000 ms by the
    // program's clock.
    TheClock().SleepMs(kPauseMs);
    gBusy = wasBusy;
    if (gErrorFlag) return false;
    DecodeImage(d, model);
    return true;
}

bool FileReadIni(const fs::path& path) {
    return FileReadIni(path, gData, gModelType);
}
