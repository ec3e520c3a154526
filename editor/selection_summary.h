// The two summaries of the current selection that the design settings keep;
// the records are the design's data, in model/selection_summary_record.h.
#pragma once

#include "model/selection_summary_record.h"
