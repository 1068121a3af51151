// Stored forms of advantages and their modifiers: the field order of each record, every
// class coming back as it was stored, records of every older version loading with the
// defaults of the fields they lack, and records that hold what they may not.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/enhancement.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/spell.h"
#include "object_record.h"
#include "platform/collections.h"
#include "support/archive_bytes.h"

namespace {

using modeltest::Bytes;
using modeltest::ObjectRecord;
using kwztest::operator+;

// Runs the load and returns the m_cause of the CArchiveException it throws, or -1 if the load
// finishes without one. A test can then tell a refusal (badClass) from running off the end of a
// short record. Exceptions of any other type pass through to the test.
int ArchiveCause(const std::function<void()>& load) {
    try {
        load();
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

// ---- Enhancements and limitations ----

CChar_Enhancement_Limitation FullModifier() {
    // Every field gets a distinct, non-default value, so a field read into the wrong place shows
    // up. Cost kind 1 matters in particular, because records that lack a cost kind load with 2.
    CChar_Enhancement_Limitation modifier;
    modifier.SetID(8);
    modifier.SetValue(-12.5);
    modifier.SetDescription("Costs Fatigue (2/use)");
    modifier.SetSource(BOOK_5);
    modifier.SetTableType("LIMITATIONS");
    modifier.SetSubOption(3);
    modifier.SetSubTable("Flight");
    modifier.SetSubOptionSource(SOURCE_USERDEFINED);
    modifier.SetCostKind(1);
    return modifier;
}

// This is the exact record FullModifier must store: the version text, ID, value, description,
// source, then LONG(2), the sub-version that loads report through GetSubVersion. After that come
// the table type, sub-option, sub-table, sub-option source, and the cost kind as a plain int.
void WriteFullModifierFields(CArchive& ar) {
    ar << CString("1.1") << LONG(8) << -12.5 << CString("Costs Fatigue (2/use)") << BOOK_5 << LONG(2)
       << CString("LIMITATIONS") << LONG(3) << CString("Flight") << SOURCE_USERDEFINED << 1;
}

// The stored bytes are compared whole against the hand-written record. Reordering a field or
// changing its stored type breaks this before it breaks existing files.
TEST(ModifierRecord, StoresItsElevenFieldsInOrderAndComesBackTheSame) {
    const CChar_Enhancement_Limitation modifier = FullModifier();
    EXPECT_EQ(modeltest::Store(&modifier), ObjectRecord(RUNTIME_CLASS(CChar_Enhancement_Limitation), WriteFullModifierFields));
    auto loaded = modeltest::RoundTrip(modifier);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetCostKind(), 1) << "a record of this system keeps its cost kind";
    EXPECT_EQ(loaded->GetTableType(), "LIMITATIONS");
    EXPECT_EQ(loaded->GetValue(), -12.5);
}

// A "1.0" record ends after the source, so the loader must stop there. The fields it lacks take
// defaults: cost kind 2 and sub-version 2, an empty table type, and sub-option 0.
TEST(ModifierRecord, AVersion10RecordCountsInPointsAndIsStoredCompleteAgain) {
    const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Enhancement_Limitation), [](CArchive& ar) {
        ar << CString("1.0") << LONG(8) << 20.0 << CString("Area Effect") << BOOK_5;
    });
    auto modifier = modeltest::Load<CChar_Enhancement_Limitation>(record);
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->GetID(), 8);
    EXPECT_EQ(modifier->GetValue(), 20.0);
    EXPECT_EQ(modifier->GetDescription(), "Area Effect");
    EXPECT_EQ(modifier->GetSource(), BOOK_5);
    EXPECT_EQ(modifier->GetCostKind(), 2);
    EXPECT_EQ(modifier->GetTableType(), "");
    EXPECT_EQ(modifier->GetSubOption(), 0);
    EXPECT_EQ(modifier->GetSubVersion(), 2);
    const Bytes again = modeltest::Store(modifier.get());
    EXPECT_EQ(again, ObjectRecord(RUNTIME_CLASS(CChar_Enhancement_Limitation), [](CArchive& ar) {
                  // Re-stored, the same object writes all eleven "1.1" fields. The defaults appear
                  // as empty texts and zeroes, the sub-option source is empty rather than
                  // SOURCE_USERDEFINED, and the cost kind is 2.
                  ar << CString("1.1") << LONG(8) << 20.0 << CString("Area Effect") << BOOK_5 << LONG(2) << CString()
                     << LONG(0) << CString() << CString() << 2;
              }));
}

