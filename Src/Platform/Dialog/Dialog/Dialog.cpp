// CDialog's creation from its template, modal runs, dialog keys and default button.
#include "Dialog/Dialog.h"

#include "Dialog/TemplateControls.h"
#include "Resources/ResourceTable.h"
#include "Script/FrontEnd.h"

#include "DialogGate.h"

#include <iostream>

const CMessageMap* CDialog::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDialog>(CWnd::GetThisMessageMap())
                                     .OnMessage(WM_INITDIALOG, &CDialog::HandleInitDialog)
                                     .OnCommand(IDOK, &CDialog::OnOK)
                                     .OnCommand(IDCANCEL, &CDialog::OnCancel)
                                     .Build();
  return &map;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
    DestroyWindow();
}

LONG GetDialogBaseUnits()
{
  const CSize units = GetWndFrontEnd().GetDialogBaseUnits();
  return MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
  if (!lpRect)
    return;
  const CSize units = GetWndFrontEnd().GetDialogBaseUnits();
  lpRect->left = lpRect->left * units.cx / 4;
  lpRect->right = lpRect->right * units.cx / 4;
  lpRect->top = lpRect->top * units.cy / 8;
  lpRect->bottom = lpRect->bottom * units.cy / 8;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
  m_nIDTemplate = nIDTemplate;
  if (pParentWnd)
    m_pParentWnd = pParentWnd;
  const CDialogTemplate* pTemplate = CResourceTable::Get().FindDialogTemplate(nIDTemplate);
  if (!pTemplate)
  {
    std::cerr << "CDialog::Create: no dialog template " << nIDTemplate << "\n";
    return FALSE;
  }
  m_bModal = false;
  m_bEnded = false;
  return CreateFromTemplate(*pTemplate, m_pParentWnd);
}

BOOL CDialog::CreateFromTemplate(const CDialogTemplate& dialogTemplate, CWnd* pParentWnd)
{
  CRect rect(CPoint(0, 0), dialogTemplate.size);
  MapDialogRect(&rect);
  const DWORD style = dialogTemplate.dwStyle;
  if (!CreateEx(dialogTemplate.dwExStyle, "#32770", dialogTemplate.strCaption, style & ~WS_VISIBLE, rect, pParentWnd, 0))
    return FALSE;
  m_nDefID = 0;
  for (const CDialogItem& item : dialogTemplate.items)
  {
    std::unique_ptr<CWnd> pControl = MakeTemplateControl(item);
    CRect itemRect = item.rect;
    MapDialogRect(&itemRect);
    if (pControl->CreateEx(item.dwExStyle, DialogItemClassName(item), item.strCaption, DialogItemStyle(item), itemRect,
                           this, item.nID))
      AdoptChild(std::move(pControl));
  }
  if (!m_hWnd)
    return FALSE;
  SendMessage(WM_INITDIALOG);
  if (!m_hWnd)
    return FALSE;
  Realise();
  if ((style & WS_VISIBLE) || m_bModal)
    ShowWindow(SW_SHOW);
  if (style & DS_CENTER)
    CenterWindow();
  return TRUE;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
  if (OnInitDialog())
    if (CWnd* pFirst = GetNextDlgTabItem(nullptr))
      pFirst->SetFocus();
  return TRUE;
}

INT_PTR CDialog::DoModal()
{
  if (!AreDialogsAllowed())
  {
    // A batch run or the end of the session: nobody is there to answer.
    std::cerr << "dialog " << m_nIDTemplate << " not shown: cancelled\n";
    m_nModalResult = IDCANCEL;
    return IDCANCEL;
  }
  const CDialogTemplate* pTemplate = CResourceTable::Get().FindDialogTemplate(m_nIDTemplate);
  if (!pTemplate)
  {
    std::cerr << "CDialog::DoModal: no dialog template " << m_nIDTemplate << "\n";
    return -1;
  }
  const HWND hPreviousFocus = GetFocus() ? GetFocus()->m_hWnd : nullptr;
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  CWnd* pParent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (CreateFromTemplate(*pTemplate, pParent) && !m_bEnded)
    GetWndFrontEnd().RunModal(*this);
  if (m_hWnd)
    DestroyWindow();
  m_bModal = false;
  if (CWnd* pPreviousFocus = FromHandlePermanent(hPreviousFocus))
    pPreviousFocus->SetFocus();
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
  m_nModalResult = nResult;
  m_bEnded = true;
  if (!m_bModal && m_hWnd)
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK()
{
  if (UpdateData(TRUE))
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
  if (pWndCtrl)
    pWndCtrl->SetFocus();
}

void CDialog::NextDlgCtrl() const
{
  CWnd* pFocus = GetFocus();
  const CWnd* pContainer = pFocus && IsChild(pFocus) ? pFocus->GetParent() : this;
  if (CWnd* pNext = pContainer->GetNextDlgTabItem(pFocus))
    pNext->SetFocus();
}

void CDialog::PrevDlgCtrl() const
{
  CWnd* pFocus = GetFocus();
  const CWnd* pContainer = pFocus && IsChild(pFocus) ? pFocus->GetParent() : this;
  if (CWnd* pPrevious = pContainer->GetNextDlgTabItem(pFocus, TRUE))
    pPrevious->SetFocus();
}

void CDialog::SetDefID(UINT nID)
{
  if (Exists("SetDefID"))
    m_nDefID = nID;
}

DWORD CDialog::GetDefID() const
{
  if (!Exists("GetDefID"))
    return 0;
  if (m_nDefID)
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(m_nDefID), DC_HASDEFID));
  for (CWnd* pChild : GetChildren())
    if (pChild->GetWndClassName() == "Button" && (pChild->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      return static_cast<DWORD>(MAKELONG(static_cast<WORD>(pChild->GetDlgCtrlID()), DC_HASDEFID));
  return 0;
}

void CDialog::PressButton(UINT nID)
{
  CWnd* pButton = GetDlgItem(static_cast<int>(nID));
  if (pButton && pButton->IsWindowEnabled() && pButton->IsWindowVisible())
    pButton->SendMessage(BM_CLICK);
  else if (!pButton)
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(BN_CLICKED)), 0);
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg)
{
  if (!lpMsg || lpMsg->message != WM_KEYDOWN || !Exists("IsDialogMessage"))
    return FALSE;
  switch (lpMsg->wParam)
  {
  case VK_RETURN:
  {
    const DWORD defId = GetDefID();
    PressButton(HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : static_cast<UINT>(IDOK));
    return TRUE;
  }
  case VK_ESCAPE:
  {
    const CWnd* pCancel = GetDlgItem(IDCANCEL);
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(pCancel ? pCancel->m_hWnd : nullptr));
    return TRUE;
  }
  case VK_TAB:
    if (GetKeyState(VK_SHIFT) < 0)
      PrevDlgCtrl();
    else
      NextDlgCtrl();
    return TRUE;
  default:
    return FALSE;
  }
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  switch (message)
  {
  case WM_CLOSE:
    // Closing a dialog is its Cancel.
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)), 0);
    return 0;
  case DM_GETDEFID:
    return static_cast<LRESULT>(GetDefID());
  case DM_SETDEFID:
    SetDefID(static_cast<UINT>(wParam));
    return TRUE;
  default:
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
