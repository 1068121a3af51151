// CChar_Transportation: cargo lists of owned copies that merge equal items, the load
// texts, the carried weight, the picture and the stored form.
#include "model/transport.h"

#include "KWZUtilities.h"
#include "equipment/equipment_copy.h"
#include "image/picture_load.h"
#include "model/armor.h"
#include "model/container.h"
#include "model/note.h"
#include "model/weapons.h"
#include "platform/collections.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

// A transport owns five lists of heap copies: armor, barding, equipment, weapons and notes. Both
// constructors create the lists, and DeleteCargo frees them. Each Add function copies its argument
// and merges it into an equal element by adding quantities, so callers keep ownership of what they
// pass. Serialize writes the scalar fields, then the lists, with the barding list and numbers 4
// and 5 appended for version 2, and reloads the picture after reading. The load texts come from
// virtual numbers that the base class leaves at 0, and the carried weight is rebuilt from the
// carried counts.
IMPLEMENT_SERIAL(CChar_Transportation, CKWZBaseObject, 0)

namespace {

// The words of the five load levels, in slot order.
constexpr const char* kLoadLevelWords[] = {"None (", "Light (", "Medium (", "Heavy (", "X-hvy ("};

// Appends copy to list unless an element is the same item: that element then takes the
// copy's quantity added to its own, and the copy is deleted.
template <class Item, class Same>
void AddMerging(CObArray* list, Item* copy, Same same) {
    // The search is linear, and the first equal element takes the merge.
    for (int i = 0; i < list->GetSize(); ++i) {
        Item* element = static_cast<Item*>(list->GetAt(i));
        if (same(*copy, *element)) {
            // For example, an element with quantity 2 and a copy with quantity 3 leave one element
            // with quantity 5.
            element->SetQuantity(element->GetQuantity() + copy->GetQuantity());
            // The copy was made by the caller for this list, so it is deleted once its quantity
            // has been absorbed.
            delete copy;
            return;
        }
    }
    AppendOwned(list, copy);
}

// The index must be in range. The element is deleted after removal because the list owns it.
void DeleteElementAt(CObArray* list, int index) {
    CObject* element = list->GetAt(index);
    list->RemoveAt(index);
    delete element;
}

}  // namespace

CChar_Transportation::CChar_Transportation()
    : m_strVersionText(kVersionText),
      m_nVersion(kVersion),
      m_dValue1(0.0),
      m_bPictureLoaded(0),
      m_dwHostWords{},
      m_dValue2(0.0),
      m_lMove(0),
      m_lNumber1(0),
      m_lNumber2(0),
      m_lNumber3(0),
      m_lNumber4(0),
      m_lNumber5(0),
      m_dCarriedWeight(0.0) {
    // The lists must exist before LoadPicture and before any count, add or remove call, since
    // those dereference the list pointers.
    NewOwnedLists({&m_pArmor, &m_pBarding, &m_pEquipment, &m_pWeapons, &m_pNotes});
    LoadPicture();
}

// The picture state and the host words are not copied: they start empty, and LoadPicture reads the
// file again.
CChar_Transportation::CChar_Transportation(const CChar_Transportation& other)
    : CKWZBaseObject(),
      m_strVersionText(kVersionText),
      m_nVersion(kVersion),
      m_strText1(other.m_strText1),
      m_strPictureFile(other.m_strPictureFile),
      m_dValue1(other.m_dValue1),
      m_strText2(other.m_strText2),
      m_strName(other.m_strName),
      m_strText3(other.m_strText3),
      m_strKindName(other.m_strKindName),
      m_bPictureLoaded(0),
      m_dwHostWords{},
      m_dValue2(other.m_dValue2),
      m_lMove(other.m_lMove),
      m_lNumber1(other.m_lNumber1),
      m_lNumber2(other.m_lNumber2),
      m_lNumber3(other.m_lNumber3),
      m_lNumber4(other.m_lNumber4),
      m_lNumber5(other.m_lNumber5),
      m_dCarriedWeight(other.m_dCarriedWeight) {
    NewOwnedLists({&m_pArmor, &m_pBarding, &m_pEquipment, &m_pWeapons, &m_pNotes});
    try {
        // The copy fills its lists through the Add functions, in the order equipment, weapons,
        // armor, barding, notes. Equal elements merge again, and anything that is not a weapon is
        // dropped from the weapons list.
        for (int i = 0; i < other.GetEquipmentCount(); ++i) AddEquipment(other.GetEquipmentAt(i));
        for (int i = 0; i < other.GetWeaponCount(); ++i) AddWeapon(other.GetWeaponAt(i));
        for (int i = 0; i < other.GetArmorCount(); ++i) AddArmor(other.GetArmorAt(i));
        for (int i = 0; i < other.GetBardingCount(); ++i) AddBarding(other.GetBardingAt(i));
        for (int i = 0; i < other.GetNoteCount(); ++i) AddNote(other.GetNoteAt(i));
        LoadPicture();
    } catch (...) {
        // DeleteCargo runs on lists that were all allocated at the top of this constructor.
        DeleteCargo();  // the destructor does not run for an unfinished copy
        throw;
    }
}

