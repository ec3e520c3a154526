/*
 * Checks that after a single call to AnswerLayerRequests the model's, the frame's and the editor's
 * request tables hold no unexpected stubs, each table being compared along with its own list of
 * unanswered requests.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "editor/editor_requests.h"
#include "framework/frame_requests.h"
#include "model/model_requests.h"
#include "render/layer_answers.h"
#include "support/stub_entries.h"

namespace {

TEST(LayerAnswersTest, ThePhotoEditorAnswersEveryRequestOfEachLayer)
{
    AnswerLayerRequests();
    EXPECT_EQ(EntriesLeftAsStubs(ModelAsks, UnansweredModelRequests()), std::vector<size_t>{});
    EXPECT_EQ(EntriesLeftAsStubs(FrameAsks, UnansweredFrameRequests()), std::vector<size_t>{});
    EXPECT_EQ(EntriesLeftAsStubs(EditorAsks, UnansweredEditorRequests()), std::vector<size_t>{});
}

} // namespace
