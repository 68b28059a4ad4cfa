// What the setup pages share: the building of control arrays.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/State.h"
#include "pages/fields/Controls.h"

namespace pages {

// The N controls of a control array built in place, element i from make(i) (each control registers itself
// with its frame, so it must be made where it lives).
template <class C, size_t N, class Make>
std::array<C, N> MakeControlArray(Make make) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<C, N>{{make(static_cast<int>(I))...}};
    }
    (std::make_index_sequence<N>{});
}

}  // namespace pages
