// Sets of model indexes 0-6 as bits, for the tables the model tests type by hand.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace model_set {

constexpr uint8_t Models(std::initializer_list<int> models) {
    uint8_t set = 0;
    for (int m : models) set = static_cast<uint8_t>(set | (1u << m));
    return set;
}
constexpr uint8_t kAll = Models({0, 1, 2, 3, 4, 5, 6});
constexpr uint8_t kNone = 0;
constexpr uint8_t kDsc = Models({0, 3});

inline bool Has(uint8_t set, int model) {
    return ((set >> model) & 1u) != 0;
}

}  // namespace model_set
