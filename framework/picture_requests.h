// What the frame asks of the Picture object (kind 130) when a picture is
// opened or a document comes back: a new Picture, its image path and id,
// and its rebuilt quad. The editor carries them out.
#pragma once
#include <cstddef>

#include "model/refresh_hooks.h"

struct DesignObject;

// A new Picture on the current layer, 1440 drawing units wide and 360 length
// units high, centred on the model point under the view's top left corner;
// null without a document, settings or current layer, or without memory.
DesignObject* CreatePictureObject();
// Gives the picture an owned copy of path as its image path, in a buffer of
// at least minimumSize bytes; false (the old path kept) without memory.
bool SetPictureImagePath(DesignObject* picture, const char* path, size_t minimumSize);
// Gives the picture and its points the next picture id, so its texture is
// loaded again.
void GiveNextPictureId(DesignObject* picture);

