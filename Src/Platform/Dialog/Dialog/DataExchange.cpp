// Data exchange: text and number fields with their checks, range and length checks, the control
// take-over, and CWnd::UpdateData that runs a window's exchange.
#include "Dialog/DataExchange.h"

#include "Cp949.h"
#include "Dialog/EntryCheck.h"
#include "MessageBox.h"
#include "Window/Wnd.h"
#include "Window/WndRegistry.h"

#include <limits>
#include <utility>

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
  if (!Exists("UpdateData"))
    return FALSE;
  CDataExchange dx(this, bSaveAndValidate);
  try
  {
    DoDataExchange(&dx);
  }
  catch (const CDataExchangeFailure&)
  {
    return FALSE;
  }
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange* /*pDX*/) {}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
  m_idLastControl = static_cast<UINT>(nIDC);
  m_undoLast = nullptr;
  CWnd* pControl = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
  return pControl ? pControl->m_hWnd : nullptr;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) { return PrepareCtrl(nIDC); }

void CDataExchange::UndoLast()
{
  if (m_undoLast)
    std::exchange(m_undoLast, nullptr)();
}

CWnd* CDataExchange::GetLastControl() const
{
  return m_pDlgWnd && m_idLastControl ? m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl)) : nullptr;
}

namespace
{
// Holds focus notifications for the life of the object.
class CHeldFocusNotifications
{
public:
  CHeldFocusNotifications() { ++CWndRegistry::FocusNotificationsHeld(); }
  ~CHeldFocusNotifications() { --CWndRegistry::FocusNotificationsHeld(); }
  CHeldFocusNotifications(const CHeldFocusNotifications&) = delete;
  CHeldFocusNotifications& operator=(const CHeldFocusNotifications&) = delete;
};
} // namespace

void CDataExchange::Fail()
{
  CWnd* pControl = GetLastControl();
  if (pControl)
  {
    CHeldFocusNotifications hold;
    pControl->SetFocus();
  }
  throw CDataExchangeFailure();
}

void CDataExchange::FailWithMessage(const CString& text)
{
  {
    CHeldFocusNotifications hold;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
  Fail();
}

namespace
{
// The control's text when saving; FALSE when the dialog has no such control.
bool ReadControl(CDataExchange* pDX, int nIDC, CString& text)
{
  HWND hWnd = pDX->PrepareEditCtrl(nIDC);
  if (!hWnd)
    return false;
  CWnd::FromHandlePermanent(hWnd)->GetWindowText(text);
  return true;
}

void WriteControl(CDataExchange* pDX, int nIDC, const CString& text)
{
  if (HWND hWnd = pDX->PrepareEditCtrl(nIDC))
    CWnd::FromHandlePermanent(hWnd)->SetWindowText(text);
}

[[noreturn]] void FailEntry(CDataExchange* pDX, EntryCheck check, const CString& minText, const CString& maxText)
{
  if (check == EntryCheck::NotWhole)
    pDX->FailWithMessage(NotWholeMessage());
  if (check == EntryCheck::OutOfRange)
    pDX->FailWithMessage(RangeMessage(minText, maxText));
  pDX->FailWithMessage(NotANumberMessage());
}

// Stores a value the exchange accepted, remembering the old one for a refusing check.
template <class T>
void Store(CDataExchange* pDX, T& variable, T value)
{
  pDX->SetUndoLast([&variable, old = variable] { variable = old; });
  variable = std::move(value);
}

template <class T>
CString WholeText(T value)
{
  CString text;
  if constexpr (std::numeric_limits<T>::is_signed)
    text.Format("%d", static_cast<int>(value));
  else
    text.Format("%u", static_cast<UINT>(value));
  return text;
}

CString RealText(double value, bool bFloat)
{
  CString text;
  if (bFloat)
    text.Format("%.6g", value);
  else
    text.Format("%.15g", value);
  return text;
}

template <class T>
void ExchangeWhole(CDataExchange* pDX, int nIDC, T& value)
{
  if (!pDX->m_bSaveAndValidate)
  {
    WriteControl(pDX, nIDC, WholeText(value));
    return;
  }
  CString text;
  if (!ReadControl(pDX, nIDC, text))
    return;
  constexpr long long lo = std::numeric_limits<T>::min();
  constexpr long long hi = std::numeric_limits<T>::max();
  long long parsed = 0;
  const EntryCheck check = CheckWholeEntry(text, lo, hi, parsed);
  if (check != EntryCheck::Accepted)
    FailEntry(pDX, check, WholeText(static_cast<T>(lo)), WholeText(static_cast<T>(hi)));
  Store(pDX, value, static_cast<T>(parsed));
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value)
{
  constexpr bool bFloat = std::is_same_v<T, float>;
  if (!pDX->m_bSaveAndValidate)
  {
    WriteControl(pDX, nIDC, RealText(value, bFloat));
    return;
  }
  CString text;
  if (!ReadControl(pDX, nIDC, text))
    return;
  double parsed = 0;
  EntryCheck check = CheckRealEntry(text, parsed);
  if (check == EntryCheck::Accepted && bFloat && std::abs(parsed) > std::numeric_limits<float>::max())
    check = EntryCheck::OutOfRange;
  if (check != EntryCheck::Accepted)
    FailEntry(pDX, check, RealText(-std::numeric_limits<T>::max(), bFloat), RealText(std::numeric_limits<T>::max(), bFloat));
  Store(pDX, value, static_cast<T>(parsed));
}

void ExchangeText(CDataExchange* pDX, int nIDC, CString& value, bool bStored)
{
  if (!pDX->m_bSaveAndValidate)
  {
    WriteControl(pDX, nIDC, value);
    return;
  }
  CString text;
  if (!ReadControl(pDX, nIDC, text))
    return;
  if (bStored && !IsStorableText(text))
    pDX->FailWithMessage(UnstorableTextMessage(text));
  Store(pDX, value, text);
}

template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const CString& minText, const CString& maxText)
{
  if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal))
  {
    pDX->UndoLast();
    pDX->FailWithMessage(RangeMessage(minText, maxText));
  }
}

template <class T>
void CheckWholeRange(CDataExchange* pDX, T value, T minVal, T maxVal)
{
  CheckRange(pDX, value, minVal, maxVal, WholeText(minVal), WholeText(maxVal));
}
} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) { ExchangeText(pDX, nIDC, value, true); }
void DDX_TextAny(CDataExchange* pDX, int nIDC, CString& value) { ExchangeText(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { ExchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { ExchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { ExchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) { ExchangeWhole(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value); }
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value); }

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal) { CheckWholeRange(pDX, value, minVal, maxVal); }

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
  CheckRange(pDX, value, minVal, maxVal, RealText(minVal, false), RealText(maxVal, false));
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal)
{
  CheckRange(pDX, value, minVal, maxVal, RealText(minVal, true), RealText(maxVal, true));
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
  if (pDX->m_bSaveAndValidate && Cp949ByteCount(value.str()) > static_cast<std::size_t>(nChars < 0 ? 0 : nChars))
  {
    pDX->UndoLast();
    pDX->FailWithMessage(MaxCharsMessage(nChars));
  }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
  HWND hWnd = pDX->PrepareCtrl(nIDC);
  if (!hWnd || rControl.m_hWnd == hWnd)
    return;
  rControl.TakeOverFrom(*CWnd::FromHandlePermanent(hWnd));
}
