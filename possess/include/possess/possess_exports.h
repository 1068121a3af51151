// The possession library's entry points, the only symbols libKWZ_DraskPossessChk.so
// exports. A host binds them by their decorated names:
//   _Z27possess_DoPossessAdCheckingP8CObArrayP7CObjectS2_i
//   _Z30possess_DoPossessSkillCheckingP7CObjectS0_i
// Each returns 1 when the candidate may be taken and 0 when it is refused; a refusal by a
// rule has been announced with a stop-icon box. enabled 0 switches the checks off: 1 at
// once, nothing read. Objects that are not the host's character and a candidate of the
// entry point's family (or a null list) are refused silently, reading nothing further.
#pragma once
#include "platform/cobject.h"

class CObArray;

#define KWZ_POSSESS_API __attribute__((visibility("default")))

// An advantage, disadvantage or racial trait; ownedList holds the character's traits of
// the candidate's own kind.
KWZ_POSSESS_API int possess_DoPossessAdChecking(CObArray* ownedList, CObject* character, CObject* candidate,
                                                int enabled);
// A skill or spell.
KWZ_POSSESS_API int possess_DoPossessSkillChecking(CObject* character, CObject* candidate, int enabled);
