// The character file: CChar_Character's serial form (Serialize of model/character.h). The
// head (magic and version), the base part that every file carries, and the version groups
// "2.1" .. "2.12", each group a row of fields in file order. Storing writes everything;
// loading reads the base part and the groups up to the stored version, compared as exact
// texts.
#include <initializer_list>
#include <iterator>

#include "image/picture_load.h"
#include "model/advantage.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/enhancement.h"
#include "model/equipment.h"
#include "model/equipment_record.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/transport.h"
#include "model/weapons.h"
#include "platform/archive.h"
#include "platform/msgbox.h"
#include "storage/model_classes.h"
#include "storage/serial.h"

namespace {

constexpr const char* kNotACharacterFile =
    "This is not a KWZDRASK character file!\nPlease convert this file before opening!";

using Kinds = std::initializer_list<const CRuntimeClass*>;

// The items of a file are created by class name, so every class of the model must be
// registered wherever characters are read: referring to the table of all of them keeps
// each class's record in every program that links this reader.
[[maybe_unused]] const std::span<const CRuntimeClass* const> kEveryModelClass = ModelClasses();

// Writes or reads one field at a time, in the archive's direction. Lists, note arrays and
// single skills are owned records: read in the member's place (the old one deleted), of
// the kinds the member may hold, never shared with another owner.
class CharacterFields {
public:
    explicit CharacterFields(CArchive& ar) : m_ar(ar) {}

    void operator()(LONG& value) { m_ar.IsStoring() ? (m_ar << value) : (m_ar >> value); }
    void operator()(double& value) { m_ar.IsStoring() ? (m_ar << value) : (m_ar >> value); }
    void operator()(CString& value) { m_ar.IsStoring() ? (m_ar << value) : (m_ar >> value); }
    void List(CObArray*& list, Kinds kinds) {
        if (m_ar.IsStoring())
            WriteOwned(m_ar, list);
        else
            ReadOwnedList(m_ar, list, kinds);
    }
    template <class T>
    void Object(T*& object) {
        if (m_ar.IsStoring())
            WriteOwned(m_ar, object);
        else
            ReadOwnedObject(m_ar, object);  // a null record gives a new default object
    }

private:
    CArchive& m_ar;
};

// The kinds of the lists whose elements the host chooses (points items, further list):
// any item of the model, but neither a character nor a bare list.
const Kinds& AnyItem() {
    static const Kinds kinds = {
        RUNTIME_CLASS(CChar_Ad_Disad),
        RUNTIME_CLASS(CChar_Enhancement_Limitation),
        RUNTIME_CLASS(CChar_Skill_Base),
        RUNTIME_CLASS(CChar_Skill_Heading),
        RUNTIME_CLASS(CChar_Skill_MartialArtsStyleSelection),
        RUNTIME_CLASS(CChar_Skill),
        RUNTIME_CLASS(CChar_Equipment_Base),
        RUNTIME_CLASS(CChar_Martial_Arts_Style),
        RUNTIME_CLASS(CChar_Transportation),
        RUNTIME_CLASS(CChar_Equipment),
        RUNTIME_CLASS(CChar_Note),
    };
    return kinds;
}

}  // namespace

