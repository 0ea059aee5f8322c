// Take-off builders of the retaining walls (side piles, sheet piles) and of the rakers with their
// base piles and base wales.
#include "Site/KsarObj.h"

#include "Records/Wall/WallKinds.h"
#include "TakeOff/SheetPileTakeOff.h"
#include "TakeOff/TakeOffRecord.h"

#include "Support/Geometry/MemberEnds.h"

#include "Site/TempJewon.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

#include <cmath>

#include <memory>
#include <utility>
#include <vector>

namespace
{

constexpr double kMinPieceLength = 0.1;

// The catalogue record of the wall: the top segment's type for a single-segment wall, else the
// wall's last record.
CKsarDBRetainingWall* GetTakeOffWallRecord(const CKsarDBDefault& db, const CKsarRetainingWall& wall)
{
  if (wall.IsSingle())
    return db.GetRetainingWall(wall.GetBitDBIndex(wall.GetBitKeyOfTopElev()), 0);
  return wall.GetDBDataLast();
}

// The plan length (m, rounded) between the two base points of the raker; 0 when the level's
// raker-base geometry gives another number of points.
double GetRakerBaseWaleLength(const CKsarSppStep& step, const CString& strRaker)
{
  CVectorArray points;
  if (!step.GetVPosRakerBase(strRaker, 2, &points) || points.GetSize() != 2)
    return 0.0;
  const CVector d = points[1] - points[0];
  return TakeOffLength(CVector(d.x, d.y, 0.0).GetLength());
}

// The raker's second buried length (of its base pile and base wale); a non-zero bReset first sets
// it to 0 in the raker.
double RakerBaseBurying(CKsarRaker& raker, int bReset)
{
  if (bReset)
    raker.SetTakeOffBaseValue(0.0);
  return raker.GetTakeOffBaseValue();
}

} // namespace