CChar_Transportation::~CChar_Transportation() { DeleteCargo(); }

void CChar_Transportation::DeleteCargo() {
    for (CObArray** list : {&m_pEquipment, &m_pWeapons, &m_pArmor, &m_pBarding, &m_pNotes}) DeleteOwnedList(*list);
}

// Version 2 added the barding list and numbers 4 and 5, stored last. Number 1 is
// stored before the move, although the move comes first in memory.
void CChar_Transportation::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    const int stored = SerializeVersion(ar, m_nVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_strText1 << m_strKindName << m_strPictureFile << m_dValue1 << m_strText2 << m_strText3 << m_dValue2
           << m_lNumber1 << m_lMove << m_lNumber2 << m_lNumber3 << m_dCarriedWeight;
        // The lists follow the scalar fields. The name comes after the notes, and barding with
        // numbers 4 and 5 come last, so a version 1 file ends at the name.
        WriteOwned(ar, m_pEquipment);
        WriteOwned(ar, m_pWeapons);
        WriteOwned(ar, m_pArmor);
        WriteOwned(ar, m_pNotes);
        ar << m_strName;
        WriteOwned(ar, m_pBarding);
        ar << m_lNumber4 << m_lNumber5;
    } else {
        ar >> m_strText1 >> m_strKindName >> m_strPictureFile >> m_dValue1 >> m_strText2 >> m_strText3 >> m_dValue2 >>
            m_lNumber1 >> m_lMove >> m_lNumber2 >> m_lNumber3 >> m_dCarriedWeight;
        // Each list names the classes it accepts when it is read.
        ReadOwnedList(ar, m_pEquipment, {RUNTIME_CLASS(CChar_Equipment_Base)});
        ReadOwnedList(ar, m_pWeapons, {RUNTIME_CLASS(CChar_Equipment_StandardWeapon)});
        ReadOwnedList(ar, m_pArmor, {RUNTIME_CLASS(CChar_Equipment_Armor)});
        ReadOwnedList(ar, m_pNotes, {RUNTIME_CLASS(CChar_Note)});
        ar >> m_strName;
        // In a version 1 file the barding list and numbers 4 and 5 are absent, so they keep their
        // earlier values: an empty list and 0 for a new transport.
        if (stored > 1) {
            ReadOwnedList(ar, m_pBarding, {RUNTIME_CLASS(CChar_Equipment_Barding)});
            ar >> m_lNumber4 >> m_lNumber5;
        }
        // The picture file name may have changed, so the picture is read again.
        LoadPicture();
    }
}

CString CChar_Transportation::GetObjectType() const { return TYPE_TRANSPORTATION; }

// The base class gives 0 for every number and multiplier, so its texts read like "None (0) = 0 X
// ST".
LONG CChar_Transportation::GetNoneLoadMultiplier() const { return 0; }
LONG CChar_Transportation::GetLightLoadMultiplier() const { return 0; }
LONG CChar_Transportation::GetMediumLoadMultiplier() const { return 0; }
LONG CChar_Transportation::GetHeavyLoadMultiplier() const { return 0; }
LONG CChar_Transportation::GetExtraHeavyLoadMultiplier() const { return 0; }
LONG CChar_Transportation::GetNoneLoadNumber() const { return 0; }
LONG CChar_Transportation::GetLightLoadNumber() const { return 0; }
LONG CChar_Transportation::GetMediumLoadNumber() const { return 0; }
LONG CChar_Transportation::GetHeavyLoadNumber() const { return 0; }
LONG CChar_Transportation::GetExtraHeavyLoadNumber() const { return 0; }

