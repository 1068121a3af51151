// Object records: new-class tags, class and object references in one numbering, the
// null object, the big-index escape; and the refusals of damaged or hostile input,
// which raise CArchiveException with the right cause and leave no object behind.
#include <gtest/gtest.h>

#include <set>

#include "archive_test_classes.h"
#include "support/archive_bytes.h"

using namespace kwztest;

namespace {

// The bytes CTestItem::Serialize writes for one item: the LONG value, then the name in the
// archive's text form.
Bytes ItemBody(LONG value, const std::string& name) { return Long(value) + ShortText(name); }

// Loads one CObArray record; returns the array (caller deletes) or throws.
CObArray* LoadArray(const Bytes& bytes, BOOL allowReferences = TRUE, int bufSize = 4096) {
    // Stays null if the load throws; the throw then leaves this function, so a caller never gets a
    // half-read array from here.
    CObArray* array = nullptr;
    LoadFromBytes(
        bytes,
        [&](CArchive& ar) {
            // Set before the extraction, so it governs every object reference met anywhere in this
            // one load.
            ar.AllowObjectReferences(allowReferences);
            ar >> array;
        },
        bufSize);
    return array;
}

// Deletes the elements of an array that may hold one object twice, then the array.
void DeleteDistinct(CObArray* array) {
    std::set<CObject*> seen;
    for (int i = 0; i < array->GetSize(); ++i)
        if (seen.insert(array->GetAt(i)).second) delete array->GetAt(i);
    delete array;
}

// Returns the CArchiveException cause of a failed load, or -1 when the bytes load fully; a
// successful load's tree is freed so the live count stays right.
int CauseOfLoading(const Bytes& bytes, BOOL allowReferences = TRUE, int bufSize = 4096) {
    try {
        CObArray* array = LoadArray(bytes, allowReferences, bufSize);
        DeleteOwnedTree(array);
    } catch (CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

// Objects on a test's stack are destroyed before TearDown runs, so the count checks what the test
// created on the heap or got from a load.
class ArchiveObjects : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(LiveTestObjects(), 0) << "test objects left behind"; }
};

}  // namespace

TEST_F(ArchiveObjects, AListOfTwoObjectsOfOneClassWritesTheClassOnceThenReferencesIt) {
    Bytes golden = NewClass("CObArray") + Word(2)               // class 1, object 2
                   + NewClass("CTestItem") + ItemBody(5, "one")  // class 3, object 4
                   + Word(0x8003) + ItemBody(6, "two");          // object 5 of class 3
    CTestItem one(5, "one"), two(6, "two");
    CObArray list;
    list.Add(&one);
    list.Add(&two);
    // Indexes are shared by classes and objects: the CObArray class is 1 and the list 2, CTestItem
    // is 3 and the first item 4, and 0x8003 is a class reference (top bit set) to class 3.
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &list; }), golden);

    CObArray* read = LoadArray(golden);
    ASSERT_EQ(read->GetSize(), 2);
    auto* first = static_cast<CTestItem*>(read->GetAt(0));
    auto* second = static_cast<CTestItem*>(read->GetAt(1));
    EXPECT_EQ(first->GetRuntimeClass()->m_lpszClassName, std::string("CTestItem"));
    EXPECT_EQ(first->m_nValue, 5);
    EXPECT_EQ(second->m_strName, "two");
    // Storing the loaded array gives the same bytes, so the load rebuilt the same classes and the
    // same numbering.
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << read; }), golden);
    DeleteOwnedTree(read);
}

TEST_F(ArchiveObjects, NullObjectsAndBackReferencesRoundTrip) {
    CTestItem item(9, "same");
    CObArray list;
    list.Add(nullptr);
    list.Add(&item);
    list.Add(&item);  // written again as a reference to object 4
    // Word(0) is the null tag and takes no index, so the item is still object 4 and its second
    // appearance is the plain tag Word(4).
    Bytes golden = NewClass("CObArray") + Word(3) + Word(0) + NewClass("CTestItem") + ItemBody(9, "same") + Word(4);
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &list; }), golden);

    CObArray* read = LoadArray(golden);
    ASSERT_EQ(read->GetSize(), 3);
    EXPECT_EQ(read->GetAt(0), nullptr);
    // Both slots point at one object, which is why this array is freed with DeleteDistinct.
    EXPECT_EQ(read->GetAt(1), read->GetAt(2));
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << read; }), golden);
    DeleteDistinct(read);
}

