// The record reader: one small filler per result record.
#include "records/record_reader.h"

#include "KWZUtilities.h"
#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/races.h"
#include "database/search_results.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/weapons.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"
#include "records/editor_database.h"
#include "records/row_order.h"

namespace {

using F = RecordField;

// A number column shows as its decimal text ("0" for zero).
CString Number(LONG value) { return LongtoString(value, 0); }

// Category identifiers are turned into their names for display. Any field the kind does not fill
// stays empty in read.values.
void Fill(const ITEM_Race& item, RecordRead& read) {
    FieldValues& v = read.values;
    FieldOf(v, F::ID) = item.GetID();
    FieldOf(v, F::Category) = GetCategoryName(item.GetCategoryIdentifier());
    FieldOf(v, F::Cost) = item.GetCost();
    FieldOf(v, F::Stereotype) = item.GetStereotype();
    FieldOf(v, F::Page) = item.GetPage();
    FieldOf(v, F::KitFile) = item.GetKITFilename();
}

void Fill(const ITEM_Ad_Disad& item, RecordRead& read) {
    FieldValues& v = read.values;
    FieldOf(v, F::ID) = item.GetID();
    FieldOf(v, F::Category) = GetCategoryName(item.GetCategoryIdentifier());
    FieldOf(v, F::Style) = GetStyleName(item.GetStyleIdentifier());
    FieldOf(v, F::Cost) = item.GetCost();
    FieldOf(v, F::Page) = item.GetPage();
    FieldOf(v, F::SubTable) = item.GetSubTable();
    FieldOf(v, F::BaseBonus) = item.GetBaseBonus();
}

// Skills and spells share these columns; each then adds its own on top of them.
void FillSkillColumns(const ITEM_Skill& item, RecordRead& read) {
    FieldValues& v = read.values;
    FieldOf(v, F::ID) = item.GetID();
    FieldOf(v, F::SkillType) = GetSkillTypeName(item.GetSkillTypeIdentifier());
    FieldOf(v, F::Category) = GetCategoryName(item.GetCategoryIdentifier());
    FieldOf(v, F::Style) = GetStyleName(item.GetStyleIdentifier());
    FieldOf(v, F::Page) = item.GetPage();
}

void Fill(const ITEM_Skill& item, RecordRead& read) {
    FillSkillColumns(item, read);
    FieldValues& v = read.values;
    FieldOf(v, F::Group) = item.GetSkillGroup();
    FieldOf(v, F::Defaults) = item.GetDefaults();
    FieldOf(v, F::SubTable) = item.GetSubTable();
}

// A spell takes the shared skill columns, but not the skill's group, defaults or sub-table.
void Fill(const ITEM_Spell& item, RecordRead& read) {
    FillSkillColumns(item, read);
    FieldValues& v = read.values;
    FieldOf(v, F::College) = item.GetCollege();
    FieldOf(v, F::Notes) = item.GetNotes();
    FieldOf(v, F::Prerequisites) = item.GetPrerequisite();
    FieldOf(v, F::SpellClass) = item.GetSpellClass();
    FieldOf(v, F::CastingTime) = item.GetCastingTime();
    FieldOf(v, F::CastingCost) = item.GetCastingCost();
    FieldOf(v, F::MaintenanceCost) = item.GetMaintanenceCost();
}

// Tech level and legality are numbers and are shown as decimal text. The equip type is not shown
// and goes into read.equipType instead.
void Fill(const ITEM_Equipment& item, RecordRead& read) {
    FieldValues& v = read.values;
    FieldOf(v, F::ID) = item.GetID();
    FieldOf(v, F::Category) = GetCategoryName(item.GetCategoryIdentifier());
    FieldOf(v, F::Cost) = item.GetCost();
    FieldOf(v, F::Weight) = item.GetWeight();
    FieldOf(v, F::TechLevel) = Number(item.GetTechLevel());
    FieldOf(v, F::Legality) = Number(item.GetLegality());
    FieldOf(v, F::Page) = item.GetPage();
    read.equipType = item.GetEquipTypeIdentifier();
}

void Fill(const ITEM_Armor& item, RecordRead& read) {
    // Armor first fills every equipment field through its equipment base, then adds its own;
    // Weapon does the same below.
    Fill(static_cast<const ITEM_Equipment&>(item), read);
    FieldValues& v = read.values;
    FieldOf(v, F::Covers) = item.GetCovers();
    FieldOf(v, F::PD) = item.GetPD();
    FieldOf(v, F::DR) = item.GetDR();
}

void Fill(const ITEM_Weapon& item, RecordRead& read) {
    Fill(static_cast<const ITEM_Equipment&>(item), read);
    FieldValues& v = read.values;
    FieldOf(v, F::MinST) = item.GetMinST();
    FieldOf(v, F::Damage) = item.GetDamage();
    FieldOf(v, F::Reach) = item.GetReach();
    FieldOf(v, F::Special) = item.GetSpecial();
    FieldOf(v, F::SS) = item.GetSS();
    FieldOf(v, F::ACC) = item.GetACC();
    FieldOf(v, F::HalfDam) = item.GetHalfDam();
    FieldOf(v, F::MaxDam) = item.GetMaxDam();
    FieldOf(v, F::RateOfFire) = item.GetRateOfFire();
    FieldOf(v, F::NumberOfShots) = item.GetNumberOfShots();
    FieldOf(v, F::Recoil) = item.GetRecoil();
}

// A table class whose look-up reads only the first of the rows under its identifier,
// in the table's own order (records/row_order.h).
template <class Table>
class FirstRowLookUp final : public Table {
public:
    // The table class's own query is wrapped so that only the first row under the identifier is
    // read, in m_order's order.
    CString GetSelectSQL() override { return FirstRowOnly(Table::GetSelectSQL(), m_order); }
    CString m_order;  // the terms RowOrderOf gives; none: the class's own look-up
};

// The order of the table a table code or sub-table's name names, in the user-defined
// database; none when that cannot be opened (the search reports it).
CString EditorRowOrder(const CString& tableType) {
    // A separate connection is opened just to read the order and is closed again. When the
    // database will not open, the empty order leaves the class's own look-up in place.
    CDaoDatabase database;
    if (!OpenEditorDatabase(database)) return CString();
    const CString order = RowOrderOf(database, tableType);
    database.Close();
    return order;
}

// Searches with a table object of class Table and fills from its first record, a Item.
template <class Table, class Item>
bool Read(const CString& table, bool setType, LONG identifier, RecordRead& read) {
    FirstRowLookUp<Table> criterion;
    criterion.SetIdentifier(identifier);
    criterion.SetDatabase(EDITOR_DATABASE);
    // The race table gets no type. For every other kind the type is set here, before m_strType is
    // read for the row order on the next line.
    if (setType) criterion.SetType(table);
    criterion.m_order = EditorRowOrder(criterion.m_strType);
    // The table class makes records of its own kind only.
    bool named = false;
    // named becomes true only when an item with a non-empty ID is passed in, and Fill runs only
    // then; otherwise read is left as it came.
    LookUpFirstRecord<Item>(criterion, [&](const Item& item) {
        named = !item.GetID().IsEmpty();
        if (named) Fill(item, read);
    });
    return named;
}

}  // namespace

bool ReadRecord(RecordKind kind, const CString& table, LONG identifier, RecordRead& read) {
    switch (kind) {
        // The race read ignores table, since setType is false. Any kind not listed falls through
        // and returns false.
        case RecordKind::Race: return Read<TBL_Race, ITEM_Race>(table, false, identifier, read);
        case RecordKind::AdDisad:
            return Read<TBL_Advantages_Disadvantages, ITEM_Ad_Disad>(table, true, identifier, read);
        case RecordKind::Skill: return Read<TBL_Skills, ITEM_Skill>(table, true, identifier, read);
        case RecordKind::Spell: return Read<TBL_Spells, ITEM_Spell>(table, true, identifier, read);
        case RecordKind::Armor: return Read<TBL_Armor, ITEM_Armor>(table, true, identifier, read);
        case RecordKind::Equipment: return Read<TBL_Equipment, ITEM_Equipment>(table, true, identifier, read);
        case RecordKind::Weapon: return Read<TBL_Weapons, ITEM_Weapon>(table, true, identifier, read);
    }
    return false;
}
