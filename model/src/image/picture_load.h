// Reading the transports' pictures, shared within one load of a character.
//
// A character file may name one picture from any number of transports. While a
// PictureLoadScope lives (the character's reader opens one), each picture file is read
// once: every transport naming it shows that one image (its pixels shared, see
// CDibImage::ShareImage), and a picture that cannot be read shows its message once.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "model/bitmap.h"
#include "platform/cstring.h"

class PictureLoadScope {
public:
    // The outermost scope of a thread collects the pictures; a scope inside it uses the
    // outer one's.
    PictureLoadScope();
    ~PictureLoadScope();
    PictureLoadScope(const PictureLoadScope&) = delete;
    PictureLoadScope& operator=(const PictureLoadScope&) = delete;

private:
    friend BOOL LoadPictureFile(CDibImage& image, const CString& path);
    BOOL Load(CDibImage& image, const CString& path);

    bool m_bOutermost;
    std::map<std::string, std::unique_ptr<CDibImage>> m_pictures;  // by full path; null: not readable
};

// Loads the picture file at path (a name in the picture folder) into image, showing the
// reader's message when it cannot; a path that is the picture folder itself names no
// file. Within a PictureLoadScope each path is read once.
BOOL LoadPictureFile(CDibImage& image, const CString& path);
