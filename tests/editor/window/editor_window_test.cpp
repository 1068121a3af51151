// The Qt main window on the offscreen platform: it starts on a fixture profile, shows
// the races, steps with Next, lists the sub-list popups, ends on Enter and Escape, and
// leaves a picture of itself in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include "about_dialog.h"
#include "bitmap_button.h"
#include "editor/tables/editor_codes.h"
#include "editor_dialog.h"
#include "editor_fixture.h"
#include "message_boxes.h"
#include "person_clicks.h"
#include "qt_application.h"
#include "template_view.h"
#include "platform/dao.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

// One application for the whole program, made before the first test runs.
class QtEnvironment : public ::testing::Environment {
public:
    // QApplication keeps references to argc and argv for its whole life. Both are therefore
    // static, outliving this call.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "editor_window_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        ConfigureQtApplication();
    }
    // Destroys the application once, after the last test, when gtest tears down its environments.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

// gtest takes ownership of the environment. It runs SetUp before the first test and TearDown after
// the last one.
const auto* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// When the control is not a QLabel, this returns a marker naming the id instead of dereferencing
// null. A failed expectation then shows which control was asked for.
QString TextOf(const CEditorDlg& window, int id) {
    auto* label = qobject_cast<QLabel*>(window.Control(id));
    return label ? label->text() : QString("<no label %1>").arg(id);
}

// The Editors menu's entries from its sixteenth place on: the sub-list popups' titles.
QStringList PopupTitles(const CEditorDlg& window) {
    // Entries before kEditorsOwnItemCount are the menu's own items; everything after them is a
    // sub-list popup.
    QStringList titles;
    const QList<QAction*> items = window.MenuBar()->actions().at(kEditorsMenuPosition)->menu()->actions();
    for (int i = kEditorsOwnItemCount; i < items.size(); ++i) titles << items[i]->text();
    return titles;
}

// The database is made once per suite and restored before each test. Each test builds its own
// window on the scripted dialogs.
class EditorWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite.Make(); }
    static void TearDownTestSuite() { s_suite.Remove(); }
    void SetUp() override { s_suite.Use(true); }
    static kwztest::SuiteDatabase s_suite;

    kwztest::MessageRecorder boxes;
    kwztest::ScriptedDialogs dialogs;
};

kwztest::SuiteDatabase EditorWindowTest::s_suite;

}  // namespace

// The window is shown and waited on first, because isVisible is false for any widget of a hidden
// window. Row 8's label is hidden for races. The click on Next goes through the window, as a
// person's would.
TEST_F(EditorWindowTest, StartsOnTheRacesAndStepsWithNext) {
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "KWZDrask User Defined Editor");
    EXPECT_EQ(TextOf(window, IDC_TABLE_NAME), "Races");
    EXPECT_EQ(TextOf(window, FieldRowControls(1).labelId), "Description:");
    EXPECT_EQ(TextOf(window, FieldRowControls(6).labelId), "Kit-File:");
    EXPECT_EQ(TextOf(window, FieldRowControls(1).valueId), "Elf");
    EXPECT_EQ(TextOf(window, IDC_CURRENT_NUMBER), "1");
    EXPECT_FALSE(window.Control(FieldRowControls(8).labelId)->isVisible());
    EXPECT_FALSE(window.Control(IDC_PREVIOUS_BTN)->isEnabled());

    kwztest::ClickAsPerson(*window.Control(IDC_NEXT_BTN));
    EXPECT_EQ(TextOf(window, IDC_CURRENT_NUMBER), "2");
    EXPECT_EQ(TextOf(window, FieldRowControls(1).valueId), "Dwarf");
    EXPECT_TRUE(window.Control(IDC_PREVIOUS_BTN)->isEnabled());
    EXPECT_EQ(boxes.Count(), 0u);
}

// The window is never shown here: the menu's popups and checks are present as soon as it is
// constructed.
TEST_F(EditorWindowTest, TheEditorsMenuShowsTheSubListPopupsAndChecksTheTableShown) {
    CEditorDlg window(dialogs);
    EXPECT_EQ(PopupTitles(window), (QStringList{"Advantages-Sublists", "Skills-Sublists", "Racial Disadvantages-Sublists",
                                                "Racial Advantages-Sublists", "Disadvantages-Sublists"}));
    ASSERT_NE(window.Action(ID_EDITORS_RACE), nullptr);
    EXPECT_TRUE(window.Action(ID_EDITORS_RACE)->isChecked());
    // Only the tables and the sub-list entries show a check box.
    EXPECT_FALSE(window.Action(ID_FILE_EXIT)->isCheckable());
    EXPECT_FALSE(window.Action(ID_HELP_ABOUT)->isCheckable());
    EXPECT_TRUE(window.Action(ID_EDITORS_WEAPONS)->isCheckable());
    // Action 1028 is the sub-list entry used below.
    EXPECT_TRUE(window.Action(1028)->isCheckable());

    window.Action(1028)->trigger();  // "Skills-Electronics"; menu commands arrive queued
    // Without processing the event queue, the queued command would not yet have run when the
    // checks follow.
    QCoreApplication::processEvents();
    // A sub-list entry switches the window to the table code "SkillSublist", not to the
    // sub-table's own name.
    EXPECT_EQ(window.Logic().TableCode(), "SkillSublist");
    EXPECT_EQ(TextOf(window, FieldRowControls(1).valueId), "Computers");
    EXPECT_TRUE(window.Action(1028)->isChecked());
    EXPECT_FALSE(window.Action(ID_EDITORS_RACE)->isChecked());
}

