// Sub-tables of the user-defined database: created, listed and dropped through the
// advantage and skill table classes; hostile or misdirected names touch no table.
#include <gtest/gtest.h>

#include <vector>

#include "database/advantages.h"
#include "database/skills.h"
#include "game_db_test.h"
#include "support/message_recorder.h"

using kwzdbtest::Results;
using kwztest::MessageRecorder;

namespace {

// Each helper builds a table object of the given class, aims it at the user-defined database and
// gives it a type, then passes it to the processor. Snapshot reads every table definition and its
// record count, so a test can check that nothing changed.
class SubTables : public kwzdbtest::GameDatabaseTest {
protected:
    // The names the search processor lists for a table class with this type code.
    template <class Table>
    std::vector<CString> Listed(const CString& type) {
        // The type given here is a list or table code, not a sub-table name. The processor decides
        // from it which sub-tables belong to the listing.
        Table table;
        table.SetDatabase(SOURCE_USERDEFINED);
        table.SetType(type);
        Results list(Processor().ListSubTables(&table));
        // An empty listing must come back as a list with no items, never as null.
        EXPECT_FALSE(list.IsNull());
        std::vector<CString> names;
        // Names are kept in the order the processor returns them, which the tests expect to be
        // sorted.
        for (int i = 0; i < list.Count(); ++i) names.push_back(list.At<ITEM_Table_Name>(i)->GetTableName());
        return names;
    }

    template <class Table>
    void Create(const CString& name) {
        // The sub-table name goes in as the type, because that is what the create and drop
        // statements address.
        Table table;
        table.SetDatabase(SOURCE_USERDEFINED);
        table.SetType(name);
        Processor().CreateTable(&table);
    }

    template <class Table>
    void Drop(const CString& name) {
        // Any exception the processor throws is left to propagate, so tests can expect
        // CDaoException from a refused or failed drop.
        Table table;
        table.SetDatabase(SOURCE_USERDEFINED);
        table.SetType(name);
        Processor().DropTable(&table);
    }

