// The text readout at the right of the readout palette.
#pragma once

// With a current design, writes the readout's text (GetReadoutText) in the
// band from (502, 5) to (643, 16) of ReadoutPalette, erased first.
void ShowReadoutText();
