// CKsarDrawDBData: the three strand sections of the anchor detail sheet. A-A and B-B show the bore
// hole with the eight-slot spacer, the grouting hose and two or four strands; C-C shows four strands
// about the hose inside the textile sleeve. Every size is a multiple of the unit length d. The bore,
// spacer, hose, sleeve and strands are the anchor's and lie on its layer.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Units/AngleUnits.h"

#include "Skedra/Skedra.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using namespace KsarDraw;

namespace
{

CDPoint U(double degrees)
{
  const double a = degrees * kRadiansPerDegree;
  return CDPoint(std::cos(a), std::sin(a));
}

// A strand of seven wires: the outline of radius r at P, the middle wire and six on a ring of 2r/3.
void DrawStrand(CSkedra& S, const CDPoint& P, double r)
{
  S.Circle(P, r, 0, 0.0);
  S.Circle(P, r / 3.0, 0, 0.0);
  for (const double phi : {90.0, 150.0, 210.0, 270.0, 330.0, 30.0})
    S.Circle(P + U(phi) * (2.0 * r / 3.0), r / 3.0, 0, 0.0);
}

// The two centre lines of a section on the main canvas.
void DrawCentreLines(const CKsarDBDrawStd* pStd, CSkedra& M, const CDPoint& c, double R)
{
  SelectEnv(pStd, &M, 36);
  M.LineTo(c.x, c.y + 1.2 * R, c.x, c.y - 1.2 * R, -1);
  M.LineTo(c.x + 1.2 * R, c.y, c.x - 1.2 * R, c.y, -1);
}

} // namespace

void CKsarDrawDBData::DrawSangseAnchorSection(CSkedra* pDom, double d, int nArrange, int bSheet)
{
  // A unit that cannot size the sections draws nothing rather than a sheet of dropped entities.
  if (!std::isfinite(d))
    return;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  CSkedra G = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  const double s = M.GetScaleDim();
  double L = 5.0 * s;
  if (bSheet == 0)
  {
    L = 2.0 * s;
    G.SetScaleDim(25.0);
    M.SetLTScale(10.0);
    T.SetTextHeight(1.0);
  }
  const double R = 29.0 * d;                // bore radius of A-A and B-B
  const double r0 = 8.0 * d;                // central circle
  const double a = 6.0 * d;                 // slot half-width, strand outline radius
  const double b = 18.0 * d;                // slot centre radius
  const double h = 0.4666666666666666 * r0; // C-C's hose and strand outline radius
  const CDPoint centres[3] = {CDPoint(0.0, 0.0),
                              nArrange == 0 ? CDPoint(0.0, -3.5 * R) : CDPoint(2.5 * R, 0.0),
                              nArrange == 0 ? CDPoint(0.0, -7.0 * R) : CDPoint(5.0 * R, 0.0)};
  const auto leader = [&](const CDPoint& p, double len, const CString& text, LONG code)
  { GiSiArrowExtend(&G, p.x, p.y, len, text, "", code, 0); };

  // A-A with two strands, B-B with four.
  const std::initializer_list<double> strandSlots[2] = {{135.0, 315.0}, {135.0, 315.0, 45.0, 225.0}};
  const char* titles[2] = {"SECTION A-A", "SECTION B-B"};
  for (int n = 0; n < 2; ++n)
  {
    const CDPoint& c = centres[n];
    CSkedra S = MakeChild(m_pDBDrawStd, pDom, kEnvAnchor);
    T.TextOutA(c.x, c.y + 1.5 * R, titles[n]);
    S.Circle(c, R, 0, 0.0);
    S.Circle(c, r0, 0, 0.0);
    std::vector<CDPoint> corners;
    for (int k = 0; k < 8; ++k)
    {
      const CDPoint u = U(45.0 * k);
      const CDPoint nrm = U(45.0 * k + 90.0);
      const CDPoint C = c + u * b;
      S.Arc(C + nrm * a, C - u * a, C - nrm * a);
      const CDPoint outer = c + u * (b + a);
      S.LineTo(outer - nrm * a, C - nrm * a, -1);
      S.LineTo(outer + nrm * a, C + nrm * a, -1);
      corners.push_back(outer - nrm * a);
      corners.push_back(outer + nrm * a);
    }
    for (int k = 0; k < 7; ++k)
      S.LineTo(corners[2 * k + 1], corners[2 * k + 2], -1);
    S.LineTo(corners[0], corners[15], -1);
    S.Circle(c + U(180.0) * b, a, 0, 0.0);
    for (const double theta : strandSlots[n])
      DrawStrand(S, c + U(theta) * b, a);
    leader(c + U(135.0) * b + U(120.0) * a, L, "UNBONDED P.C STRAND", 3);
    leader(c + U(180.0) * b + U(160.0) * a, L, "GROUTING HOSE", 3);
    leader(c + U(230.0) * R, L, "BORE HOLE", 5);
    DrawCentreLines(m_pDBDrawStd, M, c, R);
    M << G;
    M << T;
    M << S;
  }

  const CDPoint& c = centres[2];
  CSkedra S = MakeChild(m_pDBDrawStd, pDom, kEnvAnchor);
  T.TextOutA(c.x, c.y + 1.5 * R, "SECTION C-C");
  for (const double r : {0.9 * R, 1.4 * r0, 1.45 * r0, h})
    S.Circle(c, r, 0, 0.0);
  for (const double theta : {30.0, 330.0, 150.0, 210.0})
    DrawStrand(S, c + U(theta) * (2.0 * h), h);
  leader(c + U(150.0) * (2.0 * h) + U(120.0) * h, L, "UNBONDED P.C STRAND", 3);
  leader(c + U(70.0) * (0.8 * R), L, "PP TEXTILE", 1);
  leader(c + U(230.0) * (0.9 * R), L, "BORE HOLE", 5);
  leader(c + U(270.0) * h, 1.5 * L, "GROUTING HOSE", 7);
  // Half-length 1.2 R as in the other two sections, although this bore is 0.9 R.
  DrawCentreLines(m_pDBDrawStd, M, c, R);
  M << G;
  M << T;
  M << S;
  Merge(pDom, M);
}
