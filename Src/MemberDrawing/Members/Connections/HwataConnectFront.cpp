// CKsarDrawDBData::DrawSangseHwataConnect_Front: the whole corner-brace connection seen from above
// the wale: the brace with its chains, the bolts through its end face, the plates and the strut stub,
// the wale and its stiffeners, the plate and bolt notes and the section marks "A" and "B". The end
// corners and the stiffener plate are also marked with texts of height 0 that the cursor finds but
// that are neither shown nor exported. The wale is on the wale layer, the strut stub on the strut layer
// (where the brace's plan is), the stub's end plate and the wale's stiffeners on the plate layer; the
// marks go with what they mark.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataConnectParts.h"
#include "Members/Connections/HwataStrut.h"
#include "Members/Connections/SectionMarkTriangle.h"

#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Plane/LineMatch.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

const CDPoint kDown(0.7071067811865476, -0.7071067811865475); // across the brace towards the foot

} // namespace

void CKsarDrawDBData::DrawSangseHwataConnect_Front(CSkedra* pDom, LONG nHwata, int bDouble, int bKeepScale)
{
  SHwataConnectParts q;
  const LONG nStrut = FindHwataStrut(m_pDBDrawStd, nHwata, bDouble);
  if (!HwataConnectPartsOf(m_pDBDrawStd, nHwata, nStrut, q))
    return;
  CHwataConnectFrame V(m_pDBDrawStd, pDom, 1.0, bKeepScale);
  // The hidden marks lie on the layer of what they mark: the brace's corners, then the plate.
  CSkedra hidden = MakeChild(m_pDBDrawStd, pDom, kEnvStrut);
  hidden.SetTextHeight(0);
  const double H = q.H, B = q.B, tw = q.tw, tf = q.tf, k = V.K0(), Lg = 250.0;
  const CDPoint d135 = kHwataAxis, dir45 = kHwataFace, dir225 = -kHwataFace;
  const CDPoint F(3.0 * H, 0);

  CDPoint Ea, Eb;
  CDPointArray pts;
  DrawHwata(&V.M, nStrut, CDPoint(1, 0), d135, F, CDPoint(0, 0), CDPoint(6.0 * H, 0), Ea, Eb, pts,
            bDouble ? 1 : 0, 0.0, 0, 0, 1, nHwata);
  const double w = (Ea - Eb).GetLength();
  hidden.TextOut(Eb, "b");
  hidden.TextOut(Ea, "a");
  Merge(&V.M, hidden);

  V.Text(F + (B / 2.0) * d135, "④");
  V.Text(Eb + (w / 3.0) * dir45 + (B / 3.0) * kDown, "⑤");
  Merge(&V.M, V.T);
  DrawHwata_Dim(&V.D, 0, nHwata, nStrut, d135, Eb, Ea, pts);
  V.Text(CDPoint(3.0 * H, 2.0 * k), "①");
  V.Text(CDPoint(3.0 * H + 3.0 * k, 0), "②");
  Merge(&V.M, V.T);

  const double f = bDouble ? 0.25 : 0.5;
  DrawBolt(&V.M, Ea + f * B * dir225, 1, Ea, Eb, kDown, q.ts, q.tp, 1.0);
  DrawBolt(&V.M, Eb + f * B * dir45, 1, Ea, Eb, kDown, q.ts, q.tp, 1.0);
  V.Text(Ea + (B / 2.0) * dir225, "③");
  Merge(&V.M, V.T);

  const CDPoint Ea1 = Ea + q.tm * d135, Eb1 = Eb + q.tm * d135;
  const CDPoint Ea2 = Ea1 + q.ts * d135, Eb2 = Eb1 + q.ts * d135;
  V.Env(kEnvPlate);
  V.Line(Ea2, Eb2);
  V.Line(Ea1, Ea2);
  V.Line(Eb1, Eb2);
  V.Env(kEnvStrut);
  const CDPoint Ea3 = Ea2 + 3.0 * H * d135, Eb3 = Eb2 + 3.0 * H * d135;
  V.Line(Ea2, Ea3);
  V.Line(Eb2, Eb3);
  V.K.CutLightning(Ea3.x + Lg, Ea3.y, Ea3.x - (Ea2 - Eb2).GetLength() - Lg, Ea3.y, 0, 0.5);
  V.K.Rotate(Ea3, dir45);
  Merge(&V.M, V.K);
  if (bDouble)
    V.Line(Ea + B * dir225, Ea3 + B * dir225);

  // The stub's webs (hidden) with the turned section texts, then the rib outlines at the plate.
  V.Env(59);
  const double k1 = (B - tw) / 2.0, k2 = (B + tw) / 2.0, h = V.T.GetTextHeight(1);
  const auto webs = [&](const CDPoint& E2, const CDPoint& E3, const CDPoint& across, double nameBack)
  {
    for (const double ki : {k1, k2})
    {
      const CDPoint start = E2 + ki * across;
      V.Line(start, E3 + ki * across);
      const CDPoint Qt = start + 1.5 * B * d135;
      if (ki == k1)
        V.Text(Qt + 0.2 * h * dir45, "H-BEAM", kDown);
      else
        V.Text(Qt - nameBack * h * dir45, q.strSection, kDown);
      Merge(&V.M, V.T);
    }
  };
  const auto ribs = [&](const CDPoint& E2, const CDPoint& across)
  {
    for (const auto& [ki, corner, towards] :
         {std::tuple{k1, E2, -1.0 * across}, std::tuple{k2, E2 + B * across, across}})
    {
      const CDPoint R = E2 + ki * across + k1 * d135, end = R + 20.0 * towards;
      V.Line(R, end);
      V.Line(end, corner);
    }
  };
  webs(Ea2, Ea3, dir225, 1.0);
  if (bDouble)
    webs(Eb2, Eb3, dir45, 1.2);
  ribs(Ea2, dir225);
  if (bDouble)
    ribs(Eb2, dir45);

  V.Env(kEnvWale);
  for (const double y : {0.0, -tf, -H + tf, -H})
    V.Line(0, y, 6.0 * H, y);
  V.Break(0, 0, 0, -H - Lg / 3.0, 1, 0.5);
  V.Break(6.0 * H, 0, 6.0 * H, -H - Lg / 3.0, 1, 0.5);
  V.Text(CDPoint(B, -H / 2.0), q.strSection);

  // The wale stiffeners from the point where the brace's middle (or its joint) meets the foot.
  double xNote = 6.0 * H;
  CDPoint Xm;
  if (pts.GetSize() >= 2 &&
      GetXyMatchSegAndLine(pts[0], pts[1], Eb + (bDouble ? B : B / 2.0) * dir45, d135, &Xm))
  {
    const double x0 = pts[0].x + std::fabs(Xm.x - pts[0].x);
    std::vector<double> xs;
    if (q.nLayout == 0 || q.nLayout == 2)
      xs.push_back(x0 - q.ts / 2.0);
    if (q.nLayout == 1 || q.nLayout == 2)
      xs.insert(xs.end(), {x0 + q.a2 - q.ts / 2.0, x0 - q.ts / 2.0 - q.a1});
    V.Env(kEnvPlate);
    for (const double x : xs)
    {
      V.Line(x, -tf, x, -(H - tf));
      V.Line(x + q.tc, -tf, x + q.tc, -(H - tf));
      xNote = x + q.tc;
    }
  }
  const CDPoint note(xNote, -(H - tf) + H / 3.0);
  const CString plate = PlateText({H - 2.0 * tf, (B - q.tc) / 2.0, q.tc}, kSizeX);
  GiSiArrowExtend(&V.D, note.x, note.y, Lg, plate, "", 5, 0);
  SelectEnv(m_pDBDrawStd, &hidden, kEnvPlate);
  hidden.SetTextHeight(0);
  hidden.TextOut(note, "Plate");
  Merge(&V.M, hidden);
  if (pts.GetSize() >= 2)
    GiSiArrowExtend(&V.D, pts[1].x - q.e3, pts[1].y, Lg / 2.0, "BOLT,NUT", q.strBolt, 7, 0);

  // The section marks: "A" under the wale's left end, its partner at the right end, "B" across the
  // strut stub at Ea and its partner at Eb.
  V.Env(10);
  const CDPoint down(0, -1);
  V.Line(-2.0 * k, k, -4.0 * k, k);
  V.Line(-4.0 * k, k, -4.0 * k, 0);
  DrawSectionMarkTriangle(V.M, CDPoint(-4.0 * k, 0), down, CDPoint(-1, 0), k, 0.8660254037844386 * k);
  V.Text(CDPoint(-5.5 * k, -0.5 * k), "A");
  const double xr = 6.0 * H;
  V.Line(xr + 2.0 * k, k, xr + 4.0 * k, k);
  V.Line(xr + 4.0 * k, k, xr + 4.0 * k, 0);
  DrawSectionMarkTriangle(V.M, CDPoint(xr + 4.0 * k, 0), down, CDPoint(1, 0), k, 0.8660254037844386 * k);
  for (const auto& [E, along, bLetter] : {std::tuple{Ea, dir45, true}, std::tuple{Eb, dir225, false}})
  {
    const CDPoint a = E + 2.0 * k * along, b = E + 4.0 * k * along, Mk = b + k * d135;
    V.Line(a, b);
    V.Line(b, Mk);
    DrawSectionMarkTriangle(V.M, Mk, d135, along, k, 1.2 * k);
    if (bLetter)
      V.Text(Mk + 1.2 * k * d135 + k * d135, "B");
  }
  V.Finish();
}
