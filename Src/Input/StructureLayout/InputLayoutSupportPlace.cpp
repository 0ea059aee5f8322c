// The support placement along an alignment: the question, the stations, the cuts of the station
// planes with the wales of a level, and the struts made between neighbouring cuts, all committed
// as one undoable step.
#include "StructureLayout/InputLayoutSupport.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/StrutEntity.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "LineInfo.h"
#include "MessageBox.h"
#include "Site/KsarObj.h"
#include "Space/Planes.h"
#include "Text/Rounding.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "VxEttManage.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kMToMm = 1000.0;
constexpr double kMmToM = 0.001;
// A count that lands on a whole number within rounding noise keeps it.
constexpr double kCountTol = 1e-9;
// clang-format off
constexpr double kAnchorMinFree = 4500.0; // mm
constexpr double kAnchorBond = 4500.0;    // mm
constexpr double kAnchorExtra = 1500.0;   // mm
// clang-format on

// One cut of a station plane with a wale beam.
struct CCut
{
  CVector vPoint;
  CVxEntityObj* pWale = nullptr;
};

// The wale entities of the level: all of them, or only the picked ones when bPicked and something
// of any kind is picked.
std::vector<CVxEntityObj*> WalesOfLevel(CCmdManage& manage, const CString& strLevel, BOOL bPicked)
{
  std::vector<CVxEntityObj*> wales;
  const std::vector<CVxEntityObj*> picked =
      bPicked ? GetPickedEntities(manage) : std::vector<CVxEntityObj*>();
  CPtrArray all;
  if (picked.empty())
    manage.GetEttsOfKind(kEttKindWale, all);
  else
    for (CVxEntityObj* pEtt : picked)
      all.Add(pEtt);
  for (INT_PTR i = 0; i < all.GetSize(); ++i)
  {
    auto* pEtt = static_cast<CVxEntityObj*>(all[i]);
    if (pEtt->GetEttKind() == kEttKindWale && pEtt->GetRfKeySppStep() == strLevel)
      wales.push_back(pEtt);
  }
  return wales;
}

// The cuts of the plane (P, d) with the wales, in wale order.
std::vector<CCut> CutsOfStation(const CVector& P, const CVector& d, const std::vector<CVxEntityObj*>& wales)
{
  std::vector<CCut> cuts;
  for (CVxEntityObj* pWale : wales)
  {
    CVector x;
    if (GetXyzMatchSegAndPlane(P, d, pWale->GetPositionStt(), pWale->GetPositionEnd(), x, 0.0))
      cuts.push_back({x, pWale});
  }
  return cuts;
}

// The cuts ordered along the line from the first cut to the second: each goes before the first
// ordered cut ahead of it in that direction.
std::vector<CCut> OrderAlongCutLine(const std::vector<CCut>& cuts)
{
  if (cuts.size() <= 2)
    return cuts;
  const CVector dir = cuts[1].vPoint - cuts[0].vPoint;
  std::vector<CCut> ordered;
  for (const CCut& cut : cuts)
  {
    auto it = ordered.begin();
    while (it != ordered.end() && (it->vPoint - cut.vPoint).Dot(dir) <= 0.0)
      ++it;
    ordered.insert(it, cut);
  }
  return ordered;
}

// One member between two cuts at a station (mm).
struct CSpan
{
  CCut a, b;
  double dStation = 0.0;
};
} // namespace

std::vector<double> CInputLayoutSupport::GetStations(double dSttM, double dEndM, double dSpanM)
{
  std::vector<double> stations;
  const double s = dSpanM * kMToMm;
  if (!(s > 0.0) || !(dEndM > dSttM))
    return stations;
  const double dCount = std::floor((dEndM - dSttM) * kMToMm / s + kCountTol);
  for (int i = 0; i < static_cast<int>(dCount); ++i)
    stations.push_back(dSttM * kMToMm + i * s);
  return stations;
}

