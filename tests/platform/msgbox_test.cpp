// Message boxes: the installed handler sees every box and decides its answer; without
// one, the text goes to stderr and the box answers without harm.
#include <string>

#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "support/message_recorder.h"

namespace {

using kwztest::MessageRecorder;

// The stop-icon question the prerequisite checks ask, as the original wrote its style.
static_assert((MB_YESNO | MB_ICONSTOP) == 0x14);
static_assert((MB_OK | MB_ICONSTOP) == 0x10);

// Removes any installed handler for the scope, as in a program with nobody to ask.
class NoHandler {
public:
    NoHandler() : m_previous(AfxSetMessageBoxHandler(nullptr)) {}
    ~NoHandler() { AfxSetMessageBoxHandler(std::move(m_previous)); }

private:
    KWZMessageBoxHandler m_previous;
};

TEST(MessageBox, RecorderSeesTextStyleAndAnswersFromItsScript) {
    MessageRecorder boxes({IDYES, IDNO});
    EXPECT_EQ(AfxMessageBox("Fire prerequisites have not been met!", MB_YESNO | MB_ICONSTOP), IDYES);
    EXPECT_EQ(AfxMessageBox("Ice prerequisites have not been met!", MB_YESNO | MB_ICONSTOP, 0), IDNO);
    // Script used up: the unattended answers.
    EXPECT_EQ(AfxMessageBox("Failure to open Database: basic.db", MB_ICONSTOP), IDOK);
    EXPECT_EQ(AfxMessageBox("Again?", MB_YESNO), IDNO);
    boxes.Answer({IDCANCEL});
    EXPECT_EQ(AfxMessageBox("Error creating Search Processor!"), IDCANCEL);

    ASSERT_EQ(boxes.Count(), 5u);
    EXPECT_EQ(boxes[0].text, "Fire prerequisites have not been met!");
    EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONSTOP);
    EXPECT_EQ(boxes[0].answer, IDYES);
    EXPECT_EQ(boxes[2].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(boxes.Last().text, "Error creating Search Processor!");
    EXPECT_EQ(boxes.Last().type, MB_OK);
}

TEST(MessageBox, RecorderWithAFixedDefaultAnswer) {
    MessageRecorder boxes({}, IDYES);
    EXPECT_EQ(AfxMessageBox("Add Skill anyway?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("Add Skill anyway?", MB_YESNO), IDYES);
}

TEST(MessageBox, RecorderGivesBackThePreviousHandler) {
    MessageRecorder outer;
    {
        MessageRecorder inner({IDYES});
        AfxMessageBox("inner", MB_YESNO);
        EXPECT_EQ(inner.Count(), 1u);
    }
    AfxMessageBox("outer");
    ASSERT_EQ(outer.Count(), 1u);
    EXPECT_EQ(outer[0].text, "outer");
}

TEST(MessageBox, HandlerMayReplaceItselfWhileItsBoxIsOpen) {
    MessageRecorder keep;  // restores the handler in place before this test
    int shown = 0;
    std::string state(64, 's');  // the handler's own state, still used after it replaced itself
    AfxSetMessageBoxHandler([&shown, state](const CString&, UINT) {
        AfxSetMessageBoxHandler([](const CString&, UINT) { return IDRETRY; });
        shown += static_cast<int>(state.size());
        return IDIGNORE;
    });
    EXPECT_EQ(AfxMessageBox("first", MB_ABORTRETRYIGNORE), IDIGNORE);
    EXPECT_EQ(AfxMessageBox("second", MB_ABORTRETRYIGNORE), IDRETRY);
    EXPECT_EQ(shown, 64);
}

TEST(MessageBox, WithoutHandlerTheTextGoesToStderrAndTheBoxAnswersWithoutHarm) {
    NoHandler none;
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONSTOP, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_YESNO | MB_ICONSTOP, IDNO},
        {MB_YESNO | MB_DEFBUTTON1, IDNO},
        {MB_YESNOCANCEL, IDNO},
        {MB_RETRYCANCEL | MB_ICONEXCLAMATION, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {0x0006, IDCANCEL},  // a button set this platform does not name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        testing::internal::CaptureStderr();
        int answer = AfxMessageBox("Character cannot possess this skill!", c.type);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(answer, c.answer);
        EXPECT_NE(err.find("Character cannot possess this skill!\n"), std::string::npos) << err;
    }
}

}  // namespace
