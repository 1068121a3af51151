// Fuzz target: loads arbitrary bytes as a CObArray of small serial classes, once as an
// owned tree (references refused, each object owns what it read) and once as a graph
// (references allowed, nothing owned, the archive frees what it made). Any input must
// end in success or CArchiveException/CFileException, with every object freed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/archive.h"
#include "platform/collections.h"

namespace {

int g_live = 0;         // live fuzz objects
bool g_owning = false;  // whether objects own what they read (tree mode)

void DeleteTree(CObject* object) {
    if (!object) return;
    if (object->IsKindOf(RUNTIME_CLASS(CObArray))) {
        auto* array = static_cast<CObArray*>(object);
        for (int i = 0; i < array->GetSize(); ++i) DeleteTree(array->GetAt(i));
    }
    delete object;
}

}  // namespace

// Numbers of every width and a text.
class CFuzzLeaf : public CObject {
    DECLARE_SERIAL(CFuzzLeaf)
public:
    CFuzzLeaf() { ++g_live; }
    ~CFuzzLeaf() override { --g_live; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_byte << m_word << m_long << m_double << m_text;
        } else {
            ar >> m_byte >> m_word >> m_long >> m_double >> m_text;
        }
    }
    BYTE m_byte = 0;
    WORD m_word = 0;
    LONG m_long = 0;
    double m_double = 0;
    CString m_text;
};

// A name, a nested object of any class, and a number after it.
class CFuzzNode : public CObject {
    DECLARE_SERIAL(CFuzzNode)
public:
    CFuzzNode() { ++g_live; }
    ~CFuzzNode() override {
        if (m_bOwns) DeleteTree(m_pChild);
        --g_live;
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_name << m_pChild << m_tail;
            return;
        }
        ar >> m_name;
        BOOL created = FALSE;
        m_pChild = ar.ReadObject(nullptr, &created);
        m_bOwns = created && g_owning;
        ar >> m_tail;
    }
    CString m_name;
    CObject* m_pChild = nullptr;
    BOOL m_bOwns = FALSE;
    LONG m_tail = 0;
};

// Texts in a member array, and a leaf asked for by class.
class CFuzzBag : public CObject {
    DECLARE_SERIAL(CFuzzBag)
public:
    CFuzzBag() { ++g_live; }
    ~CFuzzBag() override {
        if (m_bOwns) delete m_pLeaf;
        --g_live;
    }
    void Serialize(CArchive& ar) override {
        m_texts.Serialize(ar);
        if (ar.IsStoring()) {
            ar << m_pLeaf;
            return;
        }
        BOOL created = FALSE;
        m_pLeaf = static_cast<CFuzzLeaf*>(ar.ReadObject(RUNTIME_CLASS(CFuzzLeaf), &created));
        m_bOwns = created && g_owning;
    }
    CStringArray m_texts;
    CFuzzLeaf* m_pLeaf = nullptr;
    BOOL m_bOwns = FALSE;
};

IMPLEMENT_SERIAL(CFuzzLeaf, CObject, 0)
IMPLEMENT_SERIAL(CFuzzNode, CObject, 0)
IMPLEMENT_SERIAL(CFuzzBag, CObject, 1)

namespace {

void LoadOnce(const uint8_t* data, size_t size, bool tree) {
    g_owning = tree;
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load, 128);
    ar.AllowObjectReferences(tree ? FALSE : TRUE);
    CObArray* root = nullptr;
    try {
        ar >> root;
        CString trailer;
        ar >> trailer;
    } catch (CArchiveException&) {
    } catch (CFileException&) {
    }
    if (tree)
        DeleteTree(root);  // on failure the archive and the owners have freed everything
    else
        ar.DeleteLoadedObjects();
    if (g_live != 0) std::abort();  // an object outlived its load
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    LoadOnce(data, size, true);
    LoadOnce(data, size, false);
    return 0;
}
