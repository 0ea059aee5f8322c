// CKsarOutBMObj::MakeBMGrouting: the ground grouting of the site, kind by kind: the zones' stratum
// pieces sorted per ground class into the site's sort records, then drilling, injection, seal,
// manchette tube, plant and machinery records into the kind's own list.
#include "Site/KsarOutBMObj.h"

#include "Root/KsarOutBMStd.h"
#include "Site/BMRecord.h"

#include "Earthwork/KsarGrouting.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/EntityLink.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Site/TempJewon.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"

#include "BoringData.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"

#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{

// Turns the site's grouting zones into quantity records, one kind at a time. Each kind passes
// through MakeBMGroutingPunching, which for each ground class has SetCalcGroutingBM gather the
// matching stratum pieces into sort records and then writes drilling, injection and seal records
// from them. The sort records live in the site's shared work array, which is emptied before each
// refill and again at the end, so they must be read before the next class is gathered. Three kinds
// go on to plant and machinery moves, which depend on wall length instead of the sort records.
constexpr double kTolerance = 0.00001;
constexpr int kClasses = 4;
// Kinds run from 0 to 12 and are matched against the method number of a zone's database entry.
constexpr LONG kKinds = 13;
constexpr LONG kSGR = 0, kJSP = 1, kLW = 4;

// The highest (bTop) or lowest vertex of the polygon at the point's plan position; the point itself
// when the polygon has none there.
CVector FindSamePosXY(const CVector& point, const CVectorArray& polygon, bool bTop)
{
  const CVector* pFound = nullptr;
  for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
  {
    const CVector& v = polygon[i];
    // Each axis is compared separately, and height plays no part in the match.
    if (std::fabs(v.x - point.x) > kTolerance || std::fabs(v.y - point.y) > kTolerance)
      continue;
    if (!pFound || (bTop ? v.z > pFound->z : v.z < pFound->z))
      pFound = &v;
  }
  return pFound ? *pFound : point;
}

double PlanDistance(const CVector& a, const CVector& b)
{
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Each piece adds a start and an end height, so pieces weigh the same whatever their length:
// heights 4, 6, 8 and 10 give 28 / 4 = 7. A sort without heights gives 0.
double MeanHeight(const CGroutingSortBM& sort)
{
  const INT_PTR n = sort.m_dArrHeight.GetSize();
  double dSum = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
    dSum += sort.m_dArrHeight[i];
  return n > 0 ? dSum / static_cast<double>(n) : 0.0;
}

} // namespace

void CKsarOutBMObj::MakeBMGrouting()
{
  for (LONG nKind = 0; nKind < kKinds; ++nKind)
  {
    if (nKind == kSGR)
      MakeBMGroutingSGR();
    else if (nKind == kLW)
      MakeBMGroutingLW();
    else if (nKind == kJSP)
      MakeBMGroutingJSP();
    else
      MakeBMGroutingPunching(nKind);
  }
}

void CKsarOutBMObj::MakeBMGroutingSGR()
{
  MakeBMGroutingWithMoves(kSGR);
}

void CKsarOutBMObj::MakeBMGroutingLW()
{
  MakeBMGroutingWithMoves(kLW);
}

void CKsarOutBMObj::MakeBMGroutingJSP()
{
  MakeBMGroutingWithMoves(kJSP);
}

// The drilling pass comes first because it fills and empties the work array itself; the later
// steps need only the total wall length L. The separate lengths serve just the tube record, which
// spells out its sum.
void CKsarOutBMObj::MakeBMGroutingWithMoves(LONG nKind)
{
  MakeBMGroutingPunching(nKind);
  CDoubleArray lengths;
  const double L = GetLengthGrouting(lengths, nKind);
  if (nKind == kLW)
    MakeBMGroutingManChetteTube(nKind, lengths, L);
  MakeBMGroutingPlant(nKind, L);
  MakeBMGroutingMachine(nKind, L);
}

