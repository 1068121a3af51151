// CFile over real files and CMemFile over memory: open modes, reading, writing,
// seeking, failures as CFileException causes, and an archive over each.
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/file.h"
#include "support/held_fifo.h"
#include "support/temp_dir.h"

// The writing CFile is closed inside its own scope, so the eleven bytes are in the file before a
// second CFile opens the same path for reading.
TEST(CFile, WritesReadsAndSeeks) {
    kwztest::TempDir dir;
    std::string path = dir.File("data.bin");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.Write("hello world", 11);
        EXPECT_EQ(file.GetLength(), 11u);
        EXPECT_EQ(file.GetFileName(), "data.bin");
        EXPECT_EQ(file.GetFilePath(), CString(path));
        file.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    char buf[16] = {};
    EXPECT_EQ(file.Read(buf, 5), 5u);
    EXPECT_STREQ(buf, "hello");
    // Seek returns the new position: 11 bytes less 5 from the end gives 6, the offset where
    // "world" starts.
    EXPECT_EQ(file.Seek(-5, CFile::end), 6u);
    EXPECT_EQ(file.Read(buf, sizeof buf), 5u);  // short at the end of the file
    EXPECT_EQ(std::string(buf, 5), "world");
    EXPECT_EQ(file.Read(buf, 1), 0u);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0u);
    // A seek before the start throws a CFileException; it does not stop at position 0.
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    EXPECT_THROW(file.Write("x", 1), CFileException);  // opened for reading only
}

TEST(CFile, CreateTruncatesUnlessToldNotTo) {
    kwztest::TempDir dir;
    std::string path = dir.File("keep.bin");
    // This temporary CFile is destroyed at the end of the statement, so "12345" is in the file
    // before the scoped open below.
    CFile(path.c_str(), CFile::modeCreate | CFile::modeWrite).Write("12345", 5);
    {
        // With modeNoTruncate, modeCreate keeps the five existing bytes, and SetLength can then
        // cut them to two.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        EXPECT_EQ(file.GetLength(), 5u);
        file.SetLength(2);
        EXPECT_EQ(file.GetLength(), 2u);
    }
    // Without modeNoTruncate the same modeCreate empties the two-byte file left by the block
    // above.
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CFile, FailuresCarryTheFrameworksCause) {
    kwztest::TempDir dir;
    struct Row {
        std::string path;
        UINT flags;
        int cause;
    };
    // Each path and its flags must give the same cause both from Open, which reports through its
    // return and the passed exception, and from the constructor, which throws it. A folder opened
    // for reading gives accessDenied, and an empty name gives badPath.
    const Row rows[] = {
        {dir.File("missing.bin"), CFile::modeRead, CFileException::fileNotFound},
        {dir.File("no/such/folder.bin"), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {dir.Path(), CFile::modeRead, CFileException::accessDenied},
        {"", CFile::modeRead, CFileException::badPath},
    };
    for (const Row& row : rows) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(row.path.c_str(), row.flags, &error)) << row.path;
        EXPECT_EQ(error.m_cause, row.cause) << row.path;
        try {
            CFile thrown(row.path.c_str(), row.flags);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << row.path;
        } catch (CFileException& e) {
            EXPECT_EQ(e.m_cause, row.cause) << row.path;
        }
    }
    // A default-constructed CFile has no file open, so reading from it throws.
    CFile closed;
    char c;
    EXPECT_THROW(closed.Read(&c, 1), CFileException);
}

TEST(CFile, OpensOnlyRegularFiles) {
    kwztest::TempDir dir;
    const kwztest::HeldFifo fifo(dir.File("pipe"));
    // The fifo, /dev/null and /dev/zero are refused in every mode, including create: the cause is
    // accessDenied, the name is kept in the exception and the handle stays hFileNull.
    for (const std::string& path : {fifo.Path(), std::string("/dev/null"), std::string("/dev/zero")}) {
        for (UINT flags : {UINT{CFile::modeRead}, UINT{CFile::modeWrite}, UINT{CFile::modeReadWrite},
                           UINT{CFile::modeCreate | CFile::modeWrite}}) {
            CFile file;
            CFileException error;
            EXPECT_FALSE(file.Open(path.c_str(), flags, &error)) << path << " " << flags;
            EXPECT_EQ(error.m_cause, CFileException::accessDenied) << path;
            EXPECT_EQ(error.m_strFileName, path.c_str());
            EXPECT_EQ(file.m_hFile, CFile::hFileNull);
        }
    }
}

TEST(CMemFile, GrowsOnWriteAndGivesItsBytesAway) {
    CMemFile file;
    file.Write("abc", 3);
    file.Seek(5, CFile::begin);
    // The seek to 5 goes past the end at 3, so writing there leaves offsets 3 and 4 as zeros and a
    // length of 6.
    file.Write("z", 1);  // the gap reads as zeros
    EXPECT_EQ(file.GetBytes(), (std::vector<BYTE>{'a', 'b', 'c', 0, 0, 'z'}));
    file.SeekToBegin();
    char buf[8];
    EXPECT_EQ(file.Read(buf, 8), 6u);
    EXPECT_EQ(file.Read(buf, 8), 0u);
    // From position 6, moving back 7 would land at -1, before the start, so it throws.
    EXPECT_THROW(file.Seek(-7, CFile::current), CFileException);
    // Cutting to 2 while the position is 6 pulls the position back to the new end.
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    // Detach hands over the bytes and leaves the memory file empty.
    EXPECT_EQ(file.Detach(), (std::vector<BYTE>{'a', 'b'}));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CArchive, OverARealFileWritesAndReadsBack) {
    kwztest::TempDir dir;
    std::string path = dir.File("character.kwz");
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        for (int i = 0; i < 5000; ++i) ar << i << CString("caf\u00E9");
        // The archive is closed while the CFile is still open, before the block ends.
        ar.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(ar.GetFile(), &file);
    for (int i = 0; i < 5000; ++i) {
        int n;
        CString s;
        ar >> n >> s;
        ASSERT_EQ(n, i);
        ASSERT_EQ(s, "caf\u00E9");
    }
    int extra;
    // Reading past the last pair throws a CArchiveException, not a CFileException.
    EXPECT_THROW(ar >> extra, CArchiveException);
}

TEST(CArchive, ClosingALoadingArchiveLeavesTheFileRightAfterWhatWasRead) {
    CMemFile file(std::vector<BYTE>{1, 0, 0, 0, 2, 0, 0, 0, 3});
    {
        CArchive ar(&file, CArchive::load);
        int first;
        ar >> first;
        ar.Close();
    }
    // Closing the archive must leave the file at 4, right after the one int that was read, and not
    // further on, whatever the archive may have taken from the file in advance.
    EXPECT_EQ(file.GetPosition(), 4u);
}
