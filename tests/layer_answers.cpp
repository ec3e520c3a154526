// A test program that links the rendering answers the lower layers' requests as
// the photo editor does from its WinMain, before any case runs.
#include "render/layer_answers.h"

namespace {

const bool answered = (AnswerLayerRequests(), true);

} // namespace
