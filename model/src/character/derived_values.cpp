// CChar_Character (model/character.h), its derived values: the mental-skill bonus level,
// the load table, basic move, the two carried-weight totals and their encumbrance levels,
// move, speed and dodge, the view of all skills and the last style's recalculation. Each
// recalculation overwrites only the members it names; the host calls them when it needs
// fresh values.
#include <cstdint>

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/container.h"
#include "model/equipment.h"
#include "model/martial_arts_style.h"
#include "model/skill.h"
#include "model/skill_kinds.h"

namespace {

// The advantages that set a derived flag: their source book and number.
struct AdvantageKey {
    const CString& source;
    LONG id;
};
// The basic rulebook's advantage whose points set the mental-skill bonus level.
const AdvantageKey kMentalSkillAdvantage = {BOOK_5, 17};
// The racial book's advantage that selects the larger load table.
const AdvantageKey kLargerLoadAdvantage = {BOOK_1, 22};
// The mental-skill bonus level is 1 for exactly these points, 2 for any others.
constexpr double kFirstBonusLevelPoints = 30.0;

bool IsAdvantage(const CObject* element, const AdvantageKey& key) {
    const auto* advantage = static_cast<const CChar_Ad_Disad*>(element);
    return advantage && advantage->GetSource() == key.source && advantage->GetID() == key.id;
}

// The load tables: multipliers of the ST total that bound encumbrance levels 0 to 3; a
// weight above the last is level 4. The second table belongs to the load-table flag 1.
constexpr int kLoadMultipliers[2][4] = {{2, 4, 6, 12}, {2, 5, 10, 20}};

int EncumbranceFor(double weight, LONG st, LONG loadTableFlag) {
    const int(&multipliers)[4] = kLoadMultipliers[loadTableFlag == 1 ? 1 : 0];
    int level = 0;
    for (int multiplier : multipliers) {
        // The products are whole numbers; a weight exactly at a limit stays below it.
        if (static_cast<double>(static_cast<int64_t>(st) * multiplier) >= weight) return level;
        ++level;
    }
    return level;
}

// Move, speed and dodge: the members summed (in this order), the encumbrance level
// taken off and the places of the text form.
enum class Term { kBasicSpeed, kBasicSpeedBonus, kMoveSpeedModifier, kSkillSpeedBonus, kMoveBonus, kDodgeBonus };
enum class Encumbrance { kNone, kFirst, kSecond };
struct MoveRow {
    Term terms[5];
    int termCount;
    Encumbrance encumbrance;
    LONG places;
};
using T = Term;
const MoveRow kMove = {
    {T::kBasicSpeed, T::kBasicSpeedBonus, T::kMoveSpeedModifier, T::kSkillSpeedBonus, T::kMoveBonus}, 5,
    Encumbrance::kSecond, 0};
const MoveRow kMoveAllCarried = {
    {T::kBasicSpeed, T::kBasicSpeedBonus, T::kMoveSpeedModifier, T::kSkillSpeedBonus, T::kMoveBonus}, 5,
    Encumbrance::kFirst, 0};
const MoveRow kSpeed = {
    {T::kBasicSpeed, T::kBasicSpeedBonus, T::kMoveSpeedModifier, T::kSkillSpeedBonus}, 4, Encumbrance::kNone, 2};
const MoveRow kDodge = {
    {T::kBasicSpeed, T::kBasicSpeedBonus, T::kSkillSpeedBonus, T::kDodgeBonus, T::kMoveBonus}, 5,
    Encumbrance::kSecond, 0};

// The text form: 0 places cut the fraction off; a zero fraction is dropped.
CString MoveText(double value, const MoveRow& row) { return DoubletoString(value, row.places, 1, 0); }

}  // namespace

void CChar_Character::UpdateMentalSkillBonusLevel() {
    m_lMentalSkillBonusLevel = 0;
    for (int i = 0; i < m_pAdvantages->GetSize(); ++i) {
        CObject* element = m_pAdvantages->GetAt(i);
        if (!IsAdvantage(element, kMentalSkillAdvantage)) continue;
        const double points = static_cast<const CChar_Ad_Disad*>(element)->GetTotalPoints();
        m_lMentalSkillBonusLevel = points == kFirstBonusLevelPoints ? 1 : 2;
        return;
    }
}

void CChar_Character::UpdateLoadTableFlag() {
    m_lLoadTableFlag = 0;
    for (int i = 0; i < m_pAdvantages->GetSize(); ++i)
        if (IsAdvantage(m_pAdvantages->GetAt(i), kLargerLoadAdvantage)) m_lLoadTableFlag = 1;
}

void CChar_Character::CalculateBasicMove() {
    // The quotient truncated toward zero, as the runtime library's div; the sum cannot wrap.
    m_lBasicMove = static_cast<LONG>((static_cast<int64_t>(GetDX()) + GetHT()) / 4);
}