CBMDataTemp CKsarOutBMObj::NewGroutingRecord(LONG nKind, LONG nCode)
{
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_strBigClass = CKsarOutBMStd::GetStringKindGroutingBM(nKind) + " " + GetStringBigClass(nCode);
  return r;
}

// The array holds bare pointers, so each record is deleted before the array is emptied; RemoveAll
// alone would leak them. The site pointer is not tested here, so callers must have checked it.
void CKsarOutBMObj::ClearGroutingSort()
{
  CObArray& sorts = m_pTempObj->m_arrWorkObj;
  for (INT_PTR i = 0; i < sorts.GetSize(); ++i)
    delete static_cast<CGroutingSortBM*>(sorts[i]);
  sorts.RemoveAll();
}

// Refills the work array with the pieces of one kind and one ground class, merging those that
// share method entry, spacing, N value and soil code.
void CKsarOutBMObj::SetCalcGroutingBM(LONG nKind, LONG nClass)
{
  CKsarDataStd* pData = m_pTempObj ? m_pTempObj->GetDataStd() : nullptr;
  const CKsarDBDefault* pDB = pData ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB || !GetEttManageOfTemp(m_pTempObj))
    return;
  ClearGroutingSort();
  CObArray& sorts = m_pTempObj->m_arrWorkObj;
  for (CKsarGrouting& zone : SmartItems<CKsarGrouting>(m_pTempObj->m_mapGrouting))
  {
    const CKsarDBGrouting* pEntry = pDB->GetGrouting(zone.GetIdxDB());
    if (!pEntry || pEntry->m_nMethod != nKind || !GetEttOfTemp(m_pTempObj, zone.GetKeyEtt()))
      continue;
    // Pieces already present are reused; they are computed only when the zone has none, and a zone
    // for which that fails is left out.
    if (zone.GetPieceByStratumSize() == 0 && !zone.CalcGroutingPosByStratum())
      continue;
    // The spacing depends on the wall type as well as on the method. The negated test below also
    // turns away a NaN.
    const double dCTC = pEntry->GetSpan(zone.GetDBNameRWallBit());
    if (!(dCTC > kTolerance))
    {
      // Noted once, in the pass of the first class; the zone has no holes to count.
      if (nClass == 0)
        AddNote(zone.GetName(), "그라우팅 공법에 벽체 \"" + zone.GetDBNameRWallBit() +
                                    "\"의 간격이 없어 그라우팅 수량을 산출하지 않습니다");
      continue;
    }
    const CKsarRetainingWall* pWall = m_pTempObj->GetRetainingWall(zone.GetKeyRWall());
    const INT_PTR nPieces = zone.GetPieceByStratumSize();
    for (INT_PTR p = 0; p < nPieces; ++p)
    {
      const CVectorArray* pPiece = zone.GetPieceByStratum(p);
      if (!pPiece || pPiece->GetSize() == 0)
        continue;
      // The centre of the piece stands for the whole piece: the first layer of the column found
      // there decides its class, N value and soil code.
      const CVector mean = pPiece->GetCenter();
      const auto pCol = pData->GetGeoColSecInfo(mean, 1, mean.z);
      const CBoringData* pLayer =
          pCol && pCol->GetSizeBoring() > 0 ? pCol->GetBoringDataEx()->GetBoringByIndex(0) : nullptr;
      if (!pLayer || CKsarDataStd::GetBoringType(pLayer->m_nSoilCode) != nClass)
        continue;
      CVector US = zone.GetUpperStt();
      CVector UE = zone.GetUpperEnd();
      CVector LS = zone.GetLowerStt();
      CVector LE = zone.GetLowerEnd();
      // An undivided zone is measured at its own corners. In a divided one each corner moves to
      // the piece's vertex at the same plan position, highest for the upper corners and lowest for
      // the lower. For a vertical edge from 0 to -10 and a piece from -3 to -7, the height becomes
      // 4 instead of 10.
      if (nPieces > 1)
      {
        US = FindSamePosXY(US, *pPiece, true);
        UE = FindSamePosXY(UE, *pPiece, true);
        LS = FindSamePosXY(LS, *pPiece, false);
        LE = FindSamePosXY(LE, *pPiece, false);
      }
      // These are lengths in space, so an inclined edge counts along its slope.
      const double dHs = (LS - US).GetLength();
      const double dHe = (LE - UE).GetLength();
      // Without a wall the longer of the upper and lower plan runs is taken.
      const double L = pWall ? pWall->GetLength(1) : std::max(PlanDistance(US, UE), PlanDistance(LS, LE));

      CGroutingSortBM* pSort = nullptr;
      for (INT_PTR i = 0; i < sorts.GetSize() && !pSort; ++i)
      {
        auto* pCandidate = static_cast<CGroutingSortBM*>(sorts[i]);
        // Spacings are compared instead of wall type names, so two types with equal spacing share
        // a record, which keeps the name of the first.
        if (pCandidate->m_nIdxDB == zone.GetIdxDB() &&
            std::fabs(pEntry->GetSpan(pCandidate->m_strWallBitName) - dCTC) <= kTolerance &&
            pCandidate->m_nNValue == pLayer->m_nNValue && pCandidate->m_nSoilCode == pLayer->m_nSoilCode)
          pSort = pCandidate;
      }
      if (!pSort)
      {
        pSort = new CGroutingSortBM;
        pSort->m_nIdxDB = zone.GetIdxDB();
        pSort->m_strWallBitName = zone.GetDBNameRWallBit();
        pSort->m_nNValue = pLayer->m_nNValue;
        pSort->m_nSoilCode = pLayer->m_nSoilCode;
        sorts.Add(pSort);
      }
      // Two heights go in for every length, so the two arrays do not run in parallel.
      pSort->m_dArrHeight.Add(dHs);
      pSort->m_dArrHeight.Add(dHe);
      pSort->m_dArrLength.Add(L);
    }
  }
  // This waits until all zones are gathered, so that SetGroutingBMCalc meets complete heights and
  // lengths, with the spacing already set.
  for (INT_PTR i = 0; i < sorts.GetSize(); ++i)
  {
    auto* pSort = static_cast<CGroutingSortBM*>(sorts[i]);
    const CKsarDBGrouting* pEntry = pDB->GetGrouting(pSort->m_nIdxDB);
    if (!pEntry)
      continue;
    pSort->m_dCTC = pEntry->GetSpan(pSort->m_strWallBitName);
    pSort->m_strGroutingName = pEntry->m_strMethod;
    pSort->SetGroutingBMCalc();
  }
}

