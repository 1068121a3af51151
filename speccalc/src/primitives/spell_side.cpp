// Spell-side primitives.
#include "primitives/spell_side.h"

#include "KWZUtilities.h"
#include "model/advantage_variants.h"
#include "primitives/skill_side_steps.h"
#include "primitives/skill_spell_bonus.h"

namespace {

// The keys of most spell rows: the owned trait's source, ID (searched for) and list code,
// its total points and its variant.
struct VariantKeys {
    // The string keys are held by reference, so a VariantKeys is valid only while the strings it
    // was built from live; here it is always a temporary inside one primitive's call.
    const CString& source;
    // Compared with == against the trait's total points, so only exactly equal totals match: a row
    // with 15 does not match a trait at 15.5.
    double totalPoints;
    LONG subOption;
    const CString& subOptionSource;
    const CString& listCode;
    // This is the predicate that FindOwnedTrait applies to each trait; && stops at the first
    // failing test, so a trait with other points is never tested for its variant or list.
    bool operator()(const CChar_Ad_Disad& trait) const {
        return trait.GetTotalPoints() == totalPoints && VariantIs(trait, subOption, subOptionSource) &&
               TraitOf(trait, source, listCode);
    }
};

}  // namespace

void ApplySpellBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell, LONG spellId,
                                   const CString& source, LONG id, double totalPoints, LONG amount, LONG subOption,
                                   const CString& subOptionSource, const CString& listCode, bool note) {
    // The spell test comes first, so for a spell this row does not name, the list is never
    // searched.
    if (!IdMatches(spellId, spell->GetID())) return;
    CChar_Ad_Disad* owned =
        FindOwnedTrait(list, id, VariantKeys{source, totalPoints, subOption, subOptionSource, listCode});
    if (!owned) return;
    RaiseBonus(*spell, amount);
    // The note names the trait that was found, so it can only follow the search; when note is
    // false the bonus is still raised.
    if (note) NoteOnSkill(*character, amount, *spell, owned->GetDisplayName());
}

void ApplySpellElementBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, const CString& source, LONG id,
                                          double totalPoints, LONG amount, LONG subOption,
                                          const CString& subOptionSource, const CString& listCode, LONG element) {
    if (!FindOwnedTrait(list, id, VariantKeys{source, totalPoints, subOption, subOptionSource, listCode})) return;
    // The spell's elemental modifier is read on every call and added to the row's amount, so
    // amount 2 with modifier -1 raises the bonus by 1.
    RaiseBonus(*spell, WrappingSum(amount, GetElementalSpellModifier(spell, element)));
}

void ApplySpellCollegeBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, const CString& source, LONG id,
                                          double totalPoints, LONG amount, LONG subOption,
                                          const CString& subOptionSource, const CString& listCode) {
    // Only a Magery-colleges advantage carries a college set; another one does not fit the row.
    const VariantKeys keys{source, totalPoints, subOption, subOptionSource, listCode};
    // A trait that fits the keys but has no college set fails this predicate, so a trait without
    // colleges never triggers the college rule.
    CChar_Ad_Disad* owned = FindOwnedTrait(list, id, [&](const CChar_Ad_Disad& trait) {
        return keys(trait) && CollegeSetItem(trait);
    });
    if (!owned) return;
    // CollegeSetItem(*owned) cannot be null here, because the predicate accepted owned only when
    // it had a college set; dropping that test would let this line dereference null.
    RaiseOrClearByColleges(*spell, CollegeSetItem(*owned)->GetColleges(), amount);
}

void ApplySpellBonusIfHasAdvantageLevel(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell,
                                        LONG spellId, const CString& source, LONG id, double baseCost, LONG costPerStep,
                                        LONG baseAmount, LONG subOption, const CString& subOptionSource,
                                        const CString& listCode, bool note) {
    if (!IdMatches(spellId, spell->GetID())) return;
    // Unlike VariantKeys, this predicate ignores points, so the trait matches at any level and its
    // cost sets the amount below.
    CChar_Ad_Disad* owned = FindOwnedTrait(list, id, [&](const CChar_Ad_Disad& trait) {
        return VariantIs(trait, subOption, subOptionSource) && TraitOf(trait, source, listCode);
    });
    if (!owned) return;
    // Example: baseCost 10, costPerStep 5, baseAmount 1 and a trait cost of 22 give (22 - 10) / 5
    // = 2.4, truncated to 2, so the amount is 3.
    const LONG amount = WrappingSum(baseAmount, TruncatedQuotient(owned->GetCost() - baseCost, costPerStep));
    RaiseBonus(*spell, amount);
    if (note) NoteOnSkill(*character, amount, *spell, owned->GetDisplayName());
}

void ApplySpellGroupBonusIfHasAdvantage(CObArray* list, CChar_Skill_Spell* spell, LONG spellId, const CString& source,
                                        LONG id, double totalPoints, LONG amount, LONG subOption,
                                        const CString& subOptionSource, const char* abbreviation,
                                        const CString& listCode) {
    if (!IdMatches(spellId, spell->GetID())) return;
    if (!FindOwnedTrait(list, id, VariantKeys{source, totalPoints, subOption, subOptionSource, listCode})) return;
    // The trait must be owned before the college abbreviations are tested; a spell outside the
    // group gets nothing, even when the trait is owned.
    if (StringIn(abbreviation, spell->GetCollegeAbbreviationText())) RaiseBonus(*spell, amount);
}

void ApplyAllSpellsBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Spell* spell,
                                       LONG spellId, const CString& source, LONG id, double divisor,
                                       const CString& listCode) {
    if (!IdMatches(spellId, spell->GetID())) return;
    CChar_Ad_Disad* owned = FindOwnedTrait(list, id, [&](const CChar_Ad_Disad& trait) {
        // Only the list code and the source are tested; the variant and the points are not, so any
        // level of the trait matches.
        return trait.GetTypeCode() == listCode && SourceMatches(source, trait.GetSource());
    });
    if (!owned) return;
    // Example: a trait cost of 25 with divisor 10 gives 2.5, truncated to 2.
    const LONG amount = TruncatedQuotient(owned->GetCost(), divisor);
    RaiseBonus(*spell, amount);
    // Unlike the other primitives, this note is unconditional, so a trait whose cost truncates to
    // 0 still leaves a +0 note.
    NoteOnSkill(*character, amount, *spell, owned->GetDisplayName());
}

void ApplySpellBonusFromMentalLevel(CChar_Character* character, CChar_Skill_Spell* spell) {
    // The bonus is applied unconditionally, with no trait search; whatever MentalLevelBonus
    // returns is added to the spell.
    RaiseBonus(*spell, MentalLevelBonus(*character));
}
