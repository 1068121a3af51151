// Attribute, movement and defence primitives: when the item is the one a row names, they
// change one derived value of the character (Basic Speed, Move and its multiplier, Dodge,
// Parry, Block, PD and DR with their note texts, Hit Points, Fatigue, Spell Fatigue) and
// note it; and the two that make an advantage the character owns cheaper while the item
// is held. Free functions with their row kinds, as the skill bonus primitives.
#pragma once
#include "primitives/row_shapes.h"

// ---- Primitives with a fixed amount: the value += amount, a note ----
void ApplyBasicSpeedBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                          const CString& typeCode);  // "Basic Speed"
void ApplyDodgeBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode);  // "Dodge"
void ApplyParryBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode);  // "Parry"
void ApplyBlockBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode);  // "Block"
// Parry += amount for an item of exactly totalPoints total points.
void ApplyParryBonusByPoints(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                             const CString& typeCode, LONG totalPoints);
// For an item of exactly totalPoints total points: PD (DR) += amount, text appended to the
// PD (DR) note texts, a note "PD Bonus" ("DR Bonus").
void ApplyPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG totalPoints, LONG amount,
                  const char* text, const CString& typeCode);
void ApplyDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG totalPoints, LONG amount,
                  const char* text, const CString& typeCode);

// ---- Primitives whose amount is the item's description bonus plus its level ----
void ApplyMoveBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                            const CString& typeCode);  // "Move"
void ApplyHitPointBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                        const CString& typeCode);  // "Hit Point Bonus"
void ApplyFatigueBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                       const CString& typeCode);  // "Fatigue Bonus"
void ApplySpellFatigueBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                            const CString& typeCode);  // "Spell Fatigue Bonus"

// Move multiplier × factor (a product); no note.
void ScaleMoveMultiplier(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode,
                         double factor);

// amount = base cost / costPerPoint, truncated toward zero (0 for a cost per point of 0):
// PD (DR) += amount, prefix + amount appended to the PD (DR) note texts, a note. The DR
// row also needs the item's sub-option and sub-table text to be the row's.
void ApplyRacialPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG costPerPoint,
                        const char* prefix, const CString& typeCode);
void ApplyRacialDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG costPerPoint,
                        const char* prefix, LONG subOption, const char* subTable, const CString& typeCode);

// For an item of the variant (subOption of subOptionSource): PD (DR) += amount, text
// appended to the PD (DR) note texts, a note.
void ApplyNaturalPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                         LONG subOption, const CString& subOptionSource, const char* text, const CString& typeCode);
void ApplyNaturalDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                         LONG subOption, const CString& subOptionSource, const char* text, const CString& typeCode);

// While the item holds at least minimumPoints points before its cost modifier, every
// advantage of list with targetId, targetSource and targetTypeCode costs change less: its
// cost modifier becomes the item's cost modifier + change (the item's, not its own: the
// target's earlier modifier is replaced), or, where that would take the target below 0
// points, the item's cost modifier - the target's total points; the character's points
// available and spent are booked by the change of the target's cost.
void AdjustLinkedAdvantageCost(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                               const CString& typeCode, double minimumPoints, LONG targetId,
                               const CString& targetSource, const CString& targetTypeCode, double change);
// The same with change = changePerStep × the whole number of pointsPerStep steps in the
// item's points before its cost modifier; fewer points than one step change nothing.
void AdjustLinkedAdvantageCost2(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                const CString& typeCode, double pointsPerStep, LONG targetId,
                                const CString& targetSource, const CString& targetTypeCode, double changePerStep);

// ---- Rows ----

