// The combo-box lists and buttons the record dialogs' templates share.
#include "editor/layout/record_templates.h"

#include "editor/tables/conversion_tables.h"
#include "platform/msgbox.h"

const std::vector<CString>& CategoryItems() {
    static const std::vector<CString> items = {"All", "Medieval", "Modern", "Space", "Special"};
    return items;
}

// The seven plain types; the later identifiers are their health, strength and dexterity
// variants, which no dialog offers.
const std::vector<CString>& SkillTypeItems() {
    static const std::vector<CString> items = [] {
        std::vector<CString> names;
        for (LONG identifier = 1; identifier <= 7; ++identifier) names.push_back(GetSkillTypeName(identifier));
        return names;
    }();
    return items;
}

ControlTemplate FieldLabel(const char* text, int y, int id) {
    return {id, ControlKind::Static, text, {7, y + 2, kFieldX - 10, 8}, CS_RIGHT};
}

std::vector<ControlTemplate> OkCancelButtons(int cx, int y) {
    constexpr int kWidth = 50, kHeight = 14, kGap = 4, kMargin = 10;
    return {
        {IDOK, ControlKind::DefPushButton, "OK", {cx - kMargin - 2 * kWidth - kGap, y, kWidth, kHeight}, CS_TABSTOP},
        {IDCANCEL, ControlKind::PushButton, "Cancel", {cx - kMargin - kWidth, y, kWidth, kHeight}, CS_TABSTOP},
    };
}
