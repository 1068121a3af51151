// The utility library's exports: number and text conversion with the system's own
// rounding, small string helpers, and the links to the surroundings (profile folders,
// INI values, dates, random numbers, opening the game databases, emptying object arrays).
// Every deliverable converts numbers only through these functions, so all of them show
// and read numbers alike. Texts pass in and out by value; no function keeps state except
// the random generator and the database connect string (built when the library loads).
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CDaoDatabase;
class CDaoRecordset;
class CObArray;

#define KWZ_UTILITIES_API __attribute__((visibility("default")))

// ---------------------------------------------------------------------------------------
// Number and text conversion
//
// Flags are ints: 0 is off, anything else on. "blankZero" turns a result that would be
// the whole number "0" into the empty text; "dropZeroFraction" writes a number whose
// fraction comes out as zero as a whole number without ".". The formatters never write
// a plus sign, a thousands separator or an exponent, and always use "." as the decimal
// point. Values outside the ranges below are not errors:
// - places are clamped: 0..9 for FloattoString, 0..18 for DoubletoString;
// - a value whose scaled magnitude does not fit (a LONG for FloattoString, a 64-bit
//   integer for DoubletoString), and an infinite value, is written as the largest
//   magnitude that fits, with its sign; not-a-number is written as zero;
// - the whole-number readers saturate at the edges of the int/LONG range instead of
//   wrapping; StringtoDouble reads a whole part beyond any double as infinite.
// ---------------------------------------------------------------------------------------

// value in decimal, "-" before a negative value; 0 with blankZero gives "".
KWZ_UTILITIES_API CString InttoString(int value, int blankZero);
KWZ_UTILITIES_API CString LongtoString(LONG value, int blankZero);

// Truncates, never rounds: 2.03125 at 2 places gives "2.03". With 0 places and
// dropZeroFraction off the text ends in ".0" ("5.0").
KWZ_UTILITIES_API CString FloattoString(float value, int places, int dropZeroFraction, int blankZero);

// Rounds half up on the first dropped digit only (-1.25 at 1 place gives "-1.3"; 2.449 at
// 1 place gives "2.4"); at 0 places the whole part alone, truncated (5.75 gives "5").
// A negative value that shows as zero keeps its sign ("-0", "-0.00"); when blankZero
// empties such a whole number, the result is the empty text, never a lone "-".
KWZ_UTILITIES_API CString DoubletoString(double value, LONG places, int dropZeroFraction, int blankZero);

// The runtime library's atoi: leading white space, an optional sign, digits up to the
// first other character ("1,000" gives 1).
KWZ_UTILITIES_API int StringtoInt(CString text);

// The reader of identifiers, levels, bonuses and costs: the sign is "-" only when the
// very first character is "-" (a blank before "-" loses the sign, " -1" gives 1, which
// the description bonus relies on); leading blanks are dropped, the text is cut at the
// next blank, and every digit counts while every other character is skipped
// ("1,000" gives 1000, "12.5" gives 125).
KWZ_UTILITIES_API LONG StringtoLong(CString text);

// Leading blanks are skipped (" 2.5" gives 2.5), then the text is cut at its first blank;
// a leading "-" gives the sign; the whole part and the fraction text after the first "."
// are read as StringtoInt reads them, the fraction divided by 10 to the power of its
// length ("2.5kg" reads "5kg" as 5/1000). A fraction text longer than 9 characters is
// read as its first 9.
KWZ_UTILITIES_API float StringtoFloat(CString text);

// Leading blanks are skipped, then the text is cut at its first blank; a leading "-"
// gives the sign; the whole text before the first "." and the fraction text after it are
// read digit by digit as StringtoLong reads them, 9 characters at a time (each further
// character multiplies what was read by 10), so neither part overflows; only the first
// "." counts ("1.2.3" gives 1.023).
KWZ_UTILITIES_API double StringtoDouble(CString text);

// The magnitude rounded half up to tenths, then raised to the next multiple of 0.5
// (2.34 gives 2.5, -1.2 gives -1.5). Not-a-number and infinite values come back
// unchanged, and so does a magnitude of 2^53 or more (already a whole number).
KWZ_UTILITIES_API double RoundDouble(double value);

// The magnitude rounded half up to hundredths, then cut down to the quarter at or below
// it (1.37 gives 1.25, 1.999 gives 2.0). Same rule as RoundDouble for values too large
// to hold a fraction.
KWZ_UTILITIES_API double RoundDoubleNearestQuarter(double value);

// ---------------------------------------------------------------------------------------
// String helpers (exact and case-sensitive; positions count bytes)
// ---------------------------------------------------------------------------------------

// 1 when sought occurs anywhere in searched (an empty sought text always does), else 0.
// Note the order: the first argument is sought in the second.
KWZ_UTILITIES_API int StringIn(CString sought, CString searched);

// Replaces occurrences of sought by replacement, at most maximum times (any negative
// maximum, usually -1, means no limit; 0 changes nothing). An empty sought text returns
// the text unchanged.
// After every replacement the search starts again from the beginning, so text that a
// replacement produces is searched again: "aaa" with "aa" -> "a" gives "a" (with
// maximum 1, "aa"); "aab" with "ab" -> "bb" gives "bbb". A loop that would never end
// (no limit, and a replacement that holds the sought text or keeps making occurrences)
// replaces in one pass from left to right instead, never searching a replacement again:
// "aXa" with "a" -> "aa" gives "aaXaa". So does a loop that runs past a million
// replacements or a text of 1 MiB, which no text of the system comes near.
KWZ_UTILITIES_API CString ReplaceString(CString text, CString sought, CString replacement, LONG maximum);

