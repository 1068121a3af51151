// Every allocation of a look-up failing in turn: one look-up of each table class, a
// look-up that files two records, and a listing of sub-tables, each run on a row whose
// every text is long enough that copying it allocates, on a database the look-ups keep
// open. With the Nth allocation failing, for N = 1, 2, ... until the look-up succeeds,
// the look-up and the freeing of what it found either give the records found without
// failure or throw std::bad_alloc, and leave nothing allocated (failing_lookups.h). The
// blocks are counted by this program's allocation functions, so a leak fails in any
// build; the sanitizer build finds what a failure breaks besides.
#include <gtest/gtest.h>

#include "database/search_results.h"
#include "failing_lookups.h"
#include "kwz_codes.h"
#include "record_text.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace allocfail {
namespace {

// Searches the row in the table that type names (the class's own table when null), in
// the user-defined database.
template <class Table>
CObArray* Find(CSearchProcessor& processor, const CString* type = nullptr) {
    Table table;
    if (type) table.SetType(*type);
    table.SetIdentifier(kRow);
    table.SetDatabase(SOURCE_USERDEFINED);
    return processor.Search(&table);
}

struct LookUp {
    const char* what;
    CObArray* (*run)(CSearchProcessor& processor);
    void (*write)(RecordText& text, const CObArray& records);
};

const CString kTwins = "Skills-Swords";

const LookUp kLookUps[] = {
    {"advantage", [](CSearchProcessor& p) { return Find<TBL_Advantages_Disadvantages>(p, &LIST_AD); },
     &WriteRecords<ITEM_Ad_Disad>},
    {"skill", [](CSearchProcessor& p) { return Find<TBL_Skills>(p); }, &WriteRecords<ITEM_Skill>},
    {"maneuver", [](CSearchProcessor& p) { return Find<TBL_Maneuvers>(p); }, &WriteRecords<ITEM_Maneuver>},
    {"super power", [](CSearchProcessor& p) { return Find<TBL_Super_Powers>(p); }, &WriteRecords<ITEM_Super_Power>},
    {"spell", [](CSearchProcessor& p) { return Find<TBL_Spells>(p); }, &WriteRecords<ITEM_Spell>},
    {"race", [](CSearchProcessor& p) { return Find<TBL_Race>(p); }, &WriteRecords<ITEM_Race>},
    {"profession", [](CSearchProcessor& p) { return Find<TBL_Profession>(p); }, &WriteRecords<ITEM_Profession>},
    {"racial enhancement",
     [](CSearchProcessor& p) { return Find<TBL_Racial_EnhLim>(p, &TABLE_ENHANCEMENTS); },
     &WriteRecords<ITEM_Racial_EnhLim>},
    {"armor", [](CSearchProcessor& p) { return Find<TBL_Armor>(p); }, &WriteRecords<ITEM_Armor>},
    {"equipment", [](CSearchProcessor& p) { return Find<TBL_Equipment>(p); }, &WriteRecords<ITEM_Equipment>},
    {"weapon", [](CSearchProcessor& p) { return Find<TBL_Weapons>(p); }, &WriteRecords<ITEM_Weapon>},
    // The second record is filed into an array that holds the first.
    {"two skills of one number", [](CSearchProcessor& p) { return Find<TBL_Skills>(p, &kTwins); },
     &WriteRecords<ITEM_Skill>},
    {"sub-tables of the skills",
     [](CSearchProcessor& p) {
         TBL_Skills table;
         table.SetDatabase(SOURCE_USERDEFINED);
         return p.ListSubTables(&table);
     },
     &WriteRecords<ITEM_Table_Name>},
};

// Runs the look-up, writes what it found into text and frees it, all counted; false when
// it ended with std::bad_alloc.
bool RunLookUp(FailingAllocation& failing, CSearchProcessor& processor, const LookUp& lookUp, std::string& text) {
    text.clear();
    return failing.Run([&] {
        OwnedObArray records(lookUp.run(processor));
        if (!records) {
            text = kNothing;
            return;
        }
        RecordText out(text);
        lookUp.write(out, *records);
    });
}

class LookUpAllocationFailure : public testing::Test {
protected:
    void SetUp() override {
        kwztest::MakeGameDatabases(m_dir.Path(),
                                   {{SOURCE_USERDEFINED, kwztest::ReadFixtureFile("long_text_rows.sql")}});
    }

    kwztest::TempDir m_dir;
};

TEST_F(LookUpAllocationFailure, EveryAllocationOfALookUpMayFail) {
    kwztest::MessageRecorder boxes;
    CSearchProcessor* processor = GetSearchProcessor();
    ASSERT_NE(processor, nullptr);
    for (const LookUp& lookUp : kLookUps) {
        SCOPED_TRACE(lookUp.what);
        const long allocations = CheckEveryAllocationFailing(
            [&](FailingAllocation& failing, std::string& text) { return RunLookUp(failing, *processor, lookUp, text); },
            [] {});
        RecordProperty(lookUp.what, std::to_string(allocations));
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
}  // namespace allocfail
