// The measurement formats of the host, read again by the exchange reader;
// the formats and their formatter are in base/measure_format.cpp.
#pragma once

// Reads AngleFormat, ImperialFormat and MetricFormat from section RMVSupport of
// ProgramFolder\rmvsupp.ini, each keeping its value when the key is missing;
// nothing without a program folder.
void ReadMeasureFormatIni();
