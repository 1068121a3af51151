// The advantage and disadvantage dialog: captions by type, the cost controls and cost
// text of each style, its reading back, the checks and the record.
#include "editor/character_dialogs/ad_disad_dialog.h"

#include <algorithm>
#include <vector>

#include "KWZUtilities.h"
#include "database/advantages.h"
#include "editor/tables/conversion_tables.h"
#include "editor/tables/editor_codes.h"
#include "kwz_codes.h"

namespace {

using D = CAddAdDisadDlg;

// Edit controls whose texts DoDataExchange moves to and from these members; Category and Style are
// absent because PrepareWrite reads them straight from their combo boxes.
constexpr TextField<D> kTexts[] = {
    {IDC_PAGE, &D::m_strPage},
    {IDC_SUBTABLE, &D::m_strSubTable},
    {IDC_DESCRIPTION, &D::m_strDescription},
    {IDC_TEXT_DESCRIPTION, &D::m_strTextDescription},
};

// HandOver copies these record fields from the request; the record's ID lands in m_strDescription,
// while request.strDescription goes to m_strTextDescription in HandOver itself.
constexpr HandedField<D> kHanded[] = {
    {RecordField::ID, &D::m_strDescription},   {RecordField::Category, &D::m_strCategory},
    {RecordField::Style, &D::m_strStyle},      {RecordField::Cost, &D::m_strCost},
    {RecordField::Page, &D::m_strPage},        {RecordField::SubTable, &D::m_strSubTable},
    {RecordField::BaseBonus, &D::m_strBaseBonus},
};

// Checked by CheckRequired in ValidateEntries before any cost is built: a Description text, then a
// chosen Category and a chosen Style.
constexpr RequiredField kRequired[] = {
    {IDC_DESCRIPTION, Requirement::Text, "Please enter a Description!", IDC_DESCRIPTION},
    {IDC_CATEGORY, Requirement::Selection, "Please enter a Category!", IDC_CATEGORY},
    {IDC_STYLE, Requirement::Selection, "Please enter a Style!", IDC_STYLE},
};

// Three whole numbers, shown with one decimal place and a zero fraction left out.
constexpr SpinnerNumber kNumbers[] = {{IDC_COST1, 1, 1}, {IDC_COST2, 1, 1}, {IDC_COST3, 1, 1}};
// Each cost number has a tens arrow stepping by 10 and a ones arrow stepping by 1, with no bound
// set on either.
constexpr SpinnerArrow kArrows[] = {
    {IDC_COST1_TENS, IDC_COST1, 10, SpinBound::None}, {IDC_COST1_ONES, IDC_COST1, 1, SpinBound::None},
    {IDC_COST2_TENS, IDC_COST2, 10, SpinBound::None}, {IDC_COST2_ONES, IDC_COST2, 1, SpinBound::None},
    {IDC_COST3_TENS, IDC_COST3, 10, SpinBound::None}, {IDC_COST3_ONES, IDC_COST3, 1, SpinBound::None},
};

// Passed with the dialog's type by FieldColumns and with the record by PrepareWrite, pairing each
// column name with a control and a label.
constexpr ColumnField kColumns[] = {
    {"ID", IDC_DESCRIPTION, "Description"}, {"Cost", IDC_COST_LIST, "Cost"},
    {"Page", IDC_PAGE, "Page"},             {"BaseBonus", IDC_STYLE, "BaseBonus"},
    {"Sub-Table", IDC_SUBTABLE, "Sub-Table"}, {"Description", IDC_TEXT_DESCRIPTION, "Text Description"},
};

// The caption by the dialog's type; any other type is an entry of a sub-list.
struct CaptionRow {
    // Compared with m_strType in InitDialog; only kSubListCaption holds nullptr, and that row is
    // never compared.
    const CString* type;
    const char* add;
    const char* edit;
};
// Searched from the top in InitDialog; the first row whose type equals m_strType gives the
// caption.
const CaptionRow kCaptions[] = {
    {&TABLE_AD, "Add Advantage", "Edit Advantage"},
    {&TABLE_DISAD, "Add Disadvantage", "Edit Disadvantage"},
    {&TABLE_RACAD, "Add Racial Advantage", "Edit Racial Advantage"},
    {&TABLE_RACDISAD, "Racial Disadvantage", "Edit Disadvantage"},
};
// Taken when no row of kCaptions matches m_strType.
const CaptionRow kSubListCaption = {nullptr, "Add Ad/Disad Sub-List", "Edit Ad/Disad Sub-List"};

// The prefix of a sub-table's name, by the type or the owner of the entry.
const SubTablePrefix kPrefixes[] = {
    {&TABLE_AD, "Advantages-"},
    {&TABLE_DISAD, "Disadvantages-"},
    {&TABLE_RACAD, "Racial Advantages-"},
    {&TABLE_RACDISAD, "Racial Disadvantages-"},
};

// The shapes of a cost text (a, b, c: the three numbers as whole numbers):
enum class CostForm {
    Single,       // a
    Per,          // a per b
    BasePer,      // a + b per c, with the base-bonus flag
    Multiple,     // the list's entries joined by "/", each entry b
    MultiplePer,  // the same, each entry b per c
    Variable,     // "Variable"
};

// Each style's cost form and the cost controls it shows; any other style (and no style)
// is Single with the first number alone.
struct StyleLayout {
    // Style names that select this layout, compared exactly by LayoutOf.
    std::vector<const CString*> styles;
    CostForm form;
    // When true, OnSelchangeStyle hides the first number again after showing it by default; the
    // multiple styles need this because the cost list lies where the first number is.
    bool hidesFirstNumber;
    // Made visible last, after kStyleControls has been hidden.
    std::vector<int> shown;
};

// The first number's value, frame and two arrows; it is shown at every style change unless the
// layout hides it.
const std::vector<int> kFirstNumber = {IDC_COST1, IDC_COST1_FRAME, IDC_COST1_TENS, IDC_COST1_ONES};
const std::vector<int> kSecondNumber = {IDC_COST2, IDC_COST2_FRAME, IDC_COST2_TENS, IDC_COST2_ONES};
const std::vector<int> kThirdNumber = {IDC_COST3, IDC_COST3_FRAME, IDC_COST3_TENS, IDC_COST3_ONES};
// The cost list with its add and remove buttons, used only by the multiple forms.
const std::vector<int> kCostList = {IDC_COST_LIST, IDC_ADD_COST, IDC_REMOVE_COST};

// Concatenates the groups in the given order into one id list.
std::vector<int> Joined(std::initializer_list<std::vector<int>> groups) {
    std::vector<int> ids;
    for (const std::vector<int>& group : groups) ids.insert(ids.end(), group.begin(), group.end());
    return ids;
}

// Searched in order by LayoutOf, so a style named in two rows takes the first. Example: "Per w/ No
// Bonus Display" maps to Per and keeps the first number while showing the second number and the
// first "Per".
const StyleLayout kStyleLayouts[] = {
    {{&STYLE_LIST}, CostForm::Variable, true, {IDC_COST_VARIABLE, IDC_SUBTABLE_LABEL, IDC_SUBTABLE}},
    {{&STYLE_MULTIPLE, &STYLE_MULTIPLE_DESC}, CostForm::Multiple, true, Joined({kCostList, kSecondNumber})},
    {{&STYLE_VARIABLE, &STYLE_VARIABLE_DESC}, CostForm::Variable, true, {IDC_COST_VARIABLE}},
    {{&STYLE_PER, &STYLE_PER_DESC, &STYLE_PER_NO_BONUS_DISPLAY}, CostForm::Per, false,
     Joined({kSecondNumber, {IDC_COST_PER1}})},
    {{&STYLE_MULTIPLE_PER, &STYLE_MULTIPLE_PER_DESC}, CostForm::MultiplePer, true,
     Joined({kSecondNumber, kThirdNumber, {IDC_COST_PER2}, kCostList})},
    {{&STYLE_BASE_PER, &STYLE_BASE_PER_DESC}, CostForm::BasePer, false,
     Joined({kSecondNumber, kThirdNumber, {IDC_COST_BASE, IDC_COST_PER2, IDC_BASE_BONUS}})},
};

// Hidden at every style change before the style's own controls are shown.
const std::vector<int> kStyleControls =
    Joined({{IDC_SUBTABLE_LABEL, IDC_SUBTABLE}, kCostList,
            {IDC_COST_VARIABLE, IDC_COST_PER1, IDC_COST_PER2, IDC_COST_BASE},
            kSecondNumber, kThirdNumber, {IDC_BASE_BONUS}});

// Yields nullptr for any style name not in kStyleLayouts, which callers treat as the Single form.
const StyleLayout* LayoutOf(const CString& style) {
    for (const StyleLayout& layout : kStyleLayouts)
        for (const CString* name : layout.styles)
            if (*name == style) return &layout;
    return nullptr;
}

// Any style without a layout reads and builds its cost as a single number.
CostForm FormOf(const CString& style) {
    const StyleLayout* layout = LayoutOf(style);
    return layout ? layout->form : CostForm::Single;
}

// True for the two forms whose cost lives in the cost list rather than in the numbers.
bool IsMultiple(CostForm form) { return form == CostForm::Multiple || form == CostForm::MultiplePer; }

const char* const kCostReadError = "Error reading cost information!";
const char* const kTooFewSelections =
    "Not enough Selections to qualify as a multiple selection! \n\n Either add more selections or choose the single "
    "selection equivalent!";

}  // namespace

