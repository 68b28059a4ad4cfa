// The ".dat" parser and reader on arbitrary bytes: no crash, and nothing outside the records and the
// image bytes a settings file carries may change. The first byte picks the model index (its remainder by
// 7) and whether a loaded file is also written and read again (bit 7).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/IniParser.h"
#include "files/SettingFileReader.h"
#include "files/SettingFileWriter.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int model = data[0] % 7;
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    IniFile ini;
    ParseIniText(bytes, ini);
    (void)GetIniString(ini, "MAIN", "MODELTYPE");

    const RadioData& start = NewDataOf(model);
    RadioData d = start;
    SilentPrompter prompter;
    SettingFileLoad load = ReadSettingText(bytes, d, model, prompter);
    for (int i = 0; i < kImageSize; ++i) {
        bool carried = (i >= 0x60 && i <= 0x9B) || (i >= 0xA0 && i <= 0xA8);
        if (!carried || !load.taken) Require(d.image[i] == start.image[i]);
    }
    if (!load.taken) {
        Require(d == start);
        return 0;
    }
    // Whatever was loaded can be written, and the file written is taken again (on some inputs only: it is
    // the slow part).
    if ((data[0] & 0x80) == 0) return 0;
    RadioData again = start;
    Require(ReadSettingText(BuildSettingFileText(d, model, "KV510"), again, model, prompter).taken);
    return 0;
}
