// CChar_Martial_Arts_Style: a martial-arts style the character has learned. A row of the
// game database's advantage-shaped tables with its own lists of member skills and
// maneuvers and a cost equal to the points of its members. The style recalculates its
// members' levels from the character, re-runs the special-calculation rules on each of
// them (checks_hook.h) and derives a maneuver's level from the member it defaults to.
// Members are declared in their contract order.
#pragma once
#include "model/base_object.h"
#include "platform/collections.h"

class CChar_Character;
class CChar_Skill_Base;
class CChar_Skill_MartialArtsManeuver;
class CChar_Skill_MartialArtsSkill;
class CChar_Skill_MartialArtsStyleSelection;

class CChar_Martial_Arts_Style : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Martial_Arts_Style)

public:
    static inline const char* const kVersion = "1.1";

    CChar_Martial_Arts_Style();
    // Copies the stored members and every list deeply (copies of each member, in order);
    // the display name starts empty.
    CChar_Martial_Arts_Style(const CChar_Martial_Arts_Style& other);
    CChar_Martial_Arts_Style& operator=(const CChar_Martial_Arts_Style&) = delete;
    ~CChar_Martial_Arts_Style() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // slot 5: "MA-STYLE"

    // The display name: the name when set, else the [ID] of the style's row (looked up
    // until found); cached once not empty.
    CString GetName();
    // Same ID, same name and same source.
    bool IsSameStyle(const CChar_Martial_Arts_Style* other) const;

    // Adding: a copy of the member goes to the end of the list (a skill or maneuver copy
    // takes the style's display name as its style name); the cost is not recalculated.
    // FALSE, adding nothing, for a null member.
    BOOL AddPrimarySkill(CChar_Skill_MartialArtsSkill* skill);
    BOOL AddSecondarySkill(CChar_Skill_MartialArtsSkill* skill);
    BOOL AddOptionalSkill(CChar_Skill_MartialArtsSkill* skill);
    BOOL AddCinematicSkill(CChar_Skill_MartialArtsSkill* skill);
    BOOL AddManeuver(CChar_Skill_MartialArtsManeuver* maneuver);
    BOOL AddCinematicManeuver(CChar_Skill_MartialArtsManeuver* maneuver);
    BOOL AddStyleSelection(CChar_Skill_MartialArtsStyleSelection* selection);

    // Removing: the member is deleted and the cost recalculated (not for a selection).
    // An index outside the list changes nothing.
    void RemovePrimarySkill(int index);
    void RemoveSecondarySkill(int index);
    void RemoveOptionalSkill(int index);
    void RemoveManeuver(int index);
    void RemoveCinematicSkill(int index);
    void RemoveCinematicManeuver(int index);
    void RemoveStyleSelection(int index);

    // Counts and members (0-based; null outside the list).
    int GetPrimarySkillCount() const { return m_pPrimarySkills->GetSize(); }
    CChar_Skill_MartialArtsSkill* GetPrimarySkillAt(int index) const;
    int GetSecondarySkillCount() const { return m_pSecondarySkills->GetSize(); }
    CChar_Skill_MartialArtsSkill* GetSecondarySkillAt(int index) const;
    int GetOptionalSkillCount() const { return m_pOptionalSkills->GetSize(); }
    CChar_Skill_MartialArtsSkill* GetOptionalSkillAt(int index) const;
    int GetCinematicSkillCount() const { return m_pCinematicSkills->GetSize(); }
    CChar_Skill_MartialArtsSkill* GetCinematicSkillAt(int index) const;
    int GetManeuverCount() const { return m_pManeuvers->GetSize(); }
    CChar_Skill_MartialArtsManeuver* GetManeuverAt(int index) const;
    int GetCinematicManeuverCount() const { return m_pCinematicManeuvers->GetSize(); }
    CChar_Skill_MartialArtsManeuver* GetCinematicManeuverAt(int index) const;
    int GetStyleSelectionCount() const { return m_pSelections->GetSize(); }
    CChar_Skill_MartialArtsStyleSelection* GetStyleSelectionAt(int index) const;

    LONG GetID() const { return m_lID; }
    void SetID(LONG id) { m_lID = id; }
    double GetCost() const { return m_dCost; }
    void SetCost(double cost) { m_dCost = cost; }
    CString GetOwnName() const { return m_strName; }
    void SetName(CString name) { m_strName = name; }
    CString GetSource() const { return m_strSource; }
    void SetSource(CString source) { m_strSource = source; }
    CString GetTypeCode() const { return m_strTypeCode; }
    void SetTypeCode(CString typeCode) { m_strTypeCode = typeCode; }
    LONG GetNumber() const { return m_lNumber; }
    void SetNumber(LONG number) { m_lNumber = number; }
    int GetIntValue() const { return m_nValue; }
    void SetIntValue(int value) { m_nValue = value; }

    // cost := the points of every member skill and maneuver (selections carry none).
    void RecalculateCost();
    // For every member (primary, secondary, optional, cinematic skills, then maneuvers
    // and cinematic maneuvers): its level from the character's attributes, the
    // special-calculation rules through the registered hook, and for a maneuver the level
    // of the member it defaults to. A null character changes nothing.
    void RecalculateStyleSkills(CChar_Character* character);
    // The maneuver's level from its default: the character's DX total for the attribute
    // default (-1, "DX"), a member skill's level for a skill default, a member maneuver's
    // level with bonus and default modifier otherwise; unchanged when nothing is found.
    void CalculateMemberLevel(CChar_Character* character, CChar_Skill_MartialArtsManeuver* maneuver);

protected:
    // The [ID] of the style's row in the game database, or empty.
    CString LookUpDatabaseName() const;
    // Appends a copy of a skill or maneuver named after this style.
    template <class Member>
    BOOL AddNamedCopy(CObArray* list, Member* member);
    // Deletes the member at index (nothing outside the list); true when one went.
    static bool RemoveMember(CObArray* list, int index);
    // The skill member of the four skill lists that the default names, or null.
    CChar_Skill_Base* FindDefaultSkill(LONG id, const CString& source) const;
    // The maneuver member of the two maneuver lists that the default names, or null.
    CChar_Skill_Base* FindDefaultManeuver(LONG id, const CString& source) const;

    CString m_strVersion;
    int m_nValue;                      // set to 1 by both constructors; stored from "1.1"
    LONG m_lID;
    double m_dCost;
    CString m_strName;                 // the host's name; the display name when set
    CString m_strSource;               // database key
    CString m_strTypeCode;             // type code of the style's row
    LONG m_lNumber;                    // host-only, stored and copied
    CObArray* m_pPrimarySkills = nullptr;       // owned CChar_Skill_MartialArtsSkill
    CObArray* m_pSecondarySkills = nullptr;     // owned CChar_Skill_MartialArtsSkill
    CObArray* m_pOptionalSkills = nullptr;      // owned CChar_Skill_MartialArtsSkill
    CObArray* m_pManeuvers = nullptr;           // owned CChar_Skill_MartialArtsManeuver
    CObArray* m_pCinematicSkills = nullptr;     // owned CChar_Skill_MartialArtsSkill
    CObArray* m_pCinematicManeuvers = nullptr;  // owned CChar_Skill_MartialArtsManeuver
    CObArray* m_pSelections = nullptr;          // owned CChar_Skill_MartialArtsStyleSelection
    CString m_strDisplayName;          // cache; never stored, never copied
};
