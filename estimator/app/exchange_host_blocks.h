// The parts of newer exchange files between the settings record and the
// tagged records: option snapshots and palette groups (10000 and later) and
// two host blocks (14200 and later). Until snapshots and palettes are kept,
// a file that carries any fails the read; empty lists and the host blocks
// are read.
#pragma once

void ReadOptionSnapshots();
void ReadPaletteGroups();
void SkipHostBlockA();
void SkipHostGrid();
