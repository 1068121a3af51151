// The pictures of one load, read once for each file name.
#include "image/picture_load.h"

#include "KWZUtilities.h"
#include "platform/msgbox.h"

namespace {

thread_local PictureLoadScope* t_scope = nullptr;  // the outermost scope in force

// Reads the picture file at path, with the reader's messages.
BOOL ReadPictureFile(CDibImage& image, const CString& path) {
    if (path == GetPictureDir()) {  // no file name is left ("..", "pictures/")
        image.Free();
        AfxMessageBox("Cannot open bitmap: " + path, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return image.LoadFile(path, true);
}

}  // namespace

PictureLoadScope::PictureLoadScope() : m_bOutermost(t_scope == nullptr) {
    if (m_bOutermost) t_scope = this;
}

PictureLoadScope::~PictureLoadScope() {
    if (m_bOutermost) t_scope = nullptr;
}

BOOL PictureLoadScope::Load(CDibImage& image, const CString& path) {
    auto [picture, first] = m_pictures.try_emplace(path.str());
    if (first) {
        auto read = std::make_unique<CDibImage>();
        if (ReadPictureFile(*read, path)) picture->second = std::move(read);
    }
    if (!picture->second) {
        image.Free();
        return FALSE;
    }
    return image.ShareImage(*picture->second);
}

BOOL LoadPictureFile(CDibImage& image, const CString& path) {
    return t_scope ? t_scope->Load(image, path) : ReadPictureFile(image, path);
}
