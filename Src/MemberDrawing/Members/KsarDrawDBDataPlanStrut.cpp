// CKsarDrawDBData: one strut in plan between its two wale lines, single or double: the end
// connections, the jack, the member and the section mark, each end worked the same way.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"

#include "ConcSymbol.h"

#include "Arrays/DPointArray.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Skedra/Skedra.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace KsarDraw;

namespace
{

// The project keeps no display option of its own for the strut plans; its default (0) draws the
// end-plate and jack-end bolts.
constexpr int kDisplayOptionZero = 1;

// One member between the wale lines W0–W1 (start) and W2–W3 (far) along d.
struct SStrutMember
{
  CDPoint W[4];
  CDPoint start, end, d;
  LONG nJackEnd = 0;
  bool bSectionMark = true;
  int nBracketStyle = 0;
  int bBracketOrientation = 1;
  // The double form: each end face (a double brace spans both members) and the jack's far face are
  // taken where they meet the member's own long sides.
  bool bOwnSides = false;
  // Where a braced end's brace is centred at the start and at the far end: the member's own axis
  // ends, or for the double strut (one brace over both members) the strut's.
  CDPoint braceStart, braceEnd;
  // Per end (start, far): the brace there is the one the double strut's other member draws later, so
  // this member only takes its outline.
  bool bBraceElsewhere[2] = {false, false};
};

// One end of a member as its end connection sees it: the end, the other end, the wale points there and
// the unit axis into the member.
struct SMemberEnd
{
  CDPoint here, other, wa, wb, inward;
};

SMemberEnd EndOf(const SStrutMember& m, int k)
{
  return k == 0 ? SMemberEnd{m.start, m.end, m.W[0], m.W[1], m.d}
                : SMemberEnd{m.end, m.start, m.W[2], m.W[3], -m.d};
}

// Where the face line through a and b meets the member's long sides, the axis through p along d
// moved by ±w/2; the first corner stays on a's side. A side the face does not meet keeps its corner.
void OnMemberSides(const CDPoint& p, const CDPoint& d, double w, CDPoint& a, CDPoint& b)
{
  const CDPoint n = d.GetRotateCCW90();
  const CDPoint q = a - p;
  const double side = q.x * n.x + q.y * n.y >= 0 ? 1.0 : -1.0;
  const CDPoint face = UnitOrRaw(a, b);
  CDPoint x1 = a, x2 = b;
  GetXyMatchLineAndLine(p + n * (side * w / 2.0), d, a, face, &x1);
  GetXyMatchLineAndLine(p - n * (side * w / 2.0), d, a, face, &x2);
  a = x1;
  b = x2;
}

double AbsDegrees(const CDPoint& first, const CDPoint& vertex, const CDPoint& third)
{
  return std::fabs(GetXyAngleAtPoint(first, vertex, third)) * kDegreesPerRadian;
}

// The brace angle at an end: between the member and the wale, below 180°, to two decimals.
double BraceAngle(const SMemberEnd& e)
{
  double gamma = AbsDegrees(e.other, e.here, e.wa);
  if (gamma >= 180.0)
    gamma -= 180.0;
  return RoundHalfUp(gamma, 2);
}

// Whether the brace fits the angle: not closer to the wale than the brace's omission angle.
bool BraceFits(const CKsarDBHwata& brace, double gamma)
{
  const double minimum = brace.m_dOmitAngle;
  return gamma >= minimum && gamma <= 180.0 - minimum;
}

// The ends (start, far) the member's corner brace is drawn at, and the brace angle each end is given:
// one flag for both ends, only ever cleared, so a brace dropped at the start is also dropped at the
// far end; the angle is measured at each end the flag reaches (dTheta before any).
void BracedEnds(const CKsarDBStrut& strut, const CKsarDBHwata* pBrace, const SStrutMember& m, double dTheta,
                bool (&ends)[2], double (&angles)[2])
{
  bool bBrace = strut.m_bHwata && pBrace;
  double gamma = dTheta;
  for (int k = 0; k < 2; ++k)
  {
    if (bBrace)
    {
      gamma = BraceAngle(EndOf(m, k));
      bBrace = BraceFits(*pBrace, gamma);
    }
    ends[k] = bBrace;
    angles[k] = gamma;
  }
}

// The four wale points of the strut plan (the wall-side points of wall plan points with bWall);
// false when fewer than four are given or made.
bool WalePoints(const CDPointArray& given, int bWall, CDPoint (&W)[4])
{
  CDPointArray side;
  if (bWall)
    CKsarDataStd::GetSoilWallSideArray(given, side);
  const CDPointArray& pts = bWall ? side : given;
  if (pts.GetSize() < 4)
    return false;
  for (int i = 0; i < 4; ++i)
    W[i] = pts[i];
  return true;
}

// The strut direction: the start wale's turned by the offset (the offset alone for a zero wale).
double StrutDirection(const CDPoint (&W)[4], double dAngleOffset)
{
  const CDPoint u = UnitOrRaw(W[0], W[1]);
  const double theta = u.GetLength() > 0 ? u.GetAngleInDegrees() : 0.0;
  return theta + dAngleOffset;
}

CDRect Union(const CDRect& a, const CDRect& b)
{
  const auto Empty = [](const CDRect& r)
  { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; };
  if (Empty(a))
    return b;
  if (Empty(b))
    return a;
  return CDRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}

// Draws one member on A (labels and marks on B) and returns its extent.
CDRect DrawStrutMember(CKsarDrawDBData& draw, CKsarDBDrawStd& std, CSkedra& A, CSkedra& B, LONG nStrut,
                       const SStrutMember& m, double dAngleOffset, double dTheta, int bSimplified, double f,
                       int bDetail)
{
  const CKsarDBDefault& catalogue = *std.GetDBDefault();
  const CKsarDBStrut& strut = *catalogue.GetStrut(nStrut);
  const CKsarDBHwata* pBrace = catalogue.GetHwata(strut.m_nHwataIndex);
  const CDPoint& start = m.start;
  const CDPoint& end = m.end;
  const CDPoint& d = m.d;
  const bool bJack = strut.IsCreateJack() && (end - start).GetLength() * kMPerMm > strut.m_dJackMinLength;
  // Without a jack neither end is a jack end: both get their end plates.
  const LONG nJackEnd = bJack ? m.nJackEnd : -1;
  const CDBMatBeam* pMain = strut.GetBeam(0);
  const double W = f * (pMain ? pMain->m_dB : 0.0);

  const double a0 = AbsDegrees(end, start, m.W[0]);
  const double a1 = AbsDegrees(end, start, m.W[1]);
  const double b0 = AbsDegrees(start, end, m.W[2]);
  const double b1 = AbsDegrees(start, end, m.W[3]);

  bool bBraced[2];
  double angles[2];
  BracedEnds(strut, pBrace, m, dTheta, bBraced, angles);
  bool bSkewed[2] = {false, false};
  CDPoint corners[2][2];
  CDPoint marker;
  for (int k = 0; k < 2; ++k)
  {
    const SMemberEnd e = EndOf(m, k);
    const int bHere = bBraced[k] ? 1 : 0;
    corners[k][0] = corners[k][1] = e.here;
    const CDPoint& at = bHere ? (k == 0 ? m.braceStart : m.braceEnd) : e.here;
    draw.DrawStrutHWataPlan(&A, k == 0 ? 1 : 0, nStrut, nJackEnd, bHere, at, e.other, e.wa, e.wb, e.inward,
                            e.inward, dAngleOffset, angles[k], k == 0 ? a0 : b0, k == 0 ? a1 : b1,
                            corners[k][0], corners[k][1], marker, bDetail, bSimplified, f, kDisplayOptionZero,
                            m.bBraceElsewhere[k] ? 1 : 0);
    SelectEnv(&std, &A, 37);
    if (m.bOwnSides)
      OnMemberSides(e.here, d, W, corners[k][0], corners[k][1]);
    A.LineTo(corners[k][0], corners[k][1], -1);
    bSkewed[k] = marker.y != 0;
  }
  // The flag as it stands after both ends.
  const int bBrace = bBraced[1] ? 1 : 0;
  CDPoint cross;
  if (GetXyMatchSegAndSeg(corners[0][0], corners[1][0], corners[0][1], corners[1][1], &cross, 0.001))
    std::swap(corners[1][0], corners[1][1]);

  if (bJack)
  {
    const int j = m.nJackEnd == 1 ? 1 : 0;
    const CDPoint jackPoint = j == 0 ? start : end;
    const CDPoint dir = j == 0 ? UnitOrRaw(start, end) : UnitOrRaw(end, start);
    CDPoint out1 = corners[j][0], out2 = corners[j][1];
    draw.DrawStrutJackPlan(&A, nStrut, m.nJackEnd, jackPoint, corners[j][0], corners[j][1], dir,
                           j == 0 ? a0 : b0, j == 0 ? 1 : 0, bBrace, bSkewed[j] ? 1 : 0, out1, out2, bDetail,
                           bSimplified, f, kDisplayOptionZero);
    if (m.bOwnSides)
      OnMemberSides(jackPoint, d, W, out1, out2);
    corners[j][0] = out1;
    corners[j][1] = out2;
    if (bDetail && m.bSectionMark)
    {
      const CDPoint& f1 = corners[1][0];
      const CDPoint& f2 = corners[1][1];
      CString text;
      text.Format("%c", 'A');
      const CConcSymbol symbol(std.m_pPelmoOptionStd);
      symbol.ArrowSection(&B, text, f2, (f2 - f1).GetLength(), UnitOrRaw(f2, f1).GetRotateCW90(), 0);
      Merge(&A, B);
    }
  }

  SelectEnv(&std, &A, 37);
  CDPointArray wales, faces;
  for (const CDPoint& w : m.W)
    wales.Add(w);
  faces.Add(corners[0][0]);
  faces.Add(corners[0][1]);
  faces.Add(corners[1][0]);
  faces.Add(corners[1][1]);
  return draw.DrawStrutPlan(&A, nStrut, nJackEnd, bBrace, wales, faces, start, end, d, -d, a0, b0,
                            bBraced[0] ? 1 : 0, bBraced[1] ? 1 : 0, bDetail, bSimplified, f, m.nBracketStyle,
                            m.bBracketOrientation);
}

bool InCatalogue(const CKsarDBDrawStd* pStd, LONG nStrut)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  return pCatalogue && nStrut >= 0 && nStrut < pCatalogue->GetStrutSize();
}

} // namespace

