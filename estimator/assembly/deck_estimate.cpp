#include "estimator/assembly/estimate_builders.h"

// Until decks are estimated they add no rows.

// Numbers the deck steps rows; reset by every run.
int32_t DeckStepsCounter = 0;

void EstimateDeck(DesignElement*, EstimateSettings*) {}
