// CKsarDrawDBData::DrawTieFront: one tie cable in side view through two opposite walls: at each wall
// the double wale (two H sections or two channels, flanges away from the cable) with its bracket,
// the cable's passage between the wales, the bearing plate, the nut and the projecting cable end;
// the walls, the twisted strand of the middle third, the leaders, the title and two chains on
// request. The right side is the left side mirrored about the span: each side is drawn from its
// wall's outer face with the sign o of its outward direction (−1 left, +1 right).
#include "Members/KsarDrawDBData.h"

#include "Members/Rakers/RakerParts.h"
#include "Members/TieCables/TieParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"

#include "Plane/CircleMatch.h"
#include "Plane/LineMatch.h"
#include "ProgramSettingMng.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace KsarDraw;

namespace
{

// One wall the cable runs through, as drawn.
struct STieWall
{
  const CKsarDBRetainingWall* pRecord = nullptr;
  double tw = 0.0; // drawn thickness (0: not drawn)
};

STieWall ReadWall(const CKsarDBDrawStd* pStd, LONG nWall, double s, bool bDraw)
{
  STieWall w;
  w.pRecord = FindPlainWall(pStd, nWall);
  if (w.pRecord && bDraw && std::isfinite(w.pRecord->m_dThick))
    w.tw = std::max(0.0, w.pRecord->m_dThick * kMmPerM * s);
  return w;
}

// The sizes of the figure, all × s but the bulge.
struct STieFront
{
  STieSizes z;
  double H = 0, B = 0, t1 = 0, t2 = 0, g = 0, tp = 0, Wp = 0, e = 0, n = 0, p = 0;
  double d = 0, h = 0, c = 0;
};

void Rect(CSkedraBase& F, double x1, double y1, double x2, double y2, bool bHatch)
{
  F.LineTo(x1, y1, x2, y1, -1);
  F.LineTo(x2, y1, x2, y2, -1);
  F.LineTo(x2, y2, x1, y2, -1);
  F.LineTo(x1, y2, x1, y1, -1);
  if (bHatch)
    F.HatchRect(x1, y1, x2, y1, x2, y2, x1, y2, "KHAT02", 1000.0);
}

} // namespace