// Builds on the shared template and hands the base the sub-table prefixes by type, with an empty
// text where the skill dialog passes its table name.
CAddAdDisadDlg::CAddAdDisadDlg(IPrompt& prompt)
    : CSubTableDialog(AdDisadDialogTemplate(), prompt, kPrefixes, CString()) {}

// The base takes its part of the request first; then the listed fields are copied, and the free
// text description is copied last.
void CAddAdDisadDlg::HandOver(const RecordDialogRequest& request) {
    CSubTableDialog::HandOver(request);
    HandOverTexts<D>(*this, kHanded, request);
    m_strTextDescription = request.strDescription;
}

// The direction of the copy between controls and members is given by saveAndValidate.
void CAddAdDisadDlg::DoDataExchange(bool saveAndValidate) { ExchangeTexts<D>(*this, kTexts, saveAndValidate); }

std::span<const SpinnerNumber> CAddAdDisadDlg::SpinnerNumbers() const { return kNumbers; }

std::span<const SpinnerArrow> CAddAdDisadDlg::SpinnerArrows() const { return kArrows; }

// The sub-table field starts hidden. In edit mode, the style is selected before OnSelchangeStyle
// lays out the cost controls, and ReadCost runs after it because that handler zeroes all three
// numbers and would wipe anything read earlier.
void CAddAdDisadDlg::InitDialog() {
    ShowSubTableField(false);
    // Falls back to the sub-list caption when the type matches no row.
    const CaptionRow* caption = &kSubListCaption;
    for (const CaptionRow& row : kCaptions)
        if (*row.type == m_strType) {
            caption = &row;
            break;
        }
    SetWindowText(m_nMode == RecordMode::Edit ? caption->edit : caption->add);
    // Add mode keeps the empty controls of the Single layout from the template.
    if (m_nMode != RecordMode::Edit) return;

    // SelectByPrefix takes the first combo entry from the top that begins with the stored name.
    // The style combo is unsorted, so "Multiple" is chosen before "Multiple Per" in the template's
    // order.
    m_cbStyle.SelectByPrefix(m_strStyle);
    LoadSubTable(m_strStyle);
    m_cbCategory.SelectByPrefix(m_strCategory);
    OnSelchangeStyle();
    ReadCost();
}

