// The shared string constants of every module: object type codes, list codes, table
// codes, skill-group codes, difficulty codes and source-book codes. Each module holds
// its own copy (inline constants).
//
// Naming: a prefix for the kind of code, then the code itself with "-" written as "_";
// source books and object type codes are named for what they stand for instead.
//   BOOK_   source-book codes, by book number                    BOOK_5
//   TYPE_   object type codes (GetObjectType), named for the kind of object
//                                                                TYPE_SKILL_DEFAULT = "DS"
//   LIST_   list codes of an advantage (the list that files it)  LIST_RACAD = "RACAD"
//   TABLE_  table codes, which the database layer turns into table names
//                                                                TABLE_SKILL = "SKILL"
//   GROUP_  skill-group codes of a skill row's [Skill Group]     GROUP_CW_MELEE = "CW-MELEE"
//   DIFF_   skill difficulty codes, by skill type number         DIFF_PME = "PME"
// Where one code serves as a list or type code and as a table code ("AD", "MA-STYLE"),
// the table constant is a second name of the first one.
#pragma once
#include "platform/cstring.h"

// ---- Source books ----
// Book #k of the rules is BOOK_k. The values are ours, except the user-defined
// database, whose code is fixed by the game databases.
inline const CString BOOK_1 = "BOOK01";
inline const CString BOOK_2 = "BOOK02";
inline const CString BOOK_3 = "BOOK03";
inline const CString BOOK_4 = "BOOK04";
inline const CString BOOK_5 = "BOOK05";
inline const CString BOOK_6 = "BOOK06";
inline const CString BOOK_7 = "BOOK07";
inline const CString BOOK_8 = "BOOK08";
inline const CString BOOK_9 = "BOOK09";
inline const CString BOOK_10 = "BOOK10";
inline const CString BOOK_11 = "BOOK11";
inline const CString BOOK_12 = "BOOK12";
inline const CString BOOK_13 = "BOOK13";
inline const CString BOOK_14 = "BOOK14";
inline const CString BOOK_15 = "BOOK15";
inline const CString BOOK_16 = "BOOK16";
inline const CString BOOK_17 = "BOOK17";
inline const CString BOOK_18 = "BOOK18";
inline const CString BOOK_19 = "BOOK19";
inline const CString BOOK_20 = "BOOK20";
inline const CString BOOK_21 = "BOOK21";
inline const CString BOOK_22 = "BOOK22";
inline const CString BOOK_23 = "BOOK23";
inline const CString BOOK_24 = "BOOK24";
inline const CString BOOK_25 = "BOOK25";
inline const CString BOOK_26 = "BOOK26";
inline const CString BOOK_27 = "BOOK27";
inline const CString BOOK_28 = "BOOK28";
inline const CString BOOK_29 = "BOOK29";
inline const CString BOOK_30 = "BOOK30";
inline const CString BOOK_31 = "BOOK31";
inline const CString BOOK_32 = "BOOK32";
inline const CString BOOK_33 = "BOOK33";
inline const CString BOOK_34 = "BOOK34";
inline const CString BOOK_35 = "BOOK35";
inline const CString BOOK_36 = "BOOK36";
inline const CString BOOK_37 = "BOOK37";
inline const CString BOOK_38 = "BOOK38";
inline const CString BOOK_39 = "BOOK39";
inline const CString BOOK_40 = "BOOK40";
inline const CString BOOK_41 = "BOOK41";
inline const CString BOOK_42 = "BOOK42";
inline const CString BOOK_43 = "BOOK43";
inline const CString BOOK_44 = "BOOK44";
inline const CString BOOK_45 = "BOOK45";
inline const CString BOOK_46 = "BOOK46";
inline const CString BOOK_47 = "BOOK47";
inline const CString BOOK_48 = "BOOK48";
inline const CString BOOK_49 = "BOOK49";
inline const CString BOOK_50 = "BOOK50";
inline const CString BOOK_51 = "BOOK51";
inline const CString BOOK_52 = "BOOK52";
inline const CString BOOK_53 = "BOOK53";
inline const CString BOOK_54 = "BOOK54";
inline const CString BOOK_55 = "USERDEFINED";
inline const CString BOOK_56 = "BOOK56";
inline const CString BOOK_57 = "BOOK57";
inline const CString BOOK_58 = "BOOK58";
inline const CString BOOK_59 = "BOOK59";
inline const CString BOOK_60 = "BOOK60";
inline const CString BOOK_61 = "BOOK61";
inline const CString BOOK_62 = "BOOK62";

