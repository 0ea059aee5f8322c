// The support placement along an alignment: the question, the stations, the cuts of the station
// planes with the wales of a level, the struts and tie cables made between neighbouring cuts and
// the single supports made at every cut, each run committed as one undoable step.
#include "StructureLayout/InputLayoutSupport.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/HideInStep.h"
#include "Commands/InputCommands.h"
#include "Commands/RakerBaseEntity.h"
#include "Commands/StrutEntity.h"
#include "Commands/SupportPlacement.h"
#include "Commands/SupportingActions.h"
#include "Commands/TendonEntities.h"
#include "Commands/WaleEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "LineInfo.h"
#include "MessageBox.h"
#include "Site/KsarObj.h"
#include "StructureLayout/LayoutStatusText.h"
#include "Support/MemberCatalogue.h"
#include "Space/Planes.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "VxEttManage.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// A count that lands on a whole number within rounding noise keeps it.
constexpr double kCountTol = 1e-9;
// One cut of a station plane with a wale beam.
struct CCut
{
  // In metres, like the station planes.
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
  // Picks can be of any kind, and the loop below keeps the wales of this level. Picks without such
  // a wale give an empty list; there is no fallback to all wales.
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
  // Two cuts define the direction themselves, so they are in order already.
  if (cuts.size() <= 2)
    return cuts;
  // Cuts at x = 0, 10 and 4 give a direction of +10. The cut at 4 passes 0, since (0 - 4) * 10 is
  // not above 0, and stops before 10, since (10 - 4) * 10 is. The result 0, 4, 10 makes neighbours
  // in the list neighbours in space, which PlaceBetweenWales relies on.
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
  const double s = dSpanM * kMmPerM;
  // The negated comparisons also turn away a NaN, which would pass a plain "s <= 0.0" test.
  if (!(s > 0.0) || !(dEndM > dSttM))
    return stations;
  // From 0 m to 10 m every 2.5 m the count is 4 and the stations are 0, 2500, 5000 and 7500 mm;
  // the end itself gets none. The tolerance lifts a quotient such as 3.9999999999 over 4, where
  // floor alone would give 3 and lose the last station.
  const double dCount = std::floor((dEndM - dSttM) * kMmPerM / s + kCountTol);
  for (int i = 0; i < static_cast<int>(dCount); ++i)
    stations.push_back(dSttM * kMmPerM + i * s);
  return stations;
}

void CInputLayoutSupport::PlaceByAlignment(LONG nKind)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CLineInfo* pLine = GetCurrentLine();
  // kStrut is 0, so only a negative kind means none. The two placing methods use the site, m_pStd
  // and the command manager unchecked and rely on this test.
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
  const double s = m_dSpan * kMmPerM;
  // planes[i] belongs to stations[i]; the placing methods index both with the same i, so every
  // station has to add exactly one entry.
  std::vector<std::pair<CVector, CVector>> planes;
  for (double t : stations)
  {
    const CDPoint p = pLine->GetXyLine(t);
    // The normal follows the chord to the point one spacing ahead, so on a curve the plane stands
    // square to that chord, not to the tangent. GetStations stops a spacing short of the end,
    // which keeps this point within the run: 7500 + 2500 = 10000 mm for an end at 10 m.
    const CDPoint q = pLine->GetXyLine(t + s);
    // Both points have height 0, so the normal is horizontal and the plane vertical, and it cuts
    // wales at any elevation.
    const CVector P(p.x * kMPerMm, p.y * kMPerMm, 0.0);
    CVector d = CVector(q.x * kMPerMm, q.y * kMPerMm, 0.0) - P;
    // Two coinciding points give no direction; the zero vector is then kept instead of being
    // divided by its length.
    planes.emplace_back(P, d.GetLength() > 0.0 ? d.Normalized() : d);
  }
  if (nKind == kStrut || nKind == kTieCable)
    PlaceBetweenWales(nKind, levels, stations, planes);
  else
    PlaceOnWales(nKind, levels, stations, planes);
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

