// Whether the program may show a dialog, and the modal runs open now. A batch run (printing from
// the command line) and the end of the session close the gate: message boxes answer at once with
// the answer that changes nothing (their text goes to standard error), prompts and dialogs are
// cancelled without being shown. Every modal run of the GUI registers itself with the way to
// cancel it, so the end of the session can unwind the runs that are open. UI thread only.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <functional>

// clang-format off
enum class DialogGate : std::int32_t
{
  Open       = 0, // dialogs are shown
  Batch      = 1, // a run without a user: never a dialog
  SessionEnd = 2, // the session ends (SIGTERM): open runs are cancelled, no new dialog
};
// clang-format on

DialogGate GetDialogGate();
void SetDialogGate(DialogGate gate);
// TRUE unless the gate is closed.
inline BOOL AreDialogsAllowed()
{
  return GetDialogGate() == DialogGate::Open ? TRUE : FALSE;
}

// The answer a message box of the type gives while the gate is closed: Cancel when the box has it,
// else No, else its first button.
int ClosedGateMessageBoxAnswer(UINT type);

// One modal run while it lives: what it shows (for tests and reports) and how to cancel it.
class CModalRunScope
{
public:
  CModalRunScope(const CString& strWhat, std::function<void()> fnCancel);
  ~CModalRunScope();
  CModalRunScope(const CModalRunScope&) = delete;
  CModalRunScope& operator=(const CModalRunScope&) = delete;

  // The number of runs open, and what the innermost shows (empty without one).
  static int GetDepth();
  static CString GetInnermost();
  // Cancels every open run not cancelled yet, the innermost first. The runs end when control
  // returns to their loops.
  static void CancelAll();

private:
  CString m_strWhat;
  std::function<void()> m_fnCancel;
  CModalRunScope* m_pOuter = nullptr;
  bool m_bCancelled = false;
};
