// The grouting columns of a wall's zones in the plan of one level: the first row snapped to the pile
// pitch (direct input) or filling the joints between the wall's piles (tangent placement), the
// staggered second rows, and one leader per zone with the method, diameter and spacing.
#include "Plan/KsarDrawSoilWall.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Earthwork/KsarGrouting.h"
#include "Plane/CircleMatch.h"
#include "Plane/LineMatch.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Text/Rounding.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{
// clang-format off
constexpr LONG   kEnvGrouting   = 23;
constexpr double kMarkRadius    = 50.0;      // mm, the centre mark
// The limit also keeps the count well inside the range of the int it is cast to.
constexpr double kMaxColumns    = 100000.0;  // more columns than this: a damaged zone, skipped
constexpr LONG   kOffsetDirect  = 0;
constexpr LONG   kOffsetTangent = 1;
constexpr LONG   kRowTwo        = 1;
constexpr LONG   kRowTriangle   = 2;
constexpr LONG   kRowKarol      = 3;
constexpr LONG   kShapeMarked   = 0;         // "◎"
constexpr LONG   kShapeMark     = 1;         // "˚"
constexpr LONG   kShapeCircle   = 2;         // "○"
constexpr LONG   kShapeHatched  = 3;         // "●"
constexpr LONG   kWallCIP       = 3;
constexpr LONG   kWallSCW       = 4;
// clang-format on

// The level's elevation lies within the zone's height.
bool ZoneReachesLevel(const CKsarGrouting& zone, double dElevation)
{
  // One end is enough for each test, and touching counts. A zone with tops at 10 and 8 and bottoms
  // at 2 and 4 is reached by a level at 9, although its lower end stops at 8.
  const bool bTop = zone.GetElevUpperStt() >= dElevation || zone.GetElevUpperEnd() >= dElevation;
  const bool bBottom = zone.GetElevLowerStt() <= dElevation || zone.GetElevLowerEnd() <= dElevation;
  return bTop && bBottom;
}

// The zone's column count over the length by the divisor: ceil of the quotient rounded half up at 3
// decimals; -1 when the divisor is not usable or the count is out of reach (a damaged zone).
double ColumnCount(double dLength, double dDivisor)
{
  // These tests come before the division; callers take the negative result as a zone to skip.
  if (!IsUsableDivisor(dDivisor) || dDivisor < 0.0 || !std::isfinite(dLength))
    return -1.0;
  const double x = dLength / dDivisor;
  if (x > kMaxColumns)
    return -1.0;
  // The rounding keeps a tiny excess from adding a column: 3000.2 / 600 is 5.0003, rounds to 5.000
  // and gives 5, while 3001 / 600 rounds to 5.002 and gives 6.
  return std::ceil(RoundHalfUp(x, 3));
}

// The zone's catalogue values for the wall-section name, in mm.
struct SZoneValues
{
  // D is the column diameter and sp the spacing along the wall; o1 and o2 are the distances of the
  // first and second row, both measured from the wall line.
  double D = 0.0;
  double sp = 0.0;
  double o1 = 0.0;
  double o2 = 0.0;
  // -1 matches none of the row or offset types, so unset values draw no columns.
  LONG nRow = -1;
  LONG nOffset = -1;
};

SZoneValues ZoneValues(const CKsarDBGrouting& record, const CString& strName)
{
  SZoneValues v;
  v.D = record.GetDia(strName) * kMmPerM;
  v.sp = record.GetSpan(strName) * kMmPerM;
  v.o1 = record.GetOffset(strName) * kMmPerM;
  v.o2 = record.GetOffset1(strName) * kMmPerM;
  v.nRow = record.GetIdxRowType(strName);
  v.nOffset = record.GetIdxOffsetType(strName);
  return v;
}

// The shape at Q with radius R; "●" hatched with the switch.
void DrawShape(CKsarDBDrawStd& std, CSkedra& dom, LONG nShape, const CDPoint& Q, double R, int bHatch)
{
  CDPoint centre;
  // "◎" passes both this test and the next and gets mark and outline; "˚" gets the mark only, "○"
  // the outline only.
  if (nShape == kShapeMarked || nShape == kShapeMark)
    dom.Circle(Q, kMarkRadius);
  if (nShape == kShapeMarked || nShape == kShapeCircle)
    dom.Circle(Q, R);
  else if (nShape == kShapeHatched)
    std.DrawCircleByTangent(&dom, Q, Q, CDPoint(), 0.0, R, centre, bHatch);
}

