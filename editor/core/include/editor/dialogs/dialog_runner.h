// The seam between the main window and the record dialogs: Add and Edit describe the
// dialog they need in a request, a runner shows it modally and answers with its result.
// The window's logic never knows how a dialog is drawn; tests answer with a fake runner.
#pragma once
#include <optional>
#include <vector>

#include "editor/layout/record_layouts.h"
#include "editor/records/record_mode.h"
#include "platform/cstring.h"
#include "platform/msgbox.h"
#include "platform/wintypes.h"

// The record dialog of a table is the one of its records' kind (the sub-list codes use
// the advantage and skill dialogs); none for a code without records to show.
std::optional<RecordKind> RecordDialogForTable(const CString& tableCode);

struct HandedValue {
    RecordField field;
    CString text;
};

struct RecordDialogRequest {
    std::optional<RecordKind> kind;  // the dialog's
    RecordMode nMode = RecordMode::Add;  // add a record, or edit the record shown
    LONG lCurrentNumber = 0;
    LONG lRecordCount = 0;
    // The table code of an advantage table, or for a sub-list entry the sub-table's name;
    // empty where the dialog keeps its own default (the skill dialog's "SKILL").
    CString strType;
    CString strOwnerType;  // for a sub-list entry: the owning table's code
    // Edit mode: the values of the record shown, as the window shows them, by field.
    std::vector<HandedValue> values;
    CString strDescription;  // edit mode: the record's [Description]
    LONG lEquipType = 6;     // equipment: 6 standard, 8 container
    LONG lWeaponKind = 4;    // weapons: 1 melee, 2 ranged, 3 both, 4 standard

    // The handed-over text of a field; empty when it was not handed over.
    CString Value(RecordField field) const;
};

struct RecordDialogResult {
    int nResult = IDCANCEL;         // IDOK when the record was written
    bool bSubListsChanged = false;  // a sub-table was created or dropped
    LONG lIdentifier = 0;           // the [Identifier] written; 0 when not known
    bool bRecordGone = false;       // an edit found its record removed or renumbered by another program
};

class IRecordDialogRunner {
public:
    virtual ~IRecordDialogRunner() = default;
    virtual RecordDialogResult RunRecordDialog(const RecordDialogRequest& request) = 0;
};
