// A test program that links the rendering answers the model's requests as
// the photo editor does from its WinMain, before any case runs.
#include "render/model_answers.h"

namespace {

const bool answered = (AnswerModelRequests(), true);

} // namespace