TEST_F(ArchiveObjects, AnObjectMayReferToItselfWhileItIsRead) {
    CTestHolder holder;
    holder.m_pChild = &holder;
    // The holder is object 2 and its child tag Word(2) refers to it; Long(7) is the default
    // m_nTail.
    Bytes golden = NewClass("CTestHolder") + ShortText("") + Word(2) + Long(7);
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &holder; }), golden);
    holder.m_pChild = nullptr;

    CObject* read = nullptr;
    // The reference to object 2 can resolve during the holder's own Serialize, so the holder gets
    // its index before its fields are read.
    LoadFromBytes(golden, [&](CArchive& ar) { ar >> read; });
    auto* loaded = static_cast<CTestHolder*>(read);
    EXPECT_EQ(loaded->m_pChild, loaded);
    EXPECT_FALSE(loaded->m_bOwnsChild);  // a reference is never handed over
    delete loaded;
}

TEST_F(ArchiveObjects, IndexesFrom0x7FFFOnUseTheBigTagWithADWord) {
    const int kItems = 0x8000;  // objects 4 .. 0x8003
    std::vector<std::unique_ptr<CTestItem>> items;
    CObArray list;
    for (int i = 0; i < kItems; ++i) {
        items.push_back(std::make_unique<CTestItem>(i, ""));
        list.Add(items.back().get());
    }
    list.Add(items.back().get());  // object 0x8003 again
    CTestHolder first, second;      // class 0x8004, objects 0x8005 and 0x8006

    Bytes golden = NewClass("CObArray") + Word(kItems + 1) + NewClass("CTestItem") + ItemBody(0, "");
    for (int i = 1; i < kItems; ++i) golden += Word(0x8003) + ItemBody(i, "");
    // The repeated last item is object 0x8003, which the 15-bit tag cannot hold, so the escape
    // 0x7FFF comes first, then a DWORD index without the top bit.
    golden += Word(0x7FFF) + DWord(0x8003);                                      // object reference
    // A new-class tag carries no index, so CTestHolder keeps the ordinary new-class form even
    // though it becomes index 0x8004.
    golden += NewClass("CTestHolder") + ShortText("") + Word(0) + Long(7);
    // A class reference in the big form sets the top bit of the DWORD: 0x80000000 | 0x8004 refers
    // back to class CTestHolder.
    golden += Word(0x7FFF) + DWord(0x80008004) + ShortText("") + Word(0) + Long(7);  // class reference

    Bytes stored = StoreToBytes([&](CArchive& ar) { ar << &list << &first << &second; });
    ASSERT_EQ(stored, golden);

    CObArray* array = nullptr;
    CObject* a = nullptr;
    CObject* b = nullptr;
    LoadFromBytes(golden, [&](CArchive& ar) { ar >> array >> a >> b; });
    ASSERT_EQ(array->GetSize(), kItems + 1);
    // The last slot is the same object as the one before it, rebuilt from the big object
    // reference.
    EXPECT_EQ(array->GetAt(kItems), array->GetAt(kItems - 1));
    EXPECT_EQ(b->GetRuntimeClass()->m_lpszClassName, std::string("CTestHolder"));
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << array << a << b; }), golden);
    DeleteDistinct(array);
    delete a;
    delete b;
}

TEST_F(ArchiveObjects, StringArraysAndLargeCountsRoundTrip) {
    CStringArray texts;
    texts.Add("a");
    texts.Add("\u03A9");
    // "a" is one length byte and the byte itself; the omega is outside Windows-1252, so it takes
    // the Unicode marker FF FE FF, a length of 1 unit and its UTF-16LE bytes.
    Bytes golden = NewClass("CStringArray") + Word(2) + Hex("01 61  FF FE FF 01 A9 03");
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &texts; }), golden);

    CStringArray many;
    many.SetSize(0xFFFF);
    // The count 0xFFFF needs the escape WORD FFFF and then the DWORD 0x0000FFFF; each empty string
    // is a single 00 length byte.
    Bytes manyGolden = NewClass("CStringArray") + Hex("FF FF FF FF 00 00") + Bytes(0xFFFF, 0x00);
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &many; }), manyGolden);

    for (const Bytes& bytes : {golden, manyGolden}) {
        CStringArray* read = nullptr;
        LoadFromBytes(bytes, [&](CArchive& ar) { ar >> read; });
        EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << read; }), bytes);
        delete read;
    }
}