void CKsarObj::MakeJewonList_SidePile(int bReset)
{
  // Walls are numbered from 0 in the order they give records (the group index of their piles).
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  LONG nWall = 0;
  ForEachTakeOffMember<CKsarRetainingWall>(m_mapRetainingWall, [&](const CString& strWall, CKsarRetainingWall& wall) {
    const CKsarDBRetainingWall* pRecord = GetTakeOffWallRecord(*pDB, wall);
    if (!pRecord)
      return;
    const BOOL bHPile = wall.GetSidePileBeamType() == kSidePileH;
    if (!bHPile)
    {
      if (!wall.IsSingle())
        ++nWall;
      return;
    }
    const CVector vUpperStt = wall.GetIPUpper(1);
    const BOOL bBuried = !bReset && wall.IsIncludeSCWCIP();
    // The section by its current database values; a name the database does not know keeps them.
    if (auto* pSection = dynamic_cast<CDBMatBeam*>(wall.GetSidePileBeamOfRetWallDB()))
      if (const CDBMatBeam* pFound = pDB->SetCalcData(0, pSection->m_strName); pFound && pFound->m_dB > 0)
        *pSection = *pFound;
    double dH = 0, dB = 0, dT1 = 0, dT2 = 0;
    pRecord->GetSidePileJewon(dH, dB, dT1, dT2);
    const double dUnitWeight = TakeOffUnitWeight(pRecord->GetSidePileWeight(0), true);
    ForEachTakeOffMember<CKsarSidePile>(wall.GetMapSidePile(), [&](const CString& strPile, CKsarSidePile& pile) {
      CVector vStt, vEnd;
      if (!pile.IsUse() || !ksar::support::GetBeamEnds(&pile, vStt, vEnd))
        return;
      const double dLength = TakeOffLength((vEnd - vStt).GetLength());
      if (!(dLength > kMinPieceLength))
        return;
      double dBuried = 0.0;
      if (bBuried)
      {
        const double dPlan = CVector(vStt.x - vUpperStt.x, vStt.y - vUpperStt.y, 0.0).GetLength();
        dBuried = TakeOffLength((vEnd - wall.GetDistVector(dPlan, 1)).GetLength());
      }
      auto pRec = NewTakeOffRecord(TakeOffKind::SidePile, nWall, strWall, strPile);
      pRec->m_nSectionType = 0;
      // The section the side-pile page gave the pile (the one it is drawn and built with), else
      // the wall type's.
      const CDBMatBeam& own = pile.GetMatBeam();
      const bool bOwn = !own.m_strName.IsEmpty() && own.m_dB > 0.0 && own.m_dWeight > 0.0;
      pRec->m_dJewonH = bOwn ? own.m_dH : dH;
      pRec->m_dJewonB = bOwn ? own.m_dB : dB;
      pRec->m_dJewonT1 = bOwn ? own.m_dT1 : dT1;
      pRec->m_dJewonT2 = bOwn ? own.m_dT2 : dT2;
      pRec->m_dLength = dLength;
      pRec->m_dCount = 1;
      pRec->m_dUnitWeight = bOwn ? TakeOffUnitWeight(own.m_dWeight, true) : dUnitWeight;
      SetTakeOffWeights(*pRec, m_dExtraRate1);
      // The pile keeps the computed buried length, also 0.
      pile.SetTakeOffValue(dBuried);
      pRec->m_dLengthBurying = dBuried;
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
    ++nWall;
  });
}

void CKsarObj::MakeJewonList_SheetPile(int /*bReset*/)
{
  // Sheet-pile walls are numbered from 0 in map order; each station along the wall gives one
  // piece of the wall's length there, boxed walls also pieces of the second U pile.
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  LONG nWall = 0;
  ForEachTakeOffMember<CKsarRetainingWall>(
      m_mapRetainingWall,
      [&](const CString& strWall, CKsarRetainingWall& wall)
      {
        const auto* pSection = wall.GetSidePileBeamType() == kSidePileSheet
                                   ? dynamic_cast<const CDBMatSheetPile*>(wall.GetSidePileBeamOfRetWallDB())
                                   : nullptr;
        if (!pSection)
          return;
        CDoubleArray stations;
        wall.GetDefaultSidePileDistSheet(stations);
        std::vector<double> lengths;
        for (INT_PTR i = 0; i < stations.GetSize(); ++i)
          lengths.push_back(TakeOffLength(wall.GetLenSheetPile(stations[i])));
        // A box pair is two U piles named by their ids in the U-pile table; each lookup overwrites the
        // catalogue's scratch record, so the two are copied one after the other.
        CDBMatSheetPile first = *pSection;
        CDBMatSheetPile second = *pSection;
        if (pSection->m_nBoxType != 0)
        {
          if (const CDBMatSheetPile* p = pDB->SetCalcDataSheetPile(CString(), 0, pSection->m_nLeft))
            first = *p;
          if (const CDBMatSheetPile* p = pDB->SetCalcDataSheetPile(CString(), 0, pSection->m_nRight))
            second = *p;
        }
        AddSheetPileRecords(m_arrJewon, lengths.data(), static_cast<INT_PTR>(lengths.size()),
                            pSection->m_nBoxType, first, second, nWall, strWall, m_dExtraRate4);
        ++nWall;
      });
}

void CKsarObj::MakeJewonList_Raker(int bReset)
{
  // Base piles and base wales are listed after every raker record, in that order. They wait in
  // owned lists until then, so that a failure half-way frees them and the work lists only ever
  // refer to records the main list owns.
  m_arrJewonRakerA.RemoveAll();
  m_arrJewonRakerB.RemoveAll();
  std::vector<std::unique_ptr<CTempJewon>> basePiles;
  std::vector<std::unique_ptr<CTempJewon>> baseWales;
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarRaker>(step.m_mapRaker, [&](const CString& strKey, CKsarRaker& raker) {
      const CKsarDBRaker* pType = pDB ? pDB->GetRaker(raker.GetIdxDB()) : nullptr;
      const CDBMatBeam* pBeam = raker.GetDBMatBeam();
      CVector vStt, vEnd;
      if (!raker.GetUse() || !pType || !pBeam || !ksar::support::GetBeamEnds(&raker, vStt, vEnd))
        return;
      const double dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
      auto pRec = NewTakeOffRecord(TakeOffKind::Raker, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pRec, *pBeam);
      pRec->m_dLength = TakeOffLength((vEnd - vStt).GetLength());
      pRec->m_dCount = pType->IsSingle() ? 1 : 2;
      pRec->m_dUnitWeight = dUnitWeight;
      SetTakeOffWeights(*pRec, m_dExtraRate1);
      pRec->m_dLengthBurying = TakeOffBurying(raker, bReset);
      if (!AppendTakeOff(m_arrJewon, std::move(pRec)))
        return;
      const CKsarDBRakerPile* pPile = pDB->GetRakerPile(raker.GetIdxBaseDB());
      if (!pPile)
        return;
      const double dBaseBuried = RakerBaseBurying(raker, bReset);
      auto pBase = NewTakeOffRecord(TakeOffKind::RakerBasePile, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pBase, *pBeam);
      pBase->m_dLength = TakeOffLength(pPile->m_dProtrude + pPile->m_dEmbed);
      pBase->m_dCount = 1;
      pBase->m_dUnitWeight = dUnitWeight;
      SetTakeOffWeights(*pBase, m_dExtraRate1);
      pBase->m_dLengthBurying = dBaseBuried;
      if (pBase->m_dLength != 0.0)
        basePiles.push_back(std::move(pBase));
      auto pWale = NewTakeOffRecord(TakeOffKind::RakerBaseWale, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pWale, *pBeam);
      pWale->m_dLength = GetRakerBaseWaleLength(step, strKey);
      pWale->m_dCount = 1;
      pWale->m_dUnitWeight = dUnitWeight;
      SetTakeOffWeights(*pWale, m_dExtraRate1);
      pWale->m_dLengthBurying = dBaseBuried;
      if (pWale->m_dLength != 0.0)
        baseWales.push_back(std::move(pWale));
    });
  });
  for (auto* pList : {&basePiles, &baseWales})
    for (auto& pRec : *pList)
    {
      CTempJewon* p = AppendTakeOff(m_arrJewon, std::move(pRec));
      (pList == &basePiles ? m_arrJewonRakerA : m_arrJewonRakerB).Add(p);
    }
}

