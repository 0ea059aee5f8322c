// The default stiffeners of the struts: horizontal stiffeners tying two neighbouring struts of a
// level at the catalogue spacing, and vertical stiffeners from the crossings of a strut down to the
// strut of the level below, with their heights, angles and placement at the crossing.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/MemberCatalogue.h"

#include "Arrays/VectorArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Space/LinesAndSegments.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

namespace
{

// A zero or negative catalogue spacing counts as none too, so the layout never works with a step
// that is not positive.
constexpr double kDefaultStiffSpacing = 2.5; // m, when the catalogue gives none
const CVector kUp(0.0, 0.0, 1.0);

// Angle (degrees, 0 up to 360) from a to b about the normal.
double AngleDegrees(const CVector& a, const CVector& b, const CVector& vNormal)
{
  // The sine taken against the normal tells a left turn from a right one, so the result covers the
  // full circle and not just 0 to 180. Swapping a and b, or flipping the normal, turns an angle of
  // 30 into 330.
  return a.AngleCosSinTo(b, vNormal).GetAngleInRadians() * kDegreesPerRadian;
}

// One row of the vertical-stiffener placement table: cardinal point, beta change (degrees) and the
// move of the start in units of d0 x b (along the strut) and of d1 / d2 x (a + w) (across it).
struct CVStiffPlace
{
  // Written to the stiffener as it stands, replacing the cardinal point it had, whereas the beta
  // change is added to the angle already set.
  LONG nCardinal;
  double dBeta;
  // b is half the flange width of the horizontal stiffener in metres, so a 200 mm flange with -1
  // here moves the start 0.1 m against d0.
  double dAlong; // -1, 0 or +1 times d0 x b
  double dLeft;  // +1 times d1 x (a + w)
  double dRight; // +1 times d2 x (a + w)
};

// clang-format off
constexpr CVStiffPlace kVStiffPlaces[9] = {
  {1, -180.0, -1.0, 0.0, 1.0},
  {1,  -90.0, -1.0, 0.0, 0.0},
  {1,  -90.0, -1.0, 1.0, 0.0},
  {1, -180.0,  0.0, 0.0, 1.0},
  {5,  -90.0,  0.0, 0.0, 0.0},
  {1,  -90.0,  0.0, 1.0, 0.0},
  {1,   90.0,  1.0, 0.0, 1.0},
  {1,    0.0,  1.0, 0.0, 0.0},
  {1,    0.0,  1.0, 1.0, 0.0},
};
// clang-format on

} // namespace

// Lays stiffeners along the first strut and drops a perpendicular from each onto the second. The
// group name goes back through strGroup, which stays untouched when the level, a strut or the
// catalogue row is missing.
void CKsarDataStd::SetDataDefaultStiff(LONG nTempObj, LONG nIdxDB, const CString& strStepKey,
                                       const CString& strStrutKey1, const CString& strStrutKey2, int bCenter,
                                       CString& strGroup)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pTempObj);
  CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  // Struts the level does not hold would lay the stiffeners out from zero positions.
  if (!pDB || !pStep || !pStep->GetDataStrut(strStrutKey1) || !pStep->GetDataStrut(strStrutKey2))
    return;
  const CKsarDBStiffener* pType = pDB->GetStrutStiffHor(nIdxDB);
  if (!pType)
    return;
  const CVector dir1 = pStep->GetVDirStrut(strStrutKey1, 0);
  const CVector dir2 = pStep->GetVDirStrut(strStrutKey2, 0);
  const CVector S1 = pStep->GetVPosStrut(strStrutKey1, 1);
  const CVector E1 = pStep->GetVPosStrut(strStrutKey1, 0);
  const CVector S2 = pStep->GetVPosStrut(strStrutKey2, 1);
  const double dLen = pStep->GetLenStrut(strStrutKey1, 0, 0);
  // The catalogue row holds two spacings, and its size flag picks the one in use.
  double dSpacing = pType->m_nHorSize != 0 ? pType->m_dHorSpaceBig : pType->m_dHorSpaceSmall;
  if (dSpacing <= 0.0)
    dSpacing = kDefaultStiffSpacing;
  CDoubleArray positions;
  // The positions are distances from S1 along dir1, so the first strut alone decides how many
  // stiffeners there are.
  GetDoubleDist(&positions, dLen, dSpacing, bCenter);
  // Fetched once before the loop so that all stiffeners of this run share one group.
  strGroup = pStep->GetGroupNameData(pStep->m_mapHStiffner, CString("수평보강재 그룹"));
  for (INT_PTR i = 0; i < positions.GetSize(); ++i)
  {
    CKsarHStiffner* pStiff = pStep->AddDataHStiffner(CString(), strGroup);
    if (!pStiff)
      continue;
    pStiff->SetIdxDB(nIdxDB);
    const CVector A = S1 + dir1 * positions.GetAt(i);
    // The foot on the second strut's line makes the stiffener square to that strut, even where the
    // two struts are not parallel.
    const CVector B = GetXyzPerpendicularFoot(A, S2, dir2);
    pStiff->SetPositionStt(A);
    pStiff->SetPositionEnd(B);
    // The angle is taken from the axis points. The lift and lengthening below shift both ends
    // alike or move them along the same line, so the direction used here still holds afterwards.
    pStiff->SetBetaAngle(GetAngStrut(S1, E1, (A - B).Normalized()));
    // Comes last because it reads back the two positions set above and moves them.
    SetPosHStiffnerAtStrut(nTempObj, strStepKey, strStrutKey1, strStrutKey2, pStiff);
  }
}

