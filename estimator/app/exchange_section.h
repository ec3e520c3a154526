// The estimator's own section at the end of the exchange file and the reply
// written on close. Until the section is built, nothing is read from it and
// the reply writes nothing (SaveFailed stays set).
#pragma once
#include <cstdint>

extern bool KeepEditedOptions;
extern bool SectionRowsLoaded;
extern bool SectionSheetLoaded;
// Set at the start of each write of the reply or of an estimate document,
// cleared when the write succeeds.
extern bool SaveFailed;

void ReadEstimatorSection();
// Writes the reply into path; false (SaveFailed set) when it was not written.
bool WriteExchangeFile(const char* path);
