// The host hands its characters and items to the rule libraries as CObject*. These tell
// such an object's kind before a library reads it as a model class: by its class records,
// which compare by class name (so the host's record of a class matches the library's), and
// by its type code. Never by the language's type information, which differs per module.
// Each answers null (or the empty type code) for a null pointer or an object of another
// kind, so a library can refuse what it cannot read instead of reading past it.
#pragma once
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/base_object.h"
#include "model/character.h"
#include "model/skill.h"
#include "model/spell.h"
#include "platform/cobject.h"

// The object's type code ("SK", "CHAR", ...); empty for null and for an object outside
// the model's root (an equipment sheet, a note, a list), which has no type code to ask.
inline CString GetHostObjectType(const CObject* object) {
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CKWZBaseObject))) return CString();
    return static_cast<const CKWZBaseObject*>(object)->GetObjectType();
}

// The character, when the object's type code is "CHAR".
inline CChar_Character* AsHostCharacter(CObject* object) {
    if (GetHostObjectType(object) != TYPE_CHARACTER) return nullptr;
    return static_cast<CChar_Character*>(object);
}

// An advantage, disadvantage or racial trait (CChar_Ad_Disad or a subclass).
inline CChar_Ad_Disad* AsHostAdDisad(CObject* object) {
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad))) return nullptr;
    return static_cast<CChar_Ad_Disad*>(object);
}

// A skill-family object (CChar_Skill_Base or a subclass: skills, defaults, languages,
// maneuvers, spells...). Skill-list headings ("SH") are no skill-family object.
inline CChar_Skill_Base* AsHostSkill(CObject* object) {
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CChar_Skill_Base))) return nullptr;
    return static_cast<CChar_Skill_Base*>(object);
}

// A spell (CChar_Skill_Spell, type code "SP").
inline CChar_Skill_Spell* AsHostSpell(CObject* object) {
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CChar_Skill_Spell))) return nullptr;
    return static_cast<CChar_Skill_Spell*>(object);
}

// Whether objects are of a class (or derive from it), for one walk over a list. A host
// object's class record is the host's own, so it matches the library's record of a class
// only by name; a list holds a few classes many times, so a walk asks once per class record.
class HostKindTest {
public:
    explicit HostKindTest(const CRuntimeClass* kind) : m_kind(kind) {}

    bool operator()(const CObject* object) {
        if (!object) return false;
        const CRuntimeClass* record = object->GetRuntimeClass();
        for (int i = 0; i < m_count; ++i)
            if (m_seen[i].record == record) return m_seen[i].is;
        const bool is = record->IsDerivedFrom(m_kind);
        if (m_count < kRemembered) m_seen[m_count++] = {record, is};
        return is;
    }

private:
    static constexpr int kRemembered = 8;
    struct Seen {
        const CRuntimeClass* record;
        bool is;
    };
    const CRuntimeClass* m_kind;
    Seen m_seen[kRemembered];
    int m_count = 0;
};
