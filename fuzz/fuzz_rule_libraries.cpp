// Fuzz target: plays the host of the three rule libraries. From its input it builds a
// character (attributes, Basic Speed, the host's switches, lists of advantages,
// disadvantages, skills of every kind and spells with any IDs, books, list codes, levels,
// costs, variants and descriptions) and a candidate, sets any number the rules read (the
// character's attributes, modifiers and bonuses, the skill in its single-skill slot, the
// items' levels, description bonuses, bonuses, costs and points, the IQs of the update) to
// any value, up to the ends of its range, and calls every entry point of the three
// libraries with the switch on, while every message box is answered at random.
// Any input must end without a crash, a hang, a leak or undefined behaviour. The
// libraries are loaded from the build's lib/ folder as the host loads them, so whatever
// tables they hold are fuzzed.
//
// The input is read front to back, one record after another; a byte past its end reads
// as 0, so every input is a character. Layout (b: a byte, s: a signed byte):
//   answers 4b | switches b | ST DX IQ HT: base s, modifier s | Basic Speed: number |
//   items b, then each item | the candidate: item, or b >= 200 picks one of the character's |
//   the list handed in b | IQ before and after s s | settings, up to the end
// An item: kind b (its class, and the list it is filed in) | book b | ID | list code b |
// cost: number | level s | variant: ID, book b | text b (length), then the bytes.
// A setting puts any value into one number the rules read: whom b (the character with the
// IQs of the update, an item, the candidate, or the skill in the character's single-skill
// slot, which an ID other than 0 fills) | which b | whole or number.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_surroundings.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/character.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/spell.h"
#include "model/super_power.h"
#include "platform/mainwnd.h"
#include "rules/host_library.h"
#include "rules/rule_fixtures.h"

