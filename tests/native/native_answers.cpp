// The native build's answers to the lower layers' requests: the portable
// selection and 3D scene, and the stand-ins of the platform's views. Every
// program that links the portable core compiles this file.
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/status_text.h"
#include "model/view_hooks.h"
#include "render/scene_answers.h"

namespace {

bool AnswerNatively()
{
    AnswerSceneRequests();
    ModelAsks.InvalidateImageView = InvalidateImageView;
    ModelAsks.ResetToSelectTool = ResetToSelectTool;
    ModelAsks.ClearStatusBar = ClearStatusBar;
    ModelAsks.CaptureRenderedArea = CaptureRenderedArea;
    return true;
}

const bool answered = AnswerNatively();

} // namespace
