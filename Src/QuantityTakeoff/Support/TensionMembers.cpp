// The tension members of the support levels: earth-anchor drilling per ground class with the
// site's grout, cement, strand, head and plate records; rock bolts; tie cables and their bearing
// plates; soil nails. Members not in use are not taken off.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Sections/DBMatPlate.h"

#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

// Smallest length in metres that is taken off, also used as the lower limit for the number of
// cement bags.
constexpr double kQuantityTolerance = 0.00001;
// Upper limit on the ground classes read from the length array; further entries are left out.
constexpr int kClasses = 4;
// One metre of the 0.105 m hole holds π / 4 × 0.105² ㎥; the free length takes twice, the bond
// length three times that; one ㎥ of grout takes 1303 / 40 bags of cement.
constexpr double kGroutPerMetre = 0.008659014751456867;
constexpr double kGroutFree = 0.017318029502913734;
constexpr double kGroutBond = 0.0259770442543706;
constexpr double kBagsPerCubicMetre = 1303.0 / 40.0;

} // namespace

// Returns null when the wale, the site object or the wall is not found. Anchors are then left out,
// while rock bolts carry on without a wall.
const CKsarRetainingWall* CKsarOutBMObj::WallOfWale(const CKsarSppStep& step, const CString& strWale) const
{
  const CKsarWale* pWale = step.GetWale(strWale);
  return pWale && m_pTempObj ? m_pTempObj->GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
}