// The second-row centre of a first-row pair: nothing when the pair gives none.
using SecondRowCentre = bool (*)(const CDPoint& P, const CDPoint& Q, double dRadius, const CDPoint& direction,
                                 CDPoint& X);

// The apex of the equilateral triangle on P–Q, provided direction is a unit vector square to the
// pair. For a spacing of 600 it lies √(360000 − 90000) ≈ 519.6 from the midpoint. The radius plays
// no part.
bool TriangleCentre(const CDPoint& P, const CDPoint& Q, double, const CDPoint& direction, CDPoint& X)
{
  const double d = (P - Q).GetLength();
  const CDPoint M = P + UnitOrRaw(P, Q) * (d / 2.0);
  X = M + direction * std::sqrt(d * d - d * d / 4.0);
  return true;
}

// The crossing of the two outlines on the direction's side of the pair.
bool KarolCentre(const CDPoint& P, const CDPoint& Q, double dRadius, const CDPoint& direction, CDPoint& X)
{
  CDPoint a;
  CDPoint b;
  // Two crossings exist only while the circles overlap. With radius 300, a spacing of 500 gives
  // points about 165.8 either side of the midpoint, while 700 gives none and the pair is skipped.
  if (GetXyMatchCircleAndCircle(P, dRadius, Q, dRadius, &a, &b) != 2)
    return false;
  const CDPoint M = (P + Q) * 0.5;
  const CDPoint toA = a - M;
  // A positive dot product means that a lies on the direction's side; otherwise b is taken.
  X = toA.x * direction.x + toA.y * direction.y > 0.0 ? a : b;
  return true;
}

// Each neighbouring pair gives at most one column, so n centres give up to n − 1 and fewer than
// two give none. The array is emptied at the end; both callers hand in their own by-value copy, so
// the array in DrawGrouting_Plan is untouched.
void DrawSecondRow(CKsarDBDrawStd& std, CSkedra* pDom, CDPointArray& centres, double dRadius, LONG bMark,
                   const CDPoint& direction, SecondRowCentre centreOf)
{
  CSkedra member = MakeChild(&std, pDom, kEnvGrouting);
  CSkedra marks = MakeChild(&std, pDom, kEnvGrouting);
  for (INT_PTR i = 0; i + 1 < centres.GetSize(); ++i)
  {
    CDPoint X;
    if (!centreOf(centres[i], centres[i + 1], dRadius, direction, X))
      continue;
    member.Circle(X, dRadius);
    if (bMark == 1)
      marks.Circle(X, kMarkRadius);
  }
  member << marks;
  Merge(pDom, member);
  centres.RemoveAll();
}
} // namespace

void CKsarDrawSoilWall::DrawGrouting_Plan_TRIANGLE(CSkedra* pDom, CDPointArray centres, double dRadius,
                                                   LONG bMark, CDPoint direction, int)
{
  if (m_pDBDrawStd)
    DrawSecondRow(*m_pDBDrawStd, pDom, centres, dRadius, bMark, direction, TriangleCentre);
}

void CKsarDrawSoilWall::DrawGrouting_Plan_Karol(CSkedra* pDom, CDPointArray centres, double dRadius,
                                                LONG bMark, CDPoint direction, int)
{
  if (m_pDBDrawStd)
    DrawSecondRow(*m_pDBDrawStd, pDom, centres, dRadius, bMark, direction, KarolCentre);
}