// Sub-version 1 of a "1.1" record ends after the sub-option source. The loader must read no cost
// kind, default it to 2, and raise the sub-version to 2 so the next store writes the complete
// form.
TEST(ModifierRecord, AVersion11RecordOfSubVersion1HasNoCostKind) {
    const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Enhancement_Limitation), [](CArchive& ar) {
        ar << CString("1.1") << LONG(8) << 20.0 << CString("Area Effect") << BOOK_5 << LONG(1) << CString("ENHANCEMENTS")
           << LONG(4) << CString("Flight") << SOURCE_USERDEFINED;
    });
    auto modifier = modeltest::Load<CChar_Enhancement_Limitation>(record);
    ASSERT_TRUE(modifier);
    EXPECT_EQ(modifier->GetTableType(), "ENHANCEMENTS");
    EXPECT_EQ(modifier->GetSubOption(), 4);
    EXPECT_EQ(modifier->GetSubTable(), "Flight");
    EXPECT_EQ(modifier->GetSubOptionSource(), SOURCE_USERDEFINED);
    EXPECT_EQ(modifier->GetCostKind(), 2);
    EXPECT_EQ(modifier->GetSubVersion(), 2);
}

// ---- Advantages ----

void FillAdvantage(CChar_Ad_Disad& advantage) {
    // Fills every field of the record with distinct values. Both modifiers have cost kind 1 (a
    // percentage), so RecalculateCost gives 25 plus 37.5 % of 25, which is 9.375 rounded up to
    // 9.5, for 34.5. The cost modifier is set after the recalculation and is stored as its own
    // field.
    advantage.SetID(31);
    advantage.SetCost(25);
    advantage.SetDescription("Strong Will (+1)");
    advantage.SetSource(BOOK_5);
    advantage.SetLinkedID(4);
    advantage.SetLinkedSource(BOOK_1);
    advantage.SetTypeCode(LIST_RACAD);
    advantage.SetExtraLong(-7);
    advantage.SetLevel(3);
    advantage.SetSubOption(2);
    advantage.SetSubTable("Racial Advantages-Damage Resistance");
    advantage.SetSubOptionSource(SOURCE_USERDEFINED);
    advantage.SetCostPerLevel(4);
    // AddEnhancement and AddLimitation keep copies, so these locals may go out of scope when the
    // function returns.
    CChar_Enhancement_Limitation enhancement = FullModifier();
    enhancement.SetValue(50);
    advantage.AddEnhancement(&enhancement);
    CChar_Enhancement_Limitation limitation = FullModifier();
    advantage.AddLimitation(&limitation);
    advantage.RecalculateCost();
    advantage.SetCostModifier(1.5);
}

// Fields 2 to 10 of a record of FillAdvantage's values.
void WriteFirstFields(CArchive& ar, double costAfterModifiers) {
    // The cost after modifiers is a parameter because the full record uses the value the advantage
    // computed, while the hand-built records below use any value. Base cost goes out as a double
    // and linked ID as a LONG, matching the loader's reads.
    ar << LONG(31) << costAfterModifiers << 25.0 << CString("Strong Will (+1)") << BOOK_5 << LONG(4) << BOOK_1
       << LIST_RACAD << LONG(-7);
}

// These are the checks matching WriteFirstFields, one per field written there.
void ExpectFirstFields(const CChar_Ad_Disad& advantage, double costAfterModifiers) {
    EXPECT_EQ(advantage.GetID(), 31);
    EXPECT_EQ(advantage.GetCostAfterModifiers(), costAfterModifiers);
    EXPECT_EQ(advantage.GetCost(), 25.0);
    EXPECT_EQ(advantage.GetDescription(), "Strong Will (+1)");
    EXPECT_EQ(advantage.GetSource(), BOOK_5);
    EXPECT_EQ(advantage.GetLinkedID(), 4);
    EXPECT_EQ(advantage.GetLinkedSource(), BOOK_1);
    EXPECT_EQ(advantage.GetTypeCode(), LIST_RACAD);
    EXPECT_EQ(advantage.GetExtraLong(), -7);
}

