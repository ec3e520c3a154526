// While the selection is copied, line and text output goes into the copy's
// metafile at this scale; the recording context itself is in model/draw_utils.h.
#pragma once
#include <cstdint>

extern uint8_t CopyRecording;
extern float CopyRecordingScale[2];