void CInputLayoutSupport::PlaceBetweenWales(LONG nKind, const std::vector<CKsarSppStep*>& levels,
                                            const std::vector<double>& stations,
                                            const std::vector<std::pair<CVector, CVector>>& planes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  CVxHostProgressBar progress;
  progress.Start("Create Objects.....");
  for (CKsarSppStep* pLevel : levels)
  {
    // FALSE leaves the picks out of account: members here span two neighbouring cuts, so all wales
    // of the level take part.
    const std::vector<CVxEntityObj*> wales = WalesOfLevel(*pManage, pLevel->GetKey(), FALSE);
    std::vector<CSpan> spans;
    for (size_t i = 0; i < stations.size(); ++i)
    {
      const std::vector<CCut> cuts =
          OrderAlongCutLine(CutsOfStation(planes[i].first, planes[i].second, wales));
      // Three cuts give two members, a single cut gives none. Comparing k + 1 avoids size() - 1,
      // which would wrap round to a huge number for an empty list.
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
      const auto* pWaleA = dynamic_cast<const CSmartBeamWale*>(span.a.pWale);
      const auto* pWaleB = dynamic_cast<const CSmartBeamWale*>(span.b.pWale);
      if (!pWaleA || !pWaleB)
        continue;
      // n starts again at 1 on each level; odd spans pass 1 for the jack end and even ones 0. A
      // skipped span still uses up its number.
      CSmartMemberEntity* pEtt = nullptr;
      // The jacks alternate between the two ends.
      if (nKind == kStrut)
        pEtt = PlaceStrut(*pSite, *pManage, *pStep, *pWaleA, *pWaleB, span.a.vPoint, span.b.vPoint,
                          n % 2 == 1 ? 1 : 0, span.dStation);
      else
        pEtt = PlaceTieCable(*pSite, *pManage, *pStep, *pWaleA, *pWaleB, span.a.vPoint, span.b.vPoint,
                             span.dStation);
      pManage->AddObjForNextAction(pEtt);
    }
  }
  // Until here the members are only queued. One commit after all levels makes them a single
  // undoable step, and an empty queue commits nothing.
  if (pManage->GetObjForNextActionCount() > 0)
    CommitCreatedMembers(*pManage, nullptr);
  progress.Stop();
}

void CInputLayoutSupport::PlaceOnWales(LONG nKind, const std::vector<CKsarSppStep*>& levels,
                                       const std::vector<double>& stations,
                                       const std::vector<std::pair<CVector, CVector>>& planes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite);
  const CKsarDBRockBolt* pBoltType = pDB ? pDB->GetRockBolt(0) : nullptr;
  // Tested before the progress bar starts, so this return leaves no bar open. The other kinds
  // never read pBoltType and go on without a type.
  if (nKind == kRockBolt && !pBoltType)
  {
    ShowLayoutStatusText(kNoRockBoltType);
    return;
  }
  CVxHostProgressBar progress;
  progress.Start("Create Objects.....");
  // The wales that received bolts or nails, in the order they first did.
  std::vector<CSmartBeamWale*> hiddenWales;
  for (CKsarSppStep* pLevel : levels)
  {
    // Each cut gets a support of its own, so the cuts of all stations go into one flat list and
    // need no ordering along the plane.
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
      auto* pWaleEtt = dynamic_cast<CSmartBeamWale*>(cut.pWale);
      CKsarSppStep* pStep = pSite->GetDataSppStepKey(cut.pWale->GetRfKeySppStep());
      CKsarRetainingWall* pWall = pWaleEtt ? pWaleEtt->GetRetainingWall() : nullptr;
      // A wale entity of another class makes pWaleEtt null and with it pWall, so the test of pWall
      // also covers the *pWaleEtt below.
      if (!pStep || !pWall)
        continue;
      const CSupportAt at{*pSite, *pManage, *pStep, *pWaleEtt, *pWall, cut.vPoint};
      CSmartMemberEntity* pEtt = nullptr;
      if (nKind == kEarthAnchor)
        pEtt = PlaceEarthAnchor(at);
      else if (nKind == kRockBolt)
        pEtt = PlaceBar(at, FALSE, pBoltType->m_dLength);
      else if (nKind == kSoilNail)
        pEtt = PlaceBar(at, TRUE, kSoilNailLength);
      else if (nKind == kRaker)
      {
        // A raker comes with a separate base entity. Both are queued, so they are created and
        // undone together, and the continue skips the single-entity handling below.
        const auto [pRakerEtt, pBaseEtt] = PlaceRaker(at);
        pRakerEtt->RecreateCallList(-1);
        pManage->AddObjForNextAction(pRakerEtt);
        pManage->AddObjForNextAction(pBaseEtt);
        continue;
      }
      if (!pEtt)
        continue;
      pEtt->RecreateCallList(-1);
      pManage->AddObjForNextAction(pEtt);
      // Earth anchors leave their wale visible. The search keeps a wale with several bolts in the
      // list once, so it is hidden a single time.
      if ((nKind == kRockBolt || nKind == kSoilNail) &&
          std::find(hiddenWales.begin(), hiddenWales.end(), pWaleEtt) == hiddenWales.end())
        hiddenWales.push_back(pWaleEtt);
    }
  }
  // The wales are hidden inside the creation's step, so undo brings both back.
  CommitCreatedMembers(*pManage, nullptr,
                       [&](CCmdActBase& action)
                       {
                         // Each wale gets its own modify sub-action, opened before HideInStep
                         // changes the wale. The lambda reaches hiddenWales by reference, so it
                         // must not outlive this method.
                         for (CSmartBeamWale* pWale : hiddenWales)
                         {
                           pManage->AddObjForNextAction(pWale);
                           action.StartSubAction(kCmdActionModify, "Modify Wale", 0);
                           HideInStep(action, *pWale);
                         }
                       });
  progress.Stop();
}