// Book codes by number (index 0 unused), for code that walks every book.
inline const CString* const kSourceBooks[63] = {
    nullptr,
    &BOOK_1, &BOOK_2, &BOOK_3, &BOOK_4, &BOOK_5, &BOOK_6, &BOOK_7, &BOOK_8,
    &BOOK_9, &BOOK_10, &BOOK_11, &BOOK_12, &BOOK_13, &BOOK_14, &BOOK_15, &BOOK_16,
    &BOOK_17, &BOOK_18, &BOOK_19, &BOOK_20, &BOOK_21, &BOOK_22, &BOOK_23, &BOOK_24,
    &BOOK_25, &BOOK_26, &BOOK_27, &BOOK_28, &BOOK_29, &BOOK_30, &BOOK_31, &BOOK_32,
    &BOOK_33, &BOOK_34, &BOOK_35, &BOOK_36, &BOOK_37, &BOOK_38, &BOOK_39, &BOOK_40,
    &BOOK_41, &BOOK_42, &BOOK_43, &BOOK_44, &BOOK_45, &BOOK_46, &BOOK_47, &BOOK_48,
    &BOOK_49, &BOOK_50, &BOOK_51, &BOOK_52, &BOOK_53, &BOOK_54, &BOOK_55, &BOOK_56,
    &BOOK_57, &BOOK_58, &BOOK_59, &BOOK_60, &BOOK_61, &BOOK_62,
};
inline const CString& SOURCE_USERDEFINED = BOOK_55;


// ---- Object type codes ----
inline const CString TYPE_BASE = "BASE";
inline const CString TYPE_CHARACTER = "CHAR";
inline const CString TYPE_ADDISAD = "ADDISAD";
inline const CString TYPE_ADDISAD_MAG = "ADDISAD-MAG";
inline const CString TYPE_ADDISAD_REL = "ADDISAD-REL";
inline const CString TYPE_ENHANCEMENT = "ENH";
inline const CString TYPE_LIMITATION = "LIM";
inline const CString TYPE_SKILL = "SK";
inline const CString TYPE_SKILL_DEFAULT = "DS";
inline const CString TYPE_SKILL_DEFAULT_DISPLAYONLY = "DSDO";
inline const CString TYPE_SKILL_DEFAULTLANGUAGE = "DL";
inline const CString TYPE_SKILL_MANEUVER = "MAN";
inline const CString TYPE_SKILL_MA_MANEUVER = "MAM";
inline const CString TYPE_SKILL_MA_SKILL = "MAS";
inline const CString TYPE_SKILL_RITUAL = "RT";
inline const CString TYPE_SKILL_HEADING = "SH";
inline const CString TYPE_SKILL_MA_STYLESELECTION = "MASSEL";
inline const CString TYPE_SKILL_SUPERPOWER = "SUP";
inline const CString TYPE_SPELL = "SP";
inline const CString TYPE_EQUIPMENT = "SE";
inline const CString TYPE_CONTAINER = "CON";
inline const CString TYPE_ARMOR = "AR";
inline const CString TYPE_BARDING = "BD";
inline const CString TYPE_STANDARDWEAPON = "SW";
inline const CString TYPE_MELEEWEAPON = "MW";
inline const CString TYPE_RANGEDWEAPON = "RW";
inline const CString TYPE_MELEERANGEDWEAPON = "MRW";
inline const CString TYPE_MA_STYLE = "MA-STYLE";
inline const CString TYPE_TRANSPORTATION = "TB";
inline const CString TYPE_TRANSPORT_ANIMAL = "T4L";

// ---- List codes of advantages ----
inline const CString LIST_AD = "AD";
inline const CString LIST_RACAD = "RACAD";
inline const CString LIST_DISAD = "DISAD";
inline const CString LIST_RACDISAD = "RACDISAD";
inline const CString LIST_SUPER_AD = "SUPER-AD";
inline const CString LIST_SUPER_DISAD = "SUPER-DISAD";