// Moves a stiffener from the strut axes to the top or bottom of the struts and lengthens it at
// both ends. It works on the positions already stored, so a second call would lift and lengthen
// again.
void CKsarDataStd::SetPosHStiffnerAtStrut(LONG nTempObj, const CString& strStepKey,
                                          const CString& strStrutKey1, const CString& strStrutKey2,
                                          CKsarHStiffner* pStiff) const
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  const CKsarSppStep* pStep =
      pTempObj && GetDBDefaultOfTemp(pTempObj) ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarStrut* pStrut1 = pStep ? pStep->GetDataStrut(strStrutKey1) : nullptr;
  const CKsarStrut* pStrut2 = pStep ? pStep->GetDataStrut(strStrutKey2) : nullptr;
  // Both struts must have a section although only the first one's depth is read, and without them
  // the stiffener stays on the axes.
  if (!pStiff || !pStrut1 || !pStrut2 || !pStrut1->GetDBMatBeam() || !pStrut2->GetDBMatBeam())
    return;
  // Half the section depth in metres: a 300 mm deep strut gives 0.15 m from its axis to its face.
  const double h = pStrut1->GetDBMatBeam()->m_dH * kMPerMm * 0.5;
  const BOOL bBottom = pTempObj->IsHStiffnerBottom();
  const CVector vLift = kUp * (bBottom ? -h : h);
  CVector A = pStiff->GetPositionStt() + vLift;
  CVector B = pStiff->GetPositionEnd() + vLift;
  pStiff->SetBottomAtStrut(bBottom ? 1 : 0);
  // Taken before either end moves, so both added lengths run along the same line.
  const CVector u = (B - A).Normalized();
  A = A - u * (pTempObj->GetHStiffnerAddLenStt() * kMPerMm);
  B = B + u * (pTempObj->GetHStiffnerAddLenEnd() * kMPerMm);
  pStiff->SetPositionStt(A);
  pStiff->SetPositionEnd(B);
}

// Slope of a strut: the angle between its direction and the same direction with the rise taken
// out. A level strut gives 0, and one rising 1 m per metre gives 45 or 315, depending on which
// side the normal points to.
double CKsarDataStd::GetAngStrut(const CVector& p1, const CVector& p2, const CVector& vNormal)
{
  const CVector a = (p2 - p1).Normalized();
  const CVector b = (CVector(p2.x, p2.y, p1.z) - p1).Normalized();
  return AngleDegrees(a, b, vNormal);
}

// Plan angle between the strut and the X axis, so a strut running along +X gives 0.
double CKsarDataStd::GetBetaAngVStiffner(const CVector& p1, const CVector& p2)
{
  return AngleDegrees((p2 - p1).Normalized(), CVector(1.0, 0.0, 0.0), kUp);
}

