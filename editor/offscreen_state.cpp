#include "editor/offscreen_requests.h"

// The rendering makes and releases the target; the tiled export holds frames back.
OffscreenTarget OffscreenRenderTarget = {};
uint8_t ExportInProgress = 0;
