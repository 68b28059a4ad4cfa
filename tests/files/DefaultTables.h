// The default marine channel tables of a new data set, typed row by row for the tests of the files
// written from new data. A cell is "-" when the slot is no row of that region's table, otherwise the
// channel name, "|" and the flags: D duplex, L low power, P power up, R receive only, X left disabled.
#pragma once

#include <string>

// One slot with its cell for each of the three regions. A cell with an empty name such as "|" is
// still a row, unlike "-", so slot 7 is a nameless USA row and no row elsewhere.
struct DefaultRow {
    int slot;
    const char* usa;
    const char* intl;
    const char* can;
};

// Slots rise and none occurs twice, which DefaultCellAt relies on: it stops at the first match. A
// slot that is missing here, such as 5, is no row in any region.
inline constexpr DefaultRow kDefaultRows[] = {
    {2, "-", "TELEPHONE|D", "TELEPHONE|D"},
    {3, "VTS|", "-", "-"},
    {4, "-", "TELEPHONE|D", "TELEPHONE|D"},
    {6, "-", "TELEPHONE|D", "TELEPHONE|D"},
    {7, "|", "-", "-"},
    {8, "-", "INTL|D", "-"},
    {9, "-", "-", "CCG|"},
    {10, "-", "INTL|D", "-"},
    {11, "VTS|", "-", "VTS|"},
    {12, "SAFTY|", "SAFETY|", "SAFETY|"},
    {14, "-", "INTL|D", "-"},
    {15, "COMMERCIAL|", "-", "COMMERCIAL|"},
    {16, "COMMERCIAL|", "COMMERCIAL|", "COMMERCIAL|"},
    {18, "CALLING|", "CALLING|", "CALLING|"},
    {20, "COMMERCIAL|", "COMMERCIAL|", "COMMERCIAL|"},
    {22, "VTS|", "VTS|", "VTS|"},
    {24, "VTS|", "VTS|", "VTS|"},
    {26, "BRG/BRG|LP", "BRG/BRG|", "BRG/BRG|LP"},
    {28, "VTS|", "VTS|", "VTS|"},
    {30, "COMMERCIAL|R", "COMMERCIAL|L", "COMMERCIAL|L"},
    {32, "DISTRESS|", "DISTRESS|", "DISTRESS|"},
    {34, "SAR|L", "SAR|L", "SAR|L"},
    {36, "-", "INTL|D", "-"},
    {37, "COMMERCIAL|", "-", "COMMERCIAL|"},
    {38, "-", "INTL|D", "-"},
    {39, "COMMERCIAL|", "-", "COMMERCIAL|"},
    {40, "PORT OPR|D", "PORT OPR|D", "PORT OPR|DL"},
    {41, "PORT OPR|", "-", "-"},
    {42, "-", "INTL|D", "-"},
    {43, "CCG|", "-", "CCG|"},
    {44, "-", "INTL|D", "-"},
    {45, "USCG|", "-", "USCG|"},
    {46, "-", "INTL|D", "INTL|D"},
    {47, "USCG|", "-", "-"},
    {48, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {50, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {52, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {54, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {56, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {120, "-", "TELEPHONE|D", "TELEPHONE|D"},
    {122, "-", "INTL|D", "-"},
    {123, "CCG|", "-", "CCG|"},
    {124, "-", "INTL|D", "-"},
    {125, "-", "-", "CCG|"},
    {126, "-", "INTL|D", "-"},
    {127, "VTS|", "-", "SHIP-SHIP|"},
    {128, "-", "TELEPHONE|D", "USCG|D"},
    {129, "COMMERCIAL|", "-", "TELEPHONE|"},
    {130, "-", "INTL|D", "-"},
    {131, "PORT OPR|", "-", "PORT OPR|"},
    {132, "-", "INTL|D", "-"},
    {133, "PORT OPR|", "-", "PORT OPR|"},
    {134, "BRG/BRG|LP", "BRG/BRG|", "BRG/BRG|"},
    {136, "SHIP-SHIP|", "SHIP-SHIP|", "SHIP-SHIP|"},
    {138, "PLEASURE|", "PLEASURE|", "PLEASURE|"},
    {140, "DSC|R", "DSC|R", "DSC|R"},
    {142, "PLEASURE|", "PLEASURE|", "PLEASURE|"},
    {144, "SHIP-SHIP|", "SHIP-SHIP|", "SHIP-SHIP|"},
    {146, "PORT OPR|", "PORT OPR|", "PORT OPR|"},
    {148, "PORT OPR|", "PORT OPR|", "PORT OPR|"},
    {150, "PORT OPR|L", "PORT OPR|L", "PORT OPR|L"},
    {152, "PORT OPR|L", "PORT OPR|L", "PORT OPR|L"},
    {154, "PORT OPR|L", "PORT OPR|", "PORT OPR|L"},
    {156, "-", "INTL|D", "-"},
    {157, "SHIP-SHIP|", "-", "SHIP-SHIP|"},
    {158, "-", "INTL|D", "-"},
    {159, "SHIP-SHIP|", "-", "SHIP-SHIP|"},
    {160, "-", "INTL|D", "-"},
    {161, "SHIP-SHIP|", "-", "SHIP-SHIP|"},
    {162, "-", "INTL|D", "-"},
    {163, "CCG|", "-", "CCG|"},
    {164, "-", "INTL|D", "-"},
    {165, "CCG|", "-", "CCG|"},
    {166, "-", "INTL|D", "CCG|D"},
    {167, "USCG|", "-", "CCG|"},
    {168, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {170, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {172, "TELEPHONE|D", "TELEPHONE|D", "TELEPHONE|D"},
    {174, "|DX", "TELEPHONE|", "PORT OPR|"},
    {175, "COMMERCIAL|", "-", "-"},
    {176, "|DX", "TELEPHONE|", "PORT OPR|"},
    {177, "COMMERCIAL|", "-", "-"},
};

// One cell of the table taken apart.
struct DefaultCell {
    // Stays false both for "-" and for a slot without an entry, so callers test one field for
    // either case.
    bool row = false;
    std::string name;
    std::string flags;
    // Flags are single letters whose order does not matter, so a search for one letter is enough:
    // "LP" has both L and P, an empty string has none.
    bool Has(char f) const { return flags.find(f) != std::string::npos; }
};

// cell must not be null, because a string is built from it. "BRG/BRG|LP" gives the name "BRG/BRG"
// and the flags "LP"; "VTS|" gives a name without flags, "|DX" flags without a name.
inline DefaultCell ParseCell(const char* cell) {
    DefaultCell c;
    std::string s(cell);
    if (s == "-") return c;
    c.row = true;
    // Every cell except "-" needs its bar. Without one, find would return npos, the name would be
    // the whole text, and npos + 1 wraps to 0, so the flags would be the whole text too.
    size_t bar = s.find('|');
    c.name = s.substr(0, bar);
    c.flags = s.substr(bar + 1);
    return c;
}

// The cell of a region (0 USA, 1 INTL, 2 CANADA) for a plan slot.
inline DefaultCell DefaultCellAt(int region, int slot) {
    // The scan compares slot numbers, not positions: because of the gaps, slot 6 is the fourth
    // row, not the sixth.
    for (const DefaultRow& r : kDefaultRows) {
        // Any region other than 0 or 1 reads the Canadian column, so the caller must keep to 0-2.
        if (r.slot == slot) return ParseCell(region == 0 ? r.usa : region == 1 ? r.intl : r.can);
    }
    return {};
}

// The weather channels: the default names of plan entries 1-10.
inline constexpr const char* kWxDefaultNames[] = {"162.550MHZ", "162.400MHZ", "162.475MHZ", "162.425MHZ",
                                                  "162.450MHZ", "162.500MHZ", "162.525MHZ", "161.650MHZ",
                                                  "161.775MHZ", "163.275MHZ"};