// Makes one vertical stiffener for each crossing on the upper strut. The end is derived from the
// start after placement, which keeps the member plumb, so the steps in the loop must keep their
// order.
void CKsarDataStd::SetDataDefaultVStiff(LONG nTempObj, LONG nIdxDB, const CString& strStepUpper,
                                        const CString& strStepLower, const CString& strStrutUpper,
                                        const CString& strStrutLower, int, CString& strGroup)
{
  const CKsarObj* pTempObj = GetTempObj(nTempObj);
  CKsarSppStep* pUpper = pTempObj ? pTempObj->GetDataSppStepKey(strStepUpper) : nullptr;
  const CKsarSppStep* pLower = pTempObj ? pTempObj->GetDataSppStepKey(strStepLower) : nullptr;
  if (!pUpper || !pLower)
    return;
  CVectorArray crossings;
  CStringArray keys;
  // The two arrays belong together by index: keys[i] names the horizontal stiffener that makes
  // crossings[i].
  pUpper->GetStrutCrossStiffner(strStrutUpper, -1, &crossings, &keys);
  const CKsarStrut* pStrut = pUpper->GetDataStrut(strStrutUpper);
  if (!pStrut || !pLower->GetDataStrut(strStrutLower))
    return;
  CVector pU1;
  CVector pU2;
  pUpper->GetVPosStrut(strStrutUpper, pU1, pU2);
  const CVector pL1 = pLower->GetVPosStrut(strStrutLower, 1);
  // Without a section the depth is 0 and the ends stay at the heights of the strut axes.
  const double H = pStrut->GetDBMatBeam() ? pStrut->GetDBMatBeam()->m_dH * kMPerMm : 0.0;
  const double dBeta = GetBetaAngVStiffner(pU1, pU2);
  strGroup = pUpper->GetGroupNameData(pUpper->m_mapVStiffner, CString("수직보강재그룹"));
  for (INT_PTR i = 0; i < crossings.GetSize(); ++i)
  {
    CKsarVStiffner* pStiff = pUpper->AddDataVStiffner();
    if (!pStiff)
      continue;
    // A crossing whose stiffener is gone leaves the new one with its defaults.
    const CString strHKey = i < keys.GetSize() ? keys.GetAt(i) : CString();
    if (!pUpper->GetDataHStiffner(strHKey))
      continue;
    pStiff->SetIdxDB(static_cast<int>(nIdxDB));
    pStiff->SetValue3(0);
    pStiff->SetBetaAngle(dBeta);
    pStiff->SetGroupName(strGroup);
    const CVector& vCross = crossings.GetAt(i);
    // Only the plan position comes from the crossing. The height is the strut's own, since
    // horizontal stiffeners sit half a depth above or below the axis.
    pStiff->SetPositionStt(CVector(vCross.x, vCross.y, pU1.z));
    // Needs the start and beta set above, because it shifts the one and adds to the other.
    SetPositionCrossForVStiff(pStiff, strStepUpper, strStrutUpper, strHKey);
    const CVector S = pStiff->GetPositionStt();
    const CVector T(S.x, S.y, pL1.z);
    const CVector u = (T - S).Normalized();
    // u points from the upper strut to the lower, so each end runs one strut depth past its axis.
    // With heights 5.0 and 2.0 and a depth of 0.3, the stiffener goes from 5.3 to 1.7.
    pStiff->SetPositionStt(S - u * H);
    pStiff->SetPositionEnd(T + u * H);
  }
}

// Shifts the start from the crossing point into one of nine places around it, by the site's place
// type. Only the start, beta and cardinal point change, and the caller must derive the end
// afterwards.
void CKsarDataStd::SetPositionCrossForVStiff(CKsarVStiffner* pStiff, const CString& strStepKey,
                                             const CString& strStrutKey, const CString& strHStiffKey) const
{
  const CKsarObj* pTempObj = pStiff ? pStiff->GetTempObj() : nullptr;
  const CKsarSppStep* pStep = pTempObj ? pTempObj->GetDataSppStepKey(strStepKey) : nullptr;
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(strStrutKey) : nullptr;
  const CKsarHStiffner* pHStiff = pStep ? pStep->GetDataHStiffner(strHStiffKey) : nullptr;
  if (!pStrut || !pHStiff)
    return;
  const CDBMatBeam* pStrutBeam = pStrut->GetDBMatBeam();
  const CDBMatBeam* pStiffBeam = pHStiff->GetDBMatBeam();
  // The factor turns millimetres into metres and halves them: a 300 mm flange gives 0.15.
  double a = pStrutBeam ? pStrutBeam->m_dB * 0.0005 : 0.0;
  const double b = pStiffBeam ? pStiffBeam->m_dB * 0.0005 : 0.0;
  double w = 0.0;
  if (!pStrut->IsSingleStrut())
  {
    // For a strut that is not single the reach across is a whole flange plus half the gap between
    // the beams. With 300 mm flanges and a 400 mm space, a + w is 0.3 + 0.2 = 0.5 m.
    a *= 2.0;
    const CKsarDBStrut* pType = pStrut->GetDBStrut();
    w = pType ? pType->m_dStrutSpace * 0.5 * kMPerMm : 0.0;
  }
  const CVector d0 = pStep->GetVDirStrut(strStrutKey, 0);
  const CVector d1 = pStep->GetVDirStrut(strStrutKey, 1);
  const CVector d2 = pStep->GetVDirStrut(strStrutKey, 2);
  CVector P = pStiff->GetPositionStt();
  const LONG t = pTempObj->GetVStiffPlaceType();
  // Types count from 1 while the table counts from 0. A type outside 1 to 9 leaves the start, beta
  // and cardinal point as they were.
  if (t >= 1 && t <= 9)
  {
    const CVStiffPlace& place = kVStiffPlaces[t - 1];
    pStiff->SetCardinalPoint(place.nCardinal);
    pStiff->SetBetaAngle(pStiff->GetBetaAngle() + place.dBeta);
    // Type 1 moves the start by -b along d0 and by a + w along d2, while type 5 leaves it on the
    // crossing.
    P = P + d0 * (place.dAlong * b) + d1 * (place.dLeft * (a + w)) + d2 * (place.dRight * (a + w));
  }
  pStiff->SetPositionStt(P);
}
