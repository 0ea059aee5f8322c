// The site's deck operations beyond the deck map itself: a deck from a picked outline, deck lookups
// by point, plan centroids, the two-line pick, girder-bracing lengths, boards against a section line,
// the sizes of the deck tables and the kind of a deck's girder selections.
#include "Site/KsarObj.h"

#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Records/Wall/WallKinds.h"
#include "Support/KsarSelect.h"
#include "Support/MemberCatalogue.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Polygon/Containment.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Text/Rounding.h"

#include <cmath>

namespace
{
// An entry of another class comes back as null, which is why callers test the result before using
// it. The index must lie within the array.
CKsarSelect* PickAt(const CObArray& arr, INT_PTR i)
{
  return dynamic_cast<CKsarSelect*>(arr[i]);
}

// The first record under the cursor, or null.
CKsarSelect* FirstClosePick(const CObArray& arr)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (CKsarSelect* p = PickAt(arr, i); p && p->IsClose())
      return p;
  return nullptr;
}

// The segment lengthened by d at both ends along its own direction (a zero-length one stays).
void Lengthen(CDPoint& a, CDPoint& b, double d)
{
  const CDPoint ab = b - a;
  const double len = ab.GetLength();
  if (len == 0.0)
    return;
  // The direction is taken before either end moves. With d = 500, the segment (0,0)-(10,0) becomes
  // (-500,0)-(510,0).
  const CDPoint u = ab / len;
  a = a - u * d;
  b = b + u * d;
}
} // namespace

// An empty outline returns before AddBokgong, so no deck without an outline enters the site. The
// outline has to be set before MakeLinningObj builds the deck's parts.
void CKsarObj::SetLinningCreate(CVectorArray outline)
{
  if (outline.GetSize() == 0)
    return;
  CKsarLinning* pDeck = AddBokgong();
  pDeck->SetTempObj(this);
  pDeck->SetOutlineFromPolygon(outline);
  pDeck->MakeLinningObj();
}

// Where decks overlap, the first hit in the map's own order wins, and that order is not the order
// of creation. An empty key means that no deck holds the point.
CString CKsarObj::GetLinningKeyInPoint(CDPoint pt) const
{
  for (const CMapStringToPtr::CPair* p = m_mapLinning.PGetFirstAssoc(); p; p = m_mapLinning.PGetNextAssoc(p))
    if (const CKsarLinning* pDeck = GetLining(p->key); pDeck && IsXyPointInPolygon(pt, &pDeck->GetOutline()))
      return p->key;
  return CString();
}

// Gives the largest number of outline points among the decks, 0 without decks, so a caller can
// size for the longest outline.
LONG CKsarObj::GetLinningMaxPoint() const
{
  LONG nMax = 0;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_mapLinning))
  {
    nMax = std::max(nMax, static_cast<LONG>(deck.GetOutline().GetSize()));
  }
  return nMax;
}

// Area centroid in plan, at the height of the first point; an empty list gives a default CVector.
// The points arrive by value, so dropping duplicates leaves the caller's list alone.
CVector CKsarObj::GetCenterPointAtPolygon(CVectorArray points) const
{
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    for (INT_PTR j = points.GetSize() - 1; j > i; --j)
      if ((points[j] - points[i]).GetLength() < 1e-10)
        points.RemoveAt(j);
  const INT_PTR n = points.GetSize();
  if (n == 0)
    return CVector();
  double dArea2 = 0.0;
  double dSumX = 0.0;
  double dSumY = 0.0;
  for (INT_PTR j = 0; j < n; ++j)
  {
    const CVector& a = points[j];
    const CVector& b = points[(j + 1) % n];
    // The cross product of an edge is twice the signed area it spans with the origin. For the
    // square (0,0), (2,0), (2,2), (0,2) the products add up to 8 and dSumX to 24, so x = 24 / (3 *
    // 8) = 1. Reversing the point order flips the sign of both sums and leaves the result
    // unchanged.
    const double c = a.x * b.y - b.x * a.y;
    dArea2 += c;
    dSumX += (a.x + b.x) * c;
    dSumY += (a.y + b.y) * c;
  }
  // A polygon without area (all points on one line) has no centroid: the vertex mean stands in.
  if (std::fabs(dArea2) < 1e-12)
  {
    CVector vMean = points.GetCenter();
    vMean.z = points[0].z;
    return vMean;
  }
  return CVector(dSumX / (3.0 * dArea2), dSumY / (3.0 * dArea2), points[0].z);
}

