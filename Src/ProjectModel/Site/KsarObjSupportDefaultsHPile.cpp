// The site's H-pile layout options: the checks on a chosen set of walls, the keep chain through
// connected walls, and the start and end offsets of the walls' H-piles, kept around the corners of
// the chain or laid out per wall.
#include "Site/KsarObj.h"

#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Lists.h"

#include <cmath>
#include <vector>

namespace
{

const char* const kSideStt = "시점"; // the chain enters the wall at its start
const char* const kSideEnd = "종점"; // ... at its end

bool IsInList(const CPtrList& walls, const CKsarRetainingWall* pWall)
{
  if (!pWall)
    return false;
  for (POSITION pos = walls.GetHeadPosition(); pos;)
    if (walls.GetNext(pos) == pWall)
      return true;
  return false;
}

bool IsListedKey(const CStringList& keys, const CString& strKey)
{
  for (POSITION pos = keys.GetHeadPosition(); pos;)
    if (keys.GetNext(pos) == strKey)
      return true;
  return false;
}

// Largest start and end extensions of the wall's segments and its plan length, mm.
struct CWallSpan
{
  explicit CWallSpan(const CKsarRetainingWall& wall)
      : S(wall.GetMaxBitAddDistStt() * kMmPerM), E(wall.GetMaxBitAddDistEnd() * kMmPerM),
        o(wall.GetLength(1) * kMmPerM)
  {
  }
  double S;
  double E;
  double o;
};

// Each wall by itself by the creation type; an unknown type repeats the previous wall's offsets.
void SetOffsetsEachWall(const CPtrList& walls, double D, LONG nType)
{
  double dStt = 0.0;
  double dEnd = 0.0;
  for (POSITION pos = walls.GetHeadPosition(); pos;)
  {
    auto* pWall = static_cast<CKsarRetainingWall*>(walls.GetNext(pos));
    if (!pWall)
      continue;
    const CWallSpan w(*pWall);
    const double t = w.S + w.o + w.E;
    const double h = D * 0.5;
    const double B = (w.E + w.o - w.S) * 0.5;
    const double rest = t - std::trunc(t / D) * D;
    switch (nType)
    {
    case 0:
      dStt = -w.S;
      dEnd = rest - w.E;
      break;
    case 1:
      dStt = rest - w.S;
      dEnd = -w.E;
      break;
    case 2:
    {
      const double n = std::trunc((t * 0.5 - h) / D);
      dStt = B - h - n * D;
      dEnd = w.o - (B + h + n * D);
      break;
    }
    case 3:
    {
      const double n = std::trunc(t * 0.5 / D);
      dStt = B - n * D;
      dEnd = w.o - (B + n * D);
      break;
    }
    default:
      break;
    }
    pWall->SetSidePileDistStt(dStt);
    pWall->SetSidePileDistEnd(dEnd);
  }
}

} // namespace

BOOL CKsarObj::IsConnectRetWallForKeepOption(const CPtrList& walls) const
{
  if (!m_bKeepDistHPile || walls.GetCount() == 1)
    return TRUE;
  for (POSITION pos = walls.GetHeadPosition(); pos;)
  {
    const auto* pWall = static_cast<const CKsarRetainingWall*>(walls.GetNext(pos));
    if (!IsInList(walls, GetNeighborRetainingWall(pWall, 0)) &&
        !IsInList(walls, GetNeighborRetainingWall(pWall, 1)))
      return FALSE;
  }
  return TRUE;
}

BOOL CKsarObj::IsLastRetWallForKeepOption(const CString& strKey, const CPtrList& walls) const
{
  if (!m_bKeepDistHPile)
    return TRUE;
  const CKsarRetainingWall* pWall = GetRetainingWall(strKey);
  if (!pWall)
    return FALSE;
  if (walls.GetCount() == 1)
    return TRUE;
  // A wall in the middle of the chain cannot be its base.
  return IsInList(walls, GetNeighborRetainingWall(pWall, 0)) &&
                 IsInList(walls, GetNeighborRetainingWall(pWall, 1))
             ? FALSE
             : TRUE;
}