void CInputLayoutSupport::PlaceByAlignment(LONG nKind)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CLineInfo* pLine = GetCurrentLine();
  if (!pSite || !pManage || !pLine || nKind < 0)
    return;
  const int nLevel = GetCurrentLevelIndex();
  CString strQuestion;
  if (nLevel >= 0)
    strQuestion.Format("선형=%s, 간격(m)=%g, 지보단=%d 기준으로 %s를 설치하시겠습니까?",
                       pLine->GetName().GetString(), m_dSpan, nLevel + 1,
                       GetKindName(nKind));
  else
    strQuestion.Format("선형=%s, 간격(m)=%g, 지보단전체 기준으로 %s를 설치하시겠습니까?",
                       pLine->GetName().GetString(), m_dSpan, GetKindName(nKind));
  if (ShowMessageBox(strQuestion, "Create Objects", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  std::vector<CKsarSppStep*> levels = GetLevelsInOrder(*pSite);
  if (nLevel >= 0)
  {
    if (nLevel >= static_cast<int>(levels.size()))
      return;
    levels = {levels[static_cast<size_t>(nLevel)]};
  }
  // The station points and plane normals, in metres.
  const std::vector<double> stations = GetStations(m_dStaStt, m_dStaEnd, m_dSpan);
  const double s = m_dSpan * kMToMm;
  std::vector<std::pair<CVector, CVector>> planes;
  for (double t : stations)
  {
    const CDPoint p = pLine->GetXyLine(t);
    const CDPoint q = pLine->GetXyLine(t + s);
    const CVector P(p.x * kMmToM, p.y * kMmToM, 0.0);
    CVector d = CVector(q.x * kMmToM, q.y * kMmToM, 0.0) - P;
    planes.emplace_back(P, d.GetLength() > 0.0 ? d.Normalized() : d);
  }
  if (nKind == kStrut)
    PlaceStruts(levels, stations, planes);
  else if (nKind == kEarthAnchor)
    PlaceEarthAnchors(levels, stations, planes);
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

void CInputLayoutSupport::PlaceStruts(const std::vector<CKsarSppStep*>& levels,
                                      const std::vector<double>& stations,
                                      const std::vector<std::pair<CVector, CVector>>& planes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  CVxHostProgressBar progress;
  progress.Start("Create Objects.....");
  for (CKsarSppStep* pLevel : levels)
  {
    const std::vector<CVxEntityObj*> wales = WalesOfLevel(*pManage, pLevel->GetKey(), FALSE);
    std::vector<CSpan> spans;
    for (size_t i = 0; i < stations.size(); ++i)
    {
      const std::vector<CCut> cuts =
          OrderAlongCutLine(CutsOfStation(planes[i].first, planes[i].second, wales));
      for (size_t k = 0; k + 1 < cuts.size(); ++k)
        spans.push_back({cuts[k], cuts[k + 1], stations[i]});
    }
    const int nSpans = static_cast<int>(spans.size());
    for (int n = 1; n <= nSpans; ++n)
    {
      CString strText;
      strText.Format("%d / %d", n, nSpans);
      progress.SetPos(static_cast<LONG>(n * 100 / nSpans), strText);
      const CSpan& span = spans[static_cast<size_t>(n - 1)];
      CKsarSppStep* pStep = pSite->GetDataSppStepKey(span.a.pWale->GetRfKeySppStep());
      if (!pStep)
        continue;
      CKsarStrut* pStrut = pStep->AddDataStrut(CString());
      pStrut->SetPositionStt(span.a.vPoint);
      pStrut->SetPositionEnd(span.b.vPoint);
      // The jacks alternate between the two ends.
      pStrut->SetPosJack(n % 2 == 1 ? 1 : 0);
      pStrut->SetStation(span.dStation);
      auto* pEtt = new CSmartBeamStrut;
      GetSupportItem(*pManage, *pSite)->TakeLtEtt(pEtt, pStrut->GetName());
      pStrut->SetKeyEtt(pEtt->GetKey());
      pEtt->SetTempObj(pSite);
      pEtt->SetRfKeySppStep(pStep->GetKey());
      pEtt->SetKeyData(pStrut->GetKey());
      pEtt->SetKeyWale1(span.a.pWale->GetKey());
      pEtt->SetKeyWale2(span.b.pWale->GetKey());
      pEtt->Make();
      pEtt->SetDataPosition();
      pManage->AddObjForNextAction(pEtt);
    }
  }
  const INT_PTR nCreated = pManage->GetObjForNextActionCount();
  if (nCreated > 0)
  {
    CString strName;
    strName.Format("Create %d Object(s)", static_cast<int>(nCreated));
    pManage->StartAction(kCmdActionCommit, strName, 0);
  }
  progress.Stop();
}

void CInputLayoutSupport::PlaceEarthAnchors(const std::vector<CKsarSppStep*>& levels,
                                            const std::vector<double>& stations,
                                            const std::vector<std::pair<CVector, CVector>>& planes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  CVxHostProgressBar progress;
  progress.Start("Create Objects.....");
  for (CKsarSppStep* pLevel : levels)
  {
    std::vector<CCut> cuts;
    const std::vector<CVxEntityObj*> wales = WalesOfLevel(*pManage, pLevel->GetKey(), TRUE);
    for (size_t i = 0; i < stations.size(); ++i)
      for (const CCut& cut : CutsOfStation(planes[i].first, planes[i].second, wales))
        cuts.push_back(cut);
    const int nCuts = static_cast<int>(cuts.size());
    for (int n = 1; n <= nCuts; ++n)
    {
      CString strText;
      strText.Format("Create Objects... [%d/%d]", n, nCuts);
      progress.SetPos(static_cast<LONG>(n * 100 / nCuts), strText);
      const CCut& cut = cuts[static_cast<size_t>(n - 1)];
      const auto* pWaleEtt = dynamic_cast<const CSmartBeamWale*>(cut.pWale);
      CKsarSppStep* pStep = pSite->GetDataSppStepKey(cut.pWale->GetRfKeySppStep());
      const CKsarRetainingWall* pWall = pWaleEtt ? pWaleEtt->GetRetainingWall() : nullptr;
      if (!pStep || !pWall)
        continue;
      CKsarEarthAnchor* pAnchor = pStep->AddDataEarthAnchor(CString(), 0);
      pAnchor->SetPositionStt(cut.vPoint);
      pAnchor->SetHeadDist((cut.vPoint - pWall->GetIPUpper(1)).GetLength());
      auto* pEtt = new CSmartBeamEarthAnchor;
      GetSupportItem(*pManage, *pSite)->TakeLtEtt(pEtt, pAnchor->GetName());
      pEtt->SetTempObj(pSite);
      pAnchor->SetKeyEtt(pEtt->GetKey());
      pEtt->SetRfKeySppStep(pStep->GetKey());
      pEtt->SetKeyEttWale(cut.pWale->GetKey());
      pEtt->SetKeyData(pAnchor->GetKey());
      // The free length reaches past the failure plane by the safety distance, in whole 10 mm.
      const CString strWale = pWaleEtt->GetKeyData();
      const double L1 = pWall->GetLenAnchorDestory(pStep->GetKey(), strWale, pAnchor->GetKey());
      const double L2 = pWall->GetLenAnchorSafe(pStep->GetKey(), strWale, pAnchor->GetKey());
      pAnchor->SetDistFailure(L1);
      pAnchor->SetDistSafe(L2);
      pAnchor->SetLenFree(std::max(kAnchorMinFree, RoundUp(L1 + L2, -1)));
      pAnchor->SetLenBond(kAnchorBond);
      pAnchor->SetLenExtra(kAnchorExtra);
      pEtt->Make();
      pEtt->SetDataPosition();
      pEtt->RecreateCallList(-1);
      pManage->AddObjForNextAction(pEtt);
    }
  }
  CCmdActBase* pAction = pManage->CreateAction(kCmdActionCommit, 0);
  const INT_PTR nCreated = pManage->GetObjForNextActionCount();
  if (pAction && nCreated > 0)
  {
    CString strName;
    strName.Format("Create %d Object(s)", static_cast<int>(nCreated));
    pManage->RunAction(pAction, strName);
  }
  progress.Stop();
}