// Occurrences of sought in text, overlapping ones included ("aaaa" holds "aa" three
// times); an empty sought text occurs 0 times.
KWZ_UTILITIES_API LONG GetNumberOfOccurrences(CString text, CString sought);

// Splits the token before the first delimiter off *source: *token := the text before it,
// *source := everything after the delimiter's first character (the rest of a longer
// delimiter stays at its front), result the delimiter's position. Without a delimiter in
// the source (or with an empty delimiter): *token := the whole source, *source := "",
// result -1. A null source or token changes nothing and returns -1.
KWZ_UTILITIES_API int StringToken(CString* source, CString* token, CString delimiter);

// Cleans a name for use as a file name: removes "," ";" ":" "'" "[" "]" "{" "}" "*" "&"
// and "-", the titles "Sir ", "King ", "Queen ", "Prince ", "Princess ", "Duke ",
// "Dutchess ", "Son ", "Daughter ", "General ", "Admiral ", "Corporal ", "Private ",
// "Sargeant " (capitalised, with the trailing blank), turns " of " and " the " into " ",
// in that order. "Sir Robert of the Vale" gives "Robert Vale".
// Beyond that classic list it last removes the folder separators "/" and "\" as well: a
// name holding one cannot be a file name, and could lead into another folder.
KWZ_UTILITIES_API CString RemoveUnwantedStuffFromFileName(CString name);

// The bonus a description carries in parentheses: StringtoLong of the text between the
// first "(" and the first ")" ("Item (+2)" gives 2). No ")" after the first "(" gives 0;
// a ")" without any "(" reads the text in front of the ")".
KWZ_UTILITIES_API LONG GetDescBonus(CString description);

// ---------------------------------------------------------------------------------------
// Environment helpers
// ---------------------------------------------------------------------------------------

// The value of [section] key in the INI file (or the default when the file, section or
// key is missing), cut to 354 bytes. The numbered form names the section by its number
// in decimal. The file name is used as given; without a folder it is looked up in the
// working folder.
KWZ_UTILITIES_API CString GetPvtProfStr(int section, CString key, CString defaultValue, CString iniFile);
KWZ_UTILITIES_API CString GetPvtProfStr(CString section, CString key, CString defaultValue, CString iniFile);

// "January" .. "December" for 1 .. 12; any other number gives "".
KWZ_UTILITIES_API CString GetMonthStr(int month);
// Today's local date in words, e.g. "April 15, 2000".
KWZ_UTILITIES_API CString GetCreationDate();

// Seeds the runtime library's generator with the current time in seconds.
KWZ_UTILITIES_API void SetRandomSeed();
// Draws from the runtime library's generator (0..32767) until a draw lies in low..high
// (both included) and returns it, so every value of the range is equally likely.
// Arguments outside what the generator can give are made safe first: low and high are
// swapped when low is above high, then clamped to 0..32767; a range lying wholly outside
// 0..32767 gives its end nearest to it (its low end above 32767, its high end below 0)
// without drawing.
KWZ_UTILITIES_API int GenerateRandomNumber(int low, int high);

// Opens the game database at path, not exclusive and not read-only, with the
// installation's database password. TRUE when open; FALSE when the database engine
// fails (a missing file, which is never created; a wrong password; not a database).
// The engine's error is discarded without a message.
KWZ_UTILITIES_API int OpenDatabase(CDaoDatabase* database, CString path);
// Opens the recordset (built on an open database) as a read-only dynaset on sql,
// whatever default type its class declares. TRUE when open, FALSE when the engine fails.
KWZ_UTILITIES_API int OpenRecordSet(CDaoRecordset* recordset, CString sql);

// Folders named by the running program's profile, section "FILE LOCATIONS", keys
// "DATABASE", "CHARACTERFILE", "TEMPLATEFILE" and "PICTUREFILE".
// Paths are joined with "/": the result is the folder followed by "/" (not doubled when
// the setting already ends in "/"), then the file name. An unset or empty folder is the
// working folder ".": the results are "./" and "./" + file name.
// The file name is kept inside the folder: only its last component counts (both "/" and
// "\" separate components), so "../x.db" and "C:\Data\x.db" give "x.db"; a name that is
// empty, "." or ".." after that is refused and gives the folder alone with its "/", as
// the form without a file name does.
KWZ_UTILITIES_API CString GetDatabaseDir();
KWZ_UTILITIES_API CString GetDatabaseDir(CString fileName);
KWZ_UTILITIES_API CString GetCharacterDir();
KWZ_UTILITIES_API CString GetCharacterDir(CString fileName);
KWZ_UTILITIES_API CString GetTemplateDir();
KWZ_UTILITIES_API CString GetTemplateDir(CString fileName);
KWZ_UTILITIES_API CString GetPictureDir();
KWZ_UTILITIES_API CString GetPictureDir(CString fileName);

// Empties an array of owned objects: takes each element from the front, removes it and
// deletes it through its virtual destructor (null elements are only removed). The array
// itself stays with the caller, empty. A null array is left alone.
KWZ_UTILITIES_API void DeallocateArrayElements(CObArray* array);