TEST_F(EditorWindowTest, EveryWindowIsTitledWithItsCaptionAlone) {
    // Qt adds the application's display name, once one is set, to every title the window
    // system shows; the editor sets none, so the display name is only the application's.
    const QString name = QCoreApplication::applicationName();
    // The name is renamed and then restored, so later tests see the original application name.
    QCoreApplication::setApplicationName("renamed");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "renamed");
    QCoreApplication::setApplicationName(name);

    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // windowHandle()->title() is the title handed to the window system, which is where a display
    // name would have been appended.
    EXPECT_EQ(window.windowHandle()->title(), "KWZDrask User Defined Editor");
    CAboutDlg about(&window);
    EXPECT_EQ(about.windowTitle(), "About KWZDrask Editor");
    // A message box keeps a caption of its own.
    std::unique_ptr<QMessageBox> box(MakeMessageBox("Failure to open Database!", MB_ICONSTOP));
    EXPECT_EQ(box->windowTitle(), "KWZDrask Editor");
}

// Both the 416-character stereotype and the long name are wider than their labels in rows 4 and 1.
TEST_F(EditorWindowTest, ALongValueIsCutWithAnEllipsisAndShownWholeInItsTooltip) {
    const std::string stereotype(416, 's');
    kwztest::ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Stereotype] = '" + stereotype +
                                           "', [ID] = 'Elf of the Western Woods and the Grey Haven Beyond' "
                                           "WHERE [Identifier] = 1;");
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const auto& [row, whole] : {std::pair{1, QString("Elf of the Western Woods and the Grey Haven Beyond")},
                                     {4, QString::fromStdString(stereotype)}}) {
        auto* label = qobject_cast<QLabel*>(window.Control(FieldRowControls(row).valueId));
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        // The cut text, measured in pixels with the label's own font, must fit inside the label's
        // width.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        // chopped(1) drops the ellipsis. What remains must be the start of the whole value, so the
        // text is cut only at its end.
        EXPECT_TRUE(whole.startsWith(label->text().chopped(1)));
        EXPECT_EQ(label->toolTip(), whole);
    }
    // A value that fits is shown whole, without a tooltip.
    EXPECT_EQ(TextOf(window, FieldRowControls(3).valueId), "40");
    EXPECT_EQ(window.Control(FieldRowControls(3).valueId)->toolTip(), "");
    EXPECT_TRUE(window.grab().save(KWZ_BINARY_DIR "/editor_main_window_long_values.png"));
}

// The record numbers have room for the largest identifier a record can have.
TEST_F(EditorWindowTest, TheHighestRecordNumberIsShownWhole) {
    // The last race's identifier becomes 2147483647, the largest value of a signed 32-bit integer.
    kwztest::ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Identifier] = 2147483647 WHERE [Identifier] = "
                                       "(SELECT MAX([Identifier]) FROM [Races]);");
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The loop clicks Next at most ten times, stopping as soon as Next is disabled. The loop
    // therefore ends even if Next stayed enabled.
    for (int clicks = 0; clicks < 10 && window.Control(IDC_NEXT_BTN)->isEnabled(); ++clicks)
        kwztest::ClickAsPerson(*window.Control(IDC_NEXT_BTN));
    EXPECT_EQ(TextOf(window, IDC_CURRENT_NUMBER), "2147483647");
    auto* number = qobject_cast<QLabel*>(window.Control(IDC_CURRENT_NUMBER));
    // Both number labels must be wide enough for all ten digits, measured with their own fonts.
    EXPECT_LE(number->fontMetrics().horizontalAdvance("2147483647"), number->width());
    auto* total = qobject_cast<QLabel*>(window.Control(IDC_TOTAL_NUMBER));
    EXPECT_LE(total->fontMetrics().horizontalAdvance("2147483647"), total->width());
    EXPECT_TRUE(window.grab().save(KWZ_BINARY_DIR "/editor_main_window_highest_record.png"));
}

TEST_F(EditorWindowTest, ArmorShowsItsCoverListInPlaceOfRowFour) {
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Calling OnCommand directly runs the command at once, unlike a triggered menu action, so no
    // event processing is needed.
    window.OnCommand(ID_EDITORS_ARMOR);
    auto* covers = qobject_cast<QListWidget*>(window.Control(IDC_COVERS));
    ASSERT_NE(covers, nullptr);
    EXPECT_TRUE(covers->isVisible());
    // The cover list takes row 4's place: it is shown while row 4's value label is hidden.
    EXPECT_FALSE(window.Control(FieldRowControls(4).valueId)->isVisible());
    ASSERT_EQ(covers->count(), 3);
    EXPECT_EQ(covers->item(0)->text(), "Head");
    EXPECT_EQ(covers->item(2)->text(), "Arms");
}

