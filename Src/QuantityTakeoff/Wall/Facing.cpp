// CKsarOutBMObj::MakeBMRetainingWall: the facing of every wall segment by kind: timber lagging,
// the concrete of concrete-lagging walls and shotcrete as panel areas, and the hand-over of C.I.P
// segments to the boring and work-item builders, with one machine and one plant calculation for
// the summed C.I.P length of the site.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <vector>

namespace
{

constexpr double kSameDistance = 1e-5;  // m, two bend points at one distance
constexpr double kEmptyPanel = 0.001;   // m, a panel this narrow or narrower is not recorded
constexpr double kTimberOfLagging = 60; // mm, the timber behind a concrete-lagging wall

// The area text and quantity of a panel of left height a, right height b and width w; shotcrete
// writes the half as "1/2".
double PanelArea(double a, double b, double w, bool bShotcrete, CString& strText)
{
  const char* half = bShotcrete ? "1/2" : "0.5";
  if (a != 0.0 && b != 0.0 && a == b)
  {
    strText.Format("%.3f x %.3f", a, w);
    return a * w;
  }
  if (a != 0.0 && b != 0.0)
  {
    strText.Format("(%.3f + %.3f) x %.3f x %s", a, b, w, half);
    return (a + b) * w * 0.5;
  }
  const double h = std::fmax(a, b);
  strText.Format("%.3f x %.3f x %s", h, w, half);
  return h * w * 0.5;
}

struct Panel
{
  double a;
  double b;
  double w;
};

// The segment's elevation cut at its bend points into panels, from the segment's own start along
// the wall; coincident bend points give no panel, and the last panel closes at the end height.
std::vector<Panel> SegmentPanels(const CKsarRetainingWall& wall, const CKsarRetainingWallBit& bit,
                                 bool bAbsolute)
{
  const double hS = RoundHalfUp(bit.GetHeight(1), 3);
  const double hE = RoundHalfUp(bit.GetHeight(0), 3);
  const double L = RoundHalfUp(bit.GetLength(1), 3);
  CVectorArray upper;
  bit.GetVecArrUpper(upper);
  const CVector S = wall.GetIPUpper(TRUE);
  double dPrevDist = upper.GetSize() > 0 ? std::hypot(upper[0].x - S.x, upper[0].y - S.y) : 0.0;
  double dPrevHeight = hS;
  double dSum = 0.0;
  std::vector<Panel> panels;
  CVectorArray bends;
  wall.GetMidPointAtBit(bends, bit.GetKey());
  for (INT_PTR i = 0; i < bends.GetSize(); ++i)
  {
    const double h = bAbsolute ? std::fabs(bends[i].y - bends[i].z) : bends[i].y - bends[i].z;
    if (i > 0 && std::fabs(bends[i].x - bends[i - 1].x) <= kSameDistance)
    {
      dPrevHeight = h;
      continue;
    }
    const double w = bends[i].x - dPrevDist;
    panels.push_back({dPrevHeight, h, w});
    dSum += w;
    dPrevHeight = h;
    dPrevDist = bends[i].x;
  }
  panels.push_back({dPrevHeight, hE, L - dSum});
  return panels;
}

} // namespace

void CKsarOutBMObj::MakeBMRetainingWall()
{
  if (!m_pTempObj)
    return;
  double dCIPLength = 0.0;
  bool bHadCIP = false;
  bool bMachineDone = false;
  const auto addMachineAndPlant = [&]()
  {
    MakeBMCIPMachine(dCIPLength);
    MakeBMCIPPlant(dCIPLength);
    bMachineDone = true;
  };
  for (INT_PTR k = 0; k < m_sArrSortedSoilKey.GetSize(); ++k)
  {
    const CString& strWall = m_sArrSortedSoilKey[k];
    CKsarRetainingWall* pWall = m_pTempObj->GetRetainingWall(strWall);
    if (!pWall)
      continue;
    CStringArray sortedBits;
    CKsarDBRetainingWall* pCIP = nullptr;
    int first = 1;
    for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(pWall->GetMapBit()))
    {
      CKsarDBRetainingWall* pDB = pWall->GetDBDataBit(bit.GetKey());
      if (!pDB)
        continue;
      switch (pDB->m_nWallKind)
      {
      case 0:
        AddTimberLagging(strWall, bit.GetKey(), 0);
        break;
      case 1:
        AddTimberLagging(strWall, bit.GetKey(), first);
        AddReinforcedLagging(strWall, bit.GetKey());
        break;
      case 2:
        AddShorCrete(strWall, bit.GetKey());
        break;
      case 3:
        if (sortedBits.GetSize() == 0)
          pWall->GetSortedBitKeyArray(sortedBits);
        AddCIP(strWall, bit.GetKey());
        pCIP = pDB;
        break;
      default:
        break;
      }
      first = 0;
    }
    if (!pCIP)
      continue;
    bHadCIP = true;
    MakeBMCIPRebar(strWall, pCIP);
    MakeBMCIPConcrete(strWall, sortedBits);
    dCIPLength += RoundHalfUp(pWall->GetLength(1), 3);
    if (k == m_sArrSortedSoilKey.GetSize() - 1)
      addMachineAndPlant();
    MakeBMCIPRebarNet(strWall, pCIP);
    MakeBMCIPGuideCasing(strWall, sortedBits);
    MakeBMCIPSlime(strWall, sortedBits);
    MakeBMCIPCambeam(strWall);
  }
  if (bHadCIP && !bMachineDone)
    addMachineAndPlant();
}

void CKsarOutBMObj::AddFacingPanels(const CString& strWall, const CString& strBit, LONG nCode, int first)
{
  CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarRetainingWallBit* pBit = pWall ? pWall->GetBit(strBit) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataBit(strBit) : nullptr;
  if (!pBit || !pDB)
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  const bool bTimber = nCode == 0;
  const bool bShotcrete = nCode == 3;
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_strSize[0].Format("T=%gmm",
                        bTimber && pDB->m_nWallKind == 1 ? kTimberOfLagging : pDB->m_dThick * kMmPerM);
  if (nCode == 1)
    r.m_strRemark = options.GetTypeReinforcedLagging();
  else if (bShotcrete)
    r.m_strRemark = options.GetTypeShotcrete();
  r.m_nUnitCode = 1;
  r.m_strUnit = "㎡";
  r.m_strPartName = GetSoilNameBM(*pWall);
  r.m_strMemberKey = pWall->GetKey();
  r.m_nLevelTotal = 2;
  // The first panel of the first segment of a concrete-lagging wall carries the lagging remark.
  bool bRemark = bTimber && pDB->m_nWallKind == 1 && first != 0;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const Panel& p : SegmentPanels(*pWall, *pBit, bTimber))
  {
    if (p.w <= kEmptyPanel)
      continue;
    CBMDataTemp panel = r;
    if (bRemark)
      panel.m_strRemark = "토류벽타설용";
    bRemark = false;
    CString strText;
    const double dArea = PanelArea(p.a, p.b, p.w, bShotcrete, strText);
    bm::AddMeasured(list, panel, strText, dArea);
  }
}

void CKsarOutBMObj::AddTimberLagging(const CString& strWall, const CString& strBit, int first)
{
  AddFacingPanels(strWall, strBit, 0, first);
}

void CKsarOutBMObj::AddReinforcedLagging(const CString& strWall, const CString& strBit)
{
  AddFacingPanels(strWall, strBit, 1, 0);
}

void CKsarOutBMObj::AddShorCrete(const CString& strWall, const CString& strBit)
{
  AddFacingPanels(strWall, strBit, 3, 0);
}
