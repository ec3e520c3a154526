// Drawing of the faces a paint frame hands on: picture quads, replicate and
// material faces, then the colour and fill objects composited into the
// finished frame.
#pragma once
#include <cstdint>

struct DesignObject;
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
// Deletes the material textures of the table in the current context, which
// the frame asks through FrameAsks.
void DeleteMaterialTextures();
// Empties the table without GL calls: its context is gone.
void ForgetMaterialTextures();
void CompositeColorObjects();

// The rendered pixels under the object, 24-bit rows padded to 4 bytes, in a
// new std::malloc'd block the caller owns; null (0 by 0) without a rendered
// picture. The model asks it through ModelAsks.
uint8_t* CaptureRenderedArea(const DesignObject* object, int32_t* width, int32_t* height);
