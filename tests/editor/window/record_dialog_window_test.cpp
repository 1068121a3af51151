// The record dialogs on the offscreen platform, opened from the main window's Add and
// Edit buttons: the user types, picks, presses "<<", ">>" and the arrows, accepts, and
// the row is in the database. Each dialog leaves a picture of itself in the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>

#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/equipment_dialogs/armor_dialog.h"
#include "editor/tables/editor_codes.h"
#include "editor/equipment_dialogs/equipment_dialog.h"
#include "editor/character_dialogs/race_dialog.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "editor/character_dialogs/spell_dialog.h"
#include "editor/equipment_dialogs/weapon_dialog.h"
#include "editor_dialog.h"
#include "editor_fixture.h"
#include "person_clicks.h"
#include "platform/dao.h"
#include "platform/winapp.h"
#include "record_dialog_view.h"
#include "record_dialogs.h"
#include "spin_arrows.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

using Script = std::function<void(CRecordDialogView&)>;

// The main window is built in SetUp, after the database has been restored. It therefore reads the
// fixture as it stands for this test.
class RecordDialogWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite.Make(); }
    static void TearDownTestSuite() { s_suite.Remove(); }
    void SetUp() override {
        s_suite.Use(true);
        // The file chooser must be set before the window is made. The parent can only be set after
        // the window exists.
        dialogs.SetFileChooser(files);
        window = std::make_unique<CEditorDlg>(dialogs);
        dialogs.SetParent(window.get());
        window->show();
        // A window that never appears stops the test here, before any Press is attempted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Presses a button of the main window; the record dialog it opens is played by the
    // script, and cancelled should the script leave it open.
    void Press(int button, Script script) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* view = qobject_cast<CRecordDialogView*>(QApplication::activeModalWidget());
            if (!view) return;
            ran = true;
            // If the dialog never becomes exposed, the script is skipped but the dialog is still
            // rejected below.
            if (QTest::qWaitForWindowExposed(view)) script(*view);
            if (view->isVisible()) view->reject();
        });
        kwztest::ClickAsPerson(*window->Control(button));
        // ran stays false when the active modal widget is not a record dialog.
        EXPECT_TRUE(ran) << "no record dialog opened";
    }

    static CString Stored(const char* table, LONG identifier, const char* column) {
        return kwztest::StoredText(s_suite.Path(), table, identifier, column);
    }
    // Returns the text of the main window's value label in a given row, 1 being the top row.
    QString Shown(int row) const {
        return qobject_cast<QLabel*>(window->Control(FieldRowControls(row).valueId))->text();
    }

    static kwztest::SuiteDatabase s_suite;

    kwztest::MessageRecorder boxes;
    kwztest::ScriptedFileChooser files;
    CQtRecordDialogs dialogs;
    std::unique_ptr<CEditorDlg> window;
};

kwztest::SuiteDatabase RecordDialogWindowTest::s_suite;

// What the user does with the widgets.
void Type(CRecordDialogView& view, int id, const QString& text) {
    if (auto* line = view.ControlAs<QLineEdit>(id)) {
        line->selectAll();
        QTest::keyClicks(line, text);
    } else if (auto* edit = view.ControlAs<QPlainTextEdit>(id)) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    } else {
        // The test fails without stopping, so the rest of the script still runs.
        ADD_FAILURE() << "no text field " << id;
    }
}

