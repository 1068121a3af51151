// CChar_Character (model/character.h), its protection per hit location: the covers text
// of every worn armor piece rewritten so each location has one number, and each piece's
// PD, DR and impaling adjustments merged into the ten location records (location 19
// collects texts instead).
#include <cstdint>
#include <limits>

#include "KWZUtilities.h"
#include "model/armor.h"
#include "model/character.h"
#include "platform/mainwnd.h"

namespace {

// The covers text's numbers brought to one number per location, replaced in this order
// (every occurrence each time). The detour through "33" keeps a 19 from being changed
// by the replacement of "9".
struct Replacement {
    const char* from;
    const char* to;
};
constexpr Replacement kLocationReplacements[] = {
    {"13", "12"}, {"14", "12"}, {"16", "15"}, {"18", "17"}, {"19", "33"},
    {"9", "17"},  {"33", "19"}, {"4", "3"},   {"8", "6"},
};

// Duplicates removed afterwards, one check at a time: when the number occurs more than
// once, its first occurrence followed by "/" goes.
constexpr const char* kDuplicateChecks[] = {"12", "12", "15", "17", "17", "3", "6"};

// The location numbers that reach each record (0-based: the first record is 0).
struct LocationRow {
    const char* number;
    int record;
};
constexpr LocationRow kLocationRecords[] = {
    {"5", 0},  {"3", 1},  {"4", 1},  {"20", 2}, {"17", 3},  {"18", 3},  {"9", 3},  {"10", 4}, {"11", 5},
    {"6", 6},  {"8", 6},  {"12", 7}, {"13", 7}, {"14", 7},  {"7", 8},   {"15", 9}, {"16", 9},
};
// The location whose texts are collected instead of merged.
constexpr const char* kTextLocation = "19";
// The record of location 20 takes the PD of the record of location 5 when it has none of
// its own; the latter's DR counts only when the host's location switch is on.
constexpr int kLocation5Record = 0;
constexpr int kLocation20Record = 2;
constexpr LONG kNoImpalingPD = -100;

// Sums and differences of numbers read from texts, kept within a LONG.
LONG Clamped(int64_t value) {
    if (value > std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
    if (value < std::numeric_limits<LONG>::min()) return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(value);
}

}  // namespace

CString CChar_Character::GetLocationNumbers(CString locationText) const {
    CString text = locationText;
    for (const Replacement& r : kLocationReplacements) text = ReplaceString(text, r.from, r.to, -1);
    for (const char* number : kDuplicateChecks)
        if (GetNumberOfOccurrences(text, number) > 1) text = ReplaceString(text, CString(number) + "/", "", 1);
    return text;
}

void CChar_Character::MergeArmorIntoLocations(CString locationNumber, CString pd, CString dr, CString impalingPD,
                                              CString impalingDR) {
    const LONG piecePD = StringtoLong(pd);
    const LONG pieceDR = StringtoLong(dr);
    const LONG pieceImpalingPD = impalingPD.IsEmpty() ? 0 : StringtoLong(impalingPD);
    const LONG pieceImpalingDR = impalingDR.IsEmpty() ? 0 : StringtoLong(impalingDR);

    if (locationNumber == kTextLocation) {
        m_locationTextsA.Add(pd);
        m_locationTextsB.Add(dr);
        return;
    }
    LocationRecord* record = nullptr;
    for (const LocationRow& row : kLocationRecords)
        if (locationNumber == row.number) record = &m_locations[row.record];
    if (!record) return;

    const LONG pdBefore = record->pd;
    if (record->impalingPD < pieceImpalingPD) {
        record->impalingPD = pieceImpalingPD;
    } else if (pdBefore < piecePD && pieceImpalingPD != kNoImpalingPD && pieceImpalingPD != 0 &&
               static_cast<int64_t>(piecePD) + pieceImpalingPD < pdBefore) {
        record->impalingPD = Clamped(static_cast<int64_t>(piecePD) + pieceImpalingPD - pdBefore);
    }
    record->impalingDR = Clamped(static_cast<int64_t>(record->impalingDR) + pieceImpalingDR);
    if (piecePD > record->pd) record->pd = piecePD;
    record->dr = Clamped(static_cast<int64_t>(record->dr) + pieceDR);
}

void CChar_Character::RecalculateLocationArmor() {
    ResetLocationRecords();
    m_locationTextsA.RemoveAll();
    m_locationTextsB.RemoveAll();
    for (int i = 0; i < m_pArmor->GetSize(); ++i) {
        auto* piece = static_cast<CChar_Equipment_Armor*>(m_pArmor->GetAt(i));
        if (!piece || !piece->IsWorn()) continue;
        piece->GetName();  // on first use this reads the piece's protection texts from its row
        const CString covers = GetLocationNumbers(piece->GetCovers());
        const CString pd = piece->GetPD(), dr = piece->GetDR();
        const CString impalingPD = piece->GetImpalingPD(), impalingDR = piece->GetImpalingDR();
        // Every part between the "/" separators, the last one included.
        int start = 0;
        for (int slash = covers.Find('/', start); slash >= 0; slash = covers.Find('/', start)) {
            MergeArmorIntoLocations(covers.Mid(start, slash - start), pd, dr, impalingPD, impalingDR);
            start = slash + 1;
        }
        MergeArmorIntoLocations(covers.Mid(start), pd, dr, impalingPD, impalingDR);
    }
    if (m_locations[kLocation20Record].pd == 0) {
        m_locations[kLocation20Record].pd = m_locations[kLocation5Record].pd;
        m_locations[kLocation20Record].impalingPD = m_locations[kLocation5Record].impalingPD;
    }
    if (AfxGetMainWndOptions().m_bLocation == 0) {
        m_locations[kLocation5Record].dr = 0;
        m_locations[kLocation5Record].impalingDR = 0;
    }
}