// ---- Table codes ----
// In the order in which the database layer's table-name map tests them.
inline const CString TABLE_RACE = "RACE";
inline const CString& TABLE_AD = LIST_AD;
inline const CString& TABLE_DISAD = LIST_DISAD;
inline const CString& TABLE_RACAD = LIST_RACAD;
inline const CString& TABLE_RACDISAD = LIST_RACDISAD;
inline const CString& TABLE_SUPER_AD = LIST_SUPER_AD;
inline const CString& TABLE_SUPER_DISAD = LIST_SUPER_DISAD;
inline const CString TABLE_SPELLS = "SPELLS";
inline const CString TABLE_SKILL = "SKILL";
inline const CString TABLE_LANGUAGES = "LANGUAGES";
inline const CString TABLE_WEAPONS = "WEAPONS";
inline const CString TABLE_EQUIPMENT = "EQUIPMENT";
inline const CString TABLE_ARMOR = "ARMOR";
inline const CString TABLE_BARDING = "BARDING";
inline const CString TABLE_ENHANCEMENTS = "ENHANCEMENTS";
inline const CString TABLE_LIMITATIONS = "LIMITATIONS";
inline const CString TABLE_SUPER_POWERS = "SUPER-POWERS";
inline const CString TABLE_MANEUVER = "MANEUVER";
inline const CString TABLE_MAS_MANEVUER = "MAS-MANEVUER";  // the stored spelling
inline const CString TABLE_ACROBATIC_MANEUVER = "ACROBATIC-MANEUVER";
inline const CString TABLE_MANEUVER_CINEMATIC = "MANEUVER-CINEMATIC";
inline const CString TABLE_MAS_CINEMATIC_MANEUVER = "MAS-CINEMATIC_MANEUVER";
inline const CString& TABLE_MA_STYLE = TYPE_MA_STYLE;
inline const CString TABLE_TRANSPORTATION = "TRANSPORTATION";
inline const CString TABLE_PROFESSION = "PROFESSION";
// Martial-arts member codes, read from the skills table.
inline const CString TABLE_MAS_PRIMARY = "MAS-PRIMARY";
inline const CString TABLE_MAS_SECONDARY = "MAS-SECONDARY";
inline const CString TABLE_MAS_OPTIONAL = "MAS-OPTIONAL";
inline const CString TABLE_MAS_CINEMATIC = "MAS-CINEMATIC";
// No table: an equipment category outside the known ones.
inline const CString TABLE_NONE = "NONE";

// ---- Skill group codes ----
inline const CString GROUP_ANIMAL = "ANIMAL";
inline const CString GROUP_ARTISTIC = "ARTISTIC";
inline const CString GROUP_ATHLETIC = "ATHLETIC";
inline const CString GROUP_COMBAT_WEAPON = "COMBAT-WEAPON";
inline const CString GROUP_CRAFT = "CRAFT";
inline const CString GROUP_CRAFT_NONMETAL = "CRAFT-NONMETAL";
inline const CString GROUP_CRAFT_METAL = "CRAFT-METAL";
inline const CString GROUP_HOBBY = "HOBBY";
inline const CString GROUP_LANGUAGE = "LANGUAGE";
inline const CString GROUP_MAGICAL = "MAGICAL";
inline const CString GROUP_MEDICAL = "MEDICAL";
inline const CString GROUP_OUTDOOR = "OUTDOOR";
inline const CString GROUP_PROFESSIONAL = "PROFESSIONAL";
inline const CString GROUP_PSIONIC = "PSIONIC";
inline const CString GROUP_SCIENTIFIC_HARD = "SCIENTIFIC-HARD";
inline const CString GROUP_SCIENTIFIC_SOFT = "SCIENTIFIC-SOFT";
inline const CString GROUP_SOCIAL = "SOCIAL";
inline const CString GROUP_THIEF_SPY = "THIEF-SPY";
inline const CString GROUP_VEHICLE = "VEHICLE";
inline const CString GROUP_OCCULT_MAGIC = "OCCULT-MAGIC";
inline const CString GROUP_SPELL = "SPELL";
inline const CString GROUP_ESOTERIC = "ESOTERIC";
inline const CString GROUP_KNOWLEDGE = "KNOWLEDGE";
inline const CString GROUP_MILITARY = "MILITARY";
inline const CString GROUP_CW_MELEE = "CW-MELEE";
inline const CString GROUP_CW_RANGED = "CW-RANGED";
inline const CString GROUP_CW_BLOCK = "CW-BLOCK";
inline const CString GROUP_FORCE = "FORCE";

