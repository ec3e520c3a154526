// The block a reader loads a whole file into. The last block handed back is
// kept for the next read: a fresh block of a large design's size costs the
// platform more (its pages made and given back each time) than reading the
// file into it does. Blocks are plain malloc blocks, so std::free on one is
// also right; it is just not kept then. One thread only.
#pragma once
#include <cstddef>
#include <cstdint>

// A block of at least size bytes (1 when size is 0); null when memory is short.
uint8_t* TakeFileBlock(size_t size);
// Keeps the block for the next TakeFileBlock when it came from there (the
// larger of it and the one kept), frees it otherwise. Null does nothing.
void ReturnFileBlock(uint8_t* block);
// Frees the kept block.
void ReleaseFileBlocks();
