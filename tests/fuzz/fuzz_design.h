// The state a design reader expects, made and dropped around every input:
// a document with its three floors and settings, a live image view and
// message boxes noted rather than shown.
#pragma once
#include <cstddef>
#include <cstdint>

void BeginFuzzDesign();
void EndFuzzDesign();
