// The host main window's two option bytes that the model reads: the host registers a
// structure holding them and keeps it alive while registered; the model reads the bytes
// as they are at the moment it asks.
#pragma once
#include "platform/api.h"
#include "platform/wintypes.h"

struct KWZMainWndOptions {
    BYTE m_bSpecialCalc;  // special-calculation switch: 1 runs the skills' special calculations
    BYTE m_bLocation;     // location switch, read by the per-location armor calculation (0 or not 0)
};

// Registers the host's options; null unregisters them.
KWZ_PLATFORM_API void AfxSetMainWndOptions(const KWZMainWndOptions* options);

// The registered options' current values; both 0 when none are registered.
KWZ_PLATFORM_API KWZMainWndOptions AfxGetMainWndOptions();
