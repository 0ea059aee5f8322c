// The solver configuration "davor.cfg" of a DAVOR folder: its ninth line names the deck to solve.
#pragma once

#include "String.h"
#include "Types.h"

#include <string>

inline constexpr const char* kDavorConfigName = "davor.cfg";
inline constexpr int kDavorConfigLines = 9;

// The configuration text with line 9 set to the deck path: the first eight lines kept byte for
// byte, padded with empty lines to nine, lines after the ninth dropped, every line ended by LF.
std::string MakeDavorConfigText(const std::string& strOld, const CString& strDeckPath);

// Sets line 9 of the folder's "davor.cfg" (found in any letter case) to the deck path, writing the
// file as a whole through a save object. Nothing when the folder has no such file. FALSE with the
// reason when the file could not be read or written; the old file is then as it was.
BOOL WriteDavorConfig(const CString& strFolder, const CString& strDeckPath, CString& strError);
