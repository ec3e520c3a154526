// Drawing of the faces a paint frame hands on: picture quads, replicate and
// material faces, then the colour and fill objects composited into the
// finished frame.
#pragma once
#include <cstdint>

// DeleteMaterialTextures, which the frame calls.
#include "framework/material_requests.h"

struct SceneFace;

constexpr int32_t kMaterialTableSize = 14010;

struct MaterialTextureRecord {
    uint32_t names[kMaterialTableSize];
    uint32_t count;
};

// The material textures loaded into the target's context; a name appears
// again each time a new context loads it.
extern MaterialTextureRecord MaterialTextureTable;

void DrawPictureQuad(SceneFace* face);
void DrawReplicateFace(SceneFace* face);
void DrawMaterialFace(SceneFace* face);
void LoadMaterialTexture(int32_t materialId);
// Empties the table without GL calls: its context is gone.
void ForgetMaterialTextures();
void CompositeColorObjects();