// In a "1.6" record, the version and the nine first fields are followed by the two modifier lists,
// each written as a CObArray object. Then come level, sub-option, sub-table, sub-option source,
// cost per level and cost modifier.
TEST(AdvantageRecord, StoresItsEighteenFieldsInOrderAndComesBackTheSame) {
    CChar_Ad_Disad advantage;
    FillAdvantage(advantage);
    // The value is read back rather than written out, so the expected record and the stored one
    // use the same computed number (34.5).
    const double cost = advantage.GetCostAfterModifiers();
    const Bytes expected = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad), [&](CArchive& ar) {
        ar << CString("1.6");
        WriteFirstFields(ar, cost);
        // These arrays only point at the stack modifiers for the write; a CObArray does not delete
        // its elements, so nothing is freed twice. Their modifiers carry the same values as the
        // advantage's copies, so the object records come out identical.
        CObArray enhancements, limitations;
        CChar_Enhancement_Limitation enhancement = FullModifier();
        enhancement.SetValue(50);
        CChar_Enhancement_Limitation limitation = FullModifier();
        enhancements.Add(&enhancement);
        limitations.Add(&limitation);
        ar.WriteObject(&enhancements);
        ar.WriteObject(&limitations);
        ar << LONG(3) << LONG(2) << CString("Racial Advantages-Damage Resistance") << SOURCE_USERDEFINED << 4.0 << 1.5;
    });
    EXPECT_EQ(modeltest::Store(&advantage), expected);

    auto loaded = modeltest::RoundTrip(advantage);
    ASSERT_TRUE(loaded);
    ExpectFirstFields(*loaded, cost);
    EXPECT_EQ(loaded->GetLevel(), 3);
    EXPECT_EQ(loaded->GetCostModifier(), 1.5);
    EXPECT_EQ(loaded->GetCostPerLevel(), 4.0);
    ASSERT_EQ(loaded->GetEnhancementCount(), 1);
    ASSERT_EQ(loaded->GetLimitationCount(), 1);
    // The first enhancement keeps the value 50 that was set over FullModifier's -12.5. This shows
    // the lists come back in their stored order.
    EXPECT_EQ(static_cast<CChar_Enhancement_Limitation*>(loaded->GetEnhancementAt(0))->GetValue(), 50.0);
}

