// Drawing of the faces a paint frame hands on: picture quads, replicate and
// material faces, then the colour objects composited into the finished frame.
#pragma once

struct SceneFace;

void DrawPictureQuad(SceneFace* face);
void DrawReplicateFace(SceneFace* face);
void DrawMaterialFace(SceneFace* face);
void CompositeColorObjects();
