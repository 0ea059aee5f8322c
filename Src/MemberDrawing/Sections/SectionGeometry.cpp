// The shared pieces of the section figures.
#include "Sections/SectionGeometry.h"

#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

namespace KsarDraw
{

// Each pointer is fetched only when the one before it was found, so the single test of pDanmyun at
// the end also catches a missing site or design section. A returned value therefore has all three
// pointers set, and callers need not test them again.
std::optional<CCrossSectionRefs> FindCrossSection(const CKsarDBDrawStd* pStd, LONG nSite, LONG nDesignSec)
{
  if (!pStd || !pStd->m_pDataStd)
    return std::nullopt;
  CCrossSectionRefs refs;
  refs.pSite = pStd->m_pDataStd->GetTempObj(nSite);
  refs.pSection = refs.pSite ? refs.pSite->GetDesingSec(nDesignSec) : nullptr;
  refs.pDanmyun = refs.pSection ? refs.pSection->GetDanmyun() : nullptr;
  if (!refs.pDanmyun)
    return std::nullopt;
  return refs;
}

CDPoint SidePlanPoint(const CKsarAnalysisSoilInfo& side)
{
  return GetPointInMm(side.m_vPos);
}

// The distance has no sign: a side 3 m and 4 m away from the first point in x and y gets 5000, and
// so does one the same way off in the opposite direction. The first side itself gets 0.
double SideSectionX(const CKsarAnalysisSoilInfo& side, const CKsarAnalysisSoilInfo& first)
{
  return (SidePlanPoint(side) - SidePlanPoint(first)).GetLength();
}

// The comparison is exact, so a facing value of 0.999 counts as not facing +x.
bool IsSideFacingPlus(const CKsarAnalysisSoilInfo& side)
{
  return side.m_ptSideDir.x == 1.0;
}

namespace
{

// The level (mm) where the line through P square to edge a–b (m) meets the edge, if it does.
std::optional<double> EdgeLevelAtPoint(const CVector& a, const CVector& b, const CDPoint& P)
{
  const CDPoint A = GetPointInMm(a);
  const CDPoint B = GetPointInMm(b);
  const double length = (B - A).GetLength();
  // A repeated outline point gives an edge of no length; leaving here keeps the division below
  // from dividing by zero.
  if (length <= 0.0)
    return std::nullopt;
  const CDPoint u = (B - A) / length;
  CDPoint X;
  // (-u.y, u.x) is the edge direction turned by 90°, so X is the foot of the perpendicular from P
  // and has to fall on the edge itself, not on its extension.
  if (!GetXyMatchSegAndLine(A, B, P, CDPoint(-u.y, u.x), &X))
    return std::nullopt;
  // The plan lengths are in mm but enter as a ratio, so the level stays in metres until the final
  // factor. With a.z = 10, b.z = 12, an edge of 4000 mm and X 1000 mm from A, the level is 10.5 m,
  // returned as 10500.
  return (a.z + (X - A).GetLength() * (b.z - a.z) / length) * kMmPerM;
}

} // namespace

std::optional<double> SegmentLevelAtPoint(const CVectorArray& outline, const CDPoint& P)
{
  // The outline is taken as open: the edge from the last point back to the first is not tested.
  // Point order matters, since the first edge met ends the search.
  for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
    if (const std::optional<double> level = EdgeLevelAtPoint(outline.GetAt(i), outline.GetAt(i + 1), P))
      return level;
  return std::nullopt;
}

std::vector<double> OutlineLevelsAtPoint(const CVectorArray& boundary, const CDPoint& P)
{
  std::vector<double> levels;
  const INT_PTR n = boundary.GetSize();
  // The modulo adds the closing edge from the last point to the first. If the outline already
  // repeats its first point at the end, that edge has no length and adds no level. With just two
  // points the same edge is tested in both directions, so a crossing is listed twice.
  for (INT_PTR i = 0; n >= 2 && i < n; ++i)
    if (const std::optional<double> level =
            EdgeLevelAtPoint(boundary.GetAt(i), boundary.GetAt((i + 1) % n), P))
      levels.push_back(*level);
  return levels;
}

CKsarSidePile* FindSidePileOfSide(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                                  bool bKeyOnly)
{
  CString strKey = side.GetSidePileKey();
  // The lookup by plan point is a fallback; a key stored in the side record takes precedence over
  // the pile standing at that point.
  if (strKey.IsEmpty() && !bKeyOnly)
    strKey = wall.GetSidePileSkeyAtPoint(side.m_vPos);
  return wall.GetSidePile(strKey);
}

CSectionPoints ComputeSectionPoints(double X, const CVector& pileTop, const CVector& pileToe)
{
  return {CDPoint(X, pileTop.z * kMmPerM), CDPoint(X, pileToe.z * kMmPerM)};
}

std::optional<CSidePileView> SidePileView(const CKsarRetainingWall& wall, CKsarSidePile& pile, LONG nKind)
{
  CSidePileView view;
  if (!wall.GetVPosSidePileMade(pile.GetKey(), view.vTop, view.vToe))
    return std::nullopt;
  // For any other kind the sizes stay 0 while the view is still returned with its ends, so a
  // caller can't take a filled result as proof of a known section. An H pile with H = 300 and a
  // flange of 15 gives an inset of 150 − 15 = 135.
  if (nKind == kSidePileH)
  {
    view.dH = pile.GetMatBeam().m_dH;
    view.dInset = view.dH / 2.0 - pile.GetMatBeam().m_dT2;
  }
  else if (nKind == kSidePilePipe)
  {
    view.dH = pile.GetMatOBeam().m_dDia;
    view.dInset = view.dH / 2.0;
  }
  return view;
}

CKsarWale* FindStandWale(const CKsarSppStep* pStep, const CKsarObj* pSite, const CString& strKey1,
                         const CString& strKey2, int nAttempts)
{
  if (!pStep)
    return nullptr;
  CKsarWale* pWale = nullptr;
  // The loop stops at the first wale found, so the case order is the order of preference. Zero
  // attempts return null, and attempts beyond the fifth fall to the default case and find nothing.
  for (int k = 0; k < nAttempts && !pWale; ++k)
  {
    switch (k)
    {
    case 0:
      pWale = pStep->GetWale(strKey1);
      break;
    case 1:
      pWale = pStep->GetWale(strKey2);
      break;
    case 2:
      pWale = pStep->GetWale(0.0);
      break;
    case 3:
      // A null site just fails this attempt, so the level's wales can still be found for callers
      // that have no site.
      pWale = pSite ? pSite->GetWale(strKey1) : nullptr;
      break;
    case 4:
      pWale = pSite ? pSite->GetWale(strKey2) : nullptr;
      break;
    default:
      break;
    }
  }
  return pWale;
}

CString GetSectionLetter(LONG nIndex)
{
  constexpr LONG kLetters = 26;
  CString letter;
  if (nIndex >= 0 && nIndex < kLetters)
    letter.Format("%c", static_cast<char>('A' + nIndex));
  else if (nIndex >= kLetters && nIndex < 2 * kLetters)
    letter.Format("%c", static_cast<char>('a' + nIndex - kLetters));
  else if (nIndex == 2 * kLetters)
    letter = "#";
  return letter;
}

LONG RockLayerEnv(const CString& strSoilName)
{
  // Find gives a position, or −1 when the text is absent, so a match at the very start (0) counts.
  // A name containing more than one of these words takes the value of the first test that matches.
  if (strSoilName.Find("연암") >= 0)
    return 13;
  if (strSoilName.Find("경암") >= 0)
    return 14;
  if (strSoilName.Find("풍화암") >= 0)
    return 11;
  return 9;
}

} // namespace KsarDraw
