// The state the exchange reader expects at start-up, for programs that read
// designs over and over (fuzz targets, benchmarks): a document with its three
// floors and settings, a live image view, and message boxes not shown.
#pragma once
#include <cstddef>
#include <cstdint>

void BeginStartDesign();
// Frees the document and whatever picture the reader kept outside it.
void EndStartDesign();