namespace {

// The input, read front to back.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int8_t Signed() { return static_cast<int8_t>(Byte()); }
    LONG Long() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(Byte()) << (8 * i);
        return static_cast<LONG>(value);
    }
    // Mostly the small numbers the tables name; 255 reads four bytes for any number.
    LONG Id() {
        const uint8_t b = Byte();
        return b == 255 ? Long() : b;
    }
    // Small numbers of either sign; the last bytes the ends of the range, 255 any number.
    LONG Whole() {
        static constexpr LONG kEdges[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
        const uint8_t b = Byte();
        if (b == 255) return Long();
        if (b >= 255 - std::size(kEdges)) return kEdges[b - (255 - std::size(kEdges))];
        return b - 124;
    }
    // Halves from -64 to 60.5 (costs, speeds); the last bytes the numbers that break arithmetic.
    double Number() {
        const uint8_t b = Byte();
        switch (b) {
            case 250: return std::nan("");
            case 251: return INFINITY;
            case 252: return -INFINITY;
            case 253: return 1e300;
            case 254: return -0.0;
            case 255: {
                uint64_t bits = 0;
                for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(Byte()) << (8 * i);
                double value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            default: return (b - 128) / 2.0;
        }
    }
    CString Text() {
        const size_t length = Byte();
        std::string text;
        while (text.size() < length && !AtEnd()) text += static_cast<char>(Byte());
        return CString(text);
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

const CString* const kBooks[] = {&BOOK_1,  &BOOK_5,  &BOOK_6,  &BOOK_12, &BOOK_14, &BOOK_24,
                                 &BOOK_30, &BOOK_34, &BOOK_37, &BOOK_47, &SOURCE_USERDEFINED};
const CString* const kListCodes[] = {&LIST_AD, &LIST_RACAD, &LIST_DISAD, &LIST_RACDISAD, &LIST_SUPER_AD,
                                     &LIST_SUPER_DISAD};

// A book's code, or (past the books) any text.
CString Book(Input& in) {
    const uint8_t b = in.Byte();
    if (b < std::size(kBooks) * 20) return *kBooks[b % std::size(kBooks)];
    return in.Text();
}

// The item classes a host files, by the kind byte's low bits: traits first, then the
// skill family.
constexpr int kTraitKinds = 5;
constexpr int kSpellKind = 7;

CChar_Skill_Base* NewSkill(int kind) {
    switch (kind) {
        case kSpellKind: return new CChar_Skill_Spell;
        case 8: return new CChar_Skill_Default;
        case 9: return new CChar_Skill_Default_DisplayOnly;
        case 10: return new CChar_Skill_DefaultLanguage;
        case 11: return new CChar_Skill_Maneuver;
        case 12: return new CChar_Skill_MartialArtsManeuver;
        case 13: return new CChar_Skill_MartialArtsSkill;
        case 14: return new CChar_Skill_Ritual;
        case 15: return new CChar_Skill_SuperPower;
        default: return new CChar_Skill_Base;
    }
}

CChar_Ad_Disad* NewTrait(int kind) {
    switch (kind) {
        case 3: return new CChar_Ad_Disad_Magery_Colleges;
        case 4: return new CChar_Ad_Disad_Object_Relationship;
        default: return new CChar_Ad_Disad;
    }
}

// An item of the kind the input names, with every field the rules read taken from it.
CObject* ReadItem(Input& in, uint8_t kind) {
    const CString book = Book(in);
    const LONG id = in.Id();
    const uint8_t listCode = in.Byte();
    const double cost = in.Number();
    const LONG level = in.Signed();
    const LONG variant = in.Id();
    const CString variantBook = Book(in);
    const CString text = in.Text();
    if (kind % 16 < kTraitKinds) {
        CChar_Ad_Disad* trait = NewTrait(kind % 16);
        trait->SetSource(book);
        trait->SetID(id);
        trait->SetTypeCode(listCode < std::size(kListCodes) * 40 ? *kListCodes[listCode % std::size(kListCodes)]
                                                                  : CString("AD "));
        trait->SetCost(cost);
        trait->SetLevel(level);
        trait->SetSubOption(variant);
        trait->SetSubOptionSource(variantBook);
        trait->SetDescription(text);
        return trait;
    }
    CChar_Skill_Base* skill = NewSkill(kind % 16);
    skill->SetSource(book);
    skill->SetID(id);
    skill->SetCost(cost);
    skill->SetPoints(cost);
    skill->SetBaseLevel(level);
    skill->SetName(text);
    return skill;
}

// Files an item where the kind byte's high bits say: mostly the list of its own kind.
void File(rulestest::SpeedCharacter& character, CObject* item, uint8_t kind) {
    CObArray* lists[] = {character.GetAdvantages(), character.GetDisadvantages(), character.GetSkills(),
                         character.GetSpells()};
    const int where = kind / 16;
    if (where < 4)
        lists[where]->Add(item);
    else if (kind % 16 < kTraitKinds)
        (where % 2 ? character.GetDisadvantages() : character.GetAdvantages())->Add(item);
    else
        (kind % 16 == kSpellKind ? character.GetSpells() : character.GetSkills())->Add(item);
}

// ---- Settings: every number the rules read, by what holds it ----

using H = rulestest::SpeedCharacter;

// The numbers of the rule tests' list, followed by more: one list of the character's.
template <class Member, class Shared, size_t N, size_t M>
constexpr std::array<Member, N + M> Joined(const Shared (&shared)[N], const Member (&more)[M]) {
    std::array<Member, N + M> all{};
    for (size_t i = 0; i < N; ++i) all[i] = shared[i];
    for (size_t i = 0; i < M; ++i) all[N + i] = more[i];
    return all;
}
constexpr void (H::*kMoreWholes[])(LONG) = {&H::SetBaseST, &H::SetBaseDX, &H::SetBaseIQ, &H::SetBaseHT,
                                            &H::SetSecondarySTFlag};
constexpr void (H::*kMoreReals[])(double) = {&H::SetBasicSpeed, &H::AddPointsAvailable, &H::AddPointsSpent};
constexpr auto kCharacterWholes = Joined(rulestest::kCharacterWholeNumbers, kMoreWholes);
constexpr auto kCharacterReals = Joined(rulestest::kCharacterRealNumbers, kMoreReals);
constexpr size_t kCharacterNumbers = std::size(kCharacterWholes) + std::size(kCharacterReals);

using T = CChar_Ad_Disad;
constexpr void (*kTraitWholes[])(T&, LONG) = {
    [](T& trait, LONG id) { trait.SetID(id); },
    [](T& trait, LONG level) { trait.SetLevel(level); },
    [](T& trait, LONG variant) { trait.SetSubOption(variant); },
    [](T& trait, LONG id) { trait.SetLinkedID(id); },
    // The description bonus, the number in the description's first parentheses: put in
    // front of the text, so that the rest of it stays as the input made it.
    [](T& trait, LONG bonus) {
        trait.SetDescription(CString(("(" + std::to_string(bonus) + ") ").c_str()) + trait.GetDescription());
    },
};
constexpr void (*kTraitReals[])(T&, double) = {
    [](T& trait, double cost) {
        trait.SetCost(cost);
        trait.RecalculateCost();  // the total points follow the cost
    },
    [](T& trait, double cost) { trait.SetCostPerLevel(cost); },
    [](T& trait, double points) { trait.SetCostModifier(points); },
};

using S = CChar_Skill_Base;
constexpr void (S::*kSkillWholes[])(LONG) = {&S::SetID, &S::SetBonus, &S::SetBaseLevel, &S::SetGroups,
                                             &S::SetOption};
constexpr void (S::*kSkillReals[])(double) = {&S::SetPoints, &S::SetCost};

// The number of a class of its own, past the shared ones: a trait's college bits, a
// spell's, a default's modifier (part of a default's level, which the prerequisite test of
// a skill's level reads).
void SetOwnNumber(CObject& object, LONG value) {
    if (object.IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad_Magery_Colleges)))
        static_cast<CChar_Ad_Disad_Magery_Colleges&>(object).SetColleges(value);
    else if (object.IsKindOf(RUNTIME_CLASS(CChar_Skill_Spell)))
        static_cast<CChar_Skill_Spell&>(object).AddCollege(value);
    else if (object.IsKindOf(RUNTIME_CLASS(CChar_Skill_Default)))
        static_cast<CChar_Skill_Default&>(object).SetDefaultModifier(value);
}

// Number `which` of object: its whole numbers, its real ones, then its own; the value is
// read as the number's kind. A setter is a member or a function of the object.
template <class Object, class Whole, size_t Wholes, class Real, size_t Reals>
void SetNumber(Input& in, Object& object, uint8_t which, const Whole (&wholes)[Wholes], const Real (&reals)[Reals]) {
    const size_t field = which % (Wholes + Reals + 1);
    if (field < Wholes) return std::invoke(wholes[field], object, in.Whole());
    if (field < Wholes + Reals) return std::invoke(reals[field - Wholes], object, in.Number());
    SetOwnNumber(object, in.Whole());
}

// The IQs the host passes to the update, which the settings reach with the character.
struct IQChange {
    LONG before, after;
};

// One setting: the character (and the IQs), or one of the objects.
void ApplySetting(Input& in, H& character, IQChange& iq, const std::vector<CObject*>& objects) {
    const size_t whom = in.Byte() % (objects.size() + 1);
    const uint8_t which = in.Byte();
    if (whom > 0) {
        CObject* object = objects[whom - 1];
        if (object->IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad)))
            SetNumber(in, static_cast<CChar_Ad_Disad&>(*object), which, kTraitWholes, kTraitReals);
        else
            SetNumber(in, static_cast<CChar_Skill_Base&>(*object), which, kSkillWholes, kSkillReals);
        return;
    }
    const size_t field = which % (kCharacterNumbers + 2);
    if (field < std::size(kCharacterWholes)) return (character.*kCharacterWholes[field])(in.Whole());
    if (field < kCharacterNumbers)
        return (character.*kCharacterReals[field - std::size(kCharacterWholes)])(in.Number());
    (field == kCharacterNumbers ? iq.before : iq.after) = in.Whole();
}

