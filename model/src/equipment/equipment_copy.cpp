// The copy table of the equipment family: object type code -> the class that copies it.
#include "equipment/equipment_copy.h"

#include "model/armor.h"
#include "model/container.h"
#include "model/weapons.h"

namespace {

struct CopyRow {
    const CString* typeCode;
    const CRuntimeClass* (*runtimeClass)();
    CChar_Equipment_Base* (*copy)(const CChar_Equipment_Base& item);
    bool weapon;
};

template <class T>
CChar_Equipment_Base* CopyAs(const CChar_Equipment_Base& item) {
    return new T(static_cast<const T&>(item));
}

const CopyRow kCopyRows[] = {
    {&TYPE_MELEEWEAPON, &CChar_Equipment_MeleeWeapon::GetThisClass, CopyAs<CChar_Equipment_MeleeWeapon>, true},
    {&TYPE_RANGEDWEAPON, &CChar_Equipment_RangedWeapon::GetThisClass, CopyAs<CChar_Equipment_RangedWeapon>, true},
    {&TYPE_MELEERANGEDWEAPON, &CChar_Equipment_MeleeRangedWeapon::GetThisClass,
     CopyAs<CChar_Equipment_MeleeRangedWeapon>, true},
    {&TYPE_STANDARDWEAPON, &CChar_Equipment_StandardWeapon::GetThisClass, CopyAs<CChar_Equipment_StandardWeapon>,
     true},
    {&TYPE_ARMOR, &CChar_Equipment_Armor::GetThisClass, CopyAs<CChar_Equipment_Armor>, false},
    {&TYPE_BARDING, &CChar_Equipment_Barding::GetThisClass, CopyAs<CChar_Equipment_Barding>, false},
    {&TYPE_CONTAINER, &CChar_Equipment_Container::GetThisClass, CopyAs<CChar_Equipment_Container>, false},
};

// The row of the item's type code. The class is checked as well (by name, as every
// module's records are), so an object whose code and class disagree is never copied
// as a class it is not.
const CopyRow* FindRow(const CChar_Equipment_Base& item) {
    const CString type = item.GetObjectType();
    for (const CopyRow& row : kCopyRows)
        if (type == *row.typeCode && item.IsKindOf(row.runtimeClass())) return &row;
    return nullptr;
}

}  // namespace

CChar_Equipment_Base* CopyEquipmentItem(const CChar_Equipment_Base& item) {
    const CopyRow* row = FindRow(item);
    return row ? row->copy(item) : new CChar_Equipment_Base(item);
}

CChar_Equipment_Base* CopyWeaponItem(const CChar_Equipment_Base& item) {
    const CopyRow* row = FindRow(item);
    return row && row->weapon ? row->copy(item) : nullptr;
}
