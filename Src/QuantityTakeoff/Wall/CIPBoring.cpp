// CKsarOutBMObj::AddCIP: the boring of the holes of a C.I.P segment that carry no H-pile, per
// ground class and drilling-vibration zone, and the queries the C.I.P work items build on: the
// recorded boring of a wall, its C.I.P height and the total bored length with the H-pile holes.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"

#include "Text/Rounding.h"

#include <cmath>
#include <utility>

namespace
{

// Upper limit on the ground classes read from the length array, for the records and for the height
// queries alike.
constexpr int kClasses = 4;
constexpr double kMinClassLength = 0.1; // m, a shorter class length is not recorded
// Used by the height query, which thus also counts class lengths too short for a boring record of
// their own.
constexpr double kQuantityTolerance = 1e-5;

// Plan distance of the segment's upper start from the wall's upper start.
double StartDistance(const CKsarRetainingWall& wall, const CKsarRetainingWallBit& bit)
{
  // Measured in x and y only, so a step in the top level does not lengthen it. A segment without
  // upper points counts as starting at the wall's start.
  CVectorArray upper;
  bit.GetVecArrUpper(upper);
  if (upper.GetSize() == 0)
    return 0.0;
  const CVector S = wall.GetIPUpper(TRUE);
  return std::hypot(upper[0].x - S.x, upper[0].y - S.y);
}

// The higher and the lower point where the vertical line at mid-length cuts the segment.
bool MidCut(const CKsarRetainingWall& wall, const CKsarRetainingWallBit& bit, CVector& top, CVector& bottom)
{
  // The cut is given as a distance along the wall, so half the segment is added to its start: a 6
  // m segment starting at 4 m is cut at 7 m. Returns false when there is no cut, and the points
  // must then not be used.
  const double L = RoundHalfUp(bit.GetLength(1), 3);
  if (!bit.GetDistVector(StartDistance(wall, bit) + L * 0.5, top, bottom))
    return false;
  // Puts the points in order by elevation, since the callers treat the first as the top of the
  // boring.
  if (top.z < bottom.z)
    std::swap(top, bottom);
  return true;
}

} // namespace

// Reads the options without testing m_pTempObj, so the caller must have done that. The depth is
// written even when the result is false; only the result tells whether it applies.
bool CKsarOutBMObj::IsTrenchDigging(double& dDepth) const
{
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  dDepth = options.m_dLineDiggingDepth;
  return options.m_bLineDigging != 0;
}

// Both values are divisors in the hole count, so every method that divides by them tests this
// first.
bool CKsarOutBMObj::HasCIPDivisors(const CKsarDBRetainingWall& db)
{
  return db.m_dThick > 0.0 && db.m_dSpace > 0.0;
}

// Entry point for one segment: it checks that the segment is C.I.P with usable divisors, finds its
// cut at mid-length and hands both to the overload below.
void CKsarOutBMObj::AddCIP(const CString& strWall, const CString& strBit)
{
  CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  CKsarRetainingWallBit* pBit = pWall ? pWall->GetBit(strBit) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataBit(strBit) : nullptr;
  if (!pBit || !pDB || pDB->m_nWallKind != kWallKindCIP)
    return;
  if (!HasCIPDivisors(*pDB))
  {
    AddNote(GetSoilNameBM(*pWall), "C.I.P 직경 또는 H-PILE 간격이 0 이하여서 C.I.P 수량을 산출하지 않습니다");
    return;
  }
  CVectorArray points;
  GetMatchPosPunchingOsillation(pBit, points);
  // Two or more points mean that the segment is handled piece by piece. The return matters: going
  // on would take off the whole segment a second time.
  if (points.GetSize() >= 2)
  {
    AddCIPbyPunchingOsillation(strWall, strBit, points);
    return;
  }
  const double L = RoundHalfUp(pBit->GetLength(1), 3);
  const double H = RoundHalfUp((pBit->GetHeight(1) + pBit->GetHeight(0)) * 0.5, 3);
  CVector top;
  CVector bottom;
  if (!MidCut(*pWall, *pBit, top, bottom))
    return;
  CVectorArray cut;
  cut.Add(top);
  cut.Add(bottom);
  AddCIP(pWall, pBit, L, H, cut);
  MakeBMCIPChamfer(strWall, strBit);
}