// Returns the point farthest from vFrom. An empty list gives a default CVector.
CVector CKsarObj::GetVectorAtStt(CVectorArray points, CVector vFrom) const
{
  CVector vFar;
  double dFar = -1.0;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
  {
    const double d = (points[i] - vFrom).GetLength();
    // Starting from -1 lets the first point in even at distance 0; with >= the later of two
    // equally far points wins.
    if (d >= dFar)
    {
      dFar = d;
      vFar = points[i];
    }
  }
  return vFar;
}

// Takes the line under the cursor into the two-line pick and changes the selection as it does so.
// With two lines already selected, both are released first and the pick starts anew, even if no
// line is under the cursor.
int CKsarObj::IsAddBokgong()
{
  const LONG nSelected = GetSelectSel();
  if (nSelected == 2)
    for (INT_PTR i = 0; i < m_arrSelectBokgong.GetSize(); ++i)
      if (CKsarSelect* p = PickAt(m_arrSelectBokgong, i))
        p->SetSelected(FALSE);
  if (nSelected < 0 || nSelected > 2)
    return FALSE;
  CKsarSelect* pClose = FirstClosePick(m_arrSelectBokgong);
  if (!pClose)
    return FALSE;
  pClose->SetSelected(TRUE);
  // nSelected is still the count from before the release, so 0 and 2 both make this the first
  // line, while 1 makes it the second.
  pClose->SetFirstLine(nSelected == 1 ? 0 : 1);
  return TRUE;
}

// Tests the two picked lines for a crossing. Success clears the pick for the next one; on failure
// the selection stays as it was.
int CKsarObj::IsCrossBogkong()
{
  if (GetSelectSel() != 2)
    return FALSE;
  const CKsarSelect* pFirst = nullptr;
  const CKsarSelect* pSecond = nullptr;
  for (INT_PTR i = 0; i < m_arrSelectBokgong.GetSize(); ++i)
    if (const CKsarSelect* p = PickAt(m_arrSelectBokgong, i); p && p->IsSelected())
      (p->IsFirstLine() ? pFirst : pSecond) = p;
  // Two selected first lines (or two second lines) leave one line missing: no crossing to test.
  if (!pFirst || !pSecond)
    return FALSE;
  CDPoint a1 = pFirst->m_vPoint1;
  CDPoint a2 = pFirst->m_vPoint2;
  CDPoint b1 = pSecond->m_vPoint1;
  CDPoint b2 = pSecond->m_vPoint2;
  // Both lines grow by 500 at either end, so lines that stop short of each other still count as
  // crossing.
  Lengthen(a1, a2, 500.0);
  Lengthen(b1, b2, 500.0);
  if (!GetXyMatchSegAndSeg(a1, a2, b1, b2, nullptr, 0.001))
    return FALSE;
  for (INT_PTR i = 0; i < m_arrSelectBokgong.GetSize(); ++i)
    if (CKsarSelect* p = PickAt(m_arrSelectBokgong, i))
    {
      p->SetSelected(FALSE);
      p->SetFirstLine(TRUE);
    }
  return TRUE;
}

// Each row of out holds the bracing length in metres, the stiffener spacing of the girder in
// metres and the bracing's catalogue index, packed as x, y and z. The list is emptied first, so an
// early return never leaves old rows behind.
LONG CKsarObj::GetJuHyeungBracingData(const CString& strDeckKey, CVectorArray& out) const
{
  out.RemoveAll();
  const CKsarLinning* pDeck = GetLining(strDeckKey);
  if (!GetDBDefaultOfTemp(this) || !pDeck || !pDeck->IsUse() || pDeck->GetMainGirderSize() == 0)
    return 0;
  for (const CKsarGirderBracing& bracing : SmartItems<const CKsarGirderBracing>(pDeck->GetMapGirderBracing()))
  {
    CVector a;
    CVector b;
    if (!bracing.GetBeamPosStt(a) || !bracing.GetBeamPosEnd(b))
      continue;
    // A bracing whose ends coincide in plan has no plan direction to search along, so it gets no
    // row.
    if (std::fabs(a.x - b.x) <= 0.001 && std::fabs(a.y - b.y) <= 0.001)
      continue;
    const double dLen = RoundHalfUp((b - a).GetLength(), 3);
    const CDPoint u = (CDPoint(b) - CDPoint(a)).GetUnitVector();
    // The search segment reaches half a length past both ends. A level bracing from x = 0 to x = 2
    // looks for its girder between -1 and 3.
    const CVector vHalf(u.x * dLen * 0.5, u.y * dLen * 0.5, 0.0);
    const CKsarDBMainGirder* pType = pDeck->GetMainGirderDB(a - vHalf, b + vHalf);
    // Without a girder type the spacing is 0.0, but the row is still added.
    const double dInterval = pType ? RoundHalfUp(pType->m_dStiffSpace * kMPerMm, 3) : 0.0;
    out.Add(CVector(dLen, dInterval, static_cast<double>(bracing.GetDBIndex())));
  }
  return static_cast<LONG>(out.GetSize());
}

