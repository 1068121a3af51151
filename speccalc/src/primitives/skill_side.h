// Skill-side primitives: when a skill is processed, they give it the bonus that what the
// character owns (an advantage, racial advantage or disadvantage of a book, ID and list
// code, at a number of points where a row says so), an attribute total, the IQ total, the
// mental-skill bonus level or the character's Magery level calls for, and note it. They
// serve a skill added while the character already owns the item; the item-side rows
// serve the skills owned when the item is added.
//
// Each primitive is a free function taking the character, the skill (and a list, where a
// row passes one) and the row's constants in its own order; its row kind (…Row) holds the
// constants as named fields in the same order. A row for another skill ID changes nothing.
#pragma once
#include "speccalc_call.h"

// ---- Primitives ----

// For skill skillId: when list holds a trait of source, id and listCode (the first one),
// bonus += amount and a note from the trait.
void ApplySkillBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Base* skill, LONG skillId,
                                   const CString& source, LONG id, LONG amount, const CString& listCode);
// For skill skillId (or every skill: -1): when the character's advantage list holds a
// trait of source, id and listCode, bonus += its description bonus plus its level, with a
// note from it unless skillId is -1.
void ApplySkillBonusFromAdvantageDesc(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId,
                                      const CString& source, LONG id, const CString& listCode);
// For skill skillId (or every skill: -1; or a skill of the Force group alone: -2): when
// list holds a trait of source, id and listCode with exactly totalPoints total points,
// bonus += amount, with a note from it unless skillId is a wildcard.
void ApplySkillBonusIfHasAdvantageCost(CChar_Character* character, CObArray* list, CChar_Skill_Base* skill,
                                       LONG skillId, const CString& source, LONG id, double totalPoints, LONG amount,
                                       const CString& listCode);
// For skill skillId with option option of optionSource: when list holds a trait of
// source, id and listCode, bonus += amount; no note.
void ApplySkillOptionBonusIfHasAdvantage(CObArray* list, CChar_Skill_Base* skill, LONG skillId, LONG option,
                                         const CString& optionSource, const CString& source, LONG id, LONG amount,
                                         const CString& listCode);
// For skill skillId when attributeTotal is below minimum: bonus -= the shortfall, and a
// note of minus the shortfall from attributeName ("Strength").
void ApplyAttributeShortfallPenalty(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId,
                                    LONG attributeTotal, LONG minimum, const char* attributeName);
// For skill skillId: when list1 holds the first trait, or else list2 the second, bonus +=
// amount once, with a note from the trait found.
void ApplySkillBonusIfHasEitherItem(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId, CObArray* list1,
                                    LONG id1, const CString& source1, const CString& listCode1, CObArray* list2,
                                    LONG id2, const CString& source2, const CString& listCode2, LONG amount);
// For skill 130: bonus += the character's mental-skill bonus level (1 or 2; any other
// level gives nothing); no note.
void ApplySkillBonusFromMentalLevel(CChar_Character* character, CChar_Skill_Base* skill);
// For skill skillId: bonus += the IQ band's bonus, with a note from "Current Intelligence
// Level"; nothing below 10.
void ApplyIQBandSkillBonus(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId);
// The IQ band's bonus: 0 below an IQ total of 10, 1 at 10 or 11, 2 at 12 or more.
LONG IQBandBonus(LONG iq);
// For skill skillId: bonus += the Magery level (0 to 8) that the advantages of list give
// by their variants and total points, the last one that gives a level counting; no note.
void ApplyMageryLevelSkillBonus(CObArray* list, CChar_Skill_Base* skill, LONG skillId);

// ---- Rows ----

struct ApplySkillBonusIfHasAdvantageRow {
    SpecCalcList list;
    LONG skillId;
    const CString& source;
    LONG id;
    LONG amount;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySkillBonusIfHasAdvantage(c.character, SpecCalcListOf(c.character, list), c.skill, skillId, source, id,
                                      amount, listCode);
    }
};

struct ApplySkillBonusFromAdvantageDescRow {
    LONG skillId;
    const CString& source;
    LONG id;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySkillBonusFromAdvantageDesc(c.character, c.skill, skillId, source, id, listCode);
    }
};

struct ApplySkillBonusIfHasAdvantageCostRow {
    SpecCalcList list;
    LONG skillId;
    const CString& source;
    LONG id;
    double totalPoints;
    LONG amount;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySkillBonusIfHasAdvantageCost(c.character, SpecCalcListOf(c.character, list), c.skill, skillId, source, id,
                                          totalPoints, amount, listCode);
    }
};

struct ApplySkillOptionBonusIfHasAdvantageRow {
    SpecCalcList list;
    LONG skillId;
    LONG option;
    const CString& optionSource;
    const CString& source;
    LONG id;
    LONG amount;
    const CString& listCode;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySkillOptionBonusIfHasAdvantage(SpecCalcListOf(c.character, list), c.skill, skillId, option, optionSource,
                                            source, id, amount, listCode);
    }
};

// The attribute total is read when the row runs (kSTTotal, kDXTotal).
struct ApplyAttributeShortfallPenaltyRow {
    LONG skillId;
    SpecCalcSkillLong attributeTotal;
    LONG minimum;
    const char* attributeName;
    void Run(const SpecCalcSkillCall& c) const {
        ApplyAttributeShortfallPenalty(c.character, c.skill, skillId, attributeTotal(c), minimum, attributeName);
    }
};

struct ApplySkillBonusIfHasEitherItemRow {
    LONG skillId;
    SpecCalcList list1;
    LONG id1;
    const CString& source1;
    const CString& listCode1;
    SpecCalcList list2;
    LONG id2;
    const CString& source2;
    const CString& listCode2;
    LONG amount;
    void Run(const SpecCalcSkillCall& c) const {
        ApplySkillBonusIfHasEitherItem(c.character, c.skill, skillId, SpecCalcListOf(c.character, list1), id1, source1,
                                       listCode1, SpecCalcListOf(c.character, list2), id2, source2, listCode2, amount);
    }
};

struct ApplySkillBonusFromMentalLevelRow {
    void Run(const SpecCalcSkillCall& c) const { ApplySkillBonusFromMentalLevel(c.character, c.skill); }
};

struct ApplyIQBandSkillBonusRow {
    LONG skillId;
    void Run(const SpecCalcSkillCall& c) const { ApplyIQBandSkillBonus(c.character, c.skill, skillId); }
};

struct ApplyMageryLevelSkillBonusRow {
    SpecCalcList list;
    LONG skillId;
    void Run(const SpecCalcSkillCall& c) const {
        ApplyMageryLevelSkillBonus(SpecCalcListOf(c.character, list), c.skill, skillId);
    }
};
