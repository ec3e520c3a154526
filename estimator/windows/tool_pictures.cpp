/*
 * Puts a bitmap into the Tool cell of every estimate row that has one, first on the overview and
 * then on the category sheets. Both passes walk the schedules and their rows, using the row
 * numbers stored in each row, so the rows must have been placed on the sheets before.
 */
#include "estimator/windows/tool_pictures.h"

#include "base/app_globals.h"
#include "estimator/document/sheet_layouts.h"
#include "estimator/grid/grid_control.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/worksheet_grids.h"

#include <map>

namespace {

constexpr int32_t kPictureRowHeight = 25;
constexpr uint32_t kPictureStyle = 0x220020;  // centred both ways, scaled down to fit

// One bitmap per picture and grid: the grid owns it and deletes it once no
// cell of it shows the picture, so a run does not load one per row.
class GridPictures {
public:
    explicit GridPictures(HWND grid) : grid_(grid) {}
    void Show(int32_t row, uint32_t itemCode)
    {
        if (!grid_ || row < 1 || row > kGridMaxRows)
            return;
        // The row gets its height even when no bitmap is found for it.
        GridSetRowHeightOf(grid_, row, kPictureRowHeight);
        // Item code 0x00030125 gives resource number 0x0125, which is 293.
        const WORD id = static_cast<WORD>(itemCode & 0xFFFF);
        auto found = loaded_.find(id);
        // A failed load is kept as null, so a missing bitmap is looked up once per grid.
        if (found == loaded_.end())
            found = loaded_.emplace(id, Load(id)).first;
        if (!found->second)
            return;
        GridCellType type;
        GridMakePictureType(&type, kPictureStyle, found->second, 0, 1);
        GridSetCellTypeOf(grid_, kToolColumn, row, &type);
    }

private:
    static HBITMAP Load(WORD id)
    {
        return static_cast<HBITMAP>(LoadImageA(ResourceInstance, MAKEINTRESOURCEA(id), IMAGE_BITMAP,
                                               0, 0, LR_LOADMAP3DCOLORS));
    }
    HWND grid_;
    std::map<WORD, HBITMAP> loaded_;
};

} // namespace

void SetToolPictures()
{
    GridPictures overview(OverviewGrid());
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        for (const EstimateRow* row = s->firstRow; row; row = row->next)
            overview.Show(row->overviewRow, row->itemCode);
    }
    // One set per category, because a bitmap belongs to a single grid; schedules of the same
    // category share it.
    std::map<int16_t, GridPictures> sheets;
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        if (s->category == CategoryGeneral || !CategoryGrid(s->category))
            continue;
        GridPictures& pictures = sheets.try_emplace(s->category, CategoryGrid(s->category)).first->second;
        for (const EstimateRow* row = s->firstRow; row; row = row->next)
            pictures.Show(row->categoryRow, row->itemCode);
    }
}
