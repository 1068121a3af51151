// Reading and writing an armor's covers and DR.
#include "equipment_dialogs/armor_covers.h"

#include <algorithm>

#include "KWZUtilities.h"
#include "editor/tables/conversion_tables.h"
#include "editor/records/stored_text.h"

ArmorDR ReadArmorDR(const CString& storedDR) {
    // For example, "3/20" gives DR 3 and total damage 20, and "3" gives DR 3 and total damage 0.
    const int slash = storedDR.Find('/');
    if (slash < 0) return {StringtoLong(storedDR), 0};
    return {StringtoLong(storedDR.Left(slash)), StringtoLong(storedDR.Mid(slash + 1))};
}

CString ArmorDRText(LONG dr, bool shield, LONG totalDamage) {
    CString text = LongtoString(dr, 0);
    // Only a shield adds "/" and its total damage.
    if (shield) text += "/" + LongtoString(totalDamage, 0);
    return text;
}

ArmorCovers ReadArmorCovers(const CString& storedCovers) {
    ArmorCovers covers;
    for (const CString& location : SplitStoredList(storedCovers)) {
        // A location no cover name stands for is kept as it is, unless it is empty.
        const CString name = GetCoverName(location);
        if (name.IsEmpty()) {
            if (!location.IsEmpty()) covers.unnamedLocations.push_back(location);
            continue;
        }
        // Names are compared without regard to case. Several locations of one cover give that name
        // only once, at its first place.
        const bool listed = std::any_of(covers.names.begin(), covers.names.end(),
                                        [&](const CString& known) { return known.CompareNoCase(name) == 0; });
        if (!listed) covers.names.push_back(name);
    }
    return covers;
}

CString ArmorCoversText(const CString& storedCovers, std::span<const CString> names,
                        std::span<const CString> unnamedLocations) {
    std::vector<CString> pieces;
    // Each name is expanded back to its locations. The kept locations follow, and JoinStoredList
    // builds the text from the old stored text and these pieces.
    for (const CString& name : names) pieces.push_back(GetCoverLocations(name));
    pieces.insert(pieces.end(), unnamedLocations.begin(), unnamedLocations.end());
    return JoinStoredList(storedCovers, pieces);
}
