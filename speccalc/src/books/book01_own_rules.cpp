// The racial book's own rules.
#include "books/book01_own_rules.h"

#include <algorithm>
#include <iterator>

#include "KWZUtilities.h"
#include "primitives/skill_side_steps.h"
#include "speccalc_dispatch.h"

namespace {

// ---- Racial attributes ----

// A racial attribute: its racial advantage and racial disadvantage, the modifier it
// changes and the subject of its note.
struct RacialAttribute {
    LONG advantageId;
    LONG disadvantageId;
    // get and set name the one modifier of CChar_Character that AddToModifier reads, adds to and
    // writes back, so each attribute keeps its getter and setter paired.
    LONG (CChar_Character::*get)() const;
    void (CChar_Character::*set)(LONG);
    const char* subject;
};
constexpr RacialAttribute kStrength{91, 30, &CChar_Character::GetSTModifier, &CChar_Character::SetSTModifier,
                                    "Strength"};
constexpr RacialAttribute kIntelligence{92, 31, &CChar_Character::GetIQModifier, &CChar_Character::SetIQModifier,
                                        "Intelligence"};
constexpr RacialAttribute kDexterity{93, 32, &CChar_Character::GetDXModifier, &CChar_Character::SetDXModifier,
                                     "Dexterity"};
constexpr RacialAttribute kHealth{94, 33, &CChar_Character::GetHTModifier, &CChar_Character::SetHTModifier, "Health"};
const char* const kSecondaryStrength = "Secondary Strength";

// The sign "-" picks the rule's racial disadvantage, any other its racial advantage.
bool IsAttributeItem(const CChar_Ad_Disad& item, const RacialAttribute& attribute, const CString& sign) {
    // The sign only decides which item matches; the amount is the description's number as it
    // stands and is never negated here.
    return sign == "-" ? ItemIs(item, attribute.disadvantageId, LIST_RACDISAD)
                       : ItemIs(item, attribute.advantageId, LIST_RACAD);
}

// The number between the first "(" and the first ")" of the item's description.
LONG ItemNumber(const CChar_Ad_Disad& item) { return GetDescBonus(item.GetDescription()); }

// The modifier += amount, with a note from the item.
void AddToModifier(CChar_Character& character, const RacialAttribute& attribute, LONG amount, CChar_Ad_Disad& item) {
    (character.*attribute.set)(WrappingSum((character.*attribute.get)(), amount));
    // The note carries the same amount that was added, under the attribute's subject.
    NoteFromItem(character, amount, attribute.subject, item);
}

void ApplyPlainAttribute(const SpecCalcItemCall& call, const CString& sign, const RacialAttribute& attribute) {
    // Items that are not this attribute's racial advantage or disadvantage leave the character
    // unchanged, so every attribute row can run for every item.
    if (!IsAttributeItem(*call.item, attribute, sign)) return;
    AddToModifier(*call.character, attribute, ItemNumber(*call.item), *call.item);
}

// ---- Racial size ----

// The racial advantages that scale the strength, and the points of one step of each.
struct RacialSize {
    LONG id;
    double pointsPerStep;
};
// A step is pointsPerStep total points of the trait; for example, trait 42 at 120 points gives 120
// / 50, which is 2 whole steps.
constexpr RacialSize kRacialSizes[] = {{42, 50.0}, {96, 30.0}};

const RacialSize* SizeOf(const CChar_Ad_Disad& trait) {
    // Only racial advantages count as sizes, whatever their book.
    if (trait.GetTypeCode() != LIST_RACAD) return nullptr;
    for (const RacialSize& size : kRacialSizes)
        if (trait.GetID() == size.id) return &size;
    return nullptr;
}

// The whole steps of the racial size's total points (k).
LONG SizeSteps(const CChar_Ad_Disad& trait, const RacialSize& size) {
    return TruncatedQuotient(trait.GetTotalPoints(), size.pointsPerStep);
}

// k + 1 for the first racial size the character owns, whatever its book; else 1.
LONG StrengthFactor(CChar_Character& character) {
    const CChar_Ad_Disad* sized =
        FindTrait(character.GetAdvantages(), [](const CChar_Ad_Disad& trait) { return SizeOf(trait) != nullptr; });
    // With trait 42 at 120 points, k is 2 and the factor is 3; with no size trait owned, strength
    // numbers stay unscaled at factor 1.
    return sized ? WrappingSum(SizeSteps(*sized, *SizeOf(*sized)), 1) : 1;
}

// ---- Dual strength ----

// The text between the first "(" and the first ")", as the description bonus reads it.
CString ParenthesisedText(const CString& text) {
    const int close = text.Find(')');
    const int open = text.Find('(');
    // No ")" makes close -1, and a ")" before the "(" makes count negative; both, like "()", give
    // an empty text.
    const int count = close - open - 1;
    return count > 0 ? text.Mid(open + 1, count) : CString();
}

void ApplyDualStrength(const SpecCalcItemCall& call, LONG id) {
    CChar_Character& character = *call.character;
    if (!ItemIs(*call.item, id, LIST_RACAD)) return;
    const CString description = call.item->GetDescription();
    // The kind is read from the last "-" to the end of the description; "F" is tested before "S",
    // so a text holding both sets kind 1, and with no dash the kind is left as it was.
    if (const int dash = description.ReverseFind('-'); dash >= 0) {
        const CString kind = description.Mid(dash);
        if (kind.Find('F') >= 0)
            character.SetSecondarySTKind(1);
        else if (kind.Find('S') >= 0)
            character.SetSecondarySTKind(2);
    }
    CString strength = ParenthesisedText(description);
    // For "(12/14)", the secondary strength gains 14 - 10 = 4, its flag is set, and only "12" is
    // left for the main strength.
    if (const int slash = strength.Find('/'); slash >= 0) {
        character.SetSecondaryST(
            WrappingSum(character.GetSecondaryST(), WrappingSum(StringtoLong(strength.Mid(slash + 1)), -10)));
        character.SetSecondarySTFlag(1);
        strength = strength.Left(slash);
    }
    // The main strength moves by its number less 10; "(12/14)" adds 2 to the ST modifier.
    character.SetSTModifier(WrappingSum(character.GetSTModifier(), WrappingSum(StringtoLong(strength), -10)));
}

// ---- Granted advantages ----

constexpr LONG kGrantingRace = 10;
// Book #5 skill IDs that the granting race raises by 1 each.
constexpr LONG kGrantedSkills[] = {2, 4, 9, 18, 38, 51, 62, 73, 96, 104, 116, 126, 132, 136, 141, 159, 164, 165};

// An advantage of book #5 that the granting race raises, or adds at that level.
struct GrantedAdvantage {
    LONG id;
    LONG levels;
    const char* description;
};
// levels is added to an owned advantage, or is the level of a newly added one, whose description
// is given here.
constexpr GrantedAdvantage kGrantedAdvantages[] = {{11, 1, "Charisma (+0)"}, {22, 2, "Language Talent (+0)"}};

// ---- Linked skills ----

constexpr LONG kLinkedSkillAdvantage = 95;
constexpr LONG kLinkedSkillDisadvantage = 51;

bool NamesSkill(const CChar_Ad_Disad& trait, const CChar_Skill_Base& skill) {
    // A trait names a skill only when both the linked ID and the linked source equal the skill's.
    return trait.GetLinkedID() == skill.GetID() && trait.GetLinkedSource() == skill.GetSource();
}

// Every owned skill the item names gets its number, with a note from it.
void RaiseLinkedSkills(const SpecCalcItemCall& call, LONG id, const CString& listCode) {
    CChar_Ad_Disad& item = *call.item;
    if (!ItemIs(item, id, listCode)) return;
    // Every matching skill gets the same number read once from the item, each with its own note.
    const LONG amount = ItemNumber(item);
    ForEachWalkedSkill(call.character->GetSkills(), [&](CChar_Skill_Base& skill) {
        if (!NamesSkill(item, skill)) return;
        RaiseBonus(skill, amount);
        NoteFromItem(*call.character, amount, skill.GetDisplayName(), item);
    });
}

}  // namespace

