// What a special-calculation rule runs on, and the kinds of argument its row passes.
//
// An item call carries an advantage or disadvantage (with the noNewItems switch of the
// advantage entry point), a skill call a skill or spell; a row of an item table can only
// run on an item call and a row of a skill table only on a skill call.
//
// Row arguments are constants, except where a row passes a value of the call that is read
// when the row runs (SpecCalcLong with a selector: an attribute total, the bonus an item's
// display name shows), and the lists of the character that a row names (SpecCalcList).
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CChar_Character;
class CChar_Skill_Base;
class CObArray;

struct SpecCalcItemCall {
    CChar_Character* character;
    CChar_Ad_Disad* item;
    bool noNewItems;  // true: the rules only change what the character owns, they add nothing
};

struct SpecCalcSkillCall {
    CChar_Character* character;
    CChar_Skill_Base* skill;  // a skill ("SK", "DS", "DL") or a spell ("SP")
};

// A list of the character's that a row passes to its primitive. None is no list: the
// tables' structural check refuses a row that names it.
enum class SpecCalcList : unsigned char {
    None,
    Skills,
    Spells,
    Advantages,
    Disadvantages,
};

// The character's list, or null for None.
CObArray* SpecCalcListOf(CChar_Character* character, SpecCalcList list);

// Wildcards of the rows: a source that matches every source, an element ID that matches
// every skill or spell, and one that stands for the skills of the Force group.
inline const CString SOURCE_ALL = "ALL";
constexpr LONG EVERY_ID = -1;
constexpr LONG FORCE_SKILLS = -2;

// A value of the call that a row passes where a primitive takes a number: read when the
// row runs, before the primitive tests its keys (as an argument is computed before a call).
template <class Call>
struct SpecCalcSelector {
    const char* name;
    LONG (*read)(const Call& call);
};

// A LONG argument of a row: a constant, or a selector of the row's kind of call. A real
// number does not convert to it.
template <class Call>
class SpecCalcLong {
public:
    constexpr SpecCalcLong(LONG constant) : m_constant(constant) {}
    constexpr SpecCalcLong(const SpecCalcSelector<Call>& selector) : m_selector(&selector) {}
    SpecCalcLong(double) = delete;

    LONG operator()(const Call& call) const { return m_selector ? m_selector->read(call) : m_constant; }
    // The selector, or null for a constant.
    const SpecCalcSelector<Call>* Selector() const { return m_selector; }

private:
    LONG m_constant = 0;
    const SpecCalcSelector<Call>* m_selector = nullptr;
};

using SpecCalcItemLong = SpecCalcLong<SpecCalcItemCall>;
using SpecCalcSkillLong = SpecCalcLong<SpecCalcSkillCall>;

// The bonus between the first "(" and the first ")" of the item's display name (which
// shows the item's level or count there).
LONG ReadItemDisplayNameBonus(const SpecCalcItemCall& call);
inline constexpr SpecCalcSelector<SpecCalcItemCall> kItemDisplayNameBonus{"the item's display-name bonus",
                                                                          &ReadItemDisplayNameBonus};

// The character's ST and DX totals (base value + modifier).
LONG ReadSTTotal(const SpecCalcSkillCall& call);
LONG ReadDXTotal(const SpecCalcSkillCall& call);
inline constexpr SpecCalcSelector<SpecCalcSkillCall> kSTTotal{"the ST total", &ReadSTTotal};
inline constexpr SpecCalcSelector<SpecCalcSkillCall> kDXTotal{"the DX total", &ReadDXTotal};
