// What a case's fixture frees of the 3D scene when it ends: nothing, unless
// the program links the rendering, whose answers (tests/layer_answers.cpp)
// free the scene and the terrain grid the case made.
#pragma once

inline void NoTestSceneToFree() {}
inline void (*FreeTestScene)() = NoTestSceneToFree;
