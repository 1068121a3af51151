// Damage dice by strength and the resolution of damage texts relative to thrust or swing.
#include "model/damage_dice.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "KWZUtilities.h"

namespace {

// A fixed row of the weakest strengths: every strength up to `upTo` (and above the
// previous row's) gives `dice`.
struct LowStrengthRow {
    int upTo;
    const char* dice;
};

// One strength table: its fixed rows, then a rule that gives the total adds of a
// stronger character and how many adds make a die.
struct StrengthTable {
    const LowStrengthRow* rows;
    size_t rowCount;
    int addsPerDie;
    int64_t (*totalAdds)(int64_t strength);
};

// The strength divided by `by`, rounded up (for positive strengths).
int64_t CeilDiv(int64_t strength, int64_t by) { return strength / by + (strength % by > 0 ? 1 : 0); }

int64_t ThrustAdds(int64_t strength) {
    const int64_t g = strength / 8 + (strength % 8 > 2 ? 1 : 0);
    return (strength + 4 * g - 9) / 2;
}
int64_t SwingAdds(int64_t strength) { return strength + 2 * CeilDiv(strength, 4) - 10; }
int64_t StrengthAdds(int64_t strength) { return CeilDiv(strength, 5); }

constexpr LowStrengthRow kThrustRows[] = {{4, "0"}, {5, "1d-5"}, {6, "1d-4"}, {8, "1d-3"}, {10, "1d-2"}};
constexpr LowStrengthRow kSwingRows[] = {{4, "0"}, {5, "1d-5"}, {6, "1d-4"}, {7, "1d-3"}, {8, "1d-2"}};
constexpr LowStrengthRow kStrengthRows[] = {{2, "1d-5"}, {5, "1d-4"}, {8, "1d-3"}, {11, "1d-2"}, {15, "1d-1"}};

constexpr StrengthTable kThrust = {kThrustRows, std::size(kThrustRows), 6, ThrustAdds};
constexpr StrengthTable kSwing = {kSwingRows, std::size(kSwingRows), 6, SwingAdds};
constexpr StrengthTable kStrength = {kStrengthRows, std::size(kStrengthRows), 4, StrengthAdds};

// "<dice>d", then "+<adds>" or "-<adds>" when the adds are not zero.
CString DiceText(LONG dice, LONG adds) {
    CString text = LongtoString(dice, 0) + "d";
    if (adds > 0) text += "+" + LongtoString(adds, 0);
    if (adds < 0) text += LongtoString(adds, 0);
    return text;
}

CString LookUp(const StrengthTable& table, int strength) {
    for (size_t i = 0; i < table.rowCount; ++i)
        if (strength <= table.rows[i].upTo) return table.rows[i].dice;
    // Whole dice and a remainder; a remainder of 3 or more is one die more, less adds.
    const int64_t total = table.totalAdds(strength);
    int64_t dice = total / table.addsPerDie;
    int64_t adds = total % table.addsPerDie;
    if (adds >= 3) {
        dice += 1;
        adds -= table.addsPerDie;
    }
    return DiceText(static_cast<LONG>(dice), static_cast<LONG>(adds));
}

}  // namespace

CString ThrustDamageDice(int strength) { return LookUp(kThrust, strength); }
CString SwingDamageDice(int strength) { return LookUp(kSwing, strength); }
CString StrengthDamageDice(int strength) { return LookUp(kStrength, strength); }

CString ParseWeaponDamage(CString damage, CString swingDice, CString thrustDice, int extraAdds, int addsPerDie) {
    // Carrying adds into dice needs at least one add per die; anything less would never end.
    if (addsPerDie < 1) return CString();

    // The reference word, and the signed adds after it.
    int sign = damage.Find('+');
    if (sign < 0) sign = damage.Find('-');
    CString word = damage;
    LONG modifier = 0;
    if (sign >= 0) {
        word = damage.Left(sign);
        modifier = StringtoLong(damage.Mid(sign));
    }

    CString base;
    if (word == "sw") base = swingDice;
    if (word == "thr") base = thrustDice;
    const int d = base.Find('d');
    if (d < 0) return CString();

    int64_t dice = StringtoLong(base.Left(d));
    int64_t total = int64_t{modifier} + StringtoLong(base.Mid(d + 1)) + extraAdds;
    // Every addsPerDie adds make one die; negative adds stay adds.
    if (total >= addsPerDie) {
        const int64_t carried = total / addsPerDie;
        dice += carried;
        total -= carried * addsPerDie;
    }
    constexpr int64_t kLow = std::numeric_limits<LONG>::min(), kHigh = std::numeric_limits<LONG>::max();
    if (dice < kLow || dice > kHigh || total < kLow || total > kHigh) return CString();
    return DiceText(static_cast<LONG>(dice), static_cast<LONG>(total));
}

double DivideByFour(int n) { return static_cast<double>(n) / 4.0; }

int IntDivideByFour(int n) { return std::div(n, 4).quot; }
