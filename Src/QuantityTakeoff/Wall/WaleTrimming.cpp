// The face trimming of bored columns where the wales bear on them (C.I.P and S.C.W walls): per
// crossing wale the columns along the crossing, each trimmed by the circular segment in front of
// the steel flange over the wale's height.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

constexpr double kMinLength = 0.1; // m

// Area (m²) cut off a circle of radius R by a chord at distance a from its centre (0 ≤ a < R).
double CircularSegmentArea(double R, double a)
{
  const double theta = 2.0 * std::acos(a / R);
  return R * R * 0.5 * (theta - std::sin(theta));
}

} // namespace

void CKsarOutBMObj::AddWaleTrimming(int nGroup, LONG nCode, const CKsarRetainingWall& wall,
                                    const CString& strBit, double R, double a, double dSpacing)
{
  if (a >= R)
  {
    AddNote(GetSoilNameBM(wall), "H형강 플랜지가 기둥 반경보다 깊어 면따기 수량을 산출하지 않습니다");
    return;
  }
  const double dArea = CircularSegmentArea(R, a);
  CMapStringToString wales;
  wall.GetWaleArray(wales);
  for (POSITION pos = wales.GetStartPosition(); pos;)
  {
    CString strWale;
    CString strStep;
    wales.GetNextAssoc(pos, strWale, strStep);
    const CKsarSppStep* pStep = m_pTempObj->GetDataSppStepKey(strStep);
    const CKsarWale* pWale = pStep ? pStep->GetWale(strWale) : nullptr;
    CVectorArray cross;
    if (!pWale || !wall.GetVecArrCrossWaleWithBit(cross, strBit, strWale, strStep))
      continue;
    const double len = wall.GetLengthBySortedVecArr(cross);
    if (!(len > kMinLength) || !pWale->GetDBMatBeam())
      continue;
    const double dPerPile = dArea * pWale->GetDBMatBeam()->m_dH * kMPerMm;
    const double dPiles = len / dSpacing;
    CBMDataTemp r = bm::NewRecord(nCode);
    r.m_strPartName = GetSoilNameBM(wall);
    r.m_nUnitCode = 0;
    r.m_strUnit = "㎥";
    CString strShown;
    strShown.Format("%.5f x %.3f본", dPerPile, dPiles);
    bm::AddMeasured(m_arrBMData[nGroup], r, strShown, RoundHalfUp(dPerPile * dPiles, 3),
                    pWale->GetBeamCount() == 2);
  }
}
