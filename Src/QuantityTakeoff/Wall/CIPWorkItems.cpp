// The work items of a C.I.P wall, derived from its recorded boring and its catalogue record:
// reinforcement cages, concrete, machine and plant moves, cage insertion, casing tubes, face
// trimming where the wales bear on the piles, slime removal and the cap beam.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Catalogue/KsarDBDefault.h"
#include "Member/EntityLink.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Wall/KsarRetainingWall.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarRetainingWallGround.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"

#include "Sections/SectionUnits.h"
#include "Text/Rounding.h"
#include "Rebar/RebarWeight.h"
#include "Units/LengthUnits.h"
#include "Units/MassUnits.h"

#include <cmath>
#include <numbers>

namespace
{

// Serves both as the smallest boring length worth a quantity and, in GetWaleDanCount, as the slack
// in metres on segment elevations.
constexpr double kQuantityTolerance = 1e-5;
constexpr double kMinLength = 0.1;         // m
constexpr double kDiameterTolerance = 0.1; // mm

// Three decimals match the "%.3f" of the written formulas, so a reader can recompute a quantity
// from its printed factors.
double RH(double d)
{
  return RoundHalfUp(d, 3);
}

} // namespace

double CKsarOutBMObj::GetUnitWeigthRebar(double dDiameter)
{
  // The fraction is dropped before the lookup, so 15.9 is looked up as 15. Callers take a result
  // that is not above zero as "no weight known" and write a note instead of a quantity.
  return GetRebarUnitWeight(std::trunc(dDiameter));
}

void CKsarOutBMObj::AddRebarNote(const CKsarRetainingWall& wall, double dDiameter)
{
  CString s;
  s.Format("철근 D%g의 단위중량이 없어 철근 수량을 산출하지 않습니다", dDiameter);
  AddNote(GetSoilNameBM(wall), s);
}

// Ties a record to its wall through the part name. The machine and plant records do not come
// through here, because they cover the summed length of several walls.
CBMDataTemp CKsarOutBMObj::NewCIPRecord(LONG nCode, const CKsarRetainingWall& wall)
{
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_strPartName = GetSoilNameBM(wall);
  return r;
}

// Works from the boring length already recorded for the wall, so it has to run after AddCIP has
// handled the wall's segments, as MakeBMRetainingWall does.
void CKsarOutBMObj::MakeBMCIPRebar(const CString& strWall, const CKsarDBRetainingWall* pDB)
{
  const CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  if (!pWall || !pDB || pDB->m_nWallKind != kWallKindCIP || !pDB->m_pCIP)
    return;
  const double B = GetPuchingCIP(strWall, -1);
  if (!(B > kQuantityTolerance))
    return;
  const CKsarDBCIP& cip = *pDB->m_pCIP;
  CBMDataTempList& list = m_arrBMData[kCIPWall];
  CBMDataTemp r = NewCIPRecord(68, *pWall);
  r.m_nUnitCode = 2;
  r.m_strUnit = "TON";
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(68));
  const auto barNote = [&](double dDia) { AddRebarNote(*pWall, dDia); };

  const int n = static_cast<int>(cip.GetCountMainRebar());
  const double w = GetUnitWeigthRebar(cip.m_dMainDia);
  if (w > 0.0)
  {
    // Main bars and ties each fill their own copy of r, so the size and small class of one never
    // leak into the other.
    CBMDataTemp main = r;
    main.m_nIdxSmallClass = 4;
    main.m_strSize[0].Format("주철근 : D%d", static_cast<int>(cip.m_dMainDia));
    CString strShown;
    strShown.Format("%.3f x %d EA x %.3f / %d", B, n, w, 1000);
    // Boring length times bar count times kg per metre, turned into tonnes: 100 m with 8 bars at
    // 1.56 kg/m gives 1.248 t.
    bm::AddMeasured(list, main, strShown, RH(B) * n * w * kTonPerKg);
  }
  else
    barNote(cip.m_dMainDia);

  const double wt = GetUnitWeigthRebar(cip.m_dTieDia);
  const double s = cip.m_dTieCtc * kMPerMm;
  // The weight is tested before the spacing, so at most one note appears for the ties. The spacing
  // test also keeps the division by s below defined.
  if (wt <= 0.0)
    barNote(cip.m_dTieDia);
  else if (s <= 0.0)
    AddNote(GetSoilNameBM(*pWall), "띠철근 간격이 0 이하여서 띠철근 수량을 산출하지 않습니다");
  else
  {
    // Hoop length in metres: the thickness is in metres and the cover in millimetres, so 0.002
    // takes the cover off both sides and converts it in one step. A 0.4 m pile with 50 mm cover
    // gives 0.3 x π + 0.1 = 1.042 m.
    const double hoop = (pDB->m_dThick - cip.m_dCover * 0.002) * std::numbers::pi + 0.1;
    CBMDataTemp tie = r;
    tie.m_nIdxSmallClass = 5;
    tie.m_strSize[0].Format("띠철근 : D%d", static_cast<int>(cip.m_dTieDia));
    CString strShown;
    strShown.Format("%.3f / %.3f x %.3f * %.3f / %d", B, s, hoop, wt, 1000);
    // The number of hoops stays fractional: 100 m at 0.3 m spacing counts as 333.333 hoops, not
    // 334.
    bm::AddMeasured(list, tie, strShown, RH(B) / s * RH(hoop) * wt * kTonPerKg);
  }
}

