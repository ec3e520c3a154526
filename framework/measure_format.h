// Measurement formats of the host (rmvsupp.ini) and the formatting of lengths.
#pragma once
#include <cstdint>

// Program-wide, replaced from rmvsupp.ini each time an exchange file is read.
extern int16_t ImperialFormat; // flag word, starts 4
extern int16_t MetricFormat;   // starts 1
extern int16_t AngleFormat;    // decimals of an angle, starts 2

// Reads AngleFormat, ImperialFormat and MetricFormat from section RMVSupport of
// ProgramFolder\rmvsupp.ini, each keeping its value when the key is missing;
// nothing without a program folder.
void ReadMeasureFormatIni();
