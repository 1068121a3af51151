// The file layer under the stand-in's connections: the engine's own file layer for the
// platform, with one question answered from memory. A read transaction asks for the
// database file's size three times (before it reads the change counter, before it looks
// for a write-ahead log, and when it counts the pages); each answer is a system call, and
// a look-up by identifier is mostly system calls. While this connection holds at least a
// shared lock on a file in rollback-journal mode, nothing can change the file's size: a
// writer must hold the exclusive lock to write or truncate the file, and it cannot get
// that lock while a shared one is held, in this process or another. So the first answer
// under a lock is kept until the lock changes or this connection writes, truncates or
// controls the file. A file read through a write-ahead log is different (a checkpoint
// writes the file while readers hold their locks): once the log's shared memory is used,
// every answer is asked of the file again. A size of zero is never kept, as the engine
// decides on it whether a log left beside the file still counts.
//
// Everything else is passed to the engine's own layer unchanged, and only the main
// database file is wrapped: journals and temporary files are the engine's own objects.
#include <cstddef>
#include <mutex>

#include "dao_internal.h"

namespace {

struct LayerFile {
    sqlite3_file base;    // base.pMethods is one of kMethods
    sqlite3_file* real;   // the engine's own file object, in the same allocation
    int lock;             // the lock this connection holds, as far as it was granted
    bool sizeKnown;
    bool sharedMemory;    // a write-ahead log is in use: no answer is kept
    sqlite3_int64 size;
};

// Where the engine's own file object starts in the allocation the engine gives us.
constexpr size_t kRealOffset = (sizeof(LayerFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                               alignof(std::max_align_t);

sqlite3_vfs* g_real = nullptr;  // the engine's default layer, which this one wraps

LayerFile& Of(sqlite3_file* f) { return *reinterpret_cast<LayerFile*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* f) { return *Real(f)->pMethods; }

// Whatever may change the file or the lock drops the kept size.
void Forget(sqlite3_file* f) { Of(f).sizeKnown = false; }

int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return RealMethods(f).xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    Forget(f);
    return RealMethods(f).xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Forget(f);
    return RealMethods(f).xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return RealMethods(f).xSync(Real(f), flags); }

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    LayerFile& file = Of(f);
    if (file.sizeKnown) {
        *size = file.size;
        return SQLITE_OK;
    }
    int rc = RealMethods(f).xFileSize(Real(f), size);
    if (rc == SQLITE_OK && file.lock >= SQLITE_LOCK_SHARED && !file.sharedMemory && *size > 0) {
        file.size = *size;
        file.sizeKnown = true;
    }
    return rc;
}

int Lock(sqlite3_file* f, int level) {
    Forget(f);
    int rc = RealMethods(f).xLock(Real(f), level);
    if (rc == SQLITE_OK) Of(f).lock = level;  // refused: the lock held before is held still
    return rc;
}
int Unlock(sqlite3_file* f, int level) {
    Forget(f);
    int rc = RealMethods(f).xUnlock(Real(f), level);
    Of(f).lock = rc == SQLITE_OK ? level : SQLITE_LOCK_NONE;  // failed: assume no lock at all
    return rc;
}
int CheckReservedLock(sqlite3_file* f, int* reserved) { return RealMethods(f).xCheckReservedLock(Real(f), reserved); }
int FileControl(sqlite3_file* f, int op, void* arg) {
    Forget(f);
    return RealMethods(f).xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }

int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    Of(f).sharedMemory = true;
    Forget(f);
    return RealMethods(f).xShmMap(Real(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    Forget(f);
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** p) {
    return RealMethods(f).xFetch(Real(f), offset, amount, p);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return RealMethods(f).xUnfetch(Real(f), offset, p); }

// The engine's file objects on this platform have every method up to version 3; one
// with fewer (no shared memory, no mapping) is given a table of its own version, so
// the engine asks this layer for no more than the file has.
constexpr sqlite3_io_methods MethodsOfVersion(int version) {
    return {version,  Close,       Read,  Write,    Truncate,          Sync,        FileSize,
            Lock,     Unlock,      CheckReservedLock, FileControl,     SectorSize,  DeviceCharacteristics,
            ShmMap,   ShmLock,     ShmBarrier,        ShmUnmap,        Fetch,       Unfetch};
}
const sqlite3_io_methods kMethods[] = {MethodsOfVersion(1), MethodsOfVersion(2), MethodsOfVersion(3)};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    if (!(flags & SQLITE_OPEN_MAIN_DB))  // journals and the rest: the engine's own object, in place
        return g_real->xOpen(g_real, name, f, flags, outFlags);
    LayerFile& file = Of(f);
    file.real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kRealOffset);
    file.lock = SQLITE_LOCK_NONE;
    file.sizeKnown = file.sharedMemory = false;
    file.size = 0;
    file.real->pMethods = nullptr;
    int rc = g_real->xOpen(g_real, name, file.real, flags, outFlags);
    // The engine closes a file only when it has methods: none when the open failed.
    const sqlite3_io_methods* real = file.real->pMethods;
    file.base.pMethods = real ? &kMethods[real->iVersion >= 3 ? 2 : real->iVersion >= 2 ? 1 : 0] : nullptr;
    return rc;
}

// The rest of the layer is the engine's, called with the engine's own layer object.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return g_real->xAccess(g_real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { g_real->xDlError(g_real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_real->xDlSym(g_real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { g_real->xDlClose(g_real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return g_real->xCurrentTime(g_real, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return g_real->xCurrentTimeInt64(g_real, now); }
int SetSystemCall(sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
    return g_real->xSetSystemCall(g_real, name, call);
}
sqlite3_syscall_ptr GetSystemCall(sqlite3_vfs*, const char* name) { return g_real->xGetSystemCall(g_real, name); }
const char* NextSystemCall(sqlite3_vfs*, const char* name) { return g_real->xNextSystemCall(g_real, name); }

sqlite3_vfs g_layer;

}  // namespace

const char* KWZDaoFileLayer() {
    static std::once_flag once;
    static bool registered = false;
    std::call_once(once, [] {
        g_real = sqlite3_vfs_find(nullptr);
        // The engine's own layer of this platform has every method up to version 3.
        if (!g_real || g_real->iVersion < 3 || !g_real->xCurrentTimeInt64 || !g_real->xNextSystemCall) return;
        g_layer = sqlite3_vfs{};
        g_layer.iVersion = 3;
        g_layer.szOsFile = static_cast<int>(kRealOffset) + g_real->szOsFile;
        g_layer.mxPathname = g_real->mxPathname;
        g_layer.zName = "kwzdrask";
        g_layer.xOpen = Open;
        g_layer.xDelete = Delete;
        g_layer.xAccess = Access;
        g_layer.xFullPathname = FullPathname;
        g_layer.xDlOpen = DlOpen;
        g_layer.xDlError = DlError;
        g_layer.xDlSym = DlSym;
        g_layer.xDlClose = DlClose;
        g_layer.xRandomness = Randomness;
        g_layer.xSleep = Sleep;
        g_layer.xCurrentTime = CurrentTime;
        g_layer.xGetLastError = GetLastError;
        g_layer.xCurrentTimeInt64 = CurrentTimeInt64;
        g_layer.xSetSystemCall = SetSystemCall;
        g_layer.xGetSystemCall = GetSystemCall;
        g_layer.xNextSystemCall = NextSystemCall;
        registered = sqlite3_vfs_register(&g_layer, 0) == SQLITE_OK;
    });
    return registered ? g_layer.zName : nullptr;
}
