// The character file: CChar_Character's serial form, the head, the base part and the
// version groups "2.1" .. "2.12". Until the reader and writer are in place a character
// refuses to be stored or loaded with the archive's own exception, which every caller of
// a load or store already handles, so no file is ever written or read half.
#include "model/character.h"
#include "platform/archive.h"

void CChar_Character::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    throw CArchiveException(CArchiveException::generic);
}
