// The record dialogs' common behaviour: hand-over, events, spinner fields, list fields,
// validation and OK.
#include "editor/dialogs/record_dialog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "records/database_schema.h"
#include "records/editor_database.h"
#include "editor/records/stored_text.h"

namespace {

// This message is shown both when SetNumberFrom cannot hold a value and when OK finds such a
// number still held at its bound.
const char* const kNumberTooLarge =
    "A stored number is too large for its field! The record is not written until you change it with its arrows.";

struct Bounds {
    LONGLONG lowest;
    LONGLONG highest;
};

// With scale 1 the number is kept in the range of a LONG; any other scale allows the full 64-bit
// range.
Bounds BoundsOf(const SpinnerNumber& number) {
    if (number.scale == 1) return {std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};
    return {std::numeric_limits<LONGLONG>::min(), std::numeric_limits<LONGLONG>::max()};
}

// value + delta, stopped at the bounds.
LONGLONG Saturated(LONGLONG value, LONGLONG delta, Bounds bounds) {
    LONGLONG sum;
    if (__builtin_add_overflow(value, delta, &sum)) return delta > 0 ? bounds.highest : bounds.lowest;
    return std::clamp(sum, bounds.lowest, bounds.highest);
}

LONGLONG Stepped(LONGLONG value, LONGLONG step, int code, SpinBound bound, Bounds bounds) {
    // A step up ignores the bound rule; the bound rules apply to steps down only.
    if (code == SB_LINEUP) return Saturated(value, step, bounds);
    const LONGLONG lower = Saturated(value, -step, bounds);
    switch (bound) {
        case SpinBound::None: break;
        // For example, value 3 and step 5 give -2, which becomes 0.
        case SpinBound::ZeroAfterDecrement: return lower < 0 ? 0 : lower;
        // Only a positive value may go down, so 3 with step 5 gives -2 while 0 or -2 stays where
        // it is.
        case SpinBound::OnlyAboveZero: return value > 0 ? lower : value;
    }
    return lower;
}

// Units of 1/scale as the field shows them: the whole part and, when places is above 0,
// the fraction's digits (a zero fraction left out); the units themselves when places is
// negative. Worked in whole numbers, so no value of 64 bits loses a digit.
CString UnitsText(LONGLONG units, int scale, int places) {
    CString text;
    if (places < 0 || scale == 1) {
        text.Format("%lld", units);
        return text;
    }
    // Negating in unsigned arithmetic keeps the lowest 64-bit value from overflowing.
    const ULONGLONG magnitude = units < 0 ? 0 - static_cast<ULONGLONG>(units) : static_cast<ULONGLONG>(units);
    const ULONGLONG divisor = static_cast<ULONGLONG>(scale);
    text.Format("%s%llu", units < 0 ? "-" : "", magnitude / divisor);
    if (places > 0 && magnitude % divisor != 0) {
        int digits = 0;
        for (ULONGLONG rest = divisor; rest > 1; rest /= 10) ++digits;
        CString fraction;
        fraction.Format(".%0*llu", digits, magnitude % divisor);
        text += fraction;
    }
    return text;
}

// The box that shows a refusal of the write.
UINT BoxType(RefusalSeverity severity) { return severity == RefusalSeverity::Stop ? MB_ICONSTOP : MB_OK; }

// A byte that is no continuation byte starts a character, however the text is counted.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The control states are built from the template. The prompt is held by reference, so it must
// outlive the dialog.
CRecordDialog::CRecordDialog(const DialogTemplate& dialog, IPrompt& prompt) : m_controls(dialog), m_prompt(prompt) {}

CRecordDialog::~CRecordDialog() = default;

void CRecordDialog::HandOver(const RecordDialogRequest& request) {
    m_nMode = request.nMode;
    m_lCurrentNumber = request.lCurrentNumber;
    m_lRecordCount = request.lRecordCount;
}

// The order matters. Widths come first so the texts are limited as typed, then each spinner number
// starts at 0, then the texts are shown, and last the subclass's InitDialog may set selections
// over them.
void CRecordDialog::OnInitDialog() {
    LoadFieldWidths();
    for (const SpinnerNumber& number : SpinnerNumbers()) m_numbers[number.valueId] = 0;
    UpdateData(false);  // the handed-over texts into their fields
    InitDialog();
}

void CRecordDialog::SetText(int id, const CString& text) {
    // The held text is replaced by what EditedText derives from the held and the new text, not by
    // the new text alone.
    CString& held = m_controls[id].text;
    held = EditedText(held, text);
}

bool CRecordDialog::AcceptsTyped(int id, const CString& text) const {
    const ControlState& state = m_controls[id];
    // A width of 0 or less means no column width was found, so any text is taken.
    if (state.width <= 0) return true;
    const CString stored = EditedText(state.text, text);
    // A change is taken if the column text fits the width, or if it does not lengthen the text.
    // For example, with width 10 a loaded 12-character text may be cut to 11 even though that
    // still does not fit.
    return CharacterCount(ColumnText(id, stored)) <= state.width || CharacterCount(stored) <= CharacterCount(state.text);
}

// A refused change is cut down to what fits. The common head and tail of the old and new text are
// kept, and as much of the new middle as the column allows is inserted. For example, with width 5,
// held "abcd" and "xyz" pasted at the end (end 7), head is 4 and tail is 0. The room is 1, so the
// result is "abcdx" with the caret at 5, provided the column text is the text as shown.
CRecordDialog::TypedText CRecordDialog::FitTyped(int id, const CString& text, int end) const {
    if (AcceptsTyped(id, text)) return {text, end};
    // The text before the change, in the letters it shows as the text after it does, and
    // the text after it share a head and a tail; the tail lies behind the end of the
    // change, and each ends between two characters.
    const CString& held = m_controls[id].text;
    const CString shownBefore = ShownText(held);
    const std::string_view before = shownBefore.str();
    const std::string_view after = text.str();
    // The end of the change is clamped into 0 to after.size().
    const size_t changeEnd = std::min(static_cast<size_t>(std::max(end, 0)), after.size());
    size_t tail = 0;
    // The tail may not reach before changeEnd, so it never takes in typed characters.
    while (tail < before.size() && tail < after.size() - changeEnd &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    while (tail > 0 && IsContinuationByte(after[after.size() - tail])) --tail;
    size_t head = 0;
    while (head < before.size() - tail && head < after.size() - tail && before[head] == after[head]) ++head;
    while (head > 0 && head < after.size() && IsContinuationByte(after[head])) --head;
    const CString headText(after.substr(0, head));
    const CString tailText(after.substr(after.size() - tail));
    const CString kept = headText + tailText;

    // Head and tail alone are a part of the text before, so the field takes them. The new
    // part is cut to the room the column leaves, then shortened while the column would
    // still not take it (a sub-table's name may gain a prefix, a line break may be two
    // characters once stored).
    const int room = std::max(m_controls[id].width - CharacterCount(ColumnText(id, EditedText(held, kept))), 0);
    CString added = FirstCharacters(CString(after.substr(head, after.size() - tail - head)), room);
    // Characters are dropped from the end of the inserted part one at a time. If none of it fits,
    // only the head and tail are kept, with the caret at the head.
    for (int count = CharacterCount(added); count > 0; added = FirstCharacters(added, --count))
        if (AcceptsTyped(id, headText + added + tailText))
            return {headText + added + tailText, static_cast<int>(head) + added.GetLength()};
    return {kept, static_cast<int>(head)};
}

void CRecordDialog::LoadFieldWidths() {
    const WrittenFields written = FieldColumns();
    CDaoDatabase database;
    // Without a column map or an open database every width is left as it is.
    if (written.fields.empty() || !OpenEditorDatabase(database)) return;
    try {
        for (const TextColumn& column : TextColumnsOfTable(database, written.table))
            for (const ColumnField& field : written.fields) {
                // Only a column whose name matches without regard to case, and whose control
                // exists, sets a width. Only edit and multi-line edit controls take one.
                if (column.name.CompareNoCase(field.column) != 0 || !m_controls.Has(field.controlId)) continue;
                ControlState& state = m_controls[field.controlId];
                if (state.kind == ControlKind::Edit || state.kind == ControlKind::MultiLineEdit) state.width = column.width;
            }
    } catch (CDaoException&) {
        // Without the widths every text is taken as typed; OK still checks it.
    }
    database.Close();
}

// An index outside the entries means no selection (-1). Only a combo box reports the change to
// OnSelChange.
void CRecordDialog::SetSelection(int id, int index) {
    ControlState& state = m_controls[id];
    state.selection = index >= 0 && index < static_cast<int>(state.entries.size()) ? index : -1;
    if (state.kind == ControlKind::ComboBox) OnSelChange(id);
}

void CRecordDialog::OnClicked(int id) {
    // Clicks after the dialog has ended are ignored. OK and Cancel never reach OnCommand.
    if (Ended()) return;
    if (id == IDOK) return OnOK();
    if (id == IDCANCEL) return OnCancel();
    ControlState& state = m_controls[id];
    // A check box or radio button changes its state before OnCommand, so the subclass sees the new
    // state.
    if (state.kind == ControlKind::CheckBox) state.checked = !state.checked;
    if (state.kind == ControlKind::RadioButton) CheckRadioButton(id);
    OnCommand(id);
}

// The group is found in the template. It runs back to a radio button marked CS_GROUP, or to one
// preceded by a control that is not a radio button. It runs forward until a control that is not a
// radio button or the next CS_GROUP. Only the clicked button of that group stays checked.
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
        // Only a line up or down changes the number. Stepping clears its held-at-bound mark, which
        // is how the message's "change it with its arrows" works.
        if (code == SB_LINEUP || code == SB_LINEDOWN) {
            LONGLONG& number = m_numbers.at(arrow.valueId);
            number = Stepped(number, arrow.step, code, arrow.bound, BoundsOf(NumberRow(arrow.valueId)));
            m_unheldNumbers.erase(arrow.valueId);
        }
        break;
    }
    // The numbers are shown again even when no arrow matched the scroll bar.
    ShowNumbers();
}

