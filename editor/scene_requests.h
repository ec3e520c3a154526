// What the editor asks of the 3D face list built from the design: build a
// new object's faces, drop or rebuild one object's faces, and the flag a
// paint frame sets while it draws. The rendering keeps the list and carries
// them out (render/scene.h, render/scene_build.h).
#pragma once
#include <cstdint>

struct DesignObject;

extern uint8_t SceneDrawActive;     // set while a paint frame or a view drag runs

void BuildObjectFaces(DesignObject* object);
// Removes every face that names the object as its source, owner or part.
void RemoveObjectFaces(const DesignObject* object);
void RebuildObjectFaces(DesignObject* object);
