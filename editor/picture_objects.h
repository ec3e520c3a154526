// The Picture object (kind 130) the editor paints over and its PictureQuad
// child (kind 131) that the rendering textures with the picture's bitmap.
#pragma once
#include <cstddef>

// CreatePictureObject, SetPictureImagePath and GiveNextPictureId, which the
// frame calls.
#include "framework/picture_requests.h"

struct DesignObject;
struct LayerRecord;

// Asks for a BMP file and makes it the Picture's bitmap: a new path, a new
// id, a new quad, and the bitmap loaded. Nothing for other objects or when
// the choice is cancelled.
void ChoosePictureBitmap(DesignObject* picture);
// Rebuilds the quad of every Picture of a visible layer; the second from the
// given layer on along the next links.
void RebuildLayerPictureQuads(LayerRecord* layer);
void RebuildAllPictureQuads(LayerRecord* firstLayer);
