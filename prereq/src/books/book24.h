// Book #24's spell table, private to its files: the nine parts that PrereqSpellRules_Book24
// runs in order, the Flying Carpet check, and how a part's rows are made.
//
// A part names its spells in the order their rows stand, each with the Magery level its first
// row asks for. A spell with rows of other kinds (counts, choices, attributes, disadvantages,
// the special check) keeps all its rows in its part. Every other spell has only
// spell rows, and the one list of which spells a book #24 spell requires is the chain rules of
// book #24 (chain/spell_chain_book24.h): its rows are made from them at compile time, the
// Magery row first, then one spell row for each spell its Add and Also rules name, in their
// order. A spell the chain rules name no spells for (those after "Toughen", which have no
// rules) keeps its Magery row alone: its spell requirements are not checked.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "chain/spell_chain_book24.h"
#include "kwz_codes.h"
#include "prereq_tables.h"

// The parts, by the display names of their spells.
extern const PrereqTable PrereqSpellRules_Book24_Part1;  // "Accelerate Time" to "Burning Touch"
extern const PrereqTable PrereqSpellRules_Book24_Part2;  // "Cadence" to "Duplicate"
extern const PrereqTable PrereqSpellRules_Book24_Part3;  // "Earth to Water" to "Great Shapeshifting"
extern const PrereqTable PrereqSpellRules_Book24_Part4;  // "Hair Growth" to "Oath"
extern const PrereqTable PrereqSpellRules_Book24_Part5;  // "Partial Petrification" to "Rotting Death"
extern const PrereqTable PrereqSpellRules_Book24_Part6;  // "Sanctuary" to "Spit Acid"
extern const PrereqTable PrereqSpellRules_Book24_Part7;  // "Steal Beauty" to "Suspend Time"
extern const PrereqTable PrereqSpellRules_Book24_Part8;  // "Talisman" to "Turn Spirit"
extern const PrereqTable PrereqSpellRules_Book24_Part9;  // "Utter Wall" to "Zombie Summoning"

namespace book24 {

// A spell of a part: its ID, the name its questions show, and the Magery level of its
// first row (0: it has no Magery row).
struct Spell {
    LONG id;
    const char* name;
    int magery = 0;
};

// Each part's spells, in the order of their rows.
extern const std::span<const Spell> kPart1Spells;
extern const std::span<const Spell> kPart2Spells;
extern const std::span<const Spell> kPart3Spells;
extern const std::span<const Spell> kPart4Spells;
extern const std::span<const Spell> kPart5Spells;
extern const std::span<const Spell> kPart6Spells;
extern const std::span<const Spell> kPart7Spells;
extern const std::span<const Spell> kPart8Spells;
extern const std::span<const Spell> kPart9Spells;

// Flying Carpet's rows when spell 278 of book #30 is not owned (book24.cpp).
extern const PrereqTable kFlyingCarpetRows;

// The part's own rows of the spell (they stand together), or none.
constexpr PrereqTable OwnRowsOf(PrereqTable ownRows, LONG id) {
    return RunOfId(ownRows, id, &PrereqRow::candidateId);
}

// Whether a chain rule names a spell the spell requires.
constexpr bool NamesRequiredSpell(const SpellChainRule& rule) {
    return rule.kind == SpellChainRuleKind::Add || rule.kind == SpellChainRuleKind::Also;
}

// Puts the rows of a part's spells in order into rows, when given: each spell's own
// rows, or the rows made of its chain rules. Returns how many there are.
constexpr std::size_t MakeRows(std::span<const Spell> spells, PrereqTable ownRows, PrereqRow* rows = nullptr) {
    std::size_t n = 0;
    std::size_t used = 0;
    auto put = [&](const PrereqRow& row) {
        if (rows) rows[n] = row;
        ++n;
    };
    for (const Spell& spell : spells) {
        const PrereqTable own = OwnRowsOf(ownRows, spell.id);
        for (const PrereqRow& row : own) put(row);
        used += own.size();
        if (!own.empty()) continue;
        if (spell.magery) put(PrereqMageryLevel(PrereqInput::Advantages, spell.id, spell.name, spell.magery, true));
        for (const SpellChainRule& rule : spellchain::RulesOf(spellchain::kBook24Rules, spell.id))
            if (NamesRequiredSpell(rule))
                put(PrereqHasSkill(PrereqInput::Owned, spell.id, *rule.prereqSource, rule.prereqId, spell.name));
    }
    // An own row of a spell the part does not name would be lost: the part does not build.
    if (used != ownRows.size()) throw "a row of a spell that is not in the part";
    return n;
}

template <const auto& spells, const auto& ownRows>
consteval auto PartRows() {
    std::array<PrereqRow, MakeRows(spells, ownRows)> rows{};
    MakeRows(spells, ownRows, rows.data());
    return rows;
}

}  // namespace book24

// Flying Carpet (332): spell 278 of book #30 (an entry of any type code) passes silently;
// failing it, Magery 2 and then spell 27 of book #5, each asking its own question.
constexpr PrereqRow PrereqCheckFlyingCarpet() {
    return PrereqOwnedSpellOr(332, "Flying Carpet", BOOK_30, 278, book24::kFlyingCarpetRows);
}