CString CChar_Transportation::LoadText(const char* word, LONG number, LONG multiplier) {
    // For example, "Light (", 20 and 2 give "Light (20) = 2 X ST".
    return word + LongtoString(number, 0) + ") = " + LongtoString(multiplier, 0) + " X ST";
}

// The numbers come through the virtual operations, so a subclass changes the texts by
// overriding those alone.
CString CChar_Transportation::GetNoneLoadText() const {
    return LoadText(kLoadLevelWords[0], GetNoneLoadNumber(), GetNoneLoadMultiplier());
}
CString CChar_Transportation::GetLightLoadText() const {
    return LoadText(kLoadLevelWords[1], GetLightLoadNumber(), GetLightLoadMultiplier());
}
CString CChar_Transportation::GetMediumLoadText() const {
    return LoadText(kLoadLevelWords[2], GetMediumLoadNumber(), GetMediumLoadMultiplier());
}
CString CChar_Transportation::GetHeavyLoadText() const {
    return LoadText(kLoadLevelWords[3], GetHeavyLoadNumber(), GetHeavyLoadMultiplier());
}
CString CChar_Transportation::GetExtraHeavyLoadText() const {
    return LoadText(kLoadLevelWords[4], GetExtraHeavyLoadNumber(), GetExtraHeavyLoadMultiplier());
}

void CChar_Transportation::RecalculateDamage() {}
void CChar_Transportation::RecalculateLocationArmor() {}

// The transport's own name wins; when it is empty, the kind name is shown.
CString CChar_Transportation::GetDisplayName() const { return m_strName.IsEmpty() ? m_strKindName : m_strName; }

// The picture file comes from a character file: only its last path component is used,
// inside the picture folder. Within one load of a character the transports naming one
// file share one reading of it.
bool CChar_Transportation::LoadPicture() {
    // The flag is cleared first, so an empty name or a failed read leaves no flag from an earlier
    // picture.
    m_bPictureLoaded = 0;
    if (m_strPictureFile.IsEmpty()) return false;
    if (LoadPictureFile(m_picture, GetPictureDir(m_strPictureFile))) m_bPictureLoaded = 1;
    return m_bPictureLoaded != 0;
}

// ---- Cargo ----

bool CChar_Transportation::AddArmor(const CChar_Equipment_Armor* armor) {
    // Null is refused. A non-null armor is always accepted, either appended or merged into an
    // equal armor by IsSameArmor.
    if (!armor) return false;
    AddMerging(m_pArmor, new CChar_Equipment_Armor(*armor),
               [](const CChar_Equipment_Armor& copy, const CChar_Equipment_Armor& element) {
                   return copy.IsSameArmor(&element);
               });
    return true;
}

bool CChar_Transportation::AddBarding(const CChar_Equipment_Barding* barding) {
    if (!barding) return false;
    // Barding is compared by the armor fields alone, since barding adds none of its own.
    AddMerging(m_pBarding, new CChar_Equipment_Barding(*barding),
               [](const CChar_Equipment_Barding& copy, const CChar_Equipment_Barding& element) {
                   return copy.IsSameArmor(&element);
               });
    return true;
}

bool CChar_Transportation::AddEquipment(const CChar_Equipment_Base* item) {
    if (!item) return false;
    // Containers are copied whole, with their contents. Any other item, including armor or a
    // weapon, is copied as a plain base item that holds only the base fields.
    CChar_Equipment_Base* copy = CChar_Equipment_Container::FromItem(item)
                                     ? new CChar_Equipment_Container(*CChar_Equipment_Container::FromItem(item))
                                     : new CChar_Equipment_Base(*item);
    // Containers never merge.
    AddMerging(m_pEquipment, copy, [](const CChar_Equipment_Base& copy, const CChar_Equipment_Base& element) {
        // For example, two lanterns that pass IsSameItem become one element whose quantity is
        // their sum.
        return copy.GetObjectType() != TYPE_CONTAINER && copy.IsSameItem(&element);
    });
    return true;
}

