// What the frame asks of the layers above it beyond what the model asks
// (model/model_requests.h): the view classes' window procedures, the image
// view, the selection, bitmap and image files, the materials, and the 3D
// scene and its preview. The photo editor fills the
// entries once at start; an entry it leaves does nothing (and answers 0).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DesignObject;
struct DesignSettings;
struct LayerRecord;

struct FrameRequests {
    // The window procedures of the view classes the frame registers.
    LRESULT (CALLBACK *ImageViewProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT (CALLBACK *LookspanWindowProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT (CALLBACK *PatternPaneWindowProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT (CALLBACK *RenderViewProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The image view: scrolling, the cached picture, the selection marks and
    // the tool's pending object (its redraw and select tool are ModelAsks').
    void (*ScrollImageView)(HWND bar, HWND view, uint8_t vertical, int16_t delta, int16_t pageSize, uint8_t updateNow);
    void (*UpdateScrollBars)(HWND horizontalBar, HWND verticalBar);
    void (*CentreLogicalOrigin)(HWND view);
    void (*HoldPictureAcrossOriginMove)(HWND view, int32_t beforeX, int32_t beforeY);
    void (*ForgetPictureBitmap)();
    void (*DrawLayerSelectionMarks)(LayerRecord* firstLayer, const RECT* area);
    void (*DiscardTemporaryObject)();
    // The selection by the display filter, and what it holds (the plain
    // selection is ModelAsks').
    void (*SetFilteredSelectionOnAllLayers)(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
    void (*SetFilteredSelectionOnLayer)(LayerRecord* layer, int16_t mode, uint8_t redraw);
    bool (*IsColorObjectSelected)();
    bool (*IsMaterialObjectSelected)();
    // Bitmap files drawn into the bars.
    void (*DrawBitmapFile)(HWND window, HDC dc, const char* path);
    void (*DrawBitmapFileStretched)(HWND window, HDC dc, const char* path, int32_t width, int32_t height, int32_t x, int32_t y);
    void (*DeleteBitmapPalette)();
    // Image files, pictures and the rendered export.
    void (*InitOpenImageDialog)(HWND owner);
    BOOL (*RunOpenImageDialog)(HWND owner, char* file, char* fileTitle);
    bool (*ConvertImageToBitmap)(const char* source, const char* destination);
    void (*ReleaseImageKit)();
    bool (*ExportRenderedImage)(const char* fileName, const DesignObject* firstObject);
    bool (*StageRenderedImage)(const char* staged, const DesignObject* firstObject);
    void (*ShowExportError)();
    DesignObject* (*CreatePictureObject)();
    bool (*SetPictureImagePath)(DesignObject* picture, const char* path, size_t minimumSize);
    void (*GiveNextPictureId)(DesignObject* picture);
    // Materials and the swatch bar's drops on the selection.
    bool (*RunMaterialCommand)(HWND frame, uint16_t id);
    void (*DeleteMaterialTextures)();
    void (*ApplyMaterialToSelection)(int32_t materialId);
    void (*ApplyCustomMaterialToSelection)(int32_t id, int32_t source, const void* record, int16_t value);
    void (*ApplyColorToSelection)(uint32_t colour);
    // The 3D scene's face list and its preview (the scene's rebuilds are
    // ModelAsks').
    // Frees every face of SceneList with FreeSceneFace and clears the list.
    void (*FreeSceneList)();
    void (*SetCameraEye)(float x, float y, float z);
    void (*SetCameraTarget)(float x, float y, float z);
    void (*UpdateSkyTextureOffset)(DesignSettings* settings);
    void (*RedrawRenderWindow)();
};

extern FrameRequests FrameAsks;
// The preview draws its sky backdrop: set at start and never cleared, so
// camera changes move the sky texture too.
extern uint8_t SkyBackdropOn;
// The table as it starts, every entry its stub.
const FrameRequests& UnansweredFrameRequests();
