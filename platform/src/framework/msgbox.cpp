// AfxMessageBox and its process-wide handler.
#include "platform/msgbox.h"

#include <cstdio>
#include <utility>

#include "platform/winapp.h"

namespace {

KWZMessageBoxHandler& Handler() {
    static KWZMessageBoxHandler handler;
    return handler;
}

// The answer of an unattended box, by its buttons.
struct DefaultAnswer {
    UINT buttons;
    int answer;
};

constexpr DefaultAnswer kDefaultAnswers[] = {
    {MB_OK, IDOK},
    {MB_OKCANCEL, IDOK},
    {MB_ABORTRETRYIGNORE, IDABORT},
    {MB_YESNOCANCEL, IDNO},
    {MB_YESNO, IDNO},
    {MB_RETRYCANCEL, IDCANCEL},
};

constexpr int kUnknownButtonsAnswer = IDCANCEL;

}  // namespace

int AfxDefaultMessageBoxAnswer(UINT type) {
    for (const DefaultAnswer& row : kDefaultAnswers)
        if (row.buttons == (type & MB_TYPEMASK)) return row.answer;
    return kUnknownButtonsAnswer;
}

KWZMessageBoxHandler AfxSetMessageBoxHandler(KWZMessageBoxHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

int AfxMessageBox(const CString& text, UINT type, UINT /*helpId*/) {
    // A copy, so a handler may replace itself while its box is open.
    if (KWZMessageBoxHandler handler = Handler()) return handler(text, type);
    LPCTSTR caption = AfxGetApp()->m_pszAppName;
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text.GetString());
    std::fflush(stderr);
    return AfxDefaultMessageBoxAnswer(type);
}
