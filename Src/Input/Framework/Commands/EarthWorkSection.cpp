// The earthwork section pieces and the earthwork-section command.
#include "Commands/EarthWorkSection.h"

#include "Earthwork/EarthworkGroundLines.h"
#include "Commands/VibrationZoneEntity.h"
#include "Commands/WallEntities.h"

#include "Command/CmdManage.h"
#include "KsarMessages.h"
#include "LineInfo.h"
#include "MessageBus.h"
#include "Command/MemberEttKinds.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Member/EraseTakeOut.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "TakeOff/SiteLtItems.h"
#include "Units/LengthUnits.h"
#include "VxEntityFactory.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace
{
// Plan lengths up to this are treated as zero before dividing by them.
constexpr double kPlanTol = 1e-9;     // m

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// Heights are ignored, so two points one above the other are at distance 0.
double PlanDistance(const CVector& a, const CVector& b)
{
  return std::hypot(b.x - a.x, b.y - a.y);
}

// The point at the fraction t of the way from a to b.
CVector Between(const CVector& a, const CVector& b, double t)
{
  return a + (b - a) * t;
}

// The next index after the highest of the site's sections (0 for none).
LONG NextIndex(const CKsarObj& site)
{
  // Indices 0, 1 and 4 give 5: gaps are not filled, so a new section sorts after the existing
  // ones.
  LONG nNext = 0;
  for (LONG i = 0; i < site.GetTogongSize(); ++i)
    if (const CKsarTogongDanmyun* pSec = site.GetTogongDanmyun(i))
      nNext = std::max(nNext, pSec->GetIndex() + 1);
  return nNext;
}

} // namespace

// ---- the section piece ------------------------------------------------------------------------------

CSmartPieceEarthWorkSec::CSmartPieceEarthWorkSec() : CSmartMemberEntity(kEttKindEarthworkSection) {}

CKsarTogongDanmyun* CSmartPieceEarthWorkSec::GetEarthWorkSec() const
{
  // Looked up by key on each call, so the piece holds no section pointer of its own.
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetTogong(GetKeyData()) : nullptr;
}

BOOL CSmartPieceEarthWorkSec::Make()
{
  CKsarTogongDanmyun* pSec = GetEarthWorkSec();
  SetSyncData(pSec);
  // Emptied before the check, so a piece whose section is gone draws nothing instead of its old
  // face.
  m_arrBoundary.RemoveAll();
  if (!pSec)
    return FALSE;
  SetLtName(pSec->m_strName);
  for (const CVector& v : {pSec->m_vTop[0], pSec->m_vBottom[0], pSec->m_vTop[1], pSec->m_vBottom[1]})
    m_arrBoundary.Add(v);
  SetPosition(pSec->m_vTop[0], pSec->m_vTop[1]);
  Invalidate();
  return TRUE;
}

void CSmartPieceEarthWorkSec::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  if (m_arrBoundary.GetSize() != 4)
    return;
  CVectorArray face;
  // The boundary is stored side by side (top 0, bottom 0, top 1, bottom 1). Taking 0, 1, 3, 2
  // walks round the face; the stored order would cross itself.
  for (int i : {0, 1, 3, 2})
    face.Add(m_arrBoundary.GetAt(i));
  for (const auto& [a, b, c] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 3}})
  {
    // Each triangle is added in both windings, so the face has a front towards either side.
    data.AddTriangle(face.GetAt(a), face.GetAt(b), face.GetAt(c));
    data.AddTriangle(face.GetAt(a), face.GetAt(c), face.GetAt(b));
  }
  data.AddStrip(face, TRUE);
}

CVectorArray GetEarthWorkSecBoundary(const CVector& a, const CVector& b, double dUpper, double dLower)
{
  CVectorArray out;
  // The z of a and b is not read; both sides get the same two elevations.
  out.Add(CVector(a.x, a.y, dUpper));
  out.Add(CVector(a.x, a.y, dLower));
  out.Add(CVector(b.x, b.y, dUpper));
  out.Add(CVector(b.x, b.y, dLower));
  return out;
}

// ---- the command ------------------------------------------------------------------------------------

CKsarObj* CCmdActEarthWorkSec::GetSite() const
{
  return GetManage() ? dynamic_cast<CKsarObj*>(GetManage()->GetTemp()) : nullptr;
}

void CCmdActEarthWorkSec::OnStart()
{
  if (!GetSite())
  {
    ShowStatusText("가시설을 먼저 선택하십시오.");
    Finish();
    return;
  }
  ShowPrompt("토공 단면의 시작점을 선택하십시오:");
}

