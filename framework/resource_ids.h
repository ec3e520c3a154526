// Resource ids of the frame's dialogs, as named in the photo editor's
// resource script (programs/vistrella/resource.h includes them).
#pragma once

// Multigon Options dialog.
#define IDD_MULTIGON_OPTIONS 607
#define IDC_MULTIGON_SIDES 10
