// Telling the classes of the host's objects apart in a walk over a list. A host object's
// class record is the host's own, so it matches the library's record of a class only by
// name; a list holds a few classes many times, so a walk asks once per class record.
#pragma once
#include "platform/cobject.h"

// Whether objects are of the class (or derive from it), for one walk.
class PossessKindTest {
public:
    explicit PossessKindTest(const CRuntimeClass* kind) : m_kind(kind) {}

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
