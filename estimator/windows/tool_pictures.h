// The tool pictures of the estimate rows: after a run each row's Tool cell
// on the overview and on its category sheet shows the bitmap whose resource
// number is the low 16 bits of its item code, in a row 25 pixels high.
#pragma once

void SetToolPictures();
