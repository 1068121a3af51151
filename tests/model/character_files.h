// Character files for tests, written independently of the character's own Serialize:
// the file's field table (head, base part and version groups, in file order, each
// bound to the member that holds it), a writer that makes a file of any version text
// with a distinct value in every field, and a probe character whose members tests may
// read and set.
//
//   modeltest::FileOptions options;
//   modeltest::Bytes file = modeltest::WriteCharacterFile("2.6", options);
//   modeltest::CharacterProbe loaded;
//   modeltest::LoadInto(loaded, file);
//   modeltest::ExpectFieldsAsWritten(loaded, "2.6");
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "archive_helpers.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/equipment.h"
#include "model/martial_arts_style.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/skill_record.h"
#include "model/spell.h"
#include "model/transport.h"
#include "model/weapons.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "platform/file.h"

namespace modeltest {

enum class FieldKind { kLong, kDouble, kText, kList, kStrings, kSkill };

// One element kind of a list: how the writer makes an element carrying a tag, and how a
// test reads the tag back.
struct ElementKind {
    CObject* (*make)(LONG tag);
    LONG (*tag)(const CObject* element);
};

struct FileField {
    const char* group;  // "" for the base part, else the version group ("2.1" .. "2.12")
    const char* name;
    FieldKind kind;
    ElementKind element;  // lists only
};

// The version groups in file order.
inline const std::vector<CString>& VersionGroups() {
    static const std::vector<CString> groups = {"2.1", "2.2", "2.3", "2.4", "2.5", "2.6",
                                                "2.7", "2.8", "2.9", "2.10", "2.11", "2.12"};
    return groups;
}

// The number of groups a file of this version carries: 0 for a text that is none of them.
inline int GroupCount(const CString& version) {
    const auto& groups = VersionGroups();
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i] == version) return static_cast<int>(i) + 1;
    return 0;
}
inline bool GroupIsIn(const char* group, int groupCount) {
    if (*group == '\0') return true;
    return GroupCount(group) <= groupCount;
}

template <class T>
CObject* MakeWithID(LONG tag) {
    auto* object = new T;
    object->SetID(tag);
    return object;
}
template <class T>
LONG IDOf(const CObject* element) {
    return static_cast<const T*>(element)->GetID();
}

inline const ElementKind kAdvantages = {&MakeWithID<CChar_Ad_Disad>, &IDOf<CChar_Ad_Disad>};
inline const ElementKind kSkills = {&MakeWithID<CChar_Skill_Base>, &IDOf<CChar_Skill_Base>};
inline const ElementKind kSpells = {&MakeWithID<CChar_Skill_Spell>, &IDOf<CChar_Skill_Spell>};
inline const ElementKind kSkillRecords = {&MakeWithID<CChar_Skill>, &IDOf<CChar_Skill>};
inline const ElementKind kStyles = {&MakeWithID<CChar_Martial_Arts_Style>, &IDOf<CChar_Martial_Arts_Style>};
inline const ElementKind kEquipment = {&MakeWithID<CChar_Equipment_Base>, &IDOf<CChar_Equipment_Base>};
inline const ElementKind kArmor = {&MakeWithID<CChar_Equipment_Armor>, &IDOf<CChar_Equipment_Armor>};
inline const ElementKind kWeapons = {&MakeWithID<CChar_Equipment_MeleeWeapon>, &IDOf<CChar_Equipment_MeleeWeapon>};
inline const ElementKind kNotes = {
    [](LONG tag) -> CObject* {
        auto* note = new CChar_Note;
        note->SetFirstNumber(tag);
        return note;
    },
    [](const CObject* e) { return static_cast<const CChar_Note*>(e)->GetFirstNumber(); }};
inline const ElementKind kTransports = {
    [](LONG tag) -> CObject* {
        auto* transport = new CChar_Transportation;
        transport->SetNumber1(tag);
        return transport;
    },
    [](const CObject* e) { return static_cast<const CChar_Transportation*>(e)->GetNumber1(); }};
inline const ElementKind kNone = {nullptr, nullptr};

