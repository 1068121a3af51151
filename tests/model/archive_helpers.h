// Archive helpers of the model tests: an object stored to bytes, bytes loaded as an
// object, hand-built records (a class record followed by fields written one by one),
// and the vtable slot of a virtual operation.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/archive.h"
#include "platform/cobject.h"
#include "platform/file.h"

namespace modeltest {

using Bytes = std::vector<BYTE>;

// The bytes of one object record, as a character file holds it.
inline Bytes Store(const CObject* object) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << object;
        ar.Close();
    }
    return file.GetBytes();
}

// The object of one record, read as class T (or a class derived from it).
template <class T>
std::unique_ptr<T> Load(const Bytes& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<T> object(static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T))));
    ar.Close();
    return object;
}

// Store, load, store: the loaded object and whether the second store gives the
// same bytes as the first.
template <class T>
std::unique_ptr<T> RoundTrip(const T& object) {
    const Bytes first = Store(&object);
    std::unique_ptr<T> loaded = Load<T>(first);
    EXPECT_TRUE(loaded);
    if (loaded) {
        EXPECT_EQ(Store(loaded.get()), first) << "a stored, loaded and stored again object changed";
    }
    return loaded;
}

// Writes a record by hand: the class record of the class it names, then the fields a
// function writes. Written through WriteObject, so that it takes its place in the
// archive's numbering of objects as an object of that class would.
class HandRecord : public CObject {
public:
    HandRecord(const CRuntimeClass* cls, std::function<void(CArchive&)> fields)
        : m_class(cls), m_fields(std::move(fields)) {}
    const CRuntimeClass* GetRuntimeClass() const override { return m_class; }
    void Serialize(CArchive& ar) override { m_fields(ar); }

private:
    const CRuntimeClass* m_class;
    std::function<void(CArchive&)> m_fields;
};

// A record written by hand: the class record of `cls`, then whatever fields writes.
inline Bytes HandBuilt(const CRuntimeClass* cls, const std::function<void(CArchive&)>& fields) {
    HandRecord record(cls, fields);
    return Store(&record);
}

// The contract slot of a virtual operation: its place in the virtual table counted as
// the original counted it, with one slot for the destructor. The Itanium C++ ABI keeps
// two destructor entries and represents a pointer to a virtual member as 1 + its byte
// offset in the table.
template <class F>
int ContractSlot(F member) {
    struct Representation {
        std::uintptr_t ptr;
        std::ptrdiff_t adjustment;
    } rep;
    static_assert(sizeof(member) == sizeof(rep), "a pointer to member of the Itanium C++ ABI");
    std::memcpy(&rep, &member, sizeof(rep));
    if ((rep.ptr & 1) == 0) return -1;  // not a virtual operation
    const int index = static_cast<int>((rep.ptr - 1) / sizeof(void*));
    return index <= 1 ? index : index - 1;
}

}  // namespace modeltest
