// What every record dialog shares: the members the main window hands over, the exchange
// of texts between members and fields, spinner fields (arrow pairs with their steps and
// bounds), list fields filled with "<<" and emptied with ">>", validation of required
// fields in a fixed order with their messages and focus, and the write sequence of OK.
// A dialog class gives its parts as rows of data (fields, requirements, numbers,
// arrows) and its own steps as overrides; a view shows it from its template and only
// passes on what the user does.
#pragma once
#include <initializer_list>
#include <map>
#include <set>
#include <span>

#include "editor/layout/dialog_controls.h"
#include "editor/dialogs/dialog_runner.h"
#include "editor/dialogs/prompt.h"
#include "editor/records/record_write.h"
#include "platform/cstring.h"
#include "platform/msgbox.h"
#include "platform/wintypes.h"

// The codes of a vertical scroll bar's arrows.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;

// A text member and the edit field it is exchanged with (the framework's DDX_Text).
template <class Dialog>
struct TextField {
    int controlId;
    CString Dialog::*member;
};

// A value of the record shown in the main window and the member it is handed to.
template <class Dialog>
struct HandedField {
    RecordField field;
    CString Dialog::*member;
};

// What a required field must hold: a text, a selection, or at least one list entry.
enum class Requirement { Text, Selection, Entries };

struct RequiredField {
    int controlId;
    Requirement requirement;
    const char* message;
    int focusId;  // the control that gets the focus when the field fails
};

// A number stepped by arrows and shown in a static control: held in units of 1/scale
// (1 for whole numbers, 100 for hundredths, so steps never drift), shown with its
// decimals when places is above 0 (a zero fraction left out), without them when it is 0,
// or as a whole number of units when it is negative. A whole number keeps within a
// LONG, as the columns and texts it is read from; finer units take all 64 bits. A step
// stops at those bounds.
struct SpinnerNumber {
    int valueId;
    int scale;
    int places;
};

// How a decrement is bounded.
enum class SpinBound {
    None,                // the number may go below 0
    ZeroAfterDecrement,  // a value below 0 after the step becomes 0
    OnlyAboveZero,       // the step is taken only from a value above 0
};

// One arrow pair: the upper arrow adds the step to its number, the lower one subtracts it.
struct SpinnerArrow {
    int scrollBarId;
    int valueId;
    LONGLONG step;  // in the number's units
    SpinBound bound;
};

class CRecordDialog {
public:
    virtual ~CRecordDialog();
    CRecordDialog(const CRecordDialog&) = delete;
    CRecordDialog& operator=(const CRecordDialog&) = delete;

    RecordMode m_nMode = RecordMode::Add;  // add a record, or edit the record shown
    LONG m_lCurrentNumber = 0;             // the record shown in the main window: its [Identifier]
    LONG m_lRecordCount = 0;               // the number of records of the table shown

    // Takes the mode, the numbers and, in edit mode, the values of the record shown.
    virtual void HandOver(const RecordDialogRequest& request);

    const DialogTemplate& Template() const { return m_controls.Template(); }
    const CDialogControls& Controls() const { return m_controls; }

    // What the user does, as a view passes it on.
    void OnInitDialog();
    // The text of a field as the user leaves it: its letters in UTF-8, a line break as LF
    // (or CR LF). The field takes it as EditedText does: a text that shows the letters the
    // field shows already leaves the field as it is, so a stored text keeps its bytes
    // until its letters change, and a changed one is held whole in UTF-8 with the line
    // breaks of the text it replaces.
    void SetText(int id, const CString& text);
    // Picks an entry of a list or combo box (-1 for none); a combo box reports the change.
    void SetSelection(int id, int index);
    // A button: OK (1), Cancel (2), a push button, a check box or a radio button.
    void OnClicked(int id);
    void OnVScroll(int scrollBarId, int code);

    // Whether edit field id may take text as the user types or pastes it (asked before
    // the field takes it): a text that fits the field's column once it is stored (its
    // line breaks as SetText stores them), or one no longer than the field holds now, so
    // that a longer text loaded into it can be shortened. OK checks every text against
    // its column in any case.
    bool AcceptsTyped(int id, const CString& text) const;

    // A change the user makes to edit field id (typing, a paste, a drop): text is the
    // field's text after it, as its letters are shown (ShownText: UTF-8, a line break one
    // LF), the changed part ending at byte end. What the field cannot take whole it takes as an edit field with a text
    // limit takes a paste: the start of the new part that fits goes in, the rest is cut,
    // and no letter the field showed before changes. The text the field takes, and the
    // byte where its new part now ends (for the cursor).
    struct TypedText {
        CString text;
        int end = 0;
    };
    TypedText FitTyped(int id, const CString& text, int end) const;

    bool Ended() const { return m_nResult != 0; }
    virtual RecordDialogResult Result() const;

    // A spinner number in its units.
    LONGLONG Number(int valueId) const { return m_numbers.at(valueId); }

protected:
    CRecordDialog(const DialogTemplate& dialog, IPrompt& prompt);

