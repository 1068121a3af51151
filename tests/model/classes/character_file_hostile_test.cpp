// Damaged and hostile character files: whatever a file holds, the load ends in the
// archive's exception with a character that is whole (every list and single skill in
// place, every object owned once), so deleting it is safe; no object leaks, none gets
// two owners, and the host's loader hands over no character. The sanitizer build checks
// the leaks and the deletes.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <memory>
#include <string>

#include "archive_helpers.h"
#include "character_files.h"
#include "full_character.h"
#include "model/character_file.h"
#include "support/archive_bytes.h"
#include "support/message_recorder.h"

namespace {

using kwztest::operator+;
using kwztest::operator+=;
using modeltest::Bytes;
using modeltest::CharacterProbe;
using modeltest::FileField;
using modeltest::KeepAlive;

using FieldWriter = std::function<void(CArchive& ar, KeepAlive& alive)>;

// Replaces one field (by member name) of the writer's "2.12" file.
struct Replacement {
    // Member name of the field to replace, matched by text against the writer's field name.
    const char* field;
    // Writes the whole record that stands in the file where the named field would be.
    FieldWriter write;
};

// Builds a "2.12" file in which each named field is written by its replacement and every other
// field is written as usual.
Bytes FileWith(std::initializer_list<Replacement> replacements) {
    modeltest::FileOptions options;
    // The lambda holds its own vector of the replacements, so it does not rely on the initializer
    // list's backing array.
    std::vector<Replacement> list(replacements);
    options.writeField = [list](const FileField& field, CArchive& ar, KeepAlive& alive) {
        for (const Replacement& r : list) {
            // Field names are C strings, so they are compared as text; if two replacements name
            // the same field, only the first one is used.
            if (std::string(field.name) != r.field) continue;
            r.write(ar, alive);
            // True tells the writer that this field has been written; false leaves the field to
            // the writer.
            return true;
        }
        return false;
    };
    return modeltest::WriteCharacterFile("2.12", options);
}

// Writers of the replacing records.
template <class T>
FieldWriter ObjectOf() {
    // alive.Add hands back its argument, so the new object can be written in the same expression
    // while alive keeps it until the file is done.
    return [](CArchive& ar, KeepAlive& alive) { ar.WriteObject(alive.Add(new T)); };
}
// The fold adds one element per listed type, in the order given: ListOf<CChar_Ad_Disad,
// CChar_Note>() writes a list of two, an advantage and then a note.
template <class... Elements>
FieldWriter ListOf() {
    return [](CArchive& ar, KeepAlive& alive) {
        // The list itself is also registered with alive, so both the list and every element stay
        // alive until the file is written.
        auto* list = alive.Add(new CObArray);
        (list->Add(alive.Add(new Elements)), ...);
        ar.WriteObject(list);
    };
}
// Writes the bytes as they stand, with no framing from the archive, so the test decides every byte
// of the field.
FieldWriter Raw(const Bytes& bytes) {
    return [bytes](CArchive& ar, KeepAlive&) { ar.Write(bytes.data(), static_cast<UINT>(bytes.size())); };
}

// One object, written where two owners would each take it: the second record is a
// reference to the first. Made anew for every file (the writer frees it with the file).
struct Shared {
    // The slot sits behind a shared_ptr, so every copy of a Shared, including the ones captured by
    // value in the writers, sees the same object.
    std::shared_ptr<CObject*> object = std::make_shared<CObject*>(nullptr);
    template <class T>
    CObject* Get(KeepAlive& alive) const {
        // Only the first call creates a T; later calls return that first object, whatever T they
        // name. Two ListHolding writers given the same Shared therefore both write the one
        // advantage.
        if (!*object) *object = alive.Add(new T);
        return *object;
    }
};

// Adds the shared object times times, so with times = 2 a single list holds the same pointer
// twice.
template <class T>
FieldWriter ListHolding(Shared shared, int times = 1) {
    return [shared, times](CArchive& ar, KeepAlive& alive) {
        auto* list = alive.Add(new CObArray);
        for (int i = 0; i < times; ++i) list->Add(shared.Get<T>(alive));
        ar.WriteObject(list);
    };
}
template <class T>
FieldWriter Holding(Shared shared) {
    // Writes the shared object as a single record rather than inside a list.
    return [shared](CArchive& ar, KeepAlive& alive) { ar.WriteObject(shared.Get<T>(alive)); };
}

// Lists nested inside lists, deeper than any archive reads. The advantages are the
// file's first object record, so the list class gets the number 1.
Bytes NestedLists(int depth) {
    // The loop adds depth - 1 inner records, so NestedLists(3) is the class record with its word,
    // then two inner records, then the closing bytes.
    Bytes bytes = kwztest::NewClass("CObArray") + kwztest::Word(1);
    for (int i = 1; i < depth; ++i) bytes += kwztest::Hex("01 80 01 00");
    return bytes + kwztest::Hex("01 80 00 00");
}

// One parameter of the hostile test: its name, how to make its file, and the archive exception
// cause that the load has to end with.
struct HostileCase {
    const char* name;
    // Kept as a function so that each file is built only when its test runs, with fresh Shared
    // objects every time.
    std::function<Bytes()> file;
    // Compared with CArchiveException::m_cause; it is never none, so a load that ends without
    // throwing fails the test.
    int cause;
};

// Cases are named by their text in test output.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

std::vector<HostileCase> HostileCases() {
    using E = CArchiveException;
    return {
        // A record of the wrong class where a list, a note array or a single skill stands.
        {"AListIsATextArray", [] { return FileWith({{"m_pAdvantages", ObjectOf<CStringArray>()}}); }, E::badClass},
        {"AListIsANote", [] { return FileWith({{"m_pSkills", ObjectOf<CChar_Note>()}}); }, E::badClass},
        {"ANoteArrayIsAList", [] { return FileWith({{"m_pPDNotes", ObjectOf<CObArray>()}}); }, E::badClass},
        {"ASingleSkillIsANote", [] { return FileWith({{"m_pSkillA", ObjectOf<CChar_Note>()}}); }, E::badClass},
        {"ASingleSkillIsAList", [] { return FileWith({{"m_pSkillC", ListOf<CChar_Skill_Base>()}}); }, E::badClass},
        // A list element of a kind the list never holds.
        {"ANoteAmongTheAdvantages", [] { return FileWith({{"m_pAdvantages", ListOf<CChar_Ad_Disad, CChar_Note>()}}); },
         E::badClass},
        {"ArmorAmongTheWeapons", [] { return FileWith({{"m_pWeapons", ListOf<CChar_Equipment_Armor>()}}); },
         E::badClass},
        {"AStyleAmongTheSkills", [] { return FileWith({{"m_pSkills", ListOf<CChar_Martial_Arts_Style>()}}); },
         E::badClass},
        {"ASkillAmongTheSpells", [] { return FileWith({{"m_pSpells", ListOf<CChar_Skill_Base>()}}); }, E::badClass},
        {"ASpellAmongTheTransports", [] { return FileWith({{"m_pTransports", ListOf<CChar_Skill_Spell>()}}); },
         E::badClass},
        {"ACharacterAmongTheHostsItems", [] { return FileWith({{"m_pFurtherList", ListOf<CChar_Character>()}}); },
         E::badClass},
        {"ABareListAmongTheEquipment",
         [] {
             // The inner list holds a real equipment item, so the only fault in this file is a
             // list standing as an element of the equipment list.
             return FileWith({{"m_pEquipment", [](CArchive& ar, KeepAlive& alive) {
                                   auto* inner = alive.Add(new CObArray);
                                   inner->Add(alive.Add(new CChar_Equipment_Base));
                                   auto* outer = alive.Add(new CObArray);
                                   outer->Add(inner);
                                   ar.WriteObject(outer);
                               }}});
         },
         E::badClass},
        // One object that two owners would share.
        {"OneAdvantageInTwoLists",
         [] {
             // const is enough because Get changes only the object behind the shared slot, not the
             // Shared itself.
             const Shared advantage;
             // The advantages list is written first; the disadvantages list then refers back to
             // the same object, which the load must refuse with badIndex.
             return FileWith({{"m_pAdvantages", ListHolding<CChar_Ad_Disad>(advantage)},
                              {"m_pDisadvantages", ListHolding<CChar_Ad_Disad>(advantage)}});
         },
         E::badIndex},
        {"OneSkillTwiceInTheSkills",
         [] {
             const Shared skill;
             // The skill list holds one skill twice, so its second entry is a reference to the
             // first.
             return FileWith({{"m_pSkills", ListHolding<CChar_Skill_Base>(skill, 2)}});
         },
         E::badIndex},
        {"TheSingleSkillIsInTheSkillList",
         [] {
             const Shared skill;
             // The skill list is written first, so the single skill slot refers back to an object
             // the list already owns.
             return FileWith({{"m_pSkills", ListHolding<CChar_Skill_Base>(skill)},
                              {"m_pSkillA", Holding<CChar_Skill_Base>(skill)}});
         },
         E::badIndex},
        // Counts, lengths and nesting that no file holds.
        {"AnAbsurdListCount",
         [] { return FileWith({{"m_pAdvantages", Raw(kwztest::NewClass("CObArray") + kwztest::Hex("FF FF F0 FF FF 7F"))}}); },
         E::endOfFile},
        {"AnAbsurdTextLength", [] { return FileWith({{"m_strSwingDamage", Raw(kwztest::Hex("FF FF FF F0 FF FF 7F"))}}); },
         E::endOfFile},
        {"ListsNestedTooDeep", [] { return FileWith({{"m_pAdvantages", Raw(NestedLists(CArchive::kMaxDepth + 50))}}); },
         E::badIndex},
        // Records that name nothing.
        {"AClassNoOneKnows", [] { return FileWith({{"m_pAdvantages", Raw(kwztest::NewClass("CNoSuchClass"))}}); },
         E::badClass},
        {"AnotherSchema", [] { return FileWith({{"m_pAdvantages", Raw(kwztest::NewClass("CObArray", 1))}}); },
         E::badSchema},
        {"AReferenceToNothing", [] { return FileWith({{"m_pAdvantages", Raw(kwztest::Hex("05 00"))}}); }, E::badIndex},
    };
}

class HostileCharacterFile : public testing::TestWithParam<HostileCase> {};

// Loads each hostile file twice: once into a probe, to check the exception cause and that the
// character is whole, and once through the host's loader, which has to hand over nothing.
TEST_P(HostileCharacterFile, EndsInTheArchivesExceptionWithACharacterSafeToDelete) {
    // Records every message box shown during the test; none may appear for these files.
    kwztest::MessageRecorder boxes;
    const Bytes file = GetParam().file();

    // Allocated on the heap so that the explicit delete below runs the destructor over whatever
    // the failed load left behind, where the sanitizer build catches leaks and double deletes.
    auto* character = new CharacterProbe;
    // Stays none if LoadInto returns without throwing.
    int cause = CArchiveException::none;
    try {
        modeltest::LoadInto(*character, file);
    } catch (CArchiveException& e) {
        cause = e.m_cause;
    }
    EXPECT_EQ(cause, GetParam().cause);
    // Whole: every list and single skill is in place.
    for (const auto& bound : CharacterProbe::Fields()) {
        // Lists and single skills are the owned pointers a destructor would delete, so each of
        // them must be present after the failure; other field kinds are not checked.
        if (bound.field.kind == modeltest::FieldKind::kList) {
            EXPECT_NE(character->Member<CObArray*>(bound), nullptr);
        } else if (bound.field.kind == modeltest::FieldKind::kSkill) {
            EXPECT_NE(character->Member<CChar_Skill_Base*>(bound), nullptr);
        }
    }
    delete character;

    CString error;
    // unique_ptr frees anything the loader might return, so a loader that wrongly succeeds does
    // not leak as well.
    std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(file.data(), file.size(), &error));
    EXPECT_EQ(loaded, nullptr);
    // Even without a message box, the caller gets an error text.
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(boxes.Count(), 0u);
}

