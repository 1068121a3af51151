// Copies of items of the equipment family by their object type: the class that the
// type code names makes the copy ("MW", "RW", "MRW", "SW", "AR", "BD", "CON"); any
// other code gives a plain item answering "SE". Containers, transports and the
// character's lists file items this way.
#pragma once
#include "model/equipment.h"

// A new copy of item, owned by the caller.
CChar_Equipment_Base* CopyEquipmentItem(const CChar_Equipment_Base& item);

// A new copy of a weapon of one of the four kinds ("SW", "MW", "RW", "MRW"); null when
// the item is no weapon.
CChar_Equipment_Base* CopyWeaponItem(const CChar_Equipment_Base& item);
