// The record dialog of each table code, and the request's field look-up.
#include "editor/dialogs/dialog_runner.h"

std::optional<RecordKind> RecordDialogForTable(const CString& tableCode) {
    if (const TableLayout* layout = FindTableLayout(tableCode)) return layout->kind;
    return std::nullopt;
}

CString RecordDialogRequest::Value(RecordField field) const {
    for (const HandedValue& value : values)
        if (value.field == field) return value.text;
    return CString();
}