void CChar_Character::RecalculateCarriedWeight() {
    double all = 0.0;         // every item
    double carriedOnly = 0.0;  // the items not excluded from the load
    auto add = [&](const CChar_Equipment_Base& item, double contents) {
        const double weight = static_cast<double>(item.GetCarriedCount()) * item.GetWeight();
        all += weight;
        all += contents;
        if (item.GetLoadExclusionFlag() == 0) {
            carriedOnly += weight;
            carriedOnly += contents;
        }
    };
    for (const CObArray* list : {m_pArmor, m_pEquipment, m_pWeapons}) {
        for (int i = 0; i < list->GetSize(); ++i) {
            const auto* item = static_cast<const CChar_Equipment_Base*>(list->GetAt(i));
            if (!item) continue;
            const CChar_Equipment_Container* container = CChar_Equipment_Container::FromItem(item);
            add(*item, container ? container->SumContentsWeight() : 0.0);
        }
    }
    m_dCarriedWeight = (m_dExtraWeight + all) + m_dExtraWeightFirst;
    m_dSecondCarriedWeight = (m_dExtraWeight + carriedOnly) + m_dExtraWeightSecond;
}

int CChar_Character::GetEncumbranceLevel() const { return EncumbranceFor(m_dCarriedWeight, GetST(), m_lLoadTableFlag); }

int CChar_Character::GetSecondEncumbranceLevel() const {
    return EncumbranceFor(m_dSecondCarriedWeight, GetST(), m_lLoadTableFlag);
}

namespace {

// The one interpreter of the move rows.
double EvaluateMove(const CChar_Character& c, const MoveRow& row, bool withSkillSpeed) {
    double s = 0.0;
    for (int i = 0; i < row.termCount; ++i) {
        switch (row.terms[i]) {
            case Term::kBasicSpeed: s += c.GetBasicSpeed(); break;
            case Term::kBasicSpeedBonus: s += c.GetBasicSpeedBonus(); break;
            case Term::kMoveSpeedModifier: s += c.GetMoveSpeedModifier(); break;
            case Term::kSkillSpeedBonus:
                if (withSkillSpeed) s += c.GetSkillSpeedBonus();
                break;
            case Term::kMoveBonus: s += c.GetMoveBonus(); break;
            case Term::kDodgeBonus: s += static_cast<double>(c.GetDodgeBonus()); break;
        }
    }
    s *= c.GetMoveMultiplier();
    if (c.GetMoveLimit() != -1.0 && s > c.GetMoveLimit()) s = c.GetMoveLimit();
    switch (row.encumbrance) {
        case Encumbrance::kNone: break;
        case Encumbrance::kFirst: s -= static_cast<double>(c.GetEncumbranceLevel()); break;
        case Encumbrance::kSecond: s -= static_cast<double>(c.GetSecondEncumbranceLevel()); break;
    }
    if (s < 0.0) s = 0.0;
    return s;
}

}  // namespace

double CChar_Character::CalculateMove(bool withSkillSpeed) const { return EvaluateMove(*this, kMove, withSkillSpeed); }

double CChar_Character::CalculateMoveAllCarried(bool withSkillSpeed) const {
    return EvaluateMove(*this, kMoveAllCarried, withSkillSpeed);
}

double CChar_Character::CalculateSpeed(bool withSkillSpeed) const { return EvaluateMove(*this, kSpeed, withSkillSpeed); }

CString CChar_Character::GetMoveText(bool withSkillSpeed) const {
    return MoveText(CalculateMove(withSkillSpeed), kMove);
}

CString CChar_Character::GetMoveAllCarriedText(bool withSkillSpeed) const {
    return MoveText(CalculateMoveAllCarried(withSkillSpeed), kMoveAllCarried);
}

CString CChar_Character::GetSpeedText(bool withSkillSpeed) const {
    return MoveText(CalculateSpeed(withSkillSpeed), kSpeed);
}

CString CChar_Character::GetDodgeText(bool withSkillSpeed) const {
    return MoveText(EvaluateMove(*this, kDodge, withSkillSpeed), kDodge);
}

namespace {

// The style lists that join the all-skills view, in order; the maneuver and selection
// lists stay out of it.
using Style = CChar_Martial_Arts_Style;
struct StyleMemberList {
    int (Style::*count)() const;
    CChar_Skill_MartialArtsSkill* (Style::*at)(int) const;
};
const StyleMemberList kViewedStyleLists[] = {
    {&Style::GetPrimarySkillCount, &Style::GetPrimarySkillAt},
    {&Style::GetSecondarySkillCount, &Style::GetSecondarySkillAt},
    {&Style::GetOptionalSkillCount, &Style::GetOptionalSkillAt},
    {&Style::GetCinematicSkillCount, &Style::GetCinematicSkillAt},
};

}  // namespace

void CChar_Character::CollectStyleSkills() {
    m_pAllSkills->RemoveAll();  // a view: its elements belong to the other lists
    for (int i = 0; i < m_pSkills->GetSize(); ++i) m_pAllSkills->Add(m_pSkills->GetAt(i));
    for (int i = 0; i < m_pStyles->GetSize(); ++i) {
        auto* style = static_cast<Style*>(m_pStyles->GetAt(i));
        if (!style) continue;
        style->GetName();  // the display name, looked up from the style's row on first use
        for (const StyleMemberList& list : kViewedStyleLists)
            for (int j = 0; j < (style->*list.count)(); ++j) m_pAllSkills->Add((style->*list.at)(j));
    }
}

void CChar_Character::RecalculateLastStyle() {
    const int count = m_pStyles->GetSize();
    if (count == 0) return;
    auto* style = static_cast<CChar_Martial_Arts_Style*>(m_pStyles->GetAt(count - 1));
    if (!style) return;
    style->SetCost(0.0);
    style->RecalculateStyleSkills(this);
    style->RecalculateCost();
}
