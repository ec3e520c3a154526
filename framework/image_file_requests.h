// What the frame asks of the picture files: the open-image dialog, the
// conversion of a chosen picture into the 24-bit BMP the editor holds, the
// image kit's release at exit, and the export of the painted picture. The
// editor carries them out.
#pragma once
#include <windows.h>

struct DesignObject;

void InitOpenImageDialog(HWND owner);
// file: 260 bytes, fileTitle: 512 bytes. The result of GetOpenFileName.
BOOL RunOpenImageDialog(HWND owner, char* file, char* fileTitle);

// True when a picture was read and written as a 24-bit BMP at destination.
bool ConvertImageToBitmap(const char* source, const char* destination);
void ReleaseImageKit();

// fileName must not be null (its text is not used); the first object of the
// current layer, when there is one, makes the centring measure the view.
// The picture is rendered at one view pixel a picture pixel wherever the
// design's scale and extents put it. True when the target was written whole;
// every failure has shown its message.
bool ExportRenderedImage(const char* fileName, const DesignObject* firstObject);
// The same rendering written whole at staged, in the format staged's name
// asks for, without retitling the frame; false after the warning box.
bool StageRenderedImage(const char* staged, const DesignObject* firstObject);
// The export's warning box: "Error writing bitmap file!".
void ShowExportError();
