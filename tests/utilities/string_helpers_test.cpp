// Small text operations: containment, replacing, counting, tokens, file names and the
// description bonus.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KWZUtilities.h"

namespace {

TEST(StringIn, FindsTheFirstArgumentInTheSecondCaseSensitively) {
    EXPECT_EQ(StringIn("IQ", "ST/DX/IQ"), 1);
    EXPECT_EQ(StringIn("iq", "IQ"), 0);
    EXPECT_EQ(StringIn("Elemental Air", "Elemental Air/Movement"), 1);
    EXPECT_EQ(StringIn("ST/DX/IQ", "IQ"), 0);  // the order matters
    EXPECT_EQ(StringIn("", "IQ"), 1);           // the empty text always occurs
    EXPECT_EQ(StringIn("", ""), 1);
    EXPECT_EQ(StringIn("x", ""), 0);
}

struct ReplaceCase {
    const char* text;
    const char* sought;
    const char* replacement;
    LONG maximum;
    const char* result;
};

// The plain replacing loop, searching from the start after every replacement:
// its result, or nothing when it has not ended within the step and length bounds.
std::optional<std::string> ReplacingLoop(std::string text, const std::string& sought, const std::string& replacement,
                                         LONG maximum) {
    for (LONG count = 0; maximum < 0 || count < maximum; ++count) {
        const size_t hit = text.find(sought);
        if (hit == std::string::npos) break;
        if (count == 400 || text.size() > 2000) return std::nullopt;
        text.replace(hit, sought.size(), replacement);
    }
    return text;
}

TEST(ReplaceString, SearchesAgainFromTheStartAfterEveryReplacement) {
    const ReplaceCase cases[] = {
        {"aaa", "aa", "a", -1, "a"},
        {"aaa", "aa", "a", 1, "aa"},
        {"aaa", "aa", "a", 0, "aaa"},
        {"a-b-c-d", "-", "+", 2, "a+b+c-d"},
        {"aab", "ab", "bb", -1, "bbb"},          // the replacement makes the next occurrence
        {"aab", "ab", "ba", -1, "baa"},
        {"aabb", "ab", "", -1, ""},
        {"abab", "b", "", -1, "aa"},
        {"x--y", "--", "-", -1, "x-y"},
        {"aaaa", "aa", "a", -2, "a"},            // any negative maximum means no limit
        {"a", "a", "aa", 3, "aaaa"},             // with a maximum the loop always ends
        {"ST/DX/IQ", "/", ", ", -1, "ST, DX, IQ"},
        {"none", "x", "y", -1, "none"},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(ReplaceString(c.text, c.sought, c.replacement, c.maximum).str(), c.result) << c.text;
}

// Every text of up to six letters a and b, against the plain replacing loop, wherever
// that loop ends.
TEST(ReplaceString, GivesWhatTheReplacingLoopGivesWhereverItEnds) {
    const char* const soughtTexts[] = {"a", "b", "ab", "ba", "aa", "aba", "abb"};
    const char* const replacements[] = {"", "b", "ab", "ba", "bb", "aab", "bba", "abab", "bbaa", "baab"};
    const LONG maxima[] = {-1, 0, 1, 2, 5};
    int compared = 0;
    for (int length = 0; length <= 6; ++length) {
        for (int bits = 0; bits < (1 << length); ++bits) {
            std::string text;
            for (int i = 0; i < length; ++i) text += (bits >> i) & 1 ? 'b' : 'a';
            for (const char* sought : soughtTexts)
                for (const char* replacement : replacements)
                    for (LONG maximum : maxima) {
                        const std::optional<std::string> looped = ReplacingLoop(text, sought, replacement, maximum);
                        if (!looped) continue;  // a loop that would not end may stop anywhere
                        ++compared;
                        EXPECT_EQ(ReplaceString(text.c_str(), sought, replacement, maximum).str(), *looped)
                            << text << " " << sought << " -> " << replacement << " at most " << maximum;
                    }
        }
    }
    EXPECT_GT(compared, 30000);
}

TEST(ReplaceString, ALoopThatWouldNeverEndStopsAfterOnePass) {
    const ReplaceCase cases[] = {
        {"aXa", "a", "aa", -1, "aaXaa"},      // the replacement holds the sought text
        {"aab", "ab", "bbaa", -1, "abbaa"},   // every replacement makes a longer text to search
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(ReplaceString(c.text, c.sought, c.replacement, c.maximum).str(), c.result) << c.text;
}

TEST(ReplaceString, AnEmptySoughtTextChangesNothing) {
    EXPECT_EQ(ReplaceString("abc", "", "x", -1), "abc");
    EXPECT_EQ(ReplaceString("", "", "x", 5), "");
}

TEST(GetNumberOfOccurrences, CountsOverlappingOccurrences) {
    EXPECT_EQ(GetNumberOfOccurrences("aaaa", "aa"), 3);
    EXPECT_EQ(GetNumberOfOccurrences("ST/DX/IQ", "/"), 2);
    EXPECT_EQ(GetNumberOfOccurrences("ST/DX/IQ", "HT"), 0);
    EXPECT_EQ(GetNumberOfOccurrences("", "a"), 0);
    EXPECT_EQ(GetNumberOfOccurrences("abc", "abcd"), 0);
    EXPECT_EQ(GetNumberOfOccurrences("abc", ""), 0);  // not an endless count
}

TEST(StringToken, WalksADelimitedList) {
    CString source("ST/DX/IQ"), token;
    EXPECT_EQ(StringToken(&source, &token, "/"), 2);
    EXPECT_EQ(token, "ST");
    EXPECT_EQ(source, "DX/IQ");
    EXPECT_EQ(StringToken(&source, &token, "/"), 2);
    EXPECT_EQ(token, "DX");
    EXPECT_EQ(source, "IQ");
    EXPECT_EQ(StringToken(&source, &token, "/"), -1);
    EXPECT_EQ(token, "IQ");
    EXPECT_EQ(source, "");
    EXPECT_EQ(StringToken(&source, &token, "/"), -1);  // an empty source gives an empty token
    EXPECT_EQ(token, "");
    EXPECT_EQ(source, "");
}

TEST(StringToken, TakesOnlyTheFirstCharacterOfALongerDelimiterOffTheSource) {
    CString source("a, b"), token;
    EXPECT_EQ(StringToken(&source, &token, ", "), 1);
    EXPECT_EQ(token, "a");
    EXPECT_EQ(source, " b");
    source = "/lead";
    EXPECT_EQ(StringToken(&source, &token, "/"), 0);
    EXPECT_EQ(token, "");
    EXPECT_EQ(source, "lead");
}

TEST(StringToken, AnEmptyDelimiterOrNullPointerFindsNoDelimiter) {
    CString source("abc"), token("old");
    EXPECT_EQ(StringToken(&source, &token, ""), -1);
    EXPECT_EQ(token, "abc");
    EXPECT_EQ(source, "");
    source = "abc";
    EXPECT_EQ(StringToken(nullptr, &token, "/"), -1);
    EXPECT_EQ(StringToken(&source, nullptr, "/"), -1);
    EXPECT_EQ(source, "abc");
}

struct NameCase {
    const char* name;
    const char* cleaned;
};

TEST(RemoveUnwantedStuffFromFileName, RemovesMarksAndTitles) {
    const NameCase cases[] = {
        {"Sir Robert of the Vale", "Robert Vale"},
        {"King Arthur's Sword-Arm", "Arthurs SwordArm"},
        {"sir Robert", "sir Robert"},                 // titles only with their capital
        {"Jean-Luc", "JeanLuc"},                      // every hyphen, inside words too
        {"Princess Ann", "Ann"},
        {"Prince Hal", "Hal"},
        {"Dutchess Maud; Queen Mab", "Maud Mab"},
        {"Son Daughter General Admiral Corporal Private Sargeant Duke X", "X"},
        {"a,b;c:d'e[f]g{h}i*j&k", "abcdefghijk"},
        {"Lord of War", "Lord War"},
        {"Sirius", "Sirius"},
    };
    for (const NameCase& c : cases) EXPECT_EQ(RemoveUnwantedStuffFromFileName(c.name), c.cleaned) << c.name;
}

TEST(RemoveUnwantedStuffFromFileName, LeavesNoFolderSeparator) {
    EXPECT_EQ(RemoveUnwantedStuffFromFileName("../../etc/passwd"), "....etcpasswd");
    EXPECT_EQ(RemoveUnwantedStuffFromFileName("Tom w/ Axe"), "Tom w Axe");
    EXPECT_EQ(RemoveUnwantedStuffFromFileName("C:\\Chars\\Bob"), "CCharsBob");
}

struct BonusCase {
    const char* description;
    LONG bonus;
};

TEST(GetDescBonus, ReadsTheTextBetweenTheFirstParentheses) {
    const BonusCase cases[] = {
        {"Item (+2)", 2},
        {"Item (-1)", -1},
        {"Charisma (+0)", 0},
        {"Item", 0},
        {"Item (+2) (+3)", 2},   // the first "(" and the first ")"
        {") Item (+2)", 0},      // a ")" before the first "("
        {"( -1)", 1},            // the sign comes only from the first character
        {"Item (+2", 0},         // no ")"
        {"()", 0},
        {"5) Item", 5},          // no "(": the text in front of the ")"
        {"Acute Hearing (+1,000)", 1000},
    };
    for (const BonusCase& c : cases) EXPECT_EQ(GetDescBonus(c.description), c.bonus) << c.description;
}

}  // namespace
