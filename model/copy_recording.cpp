/*
 * Holds the copy's recording flag and scale, initially off and 1:1.
 */
#include "model/copy_recording.h"

uint8_t CopyRecording = 0;
float CopyRecordingScale[2] = {1.0f, 1.0f};
