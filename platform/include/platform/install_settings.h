// Settings of the installation, such as the password of the game databases. They live
// in the INI file kwzdrask.conf: the file named by the environment variable
// KWZDRASK_CONF when it is set, else etc/kwzdrask.conf beside the folder that holds
// the platform library (<prefix>/lib/libkwz_platform.so -> <prefix>/etc/kwzdrask.conf).
#pragma once
#include "platform/api.h"
#include "platform/cstring.h"

// The value of key in section of the installation's settings, or defaultValue when the
// file, the section or the key is missing (INI rules of GetPrivateProfileString).
KWZ_PLATFORM_API CString KWZGetInstallSetting(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue);

// The path of the settings file that KWZGetInstallSetting reads.
KWZ_PLATFORM_API CString KWZGetInstallSettingsPath();

// ";PWD=" + the installation's database password ([Database] Password), the connect
// string every game database is opened with. Built on the first call and wiped when the
// process ends; it goes to the database engine only, never into a message or a log.
KWZ_PLATFORM_API const CString& KWZGetDatabaseConnectString();
