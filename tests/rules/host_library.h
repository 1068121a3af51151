// Loading the rule libraries as the host program does: from the build's lib/ folder with
// dlopen (each stays for the life of the process), every entry point bound by its
// decorated name.
#pragma once
#include <dlfcn.h>

#include <string>

#include "platform/collections.h"

namespace rulestest {

using AdPossessFn = int (*)(CObArray*, CObject*, CObject*, int);
using SkillPossessFn = int (*)(CObject*, CObject*, int);
using PrereqFn = int (*)(CObArray*, CObject*, CObject*, int);
using AdSpecCalcFn = int (*)(CObject*, CObject*, int, bool);
using SkillSpecCalcFn = int (*)(CObject*, CObject*, int);
using IQUpdateFn = void (*)(LONG, LONG, CObject*);

// The host contract: every entry point by library, decorated name and signature.
struct Export {
    const char* library;
    const char* decoratedName;
    const char* signature;
};
inline constexpr Export kExports[] = {
    {"KWZ_DraskPossessChk", "_Z27possess_DoPossessAdCheckingP8CObArrayP7CObjectS2_i",
     "possess_DoPossessAdChecking(CObArray*, CObject*, CObject*, int)"},
    {"KWZ_DraskPossessChk", "_Z30possess_DoPossessSkillCheckingP7CObjectS0_i",
     "possess_DoPossessSkillChecking(CObject*, CObject*, int)"},
    {"KWZ_DraskPrereqChk", "_Z19preq_DoPrereqAdProcP8CObArrayP7CObjectS2_i",
     "preq_DoPrereqAdProc(CObArray*, CObject*, CObject*, int)"},
    {"KWZ_DraskPrereqChk", "_Z22preq_DoPrereqSkillProcP8CObArrayP7CObjectS2_i",
     "preq_DoPrereqSkillProc(CObArray*, CObject*, CObject*, int)"},
    {"KWZ_DraskSpecialCalc", "_Z28speccalc_DoSpecialCalcAdProcP7CObjectS0_ib",
     "speccalc_DoSpecialCalcAdProc(CObject*, CObject*, int, bool)"},
    {"KWZ_DraskSpecialCalc", "_Z31speccalc_DoSpecialCalcSkillProcP7CObjectS0_i",
     "speccalc_DoSpecialCalcSkillProc(CObject*, CObject*, int)"},
    {"KWZ_DraskSpecialCalc", "_Z30speccalc_UpdateSpecialIQSkillsiiP7CObject",
     "speccalc_UpdateSpecialIQSkills(int, int, CObject*)"},
};

inline std::string LibraryPath(const char* library) { return std::string(KWZ_BINARY_DIR) + "/lib/lib" + library + ".so"; }

// Loads a library as the host does; it stays for the life of the process.
inline void* Load(const char* library) {
    return dlopen(LibraryPath(library).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

inline void* Bind(const char* decoratedName) {
    for (const Export& e : kExports)
        if (std::string(e.decoratedName) == decoratedName) {
            void* handle = Load(e.library);
            return handle ? dlsym(handle, decoratedName) : nullptr;
        }
    return nullptr;
}

// What the loader last reported, or nothing.
inline std::string LoadError() {
    const char* text = dlerror();
    return text ? text : "";
}

template <class Fn>
Fn BindAs(const char* decoratedName) {
    return reinterpret_cast<Fn>(Bind(decoratedName));
}

// Every entry point of the three libraries, bound as above (kExports holds them in this
// order); null where a library or an entry point is missing.
struct EntryPoints {
    AdPossessFn possessAd = BindAs<AdPossessFn>(kExports[0].decoratedName);
    SkillPossessFn possessSkill = BindAs<SkillPossessFn>(kExports[1].decoratedName);
    PrereqFn prereqAd = BindAs<PrereqFn>(kExports[2].decoratedName);
    PrereqFn prereqSkill = BindAs<PrereqFn>(kExports[3].decoratedName);
    AdSpecCalcFn specCalcAd = BindAs<AdSpecCalcFn>(kExports[4].decoratedName);
    SkillSpecCalcFn specCalcSkill = BindAs<SkillSpecCalcFn>(kExports[5].decoratedName);
    IQUpdateFn updateIQ = BindAs<IQUpdateFn>(kExports[6].decoratedName);

    bool AllBound() const {
        return possessAd && possessSkill && prereqAd && prereqSkill && specCalcAd && specCalcSkill && updateIQ;
    }
};

}  // namespace rulestest
