/*
 * The flag starts at 1, so the faces count as stale from the outset.
 */
#include "framework/scene_requests.h"

uint8_t SceneStale = 1;
