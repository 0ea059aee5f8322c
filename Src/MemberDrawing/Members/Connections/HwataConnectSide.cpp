// The side view of a corner-brace connection: the wale cut across, the member section at the foot
// with its hatch, the end plates and bolts, the brace plates and the strut stub beyond. The wale is on
// the wale layer, the section, brace and strut stub on the strut layer (where the brace's plan is), the
// end plates on the plate layer.
#include "Members/Connections/HwataConnectParts.h"

#include "Members/KsarDrawDBData.h"
#include "Entry/MemberLayers.h"

#include "Plane/LineMatch.h"

namespace KsarDraw
{

// Builds the side view from left to right, starting at the foot corner P0: the wale, the member
// section, its end plate, the brace plates, a pair of plates and the strut stub. Each part starts
// where the one before ends (xf, x0, x1, x2, xs), so a changed thickness shifts everything to its
// right. Lengths are scaled by s on entry, and the caller still has to call V.Finish.
void DrawHwataConnectSide(CKsarDrawDBData& draw, CHwataConnectFrame& V, const SHwataConnectParts& q,
                          const CDPoint& P0, const CDPoint& Eb, double w, double s, int bKeepScale)
{
  const double H = q.H * s, B = q.B * s, tw = q.tw * s, tf = q.tf * s;
  const double ts = q.ts * s, tm = q.tm * s, tp = q.tp * s;
  const double Lg = 250.0 * s, u = 100.0 * s;
  // M is a point here, the section's centre; the canvas is V.M. Its left side lies at Q.x + 1.5H −
  // 0.5H = Q.x + H, touching the wale's right side, at half the wale's drawn height of 3B.
  const CDPoint Q = P0, M(Q.x + 1.5 * H, Q.y - 1.5 * B);
  const double top = M.y + B / 2.0, bottom = M.y - B / 2.0;
  const CDPoint mid = Eb + (w / 2.0) * kHwataFace;
  CDPoint onWale;
  // The brace plates are as long as the brace's middle line from its end face to the wale face. If
  // the lines do not meet the length is 0, and x1 falls on x0.
  const double Lc = GetXyMatchLineAndLine(mid, kHwataAxis, CDPoint(0, 0), CDPoint(1, 0), &onWale)
                        ? (onWale - mid).GetLength()
                        : 0.0;
  const double hatch = bKeepScale ? V.M.Always(32.0) : V.M.Always(4.0);

  V.Env(kEnvWale);
  for (const double x : {Q.x, Q.x + tf, Q.x + H - tf, Q.x + H})
    V.Line(x, Q.y, x, Q.y - 3.0 * B);
  V.Break(Q.x - u, Q.y, Q.x + H + u, Q.y, 0, 0.5 * s);
  V.Break(Q.x - u, Q.y - 3.0 * B, Q.x + H + u, Q.y - 3.0 * B, 0, 0.5 * s);
  V.Text(CDPoint(Q.x + H / 2.0, Q.y - 1.5 * B), q.strSection, CDPoint(0, 1));

  draw.DrawMemberHSteel(&V.M, kEnvStrut, 0, q.nSectionId, M, 90.0, s);
  V.M.SetCalcExtRect();
  V.Env(kEnvStrut);
  const double xl = M.x - (H / 2.0 - tf), xr = M.x + (H / 2.0 - tf);
  // One hatch above and one below the web, leaving a strip of thickness tw free between them.
  for (const auto& [y1, y2] : {std::pair{top, M.y + tw / 2.0}, std::pair{M.y - tw / 2.0, bottom}})
    V.M.HatchRect(xl, y1, xr, y1, xr, y2, xl, y2, "KHAT02", hatch);
  V.Line(xl, top, xr, top);
  V.Line(xl, bottom, xr, bottom);

  const double xf = M.x + H / 2.0, x0 = xf + tm;
  V.Env(kEnvPlate);
  V.Line(xf, top, x0, top);
  V.Line(x0, top, x0, bottom);
  V.Line(xf, bottom, x0, bottom);
  const auto bolts = [&](double x, double xFace, double t2, bool bLeader)
  {
    const CDPoint upper(x, top - B / 4.0), lower(x, bottom + B / 4.0);
    // The points are already scaled, while the thicknesses go in as stored with s as a separate
    // argument.
    draw.DrawBolt(&V.M, upper, 0, CDPoint(xFace, bottom), CDPoint(xFace, top), CDPoint(1, 0), q.tm, t2, s);
    draw.DrawBolt(&V.M, lower, 0, CDPoint(xFace, bottom), CDPoint(xFace, top), CDPoint(1, 0), q.tm, t2, s);
    if (bLeader)
      draw.GiSiArrowExtend(&V.D, lower.x, lower.y, Lg, "BOLT,NUT", q.strBolt, 7, 0);
  };
  // Only this first bolt pair carries the note; the second call passes false.
  bolts(xf - tf, x0, q.tf, true);

  const double x1 = x0 + Lc;
  V.Env(kEnvStrut);
  for (const auto& [y, yi] : {std::pair{top, top - tp}, std::pair{bottom, bottom + tp}})
  {
    V.Line(x0, y, x1, y);
    V.Line(x0, yi, x1, yi);
    V.Line(x1, y, x1, yi);
  }
  V.M.HatchRect(x0, top - tp, x1, top - tp, x1, bottom + tp, x0, bottom + tp, "KHAT02", hatch);
  // The flange's overhang beside the web: B = 300 and tw = 10 give 145. It sets the length of the
  // short lines on both sides of the plate pair.
  const double stub = (B - tw) / 2.0;
  V.Line(x1 - stub, M.y + ts / 2.0, x1, M.y + ts / 2.0);
  V.Line(x1 - stub, M.y - ts / 2.0, x1, M.y - ts / 2.0);

  const double x2 = x1 + tm + ts;
  V.Env(kEnvPlate);
  for (const auto& [a, b] : {std::pair{x1, x1 + tm}, std::pair{x1 + tm, x2}})
  {
    V.Line(a, top, b, top);
    V.Line(b, top, b, bottom);
    V.Line(a, bottom, b, bottom);
    V.Line(a, top, a, bottom);
  }
  bolts(x1, x2, q.ts, false);
  V.Env(kEnvStrut);

  V.Line(x2, M.y + ts / 2.0, x2 + stub, M.y + ts / 2.0);
  V.Line(x2, M.y - ts / 2.0, x2 + stub, M.y - ts / 2.0);
  V.Text(CDPoint(x2 + stub, M.y + ts / 2.0 + 0.1 * B), "버팀보");
  V.Text(CDPoint(x2 + (B - tw), M.y - ts / 2.0 - 0.2 * B), q.strSection);
  const double xs = x2 + 1.5 * B;
  for (const auto& [y, yi] : {std::pair{top, top - tf}, std::pair{bottom, bottom + tf}})
  {
    V.Line(x2, y, xs, y);
    V.Line(x2, yi, xs, yi);
    V.Line(xs, y, xs, yi);
  }
  V.Break(xs, top + u, xs, bottom + tf - u, 1, 0.5 * s);
}

} // namespace KsarDraw
