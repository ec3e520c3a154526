// The Picture object (kind 130) the editor paints over and its PictureQuad
// child (kind 131) that the rendering textures with the picture's bitmap.
#pragma once
#include <cstddef>

struct DesignObject;
struct LayerRecord;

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

// Asks for a BMP file and makes it the Picture's bitmap: a new path, a new
// id, a new quad, and the bitmap loaded. Nothing for other objects or when
// the choice is cancelled.
void ChoosePictureBitmap(DesignObject* picture);
// Rebuilds the quad of every Picture of a visible layer; the second from the
// given layer on along the next links.
void RebuildLayerPictureQuads(LayerRecord* layer);
void RebuildAllPictureQuads(LayerRecord* firstLayer);
