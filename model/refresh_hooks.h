// Per-kind refresh hooks the model calls after an object of the kind is
// read, transformed, pasted, dragged or loses points. This editor's answers
// are the model's own (model/refresh_hooks.cpp, model/picture_quad.cpp).
#pragma once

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
// Replaces a Picture's quad child (kind 131) by one rebuilt from its base
// line and height; the new quad, or null without a picture, a document with
// settings, or two base points.
DesignObject* RebuildPictureQuad(DesignObject* picture);
