// Racial primitives: the skill modifiers of racial advantage 95 (book #1), which name the
// one skill they change; the racial skill categories (racial advantage 128 and racial
// disadvantage 52 of book #1), which give the skills of their groups a level per cost
// level, on the item side when the racial item is added and on the skill side for a
// skill added later; and Basic Speed by the racial item's levels. The skill dispatcher
// runs the skill-side ones for every skill. Free functions with their row kinds.
#pragma once
#include "primitives/row_shapes.h"

// ---- Primitives ----

// The first racial advantage 95 of book #1 linked to the skill (its linked ID and source
// are the skill's): bonus += the number of its description, with a note from "Skill
// Modifier: " and its display name. Other skills' modifiers are passed over.
void ApplyRacialSkillModifiers(CChar_Character* character, CChar_Skill_Base* skill);

// For the item the row names (a Magery-colleges item, whose bit set holds skill groups):
// every owned skill in one of its groups gets its levels (below) and a note from it.
void ApplyRacialSkillCategoryBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode);
// The skill side of the same: every trait of list of source, id and listCode whose bit set
// shares a group with the skill gives it its levels, each with a note from it.
void ApplyRacialSkillCategoryBonusToSkill(CChar_Character* character, CChar_Skill_Base* skill, CObArray* list, LONG id,
                                          const CString& listCode, const CString& source);

// For the item the row names: Basic Speed bonus += its number of levels × perLevel; no note.
void ApplyRacialBasicSpeed(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, double perLevel,
                           const CString& typeCode);

// ---- Rows ----

struct ApplyRacialSkillModifiersRow {
    void Run(const SpecCalcSkillCall& c) const { ApplyRacialSkillModifiers(c.character, c.skill); }
};

using ApplyRacialSkillCategoryBonusRow = ItemRow<&ApplyRacialSkillCategoryBonus>;

struct ApplyRacialSkillCategoryBonusToSkillRow {
    SpecCalcList list;
    LONG id;
    const CString& listCode;
    const CString& source;
    void Run(const SpecCalcSkillCall& c) const {
        ApplyRacialSkillCategoryBonusToSkill(c.character, c.skill, SpecCalcListOf(c.character, list), id, listCode,
                                             source);
    }
};

struct ApplyRacialBasicSpeedRow {
    LONG itemId;
    double perLevel;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyRacialBasicSpeed(c.character, c.item, itemId, perLevel, typeCode);
    }
};
