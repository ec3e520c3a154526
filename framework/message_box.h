// The task-modal message box; declared with the portable code that calls it,
// in base/message_box.h, and shown by base/message_box.cpp.
#pragma once

#include "base/message_box.h"
