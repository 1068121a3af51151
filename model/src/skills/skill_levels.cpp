// CChar_Skill_Base (model/skill.h), the level rules of the skill family: difficulty
// codes, effective points and the tables that turn a working code and points into a
// level offset or a step number.
#include "model/code_tables.h"
#include "model/skill.h"
#include "skills/skill_arithmetic.h"

namespace {

// The level offset by working code: relative to the controlling attribute, at exactly
// 0.5, 1, 2 or 4 points where the row has a value, and one more level per further 8
// (physical), 2 (mental) or 4 (mental very hard) points beyond. "AVG" and "HRD" name no
// attribute: they give a level but no relative level.
struct LevelRow {
    const CString& code;
    PointsRule rule;
    bool relative;
};

const LevelRow kLevelRows[] = {
    {DIFF_PE, {4, {0.5, 1, 2, 4}, {-1, 0, 1, 2}, 4, 8, 2}, true},
    {DIFF_PA, {4, {0.5, 1, 2, 4}, {-2, -1, 0, 1}, 4, 8, 1}, true},
    {DIFF_PH, {4, {0.5, 1, 2, 4}, {-3, -2, -1, 0}, 4, 8, 0}, true},
    {DIFF_ME, {2, {0.5, 1}, {-1, 0}, 1, 2, 0}, true},
    {DIFF_MA, {2, {0.5, 1}, {-2, -1}, 1, 2, -1}, true},
    {DIFF_MH, {2, {0.5, 1}, {-3, -2}, 1, 2, -2}, true},
    {DIFF_MVH, {3, {0.5, 1, 2}, {-4, -3, -2}, 2, 4, -2}, true},
    {DIFF_AVG, {2, {0.5, 1}, {1, 2}, 1, 2, 2}, false},
    {DIFF_HRD, {1, {1}, {1}, 1, 2, 1}, false},
};

// The step reached by working code. Every code shares the first four steps; the
// physical and mental rows go on beyond them.
struct StepRow {
    const CString& code;
    PointsRule rule;
};

const PointsRule kSharedSteps = {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 0, 0, 0};

const StepRow kStepRows[] = {
    {DIFF_PE, {5, {0, 0.5, 1, 2, 4}, {0, 1, 2, 3, 4}, 4, 8, 4}},
    {DIFF_PA, {5, {0, 0.5, 1, 2, 4}, {0, 1, 2, 3, 4}, 4, 8, 4}},
    {DIFF_PH, {5, {0, 0.5, 1, 2, 4}, {0, 1, 2, 3, 4}, 4, 8, 4}},
    {DIFF_ME, {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 2, 2, 2}},
    {DIFF_MA, {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 2, 2, 2}},
    {DIFF_MH, {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 2, 2, 2}},
    {DIFF_MVH, {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 2, 4, 3}},
};

const LevelRow* FindLevelRow(const CString& code) {
    for (const LevelRow& row : kLevelRows)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

CString CChar_Skill_Base::GetDifficultyCode() const { return SkillTypeCode(m_lSkillType); }

void CChar_Skill_Base::GetEffectivePoints(int bonusLevel, int ST, int DX, int IQ, int HT, CString& code,
                                          int& attribute, double& points) const {
    code = GetDifficultyCode();
    bool mental = false;
    const char first = code.IsEmpty() ? '\0' : code[0];
    if (first == 'P') {
        attribute = DX;
        if (code.GetLength() > 1 && code[1] == 'M') {
            mental = true;
            code = code.Mid(1);
        }
    } else if (first == 'M') {
        attribute = IQ;
        mental = true;
    } else if (first == 'H' && code != DIFF_HRD) {
        attribute = HT;
        code = code.Mid(1);
        mental = code.Left(1) == "M";
    } else if (first == 'S') {
        attribute = ST;
        code = code.Mid(1);
        mental = code.Left(1) == "M";
    }
    if (mental) {
        if (bonusLevel == 1) points *= 2;
        else if (bonusLevel == 2) points *= 4;
    }
}

void CChar_Skill_Base::CalculateBaseLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    m_lLevel = 0;
    m_lBonus = 0;
    CString code;
    int attribute = 0;
    double points = m_dPoints;
    GetEffectivePoints(bonusLevel, ST, DX, IQ, HT, code, attribute, points);
    const LevelRow* row = FindLevelRow(code);
    if (!row) return;  // "FRE", "PC", "NONE": no level
    if (const std::optional<int> offset = ApplyPointsRule(row->rule, points)) m_lLevel = WrappingSum(attribute, *offset);
}

void CChar_Skill_Base::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    CalculateBaseLevel(bonusLevel, ST, DX, IQ, HT);
}

int CChar_Skill_Base::GetLevelOffset(CString code, double points) {
    const LevelRow* row = FindLevelRow(code);
    if (!row || !row->relative) return 0;
    return ApplyPointsRule(row->rule, points).value_or(0);
}

int CChar_Skill_Base::GetStepNumber(CString code, double points) {
    const PointsRule* rule = &kSharedSteps;
    for (const StepRow& row : kStepRows)
        if (row.code == code) rule = &row.rule;
    return ApplyPointsRule(*rule, points).value_or(0);
}

int CChar_Skill_Base::GetRelativeLevel(int bonusLevel) const {
    CString code;
    int attribute = 0;
    double points = m_dPoints;
    GetEffectivePoints(bonusLevel, 0, 0, 0, 0, code, attribute, points);
    return GetLevelOffset(code, points);
}

int CChar_Skill_Base::GetLevelStep(int bonusLevel) const {
    CString code;
    int attribute = 0;
    double points = m_dPoints;
    GetEffectivePoints(bonusLevel, 0, 0, 0, 0, code, attribute, points);
    return GetStepNumber(code, points);
}
