// The photo editor's command, tool and editing-mode ids: the frame's menu,
// accelerator and pane commands, the tool panes' tools and the mode tabs.
// The code and the resource script (programs/vistrella/resource.h) include
// this file. The values are the host's: resources, the host and stored
// designs rely on them.
#pragma once

// Commands of the frame (the host program's numbers).
#define IDM_EXIT 1
#define IDM_NEW_DOCUMENT 2
#define IDM_OPEN_DRAWING 3
#define IDM_CLOSE_DOCUMENT 4
#define IDM_SAVE 5
#define IDM_COPY 19
#define IDM_PASTE 20
#define IDM_CLEAR_SELECTION 21
#define IDM_SELECT_AND_MEASURE 5003
#define IDM_MAKE_SELECTABLE 5004
#define IDM_LOCK_SELECTION 5005
#define IDM_TOGGLE_DOCUMENT_TOOLBAR 5010
#define IDM_SWALLOWED_MEASURE 5011
#define IDM_TOGGLE_SHAPE_TOOL_FLAG 5018
#define IDM_GROUP 5025
#define IDM_ACTUAL_SIZE 5028
#define IDM_NUDGE_UP 5036
#define IDM_NUDGE_DOWN 5037
#define IDM_NUDGE_LEFT 5038
#define IDM_NUDGE_RIGHT 5039
#define IDM_SMOOTH_ALL 5041
#define IDM_UNSMOOTH_ALL 5043
#define IDM_SWALLOWED_ROTATE 5045
#define IDM_SWALLOWED_GRID 5046
#define IDM_TOGGLE_OPTION_NONE 5053
#define IDM_TOGGLE_OPTION_1 5054
#define IDM_TOGGLE_OPTION_2 5055
#define IDM_TOGGLE_OPTION_3 5056
// Measurement formats, also the design's stored format.
#define IDM_MEASURE_DECIMALS_0 5058
#define IDM_MEASURE_DECIMALS_1 5059
#define IDM_MEASURE_DECIMALS_2 5060
#define IDM_MEASURE_DECIMALS_3 5061
#define IDM_MEASURE_DECIMALS_4 5062
#define IDM_MEASURE_INCHES 5063
#define IDM_MEASURE_FEET_INCHES 5064
#define IDM_PRIMARY_OPTION_FIRST 5086
#define IDM_PRIMARY_OPTION_LAST 5092
#define IDM_DISPLAY_OPTION_FIRST 5100
#define IDM_DISPLAY_OPTION_LAST 5103
#define IDM_BRING_TO_FRONT 5105
#define IDM_SEND_TO_BACK 5106
#define IDM_CONTENTS 5111
#define IDM_ABOUT 5113
// Pen widths and styles.
#define IDM_PEN_WIDTH_1 5122
#define IDM_PEN_WIDTH_2 5123
#define IDM_PEN_WIDTH_4 5124
#define IDM_PEN_WIDTH_6 5125
#define IDM_PEN_WIDTH_8 5126
#define IDM_PEN_WIDTH_CUSTOM 5127
#define IDM_PEN_STYLE_6 5129
#define IDM_PEN_STYLE_7 5130
#define IDM_PEN_STYLE_8 5131
#define IDM_PEN_STYLE_9 5132
#define IDM_PEN_STYLE_10 5133
#define IDM_PEN_WIDTH_0 5135
#define IDM_PEN_WIDTH_NONE 5136
// Standard views and the walk-through camera's elevations.
#define IDM_PLAN_VIEW 5149
#define IDM_FIRST_FLOOR_VIEW 5150
#define IDM_ELEVATION_LEFT 5151
#define IDM_ELEVATION_RIGHT 5152
#define IDM_ELEVATION_BOTTOM 5153
#define IDM_ELEVATION_TOP 5154
#define IDM_CAMERA_VIEW 5155
#define IDM_PERSPECTIVE_VIEW 5162
#define IDM_RENDER_MODE_1 5163
#define IDM_RENDER_MODE_2 5164
#define IDM_RENDER_MODE_3 5165
#define IDM_RENDER_MODE_4 5166
#define IDM_RENDER_MODE_5 5167
#define IDM_OTHER_VIEW 5179
#define IDM_PAN_TOOL 5180
#define IDM_IGNORED_5181 5181
#define IDM_IGNORED_5188 5188
#define IDM_WALK_THROUGH 5189
#define IDM_ORBIT_PREVIEW 5190
#define IDM_IGNORED_5191 5191
#define IDM_CASCADE 5193
#define IDM_TILE_HORIZONTAL 5194
#define IDM_ARRANGE_ICONS 5195
#define IDM_TILE_VERTICAL 5196
#define IDM_IGNORED_5197 5197
#define IDM_CLEAR 5199
#define IDM_REFRESH 5202
#define IDM_GROUP_5205 5205
#define IDM_SET_ZOOM 5206
#define IDM_MOVE 5215
#define IDM_ROTATE 5216
#define IDM_INDEX 5218
#define IDM_SAVE_IMAGE_BMP 5245
// Lists of the swatch bar (also the values of the current list id).
#define IDM_LIST_COLOR_CATEGORIES 5246
#define IDM_LIST_MATERIAL_LIBRARY 5247
#define IDM_LIST_MATERIALS 5249
#define IDM_LIST_COLOR_RAMP 5332
#define IDM_LIST_CUSTOM_MATERIALS 5371
#define ID_LIST_NONE 6999
// Where the document and the live view go.
#define IDM_DOCUMENT_ONLY 5257
#define IDM_SHOW_LIVE_VIEW 5258
#define IDM_DOCUMENT_BESIDE_PREVIEW 5259
#define IDM_PREVIEW_AWAY 5260
#define IDM_RESET_VIEW 5262
#define IDM_RESET_DESIGN_COLORS 5266
#define IDM_LIVE_VIEW_OPTION_6 5267
#define IDM_LIVE_VIEW_OPTION_7 5268
#define IDM_LIVE_VIEW_OPTION_8 5269
#define IDM_SHOW_PREVIEW 5270
#define IDM_RELOAD_DRAWING 5307
#define IDM_AFTER_FIRST_DOCUMENT 5321
#define IDM_OPEN_PICTURE 5355
#define IDM_UNDO 5367
#define IDM_REDO 5368
#define IDM_COMMAND_5369 5369
#define IDM_TOGGLE_TOOL_FLAG 5374
#define IDM_SCALE_FACTOR_1 5377
#define IDM_SCALE_FACTOR_2 5378
#define IDM_SCALE_FACTOR_3 5379
#define IDM_SCALE_FACTOR_4 5380
#define IDM_GROUP_ONE 5381
#define IDM_GROUP_ONE_SHOWN 5382
#define IDM_COMMAND_5383 5383
#define IDM_WINHELP 5384
#define IDM_STARTUP_READ 5387
#define IDM_SAVE_EXCHANGE 5388
#define IDM_SMOOTH 5389
#define IDM_UNSMOOTH 5390
#define IDM_SAVE_MASK 5401
#define IDM_OPEN_MASK 5402
// The right-hand column of each editing mode, then the modes themselves.
#define IDM_COLOR_MODE_COLUMN 5403
#define IDM_FILL_MODE_COLUMN 5404
#define IDM_REPLICATE_MODE_COLUMN 5405
#define IDM_MATERIAL_MODE_COLUMN 5406
#define IDM_MODE_COLOR 5407
#define IDM_MODE_FILL 5408
#define IDM_MODE_REPLICATE 5409
#define IDM_MODE_MATERIAL 5410
// Commands on the selected paint regions.
#define IDM_RECAPTURE 5411
#define IDM_RESET_MATERIAL 5412
#define IDM_CONVERT_TO_COLOR 5413
#define IDM_CONVERT_TO_FILL 5414
#define IDM_CONVERT_TO_REPLICATE 5415
#define IDM_CONVERT_TO_MATERIAL 5416
#define IDM_SELECT_COLOR_OBJECTS 5417
#define IDM_SELECT_FILL_OBJECTS 5418
#define IDM_SELECT_REPLICATE_OBJECTS 5419
#define IDM_SELECT_MATERIAL_OBJECTS 5420
#define IDM_SELECT_ALL 5421
#define IDM_FLIP_REPLICA_HORIZONTAL 5422
#define IDM_FLIP_REPLICA_VERTICAL 5423
#define IDM_CHANGE_MATERIAL_SCALES 5424
#define IDM_OPEN_COLOR_LIST 5425
#define IDM_SAVE_COLOR_LIST 5426
#define IDM_CHANGE_PERSPECTIVE_ANGLE 5427
#define IDM_TOGGLE_MATERIAL_ORIENTATION 5428
#define IDM_TOGGLE_COLOR_MASK 5429
#define IDM_KEEP_TOOL_SELECTED 5430
#define IDM_MULTIGON_OPTIONS 5431
#define IDM_CLOSE_ALL 9000

