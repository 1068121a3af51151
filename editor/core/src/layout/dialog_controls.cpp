// The controls' state and the list handles.
#include "editor/layout/dialog_controls.h"

#include <algorithm>

#include "editor/tables/list_order.h"

// Controls with IDC_STATIC get no state. A repeated id shares one state, and the later control
// overwrites it. stable_sort keeps entries that compare equal in template order.
CDialogControls::CDialogControls(const DialogTemplate& dialog) : caption(dialog.caption), m_template(dialog) {
    for (const ControlTemplate& control : dialog.controls) {
        if (control.id == IDC_STATIC) continue;
        ControlState& state = m_states[control.id];
        state.kind = control.kind;
        state.text = control.text;
        state.visible = !(control.style & CS_HIDDEN);
        state.sorted = (control.style & CS_SORT) != 0;
        state.entries = control.items;
        if (state.sorted) std::stable_sort(state.entries.begin(), state.entries.end(), EditorTextLess);
    }
}

void CDialogControls::Show(std::initializer_list<int> ids, bool show) {
    for (int id : ids) (*this)[id].visible = show;
}

// m_focusRequests grows on every call, so a request for the id that already has focus still counts
// as a new one.
void CDialogControls::SetFocus(int id) {
    m_focus = id;
    ++m_focusRequests;
}

int CListControl::GetCount() const { return static_cast<int>(State().entries.size()); }

CString CListControl::GetText(int index) const { return State().entries.at(static_cast<size_t>(index)); }

const std::vector<CString>& CListControl::Entries() const { return State().entries; }

int CListControl::GetCurSel() const { return State().selection; }

// Any index outside 0..count-1, -1 included, clears the selection to -1.
void CListControl::SetCurSel(int index) { State().selection = index >= 0 && index < GetCount() ? index : -1; }

CString CListControl::GetSelectedText() const {
    const int selection = GetCurSel();
    return selection < 0 ? CString() : GetText(selection);
}

// upper_bound puts the new text after equal entries. For example, adding B to [A, C] returns 1. A
// selection at or after that index moves down one, so it stays on the same entry.
int CListControl::AddString(const CString& text) {
    ControlState& state = State();
    auto place = state.sorted ? std::upper_bound(state.entries.begin(), state.entries.end(), text, EditorTextLess)
                              : state.entries.end();
    const int index = static_cast<int>(place - state.entries.begin());
    state.entries.insert(place, text);
    if (state.selection >= index) ++state.selection;
    return index;
}

// An out-of-range index changes nothing. Deleting the selected entry clears the selection, and a
// later selection moves up one.
void CListControl::DeleteString(int index) {
    ControlState& state = State();
    if (index < 0 || index >= GetCount()) return;
    state.entries.erase(state.entries.begin() + index);
    if (state.selection == index)
        state.selection = -1;
    else if (state.selection > index)
        --state.selection;
}

void CListControl::ResetContent() {
    State().entries.clear();
    State().selection = -1;
}

int CListControl::FindStringExact(const CString& text) const { return FindEntryExact(State().entries, text); }

void CListControl::SelectByPrefix(const CString& name) { SetCurSel(FindEntryByPrefix(State().entries, name)); }
