// The table of the model's serial classes.
#include "storage/model_classes.h"

#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/armor.h"
#include "model/base_object.h"
#include "model/character.h"
#include "model/container.h"
#include "model/enhancement.h"
#include "model/equipment.h"
#include "model/equipment_record.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "model/transport.h"
#include "model/transport_animal.h"
#include "model/weapons.h"

// Naming each class's RUNTIME_CLASS here makes every program that calls this function refer to
// that class's record. A new serial class of the model must be added to the table, or files naming
// it cannot be read where nothing else links it.
std::span<const CRuntimeClass* const> ModelClasses() {
    // A function-local static array, so the records and the span over them stay valid for the
    // whole program. It holds 32 classes: the root, the character and every item class.
    static const CRuntimeClass* const kClasses[] = {
        RUNTIME_CLASS(CKWZBaseObject),
        RUNTIME_CLASS(CChar_Character),
        RUNTIME_CLASS(CChar_Ad_Disad),
        RUNTIME_CLASS(CChar_Ad_Disad_Magery_Colleges),
        RUNTIME_CLASS(CChar_Ad_Disad_Object_Relationship),
        RUNTIME_CLASS(CChar_Enhancement_Limitation),
        RUNTIME_CLASS(CChar_Skill_Base),
        RUNTIME_CLASS(CChar_Skill_Default),
        RUNTIME_CLASS(CChar_Skill_Default_DisplayOnly),
        RUNTIME_CLASS(CChar_Skill_DefaultLanguage),
        RUNTIME_CLASS(CChar_Skill_Maneuver),
        RUNTIME_CLASS(CChar_Skill_MartialArtsManeuver),
        RUNTIME_CLASS(CChar_Skill_MartialArtsSkill),
        RUNTIME_CLASS(CChar_Skill_Ritual),
        RUNTIME_CLASS(CChar_Skill_Heading),
        RUNTIME_CLASS(CChar_Skill_MartialArtsStyleSelection),
        RUNTIME_CLASS(CChar_Skill_SuperPower),
        RUNTIME_CLASS(CChar_Skill_Spell),
        RUNTIME_CLASS(CChar_Skill),
        RUNTIME_CLASS(CChar_Equipment_Base),
        RUNTIME_CLASS(CChar_Equipment_Container),
        RUNTIME_CLASS(CChar_Equipment_Armor),
        RUNTIME_CLASS(CChar_Equipment_Barding),
        RUNTIME_CLASS(CChar_Equipment_StandardWeapon),
        RUNTIME_CLASS(CChar_Equipment_MeleeWeapon),
        RUNTIME_CLASS(CChar_Equipment_RangedWeapon),
        RUNTIME_CLASS(CChar_Equipment_MeleeRangedWeapon),
        RUNTIME_CLASS(CChar_Martial_Arts_Style),
        RUNTIME_CLASS(CChar_Transportation),
        RUNTIME_CLASS(CChar_Transportation_Animal),
        RUNTIME_CLASS(CChar_Equipment),
        RUNTIME_CLASS(CChar_Note),
    };
    // The array converts to a span whose size is deduced from the array, so adding an entry needs
    // no count to change.
    return kClasses;
}
