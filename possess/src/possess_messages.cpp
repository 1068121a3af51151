// The refusal messages of the possession rules: one stop-icon OK box each.
#include "possess_kinds.h"
#include "possess_attributes.h"
#include "platform/msgbox.h"

namespace {

// Selectors 1 to 4, each with the name shown in the message and the character getter for its
// total. A selector with no row here gives null from FindPossessAttribute.
constexpr PossessAttribute kAttributes[] = {
    {1, "Strength", &CChar_Character::GetST},
    {2, "Dexterity", &CChar_Character::GetDX},
    {3, "Intelligence", &CChar_Character::GetIQ},
    {4, "Health", &CChar_Character::GetHT},
};

// The box's return value is ignored, so a refusal only informs; it is the caller's false that
// stops the possession.
void ShowRefusal(const CString& text) { AfxMessageBox(text, MB_OK | MB_ICONSTOP, 0); }

}  // namespace

const PossessAttribute* FindPossessAttribute(int selector) {
    for (const PossessAttribute& attribute : kAttributes)
        if (attribute.selector == selector) return &attribute;
    return nullptr;
}

void ShowSkillConflictMessage(CString displayName) {
    ShowRefusal(displayName + " cannot be taken!\nCharacter already possesses skills which disallow this!");
}

void ShowAdDisadConflictMessage(CString displayName) {
    ShowRefusal(displayName +
                " cannot be taken!\nCharacter already possesses Advantages/Disadvantages which disallow this!");
}

void ShowLevelSkillConflictMessage(CString displayName) {
    ShowRefusal(displayName + " cannot be taken at this level!\nCharacter already possesses skills which disallow this!");
}

void ShowAdDisadLevelConflictMessage(CString displayName) {
    ShowRefusal(displayName +
                " cannot be taken!\nCharacter already possesses Advantages/Disadvantages at a level which disallow this!");
}

void ShowAttributeTooLowMessage(CString displayName, int selector) {
    const PossessAttribute* attribute = FindPossessAttribute(selector);
    // An unknown selector leaves the attribute name empty, though CheckAttributeMinimum never
    // shows this box for such a selector.
    ShowRefusal(displayName + " cannot be taken!\nCharacter's " + (attribute ? attribute->name : "") +
                " not high enough to possesses this Advantages/Disadvantages!");
}

void ShowLevelSurpassedMessage(CString displayName, CString quantityName) {
    // quantityName comes from the row, and the same text serves both level kinds.
    ShowRefusal(displayName + " cannot be taken at this level!\nThis would surpass the Character's current " +
                quantityName + ".");
}
