// The bar the run's progress steps move: the document window makes it and
// sets it here, null while there is none.
#pragma once
#include <windows.h>

extern HWND EstimateProgressBar;
