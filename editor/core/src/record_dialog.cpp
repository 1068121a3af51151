// The record dialogs' common behaviour: hand-over, events, spinner fields, list fields,
// validation and OK.
#include "editor/record_dialog.h"

#include <cmath>
#include <stdexcept>

#include "KWZUtilities.h"
#include "editor/stored_text.h"

namespace {

// Stepping up always adds step; stepping down follows the bound. With value 3 and step 5, None
// gives -2, ZeroAfterDecrement clamps to 0, and OnlyAboveZero subtracts only from a positive
// value, so it also gives -2, while a value of 0 stays 0.
LONG Stepped(LONG value, LONG step, int code, SpinBound bound) {
    if (code == SB_LINEUP) return value + step;
    switch (bound) {
        case SpinBound::None: break;
        case SpinBound::ZeroAfterDecrement: return value - step < 0 ? 0 : value - step;
        case SpinBound::OnlyAboveZero: return value > 0 ? value - step : value;
    }
    return value - step;
}

}  // namespace

// The prompt is kept for OnOK, which passes it to WriteRecord.
CRecordDialog::CRecordDialog(const DialogTemplate& dialog, IPrompt& prompt) : m_controls(dialog), m_prompt(prompt) {}

CRecordDialog::~CRecordDialog() = default;

// The mode and current number set here are what OnOK passes to WriteRecord, so HandOver has to
// come before the dialog is used; MakeRecordDialog calls it right after construction.
void CRecordDialog::HandOver(const RecordDialogRequest& request) {
    m_nMode = request.nMode;
    m_lCurrentNumber = request.lCurrentNumber;
    m_lRecordCount = request.lRecordCount;
}

void CRecordDialog::OnInitDialog() {
    // Every spinner value gets an entry, starting at 0, before InitDialog runs. SetNumber and
    // OnVScroll reach entries through at(), which throws for an id that was never registered here.
    for (const SpinnerNumber& number : SpinnerNumbers()) m_numbers[number.valueId] = 0;
    UpdateData(false);  // the handed-over texts into their fields
    InitDialog();
}

void CRecordDialog::SetText(int id, const CString& text) { m_controls[id].text = text; }

void CRecordDialog::SetSelection(int id, int index) {
    ControlState& state = m_controls[id];
    // An index outside the entries clears the selection. With three entries, 3 or -2 both give -1.
    state.selection = index >= 0 && index < static_cast<int>(state.entries.size()) ? index : -1;
    // A combo box reacts through OnSelChange, just as it does for a change the user makes.
    if (state.kind == ControlKind::ComboBox) OnSelChange(id);
}

void CRecordDialog::OnClicked(int id) {
    // Once the dialog has ended, clicks are ignored.
    if (Ended()) return;
    if (id == IDOK) return OnOK();
    if (id == IDCANCEL) return OnCancel();
    ControlState& state = m_controls[id];
    // The check box or radio state changes before OnCommand runs, so the kind's handler sees the
    // new state.
    if (state.kind == ControlKind::CheckBox) state.checked = !state.checked;
    if (state.kind == ControlKind::RadioButton) CheckRadioButton(id);
    OnCommand(id);
}

// The group begins at the nearest control, going back, that has CS_GROUP or that follows a
// non-radio control. It runs forward until the next CS_GROUP or non-radio control. For radios A
// (group), B and C followed by D (group), clicking B checks B, clears A and C, and leaves D alone.
void CRecordDialog::CheckRadioButton(int id) {
    const std::vector<ControlTemplate>& controls = Template().controls;
    size_t at = 0;
    while (controls[at].id != id) ++at;
    size_t first = at;
    while (first > 0 && !(controls[first].style & CS_GROUP) && controls[first - 1].kind == ControlKind::RadioButton)
        --first;
    for (size_t i = first; i < controls.size() && controls[i].kind == ControlKind::RadioButton; ++i) {
        if (i > first && (controls[i].style & CS_GROUP)) break;
        m_controls[controls[i].id].checked = controls[i].id == id;
    }
}