// A character whose members tests may read and write. It is a CChar_Character, so the
// character's own Serialize stores and loads it.
class CharacterProbe : public CChar_Character {
public:
    // The file's fields in file order, each with its member.
    struct BoundField {
        FileField field;
        void* (*member)(CharacterProbe&);
    };
    static const std::vector<BoundField>& Fields() {
        using P = CharacterProbe;
        using K = FieldKind;
#define KWZ_FIELD(group, member, kind, element) \
    BoundField{FileField{group, #member, kind, element}, [](P& p) -> void* { return &p.member; }}
        static const std::vector<BoundField> fields = {
            KWZ_FIELD("", m_lST, K::kLong, kNone),
            KWZ_FIELD("", m_lDX, K::kLong, kNone),
            KWZ_FIELD("", m_lIQ, K::kLong, kNone),
            KWZ_FIELD("", m_lHT, K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumbers12[0], K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumbers12[1], K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumbers12[2], K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumbers12[3], K::kLong, kNone),
            KWZ_FIELD("", m_lSTModifier, K::kLong, kNone),
            KWZ_FIELD("", m_lDXModifier, K::kLong, kNone),
            KWZ_FIELD("", m_lIQModifier, K::kLong, kNone),
            KWZ_FIELD("", m_lHTModifier, K::kLong, kNone),
            KWZ_FIELD("", m_dPointsSpent, K::kDouble, kNone),
            KWZ_FIELD("", m_dPointsAvailable, K::kDouble, kNone),
            KWZ_FIELD("", m_strHostTexts33[0], K::kText, kNone),  // member 33
            KWZ_FIELD("", m_strSwingDamage, K::kText, kNone),
            KWZ_FIELD("", m_strThrustDamage, K::kText, kNone),
            KWZ_FIELD("", m_dBasicSpeed, K::kDouble, kNone),
            KWZ_FIELD("", m_pAdvantages, K::kList, kAdvantages),
            KWZ_FIELD("", m_pDisadvantages, K::kList, kAdvantages),
            KWZ_FIELD("", m_pSkills, K::kList, kSkills),
            KWZ_FIELD("", m_dHostNumbers44[0], K::kDouble, kNone),
            KWZ_FIELD("", m_dHostNumbers44[1], K::kDouble, kNone),
            KWZ_FIELD("", m_strHostTexts28[0], K::kText, kNone),
            KWZ_FIELD("", m_strHostTexts28[1], K::kText, kNone),
            KWZ_FIELD("", m_strHostTexts28[2], K::kText, kNone),
            KWZ_FIELD("", m_strHostTexts28[3], K::kText, kNone),
            KWZ_FIELD("", m_dCarriedWeight, K::kDouble, kNone),
            KWZ_FIELD("", m_lBasicMove, K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumber82, K::kLong, kNone),
            KWZ_FIELD("", m_lHostNumber85, K::kLong, kNone),
            KWZ_FIELD("", m_pEquipment, K::kList, kEquipment),
            KWZ_FIELD("", m_strHostTexts33[1], K::kText, kNone),  // member 34
            KWZ_FIELD("", m_strHostTexts33[2], K::kText, kNone),  // member 35
            KWZ_FIELD("", m_strHostTexts37[3], K::kText, kNone),  // member 40
            KWZ_FIELD("", m_strHostTexts37[1], K::kText, kNone),  // member 38
            KWZ_FIELD("", m_strHostTexts37[0], K::kText, kNone),  // member 37
            KWZ_FIELD("", m_strHostTexts37[2], K::kText, kNone),  // member 39
            KWZ_FIELD("", m_lHostNumber36, K::kLong, kNone),
            KWZ_FIELD("", m_strHostTexts37[4], K::kText, kNone),  // member 41
            KWZ_FIELD("", m_dBasicSpeedBonus, K::kDouble, kNone),
            KWZ_FIELD("", m_lMentalSkillBonusLevel, K::kLong, kNone),
            KWZ_FIELD("", m_strHostText43, K::kText, kNone),
            KWZ_FIELD("", m_pWeapons, K::kList, kWeapons),
            KWZ_FIELD("", m_pArmor, K::kList, kArmor),
            KWZ_FIELD("", m_pSpells, K::kList, kSpells),
            KWZ_FIELD("", m_pSkillRecords, K::kList, kSkillRecords),
            KWZ_FIELD("", m_pSkillA, K::kSkill, kNone),
            KWZ_FIELD("", m_lSecondaryST, K::kLong, kNone),
            KWZ_FIELD("", m_pNotes, K::kList, kNotes),
            KWZ_FIELD("", m_pStyles, K::kList, kStyles),
            KWZ_FIELD("", m_lTechLevel, K::kLong, kNone),
            KWZ_FIELD("", m_pSuperAdvantages, K::kList, kAdvantages),
            KWZ_FIELD("", m_pSuperDisadvantages, K::kList, kAdvantages),
            KWZ_FIELD("", m_pPointsItems, K::kList, kSkills),
            KWZ_FIELD("", m_pSkillB, K::kSkill, kNone),
            KWZ_FIELD("", m_lParryBonus, K::kLong, kNone),
            KWZ_FIELD("", m_pSkillC, K::kSkill, kNone),
            KWZ_FIELD("", m_lBlockBonus, K::kLong, kNone),
            KWZ_FIELD("", m_dSecondCarriedWeight, K::kDouble, kNone),
            KWZ_FIELD("", m_dSkillSpeedBonus, K::kDouble, kNone),
            KWZ_FIELD("", m_lDodgeBonus, K::kLong, kNone),
            KWZ_FIELD("2.1", m_dMoveSpeedModifier, K::kDouble, kNone),
            KWZ_FIELD("2.1", m_dMoveBonus, K::kDouble, kNone),
            KWZ_FIELD("2.1", m_lHitPointBonus, K::kLong, kNone),
            KWZ_FIELD("2.1", m_lFatigueBonus, K::kLong, kNone),
            KWZ_FIELD("2.1", m_lPDBonus, K::kLong, kNone),
            KWZ_FIELD("2.1", m_lDRBonus, K::kLong, kNone),
            KWZ_FIELD("2.1", m_dExtraWeight, K::kDouble, kNone),
            KWZ_FIELD("2.1", m_dExtraWeightFirst, K::kDouble, kNone),
            KWZ_FIELD("2.1", m_dExtraWeightSecond, K::kDouble, kNone),
            KWZ_FIELD("2.1", m_lLoadTableFlag, K::kLong, kNone),
            KWZ_FIELD("2.2", m_pSkillD, K::kSkill, kNone),
            KWZ_FIELD("2.2", m_lHostNumber94, K::kLong, kNone),
            KWZ_FIELD("2.2", m_pFurtherList, K::kList, kNotes),
            KWZ_FIELD("2.3", m_lSecondarySTFlag, K::kLong, kNone),
            KWZ_FIELD("2.3", m_lSecondarySTKind, K::kLong, kNone),
            KWZ_FIELD("2.4", m_pPDNotes, K::kStrings, kNone),
            KWZ_FIELD("2.4", m_pDRNotes, K::kStrings, kNone),
            KWZ_FIELD("2.5", m_lSpellFatigueBonus, K::kLong, kNone),
            KWZ_FIELD("2.6", m_pTransports, K::kList, kTransports),
            KWZ_FIELD("2.6", m_strHostText32, K::kText, kNone),
            KWZ_FIELD("2.7", m_strSecondSwingDamage, K::kText, kNone),
            KWZ_FIELD("2.8", m_lReactionModifier, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lOppositeSexReactionModifier, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lHealthCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lWillCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lFrightCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lHearingCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lPerceptionCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lSmellTasteCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lMentalStunCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lPhysicalStunCheck, K::kLong, kNone),
            KWZ_FIELD("2.9", m_lCripplingInjuryCheck, K::kLong, kNone),
            KWZ_FIELD("2.10", m_strSecondThrustDamage, K::kText, kNone),
            KWZ_FIELD("2.11", m_dMoveMultiplier, K::kDouble, kNone),
            KWZ_FIELD("2.11", m_dMoveLimit, K::kDouble, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers20[0], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers20[1], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers20[2], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers20[3], K::kLong, kNone),
            KWZ_FIELD("2.12", m_nOptionSwitch, K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers24[0], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers24[1], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers24[2], K::kLong, kNone),
            KWZ_FIELD("2.12", m_lHostNumbers24[3], K::kLong, kNone),
        };
#undef KWZ_FIELD
        return fields;
    }

    // The members a file never holds, and the head.
    const CString& Magic() const { return m_strMagic; }
    const CString& Version() const { return m_strVersion; }

    template <class T>
    T& Member(const BoundField& bound) {
        return *static_cast<T*>(bound.member(*this));
    }
};

using BoundField = CharacterProbe::BoundField;

// The distinct value the writer puts in the field at index i.
inline LONG LongValue(size_t i) { return static_cast<LONG>(1000 + i); }
inline double DoubleValue(size_t i) { return 0.25 + static_cast<double>(i); }
inline CString TextValue(size_t i) { return "field " + CString(std::to_string(i).c_str()); }

// The objects a writer stores stay alive until its archive is closed: the archive tells
// objects apart by address, so a freed one's address must not come back as a new object.
class KeepAlive {
public:
    template <class T>
    T* Add(T* object) {
        m_objects.emplace_back(object);
        return object;
    }

private:
    std::vector<std::unique_ptr<CObject>> m_objects;
};

// How the writer makes a file; a hook may write a field itself (true: written).
struct FileOptions {
    CString magic = "KWZ";
    // The groups written; -1: those of the version text (none for an unknown text).
    int groupCount = -1;
    std::function<bool(const FileField& field, CArchive& ar, KeepAlive& alive)> writeField;
    Bytes trailer;  // bytes after the character
};

// Writes the object record of a list with one element of the kind, tagged with tag.
inline void WriteTaggedList(CArchive& ar, KeepAlive& alive, const ElementKind& kind, LONG tag) {
    auto* list = alive.Add(new CObArray);
    list->Add(alive.Add(kind.make(tag)));
    ar.WriteObject(list);
}

// A character file of the version text with the distinct field values.
inline Bytes WriteCharacterFile(const CString& version, const FileOptions& options = {}) {
    const int groups = options.groupCount >= 0 ? options.groupCount : GroupCount(version);
    CMemFile file;
    KeepAlive alive;
    {
        CArchive ar(&file, CArchive::store);
        ar << options.magic << version;
        const auto& fields = CharacterProbe::Fields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const FileField& field = fields[i].field;
            if (!GroupIsIn(field.group, groups)) continue;
            if (options.writeField && options.writeField(field, ar, alive)) continue;
            switch (field.kind) {
                case FieldKind::kLong: ar << LongValue(i); break;
                case FieldKind::kDouble: ar << DoubleValue(i); break;
                case FieldKind::kText: ar << TextValue(i); break;
                case FieldKind::kList: WriteTaggedList(ar, alive, field.element, LongValue(i)); break;
                case FieldKind::kStrings: {
                    auto* notes = alive.Add(new CStringArray);
                    notes->Add(TextValue(i));
                    ar.WriteObject(notes);
                    break;
                }
                case FieldKind::kSkill: {
                    auto* skill = alive.Add(new CChar_Skill_Base);
                    skill->SetID(LongValue(i));
                    ar.WriteObject(skill);
                    break;
                }
            }
        }
        if (!options.trailer.empty()) ar.Write(options.trailer.data(), static_cast<UINT>(options.trailer.size()));
        ar.Close();
    }
    return file.GetBytes();
}

// Loads bytes into the character with its own Serialize; returns the bytes left unread.
inline size_t LoadInto(CChar_Character& character, const Bytes& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    character.Serialize(ar);
    ar.Close();
    return static_cast<size_t>(file.GetLength() - file.GetPosition());
}

inline Bytes StoreOf(CChar_Character& character) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    character.Serialize(ar);
    ar.Close();
    return file.GetBytes();
}

