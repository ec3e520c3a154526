// A cost list's rows as short texts, for tests to compare: "# name|label" a
// heading row, "name=12.5" an item and its price, "name=" an item without a
// number, "name=~text" one whose cost cell holds text, "" an empty row.
// Rows from 1 up to the row before the row count.
#pragma once
#include <string>
#include <vector>

struct GridSheet;

std::vector<std::string> CostListText(const GridSheet& sheet);