// Each entry pairs a version text with the last field its records carry. The version is field 1,
// the lists are fields 11 and 12, level is 13, the sub-option fields are 14 to 16, and cost per
// level is 17. "1.50" reads only as far as "1.0" does, so it is not taken as "1.5". No version
// here carries the cost modifier, which always loads as 0.
TEST(AdvantageRecord, OlderVersionsReadTheFieldsTheyCarry) {
    const struct {
        const char* version;
        int lastField;
    } versions[] = {{"1.0", 12}, {"1.2", 12}, {"1.3", 13}, {"1.4", 16}, {"1.5", 17}, {"1.50", 12}};
    for (const auto& v : versions) {
        const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad), [&](CArchive& ar) {
            ar << CString(v.version);
            WriteFirstFields(ar, 9.5);
            ar.WriteObject(nullptr);  // lists stored as null records load as empty lists
            CObArray limitations;
            ar.WriteObject(&limitations);
            // Each step adds the fields that the entry's last field number includes. A record of
            // one version therefore holds exactly the fields its loader should read.
            if (v.lastField >= 13) ar << LONG(3);
            if (v.lastField >= 16) ar << LONG(2) << CString("Racial Advantages-Damage Resistance") << SOURCE_USERDEFINED;
            if (v.lastField >= 17) ar << 4.0;
        });
        // LoadFromBytes reports how many bytes the load used. Matching the record size catches a
        // loader that reads a field too many or too few even when the values it keeps look right.
        size_t consumed = 0;
        std::unique_ptr<CChar_Ad_Disad> advantage;
        consumed = kwztest::LoadFromBytes(record, [&](CArchive& ar) {
            advantage.reset(static_cast<CChar_Ad_Disad*>(ar.ReadObject(RUNTIME_CLASS(CChar_Ad_Disad))));
        });
        ASSERT_TRUE(advantage) << v.version;
        EXPECT_EQ(consumed, record.size()) << v.version << ": every field of the record is read, and no more";
        ExpectFirstFields(*advantage, 9.5);
        EXPECT_EQ(advantage->GetEnhancementCount(), 0);
        EXPECT_EQ(advantage->GetLimitationCount(), 0);
        // Fields beyond a version's last field must come back at their defaults, which are zero or
        // empty text.
        EXPECT_EQ(advantage->GetLevel(), v.lastField >= 13 ? 3 : 0) << v.version;
        EXPECT_EQ(advantage->GetSubOption(), v.lastField >= 16 ? 2 : 0) << v.version;
        EXPECT_EQ(advantage->GetSubTable(), v.lastField >= 16 ? "Racial Advantages-Damage Resistance" : "") << v.version;
        EXPECT_EQ(advantage->GetCostPerLevel(), v.lastField >= 17 ? 4.0 : 0.0) << v.version;
        EXPECT_EQ(advantage->GetCostModifier(), 0.0) << v.version;

        // Stored again it is a complete "1.6" record that comes back the same.
        auto again = modeltest::RoundTrip(*advantage);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetLevel(), advantage->GetLevel());
        EXPECT_EQ(again->GetCostPerLevel(), advantage->GetCostPerLevel());
    }
}

// The enhancement list holds a CChar_Note. The record ends right after it, so a loader that
// accepted the note would fail at the end of the record with a different cause. Only a refusal of
// the list's content gives badClass.
TEST(AdvantageRecord, AModifierListHoldingAnythingElseIsRefused) {
    const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad), [](CArchive& ar) {
        ar << CString("1.6");
        WriteFirstFields(ar, 0.0);
        CObArray enhancements;
        CChar_Note note;
        enhancements.Add(&note);
        ar.WriteObject(&enhancements);
    });
    EXPECT_EQ(ArchiveCause([&] { modeltest::Load<CChar_Ad_Disad>(record); }), CArchiveException::badClass);
}

// ---- The variants ----

TEST(MageryRecord, StoresTheCollegesAfterTheAdvantage) {
    // 0x10 | 0x40000 is 0x40010. The variant's own part follows the whole advantage record: a LONG
    // version of 1, then the college mask.
    CChar_Ad_Disad_Magery_Colleges magery;
    FillAdvantage(magery);
    magery.AddCollege(0x10 | 0x40000);
    // The advantage's record, then the version and the colleges.
    const Bytes tail = kwztest::Long(1) + kwztest::Long(0x40010);
    // Only the tail is compared, because the front is the advantage record already checked above.
    const Bytes stored = modeltest::Store(&magery);
    ASSERT_GT(stored.size(), tail.size());
    EXPECT_EQ(Bytes(stored.end() - tail.size(), stored.end()), tail);

    auto loaded = modeltest::RoundTrip(magery);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectType(), "ADDISAD-MAG");
    EXPECT_EQ(loaded->GetColleges(), 0x40010);
    EXPECT_EQ(loaded->GetLevel(), 3);
}

// Versions 1, 0 and 7 all load the colleges, so the variant's reader does not branch on its own
// version. The advantage part is a "1.2" record, so the variant's fields follow the two null lists
// directly.
TEST(MageryRecord, AnyStoredVersionReadsTheColleges) {
    for (int version : {1, 0, 7}) {
        const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad_Magery_Colleges), [&](CArchive& ar) {
            ar << CString("1.2");
            WriteFirstFields(ar, 0.0);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar << version << LONG(0x800000);
        });
        auto magery = modeltest::Load<CChar_Ad_Disad_Magery_Colleges>(record);
        ASSERT_TRUE(magery) << version;
        EXPECT_EQ(magery->GetColleges(), 0x800000) << version;
        auto again = modeltest::RoundTrip(*magery);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetColleges(), 0x800000);
    }
}

