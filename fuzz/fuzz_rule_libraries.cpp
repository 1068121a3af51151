// Fuzz target: plays the host of the three rule libraries. From its input it builds a
// character (attributes, Basic Speed, the host's switches, lists of advantages,
// disadvantages, skills of every kind and spells with any IDs, books, list codes, levels,
// costs, variants and descriptions) and a candidate, and calls every entry point of the
// three libraries with the switch on, while every message box is answered at random.
// Any input must end without a crash, a hang, a leak or undefined behaviour. The
// libraries are loaded from the build's lib/ folder as the host loads them, so whatever
// tables they hold are fuzzed.
//
// The input is read front to back, one record after another; a byte past its end reads
// as 0, so every input is a character. Layout (b: a byte, s: a signed byte):
//   answers 4b | switches b | ST DX IQ HT: base s, modifier s | Basic Speed: number |
//   items b, then each item | the candidate: item, or b >= 200 picks one of the character's |
//   the list handed in b | IQ before and after s s
// An item: kind b (its class, and the list it is filed in) | book b | ID | list code b |
// cost: number | level s | variant: ID, book b | text b (length), then the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

const int kAnswers[] = {IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE};

// Every entry point, bound by its decorated name (kExports holds them in this order).
struct Libraries {
    Libraries() {
        if (!possessAd || !possessSkill || !prereqAd || !prereqSkill || !specCalcAd || !specCalcSkill || !updateIQ)
            __builtin_trap();  // a library or an entry point is missing: nothing to fuzz
    }
    template <class Fn>
    static Fn Bind(int index) {
        return rulestest::BindAs<Fn>(rulestest::kExports[index].decoratedName);
    }
    rulestest::AdPossessFn possessAd = Bind<rulestest::AdPossessFn>(0);
    rulestest::SkillPossessFn possessSkill = Bind<rulestest::SkillPossessFn>(1);
    rulestest::PrereqFn prereqAd = Bind<rulestest::PrereqFn>(2);
    rulestest::PrereqFn prereqSkill = Bind<rulestest::PrereqFn>(3);
    rulestest::AdSpecCalcFn specCalcAd = Bind<rulestest::AdSpecCalcFn>(4);
    rulestest::SkillSpecCalcFn specCalcSkill = Bind<rulestest::SkillSpecCalcFn>(5);
    rulestest::IQUpdateFn updateIQ = Bind<rulestest::IQUpdateFn>(6);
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
    const LONG iqBefore = in.Signed(), iqAfter = in.Signed();

    lib.possessAd(handedIn, character.get(), candidate, 1);
    lib.possessSkill(character.get(), candidate, 1);
    lib.prereqAd(handedIn, character.get(), candidate, 1);
    lib.prereqSkill(handedIn, character.get(), candidate, 1);
    lib.specCalcAd(character.get(), candidate, 1, switches & 4);
    lib.specCalcSkill(character.get(), candidate, 1);
    lib.updateIQ(iqBefore, iqAfter, character.get());

    AfxSetMainWndOptions(nullptr);
    AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
    return 0;
}
