// Skill and spell bonus primitives: when the item (the advantage or disadvantage being
// processed) is the one a row names, they raise the bonus of the matching skills or spells
// the character owns, or the level of the item itself, and append bonus notes; and the
// elemental modifier by which a caster bound to one element gains less on some spells.
//
// Each primitive is a free function taking the character, the item (and a list, where a
// row passes one) and the row's constants in its own order; its row kind (…Row) holds
// those constants as named fields in the same order and runs it. A row whose keys do not
// match the item changes nothing.
#pragma once
#include "speccalc_call.h"

class CChar_Skill_Spell;

// ---- Primitives ----

// Every owned skill of source and skillId: bonus += amount, a note per skill.
void ApplySkillBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                     LONG skillId, LONG amount, const CString& typeCode);
// As ApplySkillBonus, for skills whose name text is exactly name.
void ApplySkillSpecialtyBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                              LONG skillId, LONG amount, const char* name, const CString& typeCode);
// Every owned skill of source (or "ALL") and skillId (or -1): bonus += the item's
// description bonus plus its level; a note per skill unless skillId is -1.
void ApplySkillBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                             LONG skillId, const CString& typeCode);
// Every owned skill with the group bit: bonus += amount, a note per skill.
void ApplyCategorySkillBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode,
                             LONG groupBit, LONG amount);
// As ApplySkillBonus, unless list holds the other item (other source, ID and list code).
void ApplySkillBonusUnlessHasItem(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                  const CString& typeCode, LONG skillId, const CString& skillSource, LONG amount,
                                  CObArray* list, LONG otherId, const CString& otherSource,
                                  const CString& otherTypeCode);
// When the character owns an advantage of source, targetId and targetTypeCode (the first
// one): the item's own level += amount, one note naming the item with its new level.
void RaiseAdvantageLevel(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                         LONG targetId, const CString& typeCode, const CString& targetTypeCode, LONG amount);
// An item of base cost cost: every element of list of source (or "ALL") and listId (or
// -1): bonus += amount; one "All Spells" note when listId is -1, else a note per element.
void ApplySpellListBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                         const CString& source, LONG listId, double cost, LONG amount, const CString& typeCode);
// Every element of list of source (or "ALL") and listId (or -1): bonus += the item's base
// cost / divisor, truncated toward zero; notes as ApplySpellListBonus.
void ApplyAllSpellsBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                         const CString& source, LONG listId, double divisor, const CString& typeCode);
// An item of base cost cost and the variant (subOption of subOptionSource): every element
// of list of source (or "ALL") and listId (-1: every element; -2: every Force skill):
// bonus += amount; one "All Spells" note for -1, one "All Force Skills" note for -2, and
// a note per element unless listId is -1.
void ApplyGroupSkillBonusByCost(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                const CString& source, LONG listId, double cost, LONG amount, LONG subOption,
                                const CString& subOptionSource, const CString& typeCode);
// An item of the variant, whatever its cost: every element of list of source (or "ALL")
// and listId (or -1): bonus += baseAmount + (base cost - baseCost) / costPerStep, the
// quotient truncated toward zero; a note per element unless listId is -1, no other note.
void ApplyGroupSkillBonusByLevel(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 const CString& source, LONG listId, double baseCost, LONG costPerStep,
                                 LONG baseAmount, LONG subOption, const CString& subOptionSource,
                                 const CString& typeCode);
// An item of base cost cost and the variant: one "All Spells" note; every spell of list
// of source (or "ALL") and listId (or -1) whose college abbreviations contain
// abbreviation: bonus += amount.
void ApplyNamedCollegeSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 const CString& source, LONG listId, double cost, LONG amount, LONG subOption,
                                 const CString& subOptionSource, const char* abbreviation,
                                 const CString& typeCode);
// An item of base cost cost and the variant: one "All Spells" note with amount; every
// spell of list: bonus += amount + its elemental modifier for element.
void ApplyCollegeGroupSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 double cost, LONG amount, LONG subOption, const CString& subOptionSource,
                                 const CString& typeCode, LONG element);
// A Magery-colleges item of base cost cost and the variant: one "All Spells" note; every
// spell of list in one of the item's colleges: bonus += amount; every other spell: bonus
// and level before the bonus set to 0. An item without a college set matches no row.
void ApplyCollegeSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                            double cost, LONG amount, LONG subOption, const CString& subOptionSource,
                            const CString& typeCode);

// The modifier of a spell for a caster bound to element (1 Air, 2 Earth, 3 Fire, 4 Water):
// 0 for spells 59 and 61 of book #5 and for spells of the element's own group or of its
// first other element's group, else -1 for the second other element's group and -2 for
// the opposite element's group; 0 for a spell of none and for any other element.
int GetElementalSpellModifier(CChar_Skill_Spell* spell, int element);

