// CChar_Equipment_Container ("CON"): a carried item that holds copies of other items
// (armor, weapons, plain items, further containers), owned by it, and a capacity weight.
#pragma once
#include "model/equipment.h"

class CChar_Equipment_Container : public CChar_Equipment_Base {
    DECLARE_SERIAL(CChar_Equipment_Container)

public:
    static constexpr int kContainerVersion = 1;

    CChar_Equipment_Container();
    // The base copy and the capacity; every content is added anew (AddContent).
    CChar_Equipment_Container(const CChar_Equipment_Container& other);
    CChar_Equipment_Container& operator=(const CChar_Equipment_Container&) = delete;
    // Deletes every content, then the list.
    ~CChar_Equipment_Container() override;

    void Serialize(CArchive& ar) override;

    // Virtual slots: the base's four, then the capacity.
    CString GetObjectType() const override;  // 5: "CON"
    // "+", the row's [ID], " (", the nested contents weight, "/", the capacity, ")".
    CString GetDescription() override;       // 6
    virtual double GetCapacityWeight() const;  // 9

    // Adds a copy of item (of the class its type code names); the copy's carried count
    // is its quantity when this container is carried, else 0. The display name is
    // emptied, since the description shows the contents' weight. FALSE, and nothing
    // added, for a null item, for this container itself, and for a container that holds
    // this one at any depth (a container never holds itself or what holds it).
    BOOL AddContent(const CChar_Equipment_Base* item);
    // Deletes the content at index (0 .. count - 1).
    void RemoveContent(int index);
    int GetContentsCount() const;
    CChar_Equipment_Base* GetContent(int index) const;

    // Weight x quantity of the direct contents (a contained container by its own weight).
    double SumContentsWeight() const;
    // The same, plus the nested sums of contained containers.
    double SumNestedContentsWeight() const;

    // The item as a container when its type code is "CON" (and its class agrees), else null.
    static const CChar_Equipment_Container* FromItem(const CChar_Equipment_Base* item);

    // True when target is this container or is held by it at any depth.
    bool Holds(const CChar_Equipment_Base* target) const;

    void SetCapacityWeight(double capacity) { m_dCapacityWeight = capacity; }
    int GetContainerVersion() const { return m_nContainerVersion; }

protected:
    int m_nContainerVersion;
    double m_dCapacityWeight;
    CObArray* m_pContents;
};
