// The toolkit's assertions as the program reports them: on standard error and in the run log of the
// state folder, never in a dialog of a release build.
#pragma once

#include "String.h"

// The line of one assertion: "<file>(<line>): assert "<cond>" failed in <func>(): <msg>" (": <msg>"
// only when there is a message).
CString FormatToolkitAssertion(const char* pszFile, int nLine, const char* pszFunc, const char* pszCond,
                               const char* pszMsg);

// The run log assertions are appended to: "ksar.log" in the user's state folder; empty without one.
CString GetToolkitAssertionLog();

// Installs the program's handler of the toolkit's assertions, on any thread: each is written to
// standard error and appended, with the time, to the run log. A debug build (NDEBUG not defined)
// then shows the toolkit's own dialog as well while dialogs are allowed; a release build never does.
void InstallToolkitAssertHandler();
