// The site's side-pile spacing queries: side piles along a soil group and their keys, midpoints
// between the piles of a wall, crossings of a line with the built piles, and plain spacing rows.
#include "Site/KsarObj.h"

#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Space/LinesAndSegments.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{

constexpr double kSameValue = 1e-10;
constexpr LONG kNoSidePiles = -1;
constexpr LONG kNoSidePilesEither = 3;

// One side pile (or default sheet-pile position, without key) on the unfolded chain of a soil
// group: plan distance (mm) from the chain start.
struct CChainPile
{
  double dDist;
  CString strKey;
};

// Every pile in use along the group's walls, each wall measured from its own upper start and set
// after the walls before it; dRun receives the chain length (mm). A wall without side piles still
// adds its length, so the piles after it keep their place on the chain.
std::vector<CChainPile> GetChainPiles(const CKsarObj& site, LONG nSoilGroup, double& dRun)
{
  std::vector<CChainPile> piles;
  dRun = 0.0;
  CStringArray keys;
  site.GetSoilGroup(nSoilGroup, &keys, FALSE);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(keys.GetAt(i));
    if (!pWall)
      continue;
    const CVector P0 = pWall->GetIPUpper(1);
    auto onChain = [&](double dAlongMM)
    {
      const CVector Q = pWall->GetDistVector(dAlongMM * kMPerMm, 1);
      return std::hypot(P0.x - Q.x, P0.y - Q.y) * kMmPerM + dRun;
    };
    const LONG nType = pWall->GetSidePileBeamType();
    if (nType == kSidePileSheet)
    {
      CDoubleArray positions;
      pWall->GetDefaultSidePileDistSheet(positions);
      for (INT_PTR j = 0; j < positions.GetSize(); ++j)
        piles.push_back({onChain(positions.GetAt(j)), CString()});
    }
    else if (nType != kNoSidePiles && nType != kNoSidePilesEither)
    {
      const CMapStringToPtr& map = pWall->GetMapSidePile();
      for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
      {
        const auto* pPile = dynamic_cast<const CKsarSidePile*>(static_cast<CKsarSmartData*>(p->value));
        if (pPile && pPile->IsUse())
          piles.push_back({onChain(pPile->GetDistance()), p->key});
      }
    }
    dRun += pWall->GetLength(1) * kMmPerM;
  }
  std::stable_sort(piles.begin(), piles.end(),
                   [](const CChainPile& a, const CChainPile& b) { return a.dDist < b.dDist; });
  return piles;
}

// The values ascending with every value within 1e-10 of an earlier one dropped.
std::vector<double> SortedDistinct(const std::vector<double>& values)
{
  std::vector<double> kept;
  for (double v : values)
    if (std::none_of(kept.begin(), kept.end(), [v](double k) { return std::fabs(k - v) <= kSameValue; }))
      kept.push_back(v);
  std::sort(kept.begin(), kept.end());
  return kept;
}

void AppendMidpoints(CDoubleArray* pOut, const std::vector<double>& values)
{
  for (size_t i = 0; i + 1 < values.size(); ++i)
    pOut->Add((values[i] + values[i + 1]) * 0.5);
}

// Distances (m) along the wale's face toward the wall of the wall's side piles (map order, all
// piles) that lie within the face, and the face's length. FALSE when the wall, level or wale is
// missing or the wale cannot be placed.
BOOL GetPilesAlongWale(const CKsarObj& site, const CString& strWallKey, const CString& strStepKey,
                       const CString& strWaleKey, std::vector<double>& along, double& dLen)
{
  const CKsarRetainingWall* pWall = site.GetRetainingWall(strWallKey);
  const CKsarSppStep* pStep = site.GetDataSppStepKey(strStepKey);
  CVector a;
  CVector b;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!pWall || !pStep || !pStep->GetWale(strWaleKey) ||
      !pWall->GetVPosWale(strStepKey, strWaleKey, 0, a, b, cutStt, cutEnd, 0, 0))
    return FALSE;
  dLen = (b - a).GetLength();
  const CVector d = (b - a).Normalized();
  const CVector P0 = pWall->GetIPUpper(1);
  const CVector t = pWall->GetDirStt(1, 1);
  const CVector e = pWall->GetVDirExcave();
  for (const CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(pWall->GetMapSidePile()))
  {
    CVector local;
    CKsarRetainingWall::GetDistDataAxisBasePt(local, P0 + t * (pPile->GetDistance() * kMPerMm), a, d, e,
                                              CVector(0.0, 0.0, 1.0));
    if (local.x >= 0.0 && local.x <= dLen)
      along.push_back(local.x);
  }
  return TRUE;
}

void Order(std::vector<double>& values, BOOL bAscending)
{
  if (bAscending)
    std::sort(values.begin(), values.end());
  else
    std::sort(values.begin(), values.end(), std::greater<double>());
}

} // namespace

void CKsarObj::GetSidePileDist(LONG nSoilGroup, CDoubleArray* pOut, BOOL bAbsolute) const
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  double dRun = 0.0;
  const std::vector<CChainPile> piles = GetChainPiles(*this, nSoilGroup, dRun);
  if (bAbsolute)
  {
    for (const CChainPile& pile : piles)
      pOut->Add(pile.dDist);
    return;
  }
  if (piles.empty())
    return;
  pOut->Add(0.0);
  for (size_t i = 1; i < piles.size(); ++i)
    pOut->Add(piles[i].dDist - piles[i - 1].dDist);
  pOut->Add(dRun - piles.back().dDist);
}

