// The interpreter of the prerequisite tables and what the tests read of a call.
#include "prereq/prereq_rows.h"

#include <cstddef>

#include "model/advantage.h"
#include "model/character.h"
#include "model/skill.h"

bool RunPrereqTable(PrereqTable table, const PrereqCall& call) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const PrereqRow& row = table[i];
        if (row.test(call, row)) {
            // A met alternative settles its group: pass over the group's later rows.
            while (table[i].join == PrereqJoin::OrNext && i + 1 < table.size()) ++i;
        } else if (row.join != PrereqJoin::OrNext || i + 1 == table.size()) {
            return false;
        }
    }
    return true;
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
        // Attribute totals are small; the sum is taken without wrapping all the same.
        case PrereqInput::IQPlusDXTotal:
            return static_cast<int>(static_cast<unsigned>(call.character->GetIQ()) +
                                    static_cast<unsigned>(call.character->GetDX()));
        default: return 0;
    }
}

namespace prereq_rows {

bool SubTable(const PrereqCall& call, const PrereqRow& row) { return RunPrereqTable(*row.subTable, call); }

}  // namespace prereq_rows
