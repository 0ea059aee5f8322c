// CKsarOutBMObj::AddSidePilePunching: the boring of every side-pile wall per ground class, and the
// net boring length, its text and the joint count per wall for the later side-pile builders; the
// queries that sum recorded boring lengths.
#include "Site/KsarOutBMObj.h"

#include "Records/Wall/WallKinds.h"
#include "Site/BMRecord.h"
#include "Site/GroundColumn.h"
#include "Wall/SidePileWalls.h"

#include "Root/KsarOutBMStd.h"

#include "Ground/KsarGeologicColSec.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"
#include "Wall/KsarSidePile.h"

#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{

constexpr double kMinPileLength = 0.1; // m
constexpr double kQuantityTolerance = 1e-5;
constexpr double kDiameterTolerance = 0.1; // mm
constexpr int kClasses = 4;

bool HasCode(const CLongArray& codes, int nCode)
{
  for (INT_PTR i = 0; i < codes.GetSize(); ++i)
    if (codes[i] == nCode)
      return true;
  return false;
}

} // namespace

// The options are read without a null test, so m_pTempObj must be set. The diameter is in mm.
double CKsarOutBMObj::GetCasingDiameterSidePile() const
{
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  return options.m_bCasingDiaSidePile ? options.m_dCasingDiaSidePile : 400.0;
}

double CKsarOutBMObj::GetHPileJointLength() const
{
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  return options.m_bHPileJointLen ? options.m_dHPileJointLen : 15.0;
}

