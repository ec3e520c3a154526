// The exit code a program is about to end with, written where the test
// runner asks for it (tools/wine-run.sh names a file in QUARL_EXIT_FILE), so
// that the runner can tell a program that ended by itself from one that was
// killed while it ran.
#pragma once

// Writes the code when the runner asked for it; returns the code.
int RecordExitCode(int code);