CDRect CKsarDrawDBData::DrawPlan_Strut_Single(CSkedra* pDom, CDPointArray walePoints, CDPoint start,
                                              double dAngleOffset, LONG nStrut, LONG /*nMidPile*/,
                                              LONG nJackEnd, int bSimplified, int /*nUnused1*/, double f,
                                              int bDetail, CDPoint end, int bWall, int /*nUnused2*/)
{
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom, 40);
  SStrutMember m;
  if (!InCatalogue(m_pDBDrawStd, nStrut) || !WalePoints(walePoints, bWall, m.W))
    return CDRect();
  CKsarDBDefault& catalogue = *m_pDBDrawStd->GetDBDefault();
  const double theta = StrutDirection(m.W, dAngleOffset);
  m.d = CDPoint(std::cos(theta * kRadiansPerDegree), std::sin(theta * kRadiansPerDegree));
  m.start = start;
  m.end = end;
  if (bWall)
  {
    // The axis ends on the wale lines, both from one point just inside the start.
    const CDPoint P = start + m.d * 100.0;
    CDPoint w[4] = {m.W[0], m.W[1], m.W[2], m.W[3]};
    m.start = catalogue.GetXyOrgAtStrut(w[0], w[1], P, m.d);
    m.end = catalogue.GetXyOrgAtStrut(w[2], w[3], P, m.d);
  }
  m.nJackEnd = nJackEnd;
  m.braceStart = m.start;
  m.braceEnd = m.end;
  const CDRect rect =
      DrawStrutMember(*this, *m_pDBDrawStd, A, B, nStrut, m, dAngleOffset, theta, bSimplified, f, bDetail);
  Merge(&A, B);
  Merge(pDom, A);
  return rect;
}

