// Data exchange between a dialog's controls and its member variables: CDataExchange, DDX_Text for
// texts and numbers, DDX_TextAny, the range and length checks DDV_*, and DDX_Control. A refused
// entry shows its message through the message-box service, puts the focus on the control and ends
// the exchange: the variables exchanged before it keep their new values, the failing one its old.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>

class CWnd;

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct CDataExchangeFailure
{
};

class CDataExchange
{
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate; // TRUE: controls into variables; FALSE: variables into controls
  CWnd* m_pDlgWnd;

  // The control of an id, remembered as the one a following check refers to; nullptr when the
  // dialog has no such control (or no window), and then the exchange of that field does nothing.
  HWND PrepareCtrl(int nIDC);
  HWND PrepareEditCtrl(int nIDC);
  CWnd* GetLastControl() const;
  // Puts the focus on the last prepared control and ends the exchange (UpdateData gives FALSE).
  [[noreturn]] void Fail();
  // When saving: how to put back the variable the last exchange stored, so that a range or length
  // check refusing it leaves the variable as it was. PrepareCtrl forgets it.
  void SetUndoLast(std::function<void()> undo) { m_undoLast = std::move(undo); }
  // Puts the last stored variable back (once) and forgets how.
  void UndoLast();
  // Shows text, then Fail; focus notifications are held meanwhile, so a page that exchanges on
  // EN_KILLFOCUS does not answer the refusal with another one.
  [[noreturn]] void FailWithMessage(const CString& text);

private:
  UINT m_idLastControl = 0;
  std::function<void()> m_undoLast;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);   // also LONG
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);  // also DWORD
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
// A text that never reaches the project file (a path, a search text): stored unchecked.
void DDX_TextAny(CDataExchange* pDX, int nIDC, CString& value);

// Range checks of the value just exchanged (when saving); the message names the bounds, and the
// refused value is taken back out of the variable.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
// The text's length limit in CP949 bytes (the project file's measure), refused as the range checks.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// Binds a member control object to the dialog's control of the id: the member takes over the
// window the dialog made for the id (state, handle, realised widget) and the stand-in is deleted.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
