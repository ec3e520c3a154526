// Resource ids of the photo editor: menus, accelerators, dialogs, their
// controls, commands and strings, as named in the resource script.
#pragma once

// Commands, tools and editing modes.
#include "base/command_ids.h"

// The menu, the icon, the size grip and the frame's dialogs: update, Multigon
// Options, Zoom, Move and Rotate, whose procedures are the frame's.
#include "framework/resource_ids.h"

// The open-image, export progress and material dialogs and the material
// commands, whose code is the editor's.
#include "editor/resource_ids.h"
