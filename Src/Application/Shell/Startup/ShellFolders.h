// The program's folders as the shell sees them: the program folder ("Fixed Directory", the read-only
// resource folder), the work folder the file dialogs start in ("Work Directory", the documents
// folder by default), the special folders of the desktop, the update tool's folder and the cleanup
// of the picture files ("*.wmf") the program leaves in its cache folder.
#pragma once

#include "String.h"
#include "Types.h"

// The special folders GetSpecialFolder knows.
// clang-format off
inline constexpr int CSIDL_DESKTOP          = 0x0000;
inline constexpr int CSIDL_PERSONAL         = 0x0005; // documents
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
inline constexpr int CSIDL_APPDATA          = 0x001A; // config home
inline constexpr int CSIDL_LOCAL_APPDATA    = 0x001C; // data home
inline constexpr int CSIDL_COMMON_APPDATA   = 0x0023; // the resource folder
// clang-format on

// The stored "Fixed Directory" when it names an existing folder, else the resource folder; with
// bRepair that replacement is written back. Nothing is ever written into the folder.
CString GetFixedDirectory(BOOL bRepair);
// The stored "Work Directory"; an empty value gives the documents folder. With bRepair an empty
// value or one that is not an existing folder is replaced by the documents folder and written back.
// No folder is created.
CString GetWorkDirectory(BOOL bRepair);
// Makes path the work folder: creates it when it does not exist, then stores it. FALSE (nothing
// stored) for an empty path, one of MAX_PATH bytes or more, or one that cannot be created.
BOOL SetWorkDirectory(const CString& strPath);
// The folder of a special-folder id (CSIDL_ values above), created with bCreate when it is
// missing (never the resource folder); empty for other ids and when it cannot be created.
CString GetSpecialFolder(int nCsidl, BOOL bCreate);
// The update tool's folder ("Program Option"/"UpdateToolDirectory"); empty when unset.
CString GetUpdateToolDirectory();

// The folders of start-up: the program folder repaired (GetFixedDirectory(TRUE)) and an empty
// "Work Directory" set to the documents folder, which is not created.
void PrepareProgramFolders();
// Deletes the "*.wmf" files (any case) in the program's cache folder, where nothing else lives;
// returns how many. Sub-folders and other files are left alone; a missing folder deletes nothing.
int DeleteWmfFiles();