// Works in two stages. The loop writes drilling records (100) for each anchor and ground class and
// sums the lengths; after it, the site-wide records (101) are built from the averages and the
// anchor count.
void CKsarOutBMObj::MakeBMEarthAnchor()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  // The count and the three sums must cover the same anchors, or the averages below would be off.
  // The sums are in millimetres and are converted after the loop.
  int n = 0;
  double Sf = 0.0;
  double Sb = 0.0;
  double Ss = 0.0;
  CBMDataTempList& list = m_arrBMData[kEarthAnchor];
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(step.m_mapEarthAnchor))
    {
      if (!anchor.GetUse())
        continue;
      // Tested before the count, so an anchor without a wall enters neither the sums nor the
      // drilling records.
      const CKsarRetainingWall* pWall = WallOfWale(step, anchor.GetKeyDataWale());
      if (!pWall)
        continue;
      // Its lengths are catalogue and wall data: they count with the anchor whatever the ground.
      ++n;
      Sf += anchor.GetLenFree();
      Sb += anchor.GetLenBond();
      Ss += pWall->GetLenAnchorSafe(step.GetKey(), anchor.GetKeyDataWale(), anchor.GetKey());
      CVector head;
      CVector tip;
      // From here on a failed step costs the anchor only its drilling records; it already counts
      // in the averages and in the site records.
      if (!step.GetVPosEarthAnchor(anchor.GetKey(), pWall->GetKey(), head, tip))
        continue;
      const double L = (tip - head).GetLength();
      // Written as a negated "greater than", so a length that is not a number is rejected as well.
      if (!(L > kQuantityTolerance))
        continue;
      // Turns the angle to point downwards. An angle of 30 becomes 330 degrees, with cosine 0.866
      // and sine -0.5, so a 10 m anchor ends 8.66 m out and 5 m below its head.
      const double a = (360.0 - anchor.GetAngle()) * kRadiansPerDegree;
      // Called only while the anchor's key is empty, and before the column is looked up.
      if (anchor.GetKeyGeoColEtt().IsEmpty())
        data.SetGeoEttAtStand(m_pTempObj, 3, step.GetKey(), anchor.GetKey());
      const auto pCol = data.GetGeoColSecInfo(head, 1, anchor.GetGroundTopEL());
      if (!pCol)
        continue;
      CDoubleArray lengths;
      // The section runs from the head along the sloping anchor, so the lengths returned are split
      // by ground class over the line of the hole.
      data.GetHeightSecDig(pCol.get(), CDPoint(0, head.z), CDPoint(L * std::cos(a), head.z + L * std::sin(a)),
                           &lengths);
      // The position in the array is the ground class itself: it goes into the record as small
      // class and selects the class name.
      for (int i = 0; i < lengths.GetSize() && i < kClasses; ++i)
      {
        if (!(lengths[i] > kQuantityTolerance))
          continue;
        CBMDataTemp r = bm::NewRecord(100);
        r.m_nIdxSmallClass = i;
        r.m_strSize[0] = CKsarDataStd::GetStrDigType(i, 1);
        r.m_strSize[2] = bm::LevelText(step);
        r.m_strPartName = GetSoilNameBM(*pWall);
        r.m_strSection = anchor.GetStrType();
        r.m_nLevelTotal = 2;
        r.m_nLevelMerge = 2;
        r.m_nUnitCode = 5;
        r.m_strUnit = "m";
        r.m_strRemark = "도면 앵커천공표 참조";
        bm::AddMeasured(list, r, bm::LengthText(lengths[i]), lengths[i]);
      }
    }
  }
  // Without a counted anchor there is nothing to record, and the averages below would divide by
  // zero.
  if (n == 0)
    return;

  // Average per anchor in metres. Three anchors with free lengths of 5000, 6000 and 7000 mm sum to
  // 18000 mm and give 6.000 m.
  const double Lf = Sf * kMPerMm / n;
  const double Lb = Sb * kMPerMm / n;
  const double Ls = Ss * kMPerMm / n;
  CBMDataTemp grout = bm::NewRecord(101);
  // The safety length Ls enters only this text. The grout volumes below are worked out from the
  // free and bond lengths.
  grout.m_strSize[0].Format(" * 평균 천공장 : %.3f m", Ls + Lb + Lf);
  grout.m_strSize[1].Format(" * 평균 자유장 : %.3f m", Lf);
  grout.m_strSize[2].Format(" * 평균 정착장 : %.3f m", Lb);
  grout.m_strSize[3] = "그라우팅";
  grout.m_nLevelMerge = 5;
  grout.m_nUnitCode = 0;
  grout.m_strUnit = "㎥";
  CString strShown;
  // For 10 anchors with 6 m free and 4 m bond length, Va is 0.866, Vb 1.039 and Vc 1.039 ㎥, 2.944
  // ㎥ in all. The three parts go in as separate measures of the same grout record.
  const double Va = (Lb + Lf) * n * kGroutPerMetre;
  strShown.Format("π / 4 x 0.105² x %.3f x %d본", Lb + Lf, n);
  bm::AddMeasured(list, grout, strShown, Va);
  const double Vb = n * Lf * kGroutFree;
  strShown.Format("π / 4 x 0.105² x %.3f x 2배 x %d본", Lf, n);
  bm::AddMeasured(list, grout, strShown, Vb);
  const double Vc = n * Lb * kGroutBond;
  strShown.Format("π / 4 x 0.105² x %.3f x 3배 x %d본", Lb, n);
  bm::AddMeasured(list, grout, strShown, Vc);

  const double G = Va + Vb + Vc;
  // Rounded up because cement comes in whole bags: 2.944 ㎥ × 32.575 gives 95.9 and so 96 bags.
  const double dBags = RoundUp(G * kBagsPerCubicMetre, 0);
  // If all free and bond lengths are zero, so is the volume, and no cement line is written.
  if (dBags > kQuantityTolerance)
  {
    CBMDataTemp cement = bm::NewRecord(101);
    cement.m_strSize[0] = "시멘트량";
    cement.m_nUnitCode = 3;
    cement.m_strUnit = "포대";
    cement.m_nLevelTotal = static_cast<int>(GetLevelTotal(101));
    strShown.Format("%.3f x 1303 / 40", G);
    bm::AddMeasured(list, cement, strShown, dBags);
  }
  const struct
  {
    const char* text;
    const char* unit;
  } items[] = {{"PC연선 제작설치", "공"}, {"PC콘조립 및 인장", "공"}, {"지압판제작", "EA"}};
  // Strand, head assembly and bearing plate each count once per anchor, so all three use n.
  for (const auto& item : items)
  {
    CBMDataTemp r = bm::NewRecord(101);
    r.m_strSize[0] = item.text;
    r.m_nUnitCode = 3;
    r.m_strUnit = item.unit;
    r.m_nLevelTotal = 2;
    bm::AddCounted(list, r, n);
  }
}

