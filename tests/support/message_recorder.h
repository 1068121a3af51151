// MessageRecorder: a test's stand-in for the user in front of the message boxes.
// While it lives, every AfxMessageBox is recorded (text and style) and answered from a
// script of answers, in order; once the script is used up, a box gets the default answer
// (the given one, or else what an unattended box answers: IDOK for OK boxes, IDNO for
// Yes/No questions). On destruction the previous handler comes back.
//
//   kwztest::MessageRecorder boxes({IDYES, IDNO});
//   ... code that asks twice ...
//   ASSERT_EQ(boxes.Count(), 2u);
//   EXPECT_EQ(boxes[0].text, "Fire prerequisites have not been met!...");
//   EXPECT_EQ(boxes[0].type, MB_YESNO | MB_ICONSTOP);
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/msgbox.h"

namespace kwztest {

class MessageRecorder {
public:
    struct Box {
        CString text;
        UINT type;
        int answer;  // what the recorder answered
    };

    explicit MessageRecorder(std::initializer_list<int> script = {}, std::optional<int> defaultAnswer = std::nullopt)
        : m_script(script), m_defaultAnswer(defaultAnswer) {
        m_previous = AfxSetMessageBoxHandler([this](const CString& text, UINT type) { return Record(text, type); });
    }
    ~MessageRecorder() { AfxSetMessageBoxHandler(std::move(m_previous)); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Adds answers at the end of the script.
    void Answer(std::initializer_list<int> answers) { m_script.insert(m_script.end(), answers); }
    // Runs step with the box's number (from 0) at every box, while it is shown: the user
    // acting before answering.
    void OnEachBox(std::function<void(std::size_t)> step) { m_onBox = std::move(step); }

    const std::vector<Box>& Boxes() const { return m_boxes; }
    std::size_t Count() const { return m_boxes.size(); }
    const Box& operator[](std::size_t index) const { return m_boxes.at(index); }
    const Box& Last() const { return m_boxes.at(m_boxes.size() - 1); }
    std::vector<CString> Texts() const {
        std::vector<CString> texts;
        for (const Box& box : m_boxes) texts.push_back(box.text);
        return texts;
    }
    // Forgets the boxes recorded so far (the script stays).
    void Clear() { m_boxes.clear(); }

private:
    int Record(const CString& text, UINT type) {
        int answer;
        if (!m_script.empty()) {
            answer = m_script.front();
            m_script.pop_front();
        } else {
            answer = m_defaultAnswer ? *m_defaultAnswer : AfxDefaultMessageBoxAnswer(type);
        }
        m_boxes.push_back(Box{text, type, answer});
        if (m_onBox) m_onBox(m_boxes.size() - 1);
        return answer;
    }

    std::deque<int> m_script;
    std::optional<int> m_defaultAnswer;
    std::vector<Box> m_boxes;
    std::function<void(std::size_t)> m_onBox;
    KWZMessageBoxHandler m_previous;
};

}  // namespace kwztest