void CChar_Character::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    using C = CChar_Character;
    using Fields = void (*)(C&, CharacterFields&);

    // The base part, in file order (the members' places differ from it).
    static const Fields kBasePart = [](C& c, CharacterFields& f) {
        f(c.m_lST);
        f(c.m_lDX);
        f(c.m_lIQ);
        f(c.m_lHT);
        for (LONG& number : c.m_lHostNumbers12) f(number);
        f(c.m_lSTModifier);
        f(c.m_lDXModifier);
        f(c.m_lIQModifier);
        f(c.m_lHTModifier);
        f(c.m_dPointsSpent);
        f(c.m_dPointsAvailable);
        f(c.m_strHostTexts33[0]);
        f(c.m_strSwingDamage);
        f(c.m_strThrustDamage);
        f(c.m_dBasicSpeed);
        f.List(c.m_pAdvantages, {RUNTIME_CLASS(CChar_Ad_Disad)});
        f.List(c.m_pDisadvantages, {RUNTIME_CLASS(CChar_Ad_Disad)});
        f.List(c.m_pSkills, {RUNTIME_CLASS(CChar_Skill_Base), RUNTIME_CLASS(CChar_Skill_Heading)});
        f(c.m_dHostNumbers44[0]);
        f(c.m_dHostNumbers44[1]);
        for (CString& text : c.m_strHostTexts28) f(text);
        f(c.m_dCarriedWeight);
        f(c.m_lBasicMove);
        f(c.m_lHostNumber82);
        f(c.m_lHostNumber85);
        f.List(c.m_pEquipment, {RUNTIME_CLASS(CChar_Equipment_Base)});
        f(c.m_strHostTexts33[1]);     // member 34
        f(c.m_strHostTexts33[2]);     // member 35
        f(c.m_strHostTexts37[3]);     // member 40
        f(c.m_strHostTexts37[1]);     // member 38
        f(c.m_strHostTexts37[0]);     // member 37
        f(c.m_strHostTexts37[2]);     // member 39
        f(c.m_lHostNumber36);
        f(c.m_strHostTexts37[4]);     // member 41
        f(c.m_dBasicSpeedBonus);
        f(c.m_lMentalSkillBonusLevel);
        f(c.m_strHostText43);
        f.List(c.m_pWeapons, {RUNTIME_CLASS(CChar_Equipment_StandardWeapon)});
        f.List(c.m_pArmor, {RUNTIME_CLASS(CChar_Equipment_Armor)});
        f.List(c.m_pSpells, {RUNTIME_CLASS(CChar_Skill_Spell)});
        f.List(c.m_pSkillRecords, {RUNTIME_CLASS(CChar_Skill)});
        f.Object(c.m_pSkillA);
        f(c.m_lSecondaryST);
        f.List(c.m_pNotes, {RUNTIME_CLASS(CChar_Note)});
        f.List(c.m_pStyles, {RUNTIME_CLASS(CChar_Martial_Arts_Style)});
        f(c.m_lTechLevel);
        f.List(c.m_pSuperAdvantages, {RUNTIME_CLASS(CChar_Ad_Disad)});
        f.List(c.m_pSuperDisadvantages, {RUNTIME_CLASS(CChar_Ad_Disad)});
        f.List(c.m_pPointsItems, AnyItem());
        f.Object(c.m_pSkillB);
        f(c.m_lParryBonus);
        f.Object(c.m_pSkillC);
        f(c.m_lBlockBonus);
        f(c.m_dSecondCarriedWeight);
        f(c.m_dSkillSpeedBonus);
        f(c.m_lDodgeBonus);
    };

    // The version groups, in file order; a file of version 2.N carries 2.1 .. 2.N.
    struct Group {
        const char* version;
        Fields fields;
    };
    static const Group kGroups[] = {
        {"2.1",
         [](C& c, CharacterFields& f) {
             f(c.m_dMoveSpeedModifier);
             f(c.m_dMoveBonus);
             f(c.m_lHitPointBonus);
             f(c.m_lFatigueBonus);
             f(c.m_lPDBonus);
             f(c.m_lDRBonus);
             f(c.m_dExtraWeight);
             f(c.m_dExtraWeightFirst);
             f(c.m_dExtraWeightSecond);
             f(c.m_lLoadTableFlag);
         }},
        {"2.2",
         [](C& c, CharacterFields& f) {
             f.Object(c.m_pSkillD);
             f(c.m_lHostNumber94);
             f.List(c.m_pFurtherList, AnyItem());
         }},
        {"2.3",
         [](C& c, CharacterFields& f) {
             f(c.m_lSecondarySTFlag);
             f(c.m_lSecondarySTKind);
         }},
        {"2.4",
         [](C& c, CharacterFields& f) {
             f.Object(c.m_pPDNotes);
             f.Object(c.m_pDRNotes);
         }},
        {"2.5", [](C& c, CharacterFields& f) { f(c.m_lSpellFatigueBonus); }},
        {"2.6",
         [](C& c, CharacterFields& f) {
             f.List(c.m_pTransports, {RUNTIME_CLASS(CChar_Transportation)});
             f(c.m_strHostText32);
         }},
        {"2.7", [](C& c, CharacterFields& f) { f(c.m_strSecondSwingDamage); }},
        {"2.8", [](C& c, CharacterFields& f) { f(c.m_lReactionModifier); }},
        {"2.9",
         [](C& c, CharacterFields& f) {
             f(c.m_lOppositeSexReactionModifier);
             for (LONG* check : {&c.m_lHealthCheck, &c.m_lWillCheck, &c.m_lFrightCheck, &c.m_lHearingCheck,
                                 &c.m_lPerceptionCheck, &c.m_lSmellTasteCheck, &c.m_lMentalStunCheck,
                                 &c.m_lPhysicalStunCheck, &c.m_lCripplingInjuryCheck})
                 f(*check);
         }},
        {"2.10", [](C& c, CharacterFields& f) { f(c.m_strSecondThrustDamage); }},
        {"2.11",
         [](C& c, CharacterFields& f) {
             f(c.m_dMoveMultiplier);
             f(c.m_dMoveLimit);
         }},
        {"2.12",
         [](C& c, CharacterFields& f) {
             for (LONG& number : c.m_lHostNumbers20) f(number);
             f(c.m_nOptionSwitch);
             for (LONG& number : c.m_lHostNumbers24) f(number);
         }},
    };

    CharacterFields fields(ar);
    if (ar.IsStoring()) {
        ar << m_strMagic;
        SerializeVersion(ar, m_strVersion, kVersion);
        kBasePart(*this, fields);
        for (const Group& group : kGroups) group.fields(*this, fields);
        return;
    }

    // Another magic ends the load at once. The magic member keeps "KWZ", so a character
    // stored later is still a character file.
    CString magic;
    ar >> magic;
    if (magic != kMagic) {
        AfxMessageBox(kNotACharacterFile, MB_ICONSTOP);
        return;
    }
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    const PictureLoadScope pictures;  // each picture file is read once for all transports naming it
    kBasePart(*this, fields);
    // The groups up to the one of the stored version; an unknown version reads none.
    int last = -1;
    for (int i = 0; i < static_cast<int>(std::size(kGroups)); ++i)
        if (stored == kGroups[i].version) last = i;
    for (int i = 0; i <= last; ++i) kGroups[i].fields(*this, fields);
}
