// The settings record of a design. On file (undo states, the object stream)
// it is a block of exactly 1650 little-endian bytes; the comment before each
// field gives its byte offset in that block. "exchange" marks the fields the
// exchange reader fills from the host's settings record. Lengths are drawing
// units unless marked inches.
#pragma once
#include <cstdint>

#include "base/rgb16.h"
#include "base/selection_summary_record.h"
#include "base/vector3.h"

constexpr int kDesignSettingsBlockSize = 1650;
constexpr int kCaptionTextSize = 512;
constexpr int kCustomColorCount = 72;

struct DesignSettings {
    /*    0 */ float reserved0;
    /*    4 */ float reserved4;
    /*    8 */ int16_t reserved8;
    /*   10 */ Vector3 referencePlane;     // reference-plane position of the image view
    /*   22 */ int16_t viewKind;           // 1 constant z, 2 constant y (plan), 3 constant x
    /*   24 */ uint8_t toolPointFlag;      // read when a mouse position becomes a model point
    /*   25 */ uint8_t toolFlag25;
    /*   26 */ uint8_t toolFlag26;
    /*   27 */ uint8_t reserved27;
    /*   28 */ uint8_t reserved28;
    /*   29 */ uint8_t zoomDragFlag;       // exchange; kept and restored by the zoom drag
    /*   30 */ uint8_t snapOn;             // exchange; the tools snap their points
    /*   32 */ float gridSpacing[2];       // exchange; inches
    /*   40 */ float snapSpacing[2];       // exchange; inches
    /*   48 */ int16_t scrollStep;         // pixels per scroll-bar arrow
    /*   50 */ float reserved50;
    /*   54 */ int16_t penStyle;           // exchange; of new objects
    /*   56 */ int16_t penWidth;           // exchange; of new objects and paint regions
    /*   58 */ int16_t customPenWidth;
    /*   60 */ float extentTop;            // exchange; design extents
    /*   64 */ float extentLeft;
    /*   68 */ float extentBottom;
    /*   72 */ float extentRight;
    /*   76 */ int16_t sheetFamily;        // 10, 11, 14, 15 or 19 custom
    /*   78 */ int16_t sheetSizeIndex[4];  // one per sheet family 10, 11, 14, 15
    /*   86 */ int16_t customSheetUnit;
    /*   88 */ float customSheetWidth;
    /*   92 */ float customSheetHeight;
    /*   96 */ int16_t primaryOptionCode;  // exchange; 5086 to 5092
    /*   98 */ float reserved98[2];
    /*  106 */ int16_t toggleOptionCode;   // 5053 none, 5054 to 5056
    /*  108 */ float reserved108;
    /*  112 */ int16_t reserved112;
    /*  114 */ Rgb16 liveViewColor114;     // exchange
    /*  120 */ Rgb16 brushColor;           // fill colour of new objects
    /*  126 */ Rgb16 penColor;             // exchange; pen colour of new objects
    /*  132 */ Rgb16 liveBackgroundColor;  // background of the live view
    /*  138 */ int16_t measureFormat;      // MeasureFormat 5058 to 5064
    /*  140 */ int16_t reserved140;
    /*  142 */ uint8_t toolbarRedraw;
    /*  144 */ float drawingScale;         // exchange; design inches per 72 drawing units
    /*  148 */ int16_t secondLengthUnit;
    /*  150 */ int16_t lengthUnit;         // LengthUnit of entered and shown lengths
    /*  152 */ uint8_t reserved152;
    /*  154 */ float reserved154;
    /*  158 */ float reserved158;
    /*  162 */ int16_t curveSteps;         // exchange; pieces per curved segment
    /*  164 */ int16_t multigonSides;
    /*  166 */ int16_t reserved166;
    /*  168 */ int16_t pickTolerance;      // pixels
    /*  170 */ int16_t smoothingTension;
    /*  172 */ float zoom;                 // exchange; zoom of the image view
    /*  176 */ int16_t zoomStep;           // hundredths
    /*  178 */ uint8_t shapeToolFlag;
    /*  179 */ uint8_t reserved179;
    /*  180 */ uint32_t optionBits;        // option-bits word (kOption... below)
    /*  184 */ int16_t displayOptionCode;  // 5100 to 5103
    /*  186 */ AttributeSummary attributeSummary;
    /*  234 */ int16_t renderMode;         // exchange; 1 to 6
    /*  236 */ int16_t reserved236;
    /*  238 */ float reserved238[3];
    /*  250 */ Rgb16 polygonToolColor;
    /*  256 */ float reserved256[2];
    /*  264 */ int16_t paletteState;
    /*  266 */ float paletteValues[3];
    /*  278 */ Rgb16 reserved278;
    /*  284 */ int16_t reserved284[3];
    /*  290 */ float reserved290[4];       // the third is adjusted by the tool pane
    /*  306 */ Rgb16 reserved306;
    /*  312 */ int16_t reserved312;
    /*  314 */ float reserved314[2];
    /*  322 */ int16_t toolSubMode;        // 1 to 7
    /*  324 */ int16_t reserved324[2];
    /*  328 */ Rgb16 reserved328;
    /*  334 */ int16_t carried334;         // exchange
    /*  336 */ Rgb16 color336;             // written by command 5266
    /*  342 */ int16_t unitSystem;         // exchange; 3 imperial, 4 metric
    /*  344 */ float planZoom;
    /*  348 */ float otherViewZoom;
    /*  352 */ int16_t zoomScaleCode;      // 8 to 11
    /*  354 */ float cameraHeading;        // exchange; degrees
    /*  358 */ float cameraX;              // exchange
    /*  362 */ float cameraZ;              // exchange
    /*  366 */ float reserved366[2];
    /*  374 */ int32_t reserved374;
    /*  378 */ int32_t reserved378;
    /*  382 */ float reserved382[3];
    /*  394 */ int16_t reserved394;
    /*  396 */ int16_t liveViewOptionCode;
    /*  398 */ Rgb16 liveViewColor398;     // exchange
    /*  404 */ int16_t reserved404;
    /*  406 */ uint8_t reserved406;
    /*  408 */ int16_t reserved408;
    /*  410 */ int16_t liveViewMode;       // exchange; 1 walk-through, others orbit
    /*  412 */ float orbitTilt;            // exchange; degrees
    /*  416 */ float orbitHeading;         // exchange; degrees
    /*  420 */ uint8_t reserved420;
    /*  422 */ uint32_t customColors[kCustomColorCount];   // exchange; COLORREF 0x00BBGGRR
    /*  710 */ int32_t liveTexture710;     // exchange
    /*  714 */ int16_t reserved714;
    /*  716 */ int16_t reserved716;
    /*  718 */ uint8_t reserved718;
    /*  720 */ int16_t reserved720;
    /*  722 */ uint8_t reserved722;
    /*  724 */ float reserved724[4];
    /*  740 */ uint8_t reserved740;
    /*  742 */ Rgb16 reserved742;
    /*  748 */ int16_t reserved748;
    /*  750 */ float reserved750[4];
    /*  766 */ Rgb16 reserved766;
    /*  772 */ float reserved772[2];
    /*  780 */ Rgb16 reserved780;
    /*  786 */ int16_t liveTexture786;     // exchange
    /*  788 */ float defaultPlantSize;     // exchange; inches, taken by every new object
    /*  792 */ int16_t carried792;         // exchange
    /*  794 */ float reserved794[4];
    /*  810 */ uint8_t reserved810[2];
    /*  812 */ float reserved812[2];
    /*  820 */ uint8_t reserved820[2];
    /*  822 */ char captionText[kCaptionTextSize];  // exchange; always terminated
    /* 1334 */ uint8_t drawCaption;        // exchange
    /* 1336 */ float drawScaleX;           // exchange
    /* 1340 */ float drawScaleY;           // exchange
    /* 1344 */ uint8_t drawFlag1344;       // exchange
    /* 1345 */ uint8_t carried1345;        // exchange
    /* 1346 */ uint8_t modelViewFlag;      // the host shows its model view: host kinds only, plain colours
    /* 1348 */ Rgb16 reserved1348;
    /* 1354 */ Rgb16 viewLayerPenColor;    // pen of the view layer drawing
    /* 1360 */ uint8_t progressFlag1360;
    /* 1362 */ float reserved1362;
    /* 1366 */ float livePosition[3];      // exchange
    /* 1378 */ int32_t live1378;           // exchange
    /* 1382 */ float live1382;             // exchange
    /* 1386 */ float value1386;            // the undo reader raises a value below 6 to 16
    /* 1390 */ float paintFactor;          // readers replace a value not positive by 1
    /* 1394 */ float reserved1394[3];
    /* 1406 */ int32_t reserved1406;
    /* 1410 */ int32_t modified;
    /* 1414 */ float reserved1414[2];
    /* 1422 */ uint8_t reserved1422;
    /* 1424 */ float reserved1424[2];
    /* 1432 */ uint8_t reserved1432[4];
    /* 1436 */ float reserved1436[2];
    /* 1444 */ int32_t displayFilter;      // exchange
    /* 1448 */ int32_t categoryWords[10];  // exchange; [9] is the category of new objects
    /* 1488 */ int16_t liveAlpha;
    /* 1490 */ uint8_t live1490;           // exchange
    /* 1492 */ int16_t viewPreset;
    /* 1494 */ float readoutValue;         // exchange; base elevation of the current floor
    /* 1498 */ ReadoutSummary readoutSummary;
    /* 1504 */ uint8_t reserved1504;
    /* 1506 */ int16_t reserved1506;
    /* 1508 */ float reserved1508[5];
    /* 1528 */ int32_t reserved1528[5];
    /* 1548 */ float reserved1548[10];
    /* 1588 */ int32_t rampHue;            // 0 to 240
    /* 1592 */ int32_t swatchFilter[5];    // exchange; all 0xFFFF is no filter
    /* 1612 */ uint8_t swatchCategory;     // exchange
    /* 1614 */ uint32_t liveViewOptionFlags; // also the view-hide bits (kHide... below)
    /* 1618 */ uint8_t plainModelColours;  // model view untextured, light blue-grey
    /* 1619 */ uint8_t toolFlag1619;       // toggled by command 5374
    /* 1620 */ uint8_t reserved1620[4];
    /* 1624 */ float reserved1624;
    /* 1628 */ int32_t sliceLevel;
    /* 1632 */ int16_t reserved1632;
    /* 1634 */ float reserved1634[2];      // exchange (the second)
    /* 1642 */ int16_t livePercentages[4]; // exchange
};

// Bits of the option-bits word.
constexpr uint32_t kOptionPrimaryMask = 0x7F;          // one-hot PrimaryOptionCode
constexpr uint32_t kOptionBit80 = 0x80;
constexpr uint32_t kOptionBit100 = 0x100;
constexpr uint32_t kOptionToggleMask = 0xE00;          // ToggleOptionCode
constexpr uint32_t kOptionMeasureMask = 0x7F000;       // one-hot MeasureFormat
constexpr uint32_t kOptionDefaultBit = 0x80000;

// View-hide bits of the live-view option flags.
constexpr uint32_t kHideCustomObjects = 0x2;
constexpr uint32_t kHideRoofKinds = 0x8;