// Ids the frame swallows: they do nothing and never reach a document window
// (with IDM_SWALLOWED_MEASURE, IDM_SWALLOWED_ROTATE, IDM_SWALLOWED_GRID and
// IDM_AFTER_FIRST_DOCUMENT above).
#define IDM_SWALLOWED_6 6
#define IDM_SWALLOWED_8 8
#define IDM_SWALLOWED_9 9
#define IDM_SWALLOWED_16 16
#define IDM_SWALLOWED_22 22
#define IDM_SWALLOWED_30 30
#define IDM_SWALLOWED_40 40
#define IDM_SWALLOWED_42 42
#define IDM_SWALLOWED_5000 5000
#define IDM_SWALLOWED_5001 5001
#define IDM_SWALLOWED_5002 5002
#define IDM_SWALLOWED_5012 5012
#define IDM_SWALLOWED_5019 5019
#define IDM_SWALLOWED_5021 5021
#define IDM_SWALLOWED_5022 5022
#define IDM_SWALLOWED_5027 5027
#define IDM_SWALLOWED_5030 5030
#define IDM_SWALLOWED_5034 5034
#define IDM_SWALLOWED_5035 5035
#define IDM_SWALLOWED_5044 5044
#define IDM_SWALLOWED_5095 5095
#define IDM_SWALLOWED_5112 5112
#define IDM_SWALLOWED_5134 5134
#define IDM_SWALLOWED_5137 5137
#define IDM_SWALLOWED_5140 5140
#define IDM_SWALLOWED_5141 5141
#define IDM_SWALLOWED_5142 5142
#define IDM_SWALLOWED_5143 5143
#define IDM_SWALLOWED_5144 5144
#define IDM_SWALLOWED_5147 5147
#define IDM_SWALLOWED_5168 5168
#define IDM_SWALLOWED_5169 5169
#define IDM_SWALLOWED_5170 5170
#define IDM_SWALLOWED_5171 5171
#define IDM_SWALLOWED_5182 5182
#define IDM_SWALLOWED_5183 5183
#define IDM_SWALLOWED_5184 5184
#define IDM_SWALLOWED_5185 5185
#define IDM_SWALLOWED_5186 5186
#define IDM_SWALLOWED_5187 5187
#define IDM_SWALLOWED_5204 5204
#define IDM_SWALLOWED_5207 5207
#define IDM_SWALLOWED_5211 5211
#define IDM_SWALLOWED_5263 5263
#define IDM_SWALLOWED_5264 5264
#define IDM_SWALLOWED_5265 5265
#define IDM_SWALLOWED_5273 5273
#define IDM_SWALLOWED_5297 5297
#define IDM_SWALLOWED_5298 5298
#define IDM_SWALLOWED_5308 5308
#define IDM_SWALLOWED_5376 5376
// Ids that only end the tool operation.
#define IDM_DUPLICATE 5006
#define IDM_END_TOOL_5007 5007
#define IDM_DUPLICATE_MIRRORED_HORIZONTAL 5008
#define IDM_END_TOOL_5014 5014
#define IDM_END_TOOL_5016 5016
#define IDM_DUPLICATE_MIRRORED_VERTICAL 5138
// Host commands that run without a document; the frame passes them on to
// the document window.
#define IDM_COMMAND_5221 5221
#define IDM_COMMAND_5222 5222
#define IDM_COMMAND_5223 5223
// Host commands that one-shot panes and toolbar buttons send; the frame
// passes them on to the document window.
#define IDM_BUTTON_3301_COMMAND 5231
#define IDM_BUTTON_3302_COMMAND 5272
#define IDM_BUTTON_3430_COMMAND 5253
#define IDM_BUTTON_3431_COMMAND 5325
#define IDM_BUTTON_3432_COMMAND 5285
#define IDM_BUTTON_3434_COMMAND 5286
#define IDM_TOOLBAR_5251 5251
#define IDM_TOOLBAR_5248 5248

