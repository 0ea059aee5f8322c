// CKsarOutBMObj::MakeBMSidePile: driving after boring, casing tubes per section, refilling of the
// bored holes, trimming of the pile heads, pulling and joints of the H side piles, from the boring
// records and per-wall values of the pre-pass.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"
#include "Wall/SidePileWalls.h"

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallGround.h"

#include <cmath>
#include <functional>

namespace
{

constexpr double kDiameterTolerance = 0.1; // mm

} // namespace

// AddSidePilePunching must have run first: it writes the code 12 records that AddCasingTube sums
// and the arrays that the refill and joint steps read. AddPunchingGround goes before AddCasingTube
// because that one also looks up code 13.
void CKsarOutBMObj::MakeBMSidePile()
{
  AddPunchingGround();
  AddCasingTube();
  AddSidePileRefill();
  AddSidePileCopping();
  AddHPilePicking();
  AddHPileJoint();
}

bool CKsarOutBMObj::CanBuildSidePiles() const
{
  return m_pTempObj && m_pTempObj->GetDataStd();
}

// A record of the code per side-pile wall and section with applied piles: line 1 the section text,
// the part name and member key of the wall; fill completes and appends it (n the applied pile count
// of that section, i the entry's index among SidePileWalls).
void CKsarOutBMObj::ForEachSidePileWall(
    LONG nCode, const std::function<void(CBMDataTemp&, LONG n, INT_PTR i, const CKsarRetainingWall&)>& fill)
{
  if (!CanBuildSidePiles())
    return;
  const auto walls = bm::SidePileWalls(*m_pTempObj, m_sArrSortedSoilKey);
  for (std::size_t i = 0; i < walls.size(); ++i)
  {
    const LONG n = static_cast<LONG>(walls[i].pileKeys.size());
    // An entry without piles is passed over, yet i keeps its place: with the second of three
    // entries empty, fill sees 0 and 2, which still match the arrays filled by
    // AddSidePilePunching.
    if (n <= 0)
      continue;
    CBMDataTemp r = bm::NewRecord(nCode);
    r.m_strSize[0] = walls[i].strSection;
    r.m_strPartName = GetSoilNameBM(*walls[i].pWall);
    r.m_strMemberKey = walls[i].pWall->GetKey();
    fill(r, n, static_cast<INT_PTR>(i), *walls[i].pWall);
  }
}

void CKsarOutBMObj::AddPunchingGround()
{
  // The pointer may be null here; the lambda reads it only after ForEachSidePileWall has checked
  // m_pTempObj through CanBuildSidePiles.
  const CKsarOptBMData* pOptions = m_pTempObj ? m_pTempObj->GetPtrTmpOptBMData() : nullptr;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  ForEachSidePileWall(13,
                      [&](CBMDataTemp& r, LONG n, INT_PTR, const CKsarRetainingWall&)
                      {
                        if (pOptions->m_bPileDrivingLen)
                        {
                          // 12 piles with 1.5 m each give 18 m, shown as 12 x 1.50. With the
                          // option off the record counts piles instead of metres.
                          const double q = n * pOptions->m_dPileDrivingLen;
                          r.m_nUnitCode = 5;
                          r.m_strUnit = "m";
                          r.m_strRemark = "항타길이로 산출";
                          // The count and the driven length of each pile, so the metres read as such.
                          CString f;
                          f.Format("%d x %.2f", static_cast<int>(n), pOptions->m_dPileDrivingLen);
                          bm::AddMeasured(list, r, f, q);
                          return;
                        }
                        r.m_nUnitCode = 3;
                        r.m_strUnit = "본";
                        r.m_strRemark = "천공 파일 본수";
                        bm::AddCounted(list, r, static_cast<int>(n));
                      });
}

