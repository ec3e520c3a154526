/*
 * Reading only clears the two loaded flags; writing ignores its path, sets SaveFailed and returns
 * false.
 */
#include "estimator/app/exchange_section.h"

bool KeepEditedOptions = false;
bool SectionRowsLoaded = false;
bool SectionSheetLoaded = false;
bool SaveFailed = false;

void ReadEstimatorSection()
{
    SectionRowsLoaded = false;
    SectionSheetLoaded = false;
}

bool WriteExchangeFile(const char*)
{
    SaveFailed = true;
    return false;
}
