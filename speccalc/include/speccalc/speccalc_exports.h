// The special-calculation library's entry points, the only symbols
// libKWZ_DraskSpecialCalc.so exports. A host binds them by their decorated names:
//   _Z28speccalc_DoSpecialCalcAdProcP7CObjectS0_ib
//   _Z31speccalc_DoSpecialCalcSkillProcP7CObjectS0_i
//   _Z30speccalc_UpdateSpecialIQSkillsiiP7CObject
// The rules change the host's character and item in place and append bonus notes; nothing
// resets a bonus or a note first, so a second call adds again. enabled 0 switches the
// calculations off: 1 at once, nothing changed. Objects that are not the host's character
// and an item of the entry point's family give 0 and change nothing.
#pragma once
#include "platform/cobject.h"
#include "platform/wintypes.h"

#define KWZ_SPECCALC_API __attribute__((visibility("default")))

// An advantage, disadvantage or racial trait; with noNewItems false the rules may add
// advantages that the item grants. 1 (every table gives true).
KWZ_SPECCALC_API int speccalc_DoSpecialCalcAdProc(CObject* character, CObject* item, int enabled, bool noNewItems);
// A skill ("SK"), a skill at its default ("DS"), the native language ("DL") or a spell ("SP").
KWZ_SPECCALC_API int speccalc_DoSpecialCalcSkillProc(CObject* character, CObject* skill, int enabled);
// After the IQ changed from oldIQ to newIQ: moves the bonus of the IQ-dependent skills by
// the change of IQ band (below 10, 10 and 11, 12 and above), with a note for each.
KWZ_SPECCALC_API void speccalc_UpdateSpecialIQSkills(LONG oldIQ, LONG newIQ, CObject* character);