void CKsarDrawSoilWall::DrawGrouting_Plan(CSkedra* pDom, CString strWallKey, CString strLevelKey, int bHatch)
{
  CKsarObj* pSite = GetPlanSite(true);
  if (!pSite || !pDom)
    return;
  CKsarDBDrawStd& std = *m_pDBDrawStd;
  CSkedra first = MakeChild(&std, pDom, kEnvGrouting);
  CSkedra second = MakeChild(&std, pDom, kEnvGrouting);
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strLevelKey);
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  if (!pStep || !pWall)
    return;
  const double dElevation = pStep->GetElevation();
  // The section is looked up by elevation, since it may change over the wall's height.
  const CKsarDBRetainingWall* pSection = pWall->GetDBDataBit(pWall->GetBitKeyByElev(dElevation));
  if (!pSection)
    return;
  // W is the pile pitch that the grid below is built on: the side-pile width, or for the kinds CIP
  // and SCW the section thickness, where 0.5 m gives 500.
  double W = pWall->GetWidthSidePile(1);
  if (pSection->m_nWallKind == kWallCIP || pSection->m_nWallKind == kWallSCW)
    W = pSection->m_dThick * kMmPerM;

  CDPoint e = pWall->GetExcavateDir();
  const CDPoint S = GetPointInMm(pWall->GetIPUpper(1));
  const CDPoint E = GetPointInMm(pWall->GetIPUpper(0));
  const CDPoint v = UnitOrRaw(S, E);
  for (const CKsarGrouting* pZone : MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    CVector beam;
    if (!ZoneReachesLevel(*pZone, dElevation) || pZone->GetKeyRWall() != strWallKey ||
        !pZone->GetBeamPosStt(beam))
      continue;
    const CDPoint G = GetPointInMm(beam);
    CDPoint F;
    // F is the foot of the zone's beam start on the wall line, so e points from the zone to the
    // wall and −e back to the zone's side. With the wall along x and G at (2000,800), e is (0,-1)
    // and an offset of 300 puts the row at y 300.
    if (GetXyMatchLineAndLine(S, v, G, v.GetRotateCCW90(), &F))
      e = UnitOrRaw(G, F);
    CDPoint U0 = GetPointInMm(pZone->GetUpperStt());
    CDPoint U1 = GetPointInMm(pZone->GetUpperEnd());
    // Makes U0 the end towards the wall's start, so the columns run the same way as the wall. On a
    // wall of 10000 with U0 at 8000, 8000 > 2000 swaps the ends.
    if ((U0 - S).GetLength() > (U0 - E).GetLength())
      std::swap(U0, U1);
    const CKsarDBGrouting* pRecord = pZone->GetDBData();
    if (!pRecord)
      continue;
    const CString strName = pZone->GetDBNameRWallBit();
    const SZoneValues z = ZoneValues(*pRecord, strName);
    const LONG nShape = pRecord->GetIdxShapeType(pSection->m_strName);
    // W divides the distance below, so zero must not get through, and a negative pitch would run
    // the grid backwards.
    if (!IsUsableDivisor(W) || W < 0.0)
      continue;
    // Moves the zone's start back to a multiple of the pitch from the wall's start: at 1300 with W
    // 500, n is 2 and P0 lies at 1000. The length L is then measured from P0, so it includes the
    // part added.
    const double n = FloorTol((U0 - S).GetLength() / W);
    const CDPoint P0 = S + UnitOrRaw(S, U0) * (n * W);
    const CDPoint g = UnitOrRaw(P0, U1);
    const double L = (P0 - U1).GetLength();
    // Tangent placement has one column per pile joint and so counts by the pitch; direct input
    // counts by the catalogue spacing.
    const double N = ColumnCount(L, z.nOffset == kOffsetTangent ? W : z.sp);
    if (N < 0.0)
      continue;
    const CDPoint R1 = P0 - e * z.o1;
    // o2 also starts from the wall line, not from the first row.
    const CDPoint R2 = P0 - e * z.o2;
    const double R = z.D / 2.0;
    // Filled by jointColumn alone. With direct input it stays empty, and the triangle and Karol
    // rows at the end draw nothing.
    CDPointArray centres;
    double s = 0.0;
    const int nColumns = static_cast<int>(N);
    // Draws the column in the joint between the piles at s − W and s, and keeps its centre for the
    // second row. It reads s by reference, so it has to be called before s moves on for the
    // current joint. For s = 0 the joint lies half a pitch before P0.
    auto jointColumn = [&]()
    {
      CDPoint centre;
      const CDPoint A = P0 + g * (s - W);
      const CDPoint B = P0 + g * s;
      // The mark-only shape is placed as a circle of the mark radius, so its centre also lies
      // closer to the piles than a full column's would.
      const double r = nShape == kShapeMark ? kMarkRadius : R;
      std.DrawCircleByTangent(&first, A, B, e, W / 2.0, r, centre, nShape == kShapeHatched ? 1 : 0);
      if (nShape == kShapeMarked)
        first.Circle(centre, kMarkRadius);
      centres.Add(centre);
    };
    for (int j = 0; j < nColumns; ++j)
    {
      if (z.nOffset == kOffsetDirect)
      {
        DrawShape(std, first, nShape, R1 + g * s, R, bHatch);
        s += z.sp;
        // s has already moved on, so s − sp/2 is the middle between this column and the next: with
        // sp 600 the first one sits at 300. The last column has no next one, so N columns get N −
        // 1 in the second row.
        if (z.nRow == kRowTwo && j + 1 < nColumns)
          DrawShape(std, first, nShape, R2 + g * (s - z.sp / 2.0), R, bHatch);
      }
      else if (z.nOffset == kOffsetTangent)
      {
        jointColumn();
        // At s, the centre of a pile, and so midway between the joints on either side of it.
        if (z.nRow == kRowTwo)
          DrawShape(std, first, nShape, R2 + g * s, R, bHatch);
        s += W;
        // The joint after the last pile needs one more column: six pitches give seven joints, at s
        // from 0 to 6W.
        if (j + 1 == nColumns)
          jointColumn();
      }
    }
    const LONG bMark = nShape == kShapeMarked ? 1 : 0;
    // The direction −e puts the staggered row on the far side of the first row from the wall.
    // These two types are drawn here because they need the complete list of first-row centres.
    if (z.nRow == kRowKarol)
      DrawGrouting_Plan_Karol(&second, centres, R, bMark, -e, bHatch);
    else if (z.nRow == kRowTriangle)
      DrawGrouting_Plan_TRIANGLE(&second, centres, R, bMark, -e, bHatch);
  }
  Merge(pDom, second);
  Merge(pDom, first);
}

