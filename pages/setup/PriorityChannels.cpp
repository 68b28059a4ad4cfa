#include "pages/setup/PriorityChannels.h"

#include <algorithm>

#include "model/Format.h"
#include "model/TextChars.h"
#include "pages/setup/SetupShared.h"

namespace pages {

namespace {

// The gap sort both lists use: a pair out of order is exchanged, a pair in order (equal ones included)
// never is, and each pass ends where the previous one last exchanged.
template <class T, class OutOfOrder>
void GapSort(std::vector<T>& list, int n, OutOfOrder outOfOrder) {
    n = std::min(n, static_cast<int>(list.size()));
    for (int gap = n / 2; gap > 0; gap /= 2) {
        // limit is the last j whose partner j + gap is still inside the first n entries. For n = 5
        // the gaps are 2 and 1, with first limits of 2 and 3.
        int limit = n - gap - 1;
        int last = 0;
        do {
            last = 0;
            for (int j = 0; j <= limit; ++j) {
                if (outOfOrder(list[j], list[j + gap])) {
                    SwapValues(list[j + gap], list[j]);
                    last = j;
                }
            }
            // Pairs beyond the last exchange are already in order, so the next pass can stop
            // earlier. An exchange at j = 0 alone leaves last at 0 and rightly ends this gap.
            limit = last - gap;
        } while (last != 0);
    }
}

}  // namespace

void SortIntegerList(std::vector<int>& list, int n) {
    GapSort(list, n, [](int a, int b) { return a > b; });
}

void SortStringList(std::vector<std::string>& list, int n) {
    GapSort(list, n, [](const std::string& a, const std::string& b) { return LessIgnoringCaseAscii(a, b); });
}

std::vector<int> GetGroupChannelList(const Image& image, int base) {
    std::vector<int> list;
    bool has18 = false;
    bool has32 = false;
    for (int j = 0; j < 10; ++j) {
        const int at = base + 2 * j;
        if (at < 0 || at + 1 >= static_cast<int>(image.size())) break;
        // Low byte first: bytes 18 and 0 give 18, which is channel 09, while 34 and 1 give 290 and
        // are dropped below.
        const int w = image[at] + 256 * image[at + 1];
        if (w >= chidx::kEnd) continue;
        list.push_back(w);
        has18 = has18 || w == kSlotCh09;
        has32 = has32 || w == kSlotCh16;
    }
    if (!has18) list.push_back(kSlotCh09);
    if (!has32) list.push_back(kSlotCh16);
    // The two added channels take their places among the others.
    SortIntegerList(list, static_cast<int>(list.size()));
    return list;
}

std::vector<int> GetGroupChannelList(int base) {
    return GetGroupChannelList(gImage, base);
}

std::string PriorityExpChannelText(const ChannelRec& rec) {
    const DisplayHalves halves = ChannelDisplayHalves(rec);
    std::string r = halves.right;
    const size_t start = r.find_first_not_of(' ');
    r = start == std::string::npos ? std::string() : r.substr(start);
    return halves.left + r;
}

void FillPriorityCombo(ComboBox& combo, const std::string& groupCaption) {
    combo.Clear();
    combo.AddItem("Off", chidx::kNone);
    const char first = groupCaption.empty() ? '\0' : ToUpperAscii(groupCaption[0]);
    const int group = first == 'U' ? 0 : first == 'I' ? 1 : first == 'C' ? 2 : -1;
    const std::vector<ChannelRec>* table = gData.MarineTable(group);
    if (!table) return;  // the LMR/EXP row has no priority channel
    const int base = kPriorityListUsa + imageaddr::kPriorityListBytes * group;
    for (int c : GetGroupChannelList(base)) {
        if (c <= chidx::kMarineLast) {
            if (c >= static_cast<int>(table->size())) continue;
            const ChannelRec& rec = (*table)[c];
            if (!rec.Enable || rec.Position < 0 || rec.Position >= kMarineSlots) continue;
            combo.AddItem(gChannelPlan[rec.Position].Label, rec.Position);
        } else if (c <= chidx::kExpLast) {
            const ChannelRec& rec = gChExp[c - chidx::kExpFirst + 1];
            if (rec.Enable) combo.AddItem(PriorityExpChannelText(rec), c);
        }
    }
}

}  // namespace pages