void CKsarOutBMObj::MakeBMCIPConcrete(const CString& strWall, const CStringArray& bits)
{
  const CKsarRetainingWall* pWall =
      m_pTempObj && m_pTempObj->GetDataStd() ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataLast(kWallKindCIP) : nullptr;
  // HasCIPDivisors must pass before the division by m_dSpace below, and the beam must exist
  // because its section area is deducted.
  if (!pDB || !pDB->m_pBeam || !HasCIPDivisors(*pDB))
    return;
  const double total = RH(GetDiggingAllCIP(strWall, bits));
  const double height = GetHeightDigCIP(strWall, bits, -1);
  const double r = pDB->m_dThick * 0.5;
  // Number of beams along the wall, kept fractional: 10.5 m at 0.4 m spacing gives 26.25.
  const double nH = RH(RoundHalfUp(pWall->GetLength(1), 3) / pDB->m_dSpace);
  const double A = RH(AreaM2(*pDB->m_pBeam));
  CBMDataTemp rec = NewCIPRecord(69, *pWall);
  rec.m_nUnitCode = 0;
  rec.m_strUnit = "㎥";
  CString strShown;
  strShown.Format("(%.3f x π x %.3f x %.3f) - (%.3f x %.3f x %.3f)", total, r, r, nH, A, height);
  // Drilled cylinder less the steel standing in it. With r = 0.2 m, 100 m of drilling, 25 beams of
  // 0.012 m² and 10 m height: 12.566 - 3.000 = 9.566 m³.
  bm::AddMeasured(m_arrBMData[kCIPWall], rec, strShown, r * r * total * std::numbers::pi - nH * A * height);
}

void CKsarOutBMObj::AddCIPMoves(LONG nCode, double dLength, double dPerMove)
{
  // Rejects a zero or tiny length per move before it is used as a divisor, and also a negative
  // wall length.
  if (!(dPerMove > kMinLength) || dLength / dPerMove < 0.0)
    return;
  // A started stretch counts as a full move: 45 m at 20 m per move is 2.25, recorded as 3.
  const double dMoves = RoundUp(dLength / dPerMove, 0);
  CBMDataTemp r = bm::NewRecord(nCode);
  r.m_nUnitCode = 3;
  r.m_strUnit = "회";
  r.m_nResultType = 1;
  r.m_strRemark.Format("시공연장(L) = %.3f, %dm/1회", dLength, static_cast<int>(dPerMove));
  CString strShown;
  strShown.Format("%.3f / %d", dLength, static_cast<int>(dPerMove));
  bm::AddMeasured(m_arrBMData[kCIPWall], r, strShown, dMoves);
}

// Expects the C.I.P length summed over the walls, not that of one wall. Rounding up per wall would
// give more moves, so MakeBMRetainingWall calls this once per run.
void CKsarOutBMObj::MakeBMCIPMachine(double dLength)
{
  if (m_pTempObj)
    AddCIPMoves(70, dLength, m_pTempObj->GetPtrTmpOptBMData()->m_dMachineCIP);
}