int CKsarObj::IsMeetLinningBoardAtDanmyeon(CVector a, CVector b) const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(this);
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_mapLinning))
  {
    const CKsarDBBokgong* pPlate = pDB ? pDB->GetBokgong(deck.GetIdxBokgong()) : nullptr;
    if (!pPlate)
      continue;
    // Half the plate width in metres: 0.001 for the unit times 0.5, so 2000 mm gives 1.0.
    const double h = pPlate->m_dDim[0] * 0.0005;
    for (const CKsarLinningBoard& board : SmartItems<const CKsarLinningBoard>(deck.GetMapLinningBoard()))
    {
      const CDPoint s = board.GetMidFirst();
      const CDPoint e = board.GetMidSecond();
      const CDPoint d = e - s;
      const CDPoint u = d.GetLength() > 0.0 ? d / d.GetLength() : d;
      const CDPoint n = u.GetRotateCCW90() * h;
      // The board's rectangle is built from its midline s-e and the half width n, and the section
      // line is tested against its four sides.
      const CDPoint edges[4][2] = {{s - n, s + n}, {e + n, s + n}, {e - n, s - n}, {e - n, e + n}};
      for (const auto& edge : edges)
        if (GetXyMatchSegAndSeg(a, b, edge[0], edge[1], nullptr, 0.001))
          return TRUE;
    }
  }
  return FALSE;
}

// Leaves the shared tables alone, 0 to 3 of them, by taking the one table per deck off
// GetBokgongTableSize.
LONG CKsarObj::GetLinningTableSu() const
{
  if (m_mapLinning.GetCount() == 0)
    return 0;
  return GetBokgongTableSize() - static_cast<LONG>(m_mapLinning.GetCount());
}

// One table per deck, plus one for each of bearing beams, middle piles and girder bracings that at
// least one deck has. Two decks of which one has bearing beams and piles give 2 + 1 + 1 = 4.
LONG CKsarObj::GetBokgongTableSize() const
{
  bool bBearing = false;
  bool bPile = false;
  bool bBracing = false;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_mapLinning))
  {
    bBearing = bBearing || deck.GetBearingSize() > 0;
    bPile = bPile || deck.GetMidPileSize() > 0;
    bBracing = bBracing || deck.GetGirderBracingSize() > 0;
  }
  return static_cast<LONG>(m_mapLinning.GetCount()) + (bBearing ? 1 : 0) + (bPile ? 1 : 0) + (bBracing ? 1 : 0);
}

void CKsarObj::SetMainGirderAtReWall()
{
  // Without walls nothing is touched, so the girders keep the marks of an earlier run.
  if (m_mapLinning.GetCount() == 0 || m_mapRetainingWall.GetCount() == 0)
    return;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_mapLinning))
  {
    for (CKsarMainGirder& girder : SmartItems<CKsarMainGirder>(deck.GetMapMainGirder()))
    {
      // The mark is cleared before the positions are read, so a girder without positions does not
      // keep an old result.
      girder.SetMeetRetWall(FALSE, 0);
      CVector a;
      CVector b;
      if (!girder.GetBeamPosStt(a) || !girder.GetBeamPosEnd(b))
        continue;
      LONG nCount = 0;
      for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
      {
        if (GetXyMatchSegAndSeg(a, b, wall.GetIPUpper(1), wall.GetIPUpper(0), nullptr, 0.001))
          ++nCount;
      }
      girder.SetMeetRetWall(nCount > 0, nCount);
    }
  }
}

// Adds up the side pile depths of the walls that the segment a-b crosses in plan. The sum stays in
// the catalogue's millimetres: two crossed walls of 300 and 500 give 800.
double CKsarObj::GetMeetJuhyeungSoilWallDist(CDPoint a, CDPoint b) const
{
  double dSum = 0.0;
  for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(m_mapRetainingWall))
  {
    if (!wall.GetDBDataLast() ||
        !GetXyMatchSegAndSeg(a, b, wall.GetIPUpper(1), wall.GetIPUpper(0), nullptr, 0.001))
      continue;
    // H piles take the depth of the built section and add nothing without one; other kinds take
    // the wall's side pile width.
    if (wall.GetSidePileBeamType() != kSidePileH)
      dSum += wall.GetWidthSidePile(1);
    else if (const CDBMatBeam* pBeam = wall.GetSidePileBeamBuilt())
      dSum += pBeam->m_dH;
  }
  return dSum;
}

DWORD CKsarObj::GetSelectJuHyeungType(const CKsarLinning* pDeck) const
{
  return pDeck ? pDeck->GetSelectJuHyeungType() : 0;
}
