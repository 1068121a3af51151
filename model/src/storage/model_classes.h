// The runtime-class records of every serial class of the model.
//
// A character file names the class of every item it holds, so whatever reads one must
// have all of them registered. The model is a static library, and a linker keeps only
// the object files a program refers to: a class that nothing else names (an item that
// only ever comes out of a file) would be left out. The character's reader therefore
// refers to this table, which names every record.
#pragma once
#include <span>

#include "platform/cobject.h"

std::span<const CRuntimeClass* const> ModelClasses();
