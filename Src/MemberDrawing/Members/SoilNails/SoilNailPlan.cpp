// CKsarDrawDBData::DrawSoilNailPlan: one soil nail in plan: the threaded bar, the pipe band with its
// sockets placed from the inner end and one closing it, the bore hole as long as the nail, the
// bearing plate and the nut. No texts.
#include "Members/KsarDrawDBData.h"

#include "Members/SoilNails/SoilNailParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"

#include "Records/Anchor/KsarDBRockBolt.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The bar ends this far short of the nail's length, and reaches this far out of the wall (mm).
constexpr double kInnerShort = 54.74;
constexpr double kOuterReach = 110.0;
// The plate stands this far in front of the head point; the nut is 70 long.
constexpr double kPlateGap = 10.0;
constexpr double kNutLength = 70.0;
// The first socket station lies this far from the head point when the sockets fill the bar exactly.
constexpr double kSocketLead = 850.0;

} // namespace

void CKsarDrawDBData::DrawSoilNailPlan(CSkedra* pDom, LONG nNail, CDPoint A, CDPoint B, double dLength,
                                       int nUnused, int bPlain)
{
  LogNailBoltCall(m_pDBDrawStd, "DrawSoilNailPlan",
                  {double(nNail), A.x, A.y, B.x, B.y, dLength, double(nUnused), double(bPlain)});
  CSkedra F = MakeChild(m_pDBDrawStd, pDom, 44);
  const CKsarDBSoilNail* pNail = FindSoilNail(m_pDBDrawStd, nNail);
  if (!pNail || !pNail->m_pPlate)
    return;
  const double d = pNail->m_dDiameter;
  const double h = pNail->m_pPlate->m_dB;
  const double tp = pNail->m_pPlate->m_dT;
  const double L = dLength;
  for (const double v : {A.x, A.y, B.x, B.y, L, d, h, tp})
    if (!std::isfinite(v))
      return;
  SelectEnv(m_pDBDrawStd, &F, 44);

  const double r = d / 2.0;
  const double b = kBandFactor * d;
  const double m = L - kSocketLead - kSocketLength - kInnerShort;
  // A nail too short for one socket has none; its first station then lies where the inner-end
  // socket begins, so nothing is drawn beyond the nail's end.
  const int n = CountOf(m / kSocketPitch, kMaxSockets);
  const double sF = m - kSocketPitch * n + kSocketLead;
  const int cT = CountOf((L - kInnerShort - kSocketLength - kSocketPitch + kOuterReach) / kThreadPitch,
                         kMaxThreadGroups);
  const CSideFrame f{A, B, B.GetRotateCCW90(), 1.0};
  const auto line = [&](double s1, double t1, double s2, double t2)
  { F.LineTo(f.Point(s1, t1), f.Point(s2, t2), -1); };
  // The line from s1 to s2 at ±t, the upper one first.
  const auto pair = [&](double s1, double s2, double t)
  {
    line(s1, t, s2, t);
    line(s1, -t, s2, -t);
  };
  const double sEnd = L - kInnerShort;

  // Bar, inner and outer parts.
  pair(0.0, sEnd, r);
  line(sEnd, r, sEnd, -r);
  pair(-kOuterReach, -(kPlateGap + tp), r);
  line(-kOuterReach, r, -kOuterReach, -r);

  if (!bPlain)
  {
    const CDPoint dir = f.Turned(45.0);
    for (int i = 1; i < cT; ++i)
      for (const double o :
           {kThreadPitch * (i + 1), kThreadPitch * (i + 1) + 5.0, kThreadPitch * (i + 1) + 10.0})
        DrawThreadLine(F, f.Point(o, r), dir, f.Point(0.0, -r), f.Point(sEnd, -r));
  }

  // The pipe band up to the first socket, the sockets, the one closing the inner end.
  pair(0.0, sF, b);
  double sE = sF;
  if (!bPlain)
  {
    for (int k = 0; k < n; ++k)
    {
      const double sk = sF + kSocketPitch * k;
      DrawSocketEntry(*this, m_pDBDrawStd, F, f, sk, d);
      DrawSocketExit(m_pDBDrawStd, F, f, sk, d);
    }
    sE = sF + kSocketPitch * n;
  }
  SelectEnv(m_pDBDrawStd, &F, 57);
  if (!bPlain)
    DrawSoilNailSocket(&F, f.Point(sEnd, 0.0), B * -1.0);
  SelectEnv(m_pDBDrawStd, &F, 44);
  const double sIn = sEnd - kSocketEntry;
  const double sOut = sEnd - kSocketLength + kSocketEntry;
  const double sStart = sEnd - kSocketLength;
  pair(sEnd, sIn, b);
  line(sIn, b, sIn, -b);
  pair(sOut, sStart, b);
  line(sOut, b, sOut, -b);
  pair(sE, sStart, b);

  // The bore hole, 5d wide and as long as the nail, and its mouth.
  const double bore = 2.5 * d;
  pair(0.0, L, bore);
  line(L, bore, L, -bore);
  SelectEnv(m_pDBDrawStd, &F, 44);
  const CDPoint c1 = f.Point(0.0, bore);
  const CDPoint c2 = f.Point(-kPlateGap, -bore);
  F.Rectangle(c1.x, c1.y, c2.x, c2.y);

  // The bearing plate, hatched unless plain, and the nut.
  SelectEnv(m_pDBDrawStd, &F, 44);
  const double p0 = -kPlateGap, p1 = -kPlateGap - tp;
  line(p0, h / 2.0, p0, -h / 2.0);
  line(p0, -h / 2.0, p1, -h / 2.0);
  line(p0, h / 2.0, p1, h / 2.0);
  line(p1, h / 2.0, p1, -h / 2.0);
  if (!bPlain)
    F.HatchRect(f.Point(p0, h / 2.0), f.Point(p0, -h / 2.0), f.Point(p1, -h / 2.0), f.Point(p1, h / 2.0),
                "KHAT02", 1000.0);
  const double q0 = -(kPlateGap + tp), q1 = -(kPlateGap + kNutLength + tp);
  line(q0, b, q0, -b);
  pair(q0, q1, b);
  line(q1, b, q1, -b);
  Merge(pDom, F);
}
