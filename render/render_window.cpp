#include "render/render_window.h"

HWND RenderWindow = nullptr;
