// Surroundings of a fuzz target that runs the model or the rule libraries: message boxes
// answered silently (a target may install a handler of its own afterwards), and a profile
// of its own in a fresh temporary folder, whose folder keys for pictures and databases
// name folders inside it that do not exist, so no input reaches the files of the working
// folder or of the user. Made once per process:
//
//   static FuzzSurroundings surroundings("fuzz_character_file");
#pragma once
#include <unistd.h>

#include <string>

#include "platform/msgbox.h"
#include "platform/winapp.h"

class FuzzSurroundings {
public:
    explicit FuzzSurroundings(const std::string& name) {
        AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
        std::string folder = "/tmp/" + name + ".XXXXXX";
        if (!mkdtemp(folder.data())) return;
        m_folder = folder;
        m_profile = m_folder + "/profile.ini";
        AfxGetApp()->SetProfilePath(m_profile.c_str());
        AfxGetApp()->WriteProfileString("FILE LOCATIONS", "PICTUREFILE", (m_folder + "/pictures").c_str());
        AfxGetApp()->WriteProfileString("FILE LOCATIONS", "DATABASE", (m_folder + "/databases").c_str());
    }
    ~FuzzSurroundings() {
        if (m_folder.empty()) return;
        unlink(m_profile.c_str());
        rmdir(m_folder.c_str());
    }
    FuzzSurroundings(const FuzzSurroundings&) = delete;
    FuzzSurroundings& operator=(const FuzzSurroundings&) = delete;

private:
    std::string m_folder, m_profile;
};
