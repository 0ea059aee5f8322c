// The crash report a fault of the program leaves in the user's state folder: the program, its version
// and what failed, in a file named by the time of the fault.
#pragma once

#include "String.h"

#include <ctime>

// Writes the report "crash-<yyyymmdd-hhmmss>.txt" (local time of now) into the folder, made with its
// parents when missing; returns the file's path, empty when it could not be written.
CString WriteCrashReport(const CString& strFolder, const char* pszWhat, std::time_t now);