// Tools of the panes, also their bitmaps' resource ids (the pressed picture
// is the id + IDB_PRESSED_TOOL_OFFSET).
#define IDT_SELECT 200
#define IDT_ZOOM 201
#define IDT_PAN 202
#define IDT_BUTTON_3300 3300
#define IDT_DOCUMENT_ONLY 3500
#define IDT_SHOW_LIVE_VIEW 3501
#define IDT_DOCUMENT_BESIDE_PREVIEW 3502
#define IDT_PREVIEW_AWAY 3503
#define IDT_RECTANGLE 7700
#define IDT_OVAL 7701
#define IDT_POLYGON 7702
#define IDT_MULTIGON 7703
#define IDT_CURVE 7704
#define IDB_PRESSED_TOOL_OFFSET 2000

// Editing-mode tabs.
#define IDT_MODE_COLOR_BLENDING 8500
#define IDT_MODE_FILL 8501
#define IDT_MODE_REPLICATE 8502
#define IDT_MODE_MATERIAL 8503

#ifndef RC_INVOKED
#include <cstdint>

// A tool pane's tool. The host-style tools that only the hidden palettes
// hold keep their host numbers in their names.
enum ToolId : int16_t {
    ToolNone = -1,
    ToolHeaderRight = 100,        // a palette's two header panes
    ToolHeaderLeft = 101,
    ToolSelect = IDT_SELECT,
    ToolZoom = IDT_ZOOM,
    ToolPan = IDT_PAN,
    ToolEndsOnCommand = 203,
    ToolHost204 = 204,
    ToolHost205 = 205,
    ToolHost206 = 206,
    ToolHost207 = 207,
    ToolHost208 = 208,
    ToolDeselect = 209,
    ToolRotate = 210,
    ToolHost211 = 211,
    ToolLiveViewCross = 212,
    ToolResize = 215,
    ToolSelectAlike = 216,
    ToolOrbit = 400,
    ToolWalkThrough = 402,
    ToolPatternFirst = 500,       // the pattern panes
    ToolPatternLast = 508,
    ToolPattern509 = 509,
    ToolReadout = 600,
    ToolButton3300 = IDT_BUTTON_3300,
    ToolButton3301 = 3301,
    ToolButton3302 = 3302,
    ToolMaterialLibrary = 3400,
    ToolColorRamp = 3401,
    ToolCustomColors = 3402,
    ToolButton3430 = 3430,
    ToolButton3431 = 3431,
    ToolButton3432 = 3432,
    ToolButton3434 = 3434,
    ToolLiveViewFlag2 = 3450,
    ToolLiveViewFlag4 = 3451,
    ToolLiveViewFlag8 = 3452,
    ToolLiveViewRenderMode = 3453,
    ToolLiveViewFlag20 = 3454,
    ToolLiveViewFlag80 = 3455,
    ToolLiveViewFlags300 = 3456,
    ToolLiveViewFlags300Too = 3457,
    ToolLiveViewFlag1 = 3460,
    ToolLiveViewFlag40 = 3462,
    ToolDocumentOnly = IDT_DOCUMENT_ONLY,
    ToolShowLiveView = IDT_SHOW_LIVE_VIEW,
    ToolDocumentBesidePreview = IDT_DOCUMENT_BESIDE_PREVIEW,
    ToolPreviewAway = IDT_PREVIEW_AWAY,
    ToolHost7000 = 7000,
    ToolHost7002 = 7002,
    ToolHost7004 = 7004,
    ToolCamera = 7050,
    ToolEyeCenter = 7051,
    ToolRotate3D = 7052,
    ToolFoot = 7053,
    ToolHost7054 = 7054,
    ToolEyeCenterReset = 7056,
    ToolHost7059 = 7059,
    ToolHost7060 = 7060,
    ToolHost7061 = 7061,
    ToolHost7062 = 7062,
    ToolCad = 7063,
    ToolHost7064 = 7064,
    ToolDropper = 7066,
    ToolDropperToo = 7067,
    ToolHost7100 = 7100,
    ToolHost7101 = 7101,
    ToolHost7102 = 7102,
    ToolHost7104 = 7104,
    ToolHost7106 = 7106,
    ToolHost7107 = 7107,
    ToolHost7111 = 7111,
    ToolHost7117 = 7117,
    ToolHost7200 = 7200,
    ToolHost7205 = 7205,
    ToolHost7207 = 7207,
    ToolHost7211 = 7211,
    ToolFinger3D = 7300,
    ToolFinger3DToo = 7301,
    ToolHost7305 = 7305,
    ToolHost7307 = 7307,
    ToolHost7308 = 7308,
    ToolHost7309 = 7309,
    ToolHost7400 = 7400,
    ToolHost7407 = 7407,
    ToolHost7500 = 7500,
    ToolFinger = 7502,
    ToolFingerDrag = 7503,
    ToolNoDrag = 7504,
    ToolChopper = 7505,
    ToolEyeBlink = 7506,
    ToolHost7507 = 7507,
    ToolHost7509 = 7509,
    ToolInvisible = 7511,
    ToolInvisibleToo = 7512,
    ToolHost7513 = 7513,
    ToolHost7514 = 7514,
    ToolHost7600 = 7600,
    ToolHost7602 = 7602,
    ToolHost7603 = 7603,
    ToolHost7604 = 7604,
    ToolHost7605 = 7605,
    ToolRectangle = IDT_RECTANGLE,
    ToolOval = IDT_OVAL,
    ToolPolygon = IDT_POLYGON,
    ToolMultigon = IDT_MULTIGON,
    ToolCurve = IDT_CURVE,
};

// The editing mode, as its tab's tool id.
enum EditingMode : int16_t {
    ModeColorBlending = IDT_MODE_COLOR_BLENDING,
    ModeFill = IDT_MODE_FILL,
    ModeReplicate = IDT_MODE_REPLICATE,
    ModeMaterial = IDT_MODE_MATERIAL,
};

// The frame's command that shows an editing mode's list in the right-hand
// column (IDM_COLOR_MODE_COLUMN on); 0 for a code that is no mode.
constexpr int ModeCommandOf(int16_t mode)
{
    return mode >= ModeColorBlending && mode <= ModeMaterial ? IDM_COLOR_MODE_COLUMN + (mode - ModeColorBlending) : 0;
}
#endif