void CCmdActEarthWorkSec::OnPickPoint(const CVector& pt)
{
  if (IsFinished() || !GetSite())
    return;
  // Only the start point is kept in m_arrPick; its presence tells the second pick from the first.
  if (m_arrPick.GetSize() == 0)
  {
    m_arrPick.Add(pt);
    ShowPrompt("토공 단면의 끝점을 선택하십시오:");
    return;
  }
  const CVector a = m_arrPick.GetAt(0);
  // A refused end point leaves the start point in place, and the next pick is tried as the end
  // again.
  if (PlanDistance(a, pt) < kMinMemberLength)
  {
    ShowStatusText(kZeroLengthRefused);
    return;
  }
  // The station of the section's middle on the line (mm there, m here).
  double dStation = 0.0;
  // Picks at (10, 0) and (10, 20) m have their middle at (10, 10) m, passed as (10000, 10000) mm;
  // a station of 25000 mm comes back as 25 m.
  const CDPoint middle((a.x + pt.x) / 2.0 * kMmPerM, (a.y + pt.y) / 2.0 * kMmPerM);
  if (double dSta = 0.0; m_pLine && m_pLine->GetStationMatchVerticalByXy(middle, dSta))
    dStation = dSta / kMmPerM;
  CreatePieceEarthWorkSec({{a, pt}}, {dStation});
  // All sections are linked again, not just the new one, because its station may fall between two
  // existing ones.
  SetLinkNumAll();
  Finish();
  if (CVxRenderWnd* pRender = GetRenderWnd())
    pRender->InvalidateAllWnd();
  if (HWND hMain = GetMainWindow())
    SendMessage(hMain, WM_KSAR_UPDATE_PAGE_GRID, 0, 0);
}

std::vector<CSmartPieceEarthWorkSec*>
CCmdActEarthWorkSec::CreatePieceEarthWorkSec(const std::vector<std::pair<CVector, CVector>>& segments,
                                             const std::vector<double>& stations)
{
  std::vector<CSmartPieceEarthWorkSec*> pieces;
  CKsarObj* pSite = GetSite();
  if (!pSite || segments.size() != stations.size())
    return pieces;
  CVxLtEntityItem* pParent = pSite->GetLtItemAt(kLtItemEarthWorkSection);
  // Without the earthwork-section item the pieces go under the site's own item, and without that
  // under the root.
  if (!pParent)
    pParent = pSite->GetLtItem() ? pSite->GetLtItem() : GetManage()->GetRootItem();
  // Read once before the loop, which adds sections itself; section i of this call gets nFirst + i.
  const LONG nFirst = NextIndex(*pSite);
  for (std::size_t i = 0; i < segments.size(); ++i)
  {
    const auto& [a, b] = segments[i];
    CKsarTogongDanmyun* pSec = pSite->AddTogongDanmyun();
    const LONG nIndex = nFirst + static_cast<LONG>(i);
    pSec->SetIndex(nIndex);
    pSec->m_strName.Format("단면%d", static_cast<int>(nIndex + 1));
    pSec->m_dStation = stations[i];
    // The first section has no predecessor in the list and takes the gap to the second: stations
    // 0, 20, 50 give intervals 20, 20, 30. A single section keeps the interval it was created
    // with.
    if (i > 0)
      pSec->m_dInterval = stations[i] - stations[i - 1];
    else if (stations.size() > 1)
      pSec->m_dInterval = stations[1] - stations[0];
    const double dLength = PlanDistance(a, b);
    // The slice direction is the unit vector from side 0 to side 1; a segment without plan length
    // leaves it unset here.
    if (dLength > kPlanTol)
      pSec->SetSliceDirection(CDPoint((b.x - a.x) / dLength, (b.y - a.y) / dLength));
    pSec->SetBoundary(GetEarthWorkSecBoundary(a, b, GetUpperLimit(), GetLowerLimit()));
    // The section is not a tree item, so it joins the step as a companion and is undone along with
    // its piece.
    GetStep().AddAddedCompanion(KeepAddedForUndo(*pSec));

    auto pPiece = std::make_unique<CSmartPieceEarthWorkSec>();
    // Site and data key must be set before Create, which finds the section through them and copies
    // its points; the section's boundary is therefore set earlier still.
    pPiece->SetTempObj(pSite);
    pPiece->SetKeyData(pSec->GetKeyDataEarthWork());
    pSec->SetKeyEttEarthWork(pPiece->GetKey());
    pPiece->Create();
    // The tree owns the piece after release(), so this plain pointer serves the remaining steps.
    CSmartPieceEarthWorkSec* pMade = pPiece.get();
    pParent->TakeLtEtt(pPiece.release());
    GetStep().AddAddedKey(pMade->GetKey());
    SyncAnalysisGroundInfo(*pMade);
    pMade->RecreateCallList(-1);
    pieces.push_back(pMade);
  }
  return pieces;
}

