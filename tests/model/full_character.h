// A character with every list and member filled, for the tests of the character file:
// advantages with modifiers and both variants, every kind of the skill list, spells, a
// style with members, skill records, notes, armor and barding, every weapon kind,
// containers with contents, transports with cargo and notes, and a distinct value in
// every other field the file holds.
#pragma once
#include <memory>
#include <string>

#include "character_files.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/armor.h"
#include "model/container.h"
#include "model/enhancement.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "model/transport.h"
#include "model/transport_animal.h"
#include "model/weapons.h"

namespace modeltest {

// Returned by value; callers keep it on their stack and pass its address, using kind 1 for
// enhancements and 2 for limitations below.
inline CChar_Enhancement_Limitation Modifier(LONG id, double value, LONG kind) {
    CChar_Enhancement_Limitation modifier;
    modifier.SetID(id);
    modifier.SetValue(value);
    modifier.SetCostKind(kind);
    modifier.SetSource(BOOK_5);
    return modifier;
}

// Gives an owned skill of any skill class with a name built from its ID, e.g. ID 3 becomes "Skill
// 3". Callers either lend it with get() or give up ownership with release().
template <class T>
std::unique_ptr<T> FilledSkill(LONG id, double points) {
    auto skill = std::make_unique<T>();
    skill->SetID(id);
    skill->SetPoints(points);
    skill->SetSource(BOOK_5);
    skill->SetName("Skill " + CString(std::to_string(id).c_str()));
    return skill;
}

// Carried count is set equal to quantity, and the custom name follows the ID, e.g. ID 101 becomes
// "Item 101".
template <class T>
std::unique_ptr<T> FilledItem(LONG id, LONG quantity, double weight) {
    auto item = std::make_unique<T>();
    item->SetID(id);
    item->SetSource(BOOK_5);
    item->SetQuantity(quantity);
    item->SetCarriedCount(quantity);
    item->SetWeight(weight);
    item->SetCustomName("Item " + CString(std::to_string(id).c_str()));
    return item;
}

inline void FillTraits(CharacterProbe& c) {
    CChar_Ad_Disad advantage(1, 10, "Acute Hearing (+2)", BOOK_5, 0, "", LIST_AD);
    auto enhancement = Modifier(1, 50, 1);
    auto limitation = Modifier(2, -2, 2);
    advantage.AddEnhancement(&enhancement);
    advantage.AddLimitation(&limitation);
    // Cost is recalculated after both modifiers are attached, so the copy placed in the list holds
    // the modified cost rather than the bare 10.
    advantage.RecalculateCost();
    c.AddAdDisadCopy(LIST_AD, &advantage);

    CChar_Ad_Disad_Magery_Colleges magery;
    magery.SetID(28);
    magery.SetSource(BOOK_5);
    magery.SetColleges(0x41);
    c.AddAdDisadCopy(LIST_AD, &magery);

    CChar_Ad_Disad_Object_Relationship relationship;
    relationship.SetID(40);
    relationship.SetRelationKind(TABLE_SKILL);
    // release() ends the unique_ptr's hold, so the skill is not deleted at the end of this
    // statement.
    relationship.SetRelatedObject(FilledSkill<CChar_Skill_Base>(3, 2).release());
    // Filed under LIST_RACAD, unlike the other traits here.
    c.AddAdDisadCopy(LIST_RACAD, &relationship);

    // One entry in each of the disadvantage and both super lists, so none of them is written
    // empty.
    CChar_Ad_Disad disadvantage(2, -10, "Bad Temper", BOOK_5, 0, "", LIST_DISAD);
    c.AddAdDisadCopy(LIST_DISAD, &disadvantage);
    CChar_Ad_Disad super(1, 150, "Invulnerability", BOOK_5, 0, "", LIST_SUPER_AD);
    c.AddAdDisadCopy(LIST_SUPER_AD, &super);
    CChar_Ad_Disad superDisadvantage(1, -20, "Vulnerability", BOOK_5, 0, "", LIST_SUPER_DISAD);
    c.AddAdDisadCopy(LIST_SUPER_DISAD, &superDisadvantage);

    // Every kind of the skill list, a heading among them.
    CChar_Skill_Heading heading;
    heading.SetHeadingText("Combat");
    c.AddSkillHeading(&heading);
    c.AddSkillCopy(FilledSkill<CChar_Skill_Base>(1, 4).get(), "", -1);
    // A skill taken from its default, "DX" at -5, with no points spent.
    auto byDefault = FilledSkill<CChar_Skill_Default>(2, 0);
    byDefault->SetDefaultName("DX");
    byDefault->SetDefaultModifier(-5);
    c.AddSkillCopy(byDefault.get(), "", -1);
    c.AddSkillCopy(FilledSkill<CChar_Skill_Default_DisplayOnly>(3, 0).get(), "", -1);
    c.AddSkillCopy(FilledSkill<CChar_Skill_DefaultLanguage>(4, 0).get(), "", -1);
    c.AddSkillCopy(FilledSkill<CChar_Skill_Maneuver>(5, 1).get(), "", -1);
    c.AddSkillCopy(FilledSkill<CChar_Skill_Ritual>(6, 2).get(), "", -1);
    // The super power carries its own level and an enhancement, so modifiers on skills are
    // exercised as well as on advantages.
    auto power = FilledSkill<CChar_Skill_SuperPower>(7, 1);
    power->SetPowerLevel(3);
    auto powerModifier = Modifier(3, 20, 1);
    power->AddEnhancement(&powerModifier);
    c.AddSkillCopy(power.get(), "", -1);

    auto spell = FilledSkill<CChar_Skill_Spell>(8, 1);
    spell->AddCollege(0x800);
    c.AddSkillCopy(spell.get(), "", -1);

    CChar_Martial_Arts_Style style;
    style.SetID(1);
    style.SetName("River Fist");
    style.SetSource(BOOK_5);
    style.SetTypeCode(TYPE_MA_STYLE);
    // Added before the two martial-arts entries below, which pass a style table and 0 where the
    // plain skills pass "" and -1.
    c.AddMartialArtsStyle(&style);
    c.AddSkillCopy(FilledSkill<CChar_Skill_MartialArtsSkill>(9, 2).get(), TABLE_MAS_PRIMARY, 0);
    c.AddSkillCopy(FilledSkill<CChar_Skill_MartialArtsManeuver>(10, 1).get(), TABLE_MAS_MANEVUER, 0);

    CChar_Skill record;
    record.SetID(12);
    record.SetName("Swordsmithing");
    record.SetBaseCost(4);
    record.SetSource(BOOK_5);
    // Recalculated after the base cost is set so the record's cost matches it.
    record.RecalculateCost();
    c.AddCCharSkill(&record);

    auto* note = new CChar_Note;  // filed directly, so the first number is kept
    note->SetFirstNumber(7);
    note->SetText("Owes the guild 40 silver.");
    note->SetSecondNumber(9);
    c.GetNotes()->Add(note);
    // release() leaves the skill in the points list; no unique_ptr deletes it here.
    c.GetPointsItems()->Add(FilledSkill<CChar_Skill_Base>(20, 2).release());
    auto* further = new CChar_Note;
    further->SetText("host's own");
    c.GetFurtherList()->Add(further);
    // Two skill slots and the PD and DR bonus texts get non-default values so each appears in the
    // file.
    c.GetSkillSlotA()->SetID(31);
    c.GetSkillSlotD()->SetBonus(2);
    c.AddPDBonus("Thick Fur PD+1");
    c.AddDRBonus("Tough Skin DR+1");
}

inline void FillPossessions(CharacterProbe& c) {
    // The armor is worn and has quality 2; the barding reuses ID 100 so the two armor classes are
    // told apart by class, not by ID.
    auto armor = FilledItem<CChar_Equipment_Armor>(100, 1, 20);
    armor->SetWorn(true);
    armor->SetQuality(2);
    c.AddArmor(armor.get());
    c.AddArmor(FilledItem<CChar_Equipment_Barding>(100, 1, 40).get());

    c.AddEquipment(FilledItem<CChar_Equipment_Base>(101, 2, 2).get());
    // The bag nests a plain item, a melee weapon and a pouch that holds armor, two container
    // levels deep; the pouch is filled before it goes into the bag.
    auto bag = FilledItem<CChar_Equipment_Container>(100, 1, 3);
    bag->SetCapacityWeight(30);
    bag->AddContent(FilledItem<CChar_Equipment_Base>(101, 3, 2).get());
    bag->AddContent(FilledItem<CChar_Equipment_MeleeWeapon>(100, 1, 5).get());
    auto pouch = FilledItem<CChar_Equipment_Container>(102, 1, 0.5);
    pouch->AddContent(FilledItem<CChar_Equipment_Armor>(100, 1, 1).get());
    bag->AddContent(pouch.get());
    c.AddEquipment(bag.get());

    // One weapon of each of the four classes, IDs 1 to 4.
    c.AddWeapon(FilledItem<CChar_Equipment_StandardWeapon>(1, 1, 1).get());
    c.AddWeapon(FilledItem<CChar_Equipment_MeleeWeapon>(2, 1, 3).get());
    c.AddWeapon(FilledItem<CChar_Equipment_RangedWeapon>(3, 1, 2).get());
    c.AddWeapon(FilledItem<CChar_Equipment_MeleeRangedWeapon>(4, 1, 4).get());

    CChar_Transportation cart;
    cart.SetName("Cart");
    cart.SetNumber1(3);
    cart.AddArmor(FilledItem<CChar_Equipment_Armor>(100, 1, 20).get());
    cart.AddBarding(FilledItem<CChar_Equipment_Barding>(101, 1, 40).get());
    // The same filled bag is also given to the cart, so cargo carries nested contents too.
    cart.AddEquipment(bag.get());
    cart.AddWeapon(FilledItem<CChar_Equipment_RangedWeapon>(3, 2, 2).get());
    CChar_Note cargoNote;
    cargoNote.SetText("Axle creaks.");
    cart.AddNote(&cargoNote);
    c.AddTransportation(&cart);
    // An animal transport with its own ST and barding, alongside the plain cart.
    CChar_Transportation_Animal horse;
    horse.SetName("Dapple");
    horse.SetST(30);
    horse.AddBarding(FilledItem<CChar_Equipment_Barding>(100, 1, 40).get());
    c.AddTransportation(&horse);
}

// Every member the file holds: the lists and items as above, every other field a
// distinct value.
inline void FillCharacter(CharacterProbe& c) {
    // Lists are filled first; the loop then sets every field listed by Fields().
    FillTraits(c);
    FillPossessions(c);
    const auto& fields = CharacterProbe::Fields();
    // Each value depends on the field's index so a field read back into the wrong place shows: a
    // LONG at index 3 gets -21, a double gets 3.5, and a text gets a prefix with non-ASCII bytes
    // plus TextValue(3). Fields of any other kind are left unchanged.
    for (size_t i = 0; i < fields.size(); ++i) {
        switch (fields[i].field.kind) {
            case FieldKind::kLong: c.Member<LONG>(fields[i]) = -static_cast<LONG>(i) * 7; break;
            case FieldKind::kDouble: c.Member<double>(fields[i]) = 0.5 + static_cast<double>(i); break;
            case FieldKind::kText: c.Member<CString>(fields[i]) = "T\xc3\xa9xt " + TextValue(i); break;
            default: break;
        }
    }
}

}  // namespace modeltest