void CRecordDialog::OnVScroll(int scrollBarId, int code) {
    for (const SpinnerArrow& arrow : SpinnerArrows()) {
        if (arrow.scrollBarId != scrollBarId) continue;
        // Only the line arrows change the value; other scroll codes fall through to ShowNumbers
        // without changing it.
        if (code == SB_LINEUP || code == SB_LINEDOWN) {
            LONG& number = m_numbers.at(arrow.valueId);
            number = Stepped(number, arrow.step, code, arrow.bound);
        }
        break;
    }
    ShowNumbers();
}

RecordDialogResult CRecordDialog::Result() const {
    RecordDialogResult result;
    // Any result except IDOK, including one never set, is reported as IDCANCEL.
    result.nResult = m_nResult == IDOK ? IDOK : IDCANCEL;
    result.lIdentifier = m_lWrittenIdentifier;
    return result;
}

// Fields are checked in order. Only the first missing one shows its message and takes focus, so at
// most one message appears per check. A requirement that is neither Text nor Selection asks for a
// list that holds entries.
bool CRecordDialog::CheckRequired(std::span<const RequiredField> fields) {
    for (const RequiredField& field : fields) {
        const ControlState& state = m_controls[field.controlId];
        const bool present = field.requirement == Requirement::Text        ? !state.text.IsEmpty()
                             : field.requirement == Requirement::Selection ? state.selection >= 0
                                                                           : !state.entries.empty();
        if (present) continue;
        MessageBox(field.message);
        SetFocus(field.focusId);
        return false;
    }
    return true;
}

void CRecordDialog::AddListEntry(CListBox& list, const CString& candidate, const char* duplicateMessage) {
    // An entry the list already holds is refused with the message and is not added a second time.
    if (list.FindStringExact(candidate) >= 0) {
        MessageBox(duplicateMessage);
        return;
    }
    list.AddString(candidate);
}

void CRecordDialog::RemoveListEntry(CListBox& list) {
    // When nothing is selected, nothing is removed.
    if (list.GetCurSel() >= 0) list.DeleteString(list.GetCurSel());
}

void CRecordDialog::LoadList(CListBox& list, const CString& stored) {
    // Entries are appended to what the list already holds; StoreList joins them back through the
    // matching JoinStoredList.
    for (const CString& entry : SplitStoredList(stored)) list.AddString(entry);
}

CString CRecordDialog::StoreList(const CListBox& list) { return JoinStoredList(list.Entries()); }

const SpinnerNumber& CRecordDialog::NumberRow(int valueId) const {
    for (const SpinnerNumber& number : SpinnerNumbers())
        if (number.valueId == valueId) return number;
    // A valueId that is not one of this dialog's spinners throws.
    throw std::out_of_range("no spinner number shown in this control");
}

void CRecordDialog::SetNumber(int valueId, LONG units) { m_numbers.at(valueId) = units; }

void CRecordDialog::SetNumberFrom(int valueId, double value) {
    // The value is scaled to whole units and rounded half away from zero. With scale 10, 1.25
    // becomes 12.5 and is stored as 13, so NumberValue then reads 1.3.
    SetNumber(valueId, static_cast<LONG>(std::llround(value * NumberRow(valueId).scale)));
}

double CRecordDialog::NumberValue(int valueId) const {
    return static_cast<double>(Number(valueId)) / NumberRow(valueId).scale;
}

void CRecordDialog::ShowNumbers() {
    for (const SpinnerNumber& number : SpinnerNumbers())
        m_controls[number.valueId].text = number.places < 0
                                              ? LongtoString(Number(number.valueId), 0)
                                              : DoubletoString(NumberValue(number.valueId), number.places, 1, 0);
}

void CRecordDialog::OnOK() {
    // A failed validation writes nothing. UpdateData(true) then pulls the field texts into members
    // before PrepareWrite builds the write from them.
    if (!ValidateEntries()) return;
    UpdateData(true);
    RecordWrite write = PrepareWrite();
    const WriteOutcome outcome = WriteRecord(m_prompt, write, m_nMode, m_lCurrentNumber);
    if (!outcome.written) {
        // When the write fails, the dialog stays open, and the control the outcome names, if any,
        // gets focus.
        if (outcome.focusId) SetFocus(outcome.focusId);
        return;
    }
    OnWritten(outcome);
    m_lWrittenIdentifier = outcome.identifier;
    // The result is only set after a successful write, and Result reports it together with the
    // identifier written.
    m_nResult = IDOK;
}
