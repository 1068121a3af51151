// The add-anyway question that every unmet prerequisite asks.
#include "platform/msgbox.h"
#include "prereq_rows.h"

bool AskAddSkillAnyway(CString name) {
    const CString text = name + " prerequisites have not been met!" + "\nCharacter cannot possess this skill!" +
                         "\n\nAdd Skill anyway?";
    return AfxMessageBox(text, MB_YESNO | MB_ICONSTOP, 0) == IDYES;
}
