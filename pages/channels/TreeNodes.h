// The settings tree's node keys and channel node texts: the tree build of the shell writes them, the
// pages and the dispatcher read them, and both sides share these rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Plans.h"
#include "model/State.h"

namespace pages {

// The lists the keys name, by the letters the keys begin with.
enum class KeyList { None, Usa, Intl, Can, Weather, Lmr, Exp, MemoryIds, GroupIds };

// A node key: the letters of its list ("PU", "PI", "PC", "PW", "SM", "SG"; "L" and "E" for the LMR and
// EXP lists, whose own nodes are the roots "LMRChannel" and "ExpChannel"), then for an entry of the list
// a blank and the entry's number ("PU 16", "L 3", "SM 2"). The other nodes have words as keys.
class TreeKey {
  public:
    // Read as the tree writes keys: the letters in upper case ("pu 3" names no list).
    explicit TreeKey(std::string_view key);
    // Read with the letters in any case, as the dispatcher and the list pages take a list's own key.
    static TreeKey AnyCase(std::string_view key);

    // The key of entry n of a list: "PU 16", "L 3", "SM 2".
    static std::string Of(KeyList list, int n);
    // The letters of a list: "PU", "L", "SM"; "" for None.
    static std::string_view Letters(KeyList list);

    // Which list the key belongs to: the first two characters for the two-letter lists, otherwise the
    // first one ("LMRChannel" and "L 3" belong to the LMR list); None for every other key.
    KeyList List() const { return list_; }
    bool IsMarine() const { return list_ == KeyList::Usa || list_ == KeyList::Intl || list_ == KeyList::Can; }
    // The channel group of a marine list's key: 0 USA, 1 INTL, 2 CANADA; -1 for every other key.
    int GroupIndex() const;
    // The list's own node: its letters alone ("PU", "SM"), or the root of the LMR or EXP list.
    bool IsListNode() const;

    // The number from the third character on as the system's conversion reads it: blanks, tabs and line
    // ends skipped wherever they stand, a sign and a decimal point taken ("PU 32" 32, "PU 1.5" 1.5,
    // "PC 2 3" 23); 0 without digits.
    double Number() const { return number_; }
    // The entry number: Number rounded to the nearest whole number, halves to the even neighbour; -1
    // without digits ("PU", "SM x") or far outside every list.
    int Entry() const;

  private:
    TreeKey(std::string_view key, bool anyCase);

    std::string text_;
    KeyList list_ = KeyList::None;
    double number_ = 0;
    bool hasDigits_ = false;
};

// The number of a key as TreeKey reads it.
double KeyNumber(std::string_view key);
// A number rounded to the nearest whole number, halves to the even neighbour.
long RoundHalfEven(double v);

// "[Enable]" for a set flag, otherwise nothing: the mark of the channel nodes and of the lists' enable
// cells.
std::string EnableText(bool flag);
// "CH", the plan label of the record's slot and the mark of its Enable: "CH16[Enable]", "CH16A".
std::string MarineChannelText(const ChannelRec& rec, const MarinePlan& plan);
// The node texts of LMR/EXP record n in the LMR list ("LMR4[Enable]"; the model's word for the list) and
// in the EXP list ("EXP4"), with the mark or without.
std::string LmrChannelText(int n, bool marked, int model);
std::string ExpChannelText(int n, bool marked);

// The text of the channel node of key ("PU 16", "L 3", "E 7") in data d, with the mark or without; none
// for a key of no channel, a record outside its table or a marine slot outside the plan.
std::optional<std::string> ChannelNodeText(const TreeKey& key, bool marked, const RadioData& d, int model,
                                           const MarinePlan& plan);

}  // namespace pages
