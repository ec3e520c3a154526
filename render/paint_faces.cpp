#include "render/paint_faces.h"

// Texturing and compositing come with the paint kinds; until then a paint
// frame shows only its cleared background.
void DrawPictureQuad(SceneFace*) {}
void DrawReplicateFace(SceneFace*) {}
void DrawMaterialFace(SceneFace*) {}
void CompositeColorObjects() {}