TEST_F(ArchiveObjects, ReadObjectTellsNewObjectsFromReferences) {
    // CTestItem is class 1 and the item object 2, then Word(2) refers back to it and Word(0) is
    // the null object.
    Bytes bytes = NewClass("CTestItem") + ItemBody(1, "a") + Word(2) + Word(0);
    LoadFromBytes(bytes, [](CArchive& ar) {
        BOOL created = FALSE;
        CObject* fresh = ar.ReadObject(RUNTIME_CLASS(CTestItem), &created);
        EXPECT_TRUE(created);
        // Asking for CObject accepts the CTestItem reference, and the flag is FALSE because no new
        // object was made.
        CObject* again = ar.ReadObject(RUNTIME_CLASS(CObject), &created);
        EXPECT_FALSE(created);
        EXPECT_EQ(again, fresh);
        // A null class pointer accepts any class; a null tag yields nullptr with the flag FALSE.
        EXPECT_EQ(ar.ReadObject(nullptr, &created), nullptr);
        EXPECT_FALSE(created);
        delete fresh;
    });
}

TEST_F(ArchiveObjects, AVersionableClassReadsOlderSchemas) {
    struct Row {
        WORD schema;
        Bytes body;
        LONG second;
    };
    // Schema 1 carries only the first LONG, so m_nSecond keeps its default 0; schema 2 carries
    // both.
    const Row rows[] = {{1, Long(11), 0}, {2, Long(11) + Long(22), 22}};
    for (const Row& row : rows) {
        CObject* read = nullptr;
        LoadFromBytes(NewClass("CTestVersioned", row.schema) + row.body, [&](CArchive& ar) { ar >> read; });
        auto* v = static_cast<CTestVersioned*>(read);
        EXPECT_EQ(v->m_nLoadedSchema, row.schema);
        EXPECT_EQ(v->m_nFirst, 11);
        EXPECT_EQ(v->m_nSecond, row.second);
        delete v;
    }
    // Stored with its schema number, without the flag.
    CTestVersioned v;
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &v; }), NewClass("CTestVersioned", 2) + Long(0) + Long(0));
}

TEST_F(ArchiveObjects, DamagedRecordsRaiseTheRightCause) {
    const Bytes array = NewClass("CObArray");
    struct Row {
        const char* what;
        Bytes bytes;
        int cause;
    };
    // The rows include non-minimal cases: a CTestItem where LoadArray asks for CObArray, class
    // reference 0, a tag 0x8002 pointing at the array object rather than a class, and counts or
    // text lengths larger than the input, which end in endOfFile.
    const Row rows[] = {
        {"empty input", {}, CArchiveException::endOfFile},
        {"unknown class", NewClass("CNoSuchClass") + Word(0), CArchiveException::badClass},
        {"unknown element class", array + Word(1) + NewClass("CNoSuchClass"), CArchiveException::badClass},
        {"class name of 64 characters", NewClass(std::string(64, 'C')), CArchiveException::badClass},
        {"class name with a NUL inside", NewClass(std::string("CObArray\0x", 10)) + Word(0), CArchiveException::badClass},
        {"class not serializable", NewClass("CTestDynamicOnly"), CArchiveException::badClass},
        {"wrong schema", NewClass("CObArray", 1) + Word(0), CArchiveException::badSchema},
        {"wrong class requested", NewClass("CTestItem") + ItemBody(1, "a"), CArchiveException::badClass},
        {"absurd count", array + Hex("FF FF FF FF FF FF") + Word(0), CArchiveException::endOfFile},
        {"count beyond the input", array + Word(3) + Word(0) + Word(0), CArchiveException::endOfFile},
        {"absurd text length in an element", array + Word(1) + NewClass("CTestItem") + Long(1) + Hex("FF FF FF FF FF FF 7F"),
         CArchiveException::endOfFile},
        {"class reference to nothing", Word(0x8005), CArchiveException::badIndex},
        {"class reference 0", Word(0x8000), CArchiveException::badIndex},
        {"object tag where a new object is needed", Word(7), CArchiveException::badIndex},
        {"object reference to nothing", array + Word(1) + Word(9), CArchiveException::badIndex},
        {"class reference to an object", array + Word(1) + Word(0x8002), CArchiveException::badIndex},
        {"object reference to a class", array + Word(1) + Word(1), CArchiveException::badIndex},
        {"big class reference to nothing", array + Word(1) + Word(0x7FFF) + DWord(0xFFFFFFFF), CArchiveException::badIndex},
        {"big object reference to nothing", array + Word(1) + Word(0x7FFF) + DWord(0x7FFFFFFF), CArchiveException::badIndex},
        {"unknown class inside an element",
         array + Word(1) + NewClass("CTestHolder") + ShortText("") + NewClass("CNoSuchClass"), CArchiveException::badClass},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CauseOfLoading(row.bytes), row.cause) << row.what;
        // Checked after each row, so every failed load must have freed whatever it had already
        // created.
        EXPECT_EQ(LiveTestObjects(), 0) << row.what;
    }
}

