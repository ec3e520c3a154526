// Fills the tables through which the lower layers ask upward
// (model/model_requests.h, framework/frame_requests.h,
// editor/editor_requests.h) with the photo editor's answers. The program
// calls it once at start, before any window or design exists.
#pragma once

void AnswerLayerRequests();