// Records the boring of a stretch of the given width. Ground and zone are read at the top of the
// cut and taken to hold over the whole width.
void CKsarOutBMObj::AddCIP(CKsarRetainingWall* pWall, CKsarRetainingWallBit* pBit, double dWidth, double,
                           const CVectorArray& cut)
{
  if (!pWall || !pBit || cut.GetSize() < 2 || !m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarDBRetainingWall* pDB = pWall->GetDBDataBit(pBit->GetKey());
  if (!pDB || !HasCIPDivisors(*pDB))
    return;
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  const CVector top = cut[0];
  // Only the first and last points are used; those between them do not affect the depth.
  const CVector bottom = cut[cut.GetSize() - 1];
  const LONG nZone = GetIndexPunchingOsillation(top);
  const CString strZone = nZone != 0 ? GetStringOscillation(nZone) : CString();
  const auto pCol = data.GetGeoColSecInfo(top, 1);
  if (!pCol)
    return;
  CDoubleArray lengths;
  // Both points have the same horizontal position, so the lengths are measured straight down.
  data.GetHeightSecDig(pCol.get(), CDPoint(0, top.z), CDPoint(0, bottom.z), &lengths);
  const double D = pDB->m_dThick;
  const double S = pDB->m_dSpace;
  CString strBase;
  strBase.Format("%.3f / %.3f - %.3f / %.3f", dWidth, D, dWidth, S);
  double dTrench = 0.0;
  const bool bTrench = IsTrenchDigging(dTrench);
  for (int i = 0; i < lengths.GetSize() && i < kClasses; ++i)
  {
    double l = lengths[i];
    if (!(l > kMinClassLength))
      continue;
    CString strSuffix;
    // The trench comes off the soil class (0) only. With a trench of 1.0 m, 3.0 m of soil leaves
    // 2.0 m to bore; 1.05 m leaves 0.05 m, which is below the limit and gives no record.
    if (i == 0 && bTrench)
    {
      l -= dTrench;
      strSuffix.Format(" : 줄파기%.1fm 제외", dTrench);
      // A soil length the trench takes away is no boring.
      if (!(l > kMinClassLength))
        continue;
    }
    CBMDataTemp r = bm::NewRecord(67);
    r.m_strBigClass += " " + strZone;
    r.m_nIdxMidClass = static_cast<int>(nZone);
    r.m_strMidClass = pDB->m_pBeam ? pDB->m_pBeam->m_strName : CString();
    r.m_nIdxSmallClass = i;
    r.m_strSize[0] = CKsarDataStd::GetStrDigType(i, 1);
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    r.m_strMemberKey = pWall->GetKey();
    r.m_strPartName = GetSoilNameBM(*pWall);
    // The remark explains the formula, and any trench deduction, once on the soil record; the
    // other classes go without it.
    if (i == 0)
      r.m_strRemark = "(총천공개소-HPILE개소)*굴착깊이" + strSuffix;
    r.m_nLevelTotal = static_cast<int>(GetLevelTotal(67));
    CString strShown;
    strShown.Format("(%s) x %.3f", strBase.GetString(), l);
    // All holes less those with an H-pile, times the class length. A width of 6.0 with a diameter
    // of 0.4 and a pile spacing of 2.0 gives 15 - 3 = 12 holes, and 5 m of ground makes 60 m. The
    // hole count is not rounded, so fractions carry through.
    bm::AddMeasured(m_arrBMData[kCIPWall], r, strShown, (dWidth / D - dWidth / S) * l);
  }
}

// Bored height of one segment at mid-length. A negative nClass sums all classes, another value
// picks just that one; a segment that is not C.I.P or has no cut gives 0.
double CKsarOutBMObj::GetHeightDigCIP(const CString& strWall, const CString& strBit, LONG nClass) const
{
  CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarRetainingWallBit* pBit = pWall ? pWall->GetBit(strBit) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataBit(strBit) : nullptr;
  CVector top;
  CVector bottom;
  if (!pBit || !pDB || pDB->m_nWallKind != kWallKindCIP || !MidCut(*pWall, *pBit, top, bottom))
    return 0.0;
  const CKsarDataStd& data = *m_pTempObj->GetDataStd();
  const auto pCol = data.GetGeoColSecInfo(top, 1);
  if (!pCol)
    return 0.0;
  CDoubleArray lengths;
  data.GetHeightSecDig(pCol.get(), CDPoint(0, top.z), CDPoint(0, bottom.z), &lengths);
  double dSum = 0.0;
  bool bSoil = false;
  for (int i = 0; i < lengths.GetSize() && i < kClasses; ++i)
  {
    if ((nClass >= 0 && i != nClass) || !(lengths[i] > kQuantityTolerance))
      continue;
    dSum += lengths[i];
    // Remembers whether soil is part of the sum, since only then is the trench deducted. With 3 m
    // of soil, 2 m of class 1 and a 1 m trench, the result is 4 for all classes, 2 for class 0 and
    // 2 for class 1.
    bSoil = bSoil || i == 0;
  }
  double dTrench = 0.0;
  if (bSoil && IsTrenchDigging(dTrench))
    dSum -= dTrench;
  return dSum;
}

// Adds up the heights of the listed segments; it does not average them. Segments of another wall
// kind add nothing, and a missing wall gives 0 because the loop does not start.
double CKsarOutBMObj::GetHeightDigCIP(const CString& strWall, const CStringArray& bits, LONG nClass) const
{
  CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  double dSum = 0.0;
  for (INT_PTR i = 0; pWall && i < bits.GetSize(); ++i)
  {
    const CKsarDBRetainingWall* pDB = pWall->GetDBDataBit(bits[i]);
    if (pDB && pDB->m_nWallKind == kWallKindCIP)
      dSum += GetHeightDigCIP(strWall, bits[i], nClass);
  }
  return dSum;
}

// Reads back the code 67 records in the C.I.P list, so the borings of the wall must have been
// recorded before this is called. Records are matched by wall key and by the class name contained
// in the size text.
double CKsarOutBMObj::GetPuchingCIP(const CString& strWall, LONG nClass) const
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return 0.0;
  const CString strClass = CKsarDataStd::GetStrDigType(nClass, 1);
  const CBMDataTempList& list = m_arrBMData[kCIPWall];
  double dSum = 0.0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const CBMDataTemp& r = *list.GetAt(i);
    if (r.m_nCode == 67 && r.m_strMemberKey == strWall && r.m_strSize[0].Find(strClass.GetString()) >= 0)
      dSum += r.GetResult();
  }
  return dSum;
}

