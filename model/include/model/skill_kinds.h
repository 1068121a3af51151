// The kinds of the skill family: a skill used at its default (and its display-only line),
// the native language, maneuvers, rituals, the martial-arts members, and the two list
// entries without a level (a heading line and a style's placeholder line). Members and
// virtual operations keep the skill base's contract order; each kind's own members
// follow its base's.
#pragma once
#include "model/skill.h"

// A skill used at its default: from an attribute (default ID -1, default name "DX",
// "ST", "IQ" or "HT") or from another skill.
class CChar_Skill_Default : public CChar_Skill_Base {
    DECLARE_SERIAL(CChar_Skill_Default)

public:
    static constexpr int kDefaultVersion = 2;

    CChar_Skill_Default();
    CChar_Skill_Default(const CChar_Skill_Default& other);
    ~CChar_Skill_Default() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "DS"
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    LONG GetLevel() const override;  // level + bonus + default modifier
    CString GetDisplayName() override;

    // The base identity and the default's source, ID, option sub-table, option source
    // and option.
    BOOL IsSameSkill(CChar_Skill_Default* other) const;

    LONG GetDefaultID() const { return m_lDefaultID; }
    void SetDefaultID(LONG id) { m_lDefaultID = id; }
    CString GetDefaultName() const { return m_strDefaultName; }
    void SetDefaultName(CString name) { m_strDefaultName = name; }
    LONG GetDefaultModifier() const { return m_lDefaultModifier; }
    void SetDefaultModifier(LONG modifier) { m_lDefaultModifier = modifier; }
    double GetDefaultPoints() const { return m_dDefaultPoints; }
    void SetDefaultPoints(double points) { m_dDefaultPoints = points; }
    CString GetDefaultSource() const { return m_strDefaultSource; }
    void SetDefaultSource(CString source) { m_strDefaultSource = source; }
    CString GetDefaultType() const { return m_strDefaultType; }
    void SetDefaultType(CString type) { m_strDefaultType = type; }
    LONG GetDefaultOption() const { return m_lDefaultOption; }
    void SetDefaultOption(LONG option) { m_lDefaultOption = option; }
    CString GetDefaultOptionSubTable() const { return m_strDefaultOptionSubTable; }
    void SetDefaultOptionSubTable(CString subTable) { m_strDefaultOptionSubTable = subTable; }
    CString GetDefaultOptionSource() const { return m_strDefaultOptionSource; }
    void SetDefaultOptionSource(CString source) { m_strDefaultOptionSource = source; }

protected:
    // The attribute total that an attribute default names, or false.
    bool AttributeDefault(int ST, int DX, int IQ, int HT, LONG& total) const;
    // The text after the name in the display name: "  (" + default name + ")".
    CString DefaultSuffix() const;

    int m_nDefaultVersion;
    LONG m_lDefaultID;
    CString m_strDefaultName;
    LONG m_lDefaultModifier;
    double m_dDefaultPoints;
    CString m_strDefaultSource;
    CString m_strDefaultType;
    LONG m_lDefaultOption;
    CString m_strDefaultOptionSubTable;
    CString m_strDefaultOptionSource;
};

// A default shown for display only: "#" before the default's display name.
class CChar_Skill_Default_DisplayOnly : public CChar_Skill_Default {
    DECLARE_SERIAL(CChar_Skill_Default_DisplayOnly)

public:
    static constexpr int kDisplayOnlyVersion = 1;

    CChar_Skill_Default_DisplayOnly();
    CChar_Skill_Default_DisplayOnly(const CChar_Skill_Default_DisplayOnly& other);
    ~CChar_Skill_Default_DisplayOnly() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "DSDO"
    CString GetDisplayName() override;

protected:
    int m_nDisplayOnlyVersion;
};

// The character's native language: IQ at no points and one level per step above.
class CChar_Skill_DefaultLanguage : public CChar_Skill_Base {
    DECLARE_SERIAL(CChar_Skill_DefaultLanguage)

public:
    static constexpr int kLanguageVersion = 1;

    CChar_Skill_DefaultLanguage();
    CChar_Skill_DefaultLanguage(const CChar_Skill_DefaultLanguage& other);
    ~CChar_Skill_DefaultLanguage() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "DL"
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    CString GetDisplayName() override;          // "Native Language: " + name
    CString GetDatabaseDescription() override;  // from the languages table

    BOOL IsSameSkill(CChar_Skill_DefaultLanguage* other) const;

protected:
    int m_nLanguageVersion;
};

// A combat maneuver: its level is computed from its own and its default's points.
class CChar_Skill_Maneuver : public CChar_Skill_Default {
    DECLARE_SERIAL(CChar_Skill_Maneuver)

public:
    static constexpr int kManeuverVersion = 1;

    CChar_Skill_Maneuver();
    CChar_Skill_Maneuver(const CChar_Skill_Maneuver& other);
    ~CChar_Skill_Maneuver() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MAN"
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    CString GetDisplayName() override;
    CString GetDatabaseDescription() override;  // from the maneuvers table

    // The base identity and the default's source and ID.
    BOOL IsSameSkill(CChar_Skill_Maneuver* other) const;

    LONG GetShowBonus() const { return m_lShowBonus; }
    void SetShowBonus(LONG show) { m_lShowBonus = show; }

protected:
    int m_nManeuverVersion;
    LONG m_lShowBonus;  // 1: the display name shows the bonus
};

