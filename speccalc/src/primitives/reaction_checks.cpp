// Reaction and check-modifier primitives: each names its modifier(s) and how it gets its
// amount; the steps are shared.
#include "primitives/reaction_checks.h"

#include <initializer_list>

#include "KWZUtilities.h"
#include "primitives/primitive_steps.h"

namespace {

using C = CChar_Character;
using Fields = std::initializer_list<const CharacterBonusField*>;

// Each field pairs a character getter and setter with the subject its notes show. AddToField
// reads, adds and writes back through them.
constexpr CharacterBonusField kReaction{&C::GetReactionBonus, &C::SetReactionBonus, "Reaction"};
constexpr CharacterBonusField kOppositeSexReaction{&C::GetOppositeSexReactionBonus, &C::SetOppositeSexReactionBonus,
                                                   "Reaction (Opposite Sex)"};
// The nine check fields each back one fixed-amount wrapper and one description wrapper below. Each
// subject string is the text of that check's notes.
constexpr CharacterBonusField kHealth{&C::GetHealthCheckBonus, &C::SetHealthCheckBonus, "Health Check"};
constexpr CharacterBonusField kWill{&C::GetWillCheckBonus, &C::SetWillCheckBonus, "Will Check"};
constexpr CharacterBonusField kFright{&C::GetFrightCheckBonus, &C::SetFrightCheckBonus, "Fright Check"};
constexpr CharacterBonusField kHearing{&C::GetHearingCheckBonus, &C::SetHearingCheckBonus, "Hearing Check"};
constexpr CharacterBonusField kPerception{&C::GetPerceptionCheckBonus, &C::SetPerceptionCheckBonus,
                                          "Perception Check"};
constexpr CharacterBonusField kSmellTaste{&C::GetSmellTasteCheckBonus, &C::SetSmellTasteCheckBonus,
                                          "Smell/Taste Check"};
constexpr CharacterBonusField kMentalStun{&C::GetMentalStunCheckBonus, &C::SetMentalStunCheckBonus,
                                          "Mental Stun Check"};
constexpr CharacterBonusField kPhysicalStun{&C::GetPhysicalStunCheckBonus, &C::SetPhysicalStunCheckBonus,
                                            "Physical Stun Check"};
constexpr CharacterBonusField kCripplingInjury{&C::GetCripplingInjuryCheckBonus, &C::SetCripplingInjuryCheckBonus,
                                               "Crippling Injury Check"};
// Reaction comes before Reaction (Opposite Sex), so it changes and gets its note first.
constexpr Fields kReactions{&kReaction, &kOppositeSexReaction};

// The item's ID first, then its list code (its book is the dispatcher's): every field
// += amount, with a note each, in order.
void AddFixed(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode,
              Fields fields) {
    // Only the ID and the type code are compared here, not the source. An item that fails either
    // leaves every field and note untouched.
    if (!ItemIs(*item, itemId, typeCode)) return;
    // The same amount goes to each field in the list. Each field gets its own note, even for an
    // amount of 0.
    for (const CharacterBonusField* field : fields) AddToField(*character, *field, amount, *item);
}

// The same with the bonus in the item's description (its level is not added).
void AddDescBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode,
                  Fields fields) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // The description is read once and its number is shared by all fields. An amount of 0 still
    // writes a note per field.
    const LONG amount = GetDescBonus(item->GetDescription());
    // Each addition sums into the field's current value, so it stacks with what earlier rows gave
    // instead of replacing it.
    for (const CharacterBonusField* field : fields) AddToField(*character, *field, amount, *item);
}

}  // namespace

// clang-format off
void ApplyReactionBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, kReactions); }
// Each single-check wrapper passes a one-entry list built for this call. The reaction wrapper
// above passes kReactions, so it changes two fields.
void ApplyHealthCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kHealth}); }
void ApplyWillCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kWill}); }
void ApplyFrightCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kFright}); }
void ApplyHearingCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kHearing}); }
void ApplyPerceptionCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kPerception}); }
void ApplySmellTasteCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kSmellTaste}); }
void ApplyMentalStunCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kMentalStun}); }
void ApplyPhysicalStunCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kPhysicalStun}); }
void ApplyCripplingInjuryCheckBonus(C* character, CChar_Ad_Disad* item, LONG itemId, LONG amount, const CString& typeCode) { AddFixed(character, item, itemId, amount, typeCode, {&kCripplingInjury}); }

// These wrappers take no amount, because AddDescBonus draws it from the item. Their rows therefore
// carry only an ID and a type code.
void ApplyReactionBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, kReactions); }
void ApplyHealthCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kHealth}); }
void ApplyWillCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kWill}); }
void ApplyFrightCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kFright}); }
void ApplyHearingCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kHearing}); }
void ApplyPerceptionCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kPerception}); }
void ApplySmellTasteCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kSmellTaste}); }
void ApplyMentalStunCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kMentalStun}); }
void ApplyPhysicalStunCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kPhysicalStun}); }
void ApplyCripplingInjuryCheckBonusFromDesc(C* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode) { AddDescBonus(character, item, itemId, typeCode, {&kCripplingInjury}); }
// clang-format on

void ApplyReactionBonusBySubOption(CChar_Character* character, CChar_Ad_Disad* item, const CString& source,
                                   LONG itemId, LONG reactionAmount, LONG oppositeSexAmount, LONG subOption,
                                   const CString& subOptionSource, const CString& typeCode) {
    // This check is stricter than ItemIs: the source and the variant (sub-option and its book)
    // must also be the row's. Any mismatch returns before a field changes.
    if (item->GetSource() != source || item->GetID() != itemId || !VariantIs(*item, subOption, subOptionSource) ||
        item->GetTypeCode() != typeCode)
        return;
    // The two modifiers take separate amounts. For example, reactionAmount 2 with
    // oppositeSexAmount 0 gives Reaction +2 and leaves the other unchanged.
    AddToField(*character, kReaction, reactionAmount, *item);
    // This note is written even when oppositeSexAmount is 0, since AddToField always adds one.
    AddToField(*character, kOppositeSexReaction, oppositeSexAmount, *item);
}
