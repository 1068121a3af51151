// The shared string constants of every module: object type codes, list codes, table
// codes and source-book codes. Each module holds its own copy (inline constants).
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