int CKsarDrawSoilWall::DimGrouting_Plan(CSkedra* pDom, CString strWallKey, CString strLevelKey)
{
  CKsarObj* pSite = GetPlanSite(true);
  if (!pSite || !pDom)
    return 0;
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strLevelKey);
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  if (!pStep || !pWall)
    return 0;
  const double dElevation = pStep->GetElevation();
  // The section's values are not used; a level without a wall section simply gets no label.
  if (!pWall->GetDBDataBit(pWall->GetBitKeyByElev(dElevation)))
    return 0;
  CSkedra label = MakeChild(m_pDBDrawStd, pDom);
  const CDPoint e = pWall->GetExcavateDir();
  const double a = GetDirAngleDeg(e.x, e.y);
  // The leader turns away from the pit; the last boundary is 271 degrees.
  const int nCode = a <= 90.0 ? 5 : a <= 180.0 ? 7 : a <= 271.0 ? 1 : 3;
  // For codes 5 and 3 the shelf width is handed over negative: a text 1800 wide goes in as −1800.
  const double side = nCode == 5 || nCode == 3 ? -1.0 : 1.0;
  int nResult = 0;
  for (const CKsarGrouting* pZone : MapMembers<CKsarGrouting>(pSite->m_mapGrouting))
  {
    if (!ZoneReachesLevel(*pZone, dElevation) || pZone->GetKeyRWall() != strWallKey)
      continue;
    const CDPoint U0 = GetPointInMm(pZone->GetUpperStt());
    const CDPoint U1 = GetPointInMm(pZone->GetUpperEnd());
    const CDPoint g = UnitOrRaw(U0, U1);
    const CKsarDBGrouting* pRecord = pZone->GetDBData();
    if (!pRecord)
      continue;
    const SZoneValues z = ZoneValues(*pRecord, pZone->GetDBNameRWallBit());
    const double N = ColumnCount((U0 - U1).GetLength(), z.sp);
    if (N <= 0.0)
      continue;
    // Set before the tests for the leader, so the result says that the level has a zone with
    // columns, even when no leader is drawn.
    nResult = 1;
    // The leader points at the sixth column, five spacings from the start; with fewer columns its
    // tip would miss the row. Staggered types get no leader.
    if (N < 6.0 || (z.nRow != 0 && z.nRow != kRowTwo))
      continue;
    CString line1;
    line1.Format("  %s GROUTING  ", pRecord->m_strMethod.GetString());
    CString line2;
    line2.Format("(Φ %.0f, C.T.C %.0f)", z.D, z.sp);
    CDPoint X = U0 - e * z.o1 + g * (5.0 * z.sp);
    // Moves the tip from the first row to the second: with o1 300 and o2 700 it ends 700 from the
    // zone's upper line.
    if (z.nRow == kRowTwo)
      X = X - e * (z.o2 - z.o1);
    // The shelf is sized by the second line alone, whatever the length of the method name.
    const double width = label.GetTextWidth(line2, 0);
    label.GiSiArrowExtend(X.x, X.y, 7.0 * label.GetScaleDim(), side * width, nCode, line1, line2, 0);
  }
  Merge(pDom, label);
  return nResult;
}
