// Opening the analysis text files (decks, listings): in the editor the user configured, or in the
// program's own read-only viewer when none is configured or it cannot start.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <functional>

// Files larger than this are not shown by the viewer.
inline constexpr std::uintmax_t kMaxViewedFileBytes = std::uintmax_t{32} << 20;

// The text of a file for the viewer: its bytes decoded from CP949, every byte that is not CP949
// shown as U+FFFD. FALSE with the message to show for a missing or too large file.
BOOL LoadViewerText(const CString& strPath, CString& strText, CString& strMessage);

// The editor the profile ("Settings", "Editor") names; empty when the setting is empty or names
// "KoEdit" (the other platform's default, which means the viewer).
CString GetEditorSetting();
// The program of an editor setting: an absolute path of an executable file as it is, else a plain
// name looked up in the absolute folders of PATH; empty when it names no program of this machine.
CString FindEditorProgram(const CString& strSetting);

enum class TextFileOpenResult : std::int32_t
{
  Editor = 0,  // the editor was started on the file
  Viewer = 1,  // the viewer was given the file's text
  Refused = 2, // the file is missing or too large (the message was shown)
};

// Opens the file: the configured editor started detached as [editor, path]; when there is none, or
// it cannot start ("편집기를 시작할 수 없습니다.\n%s" shown), showViewer gets the path and the text.
TextFileOpenResult
OpenTextFile(const CString& strPath,
             const std::function<void(const CString& strPath, const CString& strText)>& showViewer);
