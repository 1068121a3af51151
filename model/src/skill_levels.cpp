// The level rules of the skill family: difficulty codes, effective points and the tables
// that turn a working code and points into a level offset or a step number.
#include "model/code_tables.h"
#include "model/skill.h"
#include "skill_arithmetic.h"

namespace {

constexpr int kNoValue = -1000;  // the row has no value at these points

// One row per working code: the offset at exactly 0.5, 1, 2 and 4 points, and beyond
// `above` points: whole points / divisor + add. `relative` rows also give the offset
// relative to the attribute; "AVG" and "HRD" give a level but no relative level.
struct LevelRow {
    const CString& code;
    int at[4];
    double above;
    int divisor;
    int add;
    bool relative;
};

const LevelRow kLevelRows[] = {
    {DIFF_PE, {-1, 0, 1, 2}, 4, 8, 2, true},
    {DIFF_PA, {-2, -1, 0, 1}, 4, 8, 1, true},
    {DIFF_PH, {-3, -2, -1, 0}, 4, 8, 0, true},
    {DIFF_ME, {-1, 0, kNoValue, kNoValue}, 1, 2, 0, true},
    {DIFF_MA, {-2, -1, kNoValue, kNoValue}, 1, 2, -1, true},
    {DIFF_MH, {-3, -2, kNoValue, kNoValue}, 1, 2, -2, true},
    {DIFF_MVH, {-4, -3, -2, kNoValue}, 2, 4, -2, true},
    {DIFF_AVG, {1, 2, kNoValue, kNoValue}, 1, 2, 2, false},
    {DIFF_HRD, {kNoValue, 1, kNoValue, kNoValue}, 1, 2, 1, false},
};

constexpr double kExactPoints[4] = {0.5, 1, 2, 4};

// Steps beyond the four every code shares (0, 0.5, 1 and 2 points give steps 0 to 3):
// step 4 at exactly 4 points where the row has it, and beyond `above` points
// whole points / divisor + add.
struct StepRow {
    const CString& code;
    int atFour;
    double above;
    int divisor;
    int add;
};

const StepRow kStepRows[] = {
    {DIFF_PE, 4, 4, 8, 4},
    {DIFF_PA, 4, 4, 8, 4},
    {DIFF_PH, 4, 4, 8, 4},
    {DIFF_ME, kNoValue, 2, 2, 2},
    {DIFF_MA, kNoValue, 2, 2, 2},
    {DIFF_MH, kNoValue, 2, 2, 2},
    {DIFF_MVH, kNoValue, 2, 4, 3},
};

constexpr double kSharedStepPoints[4] = {0, 0.5, 1, 2};

// The offset of a row at these points, or kNoValue where the row has none.
int RowOffset(const LevelRow& row, double points) {
    for (int i = 0; i < 4; ++i)
        if (points == kExactPoints[i]) {
            if (row.at[i] != kNoValue) return row.at[i];
            break;
        }
    if (points > row.above) return WholePoints(points) / row.divisor + row.add;
    return kNoValue;
}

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
    const int offset = RowOffset(*row, points);
    if (offset != kNoValue) m_lLevel = WrapSum(attribute, offset);
}

void CChar_Skill_Base::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    CalculateBaseLevel(bonusLevel, ST, DX, IQ, HT);
}

int CChar_Skill_Base::GetLevelOffset(CString code, double points) {
    const LevelRow* row = FindLevelRow(code);
    if (!row || !row->relative) return 0;
    const int offset = RowOffset(*row, points);
    return offset == kNoValue ? 0 : offset;
}

int CChar_Skill_Base::GetStepNumber(CString code, double points) {
    for (int step = 0; step < 4; ++step)
        if (points == kSharedStepPoints[step]) return step;
    for (const StepRow& row : kStepRows) {
        if (row.code != code) continue;
        if (points == 4 && row.atFour != kNoValue) return row.atFour;
        if (points > row.above) return WholePoints(points) / row.divisor + row.add;
        return 0;
    }
    return 0;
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
