#include "framework/editing_keys.h"

void HandleEditingKey(WPARAM key, LPARAM flags) {}