// The stored cost text back into the numbers or the cost list, by the style's form.
void CAddAdDisadDlg::ReadCost() {
    // The form comes from the combo's current selection, so the style must already be selected
    // when this runs.
    const CostForm form = FormOf(m_cbStyle.GetSelectedText());
    if (IsMultiple(form)) {
        LoadList(m_lstCosts, m_strCost);
    } else if (form == CostForm::Per) {
        // Per form, e.g. "3 per 2": Find gives 2, Left(2) is "3 ", and Mid(6) skips "per " to
        // leave "2".
        const int per = m_strCost.Find("per");
        // Shows the error and returns without ShowCosts, leaving the numbers at the zeros
        // OnSelchangeStyle set.
        if (per < 0) return void(MessageBox(kCostReadError));
        SetNumber(IDC_COST1, StringtoLong(m_strCost.Left(per)));
        SetNumber(IDC_COST2, StringtoLong(m_strCost.Mid(per + 4)));
    } else if (form == CostForm::BasePer) {
        // BasePer form, e.g. "5 + 2 per 1": plus is 2 and per is 6, so Left(2) is "5 ", Mid(4, 2)
        // is "2 " and Mid(10) is "1".
        const int plus = m_strCost.Find('+');
        const int per = m_strCost.Find("per");
        if (plus < 0 || per < 0) return void(MessageBox(kCostReadError));
        SetNumber(IDC_COST1, StringtoLong(m_strCost.Left(plus)));
        SetNumber(IDC_COST2, StringtoLong(m_strCost.Mid(plus + 2, per - plus - 2)));
        SetNumber(IDC_COST3, StringtoLong(m_strCost.Mid(per + 4)));
        // The box is ticked only when the flag is exactly "1"; otherwise it keeps whatever state
        // it had.
        if (m_strBaseBonus == "1") m_controls[IDC_BASE_BONUS].checked = true;
    } else {
        // Single and Variable read the whole stored text as one number.
        SetNumber(IDC_COST1, StringtoLong(m_strCost));
    }
    ShowCosts();
}

void CAddAdDisadDlg::OnSelChange(int id) {
    if (id == IDC_STYLE) OnSelchangeStyle();
}

