// The host's registered main-window options.
#include "platform/mainwnd.h"

namespace {

// Only the caller's pointer is kept, so the registered options must outlive every later read.
const KWZMainWndOptions* g_options = nullptr;

}  // namespace

void AfxSetMainWndOptions(const KWZMainWndOptions* options) { g_options = options; }

KWZMainWndOptions AfxGetMainWndOptions() { return g_options ? *g_options : KWZMainWndOptions{0, 0}; }