bool CChar_Transportation::AddWeapon(const CChar_Equipment_Base* weapon) {
    if (!weapon) return false;
    // Only the four weapon kinds of the copy table produce a copy; anything else gives null.
    CChar_Equipment_Base* copy = CopyWeaponItem(*weapon);
    if (!copy) return false;  // no weapon: it must not reach the weapons list
    AddMerging(m_pWeapons, static_cast<CChar_Equipment_StandardWeapon*>(copy),
               [](const CChar_Equipment_StandardWeapon& copy, const CChar_Equipment_StandardWeapon& element) {
                   return copy.IsSameWeapon(&element);
               });
    return true;
}

bool CChar_Transportation::AddNote(const CChar_Note* note) {
    if (!note) return false;
    // Notes are never merged.
    AppendOwned(m_pNotes, new CChar_Note(*note));
    return true;
}

// Each remove call requires an index within its list's count.
void CChar_Transportation::RemoveArmor(int index) { DeleteElementAt(m_pArmor, index); }
void CChar_Transportation::RemoveBarding(int index) { DeleteElementAt(m_pBarding, index); }
void CChar_Transportation::RemoveEquipment(int index) { DeleteElementAt(m_pEquipment, index); }
void CChar_Transportation::RemoveWeapon(int index) { DeleteElementAt(m_pWeapons, index); }
void CChar_Transportation::RemoveNote(int index) { DeleteElementAt(m_pNotes, index); }

int CChar_Transportation::GetArmorCount() const { return m_pArmor->GetSize(); }
CChar_Equipment_Armor* CChar_Transportation::GetArmorAt(int index) const {
    return static_cast<CChar_Equipment_Armor*>(m_pArmor->GetAt(index));
}
int CChar_Transportation::GetBardingCount() const { return m_pBarding->GetSize(); }
CChar_Equipment_Barding* CChar_Transportation::GetBardingAt(int index) const {
    return static_cast<CChar_Equipment_Barding*>(m_pBarding->GetAt(index));
}
int CChar_Transportation::GetEquipmentCount() const { return m_pEquipment->GetSize(); }
CChar_Equipment_Base* CChar_Transportation::GetEquipmentAt(int index) const {
    return static_cast<CChar_Equipment_Base*>(m_pEquipment->GetAt(index));
}
int CChar_Transportation::GetWeaponCount() const { return m_pWeapons->GetSize(); }
CChar_Equipment_Base* CChar_Transportation::GetWeaponAt(int index) const {
    return static_cast<CChar_Equipment_Base*>(m_pWeapons->GetAt(index));
}
int CChar_Transportation::GetNoteCount() const { return m_pNotes->GetSize(); }
CChar_Note* CChar_Transportation::GetNoteAt(int index) const { return static_cast<CChar_Note*>(m_pNotes->GetAt(index)); }

// Armor, equipment and weapons count their carried count times weight. Barding and notes add
// nothing. For example, one carried armor of 20 plus two carried items of 1.5 give 23.
void CChar_Transportation::RecalculateCarriedWeight() {
    double weight = 0.0;
    for (int i = 0; i < GetArmorCount(); ++i) weight += GetArmorAt(i)->GetCarriedCount() * GetArmorAt(i)->GetWeight();
    for (int i = 0; i < GetEquipmentCount(); ++i) {
        const CChar_Equipment_Base* item = GetEquipmentAt(i);
        weight += item->GetCarriedCount() * item->GetWeight();
        // A container adds its direct contents by quantity, whatever its own carried count.
        // Contents of containers nested inside it are not added here.
        if (const CChar_Equipment_Container* container = CChar_Equipment_Container::FromItem(item))
            weight += container->SumContentsWeight();
    }
    for (int i = 0; i < GetWeaponCount(); ++i) weight += GetWeaponAt(i)->GetCarriedCount() * GetWeaponAt(i)->GetWeight();
    SetCarriedWeight(weight);
}
