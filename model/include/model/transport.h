// CChar_Transportation ("TB"): a means of transport a character owns, a vehicle or a
// mount. It carries its own cargo (armor, barding, equipment and containers, weapons)
// and notes, each list owning copies; has a picture from the picture folder; a load
// table of five levels; and two recalculation hooks that the riding animal overrides.
// The host keeps its own copy of this class: the member order, the widths and the
// virtual-slot order are part of the contract.
#pragma once
#include "model/base_object.h"
#include "model/bitmap.h"

class CChar_Equipment_Base;
class CChar_Equipment_Armor;
class CChar_Equipment_Barding;
class CChar_Note;

class CChar_Transportation : public CKWZBaseObject {
    DECLARE_SERIAL(CChar_Transportation)

public:
    static constexpr int kVersion = 2;
    static inline const char* const kVersionText = "1.0";

    // Empty lists; the picture is loaded (there is none yet).
    CChar_Transportation();
    // Copies the stored members; the lists are filled through the add operations, so
    // equal items merge; the picture is loaded afresh.
    CChar_Transportation(const CChar_Transportation& other);
    CChar_Transportation& operator=(const CChar_Transportation&) = delete;
    ~CChar_Transportation() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots, in contract order after CObject's five:
    CString GetObjectType() const override;               // 5: "TB"
    virtual LONG GetNoneLoadMultiplier() const;           // 6..10: strength multiplier of
    virtual LONG GetLightLoadMultiplier() const;          //   each load level (0 here)
    virtual LONG GetMediumLoadMultiplier() const;
    virtual LONG GetHeavyLoadMultiplier() const;
    virtual LONG GetExtraHeavyLoadMultiplier() const;
    virtual LONG GetNoneLoadNumber() const;               // 11..15: the number shown with
    virtual LONG GetLightLoadNumber() const;              //   each load level (0 here)
    virtual LONG GetMediumLoadNumber() const;
    virtual LONG GetHeavyLoadNumber() const;
    virtual LONG GetExtraHeavyLoadNumber() const;
    virtual CString GetNoneLoadText() const;              // 16..20: "None (0) = 2 X ST" ...
    virtual CString GetLightLoadText() const;
    virtual CString GetMediumLoadText() const;
    virtual CString GetHeavyLoadText() const;
    virtual CString GetExtraHeavyLoadText() const;
    virtual void RecalculateDamage();                     // 21: nothing here
    virtual void RecalculateLocationArmor();              // 22: nothing here

    // The own name when there is one, else the kind name.
    CString GetDisplayName() const;
    // Loads the picture file from the picture folder (only its last path component
    // counts); returns whether a picture is loaded.
    bool LoadPicture();

    // Add a copy of the item (the caller keeps its own). Armor, barding, equipment and
    // weapons merge into the first same item of their list, which takes the sum of the
    // quantities (containers never merge); notes are always appended. FALSE for a null
    // item, and for a weapon list item that is none of the four weapon kinds.
    bool AddArmor(const CChar_Equipment_Armor* armor);
    bool AddBarding(const CChar_Equipment_Barding* barding);
    bool AddEquipment(const CChar_Equipment_Base* item);
    bool AddWeapon(const CChar_Equipment_Base* weapon);
    bool AddNote(const CChar_Note* note);

    // Delete the element at a valid index.
    void RemoveArmor(int index);
    void RemoveBarding(int index);
    void RemoveEquipment(int index);
    void RemoveWeapon(int index);
    void RemoveNote(int index);

    int GetArmorCount() const;
    CChar_Equipment_Armor* GetArmorAt(int index) const;
    int GetBardingCount() const;
    CChar_Equipment_Barding* GetBardingAt(int index) const;
    int GetEquipmentCount() const;
    CChar_Equipment_Base* GetEquipmentAt(int index) const;
    int GetWeaponCount() const;
    CChar_Equipment_Base* GetWeaponAt(int index) const;
    int GetNoteCount() const;
    CChar_Note* GetNoteAt(int index) const;

    // Carried count x weight of armor, equipment (a container with its direct contents)
    // and weapons; barding and notes do not count. Stored as the carried weight.
    void RecalculateCarriedWeight();
    double GetCarriedWeight() const { return m_dCarriedWeight; }
    void SetCarriedWeight(double weight) { m_dCarriedWeight = weight; }
    LONG GetMove() const { return m_lMove; }

    // The other stored fields; their meaning is the host's.
    int GetVersion() const { return m_nVersion; }
    CString GetVersionText() const { return m_strVersionText; }
    CString GetText1() const { return m_strText1; }
    CString GetPictureFile() const { return m_strPictureFile; }
    double GetValue1() const { return m_dValue1; }
    CString GetText2() const { return m_strText2; }
    CString GetName() const { return m_strName; }
    CString GetText3() const { return m_strText3; }
    CString GetKindName() const { return m_strKindName; }
    double GetValue2() const { return m_dValue2; }
    LONG GetNumber1() const { return m_lNumber1; }
    LONG GetNumber2() const { return m_lNumber2; }
    LONG GetNumber3() const { return m_lNumber3; }
    LONG GetNumber4() const { return m_lNumber4; }
    LONG GetNumber5() const { return m_lNumber5; }
    const CDibImage& GetPicture() const { return m_picture; }
    CDibImage& GetPicture() { return m_picture; }
    bool IsPictureLoaded() const { return m_bPictureLoaded != 0; }

    // The host's setters.
    void SetText1(CString text) { m_strText1 = text; }
    void SetPictureFile(CString file) { m_strPictureFile = file; }
    void SetValue1(double value) { m_dValue1 = value; }
    void SetText2(CString text) { m_strText2 = text; }
    void SetName(CString name) { m_strName = name; }
    void SetText3(CString text) { m_strText3 = text; }
    void SetKindName(CString name) { m_strKindName = name; }
    void SetValue2(double value) { m_dValue2 = value; }
    void SetMove(LONG move) { m_lMove = move; }
    void SetNumber1(LONG value) { m_lNumber1 = value; }
    void SetNumber2(LONG value) { m_lNumber2 = value; }
    void SetNumber3(LONG value) { m_lNumber3 = value; }
    void SetNumber4(LONG value) { m_lNumber4 = value; }
    void SetNumber5(LONG value) { m_lNumber5 = value; }

protected:
    // "<word>(<number>) = <multiplier> X ST".
    static CString LoadText(const char* word, LONG number, LONG multiplier);

    CString m_strVersionText;
    int m_nVersion;
    CString m_strText1;
    CString m_strPictureFile;
    double m_dValue1;
    CString m_strText2;
    CString m_strName;
    CString m_strText3;
    CString m_strKindName;
    CDibImage m_picture;
    BYTE m_bPictureLoaded;
    DWORD m_dwHostWords[5];  // the host's own; nothing here reads or writes them after construction
    CString m_strSpare;
    double m_dValue2;
    LONG m_lMove;
    LONG m_lNumber1;
    LONG m_lNumber2;
    LONG m_lNumber3;
    LONG m_lNumber4;
    LONG m_lNumber5;
    double m_dCarriedWeight;
    CObArray* m_pArmor = nullptr;
    CObArray* m_pBarding = nullptr;
    CObArray* m_pEquipment = nullptr;
    CObArray* m_pWeapons = nullptr;
    CObArray* m_pNotes = nullptr;

private:
    // Frees the five cargo lists with their items.
    void DeleteCargo();
};