void CKsarOutBMObj::MakeBMCIPPlant(double dLength)
{
  if (m_pTempObj)
    AddCIPMoves(71, dLength, m_pTempObj->GetPtrTmpOptBMData()->m_dPlantCIP);
}

void CKsarOutBMObj::MakeBMCIPRebarNet(const CString& strWall, const CKsarDBRetainingWall* pDB)
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  if (!pWall || !pDB || !HasCIPDivisors(*pDB))
    return;
  CBMDataTemp r = NewCIPRecord(72, *pWall);
  r.m_nUnitCode = 3;
  r.m_strUnit = "본";
  // The text keeps the formula while the quantity is rounded half up to whole cages, so 25.4
  // becomes 25 and 25.5 becomes 26.
  bm::AddMeasured(m_arrBMData[kCIPWall], r, GetFormCIPBase(pWall, pDB),
                  RoundHalfUp(GetResultCIPBase(pWall, pDB), 0));
}

void CKsarOutBMObj::MakeBMCIPGuideCasing(const CString& strWall, const CStringArray& bits)
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataLast(kWallKindCIP) : nullptr;
  if (!pDB)
    return;
  const double soil = GetPuchingCIP(strWall, 0);
  if (!(soil > kQuantityTolerance))
    return;
  double add = 0.0;
  const double Lw = GetCasingAddWeatheredRock();
  if (Lw > 0.0)
  {
    const double hW = GetHeightDigCIP(strWall, bits, 1);
    // Where the weathered rock is thinner than the casing allowance, the casing follows the length
    // actually bored in it; otherwise every pile gets the full allowance. With Lw = 1.0 m, a layer
    // of 0.5 m uses the bored length, while one of 0.95 m is within the 0.1 m margin and uses
    // piles x 1.0.
    add = hW < Lw - kMinLength ? GetPuchingCIP(strWall, 1) : GetResultCIPBase(pWall, pDB) * Lw;
  }
  const double Dc = GetCasingDiameterSidePile();
  CBMDataTemp r = NewCIPRecord(73, *pWall);
  // A diameter of practically zero leaves the middle class unset rather than printing "D0.00㎜".
  if (std::fabs(Dc) > kDiameterTolerance)
    r.m_strMidClass.Format("D%.2f㎜", Dc);
  r.m_nUnitCode = 5;
  r.m_strUnit = "m";
  CString strShown;
  if (add > kQuantityTolerance)
    strShown.Format("%.3f + %.3f", soil, add);
  else
    strShown.Format("%.3f", soil);
  bm::AddMeasured(m_arrBMData[kCIPWall], r, strShown, soil + add);
}

void CKsarOutBMObj::MakeBMCIPChamfer(const CString& strWall, const CString& strBit)
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataBit(strBit) : nullptr;
  if (!pDB || pDB->m_nWallKind != kWallKindCIP || !pDB->m_pBeam || !(pDB->m_dThick > 0.0))
    return;
  // All three distances go over in metres: pile radius, half the beam depth (converted from
  // millimetres) and pile diameter. A 0.4 m pile with a 300 mm beam passes 0.2, 0.15 and 0.4.
  AddWaleTrimming(kCIPWall, 74, *pWall, strBit, pDB->m_dThick * 0.5, pDB->m_pBeam->m_dH * kMPerMm * 0.5,
                  pDB->m_dThick);
}

void CKsarOutBMObj::MakeBMCIPSlime(const CString& strWall, const CStringArray& bits)
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBRetainingWall* pDB = pWall ? pWall->GetDBDataLast(kWallKindCIP) : nullptr;
  if (!pDB || !HasCIPDivisors(*pDB))
    return;
  // Slime is taken over the whole drilled volume, with no deduction for the beam, unlike the
  // concrete. 100 m at r = 0.2 m gives 12.566 m³.
  const double total = GetDiggingAllCIP(strWall, bits);
  const double r = pDB->m_dThick * 0.5;
  CBMDataTemp rec = NewCIPRecord(75, *pWall);
  rec.m_nUnitCode = 0;
  rec.m_strUnit = "㎥";
  CString strShown;
  strShown.Format("%.3f x π x %.3f x %.3f", total, r, r);
  bm::AddMeasured(m_arrBMData[kCIPWall], rec, strShown, r * r * total * std::numbers::pi);
}

