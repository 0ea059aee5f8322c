// The progress box: its template, its range and its text over the bar.
#include "Report/DlgProgress.h"

#include "Dialog/DataExchange.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{
const CDialogTemplate& ProgressTemplate()
{
  // Built on the first call and kept, so later boxes reuse the same template.
  static const CDialogTemplate t = []
  {
    CDialogTemplate d;
    d.nIDD = CDlgProgress::IDD;
    d.size = CSize(200, 40);
    d.dwStyle = WS_POPUP | WS_BORDER;
    CDialogItem text;
    text.nID = CDlgProgress::IDC_STATIC_TEXT;
    text.kind = DialogItemKind::StaticLeft;
    text.strCaption = "Static";
    text.rect = CRect(7, 5, 193, 15);
    d.items.push_back(text);
    CDialogItem bar;
    bar.nID = CDlgProgress::IDC_PROGRESS;
    bar.kind = DialogItemKind::Progress;
    bar.rect = CRect(7, 19, 193, 33);
    d.items.push_back(bar);
    return d;
  }();
  return t;
}
} // namespace

CDlgProgress::CDlgProgress(CWnd* pParent) : CDialog(IDD, pParent) {}

BOOL CDlgProgress::CreateProgress(CWnd* pParent)
{
  // Create finds the template by IDD, so it has to be registered first.
  CResourceTable::Get().RegisterDialogTemplate(ProgressTemplate());
  return Create(IDD, pParent);
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PROGRESS, m_ctlProgress);
  DDX_TextAny(pDX, IDC_STATIC_TEXT, m_strText);
}

void CDlgProgress::InitProgressData()
{
  m_nLower = 0;
  m_nUpper = 100;
  m_nPos = 0;
  // Without a window only the members are reset; the range reaches the bar when this runs after
  // CreateProgress.
  if (m_ctlProgress.GetSafeHwnd())
    m_ctlProgress.SetRange32(m_nLower, m_nUpper);
  SetProgressPos("", 0);
}

void CDlgProgress::SetProgressPos(const CString& strText, LONG nPos)
{
  // Both values are stored before the window check, so GetText and GetPos answer even when no box
  // exists. The position is not clamped: 150 is kept as 150 although the range ends at 100.
  m_strText = strText;
  m_nPos = nPos;
  if (!GetSafeHwnd())
    return;
  SetDlgItemText(IDC_STATIC_TEXT, strText);
  m_ctlProgress.SetPos(nPos);
}