// The numbers are zeroed and every style control is hidden before the chosen layout is applied. An
// unlisted style stops after that, leaving only the first number (Single). BasePer, for example,
// keeps the first number and adds the second and third numbers, "Base:", the second "Per" and the
// base-bonus box.
void CAddAdDisadDlg::OnSelchangeStyle() {
    for (int number : {IDC_COST1, IDC_COST2, IDC_COST3}) SetNumber(number, 0);
    ShowCosts();
    for (int id : kFirstNumber) m_controls[id].visible = true;
    for (int id : kStyleControls) m_controls[id].visible = false;
    const StyleLayout* layout = LayoutOf(m_cbStyle.GetSelectedText());
    if (!layout) return;
    if (layout->hidesFirstNumber)
        for (int id : kFirstNumber) m_controls[id].visible = false;
    for (int id : layout->shown) m_controls[id].visible = true;
}

void CAddAdDisadDlg::OnCommand(int id) {
    // The ids differ, so at most one of the two handlers runs.
    if (id == IDC_ADD_COST) OnAddCost();
    if (id == IDC_REMOVE_COST) RemoveListEntry(m_lstCosts);
}

// Does nothing outside the multiple forms. An entry is the second number's text, followed by " per
// " and the third number for MultiplePer. For example, 4 and 2 become "4 per 2", which
// AddListEntry refuses when it is a duplicate.
void CAddAdDisadDlg::OnAddCost() {
    const CostForm form = FormOf(m_cbStyle.GetSelectedText());
    if (!IsMultiple(form)) return;
    CString entry = NumberText(IDC_COST2);
    if (form == CostForm::MultiplePer) entry += " per " + NumberText(IDC_COST3);
    AddListEntry(m_lstCosts, entry, "Duplicate Cost entered!");
}

// The cost text (and for the base-per styles the base-bonus flag) from the controls.
bool CAddAdDisadDlg::BuildCost() {
    // Each number is turned into text as the spinner shows it, so a zero fraction is left out.
    const CString a = NumberText(IDC_COST1), b = NumberText(IDC_COST2), c = NumberText(IDC_COST3);
    switch (FormOf(m_cbStyle.GetSelectedText())) {
        case CostForm::Single: m_strCost = a; break;
        // Writes the same "a per b" shape that ReadCost splits on "per".
        case CostForm::Per: m_strCost = a + " per " + b; break;
        case CostForm::BasePer:
            m_strCost = a + " + " + b + " per " + c;
            // Only the base-per forms change the flag; for every other form m_strBaseBonus keeps
            // its handed value and is written as it is.
            m_strBaseBonus = m_controls[IDC_BASE_BONUS].checked ? "1" : "0";
            break;
        case CostForm::Multiple:
        case CostForm::MultiplePer:
            // Fewer than two entries fails the check and leaves m_strCost unchanged.
            if (m_lstCosts.GetCount() < 2) {
                MessageBox(kTooFewSelections);
                return false;
            }
            m_strCost = StoreList(m_strCost, m_lstCosts);
            break;
        case CostForm::Variable: m_strCost = "Variable"; break;
    }
    return true;
}

bool CAddAdDisadDlg::ValidateEntries() {
    // UpdateData(true) runs first so the members hold the controls' texts. The && chain runs
    // BuildCost only once the required fields pass, and checks the sub-table only once the cost is
    // built; the first argument tells ValidateSubTable whether the List style is chosen.
    UpdateData(true);
    return CheckRequired(kRequired) && BuildCost() &&
           ValidateSubTable(m_cbStyle.GetSelectedText() == STYLE_LIST, "Please enter a Sub-Table Name!");
}

// Uses the dialog's type as the table, since one dialog serves all four types and the sub-lists.
CRecordDialog::WrittenFields CAddAdDisadDlg::FieldColumns() const { return {m_strType, kColumns}; }

// Category and style are read from the combos here. m_strCost and m_strBaseBonus are written as
// BuildCost last left them, so the cost controls reach the record only through ValidateEntries.
RecordWrite CAddAdDisadDlg::PrepareWrite() {
    m_strCategory = m_cbCategory.GetSelectedText();
    m_strStyle = m_cbStyle.GetSelectedText();
    auto table = std::make_unique<TBL_Advantages_Disadvantages>();
    table->SetDatabase(EDITOR_DATABASE);
    table->SetType(m_strType);
    table->SetID(m_strDescription);
    table->m_lCategoryIdentifier = GetCategoryIdentifier(m_strCategory);
    table->SetCost(m_strCost);
    table->SetPage(m_strPage);
    table->m_lStyleIdentifier = GetStyleIdentifier(m_strStyle);
    table->SetBaseBonus(m_strBaseBonus);
    table->SetSubTable(PrefixedSubTable());
    table->SetDescription(m_strTextDescription);
    // The sub-table changes are asked for with whether the List style was chosen.
    return RecordWrite{std::move(table), m_strType, kColumns, SubTableChanges(m_strStyle == STYLE_LIST)};
}
