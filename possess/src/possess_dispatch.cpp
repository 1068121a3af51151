// The possession dispatchers and their books, in their order of comparison.
#include "possess_dispatch.h"

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/skill.h"
#include "possess_list_index.h"
#include "possess_tables.h"

namespace {

constexpr PossessBookTable kAdBooks[] = {
    {&BOOK_5, &PossessAdRules_Book5},   {&BOOK_1, &PossessAdRules_Book1},   {&BOOK_12, &PossessAdRules_Book12},
    {&BOOK_14, &PossessAdRules_Book14}, {&BOOK_6, &PossessAdRules_Book6},   {&BOOK_47, &PossessAdRules_Book47},
    {&BOOK_34, &PossessAdRules_Book34},
};

constexpr PossessBookTable kDisadBooks[] = {
    {&BOOK_5, &PossessDisadRules_Book5},   {&BOOK_1, &PossessDisadRules_Book1},
    {&BOOK_12, &PossessDisadRules_Book12}, {&BOOK_14, &PossessDisadRules_Book14},
    {&BOOK_6, &PossessDisadRules_Book6},   {&BOOK_47, &PossessDisadRules_Book47},
    {&BOOK_34, &PossessDisadRules_Book34},
};

constexpr PossessBookTable kSkillBooks[] = {
    {&BOOK_5, &PossessSkillRules_Book5},   {&BOOK_12, &PossessSkillRules_Book12},
    {&BOOK_14, &PossessSkillRules_Book14}, {&BOOK_30, &PossessSkillRules_Book30},
    {&BOOK_34, &PossessSkillRules_Book34},
};

constexpr PossessBookTable kSpellBooks[] = {
    {&BOOK_30, &PossessSpellRules_Book30},
    {&BOOK_24, &PossessSpellRules_Book24},
};

}  // namespace

bool RunPossessBookTable(std::span<const PossessBookTable> books, const CString& source, const PossessCall& call) {
    const PossessBookTable* book = FindBookRuleSet(books, source);
    if (!book) return true;
    PossessListIndex listIndex;
    PossessCall indexed = call;
    indexed.listIndex = &listIndex;
    return RunPossessTable(*book->ruleSet, indexed);
}

bool DispatchPossessAdRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate) {
    return RunPossessBookTable(kAdBooks, candidate->GetSource(), {ownedList, character, candidate, nullptr});
}

bool DispatchPossessDisadRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate) {
    return RunPossessBookTable(kDisadBooks, candidate->GetSource(), {ownedList, character, candidate, nullptr});
}

bool DispatchPossessSkillRules(CChar_Character* character, CChar_Skill_Base* candidate) {
    return RunPossessBookTable(kSkillBooks, candidate->GetSource(), {nullptr, character, nullptr, candidate});
}

bool DispatchPossessSpellRules(CChar_Character* character, CChar_Skill_Base* candidate) {
    return RunPossessBookTable(kSpellBooks, candidate->GetSource(), {nullptr, character, nullptr, candidate});
}
