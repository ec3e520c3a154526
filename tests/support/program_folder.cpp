/*
 * Points ProgramFolder at the temporary folder; the destructor body restores it before dir_ goes.
 */
#include "program_folder.h"

#include "base/app_globals.h"
#include "standin_host.h"

ProgramFolderInUse::ProgramFolderInUse() : saved_(ProgramFolder)
{
    LayOutProgramFolder(dir_.path(), "Vistrella");
    ProgramFolder = const_cast<char*>(dir_.path().c_str());
}

ProgramFolderInUse::~ProgramFolderInUse() { ProgramFolder = saved_; }
