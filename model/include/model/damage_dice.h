// Damage as dice text: thrust, swing and the coarser strength table by strength, a
// damage text written relative to thrust or swing ("sw+2", "thr-1") resolved into
// plain dice, and two small division helpers of the same group. Free functions without
// state; texts pass by value. The riding animal uses them, and the host may as well.
#pragma once
#include "platform/cstring.h"

// Dice text for a thrust, a swing, and of the third table, by strength. The weakest
// strengths give the lowest row ("0" for thrust and swing, "1d-5" for the third table).
CString ThrustDamageDice(int strength);
CString SwingDamageDice(int strength);
CString StrengthDamageDice(int strength);

// The damage text ("sw" or "thr", optionally followed by a signed number of adds)
// resolved against the swing and thrust dice, plus extraAdds; every addsPerDie adds make
// one more die, while negative adds never take a die away. The empty text when the text
// names neither "sw" nor "thr", when the dice it names hold no "d", when addsPerDie is
// below 1, or when the dice would not fit a LONG.
CString ParseWeaponDamage(CString damage, CString swingDice, CString thrustDice, int extraAdds, int addsPerDie);

// n / 4.0, and the quotient of n by 4 truncated toward zero.
double DivideByFour(int n);
int IntDivideByFour(int n);
