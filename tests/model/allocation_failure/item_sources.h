// The items the allocation-failure tests copy and file: one of each kind that owns lists,
// each list holding an element, and every text too long for a string to keep inside
// itself, so that copying any text allocates and may fail.
#pragma once
#include <memory>

#include "full_character.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/armor.h"
#include "model/character.h"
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

namespace allocfail {

// A text that no string holds without allocating.
inline CString Long(const char* text) { return CString(text) + " (a text longer than any kept inline)"; }

// A modifier as the model tests make one (full_character.h), with its texts made long.
inline CChar_Enhancement_Limitation Modifier(LONG id, double value) {
    CChar_Enhancement_Limitation modifier = modeltest::Modifier(id, value, 1);
    modifier.SetDescription(Long("Modifier"));
    modifier.SetTableType(Long("Table type"));
    modifier.SetSubTable(Long("Sub-table"));
    modifier.SetSubOptionSource(Long("Option source"));
    return modifier;
}

// Gives owner one enhancement and one limitation, numbered from firstID.
template <class Owner>
void AddModifiers(Owner& owner, LONG firstID) {
    CChar_Enhancement_Limitation enhancement = Modifier(firstID, 50);
    CChar_Enhancement_Limitation limitation = Modifier(firstID + 1, -20);
    owner.AddEnhancement(&enhancement);
    owner.AddLimitation(&limitation);
}

// Gives an advantage of any variant its texts and one enhancement and one limitation.
template <class Advantage>
Advantage FilledAdvantage(LONG id) {
    Advantage advantage;
    advantage.SetID(id);
    advantage.SetCost(10);
    advantage.SetDescription(Long("Acute Hearing"));
    advantage.SetSource(BOOK_5);
    advantage.SetTypeCode(LIST_AD);
    advantage.SetLinkedSource(Long("Linked source"));
    advantage.SetSubTable(Long("Sub-table"));
    advantage.SetSubOptionSource(Long("Option source"));
    AddModifiers(advantage, 1);
    return advantage;
}

inline CChar_Ad_Disad_Object_Relationship Relationship() {
    auto advantage = FilledAdvantage<CChar_Ad_Disad_Object_Relationship>(40);
    advantage.SetRelationKind(TABLE_SKILL);
    auto skill = std::make_unique<CChar_Skill_Base>();
    skill->SetID(3);
    skill->SetName(Long("Related skill"));
    advantage.SetRelatedObject(skill.release());
    return advantage;
}

// A skill of any kind as the model tests make one, with its texts made long.
template <class Skill>
std::unique_ptr<Skill> FilledSkill(LONG id) {
    auto skill = modeltest::FilledSkill<Skill>(id, 2);
    skill->SetName(Long("Skill"));
    skill->SetOptionSubTable(Long("Option sub-table"));
    skill->SetOptionSource(Long("Option source"));
    return skill;
}

inline CChar_Skill_SuperPower SuperPower() {
    CChar_Skill_SuperPower power = *FilledSkill<CChar_Skill_SuperPower>(7);
    AddModifiers(power, 3);
    return power;
}

inline CChar_Skill SkillRecord() {
    CChar_Skill record;
    record.SetID(12);
    record.SetName(Long("Swordsmithing"));
    record.SetSource(BOOK_5);
    record.SetTableCode(Long("Table code"));
    record.SetDefaultName(Long("Default"));
    record.SetDefaultSource(Long("Default source"));
    record.SetDefaultType(Long("Default type"));
    record.SetDefaultOptionSubTable(Long("Default option sub-table"));
    record.SetDefaultOptionSource(Long("Default option source"));
    record.SetQualifier(Long("Qualifier"));
    AddModifiers(record, 5);
    return record;
}

inline std::unique_ptr<CChar_Skill_MartialArtsSkill> StyleSkill() {
    auto skill = FilledSkill<CChar_Skill_MartialArtsSkill>(9);
    skill->SetStyleName(Long("Style name"));
    return skill;
}
inline std::unique_ptr<CChar_Skill_MartialArtsManeuver> StyleManeuver() {
    auto maneuver = FilledSkill<CChar_Skill_MartialArtsManeuver>(10);
    maneuver->SetStyleName(Long("Style name"));
    return maneuver;
}

// A placeholder of the kind with one member that fits it.
inline CChar_Skill_MartialArtsStyleSelection Placeholder(int kind) {
    CChar_Skill_MartialArtsStyleSelection selection;
    selection.SetKind(kind);
    if (kind == CChar_Skill_MartialArtsStyleSelection::kManeuver)
        selection.AddManeuver(StyleManeuver().get());
    else
        selection.AddSkill(StyleSkill().get());
    return selection;
}

// A named style (a named style looks nothing up for its members) with a member in each
// of its lists and a placeholder.
inline CChar_Martial_Arts_Style Style() {
    CChar_Martial_Arts_Style style;
    style.SetID(1);
    style.SetName(Long("River Fist"));
    style.SetSource(BOOK_5);
    style.SetTypeCode(TYPE_MA_STYLE);
    style.AddPrimarySkill(StyleSkill().get());
    style.AddSecondarySkill(StyleSkill().get());
    style.AddOptionalSkill(StyleSkill().get());
    style.AddCinematicSkill(StyleSkill().get());
    style.AddManeuver(StyleManeuver().get());
    style.AddCinematicManeuver(StyleManeuver().get());
    CChar_Skill_MartialArtsStyleSelection selection = Placeholder(CChar_Skill_MartialArtsStyleSelection::kPrimarySkill);
    style.AddStyleSelection(&selection);
    return style;
}

// An item of the equipment family as the model tests make one, with its texts made long.
template <class Item>
std::unique_ptr<Item> FilledItem(LONG id) {
    auto item = modeltest::FilledItem<Item>(id, 1, 2);
    item->SetCustomName(Long("Item"));
    item->SetExtraText(Long("Extra text"));
    return item;
}

// A container holding a plain item, a weapon and a container with armor in it.
inline std::unique_ptr<CChar_Equipment_Container> Bag() {
    auto bag = FilledItem<CChar_Equipment_Container>(100);
    bag->SetCapacityWeight(30);
    bag->AddContent(FilledItem<CChar_Equipment_Base>(101).get());
    bag->AddContent(FilledItem<CChar_Equipment_MeleeWeapon>(102).get());
    auto pouch = FilledItem<CChar_Equipment_Container>(103);
    pouch->AddContent(FilledItem<CChar_Equipment_Armor>(104).get());
    bag->AddContent(pouch.get());
    return bag;
}

inline CChar_Note Note() {
    CChar_Note note;
    note.SetText(Long("Owes the guild"));
    return note;
}

// The picture of the transports, in the profile's picture folder.
constexpr const char* kPicture = "a picture of a cart, with a long name.bmp";

// Gives a transport of either kind its texts, its picture and a piece in each of its
// cargo lists.
template <class Transport>
void Load(Transport& transport) {
    transport.SetName(Long("Cart"));
    transport.SetPictureFile(kPicture);
    transport.SetText1(Long("Text 1"));
    transport.SetText2(Long("Text 2"));
    transport.SetText3(Long("Text 3"));
    transport.SetKindName(Long("Kind"));
    transport.AddArmor(FilledItem<CChar_Equipment_Armor>(110).get());
    transport.AddBarding(FilledItem<CChar_Equipment_Barding>(111).get());
    transport.AddEquipment(Bag().get());
    transport.AddWeapon(FilledItem<CChar_Equipment_RangedWeapon>(112).get());
    CChar_Note note = Note();
    transport.AddNote(&note);
}
inline CChar_Transportation Cart() {
    CChar_Transportation cart;
    Load(cart);
    return cart;
}
inline CChar_Transportation_Animal Horse() {
    CChar_Transportation_Animal horse;
    Load(horse);
    horse.SetST(30);
    horse.SetSwingDamage(Long("Swing"));
    horse.SetThrustDamage(Long("Thrust"));
    return horse;
}

// A character that holds one item of each kind the tests file into it.
inline std::unique_ptr<CChar_Character> Character() {
    auto owner = std::make_unique<CChar_Character>();
    CChar_Character& character = *owner;
    CChar_Ad_Disad advantage = FilledAdvantage<CChar_Ad_Disad>(1);
    character.AddAdDisadCopy(LIST_AD, &advantage);
    character.AddAdDisadCopy(LIST_SUPER_AD, &advantage);
    CChar_Skill_Heading heading;
    character.AddSkillHeading(&heading);
    character.AddSkillCopy(FilledSkill<CChar_Skill_Base>(1).get(), "", -1);
    character.AddSkillCopy(FilledSkill<CChar_Skill_Spell>(2).get(), "", -1);
    CChar_Martial_Arts_Style style = Style();
    character.AddMartialArtsStyle(&style);
    CChar_Skill record = SkillRecord();
    character.AddCCharSkill(&record);
    CChar_Note note = Note();
    character.AddNote(&note);
    character.AddArmor(FilledItem<CChar_Equipment_Armor>(140).get());
    character.AddEquipment(FilledItem<CChar_Equipment_Base>(141).get());
    character.AddWeapon(FilledItem<CChar_Equipment_MeleeWeapon>(142).get());
    CChar_Transportation cart = Cart();
    character.AddTransportation(&cart);
    return owner;
}

}  // namespace allocfail
