// Clicks where a person clicks, in the main window and in every record dialog: each
// button, radio button, check box, arrow and field that is shown and enabled is the
// control found under its own centre on the top-level window, and a press and release
// sent to the window there reach it. The windows are taken in the states that show the
// controls they hide at first.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/tables/editor_codes.h"
#include "editor/dialogs/record_dialog_factory.h"
#include "editor/equipment_dialogs/weapon_dialog.h"
#include "editor_dialog.h"
#include "editor_fixture.h"
#include "person_clicks.h"
#include "record_dialog_view.h"
#include "spin_arrows.h"
#include "support/message_recorder.h"

namespace {

// A window to click on: its top-level widget, its template and its controls' widgets.
class ClickedWindow {
public:
    virtual ~ClickedWindow() = default;
    virtual QWidget& Top() = 0;
    virtual const DialogTemplate& Template() const = 0;
    virtual QWidget* Control(int id) const = 0;
    // Carries out a step of the case: a command or button, or, with an entry, the choice
    // of that entry in a combo box.
    virtual void Step(int id, const char* entry) = 0;
};

class MainWindow : public ClickedWindow {
public:
    explicit MainWindow(IRecordDialogRunner& dialogs) : m_window(dialogs) { m_window.show(); }
    QWidget& Top() override { return m_window; }
    const DialogTemplate& Template() const override { return MainWindowTemplate(); }
    QWidget* Control(int id) const override { return m_window.Control(id); }
    void Step(int id, const char*) override { m_window.OnCommand(static_cast<UINT>(id)); }

private:
    CEditorDlg m_window;
};

class RecordDialog : public ClickedWindow {
public:
    RecordDialog(const RecordDialogRequest& request, IPrompt& prompt, IFileChooser& files)
        : m_logic(MakeRecordDialog(request, prompt, files)), m_view(*m_logic) {
        m_view.show();
    }
    QWidget& Top() override { return m_view; }
    const DialogTemplate& Template() const override { return m_logic->Template(); }
    QWidget* Control(int id) const override { return m_view.Control(id); }
    void Step(int id, const char* entry) override {
        if (!entry) return kwztest::ClickAsPerson(*m_view.Control(id));
        auto* combo = m_view.ControlAs<QComboBox>(id);
        ASSERT_NE(combo, nullptr) << id;
        const int index = combo->findText(entry);
        ASSERT_GE(index, 0) << entry;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

private:
    std::unique_ptr<CRecordDialog> m_logic;
    CRecordDialogView m_view;
};

struct Step {
    int id;
    const char* entry = nullptr;  // none: the command or click of id
};

struct ClickCase {
    std::string name;
    std::optional<RecordKind> dialog;  // none: the main window
    CString type;                      // the dialog's table type
    std::vector<Step> steps;           // taken before the clicks
};

std::vector<ClickCase> ClickCases() {
    using K = RecordKind;
    std::vector<ClickCase> cases = {
        {"main window on the second race", std::nullopt, "", {{IDC_NEXT_BTN}}},
        {"main window on the armor, with its cover list", std::nullopt, "", {{ID_EDITORS_ARMOR}}},
        {"race", K::Race, "", {}},
        {"skill", K::Skill, "", {}},
        {"skill of the style List", K::Skill, "", {{IDC_STYLE, "List"}}},
        {"spell", K::Spell, "", {}},
        {"armor", K::Armor, "", {}},
        {"armor made a shield", K::Armor, "", {{IDC_ARMOR_COVER, "Shield"}, {IDC_ADD_COVER}}},
        // The clicks on the radio buttons show each kind's fields in turn.
        {"equipment", K::Equipment, "", {}},
        {"weapon", K::Weapon, "", {}},
        {"weapon with dice", K::Weapon, "", {{IDC_MELEE_RANGED_WEAPON}, {IDC_DAMAGE_BASE, "Dice"}}},
        {"advantage", K::AdDisad, "AD", {}},
    };
    // Each style shows its own cost controls.
    for (const CString& style : FindControl(AdDisadDialogTemplate(), IDC_STYLE)->items)
        cases.push_back({"advantage of the style " + style.str(), K::AdDisad, "AD", {{IDC_STYLE, style.GetString()}}});
    return cases;
}

// Where a control is clicked: an arrow pair at each arrow, any other clickable control
// at its centre; statics and frames are not clicked.
std::vector<QWidget*> ClickTargets(ControlKind kind, QWidget* widget) {
    switch (kind) {
        case ControlKind::ScrollBar: {
            auto* arrows = qobject_cast<CSpinArrows*>(widget);
            return {arrows->UpArrow(), arrows->DownArrow()};
        }
        case ControlKind::GroupBox:
        case ControlKind::Static:
        case ControlKind::Icon: return {};
        default: return {widget};
    }
}

// The control, or a part of it (a field's viewport, a combo box's list).
bool IsPartOf(const QWidget* widget, const QWidget* control) {
    for (; widget; widget = widget->parentWidget())
        if (widget == control) return true;
    return false;
}

std::string Describe(const QWidget* widget) {
    if (!widget) return "nothing";
    return std::string(widget->metaObject()->className()) + " \"" + widget->objectName().toStdString() + "\"";
}

// The first widget that receives a mouse press and a mouse release.
class MouseReceivers : public QObject {
public:
    MouseReceivers() { QCoreApplication::instance()->installEventFilter(this); }
    ~MouseReceivers() override { QCoreApplication::instance()->removeEventFilter(this); }
    void Reset() { pressed = released = nullptr; }

