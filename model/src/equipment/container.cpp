// The equipment container: owned copies of its contents and their summed weights.
#include "model/container.h"

#include <memory>

#include "KWZUtilities.h"
#include "database/equipment.h"
#include "equipment/equipment_copy.h"
#include "platform/collections.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

// A container holds heap copies of other equipment items in m_pContents and deletes them when it
// is destroyed. AddContent copies each item through the equipment copy table and refuses the
// container itself and any item that already holds it. Carried counts of the contents follow
// whether the container itself is carried. Weight is summed either over the direct contents or
// through nested containers, and the description shows the nested sum against the capacity.
IMPLEMENT_SERIAL(CChar_Equipment_Container, CChar_Equipment_Base, 0)

CChar_Equipment_Container::CChar_Equipment_Container()
    : m_nContainerVersion(kContainerVersion), m_dCapacityWeight(0.0), m_pContents(new CObArray) {}

CChar_Equipment_Container::CChar_Equipment_Container(const CChar_Equipment_Container& other)
    : CChar_Equipment_Base(other),
      m_nContainerVersion(kContainerVersion),
      m_dCapacityWeight(other.GetCapacityWeight()),
      m_pContents(new CObArray) {
    try {
        // Each item is added through AddContent, so the copied contents take their carried counts
        // from this copy's own carried count.
        for (int i = 0; i < other.GetContentsCount(); ++i) AddContent(other.GetContent(i));
    } catch (...) {
        // DeleteOwnedList receives m_pContents, which was allocated in the initializer list before
        // this loop ran.
        DeleteOwnedList(m_pContents);  // the destructor does not run for an unfinished copy
        throw;
    }
}

CChar_Equipment_Container::~CChar_Equipment_Container() { DeleteOwnedList(m_pContents); }

// Contents are read as owned items of the equipment family only.
void CChar_Equipment_Container::Serialize(CArchive& ar) {
    CChar_Equipment_Base::Serialize(ar);
    SerializeVersion(ar, m_nContainerVersion, kContainerVersion);
    if (ar.IsStoring()) {
        ar << m_dCapacityWeight;
        WriteOwned(ar, m_pContents);
    } else {
        ar >> m_dCapacityWeight;
        // Only objects of the CChar_Equipment_Base family are accepted into the contents.
        ReadOwnedList(ar, m_pContents, {RUNTIME_CLASS(CChar_Equipment_Base)});
    }
}

CString CChar_Equipment_Container::GetObjectType() const { return TYPE_CONTAINER; }

CString CChar_Equipment_Container::GetDescription() {
    // For example, contents weighing 3.5 in a container of capacity 10 show that pair in
    // parentheses after the "+" and the base description.
    return "+" + CChar_Equipment_Base::GetDescription() + " (" + DoubletoString(SumNestedContentsWeight(), 2, 1, 0) +
           "/" + DoubletoString(m_dCapacityWeight, 2, 1, 0) + ")";
}

double CChar_Equipment_Container::GetCapacityWeight() const { return m_dCapacityWeight; }

const CChar_Equipment_Container* CChar_Equipment_Container::FromItem(const CChar_Equipment_Base* item) {
    // Both the type code and the runtime class must say container; null or any disagreement gives
    // null.
    if (!item || item->GetObjectType() != TYPE_CONTAINER || !item->IsKindOf(RUNTIME_CLASS(CChar_Equipment_Container)))
        return nullptr;
    return static_cast<const CChar_Equipment_Container*>(item);
}

bool CChar_Equipment_Container::Holds(const CChar_Equipment_Base* target) const {
    // A container counts as holding itself, which lets AddContent reject an item that contains
    // this container at any depth.
    if (target == this) return true;
    for (int i = 0; i < GetContentsCount(); ++i) {
        const CChar_Equipment_Base* content = GetContent(i);
        if (content == target) return true;
        const CChar_Equipment_Container* inner = FromItem(content);
        if (inner && inner->Holds(target)) return true;
    }
    return false;
}

BOOL CChar_Equipment_Container::AddContent(const CChar_Equipment_Base* item) {
    if (!item || item == this) return FALSE;
    const CChar_Equipment_Container* container = FromItem(item);
    // This refuses an item that holds this container anywhere in its nesting, so Holds and the
    // nested weight sums never loop through the same container.
    if (container && container->Holds(this)) return FALSE;
    // The unique_ptr owns the copy until AppendOwned takes it, so an exception before then still
    // deletes it.
    std::unique_ptr<CChar_Equipment_Base> copy(CopyEquipmentItem(*item));
    // Contents are carried only when the container is. For example, a copy with quantity 3 in a
    // carried container gets a carried count of 3; otherwise it gets 0.
    copy->SetCarriedCount(m_lCarriedCount > 0 ? copy->GetQuantity() : 0);
    AppendOwned(m_pContents, std::move(copy));
    ForgetName();
    return TRUE;
}

void CChar_Equipment_Container::RemoveContent(int index) {
    // The index must be in range. The pointer is taken before removal and deleted after, because
    // the array owns its elements.
    CObject* content = m_pContents->GetAt(index);
    m_pContents->RemoveAt(index);
    delete content;
}

int CChar_Equipment_Container::GetContentsCount() const { return m_pContents->GetSize(); }

CChar_Equipment_Base* CChar_Equipment_Container::GetContent(int index) const {
    return static_cast<CChar_Equipment_Base*>(m_pContents->GetAt(index));
}

double CChar_Equipment_Container::SumContentsWeight() const {
    double sum = 0.0;
    // Only direct contents are counted: weight times quantity, so 2 items of 1.5 each add 3.0. A
    // nested container adds only its own weight here.
    for (int i = 0; i < GetContentsCount(); ++i) sum += GetContent(i)->GetWeight() * GetContent(i)->GetQuantity();
    return sum;
}

double CChar_Equipment_Container::SumNestedContentsWeight() const {
    // Each inner container's contents are added recursively on top of the direct sum. That sum
    // already includes the inner container's own weight times its quantity.
    double sum = SumContentsWeight();
    for (int i = 0; i < GetContentsCount(); ++i) {
        if (const CChar_Equipment_Container* inner = FromItem(GetContent(i))) sum += inner->SumNestedContentsWeight();
    }
    return sum;
}
