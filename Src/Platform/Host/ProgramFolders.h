// The program's folders: the read-only resource folder it ships, the per-user data and config
// folders, and the lookup of the Windows-style file names the program stores ("Pic\\Single.jpg").
#pragma once

#include "String.h"
#include "Types.h"

// The per-user config home: $XDG_CONFIG_HOME, else ~/.config; empty when neither is known.
CString GetUserConfigHome();
// The per-user data home: $XDG_DATA_HOME, else ~/.local/share; empty when neither is known.
CString GetUserDataHome();
// The per-user state folder of the program: $XDG_STATE_HOME/ksar, else ~/.local/state/ksar; empty
// when neither is known. It is created by its first writer (autosave, logs), not here.
CString GetUserStateFolder();

// The per-user cache folder of the program: $XDG_CACHE_HOME/ksar, else ~/.cache/ksar; empty when
// neither is known. Nothing else lives there, so the program may clear it; created by its first writer.
CString GetUserCacheFolder();
// The user's documents folder: XDG_DOCUMENTS_DIR of <config home>/user-dirs.dirs, else $HOME. The
// folder named there need not exist; it is never created here. Empty without a home.
CString GetUserDocumentsFolder();
// The user's desktop folder: XDG_DESKTOP_DIR of <config home>/user-dirs.dirs, else $HOME/Desktop.
CString GetUserDesktopFolder();

// The read-only resource folder, without a trailing '/': the explicit setting, else $KSAR_RESOURCE_DIR,
// else <folder of the executable>/../share/ksar.
CString GetResourceFolder();
// Sets the resource folder explicitly (tests, installers); nullptr or "" returns to the default.
void SetResourceFolder(LPCTSTR folder);

// The per-user data folder, without a trailing '/': the explicit setting, else <data home>/ksar.
// It is created on the first copy into it, not here.
CString GetUserDataFolder();
void SetUserDataFolder(LPCTSTR folder);
// The folder of the user's own detail drawings, with a trailing '/': <user data folder>/Dxf/추가상세도/;
// empty without a user data folder. Not created here.
CString GetUserDetailFolder();

// Full path of a program file named relative to the program folders, looked up in the user folder
// first, then in the resource folder. '\\' and '/' both separate components, and every component
// matches case-insensitively (ASCII letters). Empty when not found, and for names that are empty,
// absolute, carry a drive letter, contain a ".." component or are MAX_PATH bytes or longer.
CString FindProgramFile(LPCTSTR name);

// Path of the per-user copy of a resource file, for files the program writes (the section
// database). The first call copies the file from the resource folder; later calls find the copy.
// Empty when the name is refused (as FindProgramFile) or the resource file does not exist.
CString UserDataCopy(LPCTSTR name);

// The executable's full path (withFileName TRUE) or its folder with a trailing '/'; empty on failure.
CString GetModuleDirectory(BOOL withFileName);

// Creates every prefix of path that ends at a separator ('\\' or '/'); the part after the last
// separator is taken for a file name and not created. FALSE for nullptr, for paths shorter than
// 4 or at least MAX_PATH bytes, and when a creation fails for another reason than "already exists".
BOOL CreateDirectoryTree(LPCTSTR path);
