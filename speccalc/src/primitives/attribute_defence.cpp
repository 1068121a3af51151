// Attribute, movement and defence primitives.
#include "primitives/attribute_defence.h"

#include <optional>

#include "KWZUtilities.h"
#include "primitives/primitive_steps.h"

namespace {

using C = CChar_Character;
// Each field pairs a character getter and setter with the subject text that is passed on as the
// note's subject, as AddPD does with kPD.subject.
constexpr CharacterBonusField kDodge{&C::GetDodgeBonus, &C::SetDodgeBonus, "Dodge"};
constexpr CharacterBonusField kParry{&C::GetParryBonus, &C::SetParryBonus, "Parry"};
constexpr CharacterBonusField kBlock{&C::GetBlockBonus, &C::SetBlockBonus, "Block"};
constexpr CharacterBonusField kPD{&C::GetPDBonus, &C::SetPDBonus, "PD Bonus"};
constexpr CharacterBonusField kDR{&C::GetDRBonus, &C::SetDRBonus, "DR Bonus"};
constexpr CharacterBonusField kHitPoints{&C::GetHitPointBonus, &C::SetHitPointBonus, "Hit Point Bonus"};
constexpr CharacterBonusField kFatigue{&C::GetFatigueBonus, &C::SetFatigueBonus, "Fatigue Bonus"};
constexpr CharacterBonusField kSpellFatigue{&C::GetSpellFatigueBonus, &C::SetSpellFatigueBonus,
                                            "Spell Fatigue Bonus"};

// PD and DR: the bonus, then the note text, then the bonus note.
void AddPD(CChar_Character& character, LONG amount, const CString& text, CChar_Ad_Disad& item) {
    // The bonus changes first, then the text joins the PD note texts, then the note records the
    // amount added rather than the new total.
    character.SetPDBonus(WrappingSum(character.GetPDBonus(), amount));
    character.AddPDBonus(text);
    NoteFromItem(character, amount, kPD.subject, item);
}

// The same three steps as AddPD, on the DR bonus, the DR note texts and the "DR Bonus" subject.
void AddDR(CChar_Character& character, LONG amount, const CString& text, CChar_Ad_Disad& item) {
    character.SetDRBonus(WrappingSum(character.GetDRBonus(), amount));
    character.AddDRBonus(text);
    NoteFromItem(character, amount, kDR.subject, item);
}

// The item's total points are exactly the row's whole number.
bool TotalPointsAre(const CChar_Ad_Disad& item, LONG totalPoints) {
    // The whole number is widened to double, so an item of 15.5 points never matches a row of 15,
    // while 25.0 matches 25.
    return item.GetTotalPoints() == static_cast<double>(totalPoints);
}

// A Move or Basic Speed value (a double) += a whole amount, and its note.
void AddToSpeed(CChar_Character& character, double (C::*get)() const, void (C::*set)(double), LONG amount,
                const char* subject, CChar_Ad_Disad& item) {
    (character.*set)((character.*get)() + amount);
    // The note carries the whole amount, even though Move and Basic Speed are doubles.
    NoteFromItem(character, amount, subject, item);
}

// The target costs change points less (or drops to 0 points), booked on the character.
void LowerTargetCost(CChar_Character& character, const CChar_Ad_Disad& item, CChar_Ad_Disad& target, double change) {
    // The target's points are read before its modifier is replaced, because the test and the floor
    // branch both depend on the old total.
    const double targetPoints = target.GetTotalPoints();
    if (targetPoints + change < 0.0) {
        // Floor branch: the points booked are the target's total read back after the new modifier
        // is set, not the change itself.
        target.SetCostModifier(item.GetCostModifier() - targetPoints);
        const double newPoints = target.GetTotalPoints();
        character.AddPointsAvailable(-newPoints);
        character.AddPointsSpent(newPoints);
    } else {
        // Example: target of 10 points, change -4; 10-4=6 is not below 0, so the modifier becomes
        // the item's modifier -4, points available rise by 4 and points spent fall by 4.
        target.SetCostModifier(item.GetCostModifier() + change);
        character.AddPointsAvailable(-change);
        character.AddPointsSpent(change);
    }
}

// The item's points before its cost modifier.
double PointsBeforeCostModifier(const CChar_Ad_Disad& item) { return item.GetTotalPoints() - item.GetCostModifier(); }

// Every owned target of list gets change(points) as its change, where points are the
// item's points before its cost modifier; a change of nothing skips the target.
template <class Change>
void AdjustTargets(CChar_Character& character, CObArray* list, const CChar_Ad_Disad& item, LONG targetId,
                   const CString& targetSource, const CString& targetTypeCode, Change change) {
    // A target must match the source first, then the ID and type code; the change is worked out
    // from the item alone, so every matching target gets the same amount.
    ForEachTrait(list, [&](CChar_Ad_Disad& target) {
        if (target.GetSource() != targetSource || !ItemIs(target, targetId, targetTypeCode)) return;
        // An empty optional leaves the target and the character's points untouched.
        if (const std::optional<double> amount = change(PointsBeforeCostModifier(item)))
            LowerTargetCost(character, item, target, *amount);
    });
}

}  // namespace

void ApplyBasicSpeedBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                          const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // The whole amount is added to the double as it is, with no WrappingSum, unlike PD and DR.
    AddToSpeed(*character, &C::GetBasicSpeedBonus, &C::SetBasicSpeedBonus, amount, "Basic Speed", *item);
}

void ApplyDodgeBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode) {
    // Does nothing unless the item has the row's ID and type code; each time the item is
    // processed, the amount is added again.
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kDodge, amount, *item);
}

void ApplyParryBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode) {
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kParry, amount, *item);
}

void ApplyBlockBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                     const CString& typeCode) {
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kBlock, amount, *item);
}

void ApplyParryBonusByPoints(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                             const CString& typeCode, LONG totalPoints) {
    // Both tests must pass: a matching item of 24 points against a row of 25 adds nothing.
    if (ItemIs(*item, itemId, typeCode) && TotalPointsAre(*item, totalPoints))
        AddToField(*character, kParry, amount, *item);
}

void ApplyPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG totalPoints, LONG amount,
                  const char* text, const CString& typeCode) {
    // Both the ID test and the exact-points test must pass before PD, its text and its note
    // change.
    if (ItemIs(*item, itemId, typeCode) && TotalPointsAre(*item, totalPoints)) AddPD(*character, amount, text, *item);
}

void ApplyDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG totalPoints, LONG amount,
                  const char* text, const CString& typeCode) {
    // An item whose points differ from the row's leaves DR, its texts and its notes untouched.
    if (ItemIs(*item, itemId, typeCode) && TotalPointsAre(*item, totalPoints)) AddDR(*character, amount, text, *item);
}

void ApplyMoveBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                            const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // Example: a description bonus of 2 at level 3 adds 5 to Move.
    AddToSpeed(*character, &C::GetMoveBonus, &C::SetMoveBonus, DescBonusPlusLevel(*item), "Move", *item);
}

void ApplyHitPointBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) {
    // The amount is found the same way as for Move, but it goes through the field's getter and
    // setter.
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kHitPoints, DescBonusPlusLevel(*item), *item);
}

void ApplyFatigueBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) {
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kFatigue, DescBonusPlusLevel(*item), *item);
}

void ApplySpellFatigueBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                            const CString& typeCode) {
    // A matching item raises Spell Fatigue by its description bonus plus its level.
    if (ItemIs(*item, itemId, typeCode)) AddToField(*character, kSpellFatigue, DescBonusPlusLevel(*item), *item);
}

void ScaleMoveMultiplier(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode,
                         double factor) {
    // A product rather than a sum: two matching items of factor 0.5 leave a quarter, and each
    // rerun halves the multiplier again; no note is written.
    if (ItemIs(*item, itemId, typeCode)) character->SetMoveMultiplier(character->GetMoveMultiplier() * factor);
}

void ApplyRacialPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG costPerPoint,
                        const char* prefix, const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // Example: a cost of 25 at 10 per point gives 2 (2.5 truncated toward zero), and -25 gives -2;
    // a cost per point of 0 gives 0, yet the text and note are still written.
    const LONG amount = TruncatedQuotient(item->GetCost(), costPerPoint);
    // The note text is the row's prefix followed by the amount as a number.
    AddPD(*character, amount, prefix + LongtoString(amount, FALSE), *item);
}

void ApplyRacialDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG costPerPoint,
                        const char* prefix, LONG subOption, const char* subTable, const CString& typeCode) {
    // All four tests must pass; the sub-table is compared with the row's text.
    if (!ItemIs(*item, itemId, typeCode) || item->GetSubOption() != subOption || item->GetSubTable() != subTable)
        return;
    const LONG amount = TruncatedQuotient(item->GetCost(), costPerPoint);
    AddDR(*character, amount, prefix + LongtoString(amount, FALSE), *item);
}

void ApplyNaturalPDBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                         LONG subOption, const CString& subOptionSource, const char* text, const CString& typeCode) {
    // The variant test takes the sub-option together with the source that numbers it, so the same
    // sub-option number from another source does not match.
    if (ItemIs(*item, itemId, typeCode) && VariantIs(*item, subOption, subOptionSource))
        AddPD(*character, amount, text, *item);
}

void ApplyNaturalDRBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                         LONG subOption, const CString& subOptionSource, const char* text, const CString& typeCode) {
    // The same ID and variant tests as natural PD, with the result going to DR.
    if (ItemIs(*item, itemId, typeCode) && VariantIs(*item, subOption, subOptionSource))
        AddDR(*character, amount, text, *item);
}

void AdjustLinkedAdvantageCost(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                               const CString& typeCode, double minimumPoints, LONG targetId,
                               const CString& targetSource, const CString& targetTypeCode, double change) {
    // Nothing changes unless the item itself is the row's advantage.
    if (!ItemIs(*item, itemId, typeCode)) return;
    AdjustTargets(*character, list, *item, targetId, targetSource, targetTypeCode,
                  [&](double points) -> std::optional<double> {
                      // Points equal to the minimum qualify; with a minimum of 10, an item of 9.5
                      // points leaves every target unchanged.
                      if (points < minimumPoints) return std::nullopt;
                      return change;
                  });
}

void AdjustLinkedAdvantageCost2(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                const CString& typeCode, double pointsPerStep, LONG targetId,
                                const CString& targetSource, const CString& targetTypeCode, double changePerStep) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    AdjustTargets(*character, list, *item, targetId, targetSource, targetTypeCode,
                  [&](double points) -> std::optional<double> {
                      // No whole step (and no step at all when a step is 0 points) changes nothing.
                      if (pointsPerStep == 0.0 || points < pointsPerStep) return std::nullopt;
                      // Example: 5 points per step, an item of 17 points and -2 per step give
                      // 17/5=3.4, truncated to 3 steps, so the change is -6.
                      return TruncatedQuotient(points, pointsPerStep) * changePerStep;
                  });
}
