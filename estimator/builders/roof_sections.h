// What roof sections and roof panels share: the area their openings take,
// their skylight rows, and the count of roofing squares.
#pragma once

struct DesignElement;
struct EstimateSettings;

// Skylights by their full rectangle and openings by their outline, in the
// estimate's square feet or square metres.
float RoofOpeningArea(const DesignElement* roof, const EstimateSettings* settings);
// One row a skylight child, merged by shape and printed size.
void AddSkylightRows(const DesignElement* roof, const EstimateSettings* settings);
// Squares to cover squareFeet, at least 0.
float CountRoofingSquares(float squareFeet);
// The covering quantity: net area (or squares) rounded up, at least 0.
float RoofCoveringQuantity(float area, float openings, bool metric);
