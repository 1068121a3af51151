// A label and its field as template rows.
#include "layout/template_rows.h"

void AddLabelledField(std::vector<ControlTemplate>& controls, const FieldColumn& column, LabelledField field) {
    unsigned style = CS_TABSTOP | CS_BORDER;
    if (field.kind == ControlKind::ComboBox) style = CS_TABSTOP | CS_VSCROLL;
    if (field.kind == ControlKind::MultiLineEdit) style |= CS_VSCROLL;
    const unsigned shared = field.style & CS_HIDDEN;
    controls.push_back({field.labelId, ControlKind::Static, field.label,
                        {column.labelX, field.y + 2, column.labelWidth, 8}, CS_RIGHT | shared});
    controls.push_back({field.id, field.kind, "", {column.fieldX, field.y, field.width, field.height},
                        style | field.style, std::move(field.items)});
}
