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
#include "Text/Rounding.h"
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
constexpr double kSoilNailLength = 10.0;  // m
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

// The unit vector along v; zero for a zero vector.
CVector UnitOf(const CVector& v)
{
  return v.GetLength() > 0.0 ? v.Normalized() : CVector();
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
      CSmartBeamStrutMember* pEtt = nullptr;
      if (nKind == kStrut)
      {
        CKsarStrut* pStrut = pStep->AddDataStrut(CString());
        pStrut->SetPositionStt(span.a.vPoint);
        pStrut->SetPositionEnd(span.b.vPoint);
        // The jacks alternate between the two ends.
        pStrut->SetPosJack(n % 2 == 1 ? 1 : 0);
        pStrut->SetStation(span.dStation);
        auto* pStrutEtt = new CSmartBeamStrut;
        GetSupportItem(*pManage, *pSite)->TakeLtEtt(pStrutEtt, pStrut->GetName());
        pStrut->SetKeyEtt(pStrutEtt->GetKey());
        pStrutEtt->SetKeyData(pStrut->GetKey());
        pStrutEtt->SetKeyWale1(span.a.pWale->GetKey());
        pStrutEtt->SetKeyWale2(span.b.pWale->GetKey());
        pEtt = pStrutEtt;
      }
      else
      {
        // The cable passes through both wales and is anchored on their far faces.
        const auto* pWaleA = dynamic_cast<const CSmartBeamWale*>(span.a.pWale);
        const auto* pWaleB = dynamic_cast<const CSmartBeamWale*>(span.b.pWale);
        const CVector u = UnitOf(span.b.vPoint - span.a.vPoint);
        CKsarTieCable* pCable = pStep->AddDataTieCable(CString());
        pCable->SetPositionStt(span.a.vPoint - u * (pWaleA ? pWaleA->GetHalfWidth() : 0.0));
        pCable->SetPositionEnd(span.b.vPoint + u * (pWaleB ? pWaleB->GetHalfWidth() : 0.0));
        pCable->SetStation(span.dStation);
        auto* pCableEtt = new CSmartBeamTieCable;
        GetSupportItem(*pManage, *pSite)->TakeLtEtt(pCableEtt, pCable->GetName());
        pCable->SetKeyEtt(pCableEtt->GetKey());
        pCableEtt->SetKeyData(pCable->GetKey());
        pCableEtt->SetKeyEttWale1(span.a.pWale->GetKey());
        pCableEtt->SetKeyEttWale2(span.b.pWale->GetKey());
        pEtt = pCableEtt;
      }
      pEtt->SetTempObj(pSite);
      pEtt->SetRfKeySppStep(pStep->GetKey());
      pEtt->Make();
      pEtt->SetDataPosition();
      pManage->AddObjForNextAction(pEtt);
    }
  }
  if (pManage->GetObjForNextActionCount() > 0)
    CommitCreatedMembers(*pManage, nullptr);
  progress.Stop();
}