CDRect CKsarDrawDBData::DrawPlan_Strut_Double(CSkedra* pDom, CDPointArray walePoints, CDPoint start,
                                              double dAngleOffset, LONG nStrut, LONG nMidPile,
                                              LONG /*nJackEnd*/, int bSimplified, int /*nUnused1*/, double f,
                                              int bDetail, CDPoint end, int bWall, int /*nUnused2*/)
{
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 37);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom, 40);
  CDPoint W[4];
  if (!InCatalogue(m_pDBDrawStd, nStrut) || !WalePoints(walePoints, bWall, W))
    return CDRect();
  CKsarDBDefault& catalogue = *m_pDBDrawStd->GetDBDefault();
  if (nMidPile < 0 || nMidPile >= catalogue.GetLMidPileSize())
    return CDRect();
  const CKsarDBStrut& strut = *catalogue.GetStrut(nStrut);
  const CDBMatBeam* pMain = strut.GetBeam(0);
  const double theta = StrutDirection(W, dAngleOffset);
  const CDPoint d(std::cos(theta * kRadiansPerDegree), std::sin(theta * kRadiansPerDegree));
  CDPoint s = start, e = end;
  if (bWall)
  {
    const CDPoint P = start + d * 100.0;
    CDPoint w[4] = {W[0], W[1], W[2], W[3]};
    s = catalogue.GetXyOrgAtStrut(w[0], w[1], P, d);
    e = catalogue.GetXyOrgAtStrut(w[2], w[3], P, d);
  }
  const double spacing = f * strut.m_dStrutSpace;
  const double half = strut.m_bPipe ? (strut.m_pPipe->m_dDia * f + spacing) / 2.0
                                    : (spacing + (pMain ? pMain->m_dB : 0.0) * f) / 2.0;

  SStrutMember members[2];
  for (int member = 0; member < 2; ++member)
  {
    SStrutMember& m = members[member];
    const bool bFirst = member == 0;
    m.start = bFirst ? s : e;
    m.end = bFirst ? e : s;
    m.d = bFirst ? d : -d;
    m.braceStart = m.start;
    m.braceEnd = m.end;
    for (int i = 0; i < 4; ++i)
      m.W[i] = W[bFirst ? i : (i + 2) % 4];
    // To the right of the member's own direction: the two members lie on either side of the axis.
    GetXyOffsetSegment(m.start, m.end, half);
    GetXyMatchSegAndLine(m.W[0], m.W[1], m.start, m.d, &m.start);
    GetXyMatchSegAndLine(m.W[2], m.W[3], m.end, -m.d, &m.end);
    m.nJackEnd = 0;
    m.bSectionMark = bFirst;
    m.nBracketStyle = 1;
    m.bBracketOrientation = bFirst ? 1 : 0;
    m.bOwnSides = true;
  }
  // One brace spans both members at an end: the second member, drawn later, draws it where it does,
  // the first takes only its outline there (the second member's far end is the first one's start).
  bool braced[2];
  double angles[2];
  BracedEnds(strut, catalogue.GetHwata(strut.m_nHwataIndex), members[1], theta, braced, angles);
  members[0].bBraceElsewhere[0] = braced[1];
  members[0].bBraceElsewhere[1] = braced[0];
  CDRect rect;
  for (const SStrutMember& m : members)
    rect = Union(rect, DrawStrutMember(*this, *m_pDBDrawStd, A, B, nStrut, m, dAngleOffset, theta,
                                       bSimplified, f, bDetail));
  Merge(&A, B);
  Merge(pDom, A);
  return rect;
}

void CKsarDrawDBData::DrawPlan_Strut(CSkedra* pDom, CDPointArray walePoints, CDPoint start,
                                     double dAngleOffset, LONG nStrut, LONG nMidPile, LONG nJackEnd,
                                     int bSimplified, int nUnused1, CDPoint end, int bWall, int nUnused2)
{
  CSkedra first = MakeChild(m_pDBDrawStd, pDom);
  // The plans keep a second child for the outline; this figure leaves it empty.
  CSkedra second = MakeChild(m_pDBDrawStd, pDom);
  if (!InCatalogue(m_pDBDrawStd, nStrut))
    return;
  const CKsarDBStrut& strut = *m_pDBDrawStd->GetDBDefault()->GetStrut(nStrut);
  if (strut.m_nStrutType != 0)
    DrawPlan_Strut_Double(&first, walePoints, start, dAngleOffset, nStrut, nMidPile, nJackEnd, bSimplified,
                          nUnused1, 1.0, 0, end, bWall, nUnused2);
  else
    DrawPlan_Strut_Single(&first, walePoints, start, dAngleOffset, nStrut, nMidPile, nJackEnd, bSimplified,
                          nUnused1, 1.0, 0, end, bWall, nUnused2);
  Merge(pDom, first);
}
