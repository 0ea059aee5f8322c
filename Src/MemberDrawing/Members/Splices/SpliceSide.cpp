// CKsarDrawDBData::DrawSangseJointBeamSide: a splice seen at a flange. A welded splice shows its
// flange plate on a vertical member (piles) or a wale, narrower or wider than the flange; a bolted
// splice shows the plate, its bolt rows, the end plates and stiffeners under it.
#include "Members/KsarDrawDBData.h"

#include "Members/Splices/SpliceFrame.h"
#include "Members/Splices/SpliceRecords.h"

#include "Records/Connection/KsarDBJoint.h"

using namespace KsarDraw;

namespace
{

// Coordinates are true sizes about the joint at the origin, and the member is shown for FL to each
// side of it, twice the plate's length. Kind 1 runs along x; any other kind takes the first
// branch, runs along y and returns there.
void WeldedSide(CSpliceFrame& V, const CKsarDBWeldingJoint& j, const CDBMatBeam& m)
{
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double B = m.m_dB, tw = m.m_dT1;
  // Equal widths count as not wide, so the narrow branch then gives a chain whose two outer steps
  // are 0.
  const bool wide = B < FW; // the plate stands out of the flange
  const CString plate = SplicePlateText(FL, FW, FT);
  const double o = kSpliceBreakOver;
  if (j.m_nMemberKind != 1)
  {
    for (const double x : {-B / 2.0, B / 2.0})
    {
      // A wide plate covers the flange edges between -FL/2 and FL/2, so they are drawn only beyond
      // it: with FL = 400, from 400 to 200 and from -400 to -200. Beside a narrower plate the
      // edges stay visible and run through.
      if (wide)
      {
        V.Line(x, FL, x, FL / 2.0);
        V.Line(x, -FL, x, -FL / 2.0);
      }
      else
        V.Line(x, FL, x, -FL);
    }
    V.Env(kSpliceHiddenEnv);
    for (const double x : {-tw / 2.0, tw / 2.0})
    {
      V.Line(x, FL, x, FL / 2.0);
      V.Line(x, -FL, x, -FL / 2.0);
    }
    V.Env(kSplicePlateEnv);
    V.Box(-FW / 2.0, -FL / 2.0, FW / 2.0, FL / 2.0);
    V.Chain(V.D, "LEFT", -FW / 2.0, FL / 2.0, 0, {-FL / 2.0, -FL / 2.0});
    if (wide)
    {
      V.Chain(V.D, "TOP", -FW / 2.0, 0.9 * FL, 0, {FW});
      V.Leader(V.D, FW / 2.0 - B / 4.0, -FL / 4.0, 70.0, plate, "", 0);
    }
    else
    {
      // The steps add up to the flange width on the second tier: B = 300 and FW = 200 give 50,
      // 200, 50 under 300.
      V.Chain(V.D, "TOP", -B / 2.0, 0.9 * FL, 0, {(B - FW) / 2.0, FW, (B - FW) / 2.0});
      V.Chain(V.D, "TOP", -B / 2.0, 0.9 * FL, 1, {B});
      V.Leader(V.D, B / 4.0, -FL / 4.0, 70.0, plate, "", 0);
    }
    V.MergeIntoDrawing(V.D);
    // The break lines must clear whichever is wider, the plate or the flange.
    const double half = (wide ? FW : B) / 2.0 + o;
    V.Break(-half, FL, half, FL, 0);
    V.Break(-half, -FL, half, -FL, 0);
    return;
  }
  // The wale repeats the layout with x and y exchanged; its LEFT chains start at the upper edge,
  // so their steps are negative.
  for (const double y : {-B / 2.0, B / 2.0})
  {
    if (wide)
    {
      V.Line(-FL, y, -FL / 2.0, y);
      V.Line(FL, y, FL / 2.0, y);
    }
    else
      V.Line(-FL, y, FL, y);
  }
  V.Env(kSpliceHiddenEnv);
  for (const double y : {-tw / 2.0, tw / 2.0})
  {
    V.Line(-FL, y, -FL / 2.0, y);
    V.Line(FL, y, FL / 2.0, y);
  }
  V.Env(kSplicePlateEnv);
  V.Box(-FL / 2.0, -FW / 2.0, FL / 2.0, FW / 2.0);
  V.Chain(V.D, "TOP", -FL / 2.0, FW / 2.0, 0, {FL / 2.0, FL / 2.0});
  if (wide)
  {
    V.Chain(V.D, "LEFT", -FL, FW / 2.0, 0, {-FW});
    V.Leader(V.D, -FL / 4.0, -FW / 4.0, 140.0, plate, "", 1);
  }
  else
  {
    V.Chain(V.D, "LEFT", -FL, B / 2.0, 0, {-(B - FW) / 2.0, -FW, -(B - FW) / 2.0});
    V.Chain(V.D, "LEFT", -FL, B / 2.0, 1, {-B});
    V.Leader(V.L, FL / 4.0, FW / 4.0, 140.0, plate, "", 1);
  }
  V.MergeIntoDrawing(V.D);
  V.MergeIntoDrawing(V.L);
  V.Break(-FL, B / 2.0 + o, -FL, -B / 2.0 - o, 1);
  V.Break(FL, B / 2.0 + o, FL, -B / 2.0 - o, 1);
}

// V's helpers take true sizes, but DrawBoltFront draws straight on V.F, so its points and diameter
// are multiplied by s here.
void BoltedSide(CKsarDrawDBData& draw, CSpliceFrame& V, const CKsarDBBoltingJoint& j, const CDBMatBeam& m)
{
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double ET = j.m_dEndT, SL = j.m_dStiffL, SW = j.m_dStiffW;
  const double B = m.m_dB, tw = m.m_dT1, s = V.S();
  const double o = kSpliceBreakOver;
  for (const double y : {-B / 2.0, B / 2.0})
    V.Line(-FL, y, FL, y);
  V.Leader(V.D, 0.75 * FL, -B / 4.0, 105.0, "STRUT", m.m_strName, 2);
  V.MergeIntoDrawing(V.D);

  V.Env(kSpliceHiddenEnv);
  for (const double y : {-tw / 2.0, tw / 2.0})
  {
    V.Line(-FL, y, -ET, y);
    V.Line(ET, y, FL, y);
  }
  // The two end plates meet at x = 0, each ET thick, which gives three lines; the web faces above
  // stop at the outer two.
  for (const double x : {-ET, 0.0, ET})
    V.Line(x, B / 2.0, x, -B / 2.0);
  for (const double side : {-1.0, 1.0})
  {
    const double x0 = side * ET, x1 = side * (ET + SW);
    V.Line(x0, B / 2.0, x1, SL);
    V.Line(x1, SL, x1, -SL);
    V.Line(x1, -SL, x0, -B / 2.0);
  }
  V.Env(kSplicePlateEnv);
  V.Box(-FL / 2.0, -FW / 2.0, FL / 2.0, FW / 2.0);

  const SSpliceBoltRow row = SpliceBoltRow(j);
  // Offsets count from a plate end towards the joint, so the second loop mirrors the first: FL =
  // 800 and an offset of 100 put bolts at -300 and 300.
  for (const double y : {FW / 4.0, -FW / 4.0})
  {
    for (const double off : row.offsets)
      draw.DrawBoltFront(&V.F, CDPoint((-FL / 2.0 + off) * s, y * s), j.m_dBoltDia * s);
    for (const double off : row.offsets)
      draw.DrawBoltFront(&V.F, CDPoint((FL / 2.0 - off) * s, y * s), j.m_dBoltDia * s);
  }
  const double P1 = j.m_dBoltPitch1, P2 = j.m_dBoltPitch2;
  // What is left between the last bolt and the joint. FL = 800, two bolts at 100 and one at 80
  // leave 120, and the chain 100, 100, 80, 120, 120, 80, 100, 100 closes on 800.
  const double c = FL / 2.0 - row.nM1 * P1 - row.nM2 * P2;
  // The parentheses matter: they ask for nM1 copies of P1, where braces would make a list of two
  // values.
  std::vector<double> top(size_t(row.nM1), P1);
  top.insert(top.end(), size_t(row.nM2), P2);
  top.push_back(c);
  top.push_back(c);
  top.insert(top.end(), size_t(row.nM2), P2);
  top.insert(top.end(), size_t(row.nM1), P1);
  V.Chain(V.D, "TOP", -FL / 2.0, FW / 2.0, 0, top);
  V.Chain(V.D, "LEFT", -FL, B / 2.0, 0, {-FW / 4.0, -FW / 2.0, -FW / 4.0});
  V.Chain(V.D, "LEFT", -FL, B / 2.0, 1, {-FW});
  V.MergeIntoDrawing(V.D);

  V.Leader(V.L, -FL / 2.0, -0.3 * B, 70.0, SplicePlateText(FL, FW, FT), "", 4);
  V.MergeIntoDrawing(V.L);
  // Points at the outermost bolt of the right half in the lower row, one P1 in from the plate end.
  V.Leader(V.L, FL / 2.0 - P1, -FW / 4.0, 140.0, j.m_pBolt->m_strName, "", 1);
  V.MergeIntoDrawing(V.L);
  V.Break(-FL, B / 2.0 + o, -FL, -B / 2.0 - o, 1);
  V.Break(FL, B / 2.0 + o, FL, -B / 2.0 - o, 1);
}

} // namespace

// An empty record returns before the frame exists, so pDom stays as it was. Otherwise the section
// is looked up by the record's member, one of the two helpers draws, and Finish comes last for
// both.
void CKsarDrawDBData::DrawSangseJointBeamSide(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale)
{
  const SSpliceRecord record = FindSplice(m_pDBDrawStd, nType, nIndex);
  if (record.IsEmpty())
    return;
  CSpliceFrame V(*this, m_pDBDrawStd, pDom, dScale, bKeepScale);
  const SSpliceSection section = SpliceSection(m_pDBDrawStd, record);
  if (record.pWelded)
    WeldedSide(V, *record.pWelded, section.beam);
  else
    BoltedSide(*this, V, *record.pBolted, section.beam);
  V.Finish();
}
