// Row kinds shared by the many item-side primitives that take the same constants: an item
// ID with an amount and a type code (a Dodge bonus, a check modifier...), or an item ID
// and a type code alone (the amount comes from the item). Each primitive still has a row
// kind of its own, ItemAmountRow<&ApplyDodgeBonus> and so on, which the primitive's header
// names (ApplyDodgeBonusRow).
#pragma once
#include "speccalc_call.h"

// (character, item, item ID, amount, type code)
using ItemAmountPrimitive = void (*)(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, LONG amount,
                                     const CString& typeCode);
// (character, item, item ID, type code)
using ItemPrimitive = void (*)(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                               const CString& typeCode);

template <ItemAmountPrimitive Primitive>
struct ItemAmountRow {
    LONG itemId;
    SpecCalcItemLong amount;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const { Primitive(c.character, c.item, itemId, amount(c), typeCode); }
};

template <ItemPrimitive Primitive>
struct ItemRow {
    LONG itemId;
    const CString& typeCode;
    void Run(const SpecCalcItemCall& c) const { Primitive(c.character, c.item, itemId, typeCode); }
};