BOOL CKsarObj::GetBaseRetWallDirForKeepHPile(BOOL& bEnterAtStart, const CString& strKey,
                                             const CPtrList& walls) const
{
  if (!m_bKeepDistHPile)
    return TRUE;
  const CKsarRetainingWall* pWall = GetRetainingWall(strKey);
  if (!pWall)
    return FALSE;
  if (walls.GetCount() == 1)
  {
    bEnterAtStart = TRUE;
    return TRUE;
  }
  const bool bStt = IsInList(walls, GetNeighborRetainingWall(pWall, 0));
  const bool bEnd = IsInList(walls, GetNeighborRetainingWall(pWall, 1));
  if (bStt && bEnd)
    return FALSE;
  // The chain enters the base wall at its free end.
  bEnterAtStart = bStt ? FALSE : TRUE;
  return TRUE;
}

void CKsarObj::GetSortedRetWallArrayForKeepHPile(CStringList& keys, CMapStringToString& sides,
                                                 const CPtrList& walls) const
{
  keys.RemoveAll();
  sides.RemoveAll();
  const CKsarRetainingWall* pCurrent = GetRetainingWall(m_strBaseKeyRetWallForHPile);
  if (!pCurrent)
    return;
  CString strSide = m_bCreateHPileFrRetWallStt ? kSideStt : kSideEnd;
  keys.AddTail(pCurrent->GetKey());
  sides.SetAt(pCurrent->GetKey(), strSide);
  while (keys.GetCount() < walls.GetCount())
  {
    const CKsarRetainingWall* pNext = nullptr;
    for (int bEnd = 0; bEnd <= 1 && !pNext; ++bEnd)
    {
      const CKsarRetainingWall* p = GetNeighborRetainingWall(pCurrent, bEnd);
      if (IsInList(walls, p) && !IsListedKey(keys, p->GetKey()))
        pNext = p;
    }
    if (!pNext)
      break;
    // The chain leaves the current wall at its far end and enters the next one there.
    const LONG nExit = pCurrent->GetSoilIP(strSide == kSideStt ? 0 : 1);
    strSide = nExit == pNext->GetSoilIP(1) ? kSideStt : kSideEnd;
    keys.AddTail(pNext->GetKey());
    sides.SetAt(pNext->GetKey(), strSide);
    pCurrent = pNext;
  }
  if (m_nCreateTypeHPile == 1)
  {
    CStringList reversed;
    for (POSITION pos = keys.GetHeadPosition(); pos;)
    {
      const CString strKey = keys.GetNext(pos);
      reversed.AddHead(strKey);
      CString strOld;
      sides.Lookup(strKey, strOld);
      sides.SetAt(strKey, strOld == kSideStt ? kSideEnd : kSideStt);
    }
    keys.RemoveAll();
    keys.AddTail(&reversed);
  }
}

void CKsarObj::SetRetWallSttEndOffsetForHPile(const CPtrList& walls, double dSpacing)
{
  // Offsets need a positive spacing to step by.
  if (!(dSpacing > 0.0))
    return;
  if (!m_bKeepDistHPile)
  {
    SetOffsetsEachWall(walls, dSpacing, m_nCreateTypeHPile);
    return;
  }
  CStringList keys;
  CMapStringToString sides;
  GetSortedRetWallArrayForKeepHPile(keys, sides, walls);
  const double D = dSpacing;
  double r = 0.0;
  bool bFirst = true;
  for (POSITION pos = keys.GetHeadPosition(); pos;)
  {
    const CString strKey = keys.GetNext(pos);
    CKsarRetainingWall* pWall = GetRetainingWall(strKey);
    if (!pWall)
      continue;
    CString strSide;
    sides.Lookup(strKey, strSide);
    const bool bAtStt = strSide == kSideStt;
    const CWallSpan w(*pWall);
    const double xIn = bAtStt ? w.S : w.E;
    const double xOut = bAtStt ? w.E : w.S;
    // c: from the wall's entry end to its first pile; r: from its last pile to its exit end, so
    // that the spacing runs on around the corner to the next wall.
    const double c = bFirst ? m_dFirstHPileOffsetFrRetW - xIn : D - r;
    const double g = w.o - c + xOut;
    r = g - std::trunc(g / D) * D - xOut;
    pWall->SetSidePileDistStt(bAtStt ? c : r);
    pWall->SetSidePileDistEnd(bAtStt ? r : c);
    bFirst = false;
  }
}
