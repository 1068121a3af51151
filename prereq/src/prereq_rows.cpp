// The interpreter of the prerequisite tables and what the tests read of a call.
#include "prereq_rows.h"

#include <cstddef>

#include "kwz_wrapping.h"
#include "model/advantage.h"
#include "model/character.h"
#include "model/skill.h"
#include "prereq_entries.h"
#include "prereq_kinds.h"

namespace {

// Whether the row is about the candidate: its ID, and for two tests its name text or its
// list code as well.
bool Concerns(const PrereqRow& row, const PrereqCall& call, LONG candidateId) {
    if (row.candidateId != candidateId) return false;
    switch (row.kind) {
        case PrereqKind::HasSkillForSpecialty: return call.skill && call.skill->GetName() == row.displayName;
        case PrereqKind::HasAdvantageForType: return call.trait && call.trait->GetTypeCode() == *row.candidateType;
        default: return true;
    }
}

// The question of an unmet requirement, unless the row asks none.
bool Ask(const PrereqRow& row, const PrereqCall& call) {
    if (!row.ask) return false;
    if (row.displayName != kPrereqCandidatesName) return AskAddSkillAnyway(row.displayName);
    if (call.skill) return AskAddSkillAnyway(call.skill->GetDisplayName());
    return AskAddSkillAnyway(call.trait ? call.trait->GetDisplayName() : CString());
}

// One requirement: a plain row, or a group of alternatives [first, last]. Rows about
// other candidates take no part; when no alternative of the candidate is met, the last
// of them asks.
bool RunRequirement(const PrereqRow* first, const PrereqRow* last, const PrereqCall& call, LONG candidateId) {
    const PrereqRow* unmet = nullptr;
    for (const PrereqRow* row = first; row <= last; ++row) {
        if (!Concerns(*row, call, candidateId)) continue;
        if (PrereqKindInfoOf(row->kind).met(call, *row)) return true;
        unmet = row;
    }
    return !unmet || Ask(*unmet, call);
}

}  // namespace

bool RunPrereqTable(PrereqTable table, const PrereqCall& call) {
    const LONG candidateId = PrereqCandidateId(call);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PrereqRow& row = table[i];
        // Most rows are about other candidates: pass them at once. (A group of
        // alternatives then starts at its first row about the candidate, which changes
        // nothing: the others take no part.)
        if (row.candidateId != candidateId && row.kind != PrereqKind::SubTable) continue;
        switch (row.kind) {
            case PrereqKind::SubTable:
                if (!RunPrereqTable(*row.subTable, call)) return false;
                break;
            case PrereqKind::SpecialCheck:
                if (!row.function(call, row)) return false;
                break;
            default: {
                std::size_t last = i;
                while (table[last].join == PrereqJoin::OrNext && last + 1 < table.size()) ++last;
                if (!RunRequirement(&table[i], &table[last], call, candidateId)) return false;
                i = last;
            }
        }
    }
    return true;
}

bool RunPrereqRow(const PrereqRow& row, const PrereqCall& call) { return RunPrereqTable({&row, 1}, call); }

bool PrereqOwnedSpellOrFurtherRows(const PrereqCall& call, const PrereqRow& row) {
    return PrereqListHoldsItem(PrereqListOf(call, row.input), row.items[0]) || RunPrereqTable(*row.subTable, call);
}

LONG PrereqCandidateId(const PrereqCall& call) {
    if (call.trait) return call.trait->GetID();
    return call.skill ? call.skill->GetID() : 0;
}

CObArray* PrereqListOf(const PrereqCall& call, PrereqInput input) {
    if (input == PrereqInput::Owned) return call.ownedList;
    if (!call.character) return nullptr;
    switch (input) {
        case PrereqInput::Advantages: return call.character->GetAdvantages();
        case PrereqInput::Disadvantages: return call.character->GetDisadvantages();
        case PrereqInput::Skills: return call.character->GetSkills();
        default: return nullptr;
    }
}

int PrereqValueOf(const PrereqCall& call, PrereqInput input) {
    if (!call.character) return 0;
    switch (input) {
        case PrereqInput::IQTotal: return call.character->GetIQ();
        case PrereqInput::DXTotal: return call.character->GetDX();
        case PrereqInput::IQPlusDXTotal: return WrappingSum(call.character->GetIQ(), call.character->GetDX());
        default: return 0;
    }
}
