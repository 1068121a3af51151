// The Magical Aptitude variant tables. Magical Aptitude (advantage 28 of the basic
// rulebook) is taken in one of 22 variants, each a number with the book that defines it;
// a candidate is refused while the list passed holds the advantage with another of them.
// One table per defining book, generated here from the variant list; the basic
// rulebook's advantage table runs the five at the place of advantage 28.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

// The generator names books by number: the addresses of their codes do not compare at
// build time in every build (a sanitized one), the numbers do.
constexpr const CString& CodeOf(int book) {
    switch (book) {
        case 5: return BOOK_5;
        case 12: return BOOK_12;
        case 14: return BOOK_14;
        case 30: return BOOK_30;
        case 34: return BOOK_34;
        default: throw "a book that defines no variant";
    }
}

struct Variant {
    LONG number;
    int book;
    constexpr bool operator==(const Variant&) const = default;
};

// The books whose variants are governed, each numbering its own from 1, in the order in
// which a group's rows test them. Book #37's variants are not governed: they pass here.
struct VariantBook {
    int book;
    LONG count;
};
constexpr VariantBook kExclusionOrder[] = {{12, 4}, {30, 9}, {34, 5}, {14, 3}};
// The basic rulebook's own variant, which has no place in that order.
constexpr Variant kBasicVariant{1, 5};
// The one variant of which a second copy is refused too.
constexpr Variant kRefusedTwice{1, 30};

// A table: the book whose variants are its candidates, the candidates in the order of
// their groups (0 ends the list), and where the basic variant stands among a group's
// exclusions: in the candidate's own place, or just before the table's own book.
struct VariantTable {
    int book;
    LONG candidates[9];
    bool basicBeforeOwnBook;
};

// The rows of one table: for each candidate, one row per variant it excludes.
constexpr auto AddVariantTable = [](auto add, const VariantTable& table) {
    for (LONG number : table.candidates) {
        if (number == 0) break;
        const Variant candidate{number, table.book};
        auto exclude = [&](const Variant& owned) {
            add(VariantConflictRow(PossessList::Passed, 28, BOOK_5, candidate.number, CodeOf(candidate.book), LIST_AD,
                                   owned.number, CodeOf(owned.book), LIST_AD, "Magical Aptitude"));
        };
        if (candidate == kRefusedTwice) exclude(candidate);
        for (const VariantBook& book : kExclusionOrder) {
            if (table.basicBeforeOwnBook && book.book == table.book) exclude(kBasicVariant);
            for (LONG n = 1; n <= book.count; ++n) {
                const Variant owned{n, book.book};
                if (owned != candidate)
                    exclude(owned);
                else if (!table.basicBeforeOwnBook)
                    exclude(kBasicVariant);
            }
        }
    }
};

constexpr auto kBook5 = [](auto add) { AddVariantTable(add, {5, {1}, false}); };
constexpr auto kBook30 = [](auto add) { AddVariantTable(add, {30, {9, 8, 7, 6, 5, 4, 3, 2, 1}, false}); };
constexpr auto kBook12 = [](auto add) { AddVariantTable(add, {12, {4, 3, 1, 2}, false}); };
constexpr auto kBook14 = [](auto add) { AddVariantTable(add, {14, {3, 2, 1}, false}); };
constexpr auto kBook34 = [](auto add) { AddVariantTable(add, {34, {5, 4, 3, 2, 1}, true}); };

constexpr auto kBook5Rows = GeneratePossessRows<CountPossessRows(kBook5)>(kBook5);
constexpr auto kBook30Rows = GeneratePossessRows<CountPossessRows(kBook30)>(kBook30);
constexpr auto kBook12Rows = GeneratePossessRows<CountPossessRows(kBook12)>(kBook12);
constexpr auto kBook14Rows = GeneratePossessRows<CountPossessRows(kBook14)>(kBook14);
constexpr auto kBook34Rows = GeneratePossessRows<CountPossessRows(kBook34)>(kBook34);

}  // namespace

constinit const PossessTable PossessMagicalAptitudeVariants_Book5{kBook5Rows};
constinit const PossessTable PossessMagicalAptitudeVariants_Book30{kBook30Rows};
constinit const PossessTable PossessMagicalAptitudeVariants_Book12{kBook12Rows};
constinit const PossessTable PossessMagicalAptitudeVariants_Book14{kBook14Rows};
constinit const PossessTable PossessMagicalAptitudeVariants_Book34{kBook34Rows};