void CKsarOutBMObj::MakeBMGroutingPunching(LONG nKind)
{
  CBMDataTempList* pList = GetPtrBMDataStd(nKind);
  if (!m_pTempObj || !m_pTempObj->GetDataStd() || !pList)
    return;
  for (LONG nClass = 0; nClass < kClasses; ++nClass)
  {
    // This call deletes the sort records of the previous class, so no reference to them may be
    // kept across turns of the loop.
    SetCalcGroutingBM(nKind, nClass);
    const CObArray& sorts = m_pTempObj->m_arrWorkObj;
    for (INT_PTR i = 0; i < sorts.GetSize(); ++i)
    {
      const auto& sort = *static_cast<const CGroutingSortBM*>(sorts[i]);
      // A sort without drilled length gets no drilling record but is still passed to injection and
      // seal.
      if (sort.m_dLength > 0.0)
      {
        const LONG nGroup = CKsarDataStd::GetSoilType(sort.m_nSoilCode);
        CBMDataTemp r = NewGroutingRecord(nKind, 77);
        r.m_nIdxSmallClass = static_cast<int>(nGroup);
        r.m_strSize[0] = CKsarDataStd::GetStringSoilType(nGroup);
        if (sort.m_sArrCalcCount.GetSize() > 0)
          r.m_strSize[1] = sort.m_sArrCalcCount[0];
        r.m_strSize[2].Format("공수(A) : %s", sort.m_strCalcCount.GetString());
        if (sort.m_sArrCalcLength.GetSize() > 0)
          r.m_strSize[3] = sort.m_sArrCalcLength[0];
        r.m_nLevelMerge = 2;
        r.m_nUnitCode = 5;
        r.m_strUnit = "m";
        r.m_nLevelTotal = static_cast<int>(GetLevelTotal(77));
        bm::AddMeasured(*pList, r, sort.m_strCalcLength, sort.m_dLength);
      }
      MakeBMGroutingInject(nKind, sort);
      MakeBMGroutingInjectSeal(nKind, sort);
    }
  }
  ClearGroutingSort();
}