// setCurrentIndex alone does not emit activated, which Qt only emits for a user's choice. It is
// therefore emitted by hand so the dialog reacts as it would to a pick.
void Choose(CRecordDialogView& view, int id, const QString& text) {
    auto* combo = view.ControlAs<QComboBox>(id);
    ASSERT_NE(combo, nullptr) << id;
    const int index = combo->findText(text);
    // A failed ASSERT here returns from the helper only. The failure is still recorded against the
    // test.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void Click(CRecordDialogView& view, int id) { kwztest::ClickAsPerson(*view.Control(id)); }

// Clicks the up arrow through the window, once per step, so each click goes through the window as
// a person's click would.
void ArrowUp(CRecordDialogView& view, int id, int times = 1) {
    auto* arrows = view.ControlAs<CSpinArrows>(id);
    for (int i = 0; i < times; ++i) kwztest::ClickAsPerson(*arrows->UpArrow());
}

QString LabelText(CRecordDialogView& view, int id) { return view.ControlAs<QLabel>(id)->text(); }

// Returns the list widget's texts, in the order the widget holds them.
QStringList Items(CRecordDialogView& view, int id) {
    QStringList items;
    auto* list = view.ControlAs<QListWidget>(id);
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// The races of a database that keeps their text descriptions in twenty characters.
const char* const kRacesWithNarrowDescriptions =
    "DROP TABLE [Races];\n"
    "CREATE TABLE [Races] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),"
    "[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),[KIT Filename] TEXT(255),"
    "[Sub-Table] TEXT(50),[Description] TEXT(20));";

// A paste with Ctrl+V at a cursor position of a field a person has clicked.
void PasteAt(QWidget& field, int cursor, const QString& clip) {
    // The click gives the field focus first. Only then are the cursor placed, the clipboard filled
    // and Ctrl+V sent.
    kwztest::ClickAsPerson(field);
    // A line edit takes a character index, while a text of several lines needs a QTextCursor set
    // back on the editor.
    if (auto* line = qobject_cast<QLineEdit*>(&field)) line->setCursorPosition(cursor);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&field)) {
        QTextCursor at = edit->textCursor();
        at.setPosition(cursor);
        edit->setTextCursor(at);
    }
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

// Text dragged from another program and dropped on a field at a cursor position. The
// test library drags nothing, so the drag's events go to the field (a field of several
// lines takes them on its viewport).
void DropAt(QWidget& field, int cursor, const QString& text) {
    QWidget* target = &field;
    QPoint point;
    if (auto* line = qobject_cast<QLineEdit*>(&field)) {
        // The drop point is the centre of the cursor's rectangle, so the text is inserted at the
        // chosen position.
        line->setCursorPosition(cursor);
        point = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(&field)) {
        QTextCursor at = edit->textCursor();
        at.setPosition(cursor);
        // cursorRect returns viewport coordinates, which is where the events are delivered.
        target = edit->viewport();
        point = edit->cursorRect(at).center();
    }
    // The events are sent synchronously, so the stack-held mime data outlives them.
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Enter, move and drop are sent in the order a real drag delivers them.
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

// The texts of the sub-list popups' entries of the main window's Editors menu.
QStringList SubListEntries(const CEditorDlg& window) {
    QStringList entries;
    const QList<QAction*> items = window.MenuBar()->actions().at(kEditorsMenuPosition)->menu()->actions();
    for (int i = kEditorsOwnItemCount; i < items.size(); ++i)
        for (const QAction* entry : items[i]->menu()->actions()) entries << entry->text();
    return entries;
}

void Picture(CRecordDialogView& view, const char* name) {
    // Each picture is saved as editor_dialog_<name>.png in the build folder.
    EXPECT_TRUE(view.grab().save(QString(KWZ_BINARY_DIR "/editor_dialog_") + name + ".png")) << name;
}

}  // namespace

// Browse asks the scripted chooser, which answers with a full path. The dialog keeps only the file
// name, "gnome.kit".
TEST_F(RecordDialogWindowTest, TheRaceDialogAddsAndEditsARace) {
    files.answer = "/srv/kits/gnome.kit";
    Press(IDC_ADD_BTN, [](CRecordDialogView& race) {
        EXPECT_EQ(race.windowTitle(), "Add Race");
        Type(race, IDC_RACE_NAME, "Gnome");
        Choose(race, IDC_CATEGORY, "Special");
        ArrowUp(race, IDC_RACE_COST_TENS, 1);
        // One step on the tens and five on the ones give a cost of 15.
        ArrowUp(race, IDC_RACE_COST_ONES, 5);
        EXPECT_EQ(LabelText(race, IDC_RACE_COST), "15");
        Click(race, IDC_RACE_KIT_BROWSE);
        EXPECT_EQ(race.ControlAs<QLineEdit>(IDC_RACE_KIT_FILE)->text(), "gnome.kit");
        Type(race, IDC_TEXT_DESCRIPTION, "Small and clever.");
        Click(race, IDOK);
        EXPECT_FALSE(race.isVisible());
    });
    // The fixture holds three races, so the new one is stored with identifier 4. OK then shows it
    // in the main window.
    EXPECT_EQ(Stored("Races", 4, "ID"), "Gnome");
    EXPECT_EQ(Stored("Races", 4, "Cost"), "15");
    EXPECT_EQ(Stored("Races", 4, "KIT Filename"), "gnome.kit");
    EXPECT_EQ(Stored("Races", 4, "Description"), "Small and clever.");
    EXPECT_EQ(Shown(1), "Gnome");

    window->OnCommand(ID_EDITORS_RACE);  // the elf
    Press(IDC_EDIT_BTN, [](CRecordDialogView& race) {
        EXPECT_EQ(race.windowTitle(), "Edit Race");
        EXPECT_EQ(race.ControlAs<QComboBox>(IDC_CATEGORY)->currentText(), "Medieval");
        EXPECT_EQ(race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION)->toPlainText(), "Tall folk of the woods.");
        Picture(race, "race");
        Type(race, IDC_RACE_STEREOTYPE, "Graceful");
        QTest::keyClick(race.Control(IDC_RACE_STEREOTYPE), Qt::Key_Return);  // Enter presses OK
        EXPECT_FALSE(race.isVisible());
    });
    EXPECT_EQ(Stored("Races", 1, "Stereotype"), "Graceful");
    EXPECT_EQ(Shown(4), "Graceful");
    // Neither the add nor the edit may raise a message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

// The cost list stays hidden until the style "Multiple Per" is picked.
TEST_F(RecordDialogWindowTest, TheAdvantageDialogBuildsItsCostListAndEditsABasePerCost) {
    window->OnCommand(ID_EDITORS_ADVANTAGES);
    Press(IDC_ADD_BTN, [](CRecordDialogView& advantage) {
        EXPECT_EQ(advantage.windowTitle(), "Add Advantage");
        EXPECT_FALSE(advantage.Control(IDC_COST_LIST)->isVisible());
        Type(advantage, IDC_DESCRIPTION, "Contacts");
        Choose(advantage, IDC_CATEGORY, "Modern");
        Choose(advantage, IDC_STYLE, "Multiple Per");
        EXPECT_TRUE(advantage.Control(IDC_COST_LIST)->isVisible());
        EXPECT_FALSE(advantage.Control(IDC_COST1)->isVisible());
        ArrowUp(advantage, IDC_COST2_ONES, 5);
        // Five ones steps on cost 2 and one on cost 3 give "5 per 1". A tens step on cost 2 gives
        // "15 per 1". One more step on cost 3 gives "15 per 2".
        ArrowUp(advantage, IDC_COST3_ONES, 1);
        Click(advantage, IDC_ADD_COST);
        ArrowUp(advantage, IDC_COST2_TENS, 1);
        Click(advantage, IDC_ADD_COST);
        ArrowUp(advantage, IDC_COST3_ONES, 1);
        Click(advantage, IDC_ADD_COST);
        EXPECT_EQ(Items(advantage, IDC_COST_LIST), (QStringList{"5 per 1", "15 per 1", "15 per 2"}));
        // Row 1 is "15 per 1". After its removal the two remaining entries are stored joined by
        // "/".
        advantage.ControlAs<QListWidget>(IDC_COST_LIST)->setCurrentRow(1);
        Click(advantage, IDC_REMOVE_COST);
        EXPECT_EQ(Items(advantage, IDC_COST_LIST), (QStringList{"5 per 1", "15 per 2"}));
        Picture(advantage, "advantage_multiple");
        Click(advantage, IDOK);
    });
    // The new row takes identifier 5, after the highest existing identifier 4, not the missing 3.
    EXPECT_EQ(Stored("Advantages", 5, "ID"), "Contacts");
    EXPECT_EQ(Stored("Advantages", 5, "Cost"), "5 per 1/15 per 2");
    EXPECT_EQ(Stored("Advantages", 5, "Style Identifier"), "14");
    EXPECT_EQ(Shown(4), "5 per 1/15 per 2");

    window->OnCommand(ID_EDITORS_ADVANTAGES);
    window->OnCommand(IDC_NEXT_BTN);
    window->OnCommand(IDC_NEXT_BTN);  // Charisma, "Base Per"
    Press(IDC_EDIT_BTN, [](CRecordDialogView& advantage) {
        EXPECT_EQ(advantage.windowTitle(), "Edit Advantage");
        // Charisma opens with the base bonus checked, a base cost of 5 and the base field shown.
        EXPECT_TRUE(advantage.ControlAs<QAbstractButton>(IDC_BASE_BONUS)->isChecked());
        EXPECT_EQ(LabelText(advantage, IDC_COST1), "5");
        EXPECT_TRUE(advantage.Control(IDC_COST_BASE)->isVisible());
        Picture(advantage, "advantage");
        ArrowUp(advantage, IDC_COST3_ONES, 1);
        Click(advantage, IDC_BASE_BONUS);
        Click(advantage, IDOK);
    });
    // After one more step on cost 3 and unchecking the base bonus, the cost is stored as "5 + 5
    // per 2" and BaseBonus as 0.
    EXPECT_EQ(Stored("Advantages", 4, "Cost"), "5 + 5 per 2");
    EXPECT_EQ(Stored("Advantages", 4, "BaseBonus"), "0");
}

// The sub-table field stays hidden until the style "List" is picked.
TEST_F(RecordDialogWindowTest, TheSkillDialogAddsAListSkillWithItsSubTable) {
    window->OnCommand(ID_EDITORS_SKILLS);
    Press(IDC_ADD_BTN, [](CRecordDialogView& skill) {
        EXPECT_EQ(skill.windowTitle(), "Add Skill");
        Type(skill, IDC_DESCRIPTION, "Gadgeteering");
        Choose(skill, IDC_SKILL_GROUP, "Scientific-Hard");
        Click(skill, IDC_ADD_GROUP);
        Choose(skill, IDC_SKILL_GROUP, "Craft");
        Click(skill, IDC_ADD_GROUP);
        Choose(skill, IDC_SKILL_GROUP, "Hobby");
        Click(skill, IDC_ADD_GROUP);
        skill.ControlAs<QListWidget>(IDC_SKILL_GROUPS)->setCurrentRow(1);
        Click(skill, IDC_REMOVE_GROUP);
        // The groups list is kept sorted: Craft, Hobby, Scientific-Hard. Removing row 1 therefore
        // removes Hobby.
        EXPECT_EQ(Items(skill, IDC_SKILL_GROUPS), (QStringList{"Craft", "Scientific-Hard"}));
        Choose(skill, IDC_CATEGORY, "Space");
        Choose(skill, IDC_SKILL_TYPE, "Mental Hard");
        EXPECT_FALSE(skill.Control(IDC_SUBTABLE)->isVisible());
        Choose(skill, IDC_STYLE, "List");
        EXPECT_TRUE(skill.Control(IDC_SUBTABLE)->isVisible());
        Type(skill, IDC_SUBTABLE, "Gadgets");
        Click(skill, IDOK);
    });
    EXPECT_EQ(Stored("Skills", 3, "ID"), "Gadgeteering");
    // Groups are stored upper-cased, joined by "/", and in the list's order.
    EXPECT_EQ(Stored("Skills", 3, "Skill Group"), "CRAFT/SCIENTIFIC-HARD");
    // The typed "Gadgets" gets the "Skills-" prefix before it is stored and shown in row 9.
    EXPECT_EQ(Stored("Skills", 3, "Sub-Table"), "Skills-Gadgets");
    EXPECT_EQ(Shown(9), "Skills-Gadgets");
    EXPECT_EQ(boxes.Count(), 0u);

    window->OnCommand(ID_EDITORS_SKILLS);  // Electronics, with its unknown group code
    Press(IDC_EDIT_BTN, [](CRecordDialogView& skill) {
        EXPECT_EQ(skill.windowTitle(), "Edit Skill");
        EXPECT_EQ(Items(skill, IDC_SKILL_GROUPS), (QStringList{"CW-BLOCK", "Scientific-Hard"}));
        EXPECT_EQ(skill.ControlAs<QLineEdit>(IDC_SUBTABLE)->text(), "Skills-Electronics");
        Picture(skill, "skill");
        Click(skill, IDOK);
    });
    // The unknown group code "CW-BLOCK" is shown as it stands and written back unchanged.
    EXPECT_EQ(Stored("Skills", 1, "Skill Group"), "CW-BLOCK/SCIENTIFIC-HARD");
}

// Without a KIT file, OK raises exactly one message and keeps the dialog open, with the focus on
// the KIT file field.
TEST_F(RecordDialogWindowTest, AMissingFieldKeepsTheDialogOpenWithTheFocusOnIt) {
    Press(IDC_ADD_BTN, [](CRecordDialogView& race) {
        Type(race, IDC_RACE_NAME, "Gnome");
        Choose(race, IDC_CATEGORY, "All");
        Click(race, IDOK);
        EXPECT_TRUE(race.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), race.Control(IDC_RACE_KIT_FILE));
        Click(race, IDCANCEL);
        EXPECT_FALSE(race.isVisible());
    });
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Please enter KIT-File Name!");
    // Cancel after the refused OK adds no row, so the count stays 3.
    EXPECT_EQ(window->Logic().TotalRecords(), 3);
}

