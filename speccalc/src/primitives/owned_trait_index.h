// An index by ID of the character's advantage and disadvantage lists, shared by the
// searches of one skill's or one spell's rules.
//
// Nearly every skill-side and spell-side row looks for an owned advantage or
// disadvantage of one ID; a spell runs 80 such rows, a skill some ten. Read one by one,
// each search would walk the whole list again and check every entry's class (by name, as
// the host's objects come from another module). While one skill or spell is processed no
// rule adds, removes or changes an owned advantage or disadvantage, so the dispatcher
// holds a scope for the run, and the searches within it share one index of each list:
// built on first use, with each entry's class checked once, and the traits of each ID
// gathered on the first search for it. Outside a scope (the item rules, which may add
// advantages) a search reads the list.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CObArray;

class SpecCalcTraitIndexScope {
public:
    // Makes this the current scope; the one before comes back when it ends. One thread's
    // scope is its own.
    SpecCalcTraitIndexScope();
    ~SpecCalcTraitIndexScope();
    SpecCalcTraitIndexScope(const SpecCalcTraitIndexScope&) = delete;
    SpecCalcTraitIndexScope& operator=(const SpecCalcTraitIndexScope&) = delete;

    // The advantages and disadvantages of list with the ID, in list order, from the
    // current scope's index; nothing when no scope is current or list is null.
    static std::optional<std::span<CChar_Ad_Disad* const>> TraitsWithId(CObArray* list, LONG id);

private:
    struct ListIndex;
    ListIndex& IndexOf(CObArray* list);

    std::vector<ListIndex> m_lists;
    SpecCalcTraitIndexScope* m_previous;
};
