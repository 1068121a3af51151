// Reading the lists a possession check searches into entries by ID.
#include "possess_list_index.h"

#include <bit>

#include "model/advantage.h"
#include "model/character.h"
#include "model/host_objects.h"
#include "model/skill.h"

namespace {

// The cast keeps the ID's bits, so the hash table sees each distinct ID as a distinct unsigned
// key.
uint32_t IdKey(LONG id) { return static_cast<uint32_t>(id); }
uint64_t VariantKey(LONG id, LONG variant) {
    // The ID fills the high 32 bits and the variant the low 32. For example, ID 5 with variant 2
    // gives 0x0000000500000002, so equal variants of different IDs never collide as keys.
    return (uint64_t{static_cast<uint32_t>(id)} << 32) | static_cast<uint32_t>(variant);
}

}  // namespace

PossessListIndex::PossessListIndex() = default;
PossessListIndex::~PossessListIndex() = default;

// Room for the keys at three quarters full at most, in a power of two of slots: one at
// least stays free, which ends every search, and there are two at least.
template <class Key>
PossessListIndex::KeyIndex<Key>::KeyIndex(std::size_t expected)
    : m_slots(std::bit_ceil(expected + expected / 3 + 2), Slot{0, -1}) {}

template <class Key>
std::size_t PossessListIndex::KeyIndex<Key>::SlotOf(Key key) const {
    // Fibonacci hashing: the top bits of the product spread neighbouring keys apart.
    return static_cast<std::size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >>
                                    (64 - std::countr_zero(m_slots.size())));
}

template <class Key>
int PossessListIndex::KeyIndex<Key>::Add(Key key) {
    // Linear probing wraps with the mask, which relies on the slot count being a power of two. A
    // key already present returns its old number, so duplicates are numbered once and m_count
    // counts distinct keys.
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (m_slots.size() - 1)) {
        if (m_slots[slot].number < 0) {
            m_slots[slot] = {key, m_count};
            return m_count++;
        }
        if (m_slots[slot].key == key) return m_slots[slot].number;
    }
}

template <class Key>
int PossessListIndex::KeyIndex<Key>::Find(Key key) const {
    // A free slot ends the search: Add would have placed the key there or earlier on the probe
    // path.
    for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (m_slots.size() - 1)) {
        if (m_slots[slot].number < 0) return -1;
        if (m_slots[slot].key == key) return m_slots[slot].number;
    }
}

PossessListIndex::Read::Read(std::size_t expected) : ids(expected) {
    entries.reserve(expected);
    next.reserve(expected);
}

void PossessListIndex::Read::Add(CObject* entry, LONG id) {
    // Numbers are handed out densely in order of first appearance, so a number equal to
    // first.size() marks an ID seen for the first time.
    const int number = ids.Add(IdKey(id));
    const int index = static_cast<int>(entries.size());
    entries.push_back(entry);
    next.push_back(-1);
    if (number == static_cast<int>(first.size())) {
        first.push_back(index);
        last.push_back(index);
    } else {
        // A repeated ID is appended to its chain. For example, IDs 7, 9, 7 give entries 0, 1, 2;
        // ID 7's chain runs 0 then 2, and first/last for it become 0 and 2.
        next[last[number]] = index;
        last[number] = index;
    }
}

PossessListIndex::Read PossessListIndex::ReadList(const PossessCall& call, PossessList list) {
    HostKindTest isSkill(RUNTIME_CLASS(CChar_Skill_Base));
    if (list == PossessList::None) {
        // The skill list is read through the character's count and index accessors, not through an
        // array, and only skill-family entries are kept.
        const int count = call.character ? call.character->GetSkillCount() : 0;
        Read read(count);
        for (int i = 0; i < count; ++i)
            if (CObject* entry = call.character->GetSkillAt(i); isSkill(entry))
                read.Add(entry, static_cast<const CChar_Skill_Base*>(entry)->GetID());
        return read;
    }
    CObArray* entries = PossessListOf(call, list);
    const int count = entries ? entries->GetSize() : 0;
    Read read(count);
    HostKindTest isTrait(RUNTIME_CLASS(CChar_Ad_Disad));
    for (int i = 0; i < count; ++i) {
        CObject* entry = entries->GetAt(i);
        // The spells keep their skill-family entries; every other list keeps only traits.
        // MayHoldVariant relies on this when it casts without a test.
        if (list == PossessList::Spells) {
            if (isSkill(entry)) read.Add(entry, static_cast<const CChar_Skill_Base*>(entry)->GetID());
        } else if (isTrait(entry)) {
            read.Add(entry, static_cast<const CChar_Ad_Disad*>(entry)->GetID());
        }
    }
    return read;
}

PossessListIndex::Read& PossessListIndex::ListRead(const PossessCall& call, PossessList list) {
    std::optional<Read>& read = m_lists[static_cast<int>(list)];
    // Each list is read at most once per index, on the first row that asks for it, and is kept in
    // the slot its PossessList value names.
    if (!read) read.emplace(ReadList(call, list));
    return *read;
}

CObArray* PossessListIndex::EntriesWithId(const PossessCall& call, PossessList list, LONG id) {
    Read& read = ListRead(call, list);
    const int number = read.ids.Find(IdKey(id));
    if (number < 0) return nullptr;
    // All IDs were added while the list was read, so Count is final and the lazily grown vector
    // holds a slot for every ID number.
    if (read.lists.size() <= static_cast<std::size_t>(number)) read.lists.resize(read.ids.Count());
    std::unique_ptr<CObArray>& entries = read.lists[number];
    if (!entries) {
        entries = std::make_unique<CObArray>();
        // The per-ID array is built once by walking the chain, and owned by the index, so the
        // pointer returned stays valid for the index's life.
        for (int i = read.first[number]; i >= 0; i = read.next[i]) entries->Add(read.entries[i]);
    }
    return entries.get();
}

bool PossessListIndex::MayHoldVariant(const PossessCall& call, PossessList list, LONG id, LONG variant) {
    if (list == PossessList::None || list == PossessList::Spells) return false;  // lists without traits
    Read& read = ListRead(call, list);
    if (!read.variants) {  // the entries of a trait list are traits
        read.variants.emplace(read.entries.size());
        for (const CObject* entry : read.entries) {
            const CChar_Ad_Disad* trait = static_cast<const CChar_Ad_Disad*>(entry);
            read.variants->Add(VariantKey(trait->GetID(), trait->GetSubOption()));
        }
    }
    return read.variants->Find(VariantKey(id, variant)) >= 0;
}
