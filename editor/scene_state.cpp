/*
 * Defines the shared scene drawing flag, which starts out clear.
 */
#include "editor/scene_requests.h"

uint8_t SceneDrawActive = 0;
