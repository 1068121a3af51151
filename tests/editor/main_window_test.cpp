// The main window's fixture's shared database.
#include "main_window_test.h"

kwztest::TempDir* MainWindowTest::s_dir = nullptr;
std::string MainWindowTest::s_database;
std::string MainWindowTest::s_profile;