TEST_F(RecordDialogWindowTest, TheSpellDialogAddsAndEditsASpell) {
    window->OnCommand(ID_EDITORS_SPELLS);
    Press(IDC_ADD_BTN, [](CRecordDialogView& spell) {
        EXPECT_EQ(spell.windowTitle(), "Add Spell");
        Type(spell, IDC_DESCRIPTION, "Lend Health");
        Choose(spell, IDC_SPELL_COLLEGE, "Healing");
        Click(spell, IDC_ADD_COLLEGE);
        Choose(spell, IDC_SPELL_COLLEGE, "Animal");
        Click(spell, IDC_ADD_COLLEGE);
        // Healing was added first, but the sorted list puts Animal first. That same order is
        // stored.
        EXPECT_EQ(Items(spell, IDC_SPELL_COLLEGES), (QStringList{"Animal", "Healing"}));
        Choose(spell, IDC_CATEGORY, "Medieval");
        Choose(spell, IDC_SKILL_TYPE, "Mental Hard");
        Choose(spell, IDC_STYLE, "Single");
        Type(spell, IDC_SPELL_CASTING_COST, "1 per HT");
        Click(spell, IDOK);
        EXPECT_FALSE(spell.isVisible());
    });
    // The new spell takes identifier 2, and its colleges show in row 2 of the main window.
    EXPECT_EQ(Stored("Spells", 2, "ID"), "Lend Health");
    EXPECT_EQ(Stored("Spells", 2, "College"), "Animal/Healing");
    EXPECT_EQ(Stored("Spells", 2, "Casting Cost"), "1 per HT");
    EXPECT_EQ(Shown(2), "Animal/Healing");

    window->OnCommand(ID_EDITORS_SPELLS);  // Light
    Press(IDC_EDIT_BTN, [](CRecordDialogView& spell) {
        EXPECT_EQ(spell.windowTitle(), "Edit Spell");
        EXPECT_EQ(Items(spell, IDC_SPELL_COLLEGES), QStringList{"Light-Dark"});
        EXPECT_EQ(spell.ControlAs<QComboBox>(IDC_SKILL_TYPE)->currentText(), "Mental Average");
        EXPECT_EQ(spell.ControlAs<QLineEdit>(IDC_SPELL_PREREQUISITE)->text(), "Magical Aptitude");
        Picture(spell, "spell");
        Type(spell, IDC_SPELL_NOTES, "Lights a hall.");
        Click(spell, IDOK);
    });
    EXPECT_EQ(Stored("Spells", 1, "Notes"), "Lights a hall.");
    EXPECT_EQ(Shown(6), "Lights a hall.");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogWindowTest, TheArmorDialogAddsCoversAndEditsAShield) {
    window->OnCommand(ID_EDITORS_ARMOR);
    Press(IDC_ADD_BTN, [](CRecordDialogView& armor) {
        // The total-damage control stays hidden until a shield cover is chosen.
        EXPECT_EQ(armor.windowTitle(), "Add Armor Item");
        EXPECT_FALSE(armor.Control(IDC_ARMOR_TOTAL_DAMAGE)->isVisible());
        Type(armor, IDC_DESCRIPTION, "Pot Helm");
        Choose(armor, IDC_CATEGORY, "Medieval");
        Choose(armor, IDC_ARMOR_COVER, "Head");
        Click(armor, IDC_ADD_COVER);
        Choose(armor, IDC_ARMOR_COVER, "Arms");
        Click(armor, IDC_ADD_COVER);
        ArrowUp(armor, IDC_ARMOR_PD_ONES, 3);
        ArrowUp(armor, IDC_ARMOR_DR_ONES, 4);
        ArrowUp(armor, IDC_ITEM_COST_TENTHS, 5);
        // Five steps on the tenths give a cost of 0.50, which is stored in that form.
        EXPECT_EQ(LabelText(armor, IDC_ITEM_COST), "0.50");
        Choose(armor, IDC_LEGALITY, "4");
        Choose(armor, IDC_TECH_LEVEL, "2");
        Click(armor, IDOK);
        EXPECT_FALSE(armor.isVisible());
    });
    EXPECT_EQ(Stored("Armor", 3, "Covers"), "6/8/3/4");
    EXPECT_EQ(Stored("Armor", 3, "PD"), "3");
    EXPECT_EQ(Stored("Armor", 3, "DR"), "4");
    EXPECT_EQ(Stored("Armor", 3, "Cost"), "0.50");

    window->OnCommand(ID_EDITORS_ARMOR);  // the great helm
    Press(IDC_EDIT_BTN, [](CRecordDialogView& armor) {
        EXPECT_EQ(armor.windowTitle(), "Edit Armor");
        EXPECT_EQ(Items(armor, IDC_ARMOR_COVERS), (QStringList{"Arms", "Face", "Head"}));
        // Made a shield, the helm shows its total damage.
        for (int row = 0; row < 3; ++row) {
            armor.ControlAs<QListWidget>(IDC_ARMOR_COVERS)->setCurrentRow(0);
            Click(armor, IDC_REMOVE_COVER);
        }
        Choose(armor, IDC_ARMOR_COVER, "Shield");
        Click(armor, IDC_ADD_COVER);
        EXPECT_TRUE(armor.Control(IDC_ARMOR_TOTAL_DAMAGE)->isVisible());
        // Two tens steps give a total damage of 20. It is stored after the DR, as "4/20".
        ArrowUp(armor, IDC_ARMOR_TOTAL_DAMAGE_TENS, 2);
        Picture(armor, "armor");
        Click(armor, IDOK);
    });
    EXPECT_EQ(Stored("Armor", 1, "Covers"), "19");
    EXPECT_EQ(Stored("Armor", 1, "DR"), "4/20");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogWindowTest, TheEquipmentDialogAddsAContainerAndEditsIt) {
    window->OnCommand(ID_EDITORS_EQUIPMENT);
    Press(IDC_ADD_BTN, [](CRecordDialogView& item) {
        EXPECT_EQ(item.windowTitle(), "Add Equipment Item");
        // A new item starts as standard equipment, with the capacity hidden. Choosing Container
        // switches the radio and shows the capacity.
        EXPECT_TRUE(item.ControlAs<QAbstractButton>(IDC_STANDARD_EQUIPMENT)->isChecked());
        EXPECT_FALSE(item.Control(IDC_CAPACITY)->isVisible());
        Type(item, IDC_DESCRIPTION, "Pouch");
        Choose(item, IDC_CATEGORY, "All");
        Click(item, IDC_CONTAINER);
        EXPECT_TRUE(item.ControlAs<QAbstractButton>(IDC_CONTAINER)->isChecked());
        EXPECT_FALSE(item.ControlAs<QAbstractButton>(IDC_STANDARD_EQUIPMENT)->isChecked());
        EXPECT_TRUE(item.Control(IDC_CAPACITY)->isVisible());
        ArrowUp(item, IDC_ITEM_WEIGHT_TENTHS, 2);
        // Two tenths steps give a weight of 0.20 and three ones steps a capacity of 3, stored
        // together as "0.20/3".
        ArrowUp(item, IDC_CAPACITY_ONES, 3);
        Choose(item, IDC_TECH_LEVEL, "1");
        Click(item, IDOK);
        EXPECT_FALSE(item.isVisible());
    });
    EXPECT_EQ(Stored("Equipment", 3, "Equip-Type Identifier"), "8");
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "0.20/3");

    // After the add, the window still shows the new item 3, so Edit opens that item.
    Press(IDC_EDIT_BTN, [](CRecordDialogView& item) {
        EXPECT_EQ(item.windowTitle(), "Edit Equipment");
        EXPECT_TRUE(item.ControlAs<QAbstractButton>(IDC_CONTAINER)->isChecked());
        EXPECT_EQ(LabelText(item, IDC_ITEM_WEIGHT), "0.20");
        EXPECT_EQ(LabelText(item, IDC_CAPACITY), "3");
        Picture(item, "equipment");
        // One tens step raises the capacity from 3 to 13. The main window's row 4 then shows the
        // new stored weight.
        ArrowUp(item, IDC_CAPACITY_TENS, 1);
        Click(item, IDOK);
    });
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "0.20/13");
    EXPECT_EQ(Shown(4), "0.20/13");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogWindowTest, TheWeaponDialogShowsTheFieldsOfItsKind) {
    window->OnCommand(ID_EDITORS_WEAPONS);
    Press(IDC_ADD_BTN, [](CRecordDialogView& weapon) {
        EXPECT_EQ(weapon.windowTitle(), "Add Weapon Item");
        EXPECT_TRUE(weapon.ControlAs<QAbstractButton>(IDC_STANDARD_WEAPON)->isChecked());
        // Qt shows "&&" in a button text as one "&", so the text is compared with the ampersand
        // doubled.
        EXPECT_EQ(weapon.ControlAs<QAbstractButton>(IDC_MELEE_RANGED_WEAPON)->text(), "Melee && Ranged Weapon");
        for (int id : {IDC_DAMAGE_LABEL, IDC_DAMAGE_LIST, IDC_DAMAGE_BASE, IDC_WEAPON_REACH, IDC_WEAPON_SS,
                       IDC_WEAPON_MIN_ST, IDC_WEAPON_SPECIAL})
            EXPECT_FALSE(weapon.Control(id)->isVisible()) << id;
        Type(weapon, IDC_DESCRIPTION, "Hand Axe");
        Choose(weapon, IDC_CATEGORY, "Medieval");
        Choose(weapon, IDC_TECH_LEVEL, "1");
        Choose(weapon, IDC_LEGALITY, "5");
        // Choosing Melee shows the damage, reach, minimum ST and special fields. Shots stay
        // hidden, and so do the dice until "Dice" is picked.
        Click(weapon, IDC_MELEE_WEAPON);
        for (int id : {IDC_DAMAGE_LABEL, IDC_DAMAGE_LIST, IDC_DAMAGE_BASE, IDC_WEAPON_REACH, IDC_WEAPON_MIN_ST,
                       IDC_WEAPON_SPECIAL})
            EXPECT_TRUE(weapon.Control(id)->isVisible()) << id;
        EXPECT_FALSE(weapon.Control(IDC_WEAPON_SS)->isVisible());
        EXPECT_FALSE(weapon.Control(IDC_DICE)->isVisible());
        Choose(weapon, IDC_DAMAGE_BASE, "Swing");
        ArrowUp(weapon, IDC_DAMAGE_MODIFIER_ONES, 2);
        Choose(weapon, IDC_DAMAGE_TYPE, "Cutting");
        Click(weapon, IDC_ADD_DAMAGE);
        // Swing plus two ones steps with Cutting gives "sw+2 cut". One tens step on minimum ST
        // gives 10.
        EXPECT_EQ(Items(weapon, IDC_DAMAGE_LIST), QStringList{"sw+2 cut"});
        ArrowUp(weapon, IDC_WEAPON_MIN_ST_TENS, 1);
        Type(weapon, IDC_WEAPON_REACH, "1");
        Click(weapon, IDOK);
        EXPECT_FALSE(weapon.isVisible());
    });
    EXPECT_EQ(Stored("Weapons", 5, "Equip-Type Identifier"), "1");
    EXPECT_EQ(Stored("Weapons", 5, "Damage"), "sw+2 cut");
    EXPECT_EQ(Stored("Weapons", 5, "Min ST"), "10");
    EXPECT_EQ(Stored("Weapons", 5, "Reach"), "1");

    window->OnCommand(ID_EDITORS_WEAPONS);
    window->OnCommand(IDC_NEXT_BTN);
    window->OnCommand(IDC_NEXT_BTN);  // the spear, melee and ranged
    Press(IDC_EDIT_BTN, [](CRecordDialogView& weapon) {
        EXPECT_EQ(weapon.windowTitle(), "Edit Weapon");
        EXPECT_TRUE(weapon.ControlAs<QAbstractButton>(IDC_MELEE_RANGED_WEAPON)->isChecked());
        EXPECT_FALSE(weapon.ControlAs<QAbstractButton>(IDC_STANDARD_WEAPON)->isChecked());
        EXPECT_TRUE(weapon.Control(IDC_DAMAGE_LIST)->isVisible());
        EXPECT_TRUE(weapon.Control(IDC_WEAPON_SS)->isVisible());
        EXPECT_EQ(Items(weapon, IDC_DAMAGE_LIST), QStringList{"thr+2 imp"});
        // Picking the damage base "Dice" is what shows the dice control.
        Choose(weapon, IDC_DAMAGE_BASE, "Dice");
        EXPECT_TRUE(weapon.Control(IDC_DICE)->isVisible());
        Picture(weapon, "weapon");
        Click(weapon, IDOK);
    });
    // Reach and Special come through OK unchanged.
    EXPECT_EQ(Stored("Weapons", 3, "Reach"), "1,2");
    EXPECT_EQ(Stored("Weapons", 3, "Special"), "Thrown");
    EXPECT_EQ(boxes.Count(), 0u);
}

