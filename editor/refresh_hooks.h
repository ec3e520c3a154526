// Per-kind refresh hooks of the image view, called after an object of the
// kind is read, transformed, pasted, dragged or loses points.
#pragma once

// RebuildPictureQuad, which the frame calls.
#include "framework/picture_requests.h"

struct DesignObject;

void RefreshWallObject(DesignObject* wall);
// After a wall or one of its openings changes; 0.
int RefreshWallOpenings(DesignObject* wall);
void RefreshRoofObject(DesignObject* roof);
void RefreshPathwayObject(DesignObject* pathway);
void RefreshDeckObject(DesignObject* deck);
void RefreshFloorObject(DesignObject* floor);
void RefreshKind134Object(DesignObject* object);
void RefreshRoofPanelObject(DesignObject* panel);
// At the end of a group read whose first child keeps a derived attachment.
void RefreshObjectAttachment(DesignObject* object);