    QWidget* pressed = nullptr;
    QWidget* released = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);  // the window system's window comes first
        if (widget && event->type() == QEvent::MouseButtonPress && !pressed) pressed = widget;
        if (widget && event->type() == QEvent::MouseButtonRelease && !released) released = widget;
        return false;
    }
};

class WindowClicksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite.Make(); }
    static void TearDownTestSuite() { s_suite.Remove(); }
    void SetUp() override { s_suite.Use(true); }

    std::unique_ptr<ClickedWindow> Open(const ClickCase& c) {
        if (!c.dialog) return std::make_unique<MainWindow>(dialogs);
        RecordDialogRequest request;
        request.kind = c.dialog;
        request.strType = c.type;
        return std::make_unique<RecordDialog>(request, prompt, files);
    }

    static kwztest::SuiteDatabase s_suite;

    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    kwztest::ScriptedFileChooser files;
};

kwztest::SuiteDatabase WindowClicksTest::s_suite;

}  // namespace

TEST_F(WindowClicksTest, EveryControlShownTakesTheClicksOnItsOwnCentre) {
    MouseReceivers receivers;
    for (const ClickCase& c : ClickCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ClickedWindow> window = Open(c);
        QWidget& top = window->Top();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        for (const Step& step : c.steps) window->Step(step.id, step.entry);

        int clicked = 0;
        for (const ControlTemplate& control : window->Template().controls) {
            if (control.id == IDC_STATIC || !top.isVisible()) continue;  // Cancel ends a dialog
            for (QWidget* target : ClickTargets(control.kind, window->Control(control.id))) {
                if (!target->isVisible() || !target->isEnabled()) continue;
                SCOPED_TRACE("control " + std::to_string(control.id) + " (" + Describe(target) + ")");
                const QPoint centre = kwztest::CentreOnWindow(*target);
                const QWidget* found = top.childAt(centre);
                EXPECT_TRUE(IsPartOf(found, target)) << "under its centre lies " << Describe(found);

                receivers.Reset();
                QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
                EXPECT_TRUE(IsPartOf(receivers.pressed, target)) << "the press reached " << Describe(receivers.pressed);
                EXPECT_TRUE(IsPartOf(receivers.released, target))
                    << "the release reached " << Describe(receivers.released);
                ++clicked;
                // A combo box's list that the click opened is closed again.
                while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            }
        }
        EXPECT_GT(clicked, 0);
    }
}