void CKsarDrawDBData::DrawTieFront(CSkedra* pDom, CDPoint point, LONG nTie, LONG nWall1, LONG nWall2,
                                   double dSpan, int bNameOnly, int bWalls, double dScale, int bKeepScales,
                                   int bReport)
{
  LogTieCall(m_pDBDrawStd, "DrawTieFront",
             {point.x, point.y, double(nTie), double(nWall1), double(nWall2), dSpan, double(bNameOnly),
              double(bWalls), dScale, double(bKeepScales), double(bReport)});
  STieFront f;
  if (!ReadTieSizes(m_pDBDrawStd, nTie, f.z) || !AllFinite({point.x, point.y, dSpan, dScale}))
    return;
  const double s = dScale;
  f.H = f.z.H * s;
  f.B = f.z.B * s;
  f.t1 = f.z.t1 * s;
  f.t2 = f.z.t2 * s;
  f.g = f.z.g * s;
  f.tp = f.z.tp * s;
  f.Wp = f.z.Wp * s;
  f.e = f.z.anchorage.e * s;
  f.n = f.z.anchorage.n * s;
  f.p = TieLoopPitch({f.e, f.n});
  f.d = f.H / 14.0;
  f.h = 1.2 * f.g;
  f.c = 250.0 * s;
  const double px = point.x, py = point.y;
  const double L = dSpan * s, xR = px + L;

  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom);
  if (!bKeepScales)
  {
    F.SetLTScale(5.0);
    T.SetScaleDim(50.0 * s);
  }
  if (bReport)
    T.SetScaleDim(50.0 * s);
  SelectEnv(m_pDBDrawStd, &T, 40);
  const STieWall w1 = ReadWall(m_pDBDrawStd, nWall1, s, bWalls != 0);
  const STieWall w2 = ReadWall(m_pDBDrawStd, nWall2, s, bWalls != 0);
  const bool bLeaders = bNameOnly || bWalls;

  // The two wales of a side with their hatched blocks and the bracket; o is the outward sign and xf
  // the wall's outer face.
  auto wales = [&](double xf, double o, bool bLabels)
  {
    const double xc = xf + o * f.H / 2.0;
    const double xb1 = xf + o * f.t2, xb2 = xf + o * (f.H - f.t2);
    const double yu = f.z.bChannel ? py + (f.g + f.t1) / 2.0 : py + (f.B + f.t1 + f.g) / 2.0;
    if (f.z.bChannel)
      DrawMemberCSteel(&F, kEnvWale, f.z.nWaleId, CDPoint(xc, yu), 90.0, s);
    else
      DrawMemberHSteel(&F, kEnvWale, 0, f.z.nWaleId, CDPoint(xc, yu), 90.0, s);
    SelectEnv(m_pDBDrawStd, &F, 42);
    Rect(F, xb1, yu - f.t1 / 2.0, xb2, yu - f.t1 / 2.0 - f.B / 2.0, true);
    if (bLabels && bLeaders)
      GiSiArrowExtend(&T, std::min(xb1, xb2) + 0.2 * f.B, yu - f.t1 / 2.0 - f.B / 2.0 + 0.25 * f.H, f.c,
                      bNameOnly ? f.z.strPlate : CString("BEARING PLATE"),
                      bNameOnly ? CString() : f.z.strPlate, 4, 0);
    const double yl = f.z.bChannel ? py - (f.g + f.t1) / 2.0 : py - (f.B + f.t1 + f.g) / 2.0;
    if (f.z.bChannel)
      DrawMemberCSteel(&F, kEnvWale, f.z.nWaleId, CDPoint(xc, yl), -90.0, s);
    else
      DrawMemberHSteel(&F, kEnvWale, 0, f.z.nWaleId, CDPoint(xc, yl), 90.0, s);
    SelectEnv(m_pDBDrawStd, &F, 42);
    Rect(F, xb1, yl + f.t1 / 2.0, xb2, yl + f.t1 / 2.0 + f.B / 2.0, true);
    DrawBogeoli(&F, f.z.nBracket, CDPoint(xf, yl - f.B / 2.0), o < 0.0 ? 1 : 0, 0.0, 0, s, 0, 0);
    if (bLabels && bLeaders)
      GiSiArrowExtend(&T, xc, yl, f.c, bNameOnly ? f.z.strWale : CString("띠장"),
                      bNameOnly ? CString() : f.z.strWale, 5, 0);
  };

  // A wall from its outer face inward, with the wale lines and the cut marks.
  const double ytop = py + 2.0 * f.H;
  const double ybot = bReport ? py - 0.25 * L : py - 0.5 * L;
  auto wall = [&](double xf, double o, const STieWall& w)
  {
    SelectEnv(m_pDBDrawStd, &F, 45);
    auto vertical = [&](double x) { F.LineTo(x, ytop, x, ybot, -1); };
    vertical(xf);
    vertical(xf - o * w.tw);
    if (w.pRecord->m_nWallKind == kWallKindCIP || w.pRecord->m_nWallKind == kWallKindSCW)
      for (const double k : {0.05, 0.10, 0.15, 0.25})
      {
        vertical(xf - o * k * w.tw);
        vertical(xf - o * (1.0 - k) * w.tw);
      }
    SelectEnv(m_pDBDrawStd, &F, 36);
    vertical(xf - o * w.tw / 2.0);
    SelectEnv(m_pDBDrawStd, &F, 42);
    for (const double x : {0.0, f.t1, f.H - f.t1, f.H})
      vertical(xf - o * x);
    SelectEnv(m_pDBDrawStd, &F, 56);
    const double xa = std::min(xf + o * f.c, xf - o * (f.H + f.c));
    const double xb = std::max(xf + o * f.c, xf - o * (f.H + f.c));
    F.CutLightning(xa, ytop, xb, ytop, 0, 1.0);
    F.CutLightning(xa, ybot, xb, ybot, 0, 1.0);
  };

  // The passage between the wales, the plate, the nut, the cable end and the outer third.
  auto anchorage = [&](double xf, double o)
  {
    SelectEnv(m_pDBDrawStd, &F, 42);
    const double r = f.d / 2.0, ya = py + f.g / 2.0 - r, yb = py - f.g / 2.0 + r;
    for (int k = 0; k < kTieLinks; ++k)
    {
      const double x0 = xf + o * k * f.d;
      F.Arc(x0 + o * r, ya, r, o < 0.0 ? 0.0 : 180.0, -o * 180.0);
      F.Arc(x0 + o * r, yb, r, o < 0.0 ? 180.0 : 0.0, -o * 180.0);
      // A link's first side is the end side of the one before it.
      if (k == 0)
        F.LineTo(x0, ya, x0, yb, -1);
      F.LineTo(x0 + o * f.d, ya, x0 + o * f.d, yb, -1);
    }
    const double xp = xf + o * f.H, xo = xp + o * f.tp;
    Rect(F, std::min(xp, xo), py - f.Wp / 2.0, std::max(xp, xo), py + f.Wp / 2.0, true);
    const double h = f.h, xn = xo + o * f.n, xa = xn + o * kTieBulge;
    F.LineTo(xo, py + h / 2.0, xo, py - h / 2.0, -1);
    for (const double y : {h / 2.0, -h / 2.0, h / 4.0, -h / 4.0})
      F.LineTo(xo, py + y, xn, py + y, -1);
    F.Arc(CDPoint(xn, py + h / 4.0), CDPoint(xa, py + 3.0 * h / 8.0), CDPoint(xn, py + h / 2.0));
    F.Arc(CDPoint(xn, py - h / 4.0), CDPoint(xa, py), CDPoint(xn, py + h / 4.0));
    F.Arc(CDPoint(xn, py - h / 2.0), CDPoint(xa, py - 3.0 * h / 8.0), CDPoint(xn, py - h / 4.0));
    F.LineTo(xa, py + 3.0 * h / 8.0, xa, py - 3.0 * h / 8.0, -1);
    if (f.p > 0.0)
    {
      const double yu = py + h / 4.0, yl = py - h / 4.0, q = f.p / 2.0;
      for (int i = 0; i < kTieLoops; ++i)
      {
        const double xi = xa + o * i * f.p;
        F.Arc(xi + o * q, yu, q, 180.0, -180.0);
        F.Arc(xi + o * q, yl, q, 0.0, -180.0);
        // Each loop closes with its end side, where the next one starts; the first starts at the
        // nut's face line.
        F.LineTo(xi + o * f.p, yu, xi + o * f.p, yl, -1);
      }
    }
    const double xt = xf - o * L / 3.0;
    F.LineTo(xf, py + f.g / 2.0, xf, py - f.g / 2.0, -1);
    F.LineTo(xf, py - f.g / 2.0, xt, py - f.g / 2.0, -1);
    F.LineTo(xf, py + f.g / 2.0, xt, py + f.g / 2.0, -1);
    F.LineTo(xt, py + f.g / 2.0, xt, py - f.g / 2.0, -1);
  };

  // The left side.
  wales(px, -1.0, true);
  Merge(&F, T);
  if (bWalls && w1.tw > 0.0)
    wall(px, -1.0, w1);
  anchorage(px, -1.0);
  if (bWalls)
    GiSiArrowExtend(&T, px + L / 6.0, py, f.c, f.z.strStrand, "", 7, 0);

  // The right side.
  wales(xR, 1.0, false);
  if (bWalls && w2.tw > 0.0)
  {
    wall(xR, 1.0, w2);
    CString label = w2.pRecord->m_strName;
    if (w2.pRecord->m_nWallKind != kWallKindSlurry)
      label.Format("%s φ%.0f", w2.pRecord->m_strName.GetString(), w2.tw / s);
    GiSiArrowExtend(&T, xR - f.H, ybot + 0.25 * L, f.c, label, "", 4, 0);
  }
  anchorage(xR, 1.0);

  // The middle third: two straight lines, or the twisted strand cut at the inner edge of the right
  // third.
  SelectEnv(m_pDBDrawStd, &F, 42);
  const double xa = px + L / 3.0, xb = xR - L / 3.0;
  const CDPoint w(std::numbers::sqrt2 / 2.0, std::numbers::sqrt2 / 2.0);
  const CDPoint U(xa, py + 0.3 * f.g);
  const CDPoint D = CDPoint(xa, py - f.g / 2.0) + w * (0.2 * f.g);
  if (!bWalls)
  {
    F.LineTo(U, CDPoint(xb, U.y), -1);
    F.LineTo(D, D + CDPoint(L / 3.0, 0.0), -1);
  }
  else
  {
    const int m = IsUsableDivisor(f.d) ? CountOf((L / 3.0) / f.d, kMaxTieElements) : 0;
    const double q = m > 0 ? (L / 3.0) / m : 0.0;
    if (m > 0 && IsUsableDivisor(q))
    {
      const double r = q / 2.0;
      const CDPoint C = D - CDPoint(r, 0.0);
      CDPoint m1, m2;
      if (GetXyMatchLineAndArc(CDPoint(xa, py), CDPoint(0.0, 1.0), C, r, std::numbers::pi, 0.0, &m1, &m2) > 0)
        F.Arc(D, C - w * r, m1);
      else
        F.Arc(C, r, 180.0, 180.0);
      const CDPoint edge1(xb, py + f.g / 2.0), edge2(xb, py - f.g / 2.0);
      // The segment from the upper to the lower point, cut at the edge; whether it was cut.
      auto crossing = [&](const CDPoint& a, const CDPoint& b)
      {
        CDPoint x;
        const bool bCut = GetXyMatchSegAndSeg(a, b, edge1, edge2, &x, 0.001) != FALSE;
        F.LineTo(a, bCut ? x : b, -1);
        return bCut;
      };
      // Each twist's second crossing is the next one's first, drawn once.
      bool bCut2 = false;
      for (int j = 0; j < m; ++j)
      {
        const CDPoint Uj = U + CDPoint(j * q, 0.0), Dj = D + CDPoint(j * q, 0.0);
        F.Arc(Uj + CDPoint(r, 0.0), r, 0.0, 180.0);
        const bool bCut1 = j == 0 ? crossing(Uj, Dj) : bCut2;
        bCut2 = crossing(Uj + CDPoint(q, 0.0), Dj + CDPoint(q, 0.0));
        if (!bCut1 && !bCut2)
          F.Arc(Dj + CDPoint(r, 0.0), r, 180.0, 180.0);
      }
    }
  }

  // The title and the chains: the right-hand steps use the second wall.
  if (bWalls && !bReport)
  {
    F.SetTextAlignHorz(1);
    F.TextOut(px + L / 2.0, py + 2.0 * F.GetScaleDim(), "TIE CABLE");
    T.SetDirection("TOP");
    const double x0 = px - f.H - f.tp - f.e, y0 = py + f.H;
    T.DimMoveTo(x0, y0, 0, "", 0, 1, 0);
    T.DimLineTo(f.e, 0, CProgramSettingMng::Comma(f.e / s), 1);
    T.DimLineTo(f.tp, 0, CProgramSettingMng::Comma(f.tp / s), 1);
    T.DimLineTo(f.H, 0, CProgramSettingMng::Comma(f.H / s), 1);
    T.DimLineTo(w1.tw, 0, CProgramSettingMng::Comma(w1.tw / s), 1);
    T.DimLineTo(L - w1.tw - w2.tw, 0, "ℓ", 1);
    T.DimLineTo(w2.tw, 0, w2.pRecord ? w2.pRecord->m_strName : CString(), 1);
    T.DimLineTo(f.H, 0, "WALE", 1);
    T.DimLineTo(f.tp, 0, "t", 1);
    T.DimLineTo(f.e, 0, "e", 1);
    T.DimMoveTo(x0, y0, 1, "", 0, 1, 0);
    T.DimLineToExtend(2.0 * f.e + 2.0 * f.tp + 2.0 * f.H + L, 1, "L", "TIE CABLE LENGTH", 1, 0, 0);
  }
  Merge(&F, T);
  Merge(pDom, F);
}
