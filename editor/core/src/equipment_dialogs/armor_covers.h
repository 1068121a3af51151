// What an armor stores of its covers and its DR, and how the armor dialog reads and
// writes it. [Covers] holds hit-location numbers joined by "/", which the dialog lists
// by cover name; a location no cover name stands for is kept and written back. A shield
// (the single location "19") is always the only cover and keeps its total damage in
// [DR] after a "/": "3/20".
#pragma once
#include <span>
#include <vector>

#include "platform/cstring.h"
#include "platform/wintypes.h"

inline const CString kShieldCover = "Shield";
inline const CString kShieldCovers = "19";

// The DR is read up to the first "/" of the stored text; what follows is a shield's
// total damage (0 when nothing follows).
struct ArmorDR {
    LONG dr;
    LONG totalDamage;
};
ArmorDR ReadArmorDR(const CString& storedDR);
// The DR text, with "/" and the total damage for a shield.
CString ArmorDRText(LONG dr, bool shield, LONG totalDamage);

// The stored covers as the dialog lists them: each cover name once, in the order of its
// first location; and the locations no cover name stands for, in their order.
struct ArmorCovers {
    std::vector<CString> names;
    std::vector<CString> unnamedLocations;
};
ArmorCovers ReadArmorCovers(const CString& storedCovers);
// The covers text in place of storedCovers: each name's locations in the names' order,
// then the kept locations (JoinStoredList: the stored text while the letters are its own).
CString ArmorCoversText(const CString& storedCovers, std::span<const CString> names,
                        std::span<const CString> unnamedLocations);
