// The windows' answers to the exchange section's platform part.
#pragma once

// Fills SectionSide (estimator/exchange/exchange_section.h) with the grids,
// the sheet font and the reply file.
void InstallSectionPlatform();
