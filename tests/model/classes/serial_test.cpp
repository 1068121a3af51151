// The serial conventions: versions, owned objects and lists replaced on load, and what a
// damaged or hostile record may not do (wrong kinds, shared objects, nulls).
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/note.h"
#include "storage/serial.h"

// A holder of one owned note and an owned list of notes, stored as model classes store
// theirs.
class CTestNoteHolder : public CKWZBaseObject {
    DECLARE_SERIAL(CTestNoteHolder)

public:
    CTestNoteHolder() : m_pNote(new CChar_Note), m_pNotes(new CObArray) {}
    ~CTestNoteHolder() override {
        delete m_pNote;
        DeleteArrayElements(m_pNotes);
        delete m_pNotes;
    }
    void Serialize(CArchive& ar) override {
        CKWZBaseObject::Serialize(ar);
        if (ar.IsStoring()) {
            WriteOwned(ar, m_pNote);
            WriteOwned(ar, m_pNotes);
        } else {
            ReadOwnedObject(ar, m_pNote);
            ReadOwnedList(ar, m_pNotes, {RUNTIME_CLASS(CChar_Note)});
        }
    }

    CChar_Note* m_pNote;
    CObArray* m_pNotes;
};

IMPLEMENT_SERIAL(CTestNoteHolder, CKWZBaseObject, 0)

namespace {

using modeltest::Bytes;

CChar_Note* NewNote(const char* text) {
    auto* note = new CChar_Note;
    note->SetText(text);
    return note;
}

// Loads bytes into an existing holder (as a class reads its members on load).
void LoadInto(CTestNoteHolder& holder, const Bytes& bytes) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    holder.Serialize(ar);
}

int ArchiveCause(const std::function<void()>& load) {
    try {
        load();
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return CArchiveException::none;
}

TEST(SerializeVersion, HandsBackTheStoredVersionAndLeavesTheCurrentOne) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int number = 7;
        CString text = "0.9";
        EXPECT_EQ(SerializeVersion(ar, number, 2), 7);
        EXPECT_EQ(number, 2);
        EXPECT_EQ(SerializeVersion(ar, text, "1.1"), "0.9");
        EXPECT_EQ(text, "1.1");
        ar.Close();
    }
    CMemFile input(file.GetBytes());
    CArchive ar(&input, CArchive::load);
    int number = 0;
    CString text;
    EXPECT_EQ(SerializeVersion(ar, number, 2), 7);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(SerializeVersion(ar, text, "1.1"), "0.9");
    EXPECT_EQ(text, "1.1");
}

TEST(OwnedOnLoad, ReadObjectAndListReplaceTheMembers) {
    CTestNoteHolder stored;
    stored.m_pNote->SetText("single");
    stored.m_pNotes->Add(NewNote("first"));
    stored.m_pNotes->Add(NewNote("second"));
    auto loaded = modeltest::RoundTrip(stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_pNote->GetText(), "single");
    ASSERT_EQ(loaded->m_pNotes->GetSize(), 2);
    EXPECT_EQ(static_cast<CChar_Note*>(loaded->m_pNotes->GetAt(1))->GetText(), "second");

    // Loading into a holder that already has a note and a list replaces both; the old
    // ones are deleted (the sanitizer build sees any leak).
    CTestNoteHolder holder;
    holder.m_pNotes->Add(NewNote("old"));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stored.Serialize(ar);
        ar.Close();
    }
    LoadInto(holder, file.GetBytes());
    EXPECT_EQ(holder.m_pNote->GetText(), "single");
    ASSERT_EQ(holder.m_pNotes->GetSize(), 2);
    EXPECT_EQ(static_cast<CChar_Note*>(holder.m_pNotes->GetAt(0))->GetText(), "first");
}

// The members written by hand: a note record and a list record.
Bytes HolderFields(const CObject* note, const CObject* list) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << note << list;
        ar.Close();
    }
    return file.GetBytes();
}