    // The dialog's own parts.
    virtual void DoDataExchange(bool saveAndValidate) = 0;
    virtual void InitDialog() {}
    virtual void OnCommand(int /*id*/) {}
    virtual void OnSelChange(int /*id*/) {}
    virtual bool ValidateEntries() = 0;
    // The table object filled from the members, for the write sequence.
    virtual RecordWrite PrepareWrite() = 0;
    virtual void OnWritten(const WriteOutcome& /*outcome*/) {}
    virtual std::span<const SpinnerNumber> SpinnerNumbers() const { return {}; }
    virtual std::span<const SpinnerArrow> SpinnerArrows() const { return {}; }
    // The table the dialog writes (a table code or a sub-table's name) and the columns its
    // fields are written to, whose widths the fields take on at initialisation.
    struct WrittenFields {
        CString table;
        std::span<const ColumnField> fields;
    };
    virtual WrittenFields FieldColumns() const { return {}; }
    // A field's text as its column receives it.
    virtual CString ColumnText(int /*id*/, const CString& text) const { return text; }

    // Texts between members and fields: true reads the fields, false fills them.
    void UpdateData(bool saveAndValidate) { DoDataExchange(saveAndValidate); }
    template <class Dialog>
    void ExchangeTexts(Dialog& self, std::span<const TextField<Dialog>> fields, bool saveAndValidate);
    template <class Dialog>
    void HandOverTexts(Dialog& self, std::span<const HandedField<Dialog>> fields, const RecordDialogRequest& request);

    // Tests the fields in order; the first that fails shows its message, gets the focus
    // and ends the test with false.
    bool CheckRequired(std::span<const RequiredField> fields);

    // List fields: "<<" adds a candidate unless the list holds it already (compared as a
    // whole without regard to case: then the duplicate message); ">>" removes the
    // selected entry. A stored list is split at "/" into entries, in the letters they
    // show, and joined back in place of the stored text: as it was while the entries show
    // its letters, else in UTF-8.
    void AddListEntry(CListBox& list, const CString& candidate, const char* duplicateMessage);
    void RemoveListEntry(CListBox& list);
    void LoadList(CListBox& list, const CString& stored);
    static CString StoreList(const CString& stored, const CListBox& list);

    // Spinner numbers: set in units or from a stored number, read as a number or as the
    // text the field shows, shown. A stored number the field cannot hold (too large for
    // its bounds, or not a number) is reported; the field starts at its nearest bound,
    // and OK writes nothing until an arrow has changed it, so the stored value stays.
    void SetNumber(int valueId, LONGLONG units);
    void SetNumberFrom(int valueId, double value);
    double NumberValue(int valueId) const;
    CString NumberText(int valueId) const;
    void ShowNumbers();

    void ShowControls(std::initializer_list<int> ids, bool show) { m_controls.Show(ids, show); }
    void SetWindowText(const CString& caption) { m_controls.caption = caption; }
    void SetFocus(int id) { m_controls.SetFocus(id); }
    int MessageBox(const CString& text, UINT type = MB_OK) { return m_prompt.MessageBox(text, type); }

    // OK: validation, then the write sequence; the dialog ends with IDOK only when the
    // record is written, and otherwise shows why (a notice as a plain box, a stop with the
    // stop icon) and focuses the field it names. Cancel ends it with IDCANCEL and writes
    // nothing. An edit whose record another program removed or renumbered stays open, and
    // its result says so.
    void OnOK();
    void OnCancel() { m_nResult = IDCANCEL; }

    // Checks a radio button and unchecks the others of its group (the radio buttons that
    // follow one another in the template, a new group starting at a CS_GROUP control).
    void CheckRadioButton(int id);

    CDialogControls m_controls;
    IPrompt& m_prompt;

private:
    const SpinnerNumber& NumberRow(int valueId) const;
    // The declared widths of the columns the edit fields are written to, as the
    // user-defined database gives them; none when it cannot be read (OK reports that).
    void LoadFieldWidths();

    std::map<int, LONGLONG> m_numbers;
    std::set<int> m_unheldNumbers;  // set from a stored number they could not hold, since untouched
    int m_nResult = 0;  // 0 while the dialog runs
    LONG m_lWrittenIdentifier = 0;
    bool m_bRecordGone = false;  // an OK found the record edited removed or renumbered
};

template <class Dialog>
void CRecordDialog::ExchangeTexts(Dialog& self, std::span<const TextField<Dialog>> fields, bool saveAndValidate) {
    for (const TextField<Dialog>& field : fields) {
        CString& text = m_controls[field.controlId].text;
        if (saveAndValidate)
            self.*field.member = text;
        else
            text = self.*field.member;
    }
}

template <class Dialog>
void CRecordDialog::HandOverTexts(Dialog& self, std::span<const HandedField<Dialog>> fields,
                                  const RecordDialogRequest& request) {
    for (const HandedField<Dialog>& field : fields) self.*field.member = request.Value(field.field);
}
