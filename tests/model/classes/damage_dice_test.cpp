// Damage dice by strength (thrust, swing and the third table) and the resolution of
// damage texts written relative to thrust or swing.
#include <gtest/gtest.h>

#include <climits>

#include "model/damage_dice.h"

namespace {

struct StrengthRow {
    int strength;
    const char* thrust;
    const char* swing;
    const char* third;
};

// The fixed low rows and the computed ones, side by side.
const StrengthRow kStrengthRows[] = {
    {-3, "0", "0", "1d-5"},     {0, "0", "0", "1d-5"},       {1, "0", "0", "1d-5"},       {2, "0", "0", "1d-5"},
    {3, "0", "0", "1d-4"},      {4, "0", "0", "1d-4"},       {5, "1d-5", "1d-5", "1d-4"}, {6, "1d-4", "1d-4", "1d-3"},
    {7, "1d-3", "1d-3", "1d-3"}, {8, "1d-3", "1d-2", "1d-3"}, {9, "1d-2", "1d-1", "1d-2"}, {10, "1d-2", "1d", "1d-2"},
    {11, "1d-1", "1d+1", "1d-2"}, {12, "1d-1", "1d+2", "1d-1"}, {13, "1d", "2d-1", "1d-1"}, {15, "1d+1", "2d+1", "1d-1"},
    {16, "1d+1", "2d+2", "1d"},  {17, "1d+2", "3d-1", "1d"},   {18, "1d+2", "3d", "1d"},     {19, "2d-1", "3d+1", "1d"},
    {20, "2d-1", "3d+2", "1d"},  {21, "2d", "4d-1", "1d+1"},   {26, "2d+2", "5d", "1d+2"},   {27, "3d-1", "5d+1", "1d+2"},
    {30, "3d", "6d", "1d+2"},  {31, "3d+1", "6d+1", "2d-1"}, {35, "4d-1", "7d+1", "2d-1"}, {36, "4d-1", "7d+2", "2d"},
    {40, "4d+1", "8d+2", "2d"},  {50, "5d+2", "11d", "2d+2"},  {100, "12d-1", "23d+2", "5d"},
};

TEST(DamageDice, StrengthTables) {
    for (const StrengthRow& row : kStrengthRows) {
        EXPECT_EQ(ThrustDamageDice(row.strength), row.thrust) << "thrust at ST " << row.strength;
        EXPECT_EQ(SwingDamageDice(row.strength), row.swing) << "swing at ST " << row.strength;
        EXPECT_EQ(StrengthDamageDice(row.strength), row.third) << "third table at ST " << row.strength;
    }
}

TEST(DamageDice, HugeStrengthsDoNotOverflow) {
    EXPECT_EQ(ThrustDamageDice(INT_MAX), "268435455d+1");
    EXPECT_EQ(SwingDamageDice(INT_MAX), "536870910d+1");
    EXPECT_EQ(SwingDamageDice(INT_MIN), "0");
    EXPECT_EQ(StrengthDamageDice(INT_MIN), "1d-5");
}

struct ParseRow {
    const char* damage;
    const char* swing;
    const char* thrust;
    int extraAdds;
    int addsPerDie;
    const char* result;
};

const ParseRow kParseRows[] = {
    // Valid: the thrust or swing dice with the adds of the text.
    {"thr", "3d+2", "1d+2", -2, 3, "1d"},
    {"thr", "3d+2", "2d-1", -2, 3, "2d-3"},
    {"thr", "1d-5", "1d-5", -2, 3, "1d-7"},
    {"thr", "0", "0", -2, 3, ""},
    {"sw", "2d+2", "1d", 0, 3, "2d+2"},
    {"sw", "2d", "1d", 0, 3, "2d"},
    // Signed: adds carried into dice, but never a die taken away.
    {"sw+2", "2d+2", "1d", 0, 3, "3d+1"},
    {"sw+2", "2d+2", "1d", 0, 7, "2d+4"},
    {"sw+5", "1d+1", "1d", 0, 3, "3d"},
    {"sw-1", "1d", "1d-2", 0, 3, "1d-1"},
    {"thr-3", "1d", "1d+1", 0, 3, "1d-2"},
    {"thr+10", "1d", "1d", 0, 1, "11d"},
    // Blank-separated: text after the number does not count, a blank before the sign does.
    {"sw+2 cr", "1d", "1d", 0, 3, "1d+2"},
    {"thr imp", "1d", "2d", 0, 3, ""},
    {"thr +1", "1d", "2d", 0, 3, ""},
    {" thr", "1d", "2d", 0, 3, ""},
    // Malformed: other words, capitals, plain dice, nothing at all, a base without "d".
    {"SW", "1d", "1d", 0, 3, ""},
    {"Thr+1", "1d", "1d", 0, 3, ""},
    {"2d+1", "1d", "1d", 0, 3, ""},
    {"", "1d", "1d", 0, 3, ""},
    {"+2", "1d", "1d", 0, 3, ""},
    {"sw", "", "1d", 0, 3, ""},
    {"sw", "12", "1d", 0, 3, ""},
    // Adds per die of 0 or less could never carry: the text cannot be resolved.
    {"sw+2", "2d+2", "1d", 0, 0, ""},
    {"sw", "2d", "1d", 0, -3, ""},
    {"thr-1", "1d", "1d", -5, 0, ""},
};

TEST(DamageText, ParseWeaponDamage) {
    for (const ParseRow& row : kParseRows) {
        EXPECT_EQ(ParseWeaponDamage(row.damage, row.swing, row.thrust, row.extraAdds, row.addsPerDie), row.result)
            << "\"" << row.damage << "\" on swing " << row.swing << ", thrust " << row.thrust << ", extra "
            << row.extraAdds << ", per die " << row.addsPerDie;
    }
}

TEST(DamageText, AddsBeyondTheRangeOfANumberGiveNoText) {
    EXPECT_EQ(ParseWeaponDamage("sw+2147483647", "2147483647d+2147483647", "1d", INT_MAX, 1), "");
    EXPECT_EQ(ParseWeaponDamage("sw-2147483647", "1d-2147483647", "1d", INT_MIN, 3), "");
    // A large but representable carry is computed at once.
    EXPECT_EQ(ParseWeaponDamage("sw+2000000000", "1d", "1d", 0, 1), "2000000001d");
}

TEST(DamageText, DivideByFour) {
    EXPECT_EQ(DivideByFour(7), 1.75);
    EXPECT_EQ(DivideByFour(-2), -0.5);
    EXPECT_EQ(IntDivideByFour(7), 1);
    EXPECT_EQ(IntDivideByFour(-7), -1);
    EXPECT_EQ(IntDivideByFour(8), 2);
}

}  // namespace
