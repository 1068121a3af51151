// The points of the items that cost character points, by type code.
#include "character/item_points.h"

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/martial_arts_style.h"
#include "model/skill.h"
#include "model/skill_record.h"
#include "model/super_power.h"

namespace {

// Wraps a single amount: amounts[0] holds it, count is 1 and amounts[1] keeps its default 0, so a
// caller that loops up to count charges or refunds just the one value.
ItemPoints One(double amount) {
    ItemPoints points;
    points.amounts[0] = amount;
    points.count = 1;
    return points;
}

ItemPoints AdvantagePoints(const CObject* item) {
    return One(static_cast<const CChar_Ad_Disad*>(item)->GetTotalPoints());
}
ItemPoints SkillPoints(const CObject* item) { return One(static_cast<const CChar_Skill_Base*>(item)->GetPoints()); }
// A super power yields two amounts, power cost first and then its points. For power cost 10 and
// points 4, a caller looping over count charges 10 and then 4.
ItemPoints SuperPowerPoints(const CObject* item) {
    const auto* power = static_cast<const CChar_Skill_SuperPower*>(item);
    ItemPoints points;
    points.amounts[0] = power->GetPowerCost();
    points.amounts[1] = power->GetPoints();
    points.count = 2;
    return points;
}
ItemPoints SkillRecordPoints(const CObject* item) {
    return One(static_cast<const CChar_Skill*>(item)->GetTotalCost());
}
ItemPoints StylePoints(const CObject* item) { return One(static_cast<const CChar_Martial_Arts_Style*>(item)->GetCost()); }

// Pairs a type code with the reader of its points; each reader casts the item to the class that
// type code belongs to.
struct PointsRow {
    const CString& type;
    ItemPoints (*points)(const CObject*);
};

const PointsRow kPointsRows[] = {
    {TYPE_ADDISAD, AdvantagePoints},
    {TYPE_ADDISAD_MAG, AdvantagePoints},
    {TYPE_ADDISAD_REL, AdvantagePoints},
    {TYPE_SKILL, SkillPoints},
    {TYPE_SKILL_DEFAULT, SkillPoints},
    {TYPE_SKILL_DEFAULT_DISPLAYONLY, SkillPoints},
    {TYPE_SKILL_DEFAULTLANGUAGE, SkillPoints},
    {TYPE_SKILL_MANEUVER, SkillPoints},
    {TYPE_SKILL_MA_MANEUVER, SkillPoints},
    {TYPE_SKILL_MA_SKILL, SkillPoints},
    {TYPE_SKILL_RITUAL, SkillPoints},
    {TYPE_SPELL, SkillPoints},
    {TYPE_SKILL_SUPERPOWER, SuperPowerPoints},
    {TYPE_SKILL_RECORD, SkillRecordPoints},
    {TYPE_MA_STYLE, StylePoints},
};

}  // namespace

// Gives an empty result (count 0) for null, for objects that are not CKWZBaseObject, and for type
// codes absent from kPointsRows. Otherwise the first row whose code equals the item's type
// supplies the points.
ItemPoints PointsOfItem(const CObject* item) {
    // Notes and flat equipment records have no type code to ask for.
    if (!item || !item->IsKindOf(RUNTIME_CLASS(CKWZBaseObject))) return ItemPoints();
    const CString type = static_cast<const CKWZBaseObject*>(item)->GetObjectType();
    for (const PointsRow& row : kPointsRows)
        if (row.type == type) return row.points(item);
    return ItemPoints();
}
