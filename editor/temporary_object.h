// The rubber-band object a tool keeps while the user builds it.
#pragma once

struct DesignObject;

// The pending object, null when none.
extern DesignObject* TemporaryObject;

// Drops the pending object: a complete one is added to the current layer
// and deleted from there; the state becomes "none pending".
void DiscardTemporaryObject();
