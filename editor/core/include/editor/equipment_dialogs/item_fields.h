// What the armor, equipment and weapon dialogs share: the cost and the weight, each held
// in hundredths, shown with two decimals and stepped by 10, 1, 0.1 and 0.01 without going
// below 0; whole numbers stepped by 10 and 1 that never go below 0 (PD, DR, minimum
// strength, dice); the tech-level and legality lists; and the template rows of a
// spinner field.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "editor/dialogs/record_dialog.h"
#include "editor/layout/window_templates.h"

inline constexpr int IDC_ITEM_COST = 1016;
inline constexpr int IDC_ITEM_COST_FRAME = 1047;
inline constexpr int IDC_ITEM_COST_TENS = 1074;
inline constexpr int IDC_ITEM_COST_ONES = 1075;
inline constexpr int IDC_ITEM_COST_TENTHS = 1086;
inline constexpr int IDC_ITEM_COST_HUNDREDTHS = 1085;
inline constexpr int IDC_ITEM_WEIGHT = 1091;
inline constexpr int IDC_ITEM_WEIGHT_FRAME = 1048;
inline constexpr int IDC_ITEM_WEIGHT_TENS = 1076;
inline constexpr int IDC_ITEM_WEIGHT_ONES = 1077;
inline constexpr int IDC_ITEM_WEIGHT_TENTHS = 1084;
inline constexpr int IDC_ITEM_WEIGHT_HUNDREDTHS = 1083;
inline constexpr int IDC_TECH_LEVEL = 1093;
inline constexpr int IDC_LEGALITY = 1096;

// A number in hundredths, shown as the stored texts are written: two decimals, a zero
// fraction left out.
constexpr SpinnerNumber HundredthsNumber(int valueId) { return {valueId, 100, 2}; }
// A whole number.
constexpr SpinnerNumber WholeNumber(int valueId) { return {valueId, 1, -1}; }

// The arrows of a number in hundredths: 10, 1, 0.1 and 0.01; a value below 0 after a
// decrement becomes 0.
constexpr std::array<SpinnerArrow, 4> HundredthsArrows(int valueId, int tens, int ones, int tenths, int hundredths) {
    constexpr SpinBound bound = SpinBound::ZeroAfterDecrement;
    return {{{tens, valueId, 1000, bound}, {ones, valueId, 100, bound}, {tenths, valueId, 10, bound},
             {hundredths, valueId, 1, bound}}};
}

// The arrows of a whole number that never goes below 0: 10, after which a negative value
// becomes 0, and 1, taken only from a value above 0.
constexpr std::array<SpinnerArrow, 2> CountArrows(int valueId, int tens, int ones) {
    return {{{tens, valueId, 10, SpinBound::ZeroAfterDecrement}, {ones, valueId, 1, SpinBound::OnlyAboveZero}}};
}

inline constexpr std::array<SpinnerArrow, 4> kCostArrows = HundredthsArrows(
    IDC_ITEM_COST, IDC_ITEM_COST_TENS, IDC_ITEM_COST_ONES, IDC_ITEM_COST_TENTHS, IDC_ITEM_COST_HUNDREDTHS);
inline constexpr std::array<SpinnerArrow, 4> kWeightArrows =
    HundredthsArrows(IDC_ITEM_WEIGHT, IDC_ITEM_WEIGHT_TENS, IDC_ITEM_WEIGHT_ONES, IDC_ITEM_WEIGHT_TENTHS,
                     IDC_ITEM_WEIGHT_HUNDREDTHS);

// Rows of several arrays as one.
template <class Row, std::size_t... Counts>
constexpr std::array<Row, (Counts + ...)> JoinRows(const std::array<Row, Counts>&... parts) {
    std::array<Row, (Counts + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += Counts), ...);
    return rows;
}

// "0" to "6": the legality list (sorted in the template).
const std::vector<CString>& LegalityItems();
// "0" to "16" in numeric order: the tech-level list.
const std::vector<CString>& TechLevelItems();

// A spinner field: a frame width dialog units wide at x, y with the number centred in it,
// then its arrows in pairs (coarse left, fine right) with a "." label (pointId) between
// two pairs. style is added to every control (CS_HIDDEN for a field shown later).
void AddSpinnerField(std::vector<ControlTemplate>& controls, int frameId, std::span<const SpinnerArrow> arrows,
                     int x, int y, int width, unsigned style, int pointId = IDC_STATIC);
// The label of a spinner field whose frame's top is y.
ControlTemplate SpinnerLabel(const char* text, int y, int id = IDC_STATIC, unsigned style = CS_NONE);
// "Cost:" and "Weight:" with their spinner fields, the cost's frame at y, the weight's
// kSpinnerRow below it.
inline constexpr int kSpinnerRow = 21;
void AddCostAndWeight(std::vector<ControlTemplate>& controls, int y);