TEST_F(ArchiveObjects, InputCutAtAnyByteRaisesEndOfFileAndFreesEverythingRead) {
    // A list holding a holder (with a list of two items and a null), an item, a list
    // straight inside the list, and holders nested three deep.
    auto* inner = new CObArray;
    inner->Add(new CTestItem(1, "caf\u00E9"));
    inner->Add(new CTestItem(2, "\u03A9"));
    inner->Add(nullptr);
    auto* holder = new CTestHolder;
    holder->m_strLabel = "outer";
    holder->m_pChild = inner;
    holder->m_bOwnsChild = TRUE;
    auto* nestedList = new CObArray;
    nestedList->Add(new CTestItem(4, "nested"));
    auto* deep = new CTestHolder;
    deep->m_pChild = new CTestHolder;
    deep->m_bOwnsChild = TRUE;
    static_cast<CTestHolder*>(deep->m_pChild)->m_pChild = new CTestItem(5, "deep");
    static_cast<CTestHolder*>(deep->m_pChild)->m_bOwnsChild = TRUE;
    CObArray list;
    list.Add(holder);
    list.Add(new CTestItem(3, "x"));
    list.Add(nestedList);
    list.Add(deep);
    Bytes whole = StoreToBytes([&](CArchive& ar) { ar << &list; });
    // DeleteOwnedTree frees the nested arrays, and each holder frees its child in its destructor
    // because m_bOwnsChild is TRUE.
    for (int i = 0; i < list.GetSize(); ++i) DeleteOwnedTree(list[i]);
    ASSERT_EQ(LiveTestObjects(), 0);

    // The 128-byte buffer makes many cuts fall next to buffer refills as well as inside values.
    for (int bufSize : {4096, 128}) {
        // Every proper prefix, the empty one included, must fail with endOfFile and leave no live
        // test object.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            ASSERT_EQ(CauseOfLoading(part, TRUE, bufSize), CArchiveException::endOfFile) << "cut at " << cut;
            ASSERT_EQ(LiveTestObjects(), 0) << "cut at " << cut;
        }
    }
    CObArray* read = LoadArray(whole);
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << read; }), whole);
    DeleteOwnedTree(read);
}

TEST_F(ArchiveObjects, NestingIsLimitedTo1000ObjectsDeep) {
    // Each further level is Word(0x8001), a class reference to CObArray (class 1), with a count of
    // 1, and the innermost slot is the null tag, so depth arrays are nested.
    auto nestedLists = [](int depth) {
        Bytes bytes = NewClass("CObArray") + Word(1);
        for (int i = 1; i < depth; ++i) bytes += Word(0x8001) + Word(1);
        return bytes + Word(0);
    };
    CObArray* deepest = LoadArray(nestedLists(CArchive::kMaxDepth));
    // Recurses through all kMaxDepth arrays.
    DeleteOwnedTree(deepest);
    EXPECT_EQ(CauseOfLoading(nestedLists(CArchive::kMaxDepth + 1)), CArchiveException::badIndex);
    // A far deeper input gets the same cause as one level too many.
    EXPECT_EQ(CauseOfLoading(nestedLists(100000)), CArchiveException::badIndex);
}