TEST(OwnedOnLoad, NullRecordsGiveADefaultObjectAndAnEmptyList) {
    CTestNoteHolder holder;
    holder.m_pNotes->Add(NewNote("old"));
    LoadInto(holder, HolderFields(nullptr, nullptr));
    ASSERT_TRUE(holder.m_pNote);
    EXPECT_EQ(holder.m_pNote->GetText(), "");
    ASSERT_TRUE(holder.m_pNotes);
    EXPECT_EQ(holder.m_pNotes->GetSize(), 0);
}

TEST(OwnedOnLoad, AnObjectOfAnotherClassIsRefused) {
    CKWZBaseObject notANote;
    CObArray list;
    CTestNoteHolder holder;
    EXPECT_EQ(ArchiveCause([&] { LoadInto(holder, HolderFields(&notANote, &list)); }), CArchiveException::badClass);
    EXPECT_TRUE(holder.m_pNote) << "the member keeps what it held";
}

TEST(OwnedOnLoad, AListElementOfAnotherKindIsRefusedAndNothingLeaks) {
    CChar_Note note;
    CObArray list;
    list.Add(NewNote("a note"));
    list.Add(new CKWZBaseObject);  // not a kind the list may hold
    CTestNoteHolder holder;
    holder.m_pNotes->Add(NewNote("kept"));
    const Bytes bytes = HolderFields(&note, &list);
    CKWZBaseObject::DeleteArrayElements(&list);
    EXPECT_EQ(ArchiveCause([&] { LoadInto(holder, bytes); }), CArchiveException::badClass);
    ASSERT_EQ(holder.m_pNotes->GetSize(), 1);
    EXPECT_EQ(static_cast<CChar_Note*>(holder.m_pNotes->GetAt(0))->GetText(), "kept");
}

TEST(OwnedOnLoad, ANullListElementIsLeftOutOfTheList) {
    CChar_Note note;
    CObArray list;
    const std::initializer_list<CChar_Note*> elements = {nullptr, NewNote("first"), nullptr,
                                                         nullptr, NewNote("second"), nullptr};
    for (CChar_Note* element : elements) list.Add(element);
    const Bytes bytes = HolderFields(&note, &list);
    CKWZBaseObject::DeleteArrayElements(&list);
    CTestNoteHolder holder;
    LoadInto(holder, bytes);
    ASSERT_EQ(holder.m_pNotes->GetSize(), 2);
    EXPECT_EQ(static_cast<CChar_Note*>(holder.m_pNotes->GetAt(0))->GetText(), "first");
    EXPECT_EQ(static_cast<CChar_Note*>(holder.m_pNotes->GetAt(1))->GetText(), "second");
}

TEST(OwnedOnLoad, AFileCannotMakeTwoOwnersShareAnObject) {
    // The same note written as the single note and again in the list: the second
    // time it is a reference to the first, which an owner may not take.
    CChar_Note shared;
    CObArray list;
    list.Add(&shared);
    CTestNoteHolder holder;
    EXPECT_EQ(ArchiveCause([&] { LoadInto(holder, HolderFields(&shared, &list)); }), CArchiveException::badIndex);

    // Twice in one list, likewise.
    CObArray twice;
    twice.Add(&shared);
    twice.Add(&shared);
    CTestNoteHolder other;
    EXPECT_EQ(ArchiveCause([&] { LoadInto(other, HolderFields(nullptr, &twice)); }), CArchiveException::badIndex);
}

TEST(OwnedOnLoad, ATruncatedRecordFailsWithoutLeaking) {
    CTestNoteHolder stored;
    stored.m_pNotes->Add(NewNote("first"));
    stored.m_pNotes->Add(NewNote("second"));
    const Bytes full = modeltest::Store(&stored);
    for (size_t length = 1; length < full.size(); ++length) {
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_NE(ArchiveCause([&] { modeltest::Load<CTestNoteHolder>(cut); }), CArchiveException::none)
            << "cut at " << length;
    }
}

}  // namespace
