// Number fields of the quantity option pages.
#include "Options/OptionNumbers.h"

#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Window/Wnd.h"

#include <limits>

namespace
{
// The control's text when saving, written when loading; FALSE when the page has no such control.
bool Exchange(CDataExchange* pDX, int nIDC, CString& text)
{
  // PrepareEditCtrl also makes this the control that gets the focus back when the exchange fails
  // later.
  HWND hWnd = pDX->PrepareEditCtrl(nIDC);
  if (!hWnd)
    return false;
  CWnd* pEdit = CWnd::FromHandlePermanent(hWnd);
  if (pDX->m_bSaveAndValidate)
    pEdit->GetWindowText(text);
  else
    pEdit->SetWindowText(text);
  return true;
}

// Failing an exchange throws, so control never returns to the caller; the assignments after the
// checks depend on that.
[[noreturn]] void Refuse(CDataExchange* pDX, EntryCheck check)
{
  pDX->FailWithMessage(check == EntryCheck::NotWhole ? NotWholeMessage() : NotANumberMessage());
}

// Zero passes, and with EOptSign::Any nothing is tested.
void CheckSign(CDataExchange* pDX, double value, EOptSign sign, const char* pszLabel)
{
  if (sign == EOptSign::NotNegative && value < 0.0)
  {
    CString text;
    text.Format("%s: 0 이상의 값을 입력하십시오.", pszLabel);
    pDX->FailWithMessage(text);
  }
}
} // namespace

void DDX_OptNumber(CDataExchange* pDX, int nIDC, double& value, int nDecimals, EOptSign sign,
                   const char* pszLabel)
{
  CString text;
  if (!pDX->m_bSaveAndValidate)
  {
    // Saving reads this shown text back, so nDecimals also limits what is kept: 1.234 shown with 2
    // decimals returns as 1.23.
    text.Format("%.*f", nDecimals, value);
    Exchange(pDX, nIDC, text);
    return;
  }
  if (!Exchange(pDX, nIDC, text))
    return;
  // The entry is parsed into a local and assigned last, so a refusal in either check leaves the
  // caller's value as it was.
  double parsed = 0.0;
  const EntryCheck check = CheckRealEntry(text, parsed);
  if (check != EntryCheck::Accepted)
    Refuse(pDX, check);
  CheckSign(pDX, parsed, sign, pszLabel);
  value = parsed;
}

void DDX_OptWhole(CDataExchange* pDX, int nIDC, LONG& value, EOptSign sign, const char* pszLabel)
{
  CString text;
  if (!pDX->m_bSaveAndValidate)
  {
    text.Format("%d", static_cast<int>(value));
    Exchange(pDX, nIDC, text);
    return;
  }
  if (!Exchange(pDX, nIDC, text))
    return;
  LONGLONG parsed = 0;
  // The limits passed are those of LONG, which makes the narrowing cast at the end lossless.
  const EntryCheck check =
      CheckWholeEntry(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), parsed);
  if (check != EntryCheck::Accepted)
    Refuse(pDX, check);
  CheckSign(pDX, static_cast<double>(parsed), sign, pszLabel);
  value = static_cast<LONG>(parsed);
}
