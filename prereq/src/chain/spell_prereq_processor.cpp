// The spell chain processor: the walk, its closing messages, the interpreter of the chain
// tables and the spells it builds from the game database.
#include "spell_prereq_processor.h"

#include <memory>
#include <new>

#include "database/search_results.h"
#include "database/spells.h"
#include "kwz_book_rules.h"
#include "model/character.h"
#include "model/host_objects.h"
#include "model/spell.h"
#include "platform/msgbox.h"
#include "prereq_rows.h"
#include "spell_chain_book05.h"
#include "spell_chain_book24.h"
#include "spell_chain_book30.h"

namespace {

using ChainTableStep = int (CSpellPrereqProcessor::*)(CChar_Character*, CChar_Skill_Spell*, CObArray*);

// The books with a chain table, in their order of comparison.
constexpr KWZBookRuleSet<ChainTableStep> kChainBooks[] = {
    {&BOOK_5, &CSpellPrereqProcessor::SpellPrereqRulesSourceA},
    {&BOOK_30, &CSpellPrereqProcessor::SpellPrereqRulesSourceB},
    {&BOOK_24, &CSpellPrereqProcessor::SpellPrereqRulesSourceC},
};

// How a walk ended, as the player is told; a walk that ends with 1 shows no message.
const char* ClosingMessage(int code) {
    // Two codes share one message: kChainNotConcerned, which a table gives when no rule ended it
    // and a spell of a book outside kChainBooks always gets, reads to the player like
    // kChainUndetermined. Any other code shows no box.
    switch (code) {
        case kChainUndetermined:
        case kChainNotConcerned: return "Unable to determine prerequisites.";
        case kChainEnd: return "End of Chain.";
        case kChainLowMagery: return "Insufficient Magery Level to determine prerequisites.";
        default: return nullptr;
    }
}

// Every box of the walk: an OK button, no icon, no help context.
void ShowChainMessage(const CString& text) { AfxMessageBox(text, 0, 0); }

// The walk reads the chain's elements as spells: the caller's must be spells too.
bool HoldsOnlySpells(const CObArray& chain) {
    for (int i = 0; i < chain.GetSize(); ++i)
        if (!AsHostSpell(chain.GetAt(i))) return false;
    return true;
}

}  // namespace

CSpellPrereqProcessor::CSpellPrereqProcessor() = default;
CSpellPrereqProcessor::~CSpellPrereqProcessor() = default;

// Returns 1 whatever the walk's code, so a caller learns how the walk ended only from the boxes
// shown and the chain it got back.
int CSpellPrereqProcessor::DeterminePrereqChain(CObject* character, CObject* spell, CObArray* chain) {
    WalkPrereqChain(character, spell, chain);
    return 1;
}

int CSpellPrereqProcessor::WalkPrereqChain(CObject* character, CObject* spell, CObArray* chain) {
    CChar_Character* sheet = AsHostCharacter(character);
    CChar_Skill_Spell* start = AsHostSpell(spell);
    // Bad input ends the walk before any table is read, with the undetermined message and then an
    // empty list box.
    if (!sheet || !start || !chain || !HoldsOnlySpells(*chain)) {
        ShowChainMessage(ClosingMessage(kChainNotConcerned));
        ShowChainMessage(CString());
        return kChainNotConcerned;
    }

    // The first step's code is not looked at: the walk goes on with what it appended.
    int code = GetSpellPrereqs(sheet, start, chain);
    // The size is read anew each turn, so spells appended by a step are walked in their turn, in
    // the order added; the caller's own elements come first. Example: Acid Jet (142 of book #24),
    // with Magery 2 or more, appends spell 87 of book #30 by its Also rule and 140 of book #24 by
    // its Add rule; 87 is walked next, and 140 only if 87's step also returns kChainAdded.
    for (int i = 0; i < chain->GetSize(); ++i) {
        // Nothing checks the chain for a spell already in it, so tables leading back to an earlier
        // spell would append without end; this limit stops such a walk as undetermined. A step can
        // append more than one spell, so the chain may end past the limit.
        if (chain->GetSize() >= kSpellChainLimit) {
            code = kChainUndetermined;
            break;
        }
        code = GetSpellPrereqs(sheet, static_cast<CChar_Skill_Spell*>(chain->GetAt(i)), chain);
        // Any other code stops the walk with later spells unwalked, and is the code reported.
        if (code != kChainAdded) break;
    }

    if (const char* message = ClosingMessage(code)) ShowChainMessage(message);
    CString names;
    // Every name gets a trailing ", ", the last too; an empty chain still shows a box with empty
    // text.
    for (int i = 0; i < chain->GetSize(); ++i)
        names += static_cast<CChar_Skill_Spell*>(chain->GetAt(i))->GetDisplayName() + ", ";
    ShowChainMessage(names);
    return code;
}

int CSpellPrereqProcessor::GetSpellPrereqs(CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain) {
    // Dispatch by the spell's book through a member pointer; a book without an entry gets
    // kChainNotConcerned, which stops the walk.
    const KWZBookRuleSet<ChainTableStep>* book = FindBookRuleSet(kChainBooks, spell->GetSource());
    return book ? (this->*book->ruleSet)(character, spell, chain) : kChainNotConcerned;
}

