// The exchange file's path as the host passes it on the command line.
#pragma once

// An owned copy (std::malloc) of the command line without its outer blanks
// and one pair of enclosing quotes; an empty text for none. Null only when
// memory runs out.
char* CopyCommandLinePath(const char* commandLine);
