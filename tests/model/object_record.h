// A whole object record written by hand: the class record of a model class and the
// fields a test writes, numbered in the archive as a stored object is, so that records
// nested in the fields (lists, related objects) may refer to earlier classes exactly as
// the class's own Serialize would.
#pragma once
#include <functional>

#include "archive_helpers.h"

namespace modeltest {

class RecordWriter : public CObject {
public:
    RecordWriter(const CRuntimeClass* cls, std::function<void(CArchive&)> fields) : m_cls(cls), m_fields(std::move(fields)) {}
    const CRuntimeClass* GetRuntimeClass() const override { return m_cls; }
    void Serialize(CArchive& ar) override { m_fields(ar); }

private:
    const CRuntimeClass* m_cls;
    std::function<void(CArchive&)> m_fields;
};

inline Bytes ObjectRecord(const CRuntimeClass* cls, std::function<void(CArchive&)> fields) {
    RecordWriter writer(cls, std::move(fields));
    return Store(&writer);
}

}  // namespace modeltest
