// The ".kso" option files: the option root's stream alone, with no other header.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarOutDrawingOptionStd;

// The file dialogs' filter and default extension of option files.
inline constexpr LPCTSTR kOptionFileFilter = "Norvik 도면 옵션 파일 (*.kso)|*.kso||";
inline constexpr LPCTSTR kOptionFileExtension = "kso";

// Writes the root (which first brings its records to the site count) to path through a save
// object, so nothing exists at path until the whole file is written and a failure leaves the
// previous file as it was. Throws CFileException or CArchiveException.
void SaveOptionFile(const CString& path, CKsarOutDrawingOptionStd& root);

// Reads path into root. The root takes the file's values only when the whole file was read; on
// failure root is unchanged, FALSE is returned and error holds the reason (with the file name and
// byte offset for a damaged file).
BOOL LoadOptionFile(const CString& path, CKsarOutDrawingOptionStd& root, CString& error);
