// The controls of a dialog as its logic keeps them: each control's text, visibility,
// check mark and, for list and combo boxes, entries and selection; the caption and the
// control that should have the keyboard focus. A view builds its widgets from the
// template and mirrors this state after every event; what the user types or picks comes
// back through the dialog's setters. List and combo boxes are reached through small
// handles named as the framework names them (CComboBox, CListBox).
#pragma once
#include <initializer_list>
#include <map>
#include <vector>

#include "editor/layout/window_templates.h"
#include "platform/cstring.h"

struct ControlState {
    ControlKind kind = ControlKind::Static;
    CString text;
    bool visible = true;
    bool checked = false;          // check boxes and radio buttons
    std::vector<CString> entries;  // list and combo boxes, in their order
    int selection = -1;            // the selected entry; -1 for none
    bool sorted = false;           // entries go to their place in the editor's order
    int width = 0;                 // edit fields: the characters their column holds; 0 for no limit
};

class CDialogControls {
public:
    // Every control of the template that has an id, with its text, visibility and (sorted
    // where the template says so) entries; the template's caption.
    explicit CDialogControls(const DialogTemplate& dialog);

    const DialogTemplate& Template() const { return m_template; }
    bool Has(int id) const { return m_states.count(id) != 0; }
    // The state of a control of the template (std::out_of_range for any other id).
    ControlState& operator[](int id) { return m_states.at(id); }
    const ControlState& operator[](int id) const { return m_states.at(id); }
    const std::map<int, ControlState>& All() const { return m_states; }

    void Show(std::initializer_list<int> ids, bool show);

    // The keyboard focus: the control asked for last, and how many times it was asked
    // for, so a view moves the focus once per request.
    void SetFocus(int id);
    int Focus() const { return m_focus; }
    int FocusRequests() const { return m_focusRequests; }

    CString caption;

private:
    const DialogTemplate& m_template;
    std::map<int, ControlState> m_states;
    int m_focus = 0;
    int m_focusRequests = 0;
};

// A list or combo box of a dialog, by its control id.
class CListControl {
public:
    CListControl(CDialogControls& controls, int id) : m_controls(controls), m_id(id) {}

    int GetCount() const;
    CString GetText(int index) const;
    const std::vector<CString>& Entries() const;
    // The selected entry, -1 for none; selecting -1 (or an index out of range) clears it.
    int GetCurSel() const;
    void SetCurSel(int index);
    // The selected entry's text; empty when nothing is selected.
    CString GetSelectedText() const;
    // Adds an entry at the end, or at its place in a sorted box; returns its index.
    int AddString(const CString& text);
    void DeleteString(int index);
    void ResetContent();
    // The first entry equal to text as a whole, without regard to case; -1 for none.
    int FindStringExact(const CString& text) const;
    // Selects the first entry, from the top, that begins with name without regard to
    // case, or nothing when none does (so an empty name selects nothing).
    void SelectByPrefix(const CString& name);

private:
    ControlState& State() const { return m_controls[m_id]; }
    CDialogControls& m_controls;
    int m_id;
};

class CComboBox : public CListControl {
public:
    using CListControl::CListControl;
};

class CListBox : public CListControl {
public:
    using CListControl::CListControl;
};
