// CChar_Character (model/character.h), its possession lists: filing copies of armor,
// equipment, weapons and transports. Armor, equipment and weapons merge with an equal
// piece the character already owns (the owned piece takes the added quantity);
// transports never merge. Every add keeps a copy, so the caller keeps its object; every
// remove deletes.
#include <memory>

#include "equipment/equipment_copy.h"
#include "kwz_codes.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/container.h"
#include "model/transport.h"
#include "model/transport_animal.h"
#include "model/weapons.h"
#include "storage/owned_list.h"

namespace {

// Files copy in list: the first element that `same` matches takes the copy's quantity
// added to its own and the copy goes; with no match the list takes the copy.
template <class Item, class Same>
void FileMerging(CObArray* list, std::unique_ptr<Item> copy, Same&& same) {
    for (int i = 0; i < list->GetSize(); ++i) {
        auto* element = static_cast<Item*>(list->GetAt(i));
        if (element && same(*element)) {
            element->SetQuantity(element->GetQuantity() + copy->GetQuantity());
            return;
        }
    }
    AppendOwned(list, std::move(copy));
}

// The copy of an armor piece: barding stays barding, so it keeps its own table.
std::unique_ptr<CChar_Equipment_Armor> CopyArmor(const CChar_Equipment_Armor& armor) {
    if (armor.GetObjectType() == TYPE_BARDING && armor.IsKindOf(RUNTIME_CLASS(CChar_Equipment_Barding)))
        return std::make_unique<CChar_Equipment_Barding>(static_cast<const CChar_Equipment_Barding&>(armor));
    return std::make_unique<CChar_Equipment_Armor>(armor);
}

// The copy of a transport: an animal as an animal, anything else as a plain transport.
std::unique_ptr<CChar_Transportation> CopyTransport(const CChar_Transportation& transport) {
    if (transport.GetObjectType() == TYPE_TRANSPORT_ANIMAL &&
        transport.IsKindOf(RUNTIME_CLASS(CChar_Transportation_Animal)))
        return std::make_unique<CChar_Transportation_Animal>(static_cast<const CChar_Transportation_Animal&>(transport));
    return std::make_unique<CChar_Transportation>(transport);
}

bool IsContainer(const CChar_Equipment_Base& item) { return item.GetObjectType() == TYPE_CONTAINER; }

void DeleteElement(CObArray* list, int index) {
    if (index < 0 || index >= list->GetSize()) return;
    CObject* element = list->GetAt(index);
    list->RemoveAt(index);
    delete element;
}

}  // namespace

BOOL CChar_Character::AddArmor(CChar_Equipment_Armor* armor) {
    if (!armor) return FALSE;
    std::unique_ptr<CChar_Equipment_Armor> copy = CopyArmor(*armor);
    const CString type = copy->GetObjectType();
    const CChar_Equipment_Armor* piece = copy.get();
    // Armor and barding come from different tables: equal fields alone do not make them
    // the same piece.
    FileMerging(m_pArmor, std::move(copy), [&](const CChar_Equipment_Armor& element) {
        return element.GetObjectType() == type && piece->IsSameArmor(&element);
    });
    return TRUE;
}

BOOL CChar_Character::AddEquipment(CChar_Equipment_Base* item) {
    if (!item) return FALSE;
    const CChar_Equipment_Container* container = CChar_Equipment_Container::FromItem(item);
    std::unique_ptr<CChar_Equipment_Base> copy;
    if (container)
        copy = std::make_unique<CChar_Equipment_Container>(*container);
    else
        copy = std::make_unique<CChar_Equipment_Base>(*item);
    // Containers never merge, neither into another item (their contents would be lost)
    // nor as the item that takes a merge.
    FileMerging(m_pEquipment, std::move(copy), [&](const CChar_Equipment_Base& element) {
        return !container && !IsContainer(element) && item->IsSameItem(&element);
    });
    return TRUE;
}

BOOL CChar_Character::AddWeapon(CChar_Equipment_Base* weapon) {
    if (!weapon) return FALSE;
    // An item of no weapon kind is not filed; the answer stays TRUE, as hosts expect.
    std::unique_ptr<CChar_Equipment_StandardWeapon> copy(
        static_cast<CChar_Equipment_StandardWeapon*>(CopyWeaponItem(*weapon)));
    if (!copy) return TRUE;
    const CChar_Equipment_StandardWeapon* piece = copy.get();
    FileMerging(m_pWeapons, std::move(copy), [&](const CChar_Equipment_StandardWeapon& element) {
        return piece->IsSameWeapon(&element);
    });
    return TRUE;
}

BOOL CChar_Character::AddTransportation(CChar_Transportation* transport) {
    if (!transport) return FALSE;
    AppendOwned(m_pTransports, CopyTransport(*transport));
    return TRUE;
}

void CChar_Character::RemoveArmor(int index) { DeleteElement(m_pArmor, index); }
void CChar_Character::RemoveEquipment(int index) { DeleteElement(m_pEquipment, index); }
void CChar_Character::RemoveWeapon(int index) { DeleteElement(m_pWeapons, index); }
void CChar_Character::RemoveTransportation(int index) { DeleteElement(m_pTransports, index); }