int CSpellPrereqProcessor::SpellPrereqRulesSourceA(CChar_Character* character, CChar_Skill_Spell* spell,
                                                   CObArray* chain) {
    return RunChainTable(spellchain::kBook5Rules, character, spell, chain);
}

int CSpellPrereqProcessor::SpellPrereqRulesSourceB(CChar_Character* character, CChar_Skill_Spell* spell,
                                                   CObArray* chain) {
    return RunChainTable(spellchain::kBook30Rules, character, spell, chain);
}

int CSpellPrereqProcessor::SpellPrereqRulesSourceC(CChar_Character* character, CChar_Skill_Spell* spell,
                                                   CObArray* chain) {
    return RunChainTable(spellchain::kBook24Rules, character, spell, chain);
}

// Every rule is visited in order; a rule of another spell does nothing.
int CSpellPrereqProcessor::RunChainTable(SpellChainTable table, CChar_Character* character, CChar_Skill_Spell* spell,
                                         CObArray* chain) {
    for (const SpellChainRule& rule : table) {
        switch (rule.kind) {
            case SpellChainRuleKind::Add: {
                const int code = AddPrereqSpell(spell, rule.spellId, rule.prereqId, *rule.prereqSource, chain);
                // An Add of another spell gives kChainNotConcerned and the scan goes on; for its
                // own spell it ends the table with kChainAdded, or kChainEnd when the database has
                // no such prerequisite.
                if (code != kChainNotConcerned) return code;
                break;
            }
            case SpellChainRuleKind::Also:
                // The result is dropped: an Also whose prerequisite is missing from the database
                // appends nothing and the scan goes on.
                AddPrereqSpell(spell, rule.spellId, rule.prereqId, *rule.prereqSource, chain);
                break;
            case SpellChainRuleKind::Undetermined:
                if (PrereqsUnknown(spell, rule.spellId) != kChainNotConcerned) return kChainUndetermined;
                break;
            case SpellChainRuleKind::EndOfChain:
                if (PrereqsEndOfChain(spell, rule.spellId) != kChainNotConcerned) return kChainEnd;
                break;
            case SpellChainRuleKind::Magery: {
                // The prerequisite test on the character's advantages, asking nothing: a
                // chain only reports.
                const PrereqRow magery = PrereqMageryLevel(PrereqInput::Advantages, rule.spellId, rule.displayName,
                                                           rule.mageryLevel, false);
                // A spell's Magery rule stands before its Add and Also rules, so a character below
                // the level stops the table before anything of that spell is appended.
                if (!RunPrereqRow(magery, {nullptr, character, spell, nullptr, spell})) return kChainLowMagery;
                break;
            }
        }
    }
    // Reached when no rule of the table ended it, which the walk reports as "Unable to determine
    // prerequisites."
    return kChainNotConcerned;
}

int CSpellPrereqProcessor::AddPrereqSpell(CChar_Skill_Spell* spell, LONG spellId, LONG prereqId,
                                          CString prereqSource, CObArray* chain) {
    if (spell->GetID() != spellId) return kChainNotConcerned;
    std::unique_ptr<CChar_Skill_Spell> prereq(CreateSpellFromDatabase(prereqId, prereqSource));
    if (!prereq) return kChainEnd;
    // The unique_ptr keeps the new spell until the chain holds it, so it is deleted if Add throws;
    // after release the chain's pointer is the only one kept.
    chain->Add(prereq.get());
    prereq.release();
    return kChainAdded;
}

int CSpellPrereqProcessor::PrereqsUnknown(CChar_Skill_Spell* spell, LONG spellId) {
    return spell->GetID() == spellId ? kChainUndetermined : kChainNotConcerned;
}

int CSpellPrereqProcessor::PrereqsEndOfChain(CChar_Skill_Spell* spell, LONG spellId) {
    return spell->GetID() == spellId ? kChainEnd : kChainNotConcerned;
}

CChar_Skill_Spell* CSpellPrereqProcessor::CreateSpellFromDatabase(LONG identifier, CString source) {
    TBL_Spells table;
    table.SetIdentifier(identifier);
    table.SetDatabase(source);
    std::unique_ptr<CChar_Skill_Spell> spell;
    // The lambda runs only when a record is found; with none, the result is nullptr, which
    // AddPrereqSpell turns into kChainEnd. The caller owns a returned spell.
    LookUpFirstRecord<ITEM_Spell>(table, [&](const ITEM_Spell& row) {
        spell = std::make_unique<CChar_Skill_Spell>();
        spell->SetID(row.GetIdentifier());
        spell->SetSource(row.GetDatabase());
        spell->SetSkillType(row.GetSkillTypeIdentifier());
        spell->SetPoints(1.0);
    });
    return spell.release();
}

CSpellPrereqProcessor* GetSpellPrereqProcessor() {
    static CSpellPrereqProcessor* instance = nullptr;
    // Made on the first call and never deleted; nothrow new gives nullptr on failure, so the box
    // is shown and the next call tries again.
    if (!instance) instance = new (std::nothrow) CSpellPrereqProcessor;
    if (!instance) AfxMessageBox("Error creating SpellPrereq ProcessornResult = ", 0, 0);
    return instance;
}
