// The two advantages that carry one piece of data more than CChar_Ad_Disad: one that
// applies to a set of spell colleges (Magery), and one tied to a related model object
// (a skill) whose name it shows after its own. Both keep the advantage's virtual slots
// and add their members after its part.
#pragma once
#include "model/advantage.h"

class CChar_Ad_Disad_Magery_Colleges : public CChar_Ad_Disad {
    DECLARE_SERIAL(CChar_Ad_Disad_Magery_Colleges)

public:
    static constexpr int kMageryVersion = 1;

    CChar_Ad_Disad_Magery_Colleges();
    CChar_Ad_Disad_Magery_Colleges(const CChar_Ad_Disad_Magery_Colleges& other);
    ~CChar_Ad_Disad_Magery_Colleges() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "ADDISAD-MAG"
    CString GetDisplayName() override;       // the advantage's display name

    LONG GetColleges() const { return m_lColleges; }
    void SetColleges(LONG colleges) { m_lColleges = colleges; }
    void AddCollege(LONG bits) { m_lColleges |= bits; }
    // Clears exactly the given bits (several at once too); the others stay.
    void RemoveCollege(LONG bits) { m_lColleges &= ~bits; }
    // The special-calculation rules ask it with a skill's group bits.
    BOOL HasCollege(LONG bits) const { return (m_lColleges & bits) != 0; }

protected:
    int m_nMageryVersion;
    LONG m_lColleges;  // college bits 0x1 .. 0x800000
};

class CChar_Ad_Disad_Object_Relationship : public CChar_Ad_Disad {
    DECLARE_SERIAL(CChar_Ad_Disad_Object_Relationship)

public:
    static constexpr int kRelationshipVersion = 1;

    CChar_Ad_Disad_Object_Relationship();
    // A related skill (kind "SKILL") is copied as a plain CChar_Skill_Base; any other
    // kind gives a copy without a related object.
    CChar_Ad_Disad_Object_Relationship(const CChar_Ad_Disad_Object_Relationship& other);
    ~CChar_Ad_Disad_Object_Relationship() override;

    void Serialize(CArchive& ar) override;

    CString GetObjectType() const override;  // "ADDISAD-REL"
    // The advantage's display name + ": " + the related skill's display name; the
    // advantage's display name alone when no skill is related.
    CString GetDisplayName() override;

    CObject* GetRelatedObject() const { return m_pRelatedObject; }
    // Takes ownership of the object (the one held before is deleted).
    void SetRelatedObject(CObject* object);
    CString GetRelationKind() const { return m_strRelationKind; }
    void SetRelationKind(CString kind) { m_strRelationKind = kind; }

protected:
    int m_nRelationshipVersion;
    CObject* m_pRelatedObject;  // owned; a skill of the CChar_Skill_Base family, or null
    CString m_strRelationKind;  // table code of the related object: "SKILL" for a skill
};
