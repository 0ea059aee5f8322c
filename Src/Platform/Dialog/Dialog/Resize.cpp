// The anchor arithmetic of resizable dialogs.
#include "Dialog/Resize.h"

#include <cmath>

BOOL CXTResize::SetResize(UINT nID, const CXTResizePoint& topLeft, const CXTResizePoint& bottomRight)
{
  CWnd* pControl = m_pResizeWnd ? m_pResizeWnd->GetDlgItem(static_cast<int>(nID)) : nullptr;
  if (!pControl)
    return FALSE;
  Item item;
  item.nID = nID;
  item.hWnd = pControl->m_hWnd;
  pControl->GetWindowRect(&item.initial);
  m_pResizeWnd->ScreenToClient(&item.initial);
  CRect client;
  m_pResizeWnd->GetClientRect(&client);
  item.parentSize = client.Size();
  item.topLeft = topLeft;
  item.bottomRight = bottomRight;
  m_items.push_back(item);
  return TRUE;
}

void CXTResize::Size()
{
  if (!m_pResizeWnd)
    return;
  for (const Item& item : m_items)
    if (!IsWindow(item.hWnd))
      return;
  CRect client;
  m_pResizeWnd->GetClientRect(&client);
  for (const Item& item : m_items)
  {
    const double dx = client.Width() - item.parentSize.cx;
    const double dy = client.Height() - item.parentSize.cy;
    const CRect& r = item.initial;
    const auto move = [](int value, double delta, double fraction) {
      return value + static_cast<int>(std::lround(delta * fraction));
    };
    const CRect moved(move(r.left, dx, item.topLeft.x), move(r.top, dy, item.topLeft.y),
                      move(r.right, dx, item.bottomRight.x), move(r.bottom, dy, item.bottomRight.y));
    if (CWnd* pControl = CWnd::FromHandlePermanent(item.hWnd))
      pControl->MoveWindow(&moved);
  }
}

const CMessageMap* CXTResizeDialog::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CXTResizeDialog>(CDialog::GetThisMessageMap()).OnSize(&CXTResizeDialog::OnSize).Build();
  return &map;
}

BOOL CXTResizeDialog::OnInitDialog()
{
  RemoveAllControls();
  return CDialog::OnInitDialog();
}

void CXTResizeDialog::OnSize(UINT nType, int cx, int cy)
{
  CDialog::OnSize(nType, cx, cy);
  Size();
}
