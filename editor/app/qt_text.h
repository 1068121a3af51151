// Texts between the editor's CString (UTF-8) and Qt's QString.
#pragma once
#include <QtCore/QString>

#include "platform/cstring.h"

inline QString ToQt(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }

inline CString FromQt(const QString& text) { return CString(text.toUtf8().toStdString()); }