TEST_F(ArchiveObjects, StoringDeeperThanCanBeReadIsRefused) {
    auto chain = [](int depth) {
        auto* top = new CTestHolder;
        CTestHolder* last = top;
        for (int i = 1; i < depth; ++i) {
            auto* next = new CTestHolder;
            last->m_pChild = next;
            last->m_bOwnsChild = TRUE;
            last = next;
        }
        // The top holder owns the chain, so its destructor frees every level when the unique_ptr
        // goes.
        return std::unique_ptr<CTestHolder>(top);
    };
    auto fits = chain(CArchive::kMaxDepth);
    Bytes bytes = StoreToBytes([&](CArchive& ar) { ar << fits.get(); });
    CObject* read = nullptr;
    LoadFromBytes(bytes, [&](CArchive& ar) { ar >> read; });
    // Each loaded holder read its child as a new object and owns it, so this delete frees the
    // whole loaded chain.
    delete read;

    auto tooDeep = chain(CArchive::kMaxDepth + 1);
    try {
        StoreToBytes([&](CArchive& ar) { ar << tooDeep.get(); });
        ADD_FAILURE() << "stored";
    } catch (CArchiveException& e) {
        // The store is refused as the depth is exceeded, with the generic cause, rather than
        // writing bytes that could not be read back.
        EXPECT_EQ(e.m_cause, CArchiveException::generic);
    }
}

TEST_F(ArchiveObjects, OwnersMayRefuseReferencesSoNoObjectGetsTwoOwners) {
    Bytes shared = NewClass("CObArray") + Word(2) + NewClass("CTestItem") + ItemBody(1, "a") + Word(4);
    // Word(4) is a second reference to the item, so with references refused it is badIndex.
    EXPECT_EQ(CauseOfLoading(shared, FALSE), CArchiveException::badIndex);
    Bytes selfInList = NewClass("CObArray") + Word(1) + Word(2);
    // Word(2) would put the array inside itself.
    EXPECT_EQ(CauseOfLoading(selfInList, FALSE), CArchiveException::badIndex);
    Bytes nulls = NewClass("CObArray") + Word(2) + Word(0) + Word(0);
    // Null tags are not references, so they still load with references refused.
    CObArray* read = LoadArray(nulls, FALSE);
    EXPECT_EQ(read->GetSize(), 2);
    delete read;
}

TEST_F(ArchiveObjects, AfterAnObjectFailedToLoadTheArchiveReadsNoMoreObjects) {
    // The item's LONG is present but its text is missing, so the load fails inside the nested
    // object.
    Bytes bytes = NewClass("CTestHolder") + ShortText("h") + NewClass("CTestItem") + Long(1);  // cut in the item
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
    try {
        // After a failure the archive refuses every further object read with the generic cause;
        // TearDown also shows the partly read holder and item were freed.
        ar.ReadObject(nullptr);
        ADD_FAILURE();
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::generic);
    }
}

TEST_F(ArchiveObjects, StoringAnObjectWithoutSerialRecordIsNotSupported) {
    CTestDynamicOnly object;
    // CTestDynamicOnly has no serial record, so storing it throws CNotSupportedException instead
    // of CArchiveException.
    EXPECT_THROW(StoreToBytes([&](CArchive& ar) { ar << &object; }), CNotSupportedException);
}

TEST_F(ArchiveObjects, LoadingIntoAnArrayOverwritesItsSlotsAsTheFrameworkDoes) {
    CTestItem a(1, "a"), b(2, "b"), c(3, "c");
    CObArray array;
    array.Add(&a);
    array.Add(&b);
    array.Add(&c);
    // Serialize on the array reads its count and elements directly with no class record for the
    // array, so CTestItem becomes class 1 and its item object 2.
    Bytes two = Word(2) + NewClass("CTestItem") + ItemBody(7, "n") + Word(0);
    LoadFromBytes(two, [&](CArchive& ar) { array.Serialize(ar); });
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(static_cast<CTestItem*>(array[0])->m_nValue, 7);
    EXPECT_EQ(array[1], nullptr);
    // Four are live: a, b and c, which the load overwrote without deleting, and the one new item.
    EXPECT_EQ(LiveTestObjects(), 4);  // the old elements were dropped, not deleted
    delete array[0];

    // A failed load keeps what it read in the slots, so the array's owner frees it.
    CObArray member;
    // Count 3, item 2, a reference to it, then a class reference to CTestItem whose body is
    // missing, so the third slot is never filled.
    Bytes cut = Word(3) + NewClass("CTestItem") + ItemBody(8, "m") + Word(2) + Word(0x8001);
    EXPECT_THROW(LoadFromBytes(cut, [&](CArchive& ar) { member.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(member.GetSize(), 3);
    EXPECT_EQ(static_cast<CTestItem*>(member[0])->m_nValue, 8);
    EXPECT_EQ(member[1], member[0]);
    EXPECT_EQ(member[2], nullptr);
    delete member[0];
}

TEST_F(ArchiveObjects, AStringArrayThatFailsToLoadStaysAsItWas) {
    CStringArray texts;
    texts.Add("kept");
    // Only one of the two texts is present; unlike the CObArray case, the old contents survive the
    // failed load.
    EXPECT_THROW(LoadFromBytes(Word(2) + ShortText("new"), [&](CArchive& ar) { texts.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(texts.GetSize(), 1);
    EXPECT_EQ(texts[0], "kept");
}

TEST_F(ArchiveObjects, AGraphOfObjectsThatOwnNothingIsFreedByTheArchive) {
    // A list holding an item twice and a holder that points back at the list; the
    // holder owns nothing it read, since both are references.
    Bytes graph = NewClass("CObArray") + Word(3) + NewClass("CTestItem") + ItemBody(1, "a") + Word(4) +
                  NewClass("CTestHolder") + ShortText("h") + Word(2) + Long(3);
    // The cuts give the whole graph, a cut inside the holder's tail LONG, and a cut after 20
    // bytes.
    for (size_t cut : {graph.size(), graph.size() - 2, size_t(20)}) {
        Bytes part(graph.begin(), graph.begin() + static_cast<std::ptrdiff_t>(cut));
        CMemFile file(part);
        CArchive ar(&file, CArchive::load);
        try {
            CObArray* list = nullptr;
            ar >> list;
            // Reaching this line means the load succeeded, which only the uncut input may do.
            EXPECT_EQ(cut, graph.size());
            EXPECT_EQ(static_cast<CTestHolder*>(list->GetAt(2))->m_pChild, list);
        } catch (CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
        // Nothing in the graph owns what it read, so the archive frees every object it created,
        // whether or not the load finished.
        ar.DeleteLoadedObjects();
        EXPECT_EQ(LiveTestObjects(), 0) << "cut at " << cut;
        // A further object read throws in every case.
        EXPECT_THROW(ar.ReadObject(nullptr), CArchiveException);
    }
}

namespace {

// CTestItem as another module holds it: a class record of its own under the same name.
class CTestItemOfOtherModule : public CTestItem {
public:
    using CTestItem::CTestItem;
    // A second record at another address but under the same name, creating objects through
    // CTestItem's factory.
    const CRuntimeClass* GetRuntimeClass() const override { return &s_record; }
    static const CRuntimeClass s_record;
};
const CRuntimeClass CTestItemOfOtherModule::s_record = {"CTestItem", sizeof(CTestItem), 0, &CTestItem::CreateObject,
                                                        RUNTIME_CLASS(CObject)};

}  // namespace

TEST_F(ArchiveObjects, ClassRecordsOfOneNameFromTwoModulesAreOneClass) {
    CTestItem mine(1, "a");
    CTestItemOfOtherModule theirs(2, "b");
    CObArray list;
    list.Add(&mine);
    list.Add(&theirs);
    Bytes expected = NewClass("CObArray") + Word(2) + NewClass("CTestItem") + ItemBody(1, "a") + Word(0x8003) + ItemBody(2, "b");
    // Both items share one class record and the second gets a class reference, so classes are
    // matched by name, not by record address.
    EXPECT_EQ(StoreToBytes([&](CArchive& ar) { ar << &list; }), expected);
}
