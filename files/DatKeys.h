// How the ".dat" file names its keys, shared by its writer and its reader.
#pragma once

#include <string>
#include <string_view>

namespace datkeys {

// "Name3"
inline std::string Numbered(std::string_view name, int n) {
    return std::string(name) + std::to_string(n);
}
// "Name 3"
inline std::string Spaced(std::string_view name, int n) {
    return std::string(name) + ' ' + std::to_string(n);
}

// Model indexes with the scrambler, tone and LMR/EXP name keys in the LMR/EXP sections.
inline bool HasExpToneKeys(int model) {
    return model == 2 || model == 4 || model == 5 || model == 6;
}
// Model indexes with the ATIS killer keys.
inline bool HasKillerKeys(int model) {
    return model == 0 || model == 3;
}

}  // namespace datkeys
