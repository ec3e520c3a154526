// The pen width of an object in whole pixels and the inset that half of a
// wide pen adds around its outline; declared where the model asks for them.
#pragma once

#include "model/pen_width.h"
