// Look-ups by identifier through the database stand-in, the way the search processor
// and the model's readers make them (open the database, open a recordset on
// "SELECT * FROM [Skills] WHERE [Identifier] = n", read the row, close both), against a
// bare prepared statement on a connection that is already open. After the first
// look-up the stand-in should stay within 1.3 times the bare statement's time when the
// identifiers repeat, and within 1.5 times when every look-up names another identifier
// (its text is new, but it shares the statement compiled for the others).
//
// Counters: "pages" is the pages read from the file (and decrypted) per look-up,
// "compiled" the statements compiled per look-up.
#include <benchmark/benchmark.h>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/dao.h"
#include "support/fixture_db.h"

namespace {

constexpr int kRows = 1000;
constexpr int kHotIdentifiers = 64;  // a working set that the statement cache holds

// The skills table as the game databases hold it.
class RS_BenchSkills : public CDaoRecordset {
public:
    explicit RS_BenchSkills(CDaoDatabase* db) : CDaoRecordset(db) { m_nFields = 12; }
    CString GetDefaultSQL() override { return "[Skills]"; }
    void DoFieldExchange(CDaoFieldExchange* pFX) override {
        pFX->SetFieldType(CDaoFieldExchange::outputColumn);
        DFX_Long(pFX, "[Identifier]", m_Identifier);
        DFX_Text(pFX, "[ID]", m_ID);
        DFX_Text(pFX, "[Sub-ID]", m_SubID);
        DFX_Text(pFX, "[Skill Group]", m_SkillGroup);
        DFX_Long(pFX, "[Category Identifier]", m_CategoryIdentifier);
        DFX_Long(pFX, "[Skill Type Identifier]", m_SkillTypeIdentifier);
        DFX_Text(pFX, "[Defaults]", m_Defaults);
        DFX_Text(pFX, "[Page]", m_Page);
        DFX_Long(pFX, "[Style Identifier]", m_StyleIdentifier);
        DFX_Bool(pFX, "[Tech-Level]", m_TechLevel);
        DFX_Text(pFX, "[Sub-Table]", m_SubTable);
        DFX_Bool(pFX, "[Can Default]", m_CanDefault);
    }
    LONG m_Identifier = 0;
    CString m_ID, m_SubID, m_SkillGroup;
    LONG m_CategoryIdentifier = 0, m_SkillTypeIdentifier = 0;
    CString m_Defaults, m_Page;
    LONG m_StyleIdentifier = 0;
    BOOL m_TechLevel = FALSE;
    CString m_SubTable;
    BOOL m_CanDefault = FALSE;
};

struct SkillsDatabase {
    kwztest::TempDir dir;
    std::string path = dir.File("skills.db");
    CString connect = kwztest::DatabaseConnectString();

    SkillsDatabase() {
        std::string sql =
            "CREATE TABLE [Skills] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY, [ID] TEXT(255), "
            "[Sub-ID] TEXT(255), [Skill Group] TEXT(50), [Category Identifier] LONG, [Skill Type Identifier] LONG, "
            "[Defaults] MEMO, [Page] TEXT(50), [Style Identifier] LONG, [Tech-Level] YESNO, [Sub-Table] TEXT(255), "
            "[Can Default] YESNO, [Description] MEMO);\n";
        char row[512];
        for (int id = 1; id <= kRows; ++id) {
            std::snprintf(row, sizeof row,
                          "INSERT INTO [Skills] VALUES (%d, 'Skill %d', '', 'Craft', %d, %d, 'IQ-5 or DX-%d', 'B%d', "
                          "1, %d, '', -1, 'A long description of skill %d, as the books print it.');\n",
                          id, id, id % 7, id % 4, id % 6, 40 + id % 200, id % 2 ? -1 : 0, id);
            sql += row;
        }
        kwztest::CreateEncryptedDatabase(path, sql);
    }
};

SkillsDatabase& Database() {
    static SkillsDatabase db;
    return db;
}

CString SelectById(int id) {
    CString sql;
    sql.Format("SELECT * FROM [Skills] WHERE [Identifier] = %d", id);
    return sql;
}

// One look-up as the system makes it.
void StandInLookup(benchmark::State& state, int identifiers) {
    SkillsDatabase& data = Database();
    {  // the first Open derives the key; the benchmark measures the ones after it
        CDaoDatabase db;
        db.Open(data.path.c_str(), FALSE, FALSE, data.connect);
    }
    LONG compiledBefore = AfxDaoGetCacheStats().lStatementsPrepared;
    int id = 0;
    for (auto _ : state) {
        id = id % identifiers + 1;
        CDaoDatabase db;
        db.Open(data.path.c_str(), FALSE, FALSE, data.connect);
        RS_BenchSkills rs(&db);
        rs.Open(dbOpenDynaset, SelectById(id), dbReadOnly);
        benchmark::DoNotOptimize(rs.m_ID.GetLength() + rs.m_Defaults.GetLength() + rs.m_Identifier);
        rs.Close();
        db.Close();
    }
    state.counters["compiled"] = benchmark::Counter(
        static_cast<double>(AfxDaoGetCacheStats().lStatementsPrepared - compiledBefore), benchmark::Counter::kAvgIterations);
}

void BM_StandInLookup(benchmark::State& state) { StandInLookup(state, kHotIdentifiers); }
BENCHMARK(BM_StandInLookup);

// Every statement text differs from the last 256: each look-up compiles its statement.
void BM_StandInLookupNewStatement(benchmark::State& state) { StandInLookup(state, kRows); }
BENCHMARK(BM_StandInLookupNewStatement);

// A bare connection to the benchmark database, keyed, with its look-up prepared.
struct BareLookup {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;