// The name column holds 50 characters, so only 50 of the 60 typed x's are kept, and those 50 are
// stored.
TEST_F(RecordDialogWindowTest, AFieldStopsTakingCharactersAtItsColumnsWidth) {
    Press(IDC_ADD_BTN, [](CRecordDialogView& race) {
        Type(race, IDC_RACE_NAME, QString(60, 'x'));
        EXPECT_EQ(race.ControlAs<QLineEdit>(IDC_RACE_NAME)->text(), QString(50, 'x'));
        Type(race, IDC_RACE_STEREOTYPE, QString(300, 's'));  // a memo takes any length
        EXPECT_EQ(race.ControlAs<QLineEdit>(IDC_RACE_STEREOTYPE)->text().size(), 300);
        Choose(race, IDC_CATEGORY, "All");
        Type(race, IDC_RACE_KIT_FILE, "x.kit");
        Click(race, IDOK);
        EXPECT_FALSE(race.isVisible());
    });
    EXPECT_EQ(Stored("Races", 4, "ID"), CString(std::string(50, 'x')));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogWindowTest, AFieldOfSeveralLinesStopsAtItsColumnsWidthToo) {
    // The table is dropped and made again, empty, with a description column of 20 characters.
    kwztest::ExecuteOn(s_suite.Path(), kRacesWithNarrowDescriptions);
    window->OnCommand(ID_EDITORS_RACE);
    Press(IDC_ADD_BTN, [](CRecordDialogView& race) {
        auto* text = race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION);
        Type(race, IDC_TEXT_DESCRIPTION, QString(30, 'd'));
        EXPECT_EQ(text->toPlainText(), QString(20, 'd'));
        // A character typed in the middle of a full field is refused where it was typed.
        QTextCursor at = text->textCursor();
        // In a full field the Z typed at position 5 is refused, and the cursor stays at 5.
        at.setPosition(5);
        text->setTextCursor(at);
        QTest::keyClicks(text, "Z");
        EXPECT_EQ(text->toPlainText(), QString(20, 'd'));
        EXPECT_EQ(text->textCursor().position(), 5);
        // Backspace frees one character by removing the one at index 4. The Z then goes in there:
        // 4 d's, Z, then 15 d's, 20 in all.
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, "Z");
        EXPECT_EQ(text->toPlainText(), QString(4, 'd') + "Z" + QString(15, 'd'));
    });
}

