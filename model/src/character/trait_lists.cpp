// CChar_Character (model/character.h), its trait lists: filing copies of advantages,
// skills, spells, styles, skill records and notes, charging and refunding their points,
// and telling whether the character already owns an item. Which list and which copy
// belong to an item are tables keyed by its list code or type code.
#include <memory>

#include "character/item_points.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/character.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "platform/msgbox.h"
#include "storage/owned_list.h"

namespace {

// Copy-constructs a new T from item through an unchecked cast, so the item's dynamic type must be
// T or derived from it; the caller owns the returned object.
template <class T>
CKWZBaseObject* CopyAs(const CKWZBaseObject* item) {
    return new T(*static_cast<const T*>(item));
}

using CopyFunction = CKWZBaseObject* (*)(const CKWZBaseObject*);

// The copy of an advantage, by its object type; any other type copies as a plain one.
struct AdvantageCopyRow {
    const CString& type;
    CopyFunction copy;
};
// Only these two advantage types get a copy of their own class; CopyAdvantage copies every other
// type with the CChar_Ad_Disad copy constructor.
const AdvantageCopyRow kAdvantageCopies[] = {
    {TYPE_ADDISAD_REL, &CopyAs<CChar_Ad_Disad_Object_Relationship>},
    {TYPE_ADDISAD_MAG, &CopyAs<CChar_Ad_Disad_Magery_Colleges>},
};

// Reads the type once and uses the first row that matches it. The returned object is new and owned
// by the caller, who wraps it in a unique_ptr.
CChar_Ad_Disad* CopyAdvantage(const CChar_Ad_Disad& item) {
    const CString type = item.GetObjectType();
    for (const AdvantageCopyRow& row : kAdvantageCopies)
        if (row.type == type) return static_cast<CChar_Ad_Disad*>(row.copy(&item));
    return new CChar_Ad_Disad(item);
}

// Where a skill-family item goes when the character files it.
enum class SkillHome { kSkillList, kSpellList, kStyle };

// A skill-family type code, the copy function for its class and the list it is filed in.
struct SkillFilingRow {
    const CString& type;
    CopyFunction copy;  // null for the style members: the style copies them itself
    SkillHome home;
};
// The rows decide both the class of the copy and its destination. A type missing here makes
// AddSkillCopy return FALSE without filing or charging anything.
const SkillFilingRow kSkillFilings[] = {
    {TYPE_SKILL, &CopyAs<CChar_Skill_Base>, SkillHome::kSkillList},
    {TYPE_SKILL_RITUAL, &CopyAs<CChar_Skill_Ritual>, SkillHome::kSkillList},
    {TYPE_SKILL_MANEUVER, &CopyAs<CChar_Skill_Maneuver>, SkillHome::kSkillList},
    {TYPE_SKILL_DEFAULTLANGUAGE, &CopyAs<CChar_Skill_DefaultLanguage>, SkillHome::kSkillList},
    {TYPE_SKILL_DEFAULT, &CopyAs<CChar_Skill_Default>, SkillHome::kSkillList},
    {TYPE_SKILL_DEFAULT_DISPLAYONLY, &CopyAs<CChar_Skill_Default_DisplayOnly>, SkillHome::kSkillList},
    {TYPE_SKILL_SUPERPOWER, &CopyAs<CChar_Skill_SuperPower>, SkillHome::kSkillList},
    {TYPE_SPELL, &CopyAs<CChar_Skill_Spell>, SkillHome::kSpellList},
    {TYPE_SKILL_MA_SKILL, nullptr, SkillHome::kStyle},
    {TYPE_SKILL_MA_MANEUVER, nullptr, SkillHome::kStyle},
};

// The style list a martial-arts member goes to, by its type and the list code; the last
// member of that list is the copy the style filed.
struct StyleListRow {
    const CString& type;
    const CString& listCode;
    // add hands the member to the style, which files its own copy, and returns the style's answer;
    // filed is called only after add returned true.
    BOOL (*add)(CChar_Martial_Arts_Style& style, CChar_Skill_Base* member);
    CChar_Skill_Base* (*filed)(const CChar_Martial_Arts_Style& style);
};

// Unchecked casts; each kStyleLists row pairs TYPE_SKILL_MA_SKILL with AsSkill and
// TYPE_SKILL_MA_MANEUVER with AsManeuver, so the type code has already chosen the class.
CChar_Skill_MartialArtsSkill* AsSkill(CChar_Skill_Base* member) {
    return static_cast<CChar_Skill_MartialArtsSkill*>(member);
}
CChar_Skill_MartialArtsManeuver* AsManeuver(CChar_Skill_Base* member) {
    return static_cast<CChar_Skill_MartialArtsManeuver*>(member);
}

// A row must match both the type and the list code. For example, TYPE_SKILL_MA_SKILL with
// TABLE_MAS_SECONDARY goes to AddSecondarySkill, while TYPE_SKILL_MA_SKILL with a maneuver list
// code matches no row, and the skill is not filed.
const StyleListRow kStyleLists[] = {
    {TYPE_SKILL_MA_SKILL, TABLE_MAS_PRIMARY,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddPrimarySkill(AsSkill(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* {
         // The style appends, so after a successful add the member at count - 1 is the copy just
         // filed, not the caller's item.
         return s.GetPrimarySkillAt(s.GetPrimarySkillCount() - 1);
     }},
    {TYPE_SKILL_MA_SKILL, TABLE_MAS_SECONDARY,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddSecondarySkill(AsSkill(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* {
         return s.GetSecondarySkillAt(s.GetSecondarySkillCount() - 1);
     }},
    {TYPE_SKILL_MA_SKILL, TABLE_MAS_OPTIONAL,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddOptionalSkill(AsSkill(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* {
         return s.GetOptionalSkillAt(s.GetOptionalSkillCount() - 1);
     }},
    {TYPE_SKILL_MA_SKILL, TABLE_MAS_CINEMATIC,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddCinematicSkill(AsSkill(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* {
         return s.GetCinematicSkillAt(s.GetCinematicSkillCount() - 1);
     }},
    {TYPE_SKILL_MA_MANEUVER, TABLE_MAS_MANEVUER,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddManeuver(AsManeuver(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* { return s.GetManeuverAt(s.GetManeuverCount() - 1); }},
    {TYPE_SKILL_MA_MANEUVER, TABLE_MAS_CINEMATIC_MANEUVER,
     [](CChar_Martial_Arts_Style& s, CChar_Skill_Base* m) { return s.AddCinematicManeuver(AsManeuver(m)); },
     [](const CChar_Martial_Arts_Style& s) -> CChar_Skill_Base* {
         return s.GetCinematicManeuverAt(s.GetCinematicManeuverCount() - 1);
     }},
};

// How a skill search compares: the item's own comparison with an element of its type.
template <class T>
bool SameAs(CChar_Skill_Base* item, CChar_Skill_Base* element) {
    // Casts both pointers to T so that T's own IsSameSkill decides, and turns the BOOL into bool.
    return static_cast<T*>(item)->IsSameSkill(static_cast<T*>(element)) != FALSE;
}

// The searches of the skill and spell lists, by the item's type. Other types find nothing.
struct SkillSearchRow {
    const CString& type;
    bool inSpells;
    bool (*same)(CChar_Skill_Base* item, CChar_Skill_Base* element);
};
// Only these three types can be searched. Spells are looked up in m_pSpells and the other two in
// m_pSkills; HasSkill, FindSkill and FindSkillWithOption answer false or null for any other type.
const SkillSearchRow kSkillSearches[] = {
    {TYPE_SKILL, false, &SameAs<CChar_Skill_Base>},
    {TYPE_SKILL_MANEUVER, false, &SameAs<CChar_Skill_Maneuver>},
    {TYPE_SPELL, true, &SameAs<CChar_Skill_Spell>},
};

// Returns the first row for the type, or null when the type cannot be searched.
const SkillSearchRow* SearchFor(const CString& type) {
    for (const SkillSearchRow& row : kSkillSearches)
        if (row.type == type) return &row;
    return nullptr;
}

// The entries of a skill or spell list that are skills of the given type (headings and
// other kinds are passed over), each handed to visit until it answers true.
template <class Visit>
CChar_Skill_Base* FirstOfType(const CObArray* list, const CString& type, Visit&& visit) {
    // Scans in list order and stops at the first entry that visit accepts, so among duplicates the
    // earliest one is returned.
    for (int i = 0; i < list->GetSize(); ++i) {
        CObject* entry = list->GetAt(i);
        // Only model objects have a type code to ask for; the type decides the rest.
        if (!entry || !entry->IsKindOf(RUNTIME_CLASS(CKWZBaseObject))) continue;
        // The exact type comparison skips headings and other skill kinds that share the list; the
        // cast below relies on it.
        if (static_cast<CKWZBaseObject*>(entry)->GetObjectType() != type) continue;
        auto* skill = static_cast<CChar_Skill_Base*>(entry);
        if (visit(skill)) return skill;
    }
    return nullptr;
}

// Bounds check used before every GetAt in the removal methods; a negative index or one at or past
// the size is rejected.
bool InList(const CObArray* list, int index) { return index >= 0 && index < list->GetSize(); }

}  // namespace

// ---- Filing ----

BOOL CChar_Character::AddAdDisadCopy(CString listCode, CChar_Ad_Disad* item) {
    // Pointer-to-member lets a single table map list codes onto the character's own list members.
    struct ListRow {
        const CString& listCode;
        CObArray* CChar_Character::*list;
    };
    // Regular and racial advantages share m_pAdvantages, and regular and racial disadvantages
    // share m_pDisadvantages; the list code stored on the copy still tells them apart.
    static const ListRow kLists[] = {
        {LIST_AD, &CChar_Character::m_pAdvantages},
        {LIST_RACAD, &CChar_Character::m_pAdvantages},
        {LIST_DISAD, &CChar_Character::m_pDisadvantages},
        {LIST_RACDISAD, &CChar_Character::m_pDisadvantages},
        {LIST_SUPER_AD, &CChar_Character::m_pSuperAdvantages},
        {LIST_SUPER_DISAD, &CChar_Character::m_pSuperDisadvantages},
    };
    if (!item) return FALSE;
    // An unknown list code returns FALSE before anything is copied or charged.
    for (const ListRow& row : kLists) {
        if (row.listCode != listCode) continue;
        std::unique_ptr<CChar_Ad_Disad> copy(CopyAdvantage(*item));
        // The copy carries the list code it was filed under, e.g. LIST_RACAD, even though it
        // shares m_pAdvantages with LIST_AD items.
        copy->SetTypeCode(listCode);
        // AppendOwned takes ownership and returns the filed element, so the charge below reads the
        // copy in the list.
        const CChar_Ad_Disad* filed = AppendOwned(this->*row.list, std::move(copy));
        Charge(filed->GetTotalPoints());
        return TRUE;
    }
    return FALSE;
}

// Builds a temporary on the stack. The level is set before RecalculateCost so the cost reflects
// it. The temporary can end with this call because AddAdDisadCopy files a copy.
BOOL CChar_Character::AddAdDisad(CString listCode, LONG id, double cost, CString description, CString source,
                                 LONG linkedID, CString linkedSource, LONG level) {
    CChar_Ad_Disad granted(id, cost, description, source, linkedID, linkedSource, listCode);
    granted.SetLevel(level);
    granted.RecalculateCost();
    return AddAdDisadCopy(listCode, &granted);
}

BOOL CChar_Character::AddSkillCopy(CChar_Skill_Base* item, CString listCode, int styleIndex) {
    if (!item) return FALSE;
    const CString type = item->GetObjectType();
    const SkillFilingRow* filing = nullptr;
    // The loop does not break, so the last matching row wins. The type codes in kSkillFilings are
    // distinct, so at most one row matches.
    for (const SkillFilingRow& row : kSkillFilings)
        if (row.type == type) filing = &row;
    if (!filing) return FALSE;

    CChar_Skill_Base* filed = nullptr;
    if (filing->home == SkillHome::kStyle) {
        // A style member needs a style index other than -1, a non-empty list code and an index
        // within m_pStyles. Otherwise the method returns FALSE and nothing is charged.
        if (styleIndex == -1 || listCode.IsEmpty() || !InList(m_pStyles, styleIndex)) return FALSE;
        auto* style = static_cast<CChar_Martial_Arts_Style*>(m_pStyles->GetAt(styleIndex));
        if (!style) return FALSE;
        // The first row matching both type and list code is the only one tried. If the style's add
        // refuses the member, filed stays null and the method returns FALSE without charging.
        for (const StyleListRow& row : kStyleLists) {
            if (row.type != type || row.listCode != listCode) continue;
            if (row.add(*style, item)) filed = row.filed(*style);
            break;
        }
        if (!filed) return FALSE;
    } else {
        // Non-style types always have a copy function, so filed is never null here; the list then
        // owns the copy.
        filed = static_cast<CChar_Skill_Base*>(filing->copy(item));
        AppendOwned(filing->home == SkillHome::kSpellList ? m_pSpells : m_pSkills, filed);
    }
    // Points are read from the filed copy, so a super power charges its power cost and then its
    // points, while every other skill kind, style members included, charges one amount.
    const ItemPoints points = PointsOfItem(filed);
    for (int i = 0; i < points.count; ++i) Charge(points.amounts[i]);
    return TRUE;
}

// A heading is filed in m_pSkills without a charge; the skill searches skip it because it is not
// one of their types.
BOOL CChar_Character::AddSkillHeading(CChar_Skill_Heading* heading) {
    if (!heading) return FALSE;
    AppendOwned(m_pSkills, new CChar_Skill_Heading(*heading));
    return TRUE;
}

// Charges the total cost of the filed copy; RemoveCCharSkill refunds it through the same type-code
// table.
BOOL CChar_Character::AddCCharSkill(CChar_Skill* record) {
    if (!record) return FALSE;
    Charge(AppendOwned(m_pSkillRecords, new CChar_Skill(*record))->GetTotalCost());
    return TRUE;
}

// Charges the copy's cost when it is filed; removal refunds whatever GetCost returns at that time.
BOOL CChar_Character::AddMartialArtsStyle(CChar_Martial_Arts_Style* style) {
    if (!style) return FALSE;
    Charge(AppendOwned(m_pStyles, new CChar_Martial_Arts_Style(*style))->GetCost());
    return TRUE;
}

// Notes carry no points, so filing one charges nothing.
BOOL CChar_Character::AddNote(CChar_Note* note) {
    if (!note) return FALSE;
    AppendOwned(m_pNotes, new CChar_Note(*note));
    return TRUE;
}

// ---- Removing ----
// Each removal refunds what filing the element charged (a super power its power cost and
// its points; notes and headings nothing), then deletes it.

namespace {

// Does no bounds check; every caller tests InList first. The element leaves the list before it is
// deleted.
void RemoveAndDelete(CObArray* list, int index) {
    CObject* element = list->GetAt(index);
    list->RemoveAt(index);
    delete element;
}

}  // namespace

// The refund reads the total points while the element still exists; a null element is removed
// without a refund.
void CChar_Character::RemoveAdvantage(int index) {
    if (!InList(m_pAdvantages, index)) return;
    if (const CObject* element = m_pAdvantages->GetAt(index))
        Refund(static_cast<const CChar_Ad_Disad*>(element)->GetTotalPoints());
    RemoveAndDelete(m_pAdvantages, index);
}

// A disadvantage's total is negative, so -total is the price of buying it off. With total -15 and
// 10 points available, 10 < 15 shows the message and keeps the disadvantage; with 20 points
// available, Refund(-15) runs and it is removed.
void CChar_Character::RemoveDisadvantage(int index) {
    if (!InList(m_pDisadvantages, index)) return;
    auto* disadvantage = static_cast<CChar_Ad_Disad*>(m_pDisadvantages->GetAt(index));
    if (disadvantage) {
        const double total = disadvantage->GetTotalPoints();  // negative for a disadvantage
        if (m_dPointsAvailable < -total) {
            AfxMessageBox("Not enough points to buy off the " + disadvantage->GetDisplayName() + "Disadvantage!",
                          MB_ICONSTOP);
            return;
        }
        Refund(total);
    }
    RemoveAndDelete(m_pDisadvantages, index);
}

namespace {

// Refunds through the character's Refund, which the free helper cannot reach.
template <class RefundFn>
void RefundItem(const CObject* item, RefundFn&& refund) {
    const ItemPoints points = PointsOfItem(item);
    for (int i = 0; i < points.count; ++i) refund(points.amounts[i]);
}

}  // namespace

// The refund follows the element's type code, so headings and types absent from the points table
// refund nothing before the element is deleted.
void CChar_Character::RemoveSkill(int index) {
    if (!InList(m_pSkills, index)) return;
    RefundItem(m_pSkills->GetAt(index), [this](double p) { Refund(p); });
    RemoveAndDelete(m_pSkills, index);
}

void CChar_Character::RemoveSpell(int index) {
    if (!InList(m_pSpells, index)) return;
    RefundItem(m_pSpells->GetAt(index), [this](double p) { Refund(p); });
    RemoveAndDelete(m_pSpells, index);
}

void CChar_Character::RemoveCCharSkill(int index) {
    if (!InList(m_pSkillRecords, index)) return;
    RefundItem(m_pSkillRecords->GetAt(index), [this](double p) { Refund(p); });
    RemoveAndDelete(m_pSkillRecords, index);
}

// Same route as the other removals: the element's type code picks what is refunded, and unknown
// kinds refund nothing.
void CChar_Character::RemovePointsItem(int index) {
    if (!InList(m_pPointsItems, index)) return;
    RefundItem(m_pPointsItems->GetAt(index), [this](double p) { Refund(p); });
    RemoveAndDelete(m_pPointsItems, index);
}

void CChar_Character::RemoveMartialArtsStyle(int index) {
    if (!InList(m_pStyles, index)) return;
    RefundItem(m_pStyles->GetAt(index), [this](double p) { Refund(p); });
    RemoveAndDelete(m_pStyles, index);
}

// Notes were charged nothing, so nothing is refunded.
void CChar_Character::RemoveNote(int index) {
    if (!InList(m_pNotes, index)) return;
    RemoveAndDelete(m_pNotes, index);
}

// ---- Searching ----

bool CChar_Character::HasAdvantage(CChar_Ad_Disad* item) const {
    // Returns true for the first element that IsSameAdDisad matches; a null item gives false and
    // null elements are skipped.
    if (!item) return false;
    for (int i = 0; i < m_pAdvantages->GetSize(); ++i) {
        auto* element = static_cast<CChar_Ad_Disad*>(m_pAdvantages->GetAt(i));
        if (element && element->IsSameAdDisad(item)) return true;
    }
    return false;
}

// Searches only m_pDisadvantages; the super-disadvantage list is not consulted.
bool CChar_Character::HasDisadvantage(CChar_Ad_Disad* item) const {
    if (!item) return false;
    for (int i = 0; i < m_pDisadvantages->GetSize(); ++i) {
        auto* element = static_cast<CChar_Ad_Disad*>(m_pDisadvantages->GetAt(i));
        if (element && element->IsSameAdDisad(item)) return true;
    }
    return false;
}

// The item's own type selects both the list and the comparison, so an item of an unsearchable type
// is never found.
bool CChar_Character::HasSkill(CChar_Skill_Base* item) const {
    if (!item) return false;
    const CString type = item->GetObjectType();
    const SkillSearchRow* search = SearchFor(type);
    if (!search) return false;
    const CObArray* list = search->inSpells ? m_pSpells : m_pSkills;
    return FirstOfType(list, type, [&](CChar_Skill_Base* element) { return search->same(item, element); }) != nullptr;
}

// Returns the first element of the given type whose ID and source both match, or null.
CChar_Skill_Base* CChar_Character::FindSkill(LONG id, CString source, CString typeCode) const {
    const SkillSearchRow* search = SearchFor(typeCode);
    if (!search) return nullptr;
    return FirstOfType(search->inSpells ? m_pSpells : m_pSkills, typeCode, [&](CChar_Skill_Base* element) {
        return element->GetID() == id && element->GetSource() == source;
    });
}

// Like FindSkill, but the option, option subtable and option source must all match as well.
CChar_Skill_Base* CChar_Character::FindSkillWithOption(LONG id, CString source, CString typeCode, LONG option,
                                                       CString optionSubTable, CString optionSource) const {
    const SkillSearchRow* search = SearchFor(typeCode);
    if (!search) return nullptr;
    return FirstOfType(search->inSpells ? m_pSpells : m_pSkills, typeCode, [&](CChar_Skill_Base* element) {
        return element->GetID() == id && element->GetSource() == source && element->GetOption() == option &&
               element->GetOptionSubTable() == optionSubTable && element->GetOptionSource() == optionSource;
    });
}
