// The Qt message-box handler.
#include "message_boxes.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <vector>

#include "platform/msgbox.h"
#include "qt_text.h"

namespace {

// One button style (MB_OK and the others) with its Qt buttons and the ID answer each one returns,
// in the order shown.
struct ButtonSet {
    UINT buttons;
    std::vector<std::pair<QMessageBox::StandardButton, int>> choices;  // in the order shown
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {{QMessageBox::Ok, IDOK}}},
    {MB_OKCANCEL, {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}},
    {MB_ABORTRETRYIGNORE, {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}},
    {MB_YESNOCANCEL, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}},
    {MB_YESNO, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}},
    {MB_RETRYCANCEL, {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}},
};

const std::pair<UINT, QMessageBox::Icon> kIcons[] = {
    {MB_ICONSTOP, QMessageBox::Critical},
    {MB_ICONQUESTION, QMessageBox::Question},
    {MB_ICONEXCLAMATION, QMessageBox::Warning},
    {MB_ICONINFORMATION, QMessageBox::Information},
};

// Only the button bits of type are compared; an unknown style falls back to the first row, a lone
// OK.
const ButtonSet& ButtonsOf(UINT type) {
    for (const ButtonSet& set : kButtonSets)
        if (set.buttons == (type & MB_TYPEMASK)) return set;
    return kButtonSets[0];
}

}  // namespace

QMessageBox* MakeMessageBox(const CString& text, UINT type, QWidget* parent) {
    // With no parent given, the box is centred over the active window, if there is one.
    auto* box = new QMessageBox(parent ? parent : QApplication::activeWindow());
    box->setWindowTitle(QApplication::applicationDisplayName());
    box->setText(ToQt(text));
    // The text is shown as plain text, so any markup in it appears literally.
    box->setTextFormat(Qt::PlainText);
    box->setIcon(QMessageBox::NoIcon);
    // An icon is set only when the icon bits equal one of the four styles exactly; otherwise the
    // box has none.
    for (const auto& [style, icon] : kIcons)
        if ((type & MB_ICONMASK) == style) box->setIcon(icon);
    const ButtonSet& set = ButtonsOf(type);
    QMessageBox::StandardButtons buttons;
    for (const auto& choice : set.choices) buttons |= choice.first;
    box->setStandardButtons(buttons);
    // The default-button bits shifted down give an index, for example MB_DEFBUTTON2 gives 1. An
    // index past the set's buttons falls back to 0, so MB_YESNO with MB_DEFBUTTON3 makes Yes the
    // default.
    const size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    box->setDefaultButton(set.choices[defaultIndex < set.choices.size() ? defaultIndex : 0].first);
    return box;
}

int ShowMessageBox(const CString& text, UINT type) {
    QMessageBox* box = MakeMessageBox(text, type);
    // exec returns the standard button that was clicked, which is then matched to its ID answer.
    const auto chosen = static_cast<QMessageBox::StandardButton>(box->exec());
    delete box;
    const ButtonSet& set = ButtonsOf(type);
    for (const auto& [button, answer] : set.choices)
        if (button == chosen) return answer;
    // The close box: the box's Cancel, or its only answer.
    return set.choices.size() == 1 ? set.choices[0].second : AfxDefaultMessageBoxAnswer(type);
}

// After this call, every AfxMessageBox goes through ShowMessageBox.
void InstallQtMessageBoxHandler() { AfxSetMessageBoxHandler(&ShowMessageBox); }
