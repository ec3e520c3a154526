// Driven by the real X pointer: tests/estimator/grid/pointer_drag.sh runs
// this test with GRID_POINTER_DIR set and moves the pointer with xdotool when
// the test asks in that folder.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "grid_window_fixture.h"

namespace {

class GridPointer : public GridWindowTest {};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST_F(GridPointer, ABorderDraggedByThePointerWidensTheColumn)
{
    const char* folder = std::getenv("GRID_POINTER_DIR");
    if (!folder) GTEST_SKIP() << "run through pointer_drag.sh";
    GridSetColumnCountOf(grid_, 5);
    GridSetColumnWidthPixelsOf(grid_, 2, 120);
    GridSetTextOf(grid_, 2, kGridHeaderRow, "Description");
    Pump();
    int32_t before = 0;
    GridGetColumnWidthPixelsOf(grid_, 2, &before);
    // Column 2's right edge, in the middle of the header row.
    POINT from{GridColumnWidth(State()->sheet, 0) + GridColumnWidth(State()->sheet, 1) + before,
               GridRowHeight(State()->sheet, kGridHeaderRow) / 2};
    ClientToScreen(grid_, &from);
    const std::string request = std::string(folder) + "\\request";
    const std::string done = std::string(folder) + "\\done";
    FILE* file = std::fopen((request + ".part").c_str(), "w");
    ASSERT_TRUE(file);
    std::fprintf(file, "%ld %ld %ld %ld\n", from.x, from.y, from.x + 40, from.y);
    std::fclose(file);
    MoveFileA((request + ".part").c_str(), request.c_str());
    const DWORD end = GetTickCount() + 20000;
    while (!Exists(done) && static_cast<int32_t>(end - GetTickCount()) > 0) Pump(20);
    ASSERT_TRUE(Exists(done));
    Pump(100);
    int32_t after = 0;
    GridGetColumnWidthPixelsOf(grid_, 2, &after);
    EXPECT_EQ(after, before + 40);
    SaveScreenshot("grid_dragged.bmp");
}

}  // namespace
