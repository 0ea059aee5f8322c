// The seven S.C.W builders: guide beams, drilling and injection per ground class, spoil, pile
// insertion, concrete chipping at the wales, pile-driver and mixer-plant moves. Each later builder
// reads what the earlier ones put in the S.C.W list, so they run in this order.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"

#include <cmath>
#include <functional>

namespace
{

// Ground classes run from 0 to 3. This count sizes classLength and bounds the loops over the
// classes.
constexpr int kClasses = 4;
constexpr double kZero = 1e-5;
constexpr double kMinLength = 0.1;          // m
constexpr double kDriverLength = 20.0;      // m of wall per pile-driver move
constexpr double kMixerPlantLength = 200.0; // m of wall per mixer plant

} // namespace

// The wall kind is read from the record of each segment, so a wall of mixed kinds hands over its
// S.C.W segments alone. Segments without a record are passed over.
void CKsarOutBMObj::ForEachSCWBit(const std::function<void(CKsarRetainingWall&, CKsarRetainingWallBit&,
                                                           const CKsarDBRetainingWall&)>& visit) const
{
  if (!m_pTempObj)
    return;
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_pTempObj->m_mapRetainingWall))
    for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(wall.GetMapBit()))
    {
      const CKsarDBRetainingWall* pDB = wall.GetDBDataBit(bit.GetKey());
      if (pDB && pDB->m_nWallKind == kWallKindSCW)
        visit(wall, bit, *pDB);
    }
}

// Sums the code 81 records already in the list, so it returns 0 until MakeBMSCWGuideBeam has run.
// The pile count and the driver and mixer-plant moves take their wall length from here.
double CKsarOutBMObj::GetSumBMDataSCWGuideBeam() const
{
  double dSum = 0.0;
  const CBMDataTempList& list = m_arrBMData[kSCWWall];
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list.GetAt(i)->m_nCode == 81)
      dSum += list.GetAt(i)->GetResult();
  return dSum;
}

// The spacing of the first S.C.W segment visited stands for the whole site. The walk does not stop
// early, so bFound keeps later segments from replacing it, even when that first spacing is 0.
// Without an S.C.W segment the result is 0.
double CKsarOutBMObj::dCTCForSCW() const
{
  bool bFound = false;
  double c = 0.0;
  ForEachSCWBit(
      [&](CKsarRetainingWall&, CKsarRetainingWallBit&, const CKsarDBRetainingWall& db)
      {
        if (!bFound)
          c = db.m_dSpace;
        bFound = true;
      });
  return c;
}

// Collects the heights at the first and last column positions of the S.C.W segments in one ground
// class. The array is cleared first, and FALSE means it stayed empty.
BOOL CKsarOutBMObj::GetHeightArrForForPungchingSCW(CDoubleArray& heights, LONG nClass)
{
  heights.RemoveAll();
  ForEachSCWBit(
      [&](CKsarRetainingWall& wall, CKsarRetainingWallBit& bit, const CKsarDBRetainingWall&)
      {
        CDoubleArray dists;
        bit.GetCipScwDistArray(dists);
        if (dists.GetSize() == 0 || GetStratumTypeAmongRetWallBit(wall, bit.GetKey()) != nClass)
          return;
        for (double d : {dists[0], dists[dists.GetSize() - 1]})
        {
          CVector top;
          CVector bottom;
          if (!bit.GetDistVector(d, top, bottom))
            continue;
          const double h = (top - bottom).GetLength();
          if (h != 0.0)
            heights.Add(h);
        }
      });
  return heights.GetSize() > 0;
}

// Volume per metre drilled: 100 m in class 1 give 7.5 ㎥, and 100 m in class 0, 2 or 3 give 10.8 ㎥.
double CKsarOutBMObj::GetQuantityForSandSoilSCW(LONG nClass)
{
  switch (nClass)
  {
  case 0:
  case 2:
  case 3:
    return 0.108;
  case 1:
    return 0.075;
  default:
    return 0.0;
  }
}

void CKsarOutBMObj::MakeBMSCWGuideBeam()
{
  CString strShown;
  double dSum = 0.0;
  ForEachSCWBit(
      [&](CKsarRetainingWall&, CKsarRetainingWallBit& bit, const CKsarDBRetainingWall&)
      {
        // Each length is rounded before it is added, so the total equals the sum of the printed
        // terms: two segments of 3.0004 m show 3.000 + 3.000 and give 6.000, not 6.001.
        const double L = RoundHalfUp(bit.GetLength(1), 3);
        strShown += strShown.IsEmpty() ? bm::LengthText(L) : " + " + bm::LengthText(L);
        dSum += L;
      });
  if (strShown.IsEmpty())
    return;
  CBMDataTemp r = bm::NewRecord(81);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  bm::AddMeasured(m_arrBMData[kSCWWall], r, strShown, dSum);
}