RecordDialogResult CRecordDialog::Result() const {
    RecordDialogResult result;
    // Every result other than IDOK is reported as IDCANCEL.
    result.nResult = m_nResult == IDOK ? IDOK : IDCANCEL;
    result.lIdentifier = m_lWrittenIdentifier;
    result.bRecordGone = m_bRecordGone;
    return result;
}

bool CRecordDialog::CheckRequired(std::span<const RequiredField> fields) {
    for (const RequiredField& field : fields) {
        const ControlState& state = m_controls[field.controlId];
        // Text needs a non-empty text, Selection needs a selected index, and any other requirement
        // needs at least one list entry.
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
    if (list.FindStringExact(candidate) >= 0) {
        MessageBox(duplicateMessage);
        return;
    }
    list.AddString(candidate);
}

void CRecordDialog::RemoveListEntry(CListBox& list) {
    // Nothing happens without a selected line.
    if (list.GetCurSel() >= 0) list.DeleteString(list.GetCurSel());
}

void CRecordDialog::LoadList(CListBox& list, const CString& stored) {
    for (const CString& entry : SplitStoredList(stored)) list.AddString(entry);
}

CString CRecordDialog::StoreList(const CString& stored, const CListBox& list) {
    return JoinStoredList(stored, list.Entries());
}

const SpinnerNumber& CRecordDialog::NumberRow(int valueId) const {
    for (const SpinnerNumber& number : SpinnerNumbers())
        if (number.valueId == valueId) return number;
    // A value id that has no spinner row throws, and this reaches the callers of SetNumber,
    // SetNumberFrom, NumberValue and NumberText.
    throw std::out_of_range("no spinner number shown in this control");
}

void CRecordDialog::SetNumber(int valueId, LONGLONG units) {
    const Bounds bounds = BoundsOf(NumberRow(valueId));
    // Setting a number clamps it to its bounds and clears its held-at-bound mark.
    m_numbers.at(valueId) = std::clamp(units, bounds.lowest, bounds.highest);
    m_unheldNumbers.erase(valueId);
}

// For example, scale 100 and value 12.345 give 1234.5 units, which llround makes 1235. A value
// beyond the bounds, such as 3e9 with scale 1, is set to the bound, marked and reported; NaN
// becomes 0.
void CRecordDialog::SetNumberFrom(int valueId, double value) {
    const Bounds bounds = BoundsOf(NumberRow(valueId));
    const double units = value * NumberRow(valueId).scale;
    // llround is defined only below 2^63.
    if (std::isfinite(units) && std::fabs(units) < 0x1p63) {
        const LONGLONG rounded = std::llround(units);
        if (rounded >= bounds.lowest && rounded <= bounds.highest) return SetNumber(valueId, rounded);
    }
    m_numbers.at(valueId) = std::isnan(units) ? 0 : units < 0 ? bounds.lowest : bounds.highest;
    m_unheldNumbers.insert(valueId);
    MessageBox(kNumberTooLarge);
}

double CRecordDialog::NumberValue(int valueId) const {
    // The units are divided by the scale as a double, so values beyond 2^53 units may lose their
    // lowest digits.
    return static_cast<double>(Number(valueId)) / NumberRow(valueId).scale;
}

CString CRecordDialog::NumberText(int valueId) const {
    const SpinnerNumber& number = NumberRow(valueId);
    return UnitsText(Number(valueId), number.scale, number.places);
}

void CRecordDialog::ShowNumbers() {
    // The formatted text is written straight into each number's control state, without EditedText.
    for (const SpinnerNumber& number : SpinnerNumbers()) m_controls[number.valueId].text = NumberText(number.valueId);
}

void CRecordDialog::OnOK() {
    // A number held at its bound blocks OK before any validation, and the focus goes to one such
    // number.
    if (!m_unheldNumbers.empty()) {
        MessageBox(kNumberTooLarge);
        SetFocus(*m_unheldNumbers.begin());
        return;
    }
    if (!ValidateEntries()) return;
    // The texts are read again after validation so PrepareWrite uses the current fields.
    UpdateData(true);
    RecordWrite write = PrepareWrite();
    const WriteOutcome outcome = WriteRecord(write, m_nMode, m_lCurrentNumber);
    // A refused write leaves the dialog open. The message and its box type, the focus and the
    // record-gone flag come from the refusal, and a failure without a refusal shows nothing.
    if (!outcome.written) {
        if (const std::optional<Refusal>& refusal = outcome.refusal) {
            MessageBox(refusal->message, BoxType(refusal->severity));
            if (refusal->focusId) SetFocus(refusal->focusId);
            if (refusal->recordGone) m_bRecordGone = true;
        }
        return;
    }
    // OnWritten runs before the identifier and IDOK are recorded for Result.
    OnWritten(outcome);
    m_lWrittenIdentifier = outcome.identifier;
    m_nResult = IDOK;
}
