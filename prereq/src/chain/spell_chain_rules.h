// Chain rules: what leads up to a spell, as data. A chain table is a constant array of
// rules in table order; the rules of one spell stand together, its Magery rule (if any)
// first. A rule names the spell it applies to; for any other spell it does nothing. The
// spell chain processor (spell_prereq_processor.h) reads the tables; the tables of books
// #5, #30 and #24 are in spell_chain_book05.h, spell_chain_book30.h and
// spell_chain_book24.h.
//
// The tables are plain constexpr data, so other rule tables can be made from them at
// compile time. The book #24 table, for instance, is also that book's list of spell
// requirements: a spell's Add and Also rules name its required spells in order, and its
// Magery rule the level it needs:
//
//   constexpr SpellChainTable rules = spellchain::RulesOf(spellchain::kBook24Rules, 142);
//   // rules: Magery(142, 2, "Acid Jet"), Also(142, BOOK_30, 87), Add(142, BOOK_24, 140)
#pragma once
#include <cstddef>
#include <span>

#include "id_runs.h"
#include "kwz_codes.h"
#include "platform/wintypes.h"

enum class SpellChainRuleKind : unsigned char {
    Add,           // builds the prerequisite and ends the table: 1 when built, 3 when no such spell exists
    Also,          // builds the prerequisite (if it exists) and goes on with the next rule
    Undetermined,  // the prerequisites cannot be told as a chain: ends the table with 0
    EndOfChain,    // nothing leads up to the spell: ends the table with 3
    Magery,        // ends the table with 4 when the character's Magery is below the level; else goes on
};

struct SpellChainRule {
    LONG spellId = 0;  // the spell the rule applies to
    SpellChainRuleKind kind = SpellChainRuleKind::Undetermined;
    const CString* prereqSource = nullptr;  // Add, Also: the prerequisite's book (kwz_codes.h)
    LONG prereqId = 0;                      // Add, Also: the prerequisite's identifier
    int mageryLevel = 0;                    // Magery: the level needed
    const char* displayName = "";           // Magery: the spell's name
};

using SpellChainTable = std::span<const SpellChainRule>;

namespace spellchain {

constexpr SpellChainRule Add(LONG spellId, const CString& source, LONG prereqId) {
    return {spellId, SpellChainRuleKind::Add, &source, prereqId};
}
constexpr SpellChainRule Also(LONG spellId, const CString& source, LONG prereqId) {
    return {spellId, SpellChainRuleKind::Also, &source, prereqId};
}
constexpr SpellChainRule Undetermined(LONG spellId) { return {spellId, SpellChainRuleKind::Undetermined}; }
constexpr SpellChainRule EndOfChain(LONG spellId) { return {spellId, SpellChainRuleKind::EndOfChain}; }
constexpr SpellChainRule Magery(LONG spellId, int level, const char* displayName) {
    return {spellId, SpellChainRuleKind::Magery, nullptr, 0, level, displayName};
}

// The rules of spellId in table (they stand together); empty when the table has none.
constexpr SpellChainTable RulesOf(SpellChainTable table, LONG spellId) {
    return RunOfId(table, spellId, &SpellChainRule::spellId);
}

}  // namespace spellchain
