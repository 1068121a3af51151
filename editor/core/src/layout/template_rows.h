// Rows the templates of the spell, armor, equipment and weapon dialogs are made of: a
// right-aligned label with its field on one line.
#pragma once
#include <vector>

#include "editor/layout/window_templates.h"

// Where a column of labelled fields stands: the labels end just before the fields.
struct FieldColumn {
    int labelX, labelWidth;
    int fieldX;
};

struct LabelledField {
    const char* label;
    int id;
    ControlKind kind;
    int y;
    int width;
    int height = 12;
    int labelId = IDC_STATIC;      // a label shown and hidden with its field has an id
    unsigned style = CS_NONE;      // added to both (CS_HIDDEN, CS_SORT)
    std::vector<CString> items = {};  // a combo box's list
};

void AddLabelledField(std::vector<ControlTemplate>& controls, const FieldColumn& column, LabelledField field);
