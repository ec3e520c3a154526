// A saved cost list as the grid control's sheet file holds it, written byte
// by byte from the file layout: a heading row per schedule on the heading
// colour, its item rows (description, unit cost), an empty row after each.
#pragma once
#include <string>
#include <vector>

struct CostListItem {
    std::string name;
    double price;
};

struct CostListBlock {
    std::string schedule;
    std::string unitLabel;
    std::vector<CostListItem> items;
};

std::string CostListSheetFile(const std::vector<CostListBlock>& blocks);