void CKsarOutBMObj::AddCasingTube()
{
  if (!CanBuildSidePiles() || m_sArrSortedSoilKey.GetSize() == 0)
    return;
  const double D = GetCasingDiameterSidePile();
  CStringArray texts;
  // Walls can share a section, and GetDigData with mode 1 sums a section over all walls. Listing
  // each text once keeps a shared section from being counted again for each wall.
  for (const bm::SidePileWall& w : bm::SidePileWalls(*m_pTempObj, m_sArrSortedSoilKey))
  {
    bool bSeen = false;
    for (INT_PTR i = 0; i < texts.GetSize() && !bSeen; ++i)
      bSeen = texts[i] == w.strSection;
    if (!bSeen)
      texts.Add(w.strSection);
  }
  CLongArray codes;
  codes.Add(12);
  codes.Add(13);
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (INT_PTR i = 0; i < texts.GetSize(); ++i)
  {
    // Class 0 is the boring in soil; a section without any gets no casing record, even if it has
    // weathered-rock records.
    const double dSoil = GetDigData(codes, 0, texts[i], 1);
    if (!(dSoil > 0.0))
      continue;
    // GetDigCaesingAdd adds to this count, so it starts at 0 for each section.
    LONG nCount = 0;
    const double dAdd = GetDigCaesingAdd(codes, texts[i], 1, nCount);
    CBMDataTemp r = bm::NewRecord(14);
    if (std::fabs(D) > kDiameterTolerance)
      r.m_strSize[0].Format("D%.2f㎜", D);
    r.m_strSize[3] = texts[i];
    r.m_nUnitCode = 5;
    r.m_strUnit = "m";
    // The record can cover several walls, so it carries the last of the sorted wall keys.
    r.m_strMemberKey = m_sArrSortedSoilKey[m_sArrSortedSoilKey.GetSize() - 1];
    // With 120 m in soil, 3 records in class 1 and 0.5 m extra, the text reads 120.000 + 0.500 x 3
    // and the result is 121.5 m.
    if (dAdd > 0.0)
    {
      r.m_strShowFormula.Format("%.3f + %.3f x %d", dSoil, GetCasingAddWeatheredRock(),
                                static_cast<int>(nCount));
      r.m_strRemark = "토사 천공 길이 + 풍화암추가길이";
    }
    else
    {
      r.m_strShowFormula = bm::LengthText(dSoil);
      r.m_strRemark = "토사 천공 길이";
    }
    bm::AddMeasured(list, r, r.m_strShowFormula, dSoil + dAdd);
    // Empties the calc formula of the record just appended, the last in the list.
    list.GetAt(list.GetSize() - 1)->m_strCalcFormula.Empty();
  }
}

void CKsarOutBMObj::AddSidePileRefill()
{
  CBMDataTempList& list = m_arrBMData[kGeneral];
  ForEachSidePileWall(15,
                      [&](CBMDataTemp& r, LONG n, INT_PTR i, const CKsarRetainingWall&)
                      {
                        // An entry past the end of the array, or without a net length above 0,
                        // gets no refill.
                        if (i >= m_dArrSidePileLength.GetSize() || !(m_dArrSidePileLength[i] > 0.0))
                          return;
                        r.m_nUnitCode = 5;
                        r.m_strUnit = "m";
                        r.m_strRemark = "총 천공 길이";
                        // One record per pile, each with the mean net length of the entry: 3 piles
                        // at 10.2 m add up to 30.6 m.
                        for (LONG k = 0; k < n; ++k)
                          bm::AddMeasured(list, r, m_sArrSidePileText[i], m_dArrSidePileLength[i]);
                      });
}

void CKsarOutBMObj::AddSidePileCopping()
{
  CBMDataTempList& list = m_arrBMData[kGeneral];
  ForEachSidePileWall(16,
                      [&](CBMDataTemp& r, LONG n, INT_PTR, const CKsarRetainingWall&)
                      {
                        r.m_nUnitCode = 3;
                        r.m_strUnit = "본";
                        r.m_strRemark = "총 파일 본수";
                        bm::AddCounted(list, r, static_cast<int>(n));
                      });
}

void CKsarOutBMObj::AddHPilePicking()
{
  // The order of the tests matters: the options are read through m_pTempObj, which
  // CanBuildSidePiles has to find set first.
  if (!CanBuildSidePiles() || !m_pTempObj->GetPtrTmpOptBMData()->m_bHPilePulling)
    return;
  CBMDataTempList& list = m_arrBMData[kGeneral];
  ForEachSidePileWall(17,
                      [&](CBMDataTemp& r, LONG n, INT_PTR, const CKsarRetainingWall&)
                      {
                        r.m_nUnitCode = 3;
                        r.m_strUnit = "본";
                        r.m_strRemark = "천공 파일 본수";
                        bm::AddCounted(list, r, static_cast<int>(n));
                      });
}

void CKsarOutBMObj::AddHPileJoint()
{
  if (!CanBuildSidePiles())
    return;
  const double J = GetHPileJointLength();
  CBMDataTempList& list = m_arrBMData[kGeneral];
  ForEachSidePileWall(18,
                      [&](CBMDataTemp& r, LONG, INT_PTR i, const CKsarRetainingWall& wall)
                      {
                        // AddSidePilePunching counts no joints when J is not above 0, so this test
                        // comes first; the count test below would otherwise drop the wall without
                        // a note.
                        if (!(J > 0.0))
                        {
                          AddNote(wall.GetKey(), "H-PILE 이음 길이가 0 이하여서 이음을 산출하지 않았습니다.");
                          return;
                        }
                        if (i >= m_dArrSidePileCount.GetSize() || m_dArrSidePileCount[i] == 0.0)
                          return;
                        // ForEachSidePileWall has filled in the part name; joint records go
                        // without one.
                        r.m_strPartName.Empty();
                        r.m_nUnitCode = 3;
                        r.m_strUnit = "개소";
                        r.m_strRemark.Format("L = %.3fm 마다", J);
                        // The count is a sum of whole numbers from std::floor, so the cast cuts
                        // off no fraction.
                        bm::AddCounted(list, r, static_cast<int>(m_dArrSidePileCount[i]));
                      });
}
