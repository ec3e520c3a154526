// Per-kind refresh hooks of the image view, called after an object of the
// kind is read, transformed, pasted, dragged or loses points; declared where
// the model asks for them.
#pragma once

#include "framework/picture_requests.h"
#include "model/refresh_hooks.h"
