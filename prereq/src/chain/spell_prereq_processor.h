// The spell chain processor: which spells lead up to a spell. Starting from the spell, it
// runs the chain table of the spell's book (#5, #30 or #24), builds each prerequisite the
// table names from the game database, appends it to the caller's chain array and walks
// that array breadth first, running the chain table for each element in turn, until a
// step gives a code other than 1. Then it tells the player in two message boxes how the
// walk ended and which spells the chain holds.
//
// It belongs to the prerequisite library, but no entry point and no prerequisite table
// calls it. The chain array is the walk's queue and its result; the spells appended to it
// belong to the array's owner, and a spell that two walked spells name is appended (and
// walked) twice.
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"
#include "spell_chain_rules.h"

class CChar_Character;
class CChar_Skill_Spell;
class CObArray;
class CObject;

// The code one step of the walk gives; the last step's code chooses the closing message.
enum SpellChainCode : int {
    kChainUndetermined = 0,   // the prerequisites cannot be told as a chain
    kChainAdded = 1,          // a prerequisite was appended; the walk goes on
    kChainNotConcerned = 2,   // no rule ends the table for the spell, or its book has no table
    kChainEnd = 3,            // end of the chain, or the database has no such prerequisite
    kChainLowMagery = 4,      // the character's Magery is below what the spell needs
};

// The walk stops with kChainUndetermined once the chain holds this many spells, so that no
// data can make it loop or grow without bound (the longest chain of the books is 19).
inline constexpr int kSpellChainLimit = 1000;

class CSpellPrereqProcessor {
public:
    CSpellPrereqProcessor();
    virtual ~CSpellPrereqProcessor();
    CSpellPrereqProcessor(const CSpellPrereqProcessor&) = delete;
    CSpellPrereqProcessor& operator=(const CSpellPrereqProcessor&) = delete;

    // Walks the chain of spell for character into chain and shows the closing message and
    // the chain's names ("A, B, "). Always 1.
    int DeterminePrereqChain(CObject* character, CObject* spell, CObArray* chain);
    // DeterminePrereqChain, giving the last step's code. The walk starts at the chain's
    // first element, so elements the caller put there are walked (and listed) first. A
    // character that is not the host's character, a spell or chain element that is not a
    // spell, or a missing chain is walked as a spell without a chain: nothing is read or
    // appended, and the boxes say "Unable to determine prerequisites." and "".
    int WalkPrereqChain(CObject* character, CObject* spell, CObArray* chain);

    // One step: the chain table of spell's book (compared exactly, case included), or 2.
    int GetSpellPrereqs(CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain);
    // The chain tables of books #5, #30 and #24.
    int SpellPrereqRulesSourceA(CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain);
    int SpellPrereqRulesSourceB(CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain);
    int SpellPrereqRulesSourceC(CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain);

    // An add rule: 2 when spell is not spellId; else builds the prerequisite and appends it
    // (1), or gives 3 when the database has no such spell.
    int AddPrereqSpell(CChar_Skill_Spell* spell, LONG spellId, LONG prereqId, CString prereqSource, CObArray* chain);
    // An undetermined rule (0) and an end rule (3); 2 when spell is not spellId.
    int PrereqsUnknown(CChar_Skill_Spell* spell, LONG spellId);
    int PrereqsEndOfChain(CChar_Skill_Spell* spell, LONG spellId);

    // A new spell (the caller's) from the [Spells] row identifier of the database that
    // source names: that ID, source and skill type, 1 point, nothing else filled in. Null
    // when the database cannot be opened or holds no such row. The search results are
    // freed on every path.
    CChar_Skill_Spell* CreateSpellFromDatabase(LONG identifier, CString source);

private:
    int RunChainTable(SpellChainTable table, CChar_Character* character, CChar_Skill_Spell* spell, CObArray* chain);
};

// The library's processor, created on first use and never freed; null (after the message
// "Error creating SpellPrereq ProcessornResult = ") when it cannot be created, in which case
// the next call tries again.
CSpellPrereqProcessor* GetSpellPrereqProcessor();
