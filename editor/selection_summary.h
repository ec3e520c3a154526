// The two summaries of the current selection that the design settings keep;
// the records are the design's data, in base/selection_summary_record.h.
#pragma once

#include "base/selection_summary_record.h"
