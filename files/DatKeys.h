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

}  // namespace datkeys