// Each test takes its case's name, so the names in HostileCases must be valid test names: letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, HostileCharacterFile, testing::ValuesIn(HostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// Cuts a full character's file at every length, from empty up to one byte short of the whole file,
// and expects each cut to fail in both loaders.
TEST(DamagedCharacterFile, EveryTruncationEndsInTheArchivesException) {
    kwztest::MessageRecorder boxes;
    CharacterProbe full;
    modeltest::FillCharacter(full);
    const Bytes file = modeltest::StoreOf(full);
    // length stops below file.size(), so the complete file is never tried; length 0 is the empty
    // file.
    for (size_t length = 0; length < file.size(); ++length) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        auto* character = new CharacterProbe;
        // The streamed message names the cut length, so a failure points at the exact prefix.
        EXPECT_THROW(modeltest::LoadInto(*character, cut), CArchiveException) << "cut at " << length;
        delete character;
        // No error pointer is passed here; only the null result is checked.
        std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(cut.data(), cut.size()));
        EXPECT_EQ(loaded, nullptr) << "cut at " << length;
    }
    // Checked once after the loop: no cut may show a message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

// A null record in a list field or a single-skill field loads as an empty list or a default
// object, and the load goes on with the next field.
TEST(DamagedCharacterFile, ANullRecordLoadsAsAnEmptyListOrADefaultObject) {
    // The one null-record writer is used for all four fields.
    const FieldWriter null = Raw(kwztest::Hex("00 00"));
    const Bytes file = FileWith({{"m_pAdvantages", null},
                                 {"m_pTransports", null},
                                 {"m_pPDNotes", null},
                                 {"m_pSkillB", null}});
    CharacterProbe loaded;
    // LoadInto returns the number of bytes left unread, so 0 means the whole file was read.
    EXPECT_EQ(modeltest::LoadInto(loaded, file), 0u);
    ASSERT_NE(loaded.GetAdvantages(), nullptr);
    EXPECT_EQ(loaded.GetAdvantageCount(), 0);
    ASSERT_NE(loaded.GetTransports(), nullptr);
    EXPECT_EQ(loaded.GetTransports()->GetSize(), 0);
    ASSERT_NE(loaded.GetPDNotes(), nullptr);
    EXPECT_EQ(loaded.GetPDNotes()->GetSize(), 0);
    ASSERT_NE(loaded.GetSkillSlotB(), nullptr);
    // The default skill object put in slot B has ID 0.
    EXPECT_EQ(loaded.GetSkillSlotB()->GetID(), 0);
    // The disadvantages come right after the advantages, so their count of 1 shows reading went on
    // past the null record.
    EXPECT_EQ(loaded.GetDisadvantageCount(), 1) << "the rest of the file is read as written";
}

TEST(DamagedCharacterFile, ANullElementOfAListIsLeftOut) {
    // Null entries on both sides of the one real advantage.
    const FieldWriter advantagesWithNulls = [](CArchive& ar, KeepAlive& alive) {
        auto* list = alive.Add(new CObArray);
        list->Add(nullptr);
        // The advantage carries ID 7, so it can be recognised after the nulls are left out.
        list->Add(alive.Add(new CChar_Ad_Disad(7, 5, "Luck", BOOK_5, 0, "", LIST_AD)));
        list->Add(nullptr);
        ar.WriteObject(list);
    };
    const Bytes file = FileWith({{"m_pAdvantages", advantagesWithNulls}});
    CString error;
    std::unique_ptr<CChar_Character> loaded(LoadCharacterFromBytes(file.data(), file.size(), &error));
    // On failure the loader's error text is shown.
    ASSERT_TRUE(loaded) << error.GetString();
    ASSERT_EQ(loaded->GetAdvantageCount(), 1);
    EXPECT_EQ(static_cast<CChar_Ad_Disad*>(loaded->GetAdvantages()->GetAt(0))->GetID(), 7);
}

}  // namespace