// The factor 5 is the 200 / 40 of the shown text, so the two must change together. A volume of
// 1.23 gives 6.15, rounded up to 7 bags. The kind's list must exist, which MakeBMGroutingPunching
// checks before it gets here.
void CKsarOutBMObj::AddGroutingBags(LONG nKind, LONG nCode, const CGroutingSortBM& sort, double dVolume)
{
  const LONG nGroup = CKsarDataStd::GetSoilType(sort.m_nSoilCode);
  CBMDataTemp r = NewGroutingRecord(nKind, nCode);
  r.m_nIdxSmallClass = static_cast<int>(nGroup);
  r.m_strRemarkEx = CKsarDataStd::GetStringSoilType(nGroup);
  r.m_nUnitCode = 3;
  r.m_strUnit = "포";
  r.m_nResultType = 1;
  CString strShown;
  strShown.Format("%.3f ㎥ x %d  / %d", dVolume, 200, 40);
  bm::AddMeasured(*GetPtrBMDataStd(nKind), r, strShown, RoundUp(dVolume * 5.0, 0));
}

void CKsarOutBMObj::MakeBMGroutingInject(LONG nKind, const CGroutingSortBM& sort)
{
  if (nKind == kJSP || !m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  const double* pRow =
      options.GetGroutingSoilData(CKsarDataStd::GetSoilType(sort.m_nSoilCode), sort.m_nNValue);
  if (!pRow)
    return;
  const CString strMaterial = options.GetGroutingLW1();
  // The material name picks the column of the soil row; if it holds both words the first test
  // wins, and if neither, the rate and so the volume are 0.
  const double alpha = strMaterial.Find("현탁액") >= 0 ? pRow[1]
                       : strMaterial.Find("용액") >= 0 ? pRow[2]
                                                       : 0.0;
  // The drilled length of the record is holes x mean height, so the grout follows the same mean.
  const double V =
      alpha * pRow[0] * RoundHalfUp(sort.m_dCount, 0) * options.m_dGroutingWidth * MeanHeight(sort) * 0.00011;
  AddGroutingBags(nKind, 88, sort, V);
}

void CKsarOutBMObj::MakeBMGroutingInjectSeal(LONG nKind, const CGroutingSortBM& sort)
{
  if (nKind != kLW)
    return;
  // Ten holes of mean height 8 give 10 x 8 x 0.0021 x pi = 0.528, which becomes 2.64 and then 3
  // bags.
  const double V = RoundHalfUp(sort.m_dCount, 0) * MeanHeight(sort) * 0.0021 * std::numbers::pi;
  if (CompareValue(V, 0.0, ">", kTolerance))
    AddGroutingBags(nKind, 89, sort, V);
}

// Counts each wall once, however many zones of the kind lie on it: two zones on a 20 m wall and
// one on a 15 m wall give 35. The lengths are appended without clearing the array, so the caller
// passes an empty one.
double CKsarOutBMObj::GetLengthGrouting(CDoubleArray& lengths, LONG nKind) const
{
  const CKsarDBDefault* pDB =
      m_pTempObj && m_pTempObj->GetDataStd() ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB || nKind < 0 || nKind >= kKinds)
    return 0.0;
  CStringArray walls;
  for (const CKsarGrouting& zone : SmartItems<const CKsarGrouting>(m_pTempObj->m_mapGrouting))
  {
    const CKsarDBGrouting* pEntry = pDB->GetGrouting(zone.GetIdxDB());
    if (!pEntry || pEntry->m_nMethod != nKind)
      continue;
    const CString strWall = zone.GetKeyRWall();
    bool bMet = false;
    for (INT_PTR i = 0; i < walls.GetSize() && !bMet; ++i)
      bMet = walls[i] == strWall;
    if (!bMet)
      walls.Add(strWall);
  }
  double dTotal = 0.0;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = m_pTempObj->GetRetainingWall(walls[i]);
    const double d = pWall ? pWall->GetLength(1) : 0.0;
    // A missing wall has length 0 and is dropped from both the list and the total, which keeps the
    // shown sum in step with its result.
    if (!CompareValue(d, 0.0, ">", kTolerance))
      continue;
    lengths.Add(d);
    dTotal += d;
  }
  return dTotal;
}

