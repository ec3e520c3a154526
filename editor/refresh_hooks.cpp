#include "editor/refresh_hooks.h"

// Walls keep no derived drawing state in this editor: nothing to refresh.
void RefreshWallObject(DesignObject*) {}

int RefreshWallOpenings(DesignObject*) { return 0; }
