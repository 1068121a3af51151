// CChar_Transportation_Animal: the load table, the move penalty, the damage texts by
// strength and the per-location protection of the worn barding.
#include "model/transport_animal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <iterator>

#include "KWZUtilities.h"
#include "model/armor.h"
#include "model/damage_dice.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Transportation_Animal, CChar_Transportation, 0)

namespace {

// The animal's load levels, None to X-hvy: the strength multiplier of each level's
// limit and the number shown with it, which is also the move penalty at that load.
struct LoadLevel {
    LONG multiplier;
    LONG number;
};
// Worked example with ST 10: the limits are 20, 60, 100, 150 and 200. A carried weight of 61 is
// over Light's 60 but within Medium's 100, so the number shown and the move penalty are 4.
constexpr LoadLevel kLoadLevels[] = {{2, 0}, {6, 2}, {10, 4}, {15, 6}, {20, 8}};

// Armor locations mapped onto the animal's: every occurrence replaced, in this order.
struct Replacement {
    const char* from;
    const char* to;
};
// Because "7" and "8" both become "9", one covers text can hold the same code several times. For
// example, "7/8" becomes "9/9", and the duplicate pass below then turns it into "9".
constexpr Replacement kLocationReplacements[] = {{"3", "4"}, {"7", "9"}, {"8", "9"}, {"10", "11"}};

// Locations that the mapping may double: while the code occurs more than once (at most
// `times` times), the first code + "/" is removed.
struct Duplicate {
    const char* code;
    int times;
};
// "9" can be produced from "7", "8" and "9" itself, so it may occur three times and needs up to
// two removals. "4" and "11" can each occur at most twice.
constexpr Duplicate kLocationDuplicates[] = {{"4", 1}, {"9", 2}, {"11", 1}};

// The record (1 to 8) of each location text. Record 2 is never selected.
struct LocationRecord {
    const char* location;
    int record;
};
// Several location texts share one record. A record number is a 1-based index into m_locations,
// and texts are matched exactly. A location text that is not listed here is ignored by
// MergeLocationProtection.
constexpr LocationRecord kLocationRecords[] = {{"5", 1},  {"6", 3},  {"7", 4},  {"8", 4},  {"9", 4}, {"3", 5},
                                               {"4", 5},  {"2", 6},  {"10", 7}, {"11", 7}, {"12", 8}};

// Sums of stored protection texts stay within a LONG however large the texts are.
LONG Saturate(int64_t value) {
    // The int64_t sum is clamped to the LONG range. For example, LONG max plus 5 stays at LONG max
    // instead of wrapping to a negative value.
    return static_cast<LONG>(std::clamp<int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// This one value fills every location on reset and is also returned for record numbers that are
// out of range.
constexpr KWZLocationArmor kResetLocation = {0, 0, CChar_Transportation_Animal::kNoImpalingPD, 0};

}  // namespace

// These damage texts are set directly as defaults. They are only derived from m_lST when
// RecalculateDamage runs.
CChar_Transportation_Animal::CChar_Transportation_Animal()
    : m_nAnimalVersion(kAnimalVersion),
      m_lST(10),
      m_lAttribute2(10),
      m_lAttribute3(10),
      m_lAttribute4(10),
      m_lNumber6(0),
      m_strSwingDamage("1d"),
      m_strThrustDamage("1d-2"),
      m_strReducedThrustDamage("1d"),
      m_strStrengthDamage("1d-2") {
    ResetLocationArmor();
}

// The version is set to the current one rather than copied from other. The location records are
// copied element by element.
CChar_Transportation_Animal::CChar_Transportation_Animal(const CChar_Transportation_Animal& other)
    : CChar_Transportation(other),
      m_nAnimalVersion(kAnimalVersion),
      m_lST(other.m_lST),
      m_lAttribute2(other.m_lAttribute2),
      m_lAttribute3(other.m_lAttribute3),
      m_lAttribute4(other.m_lAttribute4),
      m_lNumber6(other.m_lNumber6),
      m_strAnimalText(other.m_strAnimalText),
      m_strSwingDamage(other.m_strSwingDamage),
      m_strThrustDamage(other.m_strThrustDamage),
      m_strReducedThrustDamage(other.m_strReducedThrustDamage),
      m_strStrengthDamage(other.m_strStrengthDamage) {
    std::copy(std::begin(other.m_locations), std::end(other.m_locations), std::begin(m_locations));
}

CChar_Transportation_Animal::~CChar_Transportation_Animal() = default;

// Version 2 added the four damage texts. Loading recalculates nothing.
void CChar_Transportation_Animal::Serialize(CArchive& ar) {
    CChar_Transportation::Serialize(ar);
    // When loading, SerializeVersion returns the version stored in the archive. Archives of
    // version 1 or older have no damage texts, so those four members keep what they held before
    // loading: the constructor's defaults for a new object. The store order and the load order
    // must stay the same.
    const int stored = SerializeVersion(ar, m_nAnimalVersion, kAnimalVersion);
    if (ar.IsStoring()) {
        ar << m_lST << m_lAttribute2 << m_lAttribute3 << m_lAttribute4 << m_lNumber6 << m_strAnimalText
           << m_strSwingDamage << m_strThrustDamage << m_strReducedThrustDamage << m_strStrengthDamage;
    } else {
        ar >> m_lST >> m_lAttribute2 >> m_lAttribute3 >> m_lAttribute4 >> m_lNumber6 >> m_strAnimalText;
        if (stored > 1) ar >> m_strSwingDamage >> m_strThrustDamage >> m_strReducedThrustDamage >> m_strStrengthDamage;
    }
}

CString CChar_Transportation_Animal::GetObjectType() const { return TYPE_TRANSPORT_ANIMAL; }

LONG CChar_Transportation_Animal::GetNoneLoadMultiplier() const { return kLoadLevels[0].multiplier; }
LONG CChar_Transportation_Animal::GetLightLoadMultiplier() const { return kLoadLevels[1].multiplier; }
LONG CChar_Transportation_Animal::GetMediumLoadMultiplier() const { return kLoadLevels[2].multiplier; }
LONG CChar_Transportation_Animal::GetHeavyLoadMultiplier() const { return kLoadLevels[3].multiplier; }
LONG CChar_Transportation_Animal::GetExtraHeavyLoadMultiplier() const { return kLoadLevels[4].multiplier; }
LONG CChar_Transportation_Animal::GetNoneLoadNumber() const { return kLoadLevels[0].number; }
LONG CChar_Transportation_Animal::GetLightLoadNumber() const { return kLoadLevels[1].number; }
LONG CChar_Transportation_Animal::GetMediumLoadNumber() const { return kLoadLevels[2].number; }
LONG CChar_Transportation_Animal::GetHeavyLoadNumber() const { return kLoadLevels[3].number; }
LONG CChar_Transportation_Animal::GetExtraHeavyLoadNumber() const { return kLoadLevels[4].number; }

// The current load alone, with no extra weight.
LONG CChar_Transportation_Animal::GetMovePenalty() const { return GetMovePenaltyWithExtraWeight(0.0); }

// The limits are this level's table, not the virtual load operations.
LONG CChar_Transportation_Animal::GetMovePenaltyWithExtraWeight(double extraWeight) const {
    const double weight = GetCarriedWeight() + extraWeight;
    // The limit is multiplied in 64 bits so that multiplier times ST cannot overflow a LONG. The
    // first level whose limit holds the weight gives the penalty.
    for (const LoadLevel& level : kLoadLevels)
        if (weight <= static_cast<double>(int64_t{level.multiplier} * m_lST)) return level.number;
    // A weight above every level's limit gives m_lMove - 1. For example, with ST 10 a weight of
    // 250 exceeds the X-hvy limit of 200.
    return m_lMove - 1;
}

void CChar_Transportation_Animal::RecalculateDamage() {
    CChar_Transportation::RecalculateDamage();
    // The order matters: the reduced thrust text is built from the swing and thrust texts computed
    // just before it, and the location armor is rebuilt last.
    m_strThrustDamage = ThrustDamageDice(m_lST);
    m_strSwingDamage = SwingDamageDice(m_lST);
    // The thrust less 2 adds, never taking a die away.
    m_strReducedThrustDamage = ParseWeaponDamage("thr", m_strSwingDamage, m_strThrustDamage, -2, 3);
    m_strStrengthDamage = StrengthDamageDice(m_lST);
    RecalculateLocationArmor();
}

void CChar_Transportation_Animal::ResetLocationArmor() {
    for (KWZLocationArmor& location : m_locations) location = kResetLocation;
}

KWZLocationArmor CChar_Transportation_Animal::GetLocationArmor(int record) const {
    // A record outside 1 to kLocationCount returns the reset value instead of reading past
    // m_locations.
    if (record < 1 || record > kLocationCount) return kResetLocation;
    return m_locations[record - 1];
}

void CChar_Transportation_Animal::RecalculateLocationArmor() {
    CChar_Transportation::RecalculateLocationArmor();
    // The locations are cleared before merging, because the merge adds DR values. Without the
    // reset, each recalculation would add the barding's DR again.
    ResetLocationArmor();
    for (int i = 0; i < GetBardingCount(); ++i) {
        CChar_Equipment_Barding* piece = GetBardingAt(i);
        // Only worn barding contributes protection.
        if (!piece->IsWorn()) continue;
        piece->GetName();  // the first call reads the piece's row and fills its texts
        // The covers text is mapped and its duplicates removed before it is split on "/", so each
        // resulting location is merged once per piece.
        CString rest = MapCoveredLocations(piece->GetCovers());
        CString location;
        while (StringToken(&rest, &location, "/") >= 0)
            MergeLocationProtection(location, piece->GetPD(), piece->GetDR(), piece->GetImpalingPD(),
                                    piece->GetImpalingDR());
        MergeLocationProtection(location, piece->GetPD(), piece->GetDR(), piece->GetImpalingPD(), piece->GetImpalingDR());
    }
}

CString CChar_Transportation_Animal::MapCoveredLocations(CString covers) {
    for (const Replacement& replacement : kLocationReplacements)
        covers = ReplaceString(covers, replacement.from, replacement.to, -1);
    for (const Duplicate& duplicate : kLocationDuplicates)
        for (int i = 0; i < duplicate.times && GetNumberOfOccurrences(covers, duplicate.code) > 1; ++i)
            covers = ReplaceString(covers, CString(duplicate.code) + "/", "", 1);
    return covers;
}

void CChar_Transportation_Animal::MergeLocationProtection(const CString& location, const CString& pd,
                                                          const CString& dr, const CString& impalingPD,
                                                          const CString& impalingDR) {
    const LONG newPD = StringtoLong(pd);
    const LONG newDR = StringtoLong(dr);
    // An empty impaling text counts as 0. PD and DR are converted even when they are empty.
    const LONG a = impalingPD.IsEmpty() ? 0 : StringtoLong(impalingPD);
    const LONG b = impalingDR.IsEmpty() ? 0 : StringtoLong(impalingDR);
    for (const LocationRecord& row : kLocationRecords) {
        // Only the first row with this exact location text is updated; the return below ends the
        // search.
        if (location != row.location) continue;
        KWZLocationArmor& record = m_locations[row.record - 1];
        // The impaling PD is merged against the record's PD before that PD is raised on the next
        // lines, so the merge sees the old value.
        record.m_lImpalingPD = MergeImpalingPD(record.m_lImpalingPD, a, newPD, record.m_lPD);
        record.m_lImpalingDR = Saturate(int64_t{record.m_lImpalingDR} + b);
        // PD keeps the largest value seen, while DR and impaling DR add up. For example, PD 2 and
        // DR 3 merged with PD 1 and DR 2 gives PD 2 and DR 5.
        if (newPD > record.m_lPD) record.m_lPD = newPD;
        record.m_lDR = Saturate(int64_t{record.m_lDR} + newDR);
        return;
    }
}

LONG CChar_Transportation_Animal::MergeImpalingPD(LONG current, LONG adjustment, LONG newPD, LONG oldPD) {
    // All four values are widened to 64 bits so that sums and differences such as o + c - p cannot
    // overflow before Saturate.
    const int64_t c = current, a = adjustment, p = newPD, o = oldPD;
    // This branch applies when the current value is below the adjustment and the new PD is higher
    // than the old one. A nonzero adjustment replaces the current value. Otherwise the result
    // depends on how old PD plus current compares with the new PD.
    if (c < a && o < p) {
        if (a != 0) return adjustment;
        if (o + c < p && c != kNoImpalingPD) return Saturate(o + c - p);
        if (o + c != p) return 0;
        return current;
    }
    // Example, where no value equals kNoImpalingPD: old PD 2, new PD 4, adjustment -3 and current
    // -5. The first branch does not apply, and 4 - 3 = 1 is below 2, so the result is 1 - 2 = -1.
    if (o < p && a != kNoImpalingPD && a != 0 && p + a < o) return Saturate(p + a - o);
    return current;
}