void CKsarOutBMObj::MakeBMGroutingManChetteTube(LONG nKind, const CDoubleArray& lengths, double L)
{
  CBMDataTempList* pList = GetPtrBMDataStd(nKind);
  if (!pList || !CompareValue(L, 0.0, ">", kTolerance))
    return;
  CString strShown;
  for (INT_PTR i = 0; i < lengths.GetSize(); ++i)
  {
    if (i > 0)
      strShown += " + ";
    strShown += bm::LengthText(lengths[i]);
  }
  CBMDataTemp r = NewGroutingRecord(nKind, 90);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  bm::AddMeasured(*pList, r, strShown, RoundHalfUp(L, 3));
}

// A part of a move counts as a whole one: 35 m at 20 m per move is 1.75, so 2. The test on
// dPerMove also prevents a division by zero.
void CKsarOutBMObj::AddGroutingMoves(LONG nKind, LONG nCode, double L, double dPerMove)
{
  CBMDataTempList* pList = GetPtrBMDataStd(nKind);
  if (!pList || !CompareValue(L, 0.0, ">", kTolerance) || !CompareValue(dPerMove, 0.0, ">", kTolerance))
    return;
  CBMDataTemp r = NewGroutingRecord(nKind, nCode);
  r.m_nUnitCode = 3;
  r.m_strUnit = "회";
  r.m_nResultType = 1;
  CString strShown;
  strShown.Format("%.3f / %.0fm", L, dPerMove);
  bm::AddMeasured(*pList, r, strShown, RoundUp(L / dPerMove, 0));
}

void CKsarOutBMObj::MakeBMGroutingPlant(LONG nKind, double L)
{
  if (!m_pTempObj)
    return;
  const CKsarOptBMData& o = *m_pTempObj->GetPtrTmpOptBMData();
  // Kinds other than these three get an interval of 0, for which AddGroutingMoves writes nothing.
  const double I = nKind == kSGR   ? o.m_dPlantSGR
                   : nKind == kLW  ? o.m_dPlantLW
                   : nKind == kJSP ? o.m_dPlantEtc
                                   : 0.0;
  AddGroutingMoves(nKind, 91, L, I);
}

void CKsarOutBMObj::MakeBMGroutingMachine(LONG nKind, double L)
{
  if (!m_pTempObj)
    return;
  const CKsarOptBMData& o = *m_pTempObj->GetPtrTmpOptBMData();
  const double I = nKind == kSGR   ? o.m_dMachineSGR
                   : nKind == kLW  ? o.m_dMachineLW
                   : nKind == kJSP ? o.m_dMachineEtc
                                   : 0.0;
  AddGroutingMoves(nKind, 92, L, I);
}
