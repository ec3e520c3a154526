#include "editor/tiled_export.h"

void ExportRenderedImage(const char* fileName, const DesignObject* firstObject) {}
