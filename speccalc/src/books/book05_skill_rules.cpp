// The basic rulebook's own skill rules.
#include "books/book05_skill_rules.h"

#include <limits>

#include "books/book05_own_rules.h"
#include "primitives/skill_side_steps.h"

namespace {

// The checks on the skill being processed compare only its ID, whatever its book; only the
// searches through the owned skills (IsOwnedSkill) also require book #5.
constexpr LONG kTechLevelSkill = 64;
// Skill 135 is also one of the skills that the move limit penalises, so both its move-limit
// penalty and its share of the skill speed bonus depend on the same skill.
constexpr LONG kSkillSpeedSkill = 135;
constexpr LONG kAllLanguagesSkill = 99;
// Skill 93 takes its tenth of skill 99 from both sides: ApplyAllLanguagesBonus pushes it to the
// owned skills 93 when 99 is processed, and ApplySkillTenthBonus pulls it when 93 is processed.
constexpr LONG kTenthSkill = 93;
constexpr LONG kLanguageTalent = 22;

// The name shown on the note of every tech-level modifier.
const char* const kCurrentTechLevel = "Current Tech Level";
// The label of the single bonus message that skill 99 adds.
const char* const kAllLanguages = "All Languages";

// The modifier of the tech-level skill over a range of tech levels.
struct TechLevelModifier {
    // Both bounds are inclusive, so a row covers toLevel - fromLevel + 1 levels.
    LONG fromLevel, toLevel;
    LONG amount;
};
// The rows are ascending and disjoint, and the first row that matches ends the search. Example:
// tech level 9 fails rows 0 to 0, 1 to 3 and 6 to 7, and matches the last row, whose upper bound
// max() leaves it open-ended, so it gets +3.
constexpr TechLevelModifier kTechLevelModifiers[] = {
    {0, 0, -2},
    {1, 3, -1},
    {6, 7, +1},
    {8, std::numeric_limits<LONG>::max(), +3},
};

// The filter passed with ID 22 when ApplyAllLanguagesBonus searches the advantages.
bool IsLanguageTalent(const CChar_Ad_Disad& trait) { return TraitOf(trait, BOOK_5, LIST_AD); }

// A skill with the right ID from another book does not match.
bool IsOwnedSkill(const CChar_Skill_Base& skill, LONG id) { return skill.GetID() == id && skill.GetSource() == BOOK_5; }

// The skill's level before the bonus plus its bonus.
LONG LevelWithBonus(const CChar_Skill_Base& skill) { return WrappingSum(skill.GetBaseLevel(), skill.GetBonus()); }

}  // namespace

// Runs once for each skill being processed. It complements the disadvantage's own rule, which only
// covers the skills owned at the time it runs.
void ApplyMoveLimitDisadToSkill(const SpecCalcSkillCall& call) {
    // The first disadvantage 42 of the list, whatever its book; a racial one does not count.
    CChar_Ad_Disad* disadvantage =
        FindOwnedTrait(call.character->GetDisadvantages(), kMoveLimitDisad,
                       [](const CChar_Ad_Disad& trait) { return trait.GetTypeCode() == LIST_DISAD; });
    if (!disadvantage || !IsMoveLimitPenalised(*call.skill)) return;
    // A sub-option outside 1 to 3 gives 0, which is still applied and noted. Example: sub-option 2
    // gives a penalty of 6, so the amount is -6.
    const LONG amount = -MoveLimitPenalty(disadvantage->GetSubOption());
    RaiseBonus(*call.skill, amount);
    // The note names the disadvantage, while the disadvantage's own rule names each skill instead.
    NoteOnSkill(*call.character, amount, *call.skill, disadvantage->GetDisplayName());
}

void ApplyTechLevelSkillModifier(const SpecCalcSkillCall& call) {
    if (call.skill->GetID() != kTechLevelSkill) return;
    const LONG techLevel = call.character->GetTechLevel();
    for (const TechLevelModifier& modifier : kTechLevelModifiers) {
        // The bounds are inclusive, so tech level 3 matches the row from 1 to 3.
        if (techLevel < modifier.fromLevel || techLevel > modifier.toLevel) continue;
        RaiseBonus(*call.skill, modifier.amount);
        NoteOnSkill(*call.character, modifier.amount, *call.skill, kCurrentTechLevel);
        // Stops after the first match, so at most one modifier and one note are given.
        return;
    }
}

void ApplySkillSpeedBonus(const SpecCalcSkillCall& call) {
    const CChar_Skill_Base& skill = *call.skill;
    if (skill.GetID() != kSkillSpeedSkill) return;
    // The cast makes the sum a double before the division. Example: level 12 plus bonus 2 gives 14
    // / 8.0 = 1.75.
    call.character->SetSkillSpeedBonus((static_cast<double>(skill.GetBaseLevel()) + skill.GetBonus()) / 8.0);
}

void ApplyAllLanguagesBonus(const SpecCalcSkillCall& call) {
    CChar_Character& character = *call.character;
    CChar_Skill_Base& skill = *call.skill;
    if (skill.GetID() != kAllLanguagesSkill) return;

    CChar_Ad_Disad* talent = FindOwnedTrait(character.GetAdvantages(), kLanguageTalent, IsLanguageTalent);
    if (talent) {
        const LONG amount = DescBonusPlusLevel(*talent);
        RaiseBonus(skill, amount);
        NoteOnSkill(character, amount, skill, talent->GetDisplayName());
    }

    // Integer division truncates. Example: level 27 gives 2, whatever the talent just added.
    const LONG tenth = skill.GetBaseLevel() / 10;  // the bonus, the talent's too, is not counted
    // Added once, before the loop and outside it, so the message appears even when no skill
    // receives the tenth.
    character.AddBonusMessage(tenth, kAllLanguages, skill.GetDisplayName());
    // Every owned skill 93 of book #5 gets the same tenth, without a note of its own.
    ForEachWalkedSkill(character.GetSkills(), [&](CChar_Skill_Base& owned) {
        if (IsOwnedSkill(owned, kTenthSkill)) RaiseBonus(owned, tenth);
    });
}

void ApplySkillTenthBonus(const SpecCalcSkillCall& call) {
    if (call.skill->GetID() != kTenthSkill) return;
    CObArray* skills = call.character->GetSkills();
    // WalkedSkill can give null for an entry, and such an entry is skipped.
    for (int i = 0; i < skills->GetSize(); ++i) {
        const CChar_Skill_Base* owned = WalkedSkill(skills->GetAt(i));
        if (!owned || !IsOwnedSkill(*owned, kAllLanguagesSkill)) continue;
        // Unlike the tenth that skill 99 hands out itself, this one includes skill 99's bonus.
        // Example: level 25 plus bonus 6 gives 31 / 10 = 3.
        RaiseBonus(*call.skill, LevelWithBonus(*owned) / 10);
        // Only the first matching skill 99 counts.
        return;
    }
}