// ---- Styles ----
// The names of the styles in which an advantage's or skill's cost and choices are
// entered, as the editor shows and compares them (a row stores a style's number).
inline const CString STYLE_PER = "Per";
inline const CString STYLE_PER_DESC = "Per w/ Description";
inline const CString STYLE_VARIABLE = "Variable";
inline const CString STYLE_VARIABLE_DESC = "Variable w/ Description";
inline const CString STYLE_MULTIPLE = "Multiple";
inline const CString STYLE_MULTIPLE_DESC = "Multiple w/ Description";
inline const CString STYLE_LIST = "List";
inline const CString STYLE_MULTIPLE_PER = "Multiple Per";
inline const CString STYLE_PER_NO_BONUS_DISPLAY = "Per w/ No Bonus Display";
inline const CString STYLE_BASE_PER = "Base Per";
inline const CString STYLE_BASE_PER_DESC = "Base Per w/ Description";
inline const CString STYLE_MULTIPLE_PER_DESC = "Multiple Per w/ Description";

// ---- Skill difficulty codes ----
// The first letter names the controlling attribute (P = DX, M = IQ, H = HT, S = ST),
// the rest the difficulty; "AVG", "HRD", "FRE", "SPC" and "NONE" name no attribute.
inline const CString DIFF_PE = "PE";
inline const CString DIFF_PA = "PA";
inline const CString DIFF_PH = "PH";
inline const CString DIFF_ME = "ME";
inline const CString DIFF_MA = "MA";
inline const CString DIFF_MH = "MH";
inline const CString DIFF_MVH = "MVH";
inline const CString DIFF_HPE = "HPE";
inline const CString DIFF_HPA = "HPA";
inline const CString DIFF_HPH = "HPH";
inline const CString DIFF_HME = "HME";
inline const CString DIFF_HMA = "HMA";
inline const CString DIFF_HMH = "HMH";
inline const CString DIFF_HMVH = "HMVH";
inline const CString DIFF_SPE = "SPE";
inline const CString DIFF_SPA = "SPA";
inline const CString DIFF_SPH = "SPH";
inline const CString DIFF_PME = "PME";
inline const CString DIFF_PMA = "PMA";
inline const CString DIFF_PMH = "PMH";
inline const CString DIFF_PMVH = "PMVH";
inline const CString DIFF_SME = "SME";
inline const CString DIFF_SMA = "SMA";
inline const CString DIFF_SMH = "SMH";
inline const CString DIFF_SMVH = "SMVH";
inline const CString DIFF_HRD = "HRD";
inline const CString DIFF_AVG = "AVG";
inline const CString DIFF_FRE = "FRE";
inline const CString DIFF_SPC = "SPC";
inline const CString DIFF_NONE = "NONE";

// ---- Spell colleges ----
// COLLEGE_ the college names of a spell row's [College] text (compared case-sensitively),
// COLLEGEABBR_ the abbreviation of each, in the order of the college bits 0x1 .. 0x800000.
inline const CString COLLEGE_ANIMAL = "Animal";
inline const CString COLLEGE_BODY_CONTROL = "Body Control";
inline const CString COLLEGE_COMMUNICATION_EMPATHY = "Communication-Empathy";
inline const CString COLLEGE_DIVINATION = "Divination";
inline const CString COLLEGE_ELEMENTAL_AIR = "Elemental Air";
inline const CString COLLEGE_ELEMENTAL_EARTH = "Elemental Earth";
inline const CString COLLEGE_ELEMENTAL_FIRE = "Elemental Fire";
inline const CString COLLEGE_ELEMENTAL_WATER = "Elemental Water";
inline const CString COLLEGE_ENCHANTMENT = "Enchantment";
inline const CString COLLEGE_FOOD = "Food";
inline const CString COLLEGE_GATE = "Gate";
inline const CString COLLEGE_HEALING = "Healing";
inline const CString COLLEGE_ILLUSION_CREATION = "Illusion-Creation";
inline const CString COLLEGE_KNOWLEDGE = "Knowledge";
inline const CString COLLEGE_LIGHT_DARK = "Light-Dark";
inline const CString COLLEGE_MAKING_BREAKING = "Making-Breaking";
inline const CString COLLEGE_META_SPELLS = "Meta-Spells";
inline const CString COLLEGE_MIND_CONTROL = "Mind Control";
inline const CString COLLEGE_MOVEMENT = "Movement";
inline const CString COLLEGE_NECROMANTIC = "Necromantic";
inline const CString COLLEGE_PLANT = "Plant";
inline const CString COLLEGE_PROTECTION_WARNING = "Protection-Warning";
inline const CString COLLEGE_SOUND = "Sound";
inline const CString COLLEGE_TECHNOLOGY = "Technology";

