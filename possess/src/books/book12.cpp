// Possession tables of source book #12: variants of Clerical Magic, Fur and Scales/Hide
// that exclude one another, pairs of advantages and disadvantages that exclude each
// other, a Health minimum for Very Rapid Healing, and Cartography for a race that cannot
// read maps.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

// One candidate variant of a trait with variants, and the owned variants that refuse it,
// in the order they are tested (0 ends the list).
struct VariantGroup {
    LONG variant;
    const char* displayName;
    LONG refusedBy[6];
};

// The rows of a trait's variant groups: the candidate and the owned trait are the same
// trait of this book with the same list code; variant sources are not compared.
template <std::size_t N, class Add>
constexpr void AddVariantGroups(Add add, LONG traitId, const CString& listCode, const VariantGroup (&groups)[N]) {
    for (const VariantGroup& group : groups)
        for (LONG owned : group.refusedBy)
            if (owned != 0)
                add(VariantNumberConflictRow(Passed, traitId, group.variant, BOOK_12, traitId, owned, group.displayName,
                                             listCode, listCode));
}

constexpr VariantGroup kClericalMagic[] = {  // advantage 59, variants 1 to 4
    {1, "Clerical Magic: 1 College", {2, 3, 4}},
    {2, "Clerical Magic: 2 College", {1, 3, 4}},
    {3, "Clerical Magic: 3 College", {1, 2, 4}},
    {4, "Clerical Magic: Diety", {1, 2, 3}},
};

constexpr VariantGroup kFur[] = {  // racial advantage 12, variants 1 to 4
    {2, "Fur: Average", {1, 3, 4}},
    {3, "Fur: Thick", {1, 2, 4}},
    {4, "Fur: Spiny", {1, 2, 3}},
    {1, "Fur: Very Thin", {4, 2, 3}},
};

constexpr VariantGroup kScalesHide[] = {  // racial advantage 14, variants 1 to 6
    {2, "Scales: Average", {1, 3, 4, 5, 6}},
    {3, "Scales: Heavy", {1, 2, 4, 5, 6}},
    {4, "Hide: Thick", {1, 3, 2, 5, 6}},
    {5, "Scales: Carapace", {1, 2, 4, 3, 6}},
    {6, "Scales: Armor Plates", {1, 2, 4, 3, 5}},
    {1, "Scales: Very Light", {6, 2, 4, 3, 5}},
};

constexpr auto kAdTable = [](auto add) {
    AddVariantGroups(add, 59, LIST_AD, kClericalMagic);
    add(AdDisadConflictRow(Passed, 21, BOOK_12, 54, "Fit", LIST_AD, LIST_AD));
    AddVariantGroups(add, 12, LIST_RACAD, kFur);
    AddVariantGroups(add, 14, LIST_RACAD, kScalesHide);
    add(AdDisadConflictRow(Passed, 28, BOOK_12, 30, "Light Hangover", LIST_AD, LIST_AD));
    add(AdDisadConflictRow(Passed, 30, BOOK_12, 28, "No Hangover", LIST_AD, LIST_AD));
    add(AdDisadConflictRow(Passed, 87, BOOK_5, 43, "Temporary Wealth", LIST_AD, LIST_AD));
    add(AdDisadConflictRow(Disadvantages, 87, BOOK_5, 59, "Temporary Wealth", LIST_AD, LIST_DISAD));
    add(AdDisadConflictRow(Disadvantages, 87, BOOK_12, 92, "Temporary Wealth", LIST_AD, LIST_DISAD));
    add(AdDisadConflictRow(Passed, 54, BOOK_12, 21, "Very Fit", LIST_AD, LIST_AD));
    add(AdDisadConflictRow(Passed, 55, BOOK_5, 36, "Very Rapid Healing", LIST_AD, LIST_AD));
    add(AttributeMinimumRow(55, LIST_AD, 12, kSelectHT, "Very Rapid Healing"));
};
constexpr auto kAdRows = GeneratePossessRows<CountPossessRows(kAdTable)>(kAdTable);

constexpr PossessRow kDisadRows[] = {
    AdDisadConflictRow(Passed, 11, BOOK_12, 56, "Confused", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 17, BOOK_5, 42, "Disturbing Voice", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Passed, 56, BOOK_12, 11, "Indecisive", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 92, BOOK_5, 59, "Temporary Poverty", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 92, BOOK_5, 43, "Temporary Poverty", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Advantages, 92, BOOK_12, 87, "Temporary Poverty", LIST_DISAD, LIST_AD),
};

constexpr PossessRow kSkillRows[] = {
    SkillAdDisadConflictRow(Disadvantages, 103, BOOK_1, 43, "Cartography", LIST_RACDISAD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book12{kAdRows};
constinit const PossessTable PossessDisadRules_Book12{kDisadRows};
constinit const PossessTable PossessSkillRules_Book12{kSkillRows};
