// Texts between the editor's CString and Qt's QString: a text shows the letters it holds
// (a stored text of another encoding its Windows-1252 letters, each line break one LF, as
// Qt's fields hold them), and what the user types comes back in UTF-8 for the dialog to
// store in the text's own form.
#pragma once
#include <QtCore/QString>

#include "editor/records/stored_text.h"
#include "platform/cstring.h"

inline QString ToQt(const CString& text) {
    const CString shown = ShownText(text);
    return QString::fromUtf8(shown.GetString(), shown.GetLength());
}

inline CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }
