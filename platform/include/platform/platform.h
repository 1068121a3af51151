// Every header of the platform library at once: the framework stand-ins (strings,
// objects, collections, files and the archive, exceptions, the application and its
// profile, message boxes, the host's main-window options, time and runtime helpers,
// database access, the bitmap graphics) and the Windows types.
#pragma once
#include "platform/api.h"
#include "platform/wintypes.h"

#include "platform/cstring.h"
#include "platform/codepage.h"
#include "platform/exceptions.h"
#include "platform/cobject.h"
#include "platform/collections.h"
#include "platform/file.h"
#include "platform/archive.h"

#include "platform/crt.h"
#include "platform/ctime.h"
#include "platform/install_settings.h"
#include "platform/winapp.h"
#include "platform/profile.h"
#include "platform/msgbox.h"
#include "platform/mainwnd.h"
#include "platform/dao.h"
#include "platform/sql_script.h"
#include "platform/gdi.h"
