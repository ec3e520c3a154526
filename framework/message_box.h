// The task-modal message box; declared with the portable code that calls it,
// in model/message_box.h, and shown by model/message_box.cpp.
#pragma once

#include "model/message_box.h"
