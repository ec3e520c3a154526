#include "model/refresh_hooks.h"

// Walls keep no derived drawing state in this editor: nothing to refresh.
void RefreshWallObject(DesignObject*) {}

int RefreshWallOpenings(DesignObject*) { return 0; }

// Roofs, pathways, decks, floors, roof panels and kind 134 keep no derived
// state in this editor either.
void RefreshRoofObject(DesignObject*) {}
void RefreshPathwayObject(DesignObject*) {}
void RefreshDeckObject(DesignObject*) {}
void RefreshFloorObject(DesignObject*) {}
void RefreshKind134Object(DesignObject*) {}
void RefreshRoofPanelObject(DesignObject*) {}
void RefreshObjectAttachment(DesignObject*) {}
