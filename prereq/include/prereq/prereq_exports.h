// The prerequisite library's entry points, the only symbols libKWZ_DraskPrereqChk.so
// exports. A host binds them by their decorated names:
//   _Z19preq_DoPrereqAdProcP8CObArrayP7CObjectS2_i
//   _Z22preq_DoPrereqSkillProcP8CObArrayP7CObjectS2_i
// Each returns 1 when the candidate may be added (every prerequisite met, or the player
// answered Yes to every question) and 0 when the player answered No. enabled 0 switches
// the checks off: 1 at once, nothing read, nothing asked. Objects that are not the host's
// character and a candidate of the entry point's family (or a null list) give 0 without a
// question. Nothing is ever changed.
#pragma once
#include "platform/cobject.h"

class CObArray;

#define KWZ_PREREQ_API __attribute__((visibility("default")))

// An advantage, disadvantage or racial trait; ownedList holds the character's traits of
// the candidate's own kind.
KWZ_PREREQ_API int preq_DoPrereqAdProc(CObArray* ownedList, CObject* character, CObject* candidate, int enabled);
// A skill or spell; ownedList holds the character's skills or spells.
KWZ_PREREQ_API int preq_DoPrereqSkillProc(CObArray* ownedList, CObject* character, CObject* candidate, int enabled);
