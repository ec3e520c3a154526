// The status bar as the portable code writes to it, declared in
// model/status_text.h; the bar itself is in framework/status_bar.h.
#pragma once

#include "model/status_text.h"
