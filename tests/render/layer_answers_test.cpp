#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "editor/editor_requests.h"
#include "framework/frame_requests.h"
#include "model/model_requests.h"
#include "render/layer_answers.h"

namespace {

// The places of the entries that still hold their stubs.
template <typename Table>
std::vector<size_t> EntriesLeftAsStubs(const Table& table, const Table& stubs)
{
    using Entry = void (*)();
    static_assert(sizeof(Table) % sizeof(Entry) == 0, "a table holds function pointers alone");
    std::vector<size_t> left;
    const auto* answered = reinterpret_cast<const unsigned char*>(&table);
    const auto* unanswered = reinterpret_cast<const unsigned char*>(&stubs);
    for (size_t i = 0; i < sizeof(Table) / sizeof(Entry); ++i)
        if (std::memcmp(answered + i * sizeof(Entry), unanswered + i * sizeof(Entry), sizeof(Entry)) == 0)
            left.push_back(i);
    return left;
}

TEST(LayerAnswersTest, ThePhotoEditorAnswersEveryRequestOfEachLayer)
{
    AnswerLayerRequests();
    EXPECT_EQ(EntriesLeftAsStubs(ModelAsks, UnansweredModelRequests()), std::vector<size_t>{});
    EXPECT_EQ(EntriesLeftAsStubs(FrameAsks, UnansweredFrameRequests()), std::vector<size_t>{});
    EXPECT_EQ(EntriesLeftAsStubs(EditorAsks, UnansweredEditorRequests()), std::vector<size_t>{});
}

} // namespace