    BareLookup() {
        CString password = kwztest::DatabasePassword();
        if (sqlite3_open_v2(Database().path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_key(db, password.GetString(), password.GetLength()) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "SELECT * FROM [Skills] WHERE [Identifier] = ?", -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the benchmark database");
    }
    ~BareLookup() {
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }

    int PagesRead() {
        int current = 0, highest = 0;
        sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_MISS, &current, &highest, 0);
        return current;
    }

    void Run(benchmark::State& state) {
        int id = 0;
        int pagesBefore = 0;
        for (auto _ : state) {
            if (pagesBefore == 0) pagesBefore = PagesRead();  // after the first look-up filled the cache
            id = id % kHotIdentifiers + 1;
            sqlite3_bind_int(stmt, 1, id);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                // Read the same twelve columns the recordset binds, into values of their own.
                LONG identifier = sqlite3_column_int(stmt, 0);
                std::string texts[6];
                const int textColumns[6] = {1, 2, 3, 6, 7, 10};
                for (int i = 0; i < 6; ++i)
                    if (const unsigned char* t = sqlite3_column_text(stmt, textColumns[i]))
                        texts[i] = reinterpret_cast<const char*>(t);
                LONG numbers = sqlite3_column_int(stmt, 4) + sqlite3_column_int(stmt, 5) +
                               sqlite3_column_int(stmt, 8) + (sqlite3_column_int(stmt, 9) != 0) +
                               (sqlite3_column_int(stmt, 11) != 0);
                benchmark::DoNotOptimize(identifier + numbers + static_cast<LONG>(texts[0].size() + texts[3].size()));
            }
            sqlite3_reset(stmt);
        }
        state.counters["pages"] =
            benchmark::Counter(static_cast<double>(PagesRead() - pagesBefore), benchmark::Counter::kAvgIterations);
    }
};

// Each look-up is a read transaction of its own, as in the stand-in.
void BM_BarePreparedStatement(benchmark::State& state) { BareLookup().Run(state); }
BENCHMARK(BM_BarePreparedStatement);

// All look-ups inside one read transaction: what is left when the checks every read
// transaction makes of the file (its lock, its change counter, journal and write-ahead
// log files, its size) are not repeated. A host cannot work this way: a read
// transaction held open keeps any writer in another process from committing.
void BM_BarePreparedStatementInOneReadTransaction(benchmark::State& state) {
    BareLookup bare;
    sqlite3_exec(bare.db, "BEGIN", nullptr, nullptr, nullptr);
    bare.Run(state);
    sqlite3_exec(bare.db, "COMMIT", nullptr, nullptr, nullptr);
}
BENCHMARK(BM_BarePreparedStatementInOneReadTransaction);

// The first Open of a file: key derivation, which the connection cache pays once.
void BM_FirstOpen(benchmark::State& state) {
    SkillsDatabase& data = Database();
    for (auto _ : state) {
        AfxDaoTerm();
        CDaoDatabase db;
        db.Open(data.path.c_str(), FALSE, FALSE, data.connect);
    }
}
BENCHMARK(BM_FirstOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
