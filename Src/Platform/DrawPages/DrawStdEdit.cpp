// CDrawStd: the layout commands and the mouse and key hooks that edit the movable blocks of the
// current page.
#include "DrawStd.h"

#include <cmath>

// Turns layout commands, mouse drags and keys into changes of the current page's block record.
// Each command fetches the record through CurrentRecord, which gives null for a page outside the
// set, changes it, and calls EditDone so that the page is drawn again. A drag runs from
// OnLButtonDown through OnMouseMove to OnLButtonUp and changes the record only at the end; until
// then just the delta is kept.
void CDrawStd::OnAlignLeft()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::Left);
    EditDone();
  }
}

void CDrawStd::OnAlignCenter()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::Center);
    EditDone();
  }
}

void CDrawStd::OnAlignRight()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::Right);
    EditDone();
  }
}

void CDrawStd::OnAlignTop()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::Top);
    EditDone();
  }
}

void CDrawStd::OnAlignVCenter()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::VCenter);
    EditDone();
  }
}

void CDrawStd::OnAlignBottom()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Align(EBlockAlign::Bottom);
    EditDone();
  }
}

void CDrawStd::OnAlignHorz()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Distribute(TRUE);
    EditDone();
  }
}

void CDrawStd::OnAlignVer()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Distribute(FALSE);
    EditDone();
  }
}

void CDrawStd::OnAttachHor()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Attach(TRUE);
    EditDone();
  }
}

void CDrawStd::OnAttachVer()
{
  if (COutMovePoint* record = CurrentRecord())
  {
    record->Attach(FALSE);
    EditDone();
  }
}

void CDrawStd::InitMovePointInfo()
{
  m_store.RemoveAll();
  for (auto& [page, record] : m_movePoints)
    record->ClearSelection();
  m_bDragging = FALSE;
  m_cache.InvalidateAll();
}

CDPoint CDrawStd::ProjectDrag(const CDPoint& delta) const
{
  if (!m_bOrthoDrag)
    return delta;
  // The smaller axis is dropped and a tie goes to x: (3, -8) becomes (0, -8), and (5, 5) becomes
  // (5, 0).
  return std::fabs(delta.x) >= std::fabs(delta.y) ? CDPoint(delta.x, 0.0) : CDPoint(0.0, delta.y);
}

BOOL CDrawStd::OnLButtonDown(const CDPoint& point, UINT flags)
{
  COutMovePoint* record = CurrentRecord();
  if (!record)
    return FALSE;
  const BOOL hit = record->SelectAt(point, (flags & kPageFlagShift) != 0);
  m_bDragging = hit && !record->GetSelection().empty();
  m_nDragPage = m_nCurPage;
  m_dragStart = point;
  m_dragDelta = CDPoint(0.0, 0.0);
  return hit;
}

void CDrawStd::OnMouseMove(const CDPoint& point, UINT)
{
  if (m_bDragging)
    m_dragDelta = ProjectDrag(CDPoint(point.x - m_dragStart.x, point.y - m_dragStart.y));
}

BOOL CDrawStd::OnLButtonUp(const CDPoint& point, UINT flags)
{
  if (!m_bDragging)
    return FALSE;
  // The release point passes through the same projection as the moves, so the committed delta is
  // right even if no move came before it.
  OnMouseMove(point, flags);
  m_bDragging = FALSE;
  const CDPoint delta = m_dragDelta;
  m_dragDelta = CDPoint(0.0, 0.0);
  // If the current page changed during the drag, the drag is dropped, since its delta belongs to
  // the blocks of the other page. A click without movement also ends here, without a redraw.
  COutMovePoint* record = m_nDragPage == m_nCurPage ? CurrentRecord() : nullptr;
  if (!record || (delta.x == 0.0 && delta.y == 0.0))
    return FALSE;
  record->MoveSelection(delta);
  EditDone();
  return TRUE;
}

BOOL CDrawStd::OnKeyDown(UINT key, UINT flags)
{
  COutMovePoint* record = CurrentRecord();
  if (!record)
    return FALSE;
  // Esc counts as handled even with nothing selected. It also ends a drag, so the button release
  // that follows moves nothing.
  if (key == kPageKeyEscape)
  {
    record->ClearSelection();
    m_bDragging = FALSE;
    return TRUE;
  }
  // The step is in model units, hence the sheet scale: at scale 50 an arrow key moves 50 units,
  // and 500 with Shift.
  const double step = ((flags & kPageFlagShift) != 0 ? 10.0 : 1.0) * record->GetSheetScale();
  CDPoint delta;
  // clang-format off
  switch (key)
  {
  case kPageKeyLeft:  delta = CDPoint(-step, 0.0); break;
  case kPageKeyRight: delta = CDPoint(step, 0.0);  break;
  // Model y grows upwards, so Up is positive.
  case kPageKeyUp:    delta = CDPoint(0.0, step);  break;
  case kPageKeyDown:  delta = CDPoint(0.0, -step); break;
  default: return FALSE;
  }
  // clang-format on
  if (record->GetSelection().empty())
    return FALSE;
  record->MoveSelection(delta);
  EditDone();
  return TRUE;
}
