// Sizes and texts of the host's fixed blocks that both programs read.
#pragma once

// A font block as the exchange file lays it out (a LOGFONTA), and the larger
// block a font is held in once read.
constexpr int kFontBlockSize = 60;
constexpr int kFontBlockAllocation = kFontBlockSize + 5;
// A group's attached block.
constexpr int kGroupBlockSize = 158;
// The text a text object without one of its own is given.
constexpr char kEmptyObjectText[] = "(empty)";