// Adds the H-pile holes, which AddCIP leaves out, to the recorded boring. For one 6 m segment with
// piles at 2.0 m and 5 m of depth, 3 piles give 15 m; with the 60 m recorded for the other 12
// holes this makes 75 m, the same as 15 holes of 5 m.
double CKsarOutBMObj::GetDiggingAllCIP(const CString& strWall, const CStringArray& bits) const
{
  CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataLast(kWallKindCIP) : nullptr;
  if (!pDB || !HasCIPDivisors(*pDB))
    return 0.0;
  const double L = RoundHalfUp(pWall->GetLength(1), 3);
  return GetPuchingCIP(strWall, -1) + L * GetHeightDigCIP(strWall, bits, -1) / pDB->m_dSpace;
}

// Number of holes without an H-pile over the whole wall, by the same formula as the boring and
// equally unrounded. A length of 6.0, diameter 0.4 and spacing 2.0 give 12.
double CKsarOutBMObj::GetResultCIPBase(const CKsarRetainingWall* pWall, const CKsarDBRetainingWall* pDB)
{
  if (!pWall || !pDB || !HasCIPDivisors(*pDB))
    return 0.0;
  const double L = RoundHalfUp(pWall->GetLength(1), 3);
  return L / pDB->m_dThick - L / pDB->m_dSpace;
}

// Written form of the count above. It rounds the length in the same way and must keep the same
// terms, so that the printed formula leads to the result. It only prints the divisors, so it does
// not test them.
CString CKsarOutBMObj::GetFormCIPBase(const CKsarRetainingWall* pWall, const CKsarDBRetainingWall* pDB)
{
  CString s;
  if (!pWall || !pDB)
    return s;
  const double L = RoundHalfUp(pWall->GetLength(1), 3);
  s.Format("%.3f / %.3f - %.3f / %.3f", L, pDB->m_dThick, L, pDB->m_dSpace);
  return s;
}

// The count for a single segment, with the segment's own length and type. It also checks the wall
// kind, which the version for a whole wall leaves to its caller.
double CKsarOutBMObj::GetResultCIPBase(const CKsarRetainingWallBit* pBit)
{
  const CKsarDBRetainingWall* pDB = pBit ? pBit->GetDBDataBit() : nullptr;
  if (!pDB || pDB->m_nWallKind != kWallKindCIP || !HasCIPDivisors(*pDB))
    return 0.0;
  const double L = RoundHalfUp(pBit->GetLength(1), 3);
  return L / pDB->m_dThick - L / pDB->m_dSpace;
}

// Written form for a single segment, empty when the segment has no type or is not C.I.P. It has to
// change together with the count above.
CString CKsarOutBMObj::GetFormCIPBase(const CKsarRetainingWallBit* pBit)
{
  CString s;
  const CKsarDBRetainingWall* pDB = pBit ? pBit->GetDBDataBit() : nullptr;
  if (!pDB || pDB->m_nWallKind != kWallKindCIP)
    return s;
  const double L = RoundHalfUp(pBit->GetLength(1), 3);
  s.Format("%.3f / %.3f - %.3f / %.3f", L, pDB->m_dThick, L, pDB->m_dSpace);
  return s;
}