void ApplyRacialStrength(const SpecCalcItemCall& call, const CString& sign) {
    CChar_Character& character = *call.character;
    CChar_Ad_Disad& item = *call.item;
    if (!IsAttributeItem(item, kStrength, sign)) return;
    const LONG number = ItemNumber(item);
    // For example, number 2 with a strength factor of 3 adds 6 to the ST modifier.
    AddToModifier(character, kStrength, WrappingProduct(number, StrengthFactor(character)), item);
    // The secondary strength takes the number itself, unscaled, and its note says so.
    if (character.GetSecondarySTFlag() == 1) {
        character.SetSecondaryST(WrappingSum(character.GetSecondaryST(), number));
        NoteFromItem(character, number, kSecondaryStrength, item);
    }
}

void ApplyRacialIntelligence(const SpecCalcItemCall& call, const CString& sign) {
    ApplyPlainAttribute(call, sign, kIntelligence);
}

void ApplyRacialDexterity(const SpecCalcItemCall& call, const CString& sign) {
    ApplyPlainAttribute(call, sign, kDexterity);
}

void ApplyRacialHealth(const SpecCalcItemCall& call, const CString& sign) { ApplyPlainAttribute(call, sign, kHealth); }

void ApplyRacialStrengthScale(const SpecCalcItemCall& call) {
    const RacialSize* size = SizeOf(*call.item);
    if (!size) return;
    const LONG steps = SizeSteps(*call.item, *size);
    CChar_Character& character = *call.character;
    // The new ST modifier is old × (k + 1) + 10k; with k = 2 and a modifier of 1 it becomes 1 × 3
    // + 20 = 23.
    character.SetSTModifier(
        WrappingSum(WrappingProduct(character.GetSTModifier(), WrappingSum(steps, 1)), WrappingProduct(10, steps)));
}