// Adds one counted record for each bolt in use. The wall is optional: without one, an empty wall
// key is passed for the position and the part name is not set.
void CKsarOutBMObj::MakeBMRockBolt()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (CKsarRockBolt& bolt : SmartItems<CKsarRockBolt>(step.m_mapRockBolt))
    {
      CVector head;
      CVector tip;
      const CKsarDBRockBolt* pDB = bolt.GetDBRockBolt();
      const CKsarRetainingWall* pWall = WallOfWale(step, bolt.GetKeyDataWale());
      // The tests stop at the first failure, so the position is asked for only when the bolt is in
      // use and has a type.
      if (!bolt.GetUse() || !pDB ||
          !step.GetVPosRockBolt(bolt.GetKey(), pWall ? pWall->GetKey() : CString(), head, tip, 1, 1))
        continue;
      if (bolt.GetKeyGeoColEtt().IsEmpty())
        data.SetGeoEttAtStand(m_pTempObj, 4, step.GetKey(), bolt.GetKey());
      const auto pCol = data.GetGeoColSecInfo(head, 1);
      if (!pCol)
        continue;
      CBMDataTemp r = bm::NewRecord(102);
      r.m_strSize[0].Format("L=%.3fm", pDB->m_dLength);
      r.m_strSize[2] = bm::LevelText(step);
      if (pWall)
        r.m_strPartName = GetSoilNameBM(*pWall);
      r.m_nLevelTotal = 2;
      r.m_nLevelMerge = 2;
      r.m_nUnitCode = 3;
      r.m_strUnit = "공";
      // The column is chosen at the bolt's head, but the boring name is read at the elevation of
      // its tip, rounded to one decimal: 12.34 is looked up as 12.3.
      r.m_strRemark = pCol->GetBoringNameAtEL(RoundHalfUp(tip.z, 1));
      bm::AddCounted(m_arrBMData[kRockBolt], r, 1);
    }
  }
}

void CKsarOutBMObj::MakeBMTieCable()
{
  if (!m_pTempObj)
    return;
  CBMDataTempList& list = m_arrBMData[kTieCable];
  // All cables first, then all plates.
  for (int pass = 0; pass < 2; ++pass)
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
      for (const CKsarTieCable& cable : SmartItems<const CKsarTieCable>(step.m_mapTieCable))
      {
        if (!cable.GetUse())
          continue;
        if (pass == 0)
        {
          const CKsarDBTieRod* pDB = cable.GetDBTieCable();
          // A missing cable type drops only the cable record; the second pass can still take off
          // its plates.
          if (!pDB)
            continue;
          CBMDataTemp r = bm::NewRecord(103);
          r.m_strSize[0].Format("%s,L=%.3f m", pDB->m_strName.GetString(), cable.GetLength());
          r.m_nUnitCode = 3;
          r.m_strUnit = "개소";
          bm::AddCounted(list, r, 1);
          // Keeps the first pass away from the plate code below.
          continue;
        }
        const CDBMatPlate* pPlate = cable.GetDBMatPlate();
        if (!pPlate)
          continue;
        CBMDataTemp r = bm::NewRecord(104);
        r.m_strSize[0].Format("PL-%gx%gx%g", pPlate->m_dH, pPlate->m_dB, pPlate->m_dT);
        r.m_nUnitCode = 3;
        r.m_strUnit = "EA";
        bm::AddCounted(list, r, 2); // one plate at each end
      }
}

// Soil nails have no list of their own here: their metres go to the general list under code 31. A
// nail needs both end points, since its length is the straight distance between them.
void CKsarOutBMObj::MakeBMSoilNail()
{
  if (!m_pTempObj)
    return;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
    for (const CKsarSoilNail& nail : SmartItems<const CKsarSoilNail>(step.m_mapSoilNail))
    {
      CVector s;
      CVector e;
      if (!nail.GetUse() || !nail.GetBeamPosStt(s) || !nail.GetBeamPosEnd(e))
        continue;
      const double L = (e - s).GetLength();
      if (!(L > kQuantityTolerance))
        continue;
      CBMDataTemp r = bm::NewRecord(31);
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      bm::AddMeasured(m_arrBMData[kGeneral], r, bm::LengthText(L), L);
    }
}
