// The numbering of classes and objects of one archive (internal to the platform).
#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/archive.h"

struct KwzArchiveMaps {
    // Tags of object records.
    static constexpr WORD kNullTag = 0x0000;
    static constexpr WORD kNewClassTag = 0xFFFF;
    static constexpr WORD kClassTag = 0x8000;
    static constexpr WORD kBigObjectTag = 0x7FFF;
    static constexpr DWORD kBigClassTag = 0x80000000;
    static constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

    // Storing: the number given to each object and (by name) to each class.
    std::unordered_map<const CObject*, DWORD> storedObjects;
    std::unordered_map<std::string_view, DWORD> storedClasses;
    DWORD storeCount = 1;  // 0 is the null object

    // Loading: one entry per number; 0 is the null object. Objects created while
    // another object's data is read are linked as that object's children, so a failed
    // CObArray can free the elements it read.
    enum Kind : BYTE { kNull, kClass, kObject, kDead };
    struct Entry {
        const void* ptr;  // CRuntimeClass* or CObject*
        UINT schema;      // stored schema of a class
        DWORD firstChild;
        DWORD nextSibling;
        Kind kind;
    };
    std::vector<Entry> loaded{Entry{nullptr, 0, 0, 0, kNull}};
    std::vector<DWORD> inFlight;  // objects whose Serialize is running, innermost last
    bool failed = false;          // an object's load threw: the map may name deleted objects

    int storeDepth = 0;

    DWORD AddLoaded(const void* ptr, UINT schema, Kind kind);
    void Release(DWORD index);
};
