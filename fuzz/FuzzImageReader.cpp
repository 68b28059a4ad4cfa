// The raw image reader (".hex" import and template load) on arbitrary files. The first byte picks the
// model index; with bit 7 of the second byte set the rest of the input is laid over a valid image of that
// model (identity bytes kept), so that decoding is reached; otherwise the rest is the file itself. With bit
// 6 set a decoded image is also written as a settings file and read back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/ImageFiles.h"
#include "files/SettingFileReader.h"
#include "files/SettingFileWriter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int model = data[0] % 7;
    const RadioData& start = NewDataOf(model);
    std::string file(reinterpret_cast<const char*>(data + 2), size - 2);
    if (data[1] & 0x80) {
        std::string image(reinterpret_cast<const char*>(start.image.data()),
                          static_cast<size_t>(start.imageLast) + 1);
        for (size_t i = 0; i < file.size() && i < image.size(); ++i) image[i] = file[i];
        for (int at : {0x40, 0x41, start.imageLast - 1, start.imageLast})
            image[at] = static_cast<char>(start.image[at]);
        if (start.imageLast == kImageLast16k) image[0x3FF2] = 2;
        file = image;
    }
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("km_fuzz_image_" + std::to_string(::getpid()) + ".hex");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(file.data(), static_cast<std::streamsize>(file.size()));

    SilentPrompter prompter;
    RadioData hex = start;
    gDebugMode = true;
    if (!ImportHexImage(path, hex, model, prompter)) Require(hex == start);

    RadioData tmpl = start;
    if (FileReadIni(path, tmpl, model)) {
        // Whatever an image decodes to can be written as a settings file that is taken again (on some
        // inputs only: it is the slow part).
        if ((data[1] & 0x40) == 0) return 0;
        RadioData again = start;
        Require(ReadSettingText(BuildSettingFileText(tmpl, model, "KV510"), again, model, prompter).taken);
    } else {
        Require(tmpl == start);
    }
    return 0;
}
