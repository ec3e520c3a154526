// Resource ids of the photo editor: dialogs, their controls, commands and
// strings, as named in the resource script.
#pragma once

// Multigon Options dialog.
#define IDD_MULTIGON_OPTIONS 607
#define IDC_MULTIGON_SIDES 10