// Racial advantage 127 and, below, 130 are the two dual-strength items; both use the same
// description format.
void ApplyRacialDualStrength(const SpecCalcItemCall& call) { ApplyDualStrength(call, 127); }

void ApplyRacialDualStrength2(const SpecCalcItemCall& call) { ApplyDualStrength(call, 130); }

void ApplyGrantedAdvantages(const SpecCalcItemCall& call) {
    CChar_Character& character = *call.character;
    CChar_Ad_Disad& race = *call.item;
    if (!ItemIs(race, kGrantingRace, LIST_RACAD)) return;

    // Only skills of book #5 whose ID is in kGrantedSkills are raised, by 1 each, with a note
    // naming the race.
    ForEachWalkedSkill(character.GetSkills(), [&](CChar_Skill_Base& skill) {
        if (skill.GetSource() != BOOK_5 ||
            std::find(std::begin(kGrantedSkills), std::end(kGrantedSkills), skill.GetID()) == std::end(kGrantedSkills))
            return;
        RaiseBonus(skill, 1);
        NoteFromItem(character, 1, skill.GetDisplayName(), race);
    });

    // The advantage's own rules run again at its new level, then the note names it.
    auto grant = [&](CChar_Ad_Disad& advantage, const GrantedAdvantage& granted) {
        // The granted advantage's own rules run with its raised level; they do not reach this rule
        // again, because that advantage's type code is "AD" and this rule matches only "RACAD" 10.
        DispatchSpecCalcAdRules(&character, &advantage, call.noNewItems);
        NoteFromItem(character, granted.levels, advantage.GetDisplayName(), race);
    };
    // found records which granted advantages are already owned; if an advantage is owned twice,
    // each copy is raised and re-run.
    bool found[std::size(kGrantedAdvantages)] = {};
    ForEachTrait(character.GetAdvantages(), [&](CChar_Ad_Disad& advantage) {
        if (advantage.GetSource() != BOOK_5 || advantage.GetTypeCode() != LIST_AD) return;
        for (size_t i = 0; i < std::size(kGrantedAdvantages); ++i) {
            if (advantage.GetID() != kGrantedAdvantages[i].id) continue;
            advantage.SetLevel(WrappingSum(advantage.GetLevel(), kGrantedAdvantages[i].levels));
            found[i] = true;
            grant(advantage, kGrantedAdvantages[i]);
        }
    });
    // noNewItems stops only the adding below; owned advantages have already been raised.
    if (call.noNewItems) return;
    for (size_t i = 0; i < std::size(kGrantedAdvantages); ++i) {
        if (found[i]) continue;
        const GrantedAdvantage& granted = kGrantedAdvantages[i];
        // AddAdDisad is taken to append, so the new advantage is read back as the last element of
        // the list; grant runs only if that element converts to an advantage entry.
        character.AddAdDisad(LIST_AD, granted.id, 0.0, granted.description, BOOK_5, 0, CString(), granted.levels);
        CObArray* advantages = character.GetAdvantages();
        if (CChar_Ad_Disad* added = AsHostAdDisad(advantages->GetAt(advantages->GetSize() - 1))) grant(*added, granted);
    }
}

void ApplyRacialAdLinkedSkillBonus(const SpecCalcItemCall& call) {
    RaiseLinkedSkills(call, kLinkedSkillAdvantage, LIST_RACAD);
}

void ApplyRacialDisadLinkedSkillBonus(const SpecCalcItemCall& call) {
    RaiseLinkedSkills(call, kLinkedSkillDisadvantage, LIST_RACDISAD);
}

void ApplyRacialDisadLinkedSkillBonusToSkill(const SpecCalcSkillCall& call) {
    CChar_Skill_Base& skill = *call.skill;
    CChar_Ad_Disad* disadvantage = FindOwnedTrait(
        call.character->GetDisadvantages(), kLinkedSkillDisadvantage,
        [&](const CChar_Ad_Disad& trait) { return TraitOf(trait, BOOK_1, LIST_RACDISAD) && NamesSkill(trait, skill); });
    if (!disadvantage) return;
    const LONG amount = ItemNumber(*disadvantage);
    // This is the per-skill counterpart of ApplyRacialDisadLinkedSkillBonus, applying at most one
    // matching disadvantage's number to the skill being calculated.
    RaiseBonus(skill, amount);
    NoteOnSkill(*call.character, amount, skill, disadvantage->GetDisplayName());
}
