// The choices of a marine group's priority channel, and the program's two small in-place sorts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/ImageFields.h"
#include "model/State.h"
#include "pages/fields/Controls.h"

namespace pages {

// Image offsets of the candidate lists of the USA, INTL and CANADA groups: ten little-endian words each.
inline constexpr int kPriorityListUsa = imageaddr::kPriorityLists;
inline constexpr int kPriorityListIntl = kPriorityListUsa + imageaddr::kPriorityListBytes;
inline constexpr int kPriorityListCanada = kPriorityListIntl + imageaddr::kPriorityListBytes;
// The marine plan slots every group offers besides its list: channel 09 and channel 16.
inline constexpr int kSlotCh09 = 18;
inline constexpr int kSlotCh16 = 32;

template <class T>
void SwapValues(T& a, T& b) {
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}

// Entries 0 .. n-1 ascending; entries from n on are neither read nor moved.
void SortIntegerList(std::vector<int>& list, int n);
// Entries 0 .. n-1 descending, letter case ignored; two entries that compare equal are never exchanged.
void SortStringList(std::vector<std::string>& list, int n);

// The candidates of the list at image offset base: every word that names a channel (below 290), in image
// order and duplicates kept, then channel 09 and channel 16 unless the list holds them; sorted ascending.
std::vector<int> GetGroupChannelList(const Image& image, int base);
std::vector<int> GetGroupChannelList(int base);  // gImage

// An LMR/EXP channel as a priority choice: its two display halves in the radio's letter forms, the left
// one filled to two characters, the right one without leading blanks ("L 5", "br12").
std::string PriorityExpChannelText(const ChannelRec& rec);

// The priority list of the group named by a group box caption ("USA", "INTL", "CANADA"): "Off" (item
// data -1), then each enabled candidate of the program's data with its channel index; any other caption
// offers "Off" only. The list is left without a selection.
void FillPriorityCombo(ComboBox& combo, const std::string& groupCaption);

}  // namespace pages
