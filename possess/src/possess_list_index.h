// What one possession check has read of the lists its rows search: each list's entries
// grouped by ID (the traits of a trait list, the skill-family entries of the spells and
// of the character's skill list), read once, when a row first needs the list. Every
// kind's match needs the owned ID, so a row searches only the entries with that ID, in
// the list's order, which finds what a walk over the whole list finds: a character of
// many items costs one reading of each list, not one walk per row. The variant kinds'
// match also needs the owned variant number, which the index holds too. Lives for one
// call; the rows change no list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/collections.h"
#include "possess_rows.h"

class PossessListIndex {
public:
    PossessListIndex();
    ~PossessListIndex();
    PossessListIndex(const PossessListIndex&) = delete;
    PossessListIndex& operator=(const PossessListIndex&) = delete;

    // The list's entries whose ID is id, in the list's order, as a list of their own that
    // lives as long as this object; null when no entry has the ID. PossessList::None
    // names the character's skill list.
    CObArray* EntriesWithId(const PossessCall& call, PossessList list, LONG id);
    // Whether a trait of the list has the ID and the variant number (none of the skill list
    // or the spells does).
    bool MayHoldVariant(const PossessCall& call, PossessList list, LONG id, LONG variant);

private:
    // Keys numbered in the order they were added, found by open addressing.
    template <class Key>
    class KeyIndex {
    public:
        explicit KeyIndex(std::size_t expected);
        // The key's number, adding it when new.
        int Add(Key key);
        // The key's number, or -1.
        int Find(Key key) const;
        int Count() const { return m_count; }

    private:
        std::size_t SlotOf(Key key) const;
        struct Slot {
            Key key;
            int32_t number;  // -1: free
        };
        std::vector<Slot> m_slots;
        int m_count = 0;
    };
    // One list, read: the entries by ID, chained in the list's order.
    struct Read {
        explicit Read(std::size_t expected);
        void Add(CObject* entry, LONG id);
        KeyIndex<uint32_t> ids;
        std::optional<KeyIndex<uint64_t>> variants;  // ID and variant number of each trait, made when asked for
        std::vector<CObject*> entries;
        std::vector<int> next;      // by entry: the next entry of its ID, or -1
        std::vector<int> first;     // by ID number: its first and last entry
        std::vector<int> last;
        std::vector<std::unique_ptr<CObArray>> lists;  // by ID number, made when asked for
    };
    static Read ReadList(const PossessCall& call, PossessList list);
    Read& ListRead(const PossessCall& call, PossessList list);

    std::optional<Read> m_lists[5];  // by PossessList
};
