// The output-section command: placing the section pieces and handing them to the page.
#include "Commands/DesignSectionAction.h"

#include "Commands/OutputSectionPiece.h"

#include "Command/CmdManage.h"
#include "Site/KsarObj.h"
#include "TakeOff/SiteLtItems.h"
#include "VxLtEntityItem.h"

#include <cmath>
#include <memory>

namespace
{
// clang-format off
constexpr double kSamePointTol = 1e-6; // m, two picks at one plan point
// clang-format on

CCmdActDesignSec::SectionHandler& SectionHandlerSlot()
{
  // One handler serves all actions. Being a function-local static it is built at the first call,
  // so it can be set before any action exists.
  static CCmdActDesignSec::SectionHandler handler;
  return handler;
}

CCmdActDesignSec::DoneHandler& DoneHandlerSlot()
{
  static CCmdActDesignSec::DoneHandler handler;
  return handler;
}
} // namespace

void CCmdActDesignSec::SetHandlers(SectionHandler onSection, DoneHandler onDone)
{
  SectionHandlerSlot() = std::move(onSection);
  DoneHandlerSlot() = std::move(onDone);
}

void CCmdActDesignSec::SetPoints(const CVector& vFirst, const CVector& vSecond)
{
  // The points are not compared here; Place refuses a pair that coincides in plan.
  m_vFirst = vFirst;
  m_vSecond = vSecond;
  m_nPoints = 2;
}

void CCmdActDesignSec::SetElevations(double dTop, double dBottom)
{
  m_dTop = dTop;
  m_dBottom = dBottom;
}

void CCmdActDesignSec::OnStart()
{
  // With both points set beforehand the action places and ends without any pick.
  if (m_nPoints < 2)
  {
    ShowPrompt("출력 단면의 시작점을 선택하십시오:");
    return;
  }
  Place();
  Finish();
}

void CCmdActDesignSec::OnPickPoint(const CVector& pt)
{
  if (IsFinished())
    return;
  if (m_nPoints == 0)
  {
    m_vFirst = pt;
    m_nPoints = 1;
    m_arrPick.Add(pt);
    ShowPrompt("출력 단면의 끝점을 선택하십시오:");
    return;
  }
  // Two picks at one plan point make no section; the second is asked again.
  if (std::hypot(pt.x - m_vFirst.x, pt.y - m_vFirst.y) <= kSamePointTol)
  {
    // The first point and the count of 1 stay, so the next pick is again tried as the end point.
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  m_vSecond = pt;
  m_nPoints = 2;
  Place();
  Finish();
}

void CCmdActDesignSec::OnFinish()
{
  // Also called with 0 when nothing was placed.
  if (DoneHandlerSlot())
    DoneHandlerSlot()(m_nAdded);
}

void CCmdActDesignSec::Place()
{
  auto* pSite = GetManage() ? dynamic_cast<CKsarObj*>(GetManage()->GetTemp()) : nullptr;
  CVxLtEntityItem* pItem = pSite ? pSite->GetLtItemAt(kLtItemOutputSection) : nullptr;
  if (!pItem || std::hypot(m_vSecond.x - m_vFirst.x, m_vSecond.y - m_vFirst.y) <= kSamePointTol)
    return;
  auto pPiece = std::make_unique<CSmartPieceOutputSec>();
  // The corners run round the rectangle and take z from the elevations alone: (0, 0) to (8, 0)
  // with top 10 and bottom -5 gives (0,0,10), (0,0,-5), (8,0,-5), (8,0,10).
  pPiece->SetRectangle(CVector(m_vFirst.x, m_vFirst.y, m_dTop), CVector(m_vFirst.x, m_vFirst.y, m_dBottom),
                       CVector(m_vSecond.x, m_vSecond.y, m_dBottom),
                       CVector(m_vSecond.x, m_vSecond.y, m_dTop));
  pPiece->SetTempObj(pSite);
  // Taken before release() empties the pointer, since the handler needs the derived type.
  CSmartPieceOutputSec& piece = *pPiece;
  CVxLtEntityItem* pTaken = pItem->TakeLtEtt(pPiece.release());
  // The handler sees the piece already in the tree. A refused one is released back to a
  // unique_ptr, which deletes it, and reaches neither the step nor the count.
  if (SectionHandlerSlot() && !SectionHandlerSlot()(piece))
  {
    std::unique_ptr<CVxLtEntityItem> pRefused(pItem->ReleaseLtEtt(pTaken));
    return;
  }
  GetStep().AddAddedKey(pTaken->GetKey());
  ++m_nAdded;
}
