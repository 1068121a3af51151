// The main window's fixture's shared database.
#include "main_window_test.h"

kwztest::SuiteDatabase MainWindowTest::s_suite;
