// The interpreter of the special-calculation tables.
#include "speccalc_rows.h"

namespace {

template <class Rows, class Call>
bool RunRows(Rows rules, const Call& call) {
    // std::visit calls the Run of the alternative the row holds; the loop has no early exit, so
    // every row runs, and the result is always true.
    for (const auto& row : rules) std::visit([&call](const auto& kind) { kind.Run(call); }, row);
    return true;
}

}  // namespace

bool RunSpecCalcRules(SpecCalcItemRuleSet rules, const SpecCalcItemCall& call) { return RunRows(rules, call); }

bool RunSpecCalcRules(SpecCalcSkillRuleSet rules, const SpecCalcSkillCall& call) { return RunRows(rules, call); }
