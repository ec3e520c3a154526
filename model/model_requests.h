// What the model asks of the layers above it as the design changes: the
// image view to repaint or take the select tool, the swatch bar to refill,
// the status bar to clear, the selection to change (with its marks drawn),
// and the 3D scene to build, drop or rebuild faces. Each program fills the
// entries it answers once at start; an entry it leaves does nothing.
#pragma once
#include <cstdint>

struct DesignObject;
struct LayerRecord;

struct ModelRequests {
    // Repaints the whole client area of ActiveImageView without erasing; the
    // frame asks it and the select tool too.
    void (*InvalidateImageView)();
    // Makes the select tool current; force also when it already is.
    void (*ResetToSelectTool)(bool force);
    // Refills the swatch bar with the tiles of the list it shows.
    void (*RebuildSwatchBar)();
    // Paints the status bar in its background grey before long work.
    void (*ClearStatusBar)();
    // Selection modes as in model/selection_records.h; redraw draws the marks.
    // The frame asks the first two too.
    void (*SetSelectionOnAllLayers)(LayerRecord* firstLayer, int16_t mode, uint8_t redraw);
    void (*SetSelectionOnLayer)(LayerRecord* layer, int16_t mode, uint8_t redraw);
    void (*SetObjectSelection)(DesignObject* object, int16_t mode, uint8_t redraw);
    // The 3D scene, which the frame and the editor ask too.
    void (*FreeScene)();
    // Drops every face that names the object as its source, owner or part.
    void (*RemoveObjectFaces)(const DesignObject* object);
    void (*RebuildObjectFaces)(DesignObject* object);
    void (*RebuildScene)();
    void (*BuildObjectFaces)(DesignObject* object);
    // A zeroed terrain grid for the design's extents; non-zero when made.
    int (*AllocateTerrainGrid)();
    // The rendered pixels under the object, 24-bit rows padded to 4 bytes, in
    // a new std::malloc'd block the caller owns; null (0 by 0) without a
    // rendered picture.
    uint8_t* (*CaptureRenderedArea)(const DesignObject* object, int32_t* width, int32_t* height);
};

// Every entry starts as a stub that does nothing (and answers 0 or null,
// leaving the sizes CaptureRenderedArea would give as they are).
extern ModelRequests ModelAsks;
// The table as it starts, every entry its stub.
const ModelRequests& UnansweredModelRequests();
