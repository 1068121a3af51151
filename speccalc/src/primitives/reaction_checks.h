// Reaction and check-modifier primitives: when the item is the one a row names, they add
// to the character's reaction modifiers (Reaction and Reaction (Opposite Sex), always
// both) or to one of its nine check modifiers, and write one note per changed modifier.
// Ten add the row's amount, ten the bonus in the item's description (without its level),
// and one the amounts of the row whose variant is the item's. The modifiers are plain
// sums: the -1000 that two rows pass leaves a check 1000 lower.
#pragma once
#include "primitives/row_shapes.h"

// ---- A fixed amount: the modifier += amount, a note ----
void ApplyReactionBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                        const CString& typeCode);  // both reaction modifiers, two notes
void ApplyHealthCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                           const CString& typeCode);
void ApplyWillCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                         const CString& typeCode);
void ApplyFrightCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                           const CString& typeCode);
void ApplyHearingCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                            const CString& typeCode);
void ApplyPerceptionCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                               const CString& typeCode);
void ApplySmellTasteCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                               const CString& typeCode);
void ApplyMentalStunCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                               const CString& typeCode);
void ApplyPhysicalStunCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                                 const CString& typeCode);
void ApplyCripplingInjuryCheckBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                                    const CString& typeCode);

// ---- The description bonus: the modifier += it, a note (with +0 for a description
// without a number) ----
void ApplyReactionBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                const CString& typeCode);  // both reaction modifiers, two notes
void ApplyHealthCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode);
void ApplyWillCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                 const CString& typeCode);
void ApplyFrightCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode);
void ApplyHearingCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                    const CString& typeCode);
void ApplyPerceptionCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                       const CString& typeCode);
void ApplySmellTasteCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                       const CString& typeCode);
void ApplyMentalStunCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                       const CString& typeCode);
void ApplyPhysicalStunCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                         const CString& typeCode);
void ApplyCripplingInjuryCheckBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                            const CString& typeCode);

// An item of source with the variant (subOption of subOptionSource): Reaction +=
// reactionAmount and Reaction (Opposite Sex) += oppositeSexAmount, a note each.
void ApplyReactionBonusBySubOption(CChar_Character* character, CChar_Ad_Disad* item, const CString& source,
                                   LONG itemId, LONG reactionAmount, LONG oppositeSexAmount, LONG subOption,
                                   const CString& subOptionSource, const CString& typeCode);

// ---- Rows ----

using ApplyReactionBonusRow = ItemAmountRow<&ApplyReactionBonus>;
using ApplyHealthCheckBonusRow = ItemAmountRow<&ApplyHealthCheckBonus>;
using ApplyWillCheckBonusRow = ItemAmountRow<&ApplyWillCheckBonus>;
using ApplyFrightCheckBonusRow = ItemAmountRow<&ApplyFrightCheckBonus>;
using ApplyHearingCheckBonusRow = ItemAmountRow<&ApplyHearingCheckBonus>;
using ApplyPerceptionCheckBonusRow = ItemAmountRow<&ApplyPerceptionCheckBonus>;
using ApplySmellTasteCheckBonusRow = ItemAmountRow<&ApplySmellTasteCheckBonus>;
using ApplyMentalStunCheckBonusRow = ItemAmountRow<&ApplyMentalStunCheckBonus>;
using ApplyPhysicalStunCheckBonusRow = ItemAmountRow<&ApplyPhysicalStunCheckBonus>;
using ApplyCripplingInjuryCheckBonusRow = ItemAmountRow<&ApplyCripplingInjuryCheckBonus>;

using ApplyReactionBonusFromDescRow = ItemRow<&ApplyReactionBonusFromDesc>;
using ApplyHealthCheckBonusFromDescRow = ItemRow<&ApplyHealthCheckBonusFromDesc>;
using ApplyWillCheckBonusFromDescRow = ItemRow<&ApplyWillCheckBonusFromDesc>;
using ApplyFrightCheckBonusFromDescRow = ItemRow<&ApplyFrightCheckBonusFromDesc>;
using ApplyHearingCheckBonusFromDescRow = ItemRow<&ApplyHearingCheckBonusFromDesc>;
using ApplyPerceptionCheckBonusFromDescRow = ItemRow<&ApplyPerceptionCheckBonusFromDesc>;
using ApplySmellTasteCheckBonusFromDescRow = ItemRow<&ApplySmellTasteCheckBonusFromDesc>;
using ApplyMentalStunCheckBonusFromDescRow = ItemRow<&ApplyMentalStunCheckBonusFromDesc>;
using ApplyPhysicalStunCheckBonusFromDescRow = ItemRow<&ApplyPhysicalStunCheckBonusFromDesc>;
using ApplyCripplingInjuryCheckBonusFromDescRow = ItemRow<&ApplyCripplingInjuryCheckBonusFromDesc>;

struct ApplyReactionBonusBySubOptionRow {
    const CString& source;
    LONG itemId;
    LONG reactionAmount;
    LONG oppositeSexAmount;
    LONG subOption;
    const CString& subOptionSource;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const {
        ApplyReactionBonusBySubOption(c.character, c.item, source, itemId, reactionAmount, oppositeSexAmount,
                                      subOption, subOptionSource, typeCode);
    }
};