void CKsarObj::GetSidePileDistKey(LONG nSoilGroup, CStringArray* pKeys) const
{
  if (!pKeys)
    return;
  double dRun = 0.0;
  for (const CChainPile& pile : GetChainPiles(*this, nSoilGroup, dRun))
    pKeys->Add(pile.strKey);
}

void CKsarObj::GetSingleDistSidePileBetween(CDoubleArray* pOut, const CString& strWallKey) const
{
  const CKsarRetainingWall* pWall = GetRetainingWall(strWallKey);
  if (!pOut || !pWall)
    return;
  std::vector<double> values{0.0};
  for (const CKsarSidePile& pile : SmartItems<const CKsarSidePile>(pWall->GetMapSidePile()))
    values.push_back(pile.GetDistance());
  values.push_back(pWall->GetLength(1) * kMmPerM);
  AppendMidpoints(pOut, SortedDistinct(values));
}

void CKsarObj::GetSingleDistSidePileBetween(CDoubleArray* pOut, const CString& strWallKey,
                                            const CString& strStepKey, const CString& strWaleKey) const
{
  std::vector<double> along;
  double dLen = 0.0;
  if (!pOut || !GetPilesAlongWale(*this, strWallKey, strStepKey, strWaleKey, along, dLen))
    return;
  along.push_back(0.0);
  along.push_back(dLen);
  std::vector<double> values;
  for (double x : SortedDistinct(along))
    values.push_back(x * kMmPerM);
  AppendMidpoints(pOut, values);
}

void CKsarObj::GetSingleDistSidePile(CDoubleArray* pOut, const CString& strWallKey, const CString& strStepKey,
                                     const CString& strWaleKey) const
{
  std::vector<double> along;
  double dLen = 0.0;
  if (!pOut || !GetPilesAlongWale(*this, strWallKey, strStepKey, strWaleKey, along, dLen))
    return;
  std::vector<double> values;
  for (INT_PTR i = 0; i < pOut->GetSize(); ++i)
    values.push_back(pOut->GetAt(i));
  for (double x : along)
    values.push_back(x * kMmPerM);
  values.push_back(0.0);
  values.push_back(dLen * kMmPerM);
  pOut->RemoveAll();
  for (double v : SortedDistinct(values))
    pOut->Add(v);
}

void CKsarObj::GetDistMatchSidePile(CDoubleArray* pOut, const CVector& a, const CVector& b,
                                    BOOL bAscending) const
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  const CVector d = (b - a).Normalized();
  std::vector<double> values;
  for (const CKsarRetainingWall* pWall : ksar::site::MapMembers<CKsarRetainingWall>(m_mapRetainingWall))
  {
    const CMapStringToPtr& map = pWall->GetMapSidePile();
    for (const CKsarSidePile* pPile : ksar::site::MapMembers<CKsarSidePile>(map))
    {
      CVector vTop;
      CVector vBottom;
      CVector X;
      if (pPile->GetBeamPosStt(vTop) && pPile->GetBeamPosEnd(vBottom) &&
          GetXyzMatchSegAndSegTol(a, b, vTop, vBottom, X, 0.5))
        // X lies on the pile, up to 0.5 m off the line: its distance along the line is the
        // projection (the distance from a to X itself would grow with that offset).
        values.push_back((X - a).Dot(d));
    }
  }
  Order(values, bAscending);
  for (double v : values)
    pOut->Add(v);
}

void CKsarObj::GetDistMatchSidePileBetween(CDoubleArray* pOut, const CVector& a, const CVector& b,
                                           BOOL bAscending) const
{
  if (!pOut)
    return;
  CDoubleArray crossings;
  GetDistMatchSidePile(&crossings, a, b, bAscending);
  std::vector<double> values;
  for (INT_PTR i = 0; i < crossings.GetSize(); ++i)
    values.push_back(crossings.GetAt(i));
  values.push_back(0.0);
  values.push_back((b - a).GetLength());
  Order(values, bAscending);
  pOut->RemoveAll();
  AppendMidpoints(pOut, values);
}

void CKsarObj::GetSingleDist(CDoubleArray* pOut, double dLen, double dSpan, BOOL bCenter)
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  // A span of 0 or less would repeat one position without end.
  if (!(dSpan > 0.0))
    return;
  std::vector<double> values;
  if (bCenter)
  {
    const double c = dLen * 0.5;
    values.push_back(c);
    for (LONG k = 1; c - k * dSpan > 0.0; ++k)
      values.push_back(c - k * dSpan);
    for (LONG k = 1; c + k * dSpan < dLen; ++k)
      values.push_back(c + k * dSpan);
  }
  else
  {
    for (LONG k = 1; k * dSpan <= dLen - dSpan; ++k)
      values.push_back(k * dSpan);
  }
  std::sort(values.begin(), values.end());
  for (double v : values)
    pOut->Add(v);
}

void CKsarObj::GetSingleDist(CDoubleArray* pOut, const CString& strWallKey, const CString& strStepKey,
                             const CString& strWaleKey, double dSpan, BOOL bCenter) const
{
  if (!pOut)
    return;
  pOut->RemoveAll();
  const CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  const CKsarWale* pWale = pStep ? pStep->GetWale(strWaleKey) : nullptr;
  if (!GetRetainingWall(strWallKey) || !pWale)
    return;
  GetSingleDist(pOut, pWale->GetLength(), dSpan, bCenter);
}
