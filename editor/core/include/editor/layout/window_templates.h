// Dialog templates as data: a window's caption, size, font and menu, and its controls
// with their kinds, texts, places in dialog units, styles and the initial entries of
// their combo boxes. A view builds its widgets from these rows, one generic builder for
// every template. The editor's main window is template 102 and its About box template
// 100; the record dialogs' templates are with them (record_templates.h).
#pragma once
#include <vector>

#include "editor/layout/dialog_units.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

enum class ControlKind {
    BitmapButton,   // owner-drawn button showing the bitmaps named by its text
    PushButton,
    DefPushButton,  // the button Enter presses
    GroupBox,
    Static,
    Icon,           // the application icon
    ListBox,
    Edit,           // one line of text
    MultiLineEdit,  // several lines, Enter starts a new one
    ComboBox,       // a drop-down list to choose from, nothing typed
    ScrollBar,      // a small vertical scroll bar used only for its two arrows
    CheckBox,       // checks and unchecks itself when clicked
    RadioButton,    // checks itself and unchecks the other radio buttons of its group
};

// Styles a control may carry (a set of bits).
enum ControlStyle : unsigned {
    CS_NONE = 0,
    CS_RIGHT = 1u << 0,    // text aligned right
    CS_HIDDEN = 1u << 1,   // not visible at the start
    CS_TABSTOP = 1u << 2,
    CS_BORDER = 1u << 3,
    CS_VSCROLL = 1u << 4,
    CS_NOTIFY = 1u << 5,
    CS_CENTER = 1u << 6,  // text centred
    CS_SORT = 1u << 7,    // list and combo boxes keep their entries in the editor's order
    CS_GROUP = 1u << 8,   // the first control of a group (of radio buttons)
};

inline constexpr int IDC_STATIC = -1;

struct ControlTemplate {
    int id;
    ControlKind kind;
    CString text;
    DluRect rect;  // a combo box's height is that of its closed field
    unsigned style;
    std::vector<CString> items = {};  // a combo box's initial entries, in template order
};

struct DialogTemplate {
    int id;
    CString caption;
    int cx, cy;  // the client area in dialog units
    CString fontName;
    int fontPoints;
    int menuId;  // 0: no menu
    std::vector<ControlTemplate> controls;
};

// Control numbers of the main window.
enum : int {
    IDD_EDITOR_DIALOG = 102,
    IDD_ABOUTBOX = 100,
    IDR_MAINMENU = 129,
    IDR_MAINFRAME = 128,  // the icon
    IDC_TABLE_NAME = 1000,
    IDC_TOTAL_NUMBER = 1008,
    IDC_CURRENT_NUMBER = 1010,
    IDC_COVERS = 1056,
};

// The main window has 19 label/value rows: rows 1 to 9 on the left, 10 to 19 on the right.
inline constexpr int kFieldRowCount = 19;

struct FieldRowIds {
    int labelId;
    int valueId;
};

// The controls of row 1 to 19.
FieldRowIds FieldRowControls(int row);

const DialogTemplate& MainWindowTemplate();
const DialogTemplate& AboutBoxTemplate();

// The control of a template with this id; null when it has none.
const ControlTemplate* FindControl(const DialogTemplate& dialog, int id);