// Appends one length, one text and one joint count for each entry of bm::SidePileWalls; an entry
// without piles gets zeros and an empty text. AddSidePileRefill and AddHPileJoint read these
// arrays by the same index, so this must run before them on the same wall list, and no entry may
// be skipped.
void CKsarOutBMObj::AddSidePilePunching()
{
  if (!m_pTempObj || !m_pTempObj->GetDataStd())
    return;
  CKsarDataStd& data = *m_pTempObj->GetDataStd();
  const double D = GetCasingDiameterSidePile();
  const double J = GetHPileJointLength();
  CBMDataTempList& list = m_arrBMData[kGeneral];
  for (const bm::SidePileWall& w : bm::SidePileWalls(*m_pTempObj, m_sArrSortedSoilKey))
  {
    CKsarRetainingWall& wall = *w.pWall;
    const CVector U = wall.GetIPUpper(1);
    double classSum[kClasses] = {};
    double dLengthSum = 0.0;
    double dBelowSum = 0.0;
    double dJoints = 0.0;
    // The drilling-vibration zone of the records is the one the wall's last pile stands in.
    LONG nZone = 0;
    for (const CString& strPile : w.pileKeys)
    {
      CKsarSidePile* pPile = wall.GetSidePile(strPile);
      CVector S;
      CVector E;
      if (!pPile || !pPile->IsUse() || !pPile->GetBeamPosStt(S) || !pPile->GetBeamPosEnd(E))
        continue;
      const double l = (E - S).GetLength();
      if (!(RoundHalfUp(l, 3) > kMinPileLength))
        continue;
      dLengthSum += l;
      nZone = GetIndexPunchingOsillation(S);
      // A pile no longer than J gets no joint; a longer one gets one per full J, so 32 m with J =
      // 15 gives 2.
      if (J > 0.0 && l - J > kQuantityTolerance)
        dJoints += std::floor(l / J);
      // The pile's plan distance from U gives the point P on the wall line, whose level the pile
      // head is compared with.
      const double d = std::hypot(S.x - U.x, S.y - U.y);
      const CVector P = wall.GetDistVector(d, 1);
      const double dTop = RoundHalfUp(S.z, 3) - RoundHalfUp(P.z, 3);
      // Only heads below the wall line are summed, so dBelowSum is zero or negative.
      if (dTop < 0.0)
        dBelowSum += dTop;
      if (pPile->GetKeyGeo().IsEmpty())
        data.SetGeoEttAtStand(m_pTempObj, 0, wall.GetKey(), pPile->GetKey());
      if (const auto pCol = bm::GroundColumnAt(data, S, 0, pPile->GetGroundEL()))
      {
        CDoubleArray lengths;
        data.GetHeightSecDig(pCol.get(), CDPoint(0, S.z), CDPoint(0, E.z), &lengths);

        // The index in lengths is the ground class; entries past the fourth are not counted.
        for (INT_PTR j = 0; j < lengths.GetSize() && j < kClasses; ++j)
          if (lengths[j] > 0.0)
            classSum[j] += lengths[j];
      }
    }

    for (int j = 0; j < kClasses; ++j)
    {
      if (classSum[j] == 0.0)
        continue;
      CBMDataTemp r = bm::NewRecord(12);
      r.m_nIdxMidClass = static_cast<int>(nZone);
      r.m_strMidClass = nZone != 0 ? GetStringOscillation(nZone) : CString();
      // AddCasingTube later picks these records by this class and by the section text below.
      r.m_nIdxSmallClass = j;
      r.m_strSize[0] = CKsarDataStd::GetStrDigType(j, 1);
      r.m_strSection = w.strSection;
      r.m_nUnitCode = 5;
      r.m_strUnit = "m";
      if (std::fabs(D) <= kDiameterTolerance)
        r.m_strRemark = "도면 파일천공표 참조";
      else
        r.m_strRemark.Format("도면 파일천공표 참조(D%.2f㎜)", D);
      r.m_nLevelTotal = static_cast<int>(GetLevelTotal(12));
      r.m_strPartName = GetSoilNameBM(wall);
      r.m_strMemberKey = wall.GetKey();
      bm::AddMeasured(list, r, bm::LengthText(classSum[j]), classSum[j]);
    }

    // n counts every pile key of the entry, also the piles skipped in the loop above.
    // AddSidePileRefill writes n records of dNet, so dividing by the same n keeps n x m equal to
    // the measured length.
    const LONG n = static_cast<LONG>(w.pileKeys.size());
    double dNet = 0.0;
    CString strNet;
    if (n > 0 && dLengthSum > 0.0)
    {
      const double m = dLengthSum / n;
      const double below = RoundHalfUp(dBelowSum / n, 3);
      const double except = GetLenExceptPunching(&wall);
      // Because below is zero or negative, subtracting it lengthens the net value. Two piles of 10
      // m, one with its head 0.4 m below the wall line, give m = 10 and below = -0.2; with nothing
      // to except, dNet is 10.2, shown as 10.000 + 0.200.
      dNet = m - below - except;
      if (below < 0.0)
        strNet.Format("%.3f + %.3f", m, std::fabs(below));
      else
        strNet.Format("%.3f", m);
      if (except > kQuantityTolerance)
      {
        CString s;
        s.Format(" - %.3f", except);
        strNet += s;
      }
    }
    else
      dJoints = 0.0;
    m_dArrSidePileLength.Add(dNet);
    m_sArrSidePileText.Add(strNet);
    m_dArrSidePileCount.Add(dJoints);
  }
}

// Adds the mean of the two heights of each CIP or S.C.W segment: 6 and 7 m give 6.5 m. Backfill
// type 1 turns the deduction off, and a null wall gives 0.
double CKsarOutBMObj::GetLenExceptPunching(CKsarRetainingWall* pWall) const
{
  if (!pWall || !m_pTempObj || m_pTempObj->GetPtrTmpOptBMData()->m_nTypeBackfillSidePile == 1)
    return 0.0;
  double dSum = 0.0;
  for (const CKsarRetainingWallBit& bit : SmartItems<const CKsarRetainingWallBit>(pWall->GetMapBit()))
  {
    const CKsarDBRetainingWall* pDB = pWall->GetDBDataBit(bit.GetKey());
    if (pDB && (pDB->m_nWallKind == kWallKindCIP || pDB->m_nWallKind == kWallKindSCW))
      dSum += (RoundHalfUp(bit.GetHeight(1), 3) + RoundHalfUp(bit.GetHeight(0), 3)) * 0.5;
  }
  return dSum;
}

