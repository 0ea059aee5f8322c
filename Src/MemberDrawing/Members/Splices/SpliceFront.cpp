// CKsarDrawDBData::DrawSangseJointBeamFront: a splice seen at the web. A welded splice shows its web
// plate and the flange plates edge-on with the section mark "A"; a bolted splice shows both flange
// plates edge-on with their bolts, the end plates with theirs and the stiffeners edge-on.
#include "Members/KsarDrawDBData.h"

#include "Members/Splices/SpliceFrame.h"
#include "Members/Splices/SpliceRecords.h"

#include "Entry/KsarDBDrawStd.h"

#include "ConcSymbol.h"
#include "Records/Connection/KsarDBJoint.h"

using namespace KsarDraw;

namespace
{

// Both layouts centre the joint on the origin and show the member for FL on each side of it, so
// the flange plates cover the middle half: with FL = 400 the member runs from -400 to 400 and the
// plates from -200 to 200. Kind 1 lies along x with its depth along y; every other kind stands
// along y with its depth along x.
void WeldedFront(const CKsarDBDrawStd* pStd, CSpliceFrame& V, const CKsarDBWeldingJoint& j, const CDBMatBeam& m)
{
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double WL = j.m_dWebL, WW = j.m_dWebW, WT = j.m_dWebT;
  const double H = m.m_dH, tf = m.m_dT2, s = V.S(), o = kSpliceBreakOver;
  const CString flangePlate = SplicePlateText(FL, FW, FT), webPlate = SplicePlateText(WL, WW, WT);
  const CConcSymbol symbol(pStd ? pStd->m_pPelmoOptionStd : nullptr);
  if (j.m_nMemberKind != 1)
  {
    // Outer and inner faces of both flanges: H = 300 and tf = 15 give lines at ±150 and ±135.
    for (const double x : {-H / 2.0, H / 2.0, -(H / 2.0 - tf), H / 2.0 - tf})
      V.Line(x, FL, x, -FL);
    V.Env(kSplicePlateEnv);
    V.Box(-WW / 2.0, -WL / 2.0, WW / 2.0, WL / 2.0);
    V.Leader(V.D, 0.4 * WW, 0.3 * WL, 140.0, webPlate, "", 0);
    V.MergeIntoDrawing(V.D);
    for (const double side : {-1.0, 1.0})
    {
      // Three sides are enough for each plate, since its fourth lies on the flange face already
      // drawn at ±H/2.
      const double xo = side * (H / 2.0 + FT), xi = side * H / 2.0;
      V.Line(xo, FL / 2.0, xo, -FL / 2.0);
      V.Line(xo, FL / 2.0, xi, FL / 2.0);
      V.Line(xo, -FL / 2.0, xi, -FL / 2.0);
    }
    V.Leader(V.D, H / 2.0 + FT / 2.0, -FL / 4.0, 70.0, flangePlate, "", 0);
    V.MergeIntoDrawing(V.D);
    V.Break(-H / 2.0 - o, FL, H / 2.0 + o, FL, 0);
    V.Break(-H / 2.0 - o, -FL, H / 2.0 + o, -FL, 0);
    // The inner row splits the depth around the web plate and the outer row gives the total, so
    // both must add up to H: H = 300 and WW = 200 give 50, 200, 50 and then 300. The chain starts
    // at 0.9·FL to stay inside the break line at FL.
    V.Chain(V.D, "TOP", -H / 2.0, 0.9 * FL, 0, {(H - WW) / 2.0, WW, (H - WW) / 2.0});
    V.Chain(V.D, "TOP", -H / 2.0, 0.9 * FL, 1, {H});
    V.MergeIntoDrawing(V.D);
    // ArrowSection is called on the canvas directly and not through the frame, so point and length
    // are multiplied by s here.
    symbol.ArrowSection(&V.D, "A", CDPoint((H / 2.0 + FT) * s, 0.0), (H + 2.0 * FT) * s, CDPoint(0, -1), 0);
    V.MergeIntoDrawing(V.D);
    return;
  }
  for (const double y : {-H / 2.0, H / 2.0, -(H / 2.0 - tf), H / 2.0 - tf})
    V.Line(-FL, y, FL, y);
  V.Env(kSplicePlateEnv);
  V.Box(-WL / 2.0, -WW / 2.0, WL / 2.0, WW / 2.0);
  V.Leader(V.D, 0.3 * WL, 0.3 * WW, 140.0, webPlate, "", 1);
  V.MergeIntoDrawing(V.D);
  const double yo = -H / 2.0 - FT;
  V.Line(-FL / 2.0, -H / 2.0, -FL / 2.0, yo);
  V.Line(-FL / 2.0, yo, FL / 2.0, yo);
  V.Line(FL / 2.0, -H / 2.0, FL / 2.0, yo);
  V.Leader(V.D, 0.0, -H / 2.0 - FT / 2.0, 70.0, flangePlate, "", 7);
  V.MergeIntoDrawing(V.D);
  V.Break(-FL, H / 2.0 + o, -FL, -H / 2.0 - o, 1);
  V.Break(FL, H / 2.0 + o, FL, -H / 2.0 - o, 1);
  // The same two rows as for the standing member, turned to run up the left end from the lower
  // flange face.
  V.Chain(V.D, "LEFT", -FL, -H / 2.0, 0, {(H - WW) / 2.0, WW, (H - WW) / 2.0});
  V.Chain(V.D, "LEFT", -FL, -H / 2.0, 1, {H});
  symbol.ArrowSection(&V.D, "A", CDPoint(0.0, (H / 2.0 + FT) * s), (H + 2.0 * FT) * s, CDPoint(1, 0), 0);
  V.MergeIntoDrawing(V.D);
}

// The member lies along x with the joint at x = 0. The two end plates meet there, one filling -ET
// to 0 and the other 0 to ET, and flange plates, bolts and stiffeners are placed from that centre.
void BoltedFront(CKsarDrawDBData& draw, CSpliceFrame& V, const CKsarDBBoltingJoint& j, const CDBMatBeam& m)
{
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double EL = j.m_dEndL, EW = j.m_dEndW, ET = j.m_dEndT, SW = j.m_dStiffW, ST = j.m_dStiffT;
  const double H = m.m_dH, tf = m.m_dT2, s = V.S(), o = kSpliceBreakOver;
  const double P1 = j.m_dBoltPitch1;
  for (const double y : {-H / 2.0, H / 2.0})
    V.Line(-FL, y, FL, y);
  // The inner flange lines stop at the end plates' outer faces, because the end plates take the
  // full depth between them; the outer flange faces run through.
  for (const double y : {-(H / 2.0 - tf), H / 2.0 - tf})
  {
    V.Line(-FL, y, -ET, y);
    V.Line(ET, y, FL, y);
  }
  V.Env(kSplicePlateEnv);
  const SSpliceBoltRow row = SpliceBoltRow(j);
  // One flange plate edge-on at the face y0 (outer face y0 + side·FT) and its bolts; the bolts' face
  // line runs from the plate's start to its end.
  const auto plateAndBolts = [&](double side)
  {
    // The sign of side mirrors the plate about the member's axis: H = 300 and FT = 12 give faces
    // at 150 and 162 above, -150 and -162 below.
    const double yi = side * H / 2.0, yo = side * (H / 2.0 + FT);
    V.Line(-FL / 2.0, yi, -FL / 2.0, yo);
    V.Line(-FL / 2.0, yo, FL / 2.0, yo);
    V.Line(FL / 2.0, yi, FL / 2.0, yo);
    // Both plates have the same size, so only the upper one is labelled.
    if (side > 0)
    {
      V.Leader(V.D, 0.3 * FL, H / 2.0 + FT / 2.0, 70.0, SplicePlateText(FL, FW, FT), "", 1);
      V.MergeIntoDrawing(V.D);
    }
    // The face line runs left to right on the upper plate and right to left on the lower one, so
    // its direction turns over together with the side.
    const CDPoint a(side * -FL / 2.0 * s, yo * s), b(side * FL / 2.0 * s, yo * s);
    // Offsets count from each plate end towards the joint: with FL = 400 an offset of 60 puts
    // bolts at x = -140 and 140.
    for (const double end : {-1.0, 1.0})
      for (const double off : row.offsets)
        draw.DrawBolt(&V.F, CDPoint(end * (FL / 2.0 - off) * s, yo * s), 0, a, b, CDPoint(0, 0), FT, tf, s);
  };
  plateAndBolts(1.0);
  plateAndBolts(-1.0);
  // The outer faces of the two end plates and the joint line where they touch.
  for (const double x : {-ET, ET, 0.0})
    V.Line(x, H / 2.0, x, -H / 2.0);
  V.Leader(V.D, ET / 2.0, 0.2 * H, 70.0, SplicePlateText(EL, EW, ET), "", 0);
  V.MergeIntoDrawing(V.D);
  const CDPoint e1(-ET * s, -H / 2.0 * s), e2(-ET * s, H / 2.0 * s);
  // One bolt at P1 from each flange's outer face: H = 300 and P1 = 60 give y = 90 and -90. Both
  // joined parts are end plates, hence ET for both thicknesses, where the flange bolts pass FT and
  // tf.
  for (const double y : {H / 2.0 - P1, -H / 2.0 + P1})
    draw.DrawBolt(&V.F, CDPoint(-ET * s, y * s), 0, e1, e2, CDPoint(0, 0), ET, ET, s);
  // Each stiffener sits at mid-depth and reaches SW outwards from its end plate's outer face.
  V.Box(-ET - SW, -ST / 2.0, -ET, ST / 2.0);
  V.Box(ET, -ST / 2.0, ET + SW, ST / 2.0);
  V.Break(-FL, H / 2.0 + o, -FL, -H / 2.0 - o, 1);
  V.Break(FL, H / 2.0 + o, FL, -H / 2.0 - o, 1);
  V.Chain(V.D, "LEFT", -FL, -H / 2.0, 0, {P1, H - 2.0 * P1, P1});
  V.Chain(V.D, "LEFT", -FL, -H / 2.0, 1, {H});
  V.MergeIntoDrawing(V.D);
  // This is the first bolt from the left end of the upper plate, since the row's first offset is
  // P1.
  V.Leader(V.L, -FL / 2.0 + P1, H / 2.0 + FT, 70.0, j.m_pBolt->m_strName, "", 1);
  V.MergeIntoDrawing(V.L);
}

} // namespace

void CKsarDrawDBData::DrawSangseJointBeamFront(CSkedra* pDom, LONG nType, LONG nIndex, double dScale,
                                               int bKeepScale)
{
  const SSpliceRecord record = FindSplice(m_pDBDrawStd, nType, nIndex);
  // Leaving before the frame is built means that nothing is merged into pDom for an unknown
  // splice.
  if (record.IsEmpty())
    return;
  CSpliceFrame V(*this, m_pDBDrawStd, pDom, dScale, bKeepScale);
  const SSpliceSection section = SpliceSection(m_pDBDrawStd, record);
  // FindSplice fills at most one of the two pointers, so a record that is not empty and has no
  // welded joint must have a bolted one.
  if (record.pWelded)
    WeldedFront(m_pDBDrawStd, V, *record.pWelded, section.beam);
  else
    BoltedFront(*this, V, *record.pBolted, section.beam);
  V.Finish();
}