// Every field of the first groupCount groups (and the base part) holds the writer's
// value; every field of a later group holds what a new character holds.
inline void ExpectFieldsAsWritten(CharacterProbe& loaded, int groupCount) {
    CharacterProbe fresh;
    const auto& fields = CharacterProbe::Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const BoundField& bound = fields[i];
        const bool written = GroupIsIn(bound.field.group, groupCount);
        SCOPED_TRACE(std::string(bound.field.name) + (written ? " (read)" : " (not carried)"));
        switch (bound.field.kind) {
            case FieldKind::kLong:
                EXPECT_EQ(loaded.Member<LONG>(bound), written ? LongValue(i) : fresh.Member<LONG>(bound));
                break;
            case FieldKind::kDouble:
                EXPECT_EQ(loaded.Member<double>(bound), written ? DoubleValue(i) : fresh.Member<double>(bound));
                break;
            case FieldKind::kText:
                EXPECT_EQ(loaded.Member<CString>(bound), written ? TextValue(i) : fresh.Member<CString>(bound));
                break;
            case FieldKind::kList: {
                CObArray* list = loaded.Member<CObArray*>(bound);
                ASSERT_NE(list, nullptr);
                ASSERT_EQ(list->GetSize(), written ? 1 : 0);
                if (written) {
                    EXPECT_EQ(bound.field.element.tag(list->GetAt(0)), LongValue(i));
                }
                break;
            }
            case FieldKind::kStrings: {
                CStringArray* notes = loaded.Member<CStringArray*>(bound);
                ASSERT_NE(notes, nullptr);
                ASSERT_EQ(notes->GetSize(), written ? 1 : 0);
                if (written) {
                    EXPECT_EQ(notes->GetAt(0), TextValue(i));
                }
                break;
            }
            case FieldKind::kSkill: {
                CChar_Skill_Base* skill = loaded.Member<CChar_Skill_Base*>(bound);
                ASSERT_NE(skill, nullptr);
                EXPECT_EQ(skill->GetID(), written ? LongValue(i) : 0);
                break;
            }
        }
    }
}

}  // namespace modeltest
