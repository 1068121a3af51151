// Visibility of the platform library: everything is built hidden by default, and the
// platform marks what it shares with every module (the stand-in for the framework's DLL).
#pragma once

#define KWZ_PLATFORM_API __attribute__((visibility("default")))