using ApplyBasicSpeedBonusRow = ItemAmountRow<&ApplyBasicSpeedBonus>;
using ApplyDodgeBonusRow = ItemAmountRow<&ApplyDodgeBonus>;
using ApplyParryBonusRow = ItemAmountRow<&ApplyParryBonus>;
using ApplyBlockBonusRow = ItemAmountRow<&ApplyBlockBonus>;
using ApplyMoveBonusFromDescRow = ItemRow<&ApplyMoveBonusFromDesc>;
using ApplyHitPointBonusRow = ItemRow<&ApplyHitPointBonus>;
using ApplyFatigueBonusRow = ItemRow<&ApplyFatigueBonus>;
using ApplySpellFatigueBonusRow = ItemRow<&ApplySpellFatigueBonus>;

struct ApplyParryBonusByPointsRow {
    LONG itemId;
    LONG amount;
    const CString& typeCode;
    LONG totalPoints;
    void Run(const SpecCalcItemCall& c) const {
        ApplyParryBonusByPoints(c.character, c.item, itemId, amount, typeCode, totalPoints);
    }
};

// PD and DR by total points, with their note text.
using PointsTextPrimitive = void (*)(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                     LONG totalPoints, LONG amount, const char* text, const CString& typeCode);
template <PointsTextPrimitive Primitive>
struct PointsTextRow {
    LONG itemId;
    LONG totalPoints;
    LONG amount;
    const char* text;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        Primitive(c.character, c.item, itemId, totalPoints, amount, text, typeCode);
    }
};
using ApplyPDBonusRow = PointsTextRow<&ApplyPDBonus>;
using ApplyDRBonusRow = PointsTextRow<&ApplyDRBonus>;

struct ScaleMoveMultiplierRow {
    LONG itemId;
    const CString& typeCode;
    double factor;
    void Run(const SpecCalcItemCall& c) const { ScaleMoveMultiplier(c.character, c.item, itemId, typeCode, factor); }
};

struct ApplyRacialPDBonusRow {
    LONG itemId;
    LONG costPerPoint;
    const char* prefix;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyRacialPDBonus(c.character, c.item, itemId, costPerPoint, prefix, typeCode);
    }
};

struct ApplyRacialDRBonusRow {
    LONG itemId;
    LONG costPerPoint;
    const char* prefix;
    LONG subOption;
    const char* subTable;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyRacialDRBonus(c.character, c.item, itemId, costPerPoint, prefix, subOption, subTable, typeCode);
    }
};

// Natural PD and DR by variant, with their note text.
using VariantTextPrimitive = void (*)(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                                      LONG subOption, const CString& subOptionSource, const char* text,
                                      const CString& typeCode);
template <VariantTextPrimitive Primitive>
struct VariantTextRow {
    LONG itemId;
    LONG amount;
    LONG subOption;
    const CString& subOptionSource;
    const char* text;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        Primitive(c.character, c.item, itemId, amount, subOption, subOptionSource, text, typeCode);
    }
};
using ApplyNaturalPDBonusRow = VariantTextRow<&ApplyNaturalPDBonus>;
using ApplyNaturalDRBonusRow = VariantTextRow<&ApplyNaturalDRBonus>;

struct AdjustLinkedAdvantageCostRow {
    SpecCalcList list;
    LONG itemId;
    const CString& typeCode;
    double minimumPoints;
    LONG targetId;
    const CString& targetSource;
    const CString& targetTypeCode;
    double change;
    void Run(const SpecCalcItemCall& c) const {
        AdjustLinkedAdvantageCost(c.character, SpecCalcListOf(c.character, list), c.item, itemId, typeCode,
                                  minimumPoints, targetId, targetSource, targetTypeCode, change);
    }
};

struct AdjustLinkedAdvantageCost2Row {
    SpecCalcList list;
    LONG itemId;
    const CString& typeCode;
    double pointsPerStep;
    LONG targetId;
    const CString& targetSource;
    const CString& targetTypeCode;
    double changePerStep;
    void Run(const SpecCalcItemCall& c) const {
        AdjustLinkedAdvantageCost2(c.character, SpecCalcListOf(c.character, list), c.item, itemId, typeCode,
                                   pointsPerStep, targetId, targetSource, targetTypeCode, changePerStep);
    }
};