inline const CString COLLEGEABBR_ANIMAL = "Anml";
inline const CString COLLEGEABBR_BODY_CONTROL = "BC";
inline const CString COLLEGEABBR_COMMUNICATION_EMPATHY = "CE";
inline const CString COLLEGEABBR_DIVINATION = "Div";
inline const CString COLLEGEABBR_ELEMENTAL_AIR = "EA";
inline const CString COLLEGEABBR_ELEMENTAL_EARTH = "EE";
inline const CString COLLEGEABBR_ELEMENTAL_FIRE = "EF";
inline const CString COLLEGEABBR_ELEMENTAL_WATER = "EW";
inline const CString COLLEGEABBR_ENCHANTMENT = "Ench";
inline const CString COLLEGEABBR_FOOD = "Food";
inline const CString COLLEGEABBR_GATE = "Gate";
inline const CString COLLEGEABBR_HEALING = "Heal";
inline const CString COLLEGEABBR_ILLUSION_CREATION = "IC";
inline const CString COLLEGEABBR_KNOWLEDGE = "Know";
inline const CString COLLEGEABBR_LIGHT_DARK = "LD";
inline const CString COLLEGEABBR_MAKING_BREAKING = "MB";
inline const CString COLLEGEABBR_META_SPELLS = "MS";
inline const CString COLLEGEABBR_MIND_CONTROL = "MC";
inline const CString COLLEGEABBR_MOVEMENT = "Mv";
inline const CString COLLEGEABBR_NECROMANTIC = "Nec";
inline const CString COLLEGEABBR_PLANT = "Plnt";
inline const CString COLLEGEABBR_PROTECTION_WARNING = "PW";
inline const CString COLLEGEABBR_SOUND = "Snd";
inline const CString COLLEGEABBR_TECHNOLOGY = "Tech";

// ---- Spell cost and time vocabulary ----
// The words of a spell row's [Casting Cost], [Casting Time] and [Maintanence Cost] texts
// that decide how a text is adjusted to the spell's level.
//   SPELLCOST_  cost texts that stay as they are at every level
//   SPELLMARK_  markers of a text that cannot be computed (it gets a mark instead)
//   SPELLTIME_  time units, from the largest down to seconds
inline const CString SPELLCOST_PERMANENT = "Permanent";
inline const CString SPELLCOST_NA = "N/A";
inline const CString SPELLCOST_INSTANT = "Instant";
inline const CString SPELLCOST_INDEFINITE = "Indefinite";
inline const CString SPELLMARK_SPECIAL = "Special";
inline const CString SPELLMARK_STAR = "*";
inline const CString SPELLMARK_DASH = "-";
inline const CString SPELLMARK_VARIES = "Varies";
inline const CString SPELLMARK_ANY = "Any";
inline const CString SPELLMARK_TIMES = "x";
inline const CString SPELLMARK_PLUS = "+";
inline const CString SPELLMARK_SLASH = "/";
inline const CString SPELLMARK_PAREN = "(";
inline const CString SPELLTEXT_BLANK = " ";
inline const CString SPELLTIME_WEEKS = "wks.";
inline const CString SPELLTIME_DAY = "day";
inline const CString SPELLTIME_HOUR = "hr.";
inline const CString SPELLTIME_HOURS = "hrs.";
inline const CString SPELLTIME_MINUTES = "min.";
inline const CString SPELLTIME_SECONDS = "sec.";

// ---- Character sheet, skill records and the profile ----
// The type code of a skill definition record (CChar_Skill): one character of code 1,
// which equals no other type code, so nothing dispatches on it by mistake.
inline const CString TYPE_SKILL_RECORD = CString('\x01');
// A type code that no class of the model returns; the skill cost conversions still keep
// the mental-skill bonus from it, as from spells and super powers.
inline const CString TYPE_PSI = "PS";
// The type code of a flat equipment record (CChar_Equipment::GetObjectType).
inline const CString TYPE_EQUIPMENT_RECORD = "-1";
// (The list codes of a style's member lists are the table codes TABLE_MAS_PRIMARY ..
// TABLE_MAS_CINEMATIC, TABLE_MAS_MANEVUER and TABLE_MAS_CINEMATIC_MANEUVER.)
// The application profile's sections and entries.
inline const CString PROFILE_DATABASE = "DATABASE";              // source code -> database file name
inline const CString PROFILE_CHARACTER = "CHARACTER";
inline const CString PROFILE_STARTINGPOINTS = "STARTINGPOINTS";  // in PROFILE_CHARACTER
inline const CString PROFILE_STARTINGPOINTS_DEFAULT = "200";
// The default source of a style's maneuver that takes the DX total (default ID -1).
inline const CString ATTRIBUTE_DX = "DX";
