// The attributes a possession minimum can name, by the selector of its row.
#pragma once
#include "model/character.h"

struct PossessAttribute {
    int selector;
    const char* name;                         // as the refusal message names it
    LONG (CChar_Character::*total)() const;  // the attribute total: base value + modifier
};

// The attribute of selector (1 ST, 2 DX, 3 IQ, 4 HT), or null for any other selector.
const PossessAttribute* FindPossessAttribute(int selector);