// Sums one exact class over the list handed in; a null list gives 0. MakeBMSCWSandSoil uses it on
// the S.C.W list.
double CKsarOutBMObj::GetDigData(const CBMDataTempList* pList, const CLongArray& codes, LONG nClass)
{
  double dSum = 0.0;
  for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
  {
    const CBMDataTemp& r = *pList->GetAt(i);
    if (HasCode(codes, r.m_nCode) && r.m_nIdxSmallClass == nClass)
      dSum += r.GetResult();
  }
  return dSum;
}

// nMode picks what strText is compared with: 1 the section, 0 the member key, another value
// nothing. A negative nClass accepts every class up to 3; records with a higher index never match.
bool CKsarOutBMObj::IsDigRecord(const CBMDataTemp& r, const CLongArray& codes, LONG nClass,
                                const CString& strText, LONG nMode)
{
  if (!HasCode(codes, r.m_nCode) || r.m_nIdxSmallClass > 3 || (nClass >= 0 && r.m_nIdxSmallClass != nClass))
    return false;
  if (nMode == 1)
    return r.m_strSection == strText;
  if (nMode == 0)
    return r.m_strMemberKey == strText;
  return true;
}

double CKsarOutBMObj::GetDigData(const CLongArray& codes, LONG nClass, const CString& strText,
                                 LONG nMode) const
{
  double dSum = 0.0;
  const CBMDataTempList& list = m_arrBMData[kGeneral];
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (IsDigRecord(*list.GetAt(i), codes, nClass, strText, nMode))
      dSum += list.GetAt(i)->GetResult();
  return dSum;
}

// The option wins only when it is on and above 0. Otherwise the standard's value is converted from
// mm to m, or 0 is used when there is no standard.
double CKsarOutBMObj::GetCasingAddWeatheredRock() const
{
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  if (options.m_bCasingWeatheredRock && options.m_dCasingWeatheredRockLen > 0.0)
    return options.m_dCasingWeatheredRockLen;
  return m_pOutBMStd ? m_pOutBMStd->m_dCasingAddWeatheredRock * kMPerMm : 0.0;
}

// Adds to nCount and multiplies by it, so the caller has to start it at 0. The extra length goes
// by records, not by piles: three matching records at 0.5 m give 1.5 m.
double CKsarOutBMObj::GetDigCaesingAdd(const CLongArray& codes, const CString& strText, LONG nClass,
                                       LONG& nCount) const
{
  const CBMDataTempList& list = m_arrBMData[kGeneral];
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (IsDigRecord(*list.GetAt(i), codes, nClass, strText, 1))
      ++nCount;
  return nCount * GetCasingAddWeatheredRock();
}

// The early returns give 0 and leave strText as it was.
double CKsarOutBMObj::GetDigDataSidePile(const CString& strWallKey, CString& strText) const
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWallKey) : nullptr;
  if (!pWall || pWall->GetSidePileBeamType() == kSidePileSheet)
    return 0.0;
  const LONG n = pWall->GetSidePileSize(1);
  if (n <= 0)
    return 0.0;
  double dLength = 0.0;
  double dHeight = 0.0;
  for (const CKsarSidePile& pile : SmartItems<const CKsarSidePile>(pWall->GetMapSidePile()))
  {
    CVector S;
    CVector E;
    if (!pile.IsUse() || !pile.GetBeamPosStt(S) || !pile.GetBeamPosEnd(E))
      continue;
    const double l = (E - S).GetLength();
    if (!(RoundHalfUp(l, 3) > kMinPileLength))
      continue;
    dLength += l;
    // The pile's distance is scaled from mm to m before the wall's level at that point is taken. A
    // head above that level adds to dHeight, one below takes from it.
    dHeight += S.z - pWall->GetDistVectorApplyZ(pile.GetDistance() * kMPerMm, 1, 0).z;
  }
  const double m = dLength / n;
  const double h = RoundHalfUp(dHeight / n, 3);
  if (h > 0.0)
    strText.Format("%.3f - %.3f", m, h);
  else
    strText.Format("%.3f", m);
  return m - h;
}