void CKsarOutBMObj::MakeBMSCWPunching()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const double c = RoundHalfUp(dCTCForSCW(), 3);
  if (std::fabs(c) <= kZero)
  {
    // A site without S.C.W walls also has spacing 0; the length test keeps it from getting this
    // note.
    if (GetSumBMDataSCWGuideBeam() > kZero)
      AddNote("S.C.W", "C.T.C 가 0 이어서 S.C.W 수량을 산출하지 않습니다");
    return;
  }
  // Each ground class is drilled over the columns of its own segments.
  double classLength[kClasses] = {};
  ForEachSCWBit(
      [&](CKsarRetainingWall& wall, CKsarRetainingWallBit& bit, const CKsarDBRetainingWall&)
      {
        const LONG g = GetStratumTypeAmongRetWallBit(wall, bit.GetKey());
        if (g < 0 || g >= kClasses)
        {
          AddNote(GetSoilNameBM(wall), "S.C.W 구간의 지층을 찾을 수 없어 천공 수량에서 제외합니다");
          return;
        }
        classLength[g] += RoundHalfUp(bit.GetLength(1), 3);
      });
  for (int g = 0; g < kClasses; ++g)
  {
    CDoubleArray heights;
    // Past this test heights holds at least one entry, which the division by its size below relies
    // on.
    if (!(classLength[g] > kZero) || !GetHeightArrForForPungchingSCW(heights, g))
      continue;
    CString strHeights;
    double dSum = 0.0;
    for (INT_PTR i = 0; i < heights.GetSize(); ++i)
    {
      strHeights += i == 0 ? bm::LengthText(heights[i]) : " + " + bm::LengthText(heights[i]);
      dSum += heights[i];
    }
    if (heights.GetSize() >= 2)
    {
      CString s;
      // The mean of the column heights: their sum in brackets over their count.
      s.Format("(%s) / %d", strHeights.GetString(), static_cast<int>(heights.GetSize()));
      strHeights = s;
    }
    const double mean = dSum / heights.GetSize();
    // With 9 m of wall at 0.45 m spacing, n is 20; column heights of 12 and 14 m have the mean 13,
    // so the record holds 260 m. n is kept to three decimals, not made a whole number.
    const double n = classLength[g] / c;
    const double n3 = RoundHalfUp(n, 3);
    CBMDataTemp r = bm::NewRecord(82);
    // MakeBMSCWSandSoil finds the drilled length of a class through this index.
    r.m_nIdxSmallClass = g;
    r.m_strSize[0] = CKsarDataStd::GetStrDigType(g, 0);
    r.m_strSize[2].Format("%.3f / %.3f = %.3f", classLength[g], c, n3);
    r.m_strSize[3] = strHeights;
    r.m_nLevelMerge = 2;
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    CString strShown;
    strShown.Format("%.3f x %.3f", n, mean);
    bm::AddMeasured(m_arrBMData[kSCWWall], r, strShown, n3 * mean);
  }
}

void CKsarOutBMObj::MakeBMSCWSandSoil()
{
  if (!m_pTempObj)
    return;
  CLongArray codes;
  codes.Add(82);
  for (int g = 0; g < kClasses; ++g)
  {
    const double Q = GetDigData(&m_arrBMData[kSCWWall], codes, g);
    if (std::fabs(Q) <= kZero)
      continue;
    const double f = GetQuantityForSandSoilSCW(g);
    CBMDataTemp r = bm::NewRecord(83);
    r.m_nUnitCode = 0;
    r.m_strUnit = "㎥";
    CString strShown;
    strShown.Format("%.3f x %.3f", Q, f);
    bm::AddMeasured(m_arrBMData[kSCWWall], r, strShown, f * Q);
  }
}

void CKsarOutBMObj::MakeBMSCWPileGround()
{
  const double c = dCTCForSCW();
  if (std::fabs(c) <= kZero)
    return;
  const double L = GetSumBMDataSCWGuideBeam();
  CBMDataTemp r = bm::NewRecord(84);
  r.m_nUnitCode = 3;
  r.m_strUnit = "본";
  CString strShown;
  strShown.Format("%.3f / %.3f", L, c);
  // Rounded to the nearest whole pile: 12.5 / 0.45 = 27.78 gives 28.
  bm::AddMeasured(m_arrBMData[kSCWWall], r, strShown, RoundHalfUp(L / c, 0));
}

void CKsarOutBMObj::MakeBMSCWConcreteCutting()
{
  if (!m_pTempObj)
    return;
  ForEachSCWBit(
      [&](CKsarRetainingWall& wall, CKsarRetainingWallBit& bit, const CKsarDBRetainingWall& db)
      {
        // The beam is dereferenced below, so a type without one is dropped here, along with
        // segments of 0.1 m or less and types without a spacing.
        if (!(RoundHalfUp(bit.GetLength(1), 3) > kMinLength) || !db.m_pStressBeam || !(db.m_dSpace > kZero))
          return;
        // The column's own diameter; half the spacing only when the type holds none.
        const double R = db.m_dThick > 0.0 ? db.m_dThick * 0.5 : db.m_dSpace * 0.5;
        // The factor 0.0005 halves the beam depth and turns mm into m: a depth of 300 becomes
        // 0.15.
        AddWaleTrimming(kSCWWall, 85, wall, bit.GetKey(), R, db.m_pStressBeam->m_dH * 0.0005, db.m_dSpace);
      });
}

// A part move counts as a whole one: 45 m of wall give 45 / 20 = 2.25, so 3 driver moves, and 45 /
// 200 = 0.225, so 1 mixer plant. Without guide-beam length no record is written.
void CKsarOutBMObj::AddSCWMoves(LONG nCode, double dPerMove)
{
  const double L = GetSumBMDataSCWGuideBeam();
  if (!m_pTempObj || !(L > kZero))
    return;
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_nUnitCode = 3;
  r.m_strUnit = "회";
  CString strShown;
  strShown.Format("%.3f / %.3f", L, dPerMove);
  bm::AddMeasured(m_arrBMData[kSCWWall], r, strShown, RoundUp(L / dPerMove, 0));
}

void CKsarOutBMObj::MakeBMSCWPileDrive()
{
  AddSCWMoves(86, kDriverLength);
}

void CKsarOutBMObj::MakeBMSCWMixerPlant()
{
  AddSCWMoves(87, kMixerPlantLength);
}