// A relation of kind TABLE_SKILL stores the related object with WriteObject, so a
// CChar_Skill_Spell comes back as a spell, colleges included. A copy constructor, by contrast,
// keeps only the skill base.
TEST(RelationshipRecord, StoresTheKindAndTheRelatedSkillOrANullRecord) {
    CChar_Ad_Disad_Object_Relationship duty;
    FillAdvantage(duty);
    duty.SetRelationKind(TABLE_SKILL);
    // The spell is handed to the advantage, which deletes it when it is replaced; the test frees
    // nothing itself.
    auto* spell = new CChar_Skill_Spell;
    spell->SetID(100);
    spell->SetName("Lightning");
    spell->AddCollege(0x10);
    duty.SetRelatedObject(spell);
    auto loaded = modeltest::RoundTrip(duty);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetRelationKind(), "SKILL");
    ASSERT_TRUE(loaded->GetRelatedObject());
    EXPECT_STREQ(loaded->GetRelatedObject()->GetRuntimeClass()->m_lpszClassName, "CChar_Skill_Spell");
    EXPECT_EQ(static_cast<CChar_Skill_Spell*>(loaded->GetRelatedObject())->GetColleges(), 0x10);

    // Without a related object the record ends in the null object.
    CChar_Ad_Disad_Object_Relationship alone;
    FillAdvantage(alone);
    alone.SetRelationKind("OTHER");
    const Bytes stored = modeltest::Store(&alone);
    // The tail is the variant's version 1, the kind text, and a WORD 0, which is how MFC's
    // WriteObject marks a null object.
    const Bytes tail = kwztest::Long(1) + kwztest::ShortText("OTHER") + kwztest::Word(0);
    ASSERT_GT(stored.size(), tail.size());
    EXPECT_EQ(Bytes(stored.end() - tail.size(), stored.end()), tail);
    auto loadedAlone = modeltest::RoundTrip(alone);
    ASSERT_TRUE(loadedAlone);
    EXPECT_EQ(loadedAlone->GetRelatedObject(), nullptr);
}

// The fields 13 to 18 are written out as zeroes and empty texts. A hand-built "1.6" record with a
// plain CChar_Skill_Base as the related object then loads and stores again.
TEST(RelationshipRecord, AHandBuiltVersion1RecordLoadsAndAForeignObjectIsRefused) {
    const Bytes record = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad_Object_Relationship), [](CArchive& ar) {
        ar << CString("1.6");
        WriteFirstFields(ar, 0.0);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
        ar << LONG(0) << LONG(0) << CString() << CString() << 0.0 << 0.0;
        ar << 1 << CString("SKILL");
        CChar_Skill_Base skill;
        skill.SetName("Animal Handling");
        ar.WriteObject(&skill);
    });
    auto duty = modeltest::Load<CChar_Ad_Disad_Object_Relationship>(record);
    ASSERT_TRUE(duty);
    ASSERT_TRUE(duty->GetRelatedObject());
    EXPECT_EQ(static_cast<CChar_Skill_Base*>(duty->GetRelatedObject())->GetName(), "Animal Handling");
    auto again = modeltest::RoundTrip(*duty);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetRelationKind(), "SKILL");

    // Here the related object is a CChar_Note. Under kind "SKILL" this must be refused with
    // badClass.
    const Bytes foreign = ObjectRecord(RUNTIME_CLASS(CChar_Ad_Disad_Object_Relationship), [](CArchive& ar) {
        ar << CString("1.2");
        WriteFirstFields(ar, 0.0);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
        ar << 1 << CString("SKILL");
        CChar_Note note;
        ar.WriteObject(&note);
    });
    EXPECT_EQ(ArchiveCause([&] { modeltest::Load<CChar_Ad_Disad_Object_Relationship>(foreign); }),
              CArchiveException::badClass);
}

}  // namespace
