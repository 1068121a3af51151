// The checks of the twelve possession row kinds, and the refusal messages. A kind first
// tests whether its row concerns the candidate (always the ID, mostly the list code, in
// some kinds the variant or the cost); when it does, it tests one condition on what the
// character owns or on one of its values, and when that holds it shows one stop-icon OK
// box naming the row's display name and returns false. Otherwise it returns true and shows nothing. No
// kind changes the character, the candidate or a list; no kind tests the candidate's own
// source code (the dispatcher chose the table by it).
//
// List walks go from index 0, read the list's size anew before each step and stop at the
// first entry that matches. Entries that are null or not of the walked family (a trait
// list holding something else) are passed over, and a null list holds nothing.
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;
class CChar_Character;
class CChar_Skill_Base;
class CObArray;

// ---- Kinds of a trait candidate ----

// Refused when the character's skill list holds an "SK" skill (ownedSource, ownedId).
bool CheckSkillConflict(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId, CString ownedSource,
                        LONG ownedId, CString displayName, CString candidateListCode);
// Refused when list holds an "SP" spell (ownedSource, ownedId); the message speaks of skills.
bool CheckSpellConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, CString candidateListCode,
                        LONG ownedId, CString ownedSource, CString displayName);
// Refused when list holds the trait (ownedSource, ownedId, ownedListCode).
bool CheckAdDisadConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, CString ownedSource,
                          LONG ownedId, CString displayName, CString candidateListCode, CString ownedListCode);
// Candidate and owned trait share traitId; each has its own variant (number and source).
bool CheckVariantConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG traitId, CString ownedSource,
                          LONG candidateVariant, CString candidateVariantSource, CString candidateListCode,
                          LONG ownedVariant, CString ownedVariantSource, CString ownedListCode, CString displayName);
// As CheckVariantConflict by variant numbers alone (variant sources are not compared).
bool CheckVariantNumberConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, LONG candidateVariant,
                                CString ownedSource, LONG ownedId, LONG ownedVariant, CString displayName,
                                CString candidateListCode, CString ownedListCode);
// As CheckSkillConflict for a candidate whose cost is exactly cost; the "at this level" message.
bool CheckLevelSkillConflict(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId,
                             CString ownedSource, LONG ownedId, CString displayName, double cost,
                             CString candidateListCode);
// Refused when the candidate's level less the bonus of its description exceeds currentValue.
bool CheckLevelAgainstCurrentValue(CChar_Ad_Disad* candidate, LONG candidateId, int currentValue,
                                   CString displayName, CString quantityName, CString candidateListCode);
// Refused, for a candidate whose cost is exactly cost, when currentValue exceeds limit.
bool CheckLevelAgainstLimit(CChar_Ad_Disad* candidate, LONG candidateId, int limit, int currentValue, double cost,
                            CString displayName, CString quantityName, CString candidateListCode);
// Refused when the attribute total the selector names (1 ST, 2 DX, 3 IQ, 4 HT) is below
// minimum. A selector outside 1 to 4 names no attribute and refuses nothing.
bool CheckAttributeMinimum(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId,
                           CString candidateListCode, int minimum, int selector, CString displayName);

// ---- Kinds of a skill or spell candidate (the ID alone concerns it) ----

// Refused when list holds the trait (ownedSource, ownedId, ownedListCode).
bool CheckSkillAdDisadConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId, CString ownedSource,
                               LONG ownedId, CString displayName, CString ownedListCode);
// As CheckSkillAdDisadConflict for an owned trait whose cost is exactly ownedCost.
bool CheckSkillAdDisadLevelConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId,
                                    CString ownedSource, LONG ownedId, CString displayName, double ownedCost,
                                    CString ownedListCode);
bool CheckSpellAdDisadConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId, LONG ownedId,
                               CString ownedSource, CString ownedListCode, CString displayName);

// What CheckSkillConflict and CheckLevelSkillConflict look for in the character's skill
// list: whether list holds a plain skill ("SK") of that book and ID.
bool HoldsPlainSkill(CObArray* list, const CString& source, LONG id);

// ---- Refusal messages: one box each, stop icon and OK (0x10), help context 0 ----

void ShowSkillConflictMessage(CString displayName);
void ShowAdDisadConflictMessage(CString displayName);
void ShowLevelSkillConflictMessage(CString displayName);
void ShowAdDisadLevelConflictMessage(CString displayName);
void ShowAttributeTooLowMessage(CString displayName, int selector);
// The level kinds' own message.
void ShowLevelSurpassedMessage(CString displayName, CString quantityName);