// A paste longer than the field's room, with Ctrl+V on the field a person has clicked:
// what fits goes in where the cursor stood, the rest is cut, in fields of one line and
// of several alike. A line break takes two characters of the column, as it is stored
// as CR LF.
TEST_F(RecordDialogWindowTest, APasteLongerThanAFieldGoesInAsFarAsItFits) {
    kwztest::ExecuteOn(s_suite.Path(), kRacesWithNarrowDescriptions);
    window->OnCommand(ID_EDITORS_RACE);
    // With "Dwarf" typed, 45 characters of the 50-character column remain. Only 45 of the 60 p's
    // go in at position 2, leaving the cursor at 2 + 45 = 47.
    const QString name = "Dw" + QString(45, 'p') + "arf";
    const QString description = "Tall folk\nwho keep.";
    Press(IDC_ADD_BTN, [&](CRecordDialogView& race) {
        auto* line = race.ControlAs<QLineEdit>(IDC_RACE_NAME);
        Type(race, IDC_RACE_NAME, "Dwarf");
        PasteAt(*line, 2, QString(60, 'p'));
        EXPECT_EQ(line->text(), name);
        EXPECT_EQ(line->cursorPosition(), 47);

        auto* text = race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION);
        Type(race, IDC_TEXT_DESCRIPTION, "Tall.");
        // "Tall." leaves room for 15 characters. " folk" takes 5, the line break 2, and "who keep"
        // 8. The paste stops there, and the cursor lands at 4 + 14 = 18.
        PasteAt(*text, 4, " folk\nwho keeps to the hills");
        EXPECT_EQ(text->toPlainText(), description);
        EXPECT_EQ(text->textCursor().position(), 18);

        Choose(race, IDC_CATEGORY, "All");
        Type(race, IDC_RACE_KIT_FILE, "x.kit");
        Picture(race, "race_pasted");
        Click(race, IDOK);
        EXPECT_FALSE(race.isVisible());
    });
    // The table was made again empty, so the new race is record 1. Its line break is stored as CR
    // LF.
    EXPECT_EQ(Stored("Races", 1, "ID"), CString(name.toStdString()));
    EXPECT_EQ(Stored("Races", 1, "Description"), "Tall folk\r\nwho keep.");
    EXPECT_EQ(boxes.Count(), 0u);
}

