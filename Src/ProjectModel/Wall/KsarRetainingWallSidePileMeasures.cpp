// The retaining wall's side-pile measures: section height and thickness, the section lists and
// names, the spacing of a pile to its neighbour and the piles in use sorted along the wall.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Text/Rounding.h"

#include <algorithm>
#include <vector>

namespace
{
constexpr double kCtcSearchRange = 10.0; // m: piles farther apart are no neighbours
} // namespace

// Largest section height among all the wall's piles, each read from its own section. The wall
// record's section kind decides which of a pile's three sections counts.
double CKsarRetainingWall::GetMaxHeightSidePileBeam() const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB)
    return 0.0;
  bool bAny = false;
  double dMax = 0.0;
  for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(m_mapSidePile))
  {
    double d = 0.0;
    switch (pDB->m_nSectionKind)
    {
    case 0:
      d = pile.GetMatBeam().m_dH;
      break;
    case 1:
      d = pile.GetMatOBeam().m_dDia;
      break;
    case 2:
      d = pile.GetMatSheetPile().m_dH;
      break;
    default:
      // This continues the loop over the piles, not the switch, so a kind without a pile section
      // leaves the result at 0.
      continue;
    }
    dMax = bAny ? std::max(dMax, d) : d;
    bAny = true;
  }
  return dMax;
}

// Thickness by section kind. Beams use the section really built on the wall, while pipes and sheet
// piles use the wall record. A missing section gives 0.
double CKsarRetainingWall::GetThickSidePile() const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB)
    return 0.0;
  switch (pDB->m_nSectionKind)
  {
  case 0:
  {
    const CDBMatBeam* pBeam = GetSidePileBeamBuilt();
    return pBeam ? pBeam->m_dT2 : 0.0;
  }
  case 1:
    return pDB->m_pPipe ? pDB->m_pPipe->m_dThick : 0.0;
  case 2:
  {
    const CDBMatSheetPile* pSheet = pDB->m_pSheetPile.get();
    if (!pSheet)
      return 0.0;
    if (pSheet->m_nBoxType == 0)
      return pSheet->m_dT;
    if (pSheet->m_nBoxType != 2 && pSheet->m_nBoxType != 3)
      return 0.0;
    CKsarDBDefault* pCat = GetDBDefaultOfTemp(GetTempObj());
    // For box types 2 and 3 the thickness is that of the catalogue section the record refers to by
    // m_nLeft, not the record's own m_dT.
    const CDBMatSheetPile* pFirst =
        pCat ? pCat->SetCalcDataSheetPile(CString(), 0, pSheet->m_nLeft) : nullptr;
    return pFirst ? pFirst->m_dT : 0.0;
  }
  default:
    return 0.0;
  }
}

// The beam section that stands for the whole wall: the pile nearest the start that is in use and
// has a named section with a height, else the wall record's beam. The result may be null, and it
// points into the pile or the record, so don't hold it across changes to either.
const CDBMatBeam* CKsarRetainingWall::GetSidePileBeamBuilt() const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB || pDB->m_nSectionKind != 0)
    return nullptr;
  // The nearest to the wall's start of the qualifying piles (of equal distances the first in map
  // order, as GetSortedSidePileKeyArray orders them), in one pass: the layouts ask this per member.
  const CDBMatBeam* pFirst = nullptr;
  double dFirst = 0.0;
  for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(m_mapSidePile))
  {
    const CDBMatBeam& own = pile.GetMatBeam();
    // Writing the height test as a negated "greater than" also turns away a height that is not a
    // number. The distance test uses >=, so of two piles both at 1500 the first one met stays.
    if (!pile.IsUse() || own.m_strName.IsEmpty() || !(own.m_dH > 0.0) ||
        (pFirst && pile.GetDistance() >= dFirst))
      continue;
    pFirst = &own;
    dFirst = pile.GetDistance();
  }
  return pFirst ? pFirst : pDB->m_pBeam.get();
}

// The choice goes by m_nWallKind, not by the m_nSectionKind used for the pile's own section. The
// list is emptied first, so it stays empty without a catalogue or for a kind not named here.
void CKsarRetainingWall::GetSidePileSectionType(CStringArray& names) const
{
  names.RemoveAll();
  const CKsarDBDefault* pCat = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pCat || !pDB)
    return;
  switch (pDB->m_nWallKind)
  {
  case 0:
  case 1:
  case 2:
  case 3:
    names.Copy(pCat->m_sArrSidePileH);
    break;
  case 4:
    names.Copy(pCat->m_sArrSidePileScw);
    break;
  case 5:
    names.Copy(pCat->m_sArrSidePileSlurry);
    break;
  case 6:
    names.Copy(pCat->m_sArrSidePileSheet);
    break;
  default:
    break;
  }
}