void CKsarObj::MakeJowonList_RakerPile(int bReset)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  ForEachTakeOffMember<CKsarSppStep>(m_mapSppStep, [&](const CString& strStep, CKsarSppStep& step) {
    ForEachTakeOffMember<CKsarRaker>(step.m_mapRaker, [&](const CString& strKey, CKsarRaker& raker) {
      const CDBMatBeam* pBase = raker.GetDBMatBeamBase();
      const CKsarDBRakerPile* pPile = pDB->GetRakerPile(raker.GetIdxBaseDB());
      if (!raker.GetUse() || !pBase || !pPile)
        return;
      auto pRec = NewTakeOffRecord(TakeOffKind::RakerBasePile, step.GetStep(), strStep, strKey);
      SetTakeOffSection(*pRec, *pBase);
      pRec->m_dLength = TakeOffLength(pPile->m_dProtrude + pPile->m_dEmbed);
      pRec->m_dCount = 1;
      pRec->m_dUnitWeight = TakeOffUnitWeight(pBase->m_dWeight, true);
      SetTakeOffWeights(*pRec, m_dExtraRate1);
      pRec->m_dLengthBurying = RakerBaseBurying(raker, bReset);
      AppendTakeOff(m_arrJewon, std::move(pRec));
    });
  });
}

void CKsarObj::MakeJowonList_RakerWale(int bReset)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  if (!pDB)
    return;
  ForEachTakeOffMember<CKsarSppStep>(
      m_mapSppStep,
      [&](const CString& strStep, CKsarSppStep& step)
      {
        const CString strKey = step.GetFirstKeyDataRaker();
        CKsarRaker* pRaker = step.GetDataRaker(strKey);
        const CDBMatBeam* pBeam = pRaker ? pRaker->GetDBMatBeam() : nullptr;
        if (!pRaker || !pRaker->GetUse() || !pBeam || !pDB->GetRakerPile(pRaker->GetIdxBaseDB()))
          return;
        auto pRec = NewTakeOffRecord(TakeOffKind::RakerBaseWale, step.GetStep(), strStep, strKey);
        SetTakeOffSection(*pRec, *pBeam);
        pRec->m_dLength = GetRakerBaseWaleLength(step, strKey);
        pRec->m_dCount = 1;
        pRec->m_dUnitWeight = TakeOffUnitWeight(pBeam->m_dWeight, true);
        SetTakeOffWeights(*pRec, m_dExtraRate1);
        pRec->m_dLengthBurying = RakerBaseBurying(*pRaker, bReset);
        AppendTakeOff(m_arrJewon, std::move(pRec));
      });
}

LONG CKsarObj::GetPieceBracketBM(CDPoint a, CDPoint b) const
{
  // Half length of the cross line at a pile and the lengthening of the segment at each end.
  constexpr double kCross = 1000.0;
  constexpr double kExtend = 100.0;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double dLen = std::sqrt(dx * dx + dy * dy);
  const CDPoint d = dLen > 0 ? CDPoint(dx / dLen, dy / dLen) : CDPoint(0, 0);
  const CDPoint a2(a.x - kExtend * d.x, a.y - kExtend * d.y);
  const CDPoint b2(b.x + kExtend * d.x, b.y + kExtend * d.y);
  const CDPoint n(-d.y, d.x);
  LONG nCount = 0;
  ForEachTakeOffMember<CKsarRetainingWall>(m_mapRetainingWall, [&](const CString&, CKsarRetainingWall& wall) {
    ForEachTakeOffMember<CKsarSidePile>(wall.GetMapSidePile(), [&](const CString&, CKsarSidePile& pile) {
      CVector vStt;
      if (!pile.IsUse() || !pile.GetBeamPosStt(vStt))
        return;
      const CDPoint p1(vStt.x + kCross * n.x, vStt.y + kCross * n.y);
      const CDPoint p2(vStt.x - kCross * n.x, vStt.y - kCross * n.y);
      CDPoint cross;
      if (GetXyMatchSegAndSeg(p1, p2, a2, b2, &cross, 0.001))
        ++nCount;
    });
  });
  return nCount;
}
