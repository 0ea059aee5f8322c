// The read-only text viewer popups.
#include "DlgTextViewer.h"

#include "ProjectSetup/TemplateItem.h"

#include "MessageBox.h"
#include "Resources/DialogTemplate.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
const CSize kViewerSize{400, 260};
} // namespace

BOOL CDlgTextViewer::CreateViewer(const CString& strPath, CWnd* pParent)
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.size = kViewerSize;
  t.strFontFace = "Monospace";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  CTemplateLayout layout(t);
  const int nRight = kViewerSize.cx - kTemplateMargin;
  // The button is placed up from the bottom margin, and the edit gets what remains above it less
  // one gap.
  const int nButtonTop = kViewerSize.cy - kTemplateMargin - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_TEXT, DialogItemKind::Edit, "",
                            ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_HSCROLL),
               CRect(kTemplateMargin, kTemplateMargin, nRight, nButtonTop - kTemplateGap));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "닫기"),
               CRect(nRight - kTemplateButtonWidth, nButtonTop, nRight, nButtonTop + kTemplateButtonHeight));
  // Create finds the template by its IDD, so the registration has to come first.
  CResourceTable::Get().RegisterDialogTemplate(t);
  if (!Create(IDD, pParent))
    return FALSE;
  // "/a/b.out" has its last slash at 2 and gives the caption "b.out"; a path without a slash is
  // shown whole.
  const int nSlash = strPath.ReverseFind('/');
  SetWindowText(nSlash >= 0 ? strPath.Mid(nSlash + 1) : strPath);
  return TRUE;
}

void CDlgTextViewer::SetText(const CString& strText)
{
  m_strText = strText;
  SetDlgItemText(IDC_TEXT, strText);
}

CTextViewers::~CTextViewers()
{
  for (auto& entry : m_viewers)
    if (entry.second->GetSafeHwnd())
      entry.second->DestroyWindow();
}

void CTextViewers::Show(const CString& strPath, const CString& strText, CWnd* pParent)
{
  // A new path gets an empty slot here, and pViewer refers to that slot, so filling it below
  // stores the viewer in the map.
  std::unique_ptr<CDlgTextViewer>& pViewer = m_viewers[strPath];
  if (!pViewer)
  {
    pViewer = std::make_unique<CDlgTextViewer>();
    if (!pViewer->CreateViewer(strPath, pParent))
    {
      // Without the erase, Find and GetCount would report a viewer that has no window. pViewer
      // refers to nothing after it, hence the return at once.
      m_viewers.erase(strPath);
      return;
    }
  }
  pViewer->SetText(strText);
  pViewer->ShowWindow(SW_SHOW);
}

CDlgTextViewer* CTextViewers::Find(const CString& strPath) const
{
  const auto it = m_viewers.find(strPath);
  return it == m_viewers.end() ? nullptr : it->second.get();
}