// The race's description, a field of several lines, shows each line break of the stored
// text as one; the person types at its end and presses OK. The field writes its line
// breaks as CR LF, the system's own form, or as LF where the stored text broke its lines
// with LF alone; a text of Windows-1252 keeps its letters, written in UTF-8.
TEST_F(RecordDialogWindowTest, AFieldOfSeveralLinesKeepsItsLineBreaks) {
    // Each case stores raw bytes in race 1's description, then opens Edit on it. The person moves
    // to the end, optionally presses Enter, types, and presses OK, and the bytes written are
    // checked.
    struct Case {
        const char* name;
        const char* stored;  // bytes, in hexadecimal
        QString shown;
        bool newLine;  // Enter pressed before typing
        QString typed;
        const char* written;
        const char* picture;  // of the dialog as it opens; none for nullptr
    };
    const Case cases[] = {
        {"CR LF", "6C696E65310D0A6C696E6532", "line1\nline2", false, "!", "6C696E65310D0A6C696E653221", nullptr},
        {"LF alone", "6C696E65310A6C696E6532", "line1\nline2", true, "!", "6C696E65310A6C696E65320A21", nullptr},
        {"Windows-1252 with CR LF", "436166E90D0A80", "Caf\u00E9\n\u20AC", false, "!", "436166C3A90D0AE282AC21",
         "race_windows_1252_crlf"},
        {"a line added to a text of one line", "6C696E6531", "line1", true, "line2", "6C696E65310D0A6C696E6532", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwztest::StoreBytes(s_suite.Path(), "Races", 1, "Description", c.stored);
        // Choosing the races again reads record 1 afresh, after the bytes changed beneath the
        // window.
        window->OnCommand(ID_EDITORS_RACE);
        Press(IDC_EDIT_BTN, [&](CRecordDialogView& race) {
            auto* text = race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION);
            EXPECT_EQ(text->toPlainText(), c.shown);
            if (c.picture) Picture(race, c.picture);
            kwztest::ClickAsPerson(*text);
            // Ctrl+End goes to the end of the whole text. End alone would stop at the end of the
            // current line.
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            if (c.newLine) QTest::keyClick(text, Qt::Key_Return);
            QTest::keyClicks(text, c.typed);
            Click(race, IDOK);
            EXPECT_FALSE(race.isVisible());
        });
        // Comparing hex strings checks the line-break bytes and the encoding exactly.
        EXPECT_EQ(kwztest::StoredBytes(s_suite.Path(), "Races", 1, "Description"), c.written);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// A race another program stored in Windows-1252, one letter a byte: the name "ab£de" and
// the page "£££££" in columns of five characters, the description "a£de" with a no-break
// space after its "a" in a field of several lines, the stereotype "Café €"; and a skill
// sub-table "Skills-Ab£". The main window, its menu and the race dialog show those letters.
TEST_F(RecordDialogWindowTest, ATextOfWindows1252ShowsItsLettersAndKeepsThem) {
    // The race columns are made five characters wide and the row is inserted from raw bytes. A
    // skill sub-table is created whose name holds a byte outside ASCII.
    kwztest::ExecuteOn(
        s_suite.Path(),
        "DROP TABLE [Races];\n"
        "CREATE TABLE [Races] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(5),"
        "[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(5),[KIT Filename] TEXT(255),"
        "[Sub-Table] TEXT(50),[Description] TEXT(5));\n"
        "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier],[Cost],[Stereotype],[Page],[KIT Filename],"
        "[Description]) VALUES (1,CAST(X'6162A36465' AS TEXT),5,'25',CAST(X'436166E92080' AS TEXT),"
        "CAST(X'A3A3A3A3A3' AS TEXT),'dwarf.kit',CAST(X'61A0A36465' AS TEXT));\n"
        "CREATE TABLE [Skills-Ab\xA3] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),"
        "[Page] TEXT(50),[Sub-Table] TEXT(50),[Description] MEMO);");
    const QString abPoundDe = "ab\u00A3de";
    const QString fivePounds(5, QChar(0x00A3));
    const QString cafeEuro = "Caf\u00E9 \u20AC";
    const QString aSpacePoundDe = "a\u00A0\u00A3de";
    // A window made after the sub-table exists lists it among its sub-list entries.
    EXPECT_TRUE(SubListEntries(CEditorDlg(dialogs)).contains("Skills-Ab\u00A3"));
    window->OnCommand(ID_EDITORS_RACE);
    EXPECT_EQ(Shown(1), abPoundDe);
    EXPECT_EQ(Shown(4), cafeEuro);

    // Returns race 1's column as a hex string of its stored bytes.
    const auto bytes = [](const char* column) { return kwztest::StoredBytes(s_suite.Path(), "Races", 1, column); };

    // Full fields take nothing of a paste or a drop and keep every letter; OK writes
    // every field as it was stored.
    Press(IDC_EDIT_BTN, [&](CRecordDialogView& race) {
        auto* name = race.ControlAs<QLineEdit>(IDC_RACE_NAME);
        auto* page = race.ControlAs<QLineEdit>(IDC_PAGE);
        auto* text = race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION);
        EXPECT_EQ(name->text(), abPoundDe);
        EXPECT_EQ(page->text(), fivePounds);
        // toRawText keeps the no-break space. toPlainText would turn it into an ordinary space.
        EXPECT_EQ(text->document()->toRawText(), aSpacePoundDe);
        EXPECT_EQ(race.ControlAs<QLineEdit>(IDC_RACE_STEREOTYPE)->text(), cafeEuro);
        Picture(race, "race_windows_1252");
        PasteAt(*name, 0, "XY");
        EXPECT_EQ(name->text(), abPoundDe);
        DropAt(*page, 2, "XY");
        EXPECT_EQ(page->text(), fivePounds);
        PasteAt(*text, 2, "XY");
        EXPECT_EQ(text->document()->toRawText(), aSpacePoundDe);
        DropAt(*text, 0, "XY");
        EXPECT_EQ(text->document()->toRawText(), aSpacePoundDe);
        Click(race, IDOK);
        EXPECT_FALSE(race.isVisible());
    });
    // Fields left untouched are written back in their original bytes, not converted to UTF-8.
    EXPECT_EQ(bytes("ID"), "6162A36465");
    EXPECT_EQ(bytes("Page"), "A3A3A3A3A3");
    EXPECT_EQ(bytes("Description"), "61A0A36465");
    EXPECT_EQ(bytes("Stereotype"), "436166E92080");

    // The fields the person changes are written in UTF-8 with every letter kept.
    Press(IDC_EDIT_BTN, [&](CRecordDialogView& race) {
        auto* name = race.ControlAs<QLineEdit>(IDC_RACE_NAME);
        kwztest::ClickAsPerson(*name);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, "X");
        // End then Backspace removes the final "e", and the X takes its place.
        EXPECT_EQ(name->text(), QString("ab\u00A3dX"));
        auto* stereotype = race.ControlAs<QLineEdit>(IDC_RACE_STEREOTYPE);
        DropAt(*stereotype, 4, "XY");
        // The drop at 4 lands after "Café", before its space.
        EXPECT_EQ(stereotype->text(), QString("Caf\u00E9XY \u20AC"));
        // A drop into the description, shortened by a letter, puts in the start that fits.
        auto* text = race.ControlAs<QPlainTextEdit>(IDC_TEXT_DESCRIPTION);
        kwztest::ClickAsPerson(*text);
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClick(text, Qt::Key_Backspace);
        DropAt(*text, 0, "XY");
        // Shortened to four characters, the description has room for one more. Only the "X" of
        // "XY" goes in at the start.
        EXPECT_EQ(text->document()->toRawText(), QString("Xa\u00A0\u00A3d"));
        Click(race, IDOK);
        EXPECT_FALSE(race.isVisible());
    });
    // The three changed fields are written in UTF-8, while the untouched Page keeps its bytes as
    // stored.
    EXPECT_EQ(bytes("ID"), "6162C2A36458");
    EXPECT_EQ(bytes("Stereotype"), "436166C3A9585920E282AC");
    EXPECT_EQ(bytes("Description"), "5861C2A0C2A364");
    EXPECT_EQ(bytes("Page"), "A3A3A3A3A3");
    EXPECT_EQ(Shown(1), QString("ab\u00A3dX"));
    EXPECT_EQ(boxes.Count(), 0u);
}

// The real chooser opens Qt's file dialog as a modal dialog. The timer runs inside its loop,
// checks the starting folder, and types a name into the dialog's name field.
TEST_F(RecordDialogWindowTest, TheFileChooserTakesTheNameOfANewFile) {
    kwztest::TempDir folder;
    CQtFileChooser chooser;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves only the lambda. The dialog is not rejected in that case.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.Path());
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "gnome.kit");
        QTest::keyClick(name, Qt::Key_Return);
        // If Return did not close the dialog, it is rejected so that ChooseFile returns.
        if (dialog->isVisible()) dialog->reject();
    });
    // A file that does not yet exist is accepted and returned as a full path inside the folder.
    EXPECT_EQ(chooser.ChooseFile("KIT-File Name", folder.Path().c_str(), "KIT files (*.kit)"),
              CString(folder.File("gnome.kit")));
}
