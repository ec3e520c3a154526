// The rubber-band object a tool keeps while the user builds it.
#pragma once

// DiscardTemporaryObject, which the frame calls.
#include "framework/image_view_requests.h"

struct DesignObject;

// The pending object, null when none.
extern DesignObject* TemporaryObject;