namespace
{
// What one single support needs of its cut: the site, the level, the wale's entity and its wall.
struct CSupportAt
{
  CKsarObj& site;
  CCmdManage& manage;
  CKsarSppStep& step;
  CSmartBeamWale& wale;
  CKsarRetainingWall& wall;
  CVector vCut;
};

// Files a new support entity under the site's support item and links it to its member, level and
// wale.
template <class TEtt, class TMember> TEtt* NewSupportEtt(const CSupportAt& at, TMember& member)
{
  auto* pEtt = new TEtt;
  GetSupportItem(at.manage, at.site)->TakeLtEtt(pEtt, member.GetName());
  member.SetKeyEtt(pEtt->GetKey());
  pEtt->SetTempObj(&at.site);
  pEtt->SetRfKeySppStep(at.step.GetKey());
  pEtt->SetKeyData(member.GetKey());
  return pEtt;
}

CSmartMemberEntity* PlaceEarthAnchor(const CSupportAt& at)
{
  CKsarEarthAnchor* pAnchor = at.step.AddDataEarthAnchor(CString(), 0);
  pAnchor->SetPositionStt(at.vCut);
  pAnchor->SetHeadDist((at.vCut - at.wall.GetIPUpper(1)).GetLength());
  auto* pEtt = NewSupportEtt<CSmartBeamEarthAnchor>(at, *pAnchor);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  // The free length reaches past the failure plane by the safety distance, in whole 10 mm.
  const CString strWale = at.wale.GetKeyData();
  const double L1 = at.wall.GetLenAnchorDestory(at.step.GetKey(), strWale, pAnchor->GetKey());
  const double L2 = at.wall.GetLenAnchorSafe(at.step.GetKey(), strWale, pAnchor->GetKey());
  pAnchor->SetDistFailure(L1);
  pAnchor->SetDistSafe(L2);
  pAnchor->SetLenFree(std::max(kAnchorMinFree, RoundUp(L1 + L2, -1)));
  pAnchor->SetLenBond(kAnchorBond);
  pAnchor->SetLenExtra(kAnchorExtra);
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}

// A rock bolt or soil nail: its head moved off the cut into the ground by the wale's half width,
// its tip the bar's length (m) further along the same direction.
template <class TEtt, class TMember>
CSmartMemberEntity* PlaceBar(const CSupportAt& at, TMember& member, double dLength, const CString& strGroup)
{
  const CVector e = at.wall.GetVDirExcave();
  const CVector vHead = at.vCut - e * at.wale.GetHalfWidth();
  member.SetPositionStt(vHead);
  member.SetPositionEnd(vHead - e * dLength);
  member.SetHeadDist((at.vCut - at.wale.GetPositionStt()).GetLength());
  member.SetGroupName(strGroup);
  auto* pEtt = NewSupportEtt<TEtt>(at, member);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  pEtt->Modify();
  pEtt->Make();
  pEtt->SetDataPosition();
  return pEtt;
}

// A raker placed by its distance along the wale, and its base; both entities are returned.
std::pair<CSmartMemberEntity*, CSmartMemberEntity*> PlaceRaker(const CSupportAt& at)
{
  CKsarRaker* pRaker = at.step.AddDataRaker(CString(), 0);
  pRaker->SetGroupName(at.step.GetRakerGroupName());
  auto* pEtt = NewSupportEtt<CSmartBeamRaker>(at, *pRaker);
  pEtt->SetKeyEttWale(at.wale.GetKey());
  const double dDist = (at.vCut - at.wale.GetPositionStt()).GetLength();
  at.site.SetDefaultRakerByDist(dDist, at.wall.GetKey(), at.step.GetKey(), at.wale.GetKeyData(),
                                pRaker->GetKey(), 0);
  pEtt->Make();
  pEtt->SetDataPosition();
  CKsarRakerBase* pBase = at.step.AddDataRakerBase(0);
  pBase->SetGroupName(pRaker->GetGroupName());
  auto* pBaseEtt = NewSupportEtt<CSmartBeamRakerBase>(at, *pBase);
  pBaseEtt->SetKeyEttRaker(pEtt->GetKey());
  pBaseEtt->Make();
  pBaseEtt->SetDataPosition();
  return {pEtt, pBaseEtt};
}
} // namespace

void CInputLayoutSupport::PlaceOnWales(LONG nKind, const std::vector<CKsarSppStep*>& levels,
                                       const std::vector<double>& stations,
                                       const std::vector<std::pair<CVector, CVector>>& planes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite);
  const CKsarDBRockBolt* pBoltType = pDB ? pDB->GetRockBolt(0) : nullptr;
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
      if (!pStep || !pWall)
        continue;
      const CSupportAt at{*pSite, *pManage, *pStep, *pWaleEtt, *pWall, cut.vPoint};
      CSmartMemberEntity* pEtt = nullptr;
      if (nKind == kEarthAnchor)
        pEtt = PlaceEarthAnchor(at);
      else if (nKind == kRockBolt)
        pEtt = PlaceBar<CSmartBeamRockBolt>(at, *pStep->AddDataRockBolt(CString(), 0), pBoltType->m_dLength,
                                            pStep->GetRockBoltGroupName());
      else if (nKind == kSoilNail)
        pEtt = PlaceBar<CSmartBeamSoilNail>(at, *pStep->AddDataSoilNail(CString(), 0), kSoilNailLength,
                                            pStep->GetSoilNailGroupName());
      else if (nKind == kRaker)
      {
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
      if ((nKind == kRockBolt || nKind == kSoilNail) &&
          std::find(hiddenWales.begin(), hiddenWales.end(), pWaleEtt) == hiddenWales.end())
        hiddenWales.push_back(pWaleEtt);
    }
  }
  // The wales are hidden inside the creation's step, so undo brings both back.
  CommitCreatedMembers(*pManage, nullptr,
                       [&](CCmdActBase& action)
                       {
                         for (CSmartBeamWale* pWale : hiddenWales)
                         {
                           pManage->AddObjForNextAction(pWale);
                           action.StartSubAction(kCmdActionModify, "Modify Wale", 0);
                           HideInStep(action, *pWale);
                         }
                       });
  progress.Stop();
}