    // Every table of the user-defined database with its row count.
    std::vector<std::pair<CString, LONG>> Snapshot() {
        // Opens its own database object, separate from the processor's.
        CDaoDatabase database;
        OpenUserDatabase(database);
        std::vector<std::pair<CString, LONG>> tables;
        int count = database.GetTableDefCount();
        for (int i = 0; i < count; ++i) {
            CDaoTableDefInfo info;
            // AFX_DAO_ALL_INFO is requested so that m_lRecordCount is filled as well as the name.
            database.GetTableDefInfo(i, info, AFX_DAO_ALL_INFO);
            tables.emplace_back(info.m_strName, info.m_lRecordCount);
        }
        return tables;
    }
};

// A row added under the sub-table type lands only there. A search on the main skills table with
// the same identifier 1 still finds only its own "Climbing" row. After the drop, the table is gone
// and the listing shrinks back to the four game sub-tables.
TEST_F(SubTables, ASkillSubTableIsCreatedFilledListedAndDropped) {
    Create<TBL_Skills>("Skills-Electronics");

    TBL_Skills row;
    row.SetDatabase(SOURCE_USERDEFINED);
    row.SetType("Skills-Electronics");
    row.SetIdentifier(1);
    row.SetID("Sensors");
    Processor().AddRecord(&row);
    // The same row object is reused. Switching its type is all it takes to send the search to the
    // other table.
    row.SetType(TABLE_SKILL);
    Results inMain(Processor().Search(&row));
    row.SetType("Skills-Electronics");
    Results inSub(Processor().Search(&row));
    ASSERT_EQ(inSub.Count(), 1);
    EXPECT_EQ(inSub.At<ITEM_Skill>(0)->GetID(), "Sensors");
    ASSERT_EQ(inMain.Count(), 1);
    EXPECT_EQ(inMain.At<ITEM_Skill>(0)->GetID(), "Climbing");

    EXPECT_EQ(Listed<TBL_Skills>(TABLE_SKILL),
              (std::vector<CString>{"Skills-Acrobatic Maneuvers", "Skills-Electronics", "Skills-Languages",
                                    "Skills-Maneuvers", "Skills-Maneuvers-Cinematic"}));

    Drop<TBL_Skills>("Skills-Electronics");
    // A RowCount of -1 stands for a table that no longer exists, as opposed to an empty one.
    EXPECT_EQ(RowCount("[Skills-Electronics]"), -1);
    EXPECT_EQ(Listed<TBL_Skills>(TABLE_SKILL).size(), 4u);
}

// The listing is sorted without regard to letter case, so "Skills-beta" falls between
// "Skills-Alpha" and "Skills-Gamma". Names with the prefix after other words, such as "Old
// Skills-delta", are included. A TABLE_LANGUAGES type lists nothing.
TEST_F(SubTables, ListingIsByNameWithoutRegardToCase) {
    for (const char* name : {"Skills-beta", "Skills-Gamma", "Skills-Alpha", "Old Skills-delta"})
        Create<TBL_Skills>(name);
    std::vector<CString> names = Listed<TBL_Skills>(TABLE_SKILL);
    EXPECT_EQ(names, (std::vector<CString>{"Old Skills-delta", "Skills-Acrobatic Maneuvers", "Skills-Alpha",
                                           "Skills-beta", "Skills-Gamma", "Skills-Languages", "Skills-Maneuvers",
                                           "Skills-Maneuvers-Cinematic"}));
    EXPECT_TRUE(Listed<TBL_Skills>(TABLE_LANGUAGES).empty());
}

// AD lists every name containing "Advantages-", including the racial ones and the game's martial
// arts table. RACAD lists only the racial ones, DISAD lists both disadvantage tables, and
// LIST_SUPER_AD lists none, mirroring the IsSubTable cases.
TEST_F(SubTables, AdvantageListingsFollowThePrefixOfTheirListCode) {
    Create<TBL_Advantages_Disadvantages>("Advantages-Patrons");
    Create<TBL_Advantages_Disadvantages>("Racial Advantages-Dwarves");
    Create<TBL_Advantages_Disadvantages>("Disadvantages-Phobias");
    Create<TBL_Advantages_Disadvantages>("Racial Disadvantages-Orcs");
    EXPECT_EQ(Listed<TBL_Advantages_Disadvantages>(LIST_AD),
              (std::vector<CString>{"Advantages-Martial Arts Styles", "Advantages-Patrons",
                                    "Racial Advantages-Dwarves"}));
    EXPECT_EQ(Listed<TBL_Advantages_Disadvantages>(LIST_RACAD),
              (std::vector<CString>{"Racial Advantages-Dwarves"}));
    EXPECT_EQ(Listed<TBL_Advantages_Disadvantages>(LIST_DISAD),
              (std::vector<CString>{"Disadvantages-Phobias", "Racial Disadvantages-Orcs"}));
    EXPECT_TRUE(Listed<TBL_Advantages_Disadvantages>(LIST_SUPER_AD).empty());
}

// The fixture database alone holds no table matching the racial disadvantage prefix.
TEST_F(SubTables, ADatabaseWithoutSubTablesListsNone) {
    EXPECT_TRUE(Listed<TBL_Advantages_Disadvantages>(LIST_RACDISAD).empty());
}

// Creating a table a second time throws, and so does dropping a table that does not exist.
TEST_F(SubTables, CreatingAnExistingSubTableFails) {
    Create<TBL_Skills>("Skills-Electronics");
    EXPECT_THROW(Create<TBL_Skills>("Skills-Electronics"), CDaoException);
    EXPECT_THROW(Drop<TBL_Skills>("Skills-Nowhere"), CDaoException);
}

// A name that must be refused, with the reason shown as the failure message.
struct RefusedCase {
    const char* name;
    const char* why;
};

// Names typed in the editor or read from a stored [Sub-Table] that must not reach a table.
const RefusedCase kRefusedSkillNames[] = {
    {"", "empty"},
    {"Skills-x] ; DROP TABLE [Skills", "closes the brackets"},
    {"Skills-[x", "opens brackets"},
    {"Skills-a\tb", "control character"},
    {"Skills-Languages", "a game table"},
    {"Skills-languages", "a game table in other letter case"},
    {"Skills-Maneuvers", "a game table"},
    {"Skills-Maneuvers-Cinematic", "a game table"},
    {"Skills", "no prefix: the skills table itself"},
    {"LANGUAGES", "a table code"},
    {"Advantages", "another kind's table"},
    {"Advantages-Patrons", "another kind's sub-table"},
};

// Advantage names that must be refused: list codes, game tables in any letter case, table codes,
// another kind's sub-table, bracket-breaking names and the empty name.
const RefusedCase kRefusedAdvantageNames[] = {
    {"AD", "a list code: the advantages table"},
    {"Advantages", "the advantages table"},
    {"Advantages-Martial Arts Styles", "a game table"},
    {"ADVANTAGES-MARTIAL ARTS STYLES", "a game table in other letter case"},
    {"MA-STYLE", "a table code"},
    {"Racial Advantages", "a game table"},
    {"Skills-Electronics", "another kind's sub-table"},
    {"Advantages-x]; DROP TABLE [Advantages", "closes the brackets"},
    {"", "empty"},
};

// Every refused name must throw on both drop and create. Adding or updating a row whose type
// breaks the brackets must throw too. Afterwards the table list and row counts must equal the
// earlier snapshot, and the recorder must have caught no message.
TEST_F(SubTables, AHostileOrMisdirectedNameTouchesNoTable) {
    Create<TBL_Skills>("Skills-Electronics");
    Create<TBL_Advantages_Disadvantages>("Advantages-Patrons");
    // The snapshot is taken after the two valid sub-tables exist, so a refused drop that removed
    // one of them would show up as a difference.
    const auto before = Snapshot();
    MessageRecorder boxes;
    for (const RefusedCase& c : kRefusedSkillNames) {
        EXPECT_THROW(Drop<TBL_Skills>(c.name), CDaoException) << c.why;
        EXPECT_THROW(Create<TBL_Skills>(c.name), CDaoException) << c.why;
    }
    for (const RefusedCase& c : kRefusedAdvantageNames) {
        EXPECT_THROW(Drop<TBL_Advantages_Disadvantages>(c.name), CDaoException) << c.why;
        EXPECT_THROW(Create<TBL_Advantages_Disadvantages>(c.name), CDaoException) << c.why;
    }
    TBL_Skills row;
    row.SetDatabase(SOURCE_USERDEFINED);
    row.SetType("Skills-x] ; DROP TABLE [Skills");
    row.SetIdentifier(50);
    // A row write through a bracket-breaking type is refused just as the create and drop
    // statements are.
    EXPECT_THROW(Processor().AddRecord(&row), CDaoException);
    EXPECT_THROW(Processor().UpdateRecord(&row), CDaoException);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(boxes.Count(), 0u);
}

// A refused drop of a game table must throw a CDaoException whose message contains "not allowed".
// The FAIL is reached only if the drop returned normally.
TEST_F(SubTables, TheRefusalSaysWhy) {
    try {
        Drop<TBL_Skills>("Skills-Languages");
        FAIL() << "the drop was not refused";
    } catch (CDaoException& e) {
        EXPECT_NE(e.GetErrorMessage().Find("not allowed"), -1) << e.GetErrorMessage();
    }
}

}  // namespace
