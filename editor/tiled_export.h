// Writing the painted picture out: the picture with every paint object over
// it, rendered at its pixel size into a bitmap file.
#pragma once

struct DesignObject;

// Until the paint rendering lands nothing is rendered and nothing is written.
void ExportRenderedImage(const char* fileName, const DesignObject* firstObject);
