// The lists and the spinner-field rows the armor, equipment and weapon templates share.
#include "editor/equipment_dialogs/item_fields.h"

#include "editor/layout/record_templates.h"

namespace {

// Makes the texts "0" through last, inclusive; Numbers(6) gives seven items.
std::vector<CString> Numbers(int last) {
    std::vector<CString> items;
    for (int n = 0; n <= last; ++n) {
        CString item;
        item.Format("%d", n);
        items.push_back(item);
    }
    return items;
}

// The sizes of a spinner field's frame, its arrow scroll bars and its decimal point.
constexpr int kFrameHeight = 17, kArrowWidth = 9, kArrowHeight = 16, kPointWidth = 4;
constexpr int kHundredthsWidth = 40;  // the frame of a number with two decimals

}  // namespace

// Built on the first call and shared by every template that lists legality.
const std::vector<CString>& LegalityItems() {
    static const std::vector<CString> items = Numbers(6);
    return items;
}

const std::vector<CString>& TechLevelItems() {
    static const std::vector<CString> items = Numbers(16);
    return items;
}

// Adds a frame, then a centred value text "0" under the first arrow's value id, then one scroll
// bar per arrow from left to right, starting two units past the frame. Before each even arrow
// index past zero it places a "." with pointId. Example: four arrows give tens, ones, ".", tenths,
// hundredths. Each arrow moves x by 10 and each point by 5. The style goes on every control, so
// one hidden style hides the whole field. The arrow list must not be empty.
void AddSpinnerField(std::vector<ControlTemplate>& controls, int frameId, std::span<const SpinnerArrow> arrows,
                     int x, int y, int width, unsigned style, int pointId) {
    controls.push_back({frameId, ControlKind::GroupBox, "", {x, y, width, kFrameHeight}, style});
    controls.push_back({arrows.front().valueId, ControlKind::Static, "0", {x + 2, y + 6, width - 4, 8}, CS_CENTER | style});
    int arrowX = x + width + 2;
    for (size_t i = 0; i < arrows.size(); ++i) {
        if (i > 0 && i % 2 == 0) {
            controls.push_back({pointId, ControlKind::Static, ".", {arrowX, y + 6, kPointWidth, 8}, CS_CENTER | style});
            arrowX += kPointWidth + 1;
        }
        controls.push_back({arrows[i].scrollBarId, ControlKind::ScrollBar, "", {arrowX, y + 1, kArrowWidth, kArrowHeight}, style});
        arrowX += kArrowWidth + 1;
    }
}

ControlTemplate SpinnerLabel(const char* text, int y, int id, unsigned style) {
    // Set four units lower than the row so the label lines up with the value inside the frame.
    ControlTemplate label = FieldLabel(text, y + 4, id);  // level with the number in the frame
    // The extra style, such as a hidden start, is added to the label's own style.
    label.style |= style;
    return label;
}

// Cost and weight sit one kSpinnerRow apart, both at kFieldX with the two-decimal frame width.
void AddCostAndWeight(std::vector<ControlTemplate>& controls, int y) {
    controls.push_back(SpinnerLabel("Cost:", y));
    AddSpinnerField(controls, IDC_ITEM_COST_FRAME, kCostArrows, kFieldX, y, kHundredthsWidth, CS_NONE);
    controls.push_back(SpinnerLabel("Weight:", y + kSpinnerRow));
    AddSpinnerField(controls, IDC_ITEM_WEIGHT_FRAME, kWeightArrows, kFieldX, y + kSpinnerRow, kHundredthsWidth, CS_NONE);
}
