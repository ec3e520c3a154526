// The water a pool shell holds, and whether a plan point lies inside an
// element's outline.
#pragma once

struct DesignElement;

// US gallons: the shell's area in square feet (in either unit system) times
// the average depth of the depth element's points inside it (x 7.48), or,
// without a depth element, the shell's area less its cut-outs times its own
// depth (x 7.49). 0 without an estimate, a pool or a shell.
float ComputePoolVolume(const DesignElement* pool, const DesignElement* shell, const DesignElement* depth);

// True when the plan point (x, y; drawing units) lies inside the element's
// outline, curves flattened, by the even-odd rule.
bool IsPointInElementPlan(float x, float y, const DesignElement* element);