// Reads the name from the pile itself, which may differ from the wall record's section. The result
// is empty when the pile or the record is missing.
CString CKsarRetainingWall::GetSidePileBeamSection(const CString& strKey) const
{
  CKsarSidePile* pPile = GetSidePile(strKey);
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pPile || !pDB)
    return CString();
  switch (pDB->m_nSectionKind)
  {
  case 0:
    return pPile->GetMatBeam().m_strName;
  case 1:
    return pPile->GetMatOBeam().m_strName;
  case 2:
    return pPile->GetMatSheetPile().m_strName;
  default:
    return CString();
  }
}

// Spacing of a pile to its nearest neighbour, in metres, measured in 3-D between the computed pile
// tops. Different protrusions or offsets therefore count in the distance.
double CKsarRetainingWall::GetCtcSidePile(const CString& strKey) const
{
  const CKsarSidePile* pPile = GetSidePile(strKey);
  if (!pPile || GetSidePileSize(TRUE) == 0)
    return 0.0;
  if (GetSidePileSize(TRUE) == 1)
  {
    CVector P;
    if (!pPile->GetBeamPosStt(P))
      return 0.0;
    const CVector S = GetIPUpper(TRUE);
    const CVector E = GetIPUpper(FALSE);
    const double dS = CDPoint(P.x - S.x, P.y - S.y).GetLength();
    const double dE = CDPoint(P.x - E.x, P.y - E.y).GetLength();
    // A lone pile has no neighbour, so the farther wall end takes that place. A pile 2 m from the
    // start of a 10 m wall gives 8.
    return std::max(dS, dE);
  }
  CVector T;
  CVector vBottom;
  // vBottom is needed by the call but not used here.
  if (!GetVPosSidePile(strKey, T, vBottom))
    return 0.0;
  bool bFound = false;
  double dBest = 0.0;
  for (const CMapStringToPtr::CPair* p = m_mapSidePile.PGetFirstAssoc(); p;
       p = m_mapSidePile.PGetNextAssoc(p))
  {
    CVector T2;
    if (p->key == strKey || !GetVPosSidePile(p->key, T2, vBottom))
      continue;
    const double d = (T2 - T).GetLength();
    // A pile at the very same point is not a neighbour, otherwise the spacing would come out as 0.
    if (d == 0.0 || d > kCtcSearchRange)
      continue;
    if (!bFound || d <= dBest)
      dBest = d;
    bFound = true;
  }
  // No neighbour within the range gives 0. A found spacing is rounded to centimetres, so 1.7996
  // becomes 1.8.
  return bFound ? RoundHalfUp(dBest, 2) : 0.0;
}

// Lists this wall's piles by their plan distance from the start of the wall strKeyWall, which may
// be another wall. distances and keys run in parallel. FALSE means that wall wasn't found or no
// pile qualified, and both lists are then empty.
BOOL CKsarRetainingWall::GetSidePileSort(const CString& strKeyWall, CDoubleArray& distances,
                                         CStringArray& keys) const
{
  distances.RemoveAll();
  keys.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strKeyWall) : nullptr;
  if (!pWall)
    return FALSE;
  const CVector R = pWall->GetIPUpper(TRUE);
  struct Entry
  {
    double d;
    CString key;
  };
  std::vector<Entry> list;
  for (const CMapStringToPtr::CPair* p = m_mapSidePile.PGetFirstAssoc(); p;
       p = m_mapSidePile.PGetNextAssoc(p))
  {
    const CKsarSidePile* pPile = GetSidePile(p->key);
    CVector vTop;
    CVector vBottom;
    // Both ends of the pile's beam must exist, though the distance uses the top alone.
    if (!pPile || !pPile->IsUse() || !pPile->GetBeamPosStt(vTop) || !pPile->GetBeamPosEnd(vBottom))
      continue;
    list.push_back({CDPoint(vTop.x - R.x, vTop.y - R.y).GetLength(), p->key});
  }
  const bool bAny = !list.empty();
  while (!list.empty())
  {
    // The smallest distance; among equal ones the later entry.
    std::size_t iBest = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].d <= list[iBest].d)
        iBest = i;
    distances.Add(list[iBest].d);
    keys.Add(list[iBest].key);
    // Erasing keeps the order of the entries left, so piles at equal distances come out in reverse
    // map order. A at 2, B at 1 and C at 2 give B, C, A.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(iBest));
  }
  return bAny;
}