// ---- Rows ----

struct ApplySkillBonusRow {
    LONG itemId;
    const CString& source;
    LONG skillId;
    LONG amount;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplySkillBonus(c.character, c.item, itemId, source, skillId, amount, typeCode);
    }
};

struct ApplySkillSpecialtyBonusRow {
    LONG itemId;
    const CString& source;
    LONG skillId;
    LONG amount;
    const char* name;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplySkillSpecialtyBonus(c.character, c.item, itemId, source, skillId, amount, name, typeCode);
    }
};

struct ApplySkillBonusFromDescRow {
    LONG itemId;
    const CString& source;
    LONG skillId;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplySkillBonusFromDesc(c.character, c.item, itemId, source, skillId, typeCode);
    }
};

struct ApplyCategorySkillBonusRow {
    LONG itemId;
    const CString& typeCode;
    LONG groupBit;
    LONG amount;
    void Run(const SpecCalcItemCall& c) const {
        ApplyCategorySkillBonus(c.character, c.item, itemId, typeCode, groupBit, amount);
    }
};

struct ApplySkillBonusUnlessHasItemRow {
    LONG itemId;
    const CString& typeCode;
    LONG skillId;
    const CString& skillSource;
    LONG amount;
    SpecCalcList list;
    LONG otherId;
    const CString& otherSource;
    const CString& otherTypeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplySkillBonusUnlessHasItem(c.character, c.item, itemId, typeCode, skillId, skillSource, amount,
                                     SpecCalcListOf(c.character, list), otherId, otherSource, otherTypeCode);
    }
};

struct RaiseAdvantageLevelRow {
    LONG itemId;
    const CString& source;
    LONG targetId;
    const CString& typeCode;
    const CString& targetTypeCode;
    LONG amount;
    void Run(const SpecCalcItemCall& c) const {
        RaiseAdvantageLevel(c.character, c.item, itemId, source, targetId, typeCode, targetTypeCode, amount);
    }
};

struct ApplySpellListBonusRow {
    SpecCalcList list;
    LONG itemId;
    const CString& source;
    LONG listId;
    double cost;
    LONG amount;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplySpellListBonus(c.character, SpecCalcListOf(c.character, list), c.item, itemId, source, listId, cost,
                            amount, typeCode);
    }
};

struct ApplyAllSpellsBonusRow {
    SpecCalcList list;
    LONG itemId;
    const CString& source;
    LONG listId;
    double divisor;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyAllSpellsBonus(c.character, SpecCalcListOf(c.character, list), c.item, itemId, source, listId, divisor,
                            typeCode);
    }
};

struct ApplyGroupSkillBonusByCostRow {
    SpecCalcList list;
    LONG itemId;
    const CString& source;
    LONG listId;
    double cost;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyGroupSkillBonusByCost(c.character, SpecCalcListOf(c.character, list), c.item, itemId, source, listId,
                                   cost, amount, subOption, subOptionSource, typeCode);
    }
};

struct ApplyGroupSkillBonusByLevelRow {
    SpecCalcList list;
    LONG itemId;
    const CString& source;
    LONG listId;
    double baseCost;
    LONG costPerStep;
    LONG baseAmount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyGroupSkillBonusByLevel(c.character, SpecCalcListOf(c.character, list), c.item, itemId, source, listId,
                                    baseCost, costPerStep, baseAmount, subOption, subOptionSource, typeCode);
    }
};

struct ApplyNamedCollegeSpellBonusRow {
    SpecCalcList list;
    LONG itemId;
    const CString& source;
    LONG listId;
    double cost;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const char* abbreviation;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyNamedCollegeSpellBonus(c.character, SpecCalcListOf(c.character, list), c.item, itemId, source, listId,
                                    cost, amount, subOption, subOptionSource, abbreviation, typeCode);
    }
};

struct ApplyCollegeGroupSpellBonusRow {
    SpecCalcList list;
    LONG itemId;
    double cost;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& typeCode;
    LONG element;
    void Run(const SpecCalcItemCall& c) const {
        ApplyCollegeGroupSpellBonus(c.character, SpecCalcListOf(c.character, list), c.item, itemId, cost, amount,
                                    subOption, subOptionSource, typeCode, element);
    }
};

struct ApplyCollegeSpellBonusRow {
    SpecCalcList list;
    LONG itemId;
    double cost;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyCollegeSpellBonus(c.character, SpecCalcListOf(c.character, list), c.item, itemId, cost, amount,
                               subOption, subOptionSource, typeCode);
    }
};