void CCmdActEarthWorkSec::SyncAnalysisGroundInfo(CSmartPieceEarthWorkSec& piece)
{
  CKsarObj* pSite = GetSite();
  CKsarTogongDanmyun* pSec = pSite ? pSite->GetTogong(piece.GetKeyData()) : nullptr;
  if (!pSec)
    return;
  // Old side records go first, so a repeated call replaces them instead of doubling them.
  while (pSec->GetAnalysisSoilInfoSize() > 0)
    pSec->RemoveAnalysisSoilInfo(0);
  const CVector a = pSec->m_vTop[0];
  const CVector b = pSec->m_vTop[1];
  struct CCrossing
  {
    double dAlong; // m from side 0
    CString strKey;
    LONG nIndex;
    CVector vTop, vBottom;
    double dOnWall; // m from the wall's start
  };
  std::vector<CCrossing> crossings;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR k = 0; k < keys.GetSize(); ++k)
  {
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[k]);
    // A wall needs two upper points; only the first two are used, as one straight line.
    if (!pWall || pWall->GetArrBasicPosUpper().GetSize() < 2)
      continue;
    const CVectorArray& upper = pWall->GetArrBasicPosUpper();
    const CVector u0 = upper.GetAt(0), u1 = upper.GetAt(1);
    CDPoint x;
    if (!GetXyMatchSegAndSeg(Plan(a), Plan(b), Plan(u0), Plan(u1), &x, 0.001))
      continue;
    const double dWall = PlanDistance(u0, u1);
    // A 10 m wall crossed 4 m from its start gives t = 0.4; with its top rising from 10 to 12 m,
    // the top at the crossing is 10.8 m. A wall without plan length uses its start.
    const double t = dWall > kPlanTol ? std::hypot(x.x - u0.x, x.y - u0.y) / dWall : 0.0;
    const CVectorArray& lower = pWall->GetArrBasicPosLower();
    const CVector vTop = Between(u0, u1, t);
    // Without two lower points the wall's bottom falls together with its top.
    const CVector vBottom = lower.GetSize() >= 2 ? Between(lower.GetAt(0), lower.GetAt(1), t) : vTop;
    crossings.push_back(
        {std::hypot(x.x - a.x, x.y - a.y), keys[k], static_cast<LONG>(k), vTop, vBottom, t * dWall});
  }
  // The stable sort keeps walls crossed at the same distance in key order.
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const CCrossing& l, const CCrossing& r) { return l.dAlong < r.dAlong; });
  // Walls up to the middle of the crossings face the section's direction, the others face back.
  const double dMiddle = crossings.empty() ? 0.0 : (crossings.front().dAlong + crossings.back().dAlong) / 2.0;
  for (const CCrossing& c : crossings)
  {
    CKsarAnalysisSoilInfo* pInfo = pSec->AddAnalysisSoilInfo(-1);
    pInfo->SetGUID(c.strKey);
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(c.strKey))
      pInfo->SetSidePileKey(pWall->GetSidePileSkeyAtPoint(c.vTop));
    // Crossings at 2 m and 12 m have their middle at 7 m, so the first wall gets 1 and the second
    // -1. A single crossing is its own middle and gets 1.
    pInfo->m_ptSideDir = CDPoint(c.dAlong <= dMiddle ? 1.0 : -1.0, 0.0);
    // The position in the site's full wall key list, counting walls the section does not cross.
    pInfo->m_nIdxRetainingWall = c.nIndex;
    pInfo->m_vPos = c.vTop;
    pInfo->m_dDistOnWall = c.dOnWall * kMmPerM;
    // Section points are measured from the first wall crossed, as the section's drawing writes them.
    const double x = (c.dAlong - crossings.front().dAlong) * kMmPerM;
    // For crossings at 2 m and 12 m, x is 0 and 10000 mm.
    pInfo->m_ptWallTop = CDPoint(x, c.vTop.z * kMmPerM);
    pInfo->m_ptWallBottom = CDPoint(x, c.vBottom.z * kMmPerM);
  }
  if (const CKsarDataStd* pData = pSite->GetDataStd())
    MakeEarthWorkGroundLines(*pSec, *pData);
}

void CCmdActEarthWorkSec::SetLinkNumAll()
{
  CKsarObj* pSite = GetSite();
  if (!pSite)
    return;
  CStringArray keys;
  // Positions in this index-ordered list are what m_nLinkOrder stores, not the section indices
  // themselves.
  pSite->GetArrKeyEarthWorkByIdx(keys);
  std::vector<LONG> byStation;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    byStation.push_back(static_cast<LONG>(i));
  // Sections at equal stations stay in index order.
  std::stable_sort(byStation.begin(), byStation.end(),
                   [&](LONG l, LONG r)
                   { return pSite->GetTogong(keys[l])->m_dStation < pSite->GetTogong(keys[r])->m_dStation; });
  // Stations 0, 40, 20 at positions 0, 1, 2 sort to 0, 2, 1: position 0 gets -1, position 2 gets 0
  // and position 1 gets 2.
  for (std::size_t i = 0; i < byStation.size(); ++i)
    pSite->GetTogong(keys[byStation[i]])->m_nLinkOrder = i > 0 ? byStation[i - 1] : -1;
}

void RegisterEarthWorkSecCommand()
{
  // The temporary piece only supplies the class name, so the registered name cannot differ from
  // the one the piece reports.
  RegisterVxItemClass(CSmartPieceEarthWorkSec().GetRuntimeClassName(),
                      [] { return std::make_unique<CSmartPieceEarthWorkSec>(); });
  RegisterVxItemClass(CSmartPieceVibration().GetRuntimeClassName(),
                      [] { return std::make_unique<CSmartPieceVibration>(); });
  RegisterCmdAction(kCmdActionEarthWorkSec, [] { return std::make_unique<CCmdActEarthWorkSec>(); });
}
