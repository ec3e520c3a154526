// Resource ids of the editor's dialogs and of the commands that open the
// material dialogs, as named in the photo editor's resource script
// (programs/vistrella/resource.h includes them).
#pragma once

// Open-image dialog template "OPENIMAGE", added below the standard controls.
#define IDC_OPENIMAGE_WIDTH 100
#define IDC_OPENIMAGE_HEIGHT 200
#define IDC_OPENIMAGE_PREVIEW 1154
#define IDC_OPENIMAGE_SHOW_PREVIEW 1200
#define IDC_OPENIMAGE_STANDARD 1119  // stc32: where the standard controls go

// Export progress window.
#define IDD_EXPORT_PROGRESS 604
#define IDC_EXPORT_PROGRESS_BAR 10
#define IDC_EXPORT_PROGRESS_TEXT 11

// Material dialogs.
#define IDD_MATERIAL_SCALING 605
#define IDD_MATERIAL_ANGLE 606
#define IDC_MATERIAL_HORIZONTAL 10
#define IDC_MATERIAL_VERTICAL 11
#define IDC_MATERIAL_ANGLE 10

// The commands of the object context menu that open the material dialogs.
#include "base/command_ids.h"