// A maneuver that belongs to a martial-arts style.
class CChar_Skill_MartialArtsManeuver : public CChar_Skill_Maneuver {
    DECLARE_SERIAL(CChar_Skill_MartialArtsManeuver)

public:
    static constexpr int kMAManeuverVersion = 1;

    CChar_Skill_MartialArtsManeuver();
    CChar_Skill_MartialArtsManeuver(const CChar_Skill_MartialArtsManeuver& other);
    ~CChar_Skill_MartialArtsManeuver() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MAM"

    // The base identity, the style name and the default's source and ID.
    BOOL IsSameSkill(CChar_Skill_MartialArtsManeuver* other) const;

    CString GetStyleName() const { return m_strStyleName; }
    void SetStyleName(CString name) { m_strStyleName = name; }

protected:
    int m_nMAManeuverVersion;
    CString m_strStyleName;
};

// A skill that belongs to a martial-arts style.
class CChar_Skill_MartialArtsSkill : public CChar_Skill_Base {
    DECLARE_SERIAL(CChar_Skill_MartialArtsSkill)

public:
    static constexpr int kMASkillVersion = 1;

    CChar_Skill_MartialArtsSkill();
    CChar_Skill_MartialArtsSkill(const CChar_Skill_MartialArtsSkill& other);
    ~CChar_Skill_MartialArtsSkill() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MAS"

    // The base identity and the style name.
    BOOL IsSameSkill(CChar_Skill_MartialArtsSkill* other) const;

    CString GetStyleName() const { return m_strStyleName; }
    void SetStyleName(CString name) { m_strStyleName = name; }

protected:
    int m_nMASkillVersion;
    CString m_strStyleName;
};

// A ritual: every CalculateLevel adds its step to the level it holds.
class CChar_Skill_Ritual : public CChar_Skill_Default {
    DECLARE_SERIAL(CChar_Skill_Ritual)

public:
    static constexpr int kRitualVersion = 1;

    CChar_Skill_Ritual();
    CChar_Skill_Ritual(const CChar_Skill_Ritual& other);
    ~CChar_Skill_Ritual() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "RT"
    void CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) override;
    int GetRelativeLevel(int bonusLevel) const override;
    int GetLevelStep(int bonusLevel) const override;
    CString GetDisplayName() override;

protected:
    // The effective points of the skill base plus the default points.
    void GetRitualPoints(int bonusLevel, CString& code, double& points) const;

    int m_nRitualVersion;
};

// A heading line of the skill list.
class CChar_Skill_Heading : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Skill_Heading)

public:
    static constexpr int kVersion = 1;

    CChar_Skill_Heading();
    CChar_Skill_Heading(const CChar_Skill_Heading& other);
    CChar_Skill_Heading& operator=(const CChar_Skill_Heading&) = delete;
    ~CChar_Skill_Heading() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "SH"

    CString GetHeadingText() const { return m_strHeadingText; }
    void SetHeadingText(CString text) { m_strHeadingText = text; }
    LONG GetHeadingLong() const { return m_lHeadingLong; }
    void SetHeadingLong(LONG value) { m_lHeadingLong = value; }

protected:
    int m_nVersion;
    CString m_strHeadingText;
    LONG m_lHeadingLong;
    LONG m_lTrailing;  // neither copied nor stored
};

// A placeholder line of a martial-arts style: the members chosen for one kind of slot.
class CChar_Skill_MartialArtsStyleSelection : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Skill_MartialArtsStyleSelection)

public:
    static constexpr int kVersion = 1;
    // Kinds of a placeholder.
    enum { kPrimarySkill = 1, kSecondarySkill, kOptionalSkill, kManeuver, kCinematicSkill, kCinematicManeuver };

    CChar_Skill_MartialArtsStyleSelection();
    // Copies the members that fit the kind: martial-arts skills for the skill kinds,
    // martial-arts maneuvers for the maneuver kinds, none for any other kind.
    CChar_Skill_MartialArtsStyleSelection(const CChar_Skill_MartialArtsStyleSelection& other);
    CChar_Skill_MartialArtsStyleSelection& operator=(const CChar_Skill_MartialArtsStyleSelection&) = delete;
    ~CChar_Skill_MartialArtsStyleSelection() override;
    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "MASSEL"

    // Append a copy of the member and return TRUE (FALSE for a null member).
    BOOL AddSkill(CChar_Skill_MartialArtsSkill* skill);
    BOOL AddManeuver(CChar_Skill_MartialArtsManeuver* maneuver);
    // Takes the member out and deletes it; an index outside the list does nothing.
    void RemoveMember(int index);
    int GetMemberCount() const;
    // The member at index, or null outside the list.
    CChar_Skill_Base* GetMemberAt(int index) const;

    // "Select Primary Skill" .. "Select Cinematic Maneuver" for the kinds 1 to 6,
    // empty for any other.
    static CString GetSelectionText(int kind);
    CString GetKindText() const { return GetSelectionText(m_nKind); }
    CString GetSecondKindText() const { return GetSelectionText(m_nSecondKind); }

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetSecondKind() const { return m_nSecondKind; }
    void SetSecondKind(int kind) { m_nSecondKind = kind; }
    int GetThirdInt() const { return m_nThird; }
    void SetThirdInt(int value) { m_nThird = value; }
    int GetFourthInt() const { return m_nFourth; }
    void SetFourthInt(int value) { m_nFourth = value; }

protected:
    int m_nVersion;
    int m_nKind;
    int m_nSecondKind;
    int m_nThird;
    int m_nFourth;
    CObArray* m_pMembers;  // owned
};