const int kAnswers[] = {IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE};

// Every entry point, bound by its decorated name.
struct Libraries : rulestest::EntryPoints {
    Libraries() {
        if (!AllBound()) __builtin_trap();  // a library or an entry point is missing: nothing to fuzz
    }
};

Libraries& TheLibraries() {
    static FuzzSurroundings surroundings("fuzz_rule_libraries");
    static Libraries libraries;
    return libraries;
}

}  // namespace

// Loads the libraries before the first input, so their coverage counts from the start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheLibraries();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Libraries& lib = TheLibraries();
    Input in(data, size);

    uint8_t answers[4];
    for (uint8_t& answer : answers) answer = in.Byte();
    size_t asked = 0;
    AfxSetMessageBoxHandler([&](const CString&, UINT) {
        return kAnswers[answers[asked++ % std::size(answers)] % std::size(kAnswers)];
    });
    const uint8_t switches = in.Byte();
    KWZMainWndOptions options{static_cast<BYTE>(switches & 1), static_cast<BYTE>((switches >> 1) & 1)};
    AfxSetMainWndOptions(&options);

    auto character = std::make_unique<rulestest::SpeedCharacter>();
    character->SetBaseST(in.Signed());
    character->SetSTModifier(in.Signed());
    character->SetBaseDX(in.Signed());
    character->SetDXModifier(in.Signed());
    character->SetBaseIQ(in.Signed());
    character->SetIQModifier(in.Signed());
    character->SetBaseHT(in.Signed());
    character->SetHTModifier(in.Signed());
    character->SetBasicSpeed(in.Number());

    std::vector<CObject*> items;
    for (int count = in.Byte(); count > 0 && !in.AtEnd(); --count) {
        const uint8_t kind = in.Byte();
        CObject* item = ReadItem(in, kind);
        File(*character, item, kind);
        items.push_back(item);
    }

    // The candidate: a new item, or one the character already holds.
    const uint8_t pick = in.Byte();
    std::unique_ptr<CObject> fresh;
    CObject* candidate;
    if (pick >= 200 && !items.empty()) {
        candidate = items[pick % items.size()];
    } else {
        fresh.reset(ReadItem(in, pick));
        candidate = fresh.get();
    }
    CObArray* lists[] = {character->GetAdvantages(), character->GetDisadvantages(), character->GetSkills(),
                         character->GetSpells(), nullptr};
    CObArray* handedIn = lists[in.Byte() % std::size(lists)];
    IQChange iq{in.Signed(), in.Signed()};

    std::vector<CObject*> settable = items;
    if (fresh) settable.push_back(fresh.get());
    settable.push_back(character->GetSkillSlotA());
    while (!in.AtEnd()) ApplySetting(in, *character, iq, settable);

    lib.possessAd(handedIn, character.get(), candidate, 1);
    lib.possessSkill(character.get(), candidate, 1);
    lib.prereqAd(handedIn, character.get(), candidate, 1);
    lib.prereqSkill(handedIn, character.get(), candidate, 1);
    lib.specCalcAd(character.get(), candidate, 1, switches & 4);
    lib.specCalcSkill(character.get(), candidate, 1);
    lib.updateIQ(iq.before, iq.after, character.get());

    AfxSetMainWndOptions(nullptr);
    AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
    return 0;
}
