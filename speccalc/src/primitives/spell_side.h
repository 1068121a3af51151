// Spell-side primitives: when a spell is processed, they give it the bonus that an
// advantage the character owns calls for: Magical Aptitude by its variant and total
// points (for every spell, for the spells of its colleges, or with the spell's elemental
// modifier), book #12's Clerical Magic and advantage 72, and the mental-skill bonus level
// that every spell gets last. The rows name no spell: their spell ID is -1 (every spell)
// or they have none. Free functions with their row kinds, as the skill-side primitives.
#pragma once
#include "model/spell.h"
#include "speccalc_call.h"

// ---- Primitives ----

// For spell spellId (or every spell: -1): when list holds a trait of source, id and
// listCode with exactly totalPoints total points and the variant (subOption of
// subOptionSource), bonus += amount, with a note from it when note is true.
void ApplySpellBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell, LONG spellId,
                                   const CString& source, LONG id, double totalPoints, LONG amount, LONG subOption,
                                   const CString& subOptionSource, const CString& listCode, bool note);
// For every spell: when list holds such a trait, bonus += amount + the spell's elemental
// modifier for element (0, -1 or -2); no note.
void ApplySpellElementBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, const CString& source, LONG id,
                                          double totalPoints, LONG amount, LONG subOption,
                                          const CString& subOptionSource, const CString& listCode, LONG element);
// For every spell: when list holds such a trait with a college set (a Magery-colleges
// advantage), a spell of one of its colleges gets bonus += amount, and any other spell
// has its bonus and its level before the bonus set to 0; no note.
void ApplySpellCollegeBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, const CString& source, LONG id,
                                          double totalPoints, LONG amount, LONG subOption,
                                          const CString& subOptionSource, const CString& listCode);
// For spell spellId (or every spell: -1): when list holds a trait of source, id, listCode
// and the variant, whatever its points, bonus += baseAmount + (its base cost - baseCost)
// / costPerStep, the quotient truncated toward zero; a note when note is true.
void ApplySpellBonusIfHasAdvantageLevel(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell,
                                        LONG spellId, const CString& source, LONG id, double baseCost, LONG costPerStep,
                                        LONG baseAmount, LONG subOption, const CString& subOptionSource,
                                        const CString& listCode, bool note);
// For spell spellId (or every spell: -1) whose college abbreviations contain abbreviation
// ("Heal"): when list holds a trait as ApplySpellBonusIfHasAdvantage's, bonus += amount;
// no note.
void ApplySpellGroupBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, LONG spellId, const CString& source,
                                        LONG id, double totalPoints, LONG amount, LONG subOption,
                                        const CString& subOptionSource, const char* abbreviation,
                                        const CString& listCode);
// For spell spellId (or every spell: -1): when list holds a trait of source (or any:
// "ALL"), id and listCode, bonus += its base cost / divisor, truncated toward zero, and
// always a note from it (also of +0).
void ApplyAllSpellsBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell,
                                       LONG spellId, const CString& source, LONG id, double divisor,
                                       const CString& listCode);
// For every spell: bonus += the character's mental-skill bonus level (1 or 2; any other
// level gives nothing); no note.
void ApplySpellBonusFromMentalLevel(CChar_Character* character, CChar_Skill_Spell* spell);

// ---- Rows ----

// The spell of a spell table's call: the spell dispatcher runs those tables only for
// objects of type "SP", which are spells.
inline CChar_Skill_Spell* CallSpell(const SpecCalcSkillCall& c) { return static_cast<CChar_Skill_Spell*>(c.skill); }

struct ApplySpellBonusIfHasAdvantageRow {
    SpecCalcList list;
    LONG spellId;
    const CString& source;
    LONG id;
    double totalPoints;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& listCode;
    bool note;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySpellBonusIfHasAdvantage(c.character, SpecCalcListOf(c.character, list), CallSpell(c), spellId, source, id,
                                      totalPoints, amount, subOption, subOptionSource, listCode, note);
    }
};

struct ApplySpellElementBonusIfHasAdvantageRow {
    SpecCalcList list;
    const CString& source;
    LONG id;
    double totalPoints;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& listCode;
    LONG element;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySpellElementBonusIfHasAdvantage(SpecCalcListOf(c.character, list), CallSpell(c), source, id, totalPoints,
                                             amount, subOption, subOptionSource, listCode, element);
    }
};

struct ApplySpellCollegeBonusIfHasAdvantageRow {
    SpecCalcList list;
    const CString& source;
    LONG id;
    double totalPoints;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySpellCollegeBonusIfHasAdvantage(SpecCalcListOf(c.character, list), CallSpell(c), source, id, totalPoints,
                                             amount, subOption, subOptionSource, listCode);
    }
};

struct ApplySpellBonusIfHasAdvantageLevelRow {
    SpecCalcList list;
    LONG spellId;
    const CString& source;
    LONG id;
    double baseCost;
    LONG costPerStep;
    LONG baseAmount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& listCode;
    bool note;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySpellBonusIfHasAdvantageLevel(c.character, SpecCalcListOf(c.character, list), CallSpell(c), spellId,
                                           source, id, baseCost, costPerStep, baseAmount, subOption, subOptionSource,
                                           listCode, note);
    }
};

struct ApplySpellGroupBonusIfHasAdvantageRow {
    SpecCalcList list;
    LONG spellId;
    const CString& source;
    LONG id;
    double totalPoints;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const char* abbreviation;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySpellGroupBonusIfHasAdvantage(SpecCalcListOf(c.character, list), CallSpell(c), spellId, source, id,
                                           totalPoints, amount, subOption, subOptionSource, abbreviation, listCode);
    }
};

struct ApplyAllSpellsBonusIfHasAdvantageRow {
    SpecCalcList list;
    LONG spellId;
    const CString& source;
    LONG id;
    double divisor;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplyAllSpellsBonusIfHasAdvantage(c.character, SpecCalcListOf(c.character, list), CallSpell(c), spellId, source,
                                          id, divisor, listCode);
    }
};

struct ApplySpellBonusFromMentalLevelRow {
    void Run(const SpecCalcSkillCall& c) const { ApplySpellBonusFromMentalLevel(c.character, CallSpell(c)); }
};