void CKsarOutBMObj::MakeBMCIPCambeam(const CString& strWall)
{
  const CKsarRetainingWall* pWall = m_pTempObj ? m_pTempObj->GetRetainingWall(strWall) : nullptr;
  const CKsarDBDefault* pCatalogue = pWall ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pCatalogue || !pCatalogue->m_bCapBeam)
    return;
  const CKsarOptBMData& options = *m_pTempObj->GetPtrTmpOptBMData();
  const double L = RoundHalfUp(pWall->GetLength(1), 3);
  CBMDataTempList& list = m_arrBMData[kCIPWall];
  CBMDataTemp r = NewCIPRecord(76, *pWall);
  r.m_nLevelTotal = static_cast<int>(GetLevelTotal(76));

  // Main bars and ties by their weight per metre of cap beam (bars x unit weight).
  const auto addBars = [&](double dDia, double dBarsPerMetre)
  {
    const double w = GetUnitWeigthRebar(dDia);
    if (!(w > 0.0))
    {
      // A missing weight drops just this bar line; the other bars and the concrete are still
      // recorded.
      AddRebarNote(*pWall, dDia);
      return;
    }
    CBMDataTemp bars = r;
    bars.m_nUnitCode = 2;
    bars.m_strUnit = "TON";
    bars.m_strSize[0].Format("D%d", static_cast<int>(dDia));
    CString strShown;
    strShown.Format("%.3f x %.3f x %.3f x %.3f", dBarsPerMetre, w, 0.001, L);
    // dBarsPerMetre is metres of bar per metre of cap beam, so 4 bars at 1.56 kg/m over 100 m give
    // 0.624 t.
    bm::AddMeasured(list, bars, strShown, w * dBarsPerMetre * kTonPerKg * L);
  };
  addBars(options.GetDiaCapMainRebar(), 4.0);
  addBars(options.GetDiaCapTieRebar(), 2.22);

  CBMDataTemp concrete = r;
  concrete.m_nUnitCode = 0;
  concrete.m_strUnit = "㎥";
  concrete.m_strSize[0] = "레미콘";
  CString strShown;
  strShown.Format("%.3f x %.3f x %.3f", L, options.m_dCapBeamWidth, options.m_dCapBeamHeight);
  bm::AddMeasured(list, concrete, strShown, options.m_dCapBeamWidth * options.m_dCapBeamHeight * L);
}

// Counts support steps, not wales: a step adds one as soon as one of its wales stands on the
// segment. A null segment or an unknown wall gives 0.
LONG CKsarOutBMObj::GetWaleDanCount(const CKsarRetainingWallBit* pBit) const
{
  const CKsarRetainingWall* pWall =
      pBit && m_pTempObj ? m_pTempObj->GetRetainingWall(pBit->GetKeyDataRWall()) : nullptr;
  if (!pWall || !m_pTempObj->GetDataStd())
    return 0;
  // Widening the range at both ends keeps a wale lying exactly at the top or bottom of the segment
  // from being lost to floating-point error.
  const double zLow = pBit->GetMaxMinElev(0) - kQuantityTolerance;
  const double zHigh = pBit->GetMaxMinElev(1) + kQuantityTolerance;
  LONG nCount = 0;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pTempObj->m_mapSppStep))
  {
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      // A wale stands on the segment when it is this wall's and its beam line meets the segment.
      CVectorArray crossing;
      // The position calls in the condition below fill s and e, so they hold usable values only
      // once that whole test has been passed.
      CVector s;
      CVector e;
      if (wale.GetKeyRWall() != pWall->GetKey() || !(wale.GetLength() > kMinLength) ||
          !GetEttOfTemp(m_pTempObj, wale.GetKeyEtt()) || !wale.GetBeamPosStt(s) || !wale.GetBeamPosEnd(e) ||
          !pWall->GetVecArrCrossWaleWithBit(crossing, pBit->GetKey(), wale.GetKey(), step.GetKey()))
        continue;
      // A sloping wale is judged by its middle height: ends at -3.0 and -3.4 count as -3.2.
      const double z = (s.z + e.z) * 0.5;
      if (z >= zLow && z <= zHigh)
      {
        ++nCount;
        // Leaves the wale loop only, so a second wale of the same step is not counted and the
        // search goes on with the next step.
        break;
      }
    }
  }
  return nCount;
}