// A fresh window is built for each key. Return and keypad Enter both close it with IDOK, and
// Escape closes it with IDCANCEL.
TEST_F(EditorWindowTest, EnterAndEscapeCloseTheWindow) {
    for (const auto& [key, result] : {std::pair{Qt::Key_Return, IDOK}, {Qt::Key_Escape, IDCANCEL},
                                      {Qt::Key_Enter, IDOK}}) {
        CEditorDlg window(dialogs);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << key;
        EXPECT_EQ(window.result(), result) << key;
    }
}

// Each of the four buttons is 20 by 19 pixels and has a bitmap.
TEST_F(EditorWindowTest, TheButtonsShowTheirFourBitmaps) {
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int id : {IDC_PREVIOUS_BTN, IDC_NEXT_BTN, IDC_EDIT_BTN, IDC_ADD_BTN}) {
        auto* button = qobject_cast<CBitmapButton*>(window.Control(id));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(20, 19)) << id;
        EXPECT_FALSE(button->CurrentBitmap().isNull()) << id;
    }
    auto* previous = qobject_cast<CBitmapButton*>(window.Control(IDC_PREVIOUS_BTN));
    auto* next = qobject_cast<CBitmapButton*>(window.Control(IDC_NEXT_BTN));
    next->setFocus();
    // Images are compared as QImage because QPixmap has no equality operator. Pressing the focused
    // button must change the bitmap it shows.
    const QImage focused = next->CurrentBitmap().toImage();
    next->setDown(true);
    EXPECT_NE(next->CurrentBitmap().toImage(), focused);
    next->setDown(false);
    const QImage disabled = previous->CurrentBitmap().toImage();  // record 1: Previous is off
    previous->setEnabled(true);
    // Enabling Previous must replace its disabled bitmap with a different one.
    EXPECT_NE(previous->CurrentBitmap().toImage(), disabled);
}

TEST_F(EditorWindowTest, TheAboutBoxAndTheMessageBoxesAreBuiltFromTheirTemplatesAndStyles) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About KWZDrask Editor");
    bool versionShown = false;
    // The label containing the version text may be any label in the box, so every one is searched.
    for (QLabel* label : about.findChildren<QLabel*>()) versionShown |= label->text().contains("1.04");
    EXPECT_TRUE(versionShown);

    // MB_YESNO with MB_ICONQUESTION must give the Question icon with Yes and No. MB_ICONSTOP alone
    // must give the Critical icon with only Ok.
    std::unique_ptr<QMessageBox> question(MakeMessageBox("Proceed?", MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(question->text(), "Proceed?");
    EXPECT_EQ(question->icon(), QMessageBox::Question);
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    std::unique_ptr<QMessageBox> stop(MakeMessageBox("Failure to open Database!", MB_ICONSTOP));
    EXPECT_EQ(stop->icon(), QMessageBox::Critical);
    EXPECT_EQ(stop->standardButtons(), QMessageBox::Ok);
}

TEST_F(EditorWindowTest, LeavesAPictureOfItselfInTheBuildFolder) {
    CEditorDlg window(dialogs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.OnCommand(ID_EDITORS_WEAPONS);
    window.OnCommand(IDC_NEXT_BTN);
    // Weapons, then races, then armor are each captured after their table is chosen, followed by
    // the About box.
    window.OnCommand(IDC_NEXT_BTN);  // the spear: all nineteen rows
    EXPECT_TRUE(window.grab().save(KWZ_BINARY_DIR "/editor_main_window.png"));
    window.OnCommand(ID_EDITORS_RACE);
    EXPECT_TRUE(window.grab().save(KWZ_BINARY_DIR "/editor_main_window_races.png"));
    window.OnCommand(ID_EDITORS_ARMOR);
    EXPECT_TRUE(window.grab().save(KWZ_BINARY_DIR "/editor_main_window_armor.png"));
    CAboutDlg about(&window);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_TRUE(about.grab().save(KWZ_BINARY_DIR "/editor_about_box.png"));

    // The sixteen bitmaps, a row per button (up, down, focused, disabled), and the icon,
    // eight times their size.
    QImage sheet(4 * 20 + 40, 4 * 19 > 32 ? 4 * 19 : 32, QImage::Format_RGB32);
    sheet.fill(Qt::darkCyan);
    QPainter painter(&sheet);
    const char* const names[] = {"PREVIOUS_BTN", "NEXT_BTN", "EDIT_BTN", "ADD_BTN"};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            painter.drawPixmap(column * 20, row * 19, QPixmap(QString(":/bitmaps/") + names[row] + "UDFX"[column] + ".png"));
    painter.drawPixmap(4 * 20 + 4, 0, ApplicationIcon().pixmap(32, 32));
    painter.end();
    // Scaled eight times, the sheet is saved at 960 by 608 pixels.
    EXPECT_TRUE(sheet.scaled(sheet.size() * 8).save(KWZ_BINARY_DIR "/editor_bitmaps.png"));
}
