// CKsarDrawGen: the front view of a catalogue piece bracket with its bolts and chains; the bracket's
// top plate and piece are on the bracket layer.
#include "Sections/KsarDrawGen.h"

#include "Entry/BoltRules.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"
#include "Members/KsarDrawDBData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"

#include "ProgramSettingMng.h"

using namespace KsarDraw;

namespace
{

// The bracket's sizes: flange width B, length L, top plate tp, bolts per column n, pitch p and the
// end distance e that centres the bolt rows.
struct SBracketSizes
{
  // The order matters: the struct is filled by position, with e set to 0 at first and computed
  // afterwards from L, n and p.
  double B, L, tp, p, e;
  int n;
};

CString Comma(double value)
{
  return CProgramSettingMng::Comma(value);
}

// The origin is the top plate's upper left corner, x running to B and y downwards as negative
// values. The bolts and chains use the same origin.
void Outline(CSkedra& f, const SBracketSizes& z, const CKsarDBDrawStd* pStd)
{
  const double B = z.B, L = z.L, tp = z.tp;
  f.LineTo(0, 0, 0, -tp);
  f.LineTo(B, 0, B, -tp);
  f.LineTo(0, 0, B, 0);
  f.LineTo(0, -tp, B, -tp);
  f.LineTo(0, -tp, 0, -tp - L);
  f.LineTo(B, -tp, B, -tp - L);
  f.LineTo(0, -tp, B, -tp);
  f.LineTo(0, -tp - L, B, -tp - L);
  // The web and the rib behind the plate, tapering to a 20 wide end 145 below it.
  SelectEnv(pStd, &f, 59);
  // The web is as thick as the top plate and centred: B 300 and tp 10 put its faces at 145 and
  // 155.
  const double w1 = B / 2 - tp / 2, w2 = B / 2 + tp / 2;
  f.LineTo(w1, -tp, w1, -tp - L);
  f.LineTo(w2, -tp, w2, -tp - L);
  f.LineTo(0, -tp, w1 - 20, -tp - 145);
  f.LineTo(w1 - 20, -tp - 145, w1, -tp - 145);
  f.LineTo(B, -tp, w2 + 20, -tp - 145);
  f.LineTo(w2 + 20, -tp - 145, w2, -tp - 145);
}

// Steps after a DimMoveTo continue from where the last one ended, so their order fixes what each
// text measures. Row 0 carries the parts and row 1 the totals.
void Chains(CSkedra& m, const SBracketSizes& z)
{
  const double B = z.B, L = z.L, tp = z.tp, e = z.e;
  m.SetDirection("LEFT");
  m.DimMoveTo(0.2 * B, 0, 0, CString(), 0, 1, 0);
  m.DimLineTo(-tp, 0, Comma(tp));
  m.DimLineTo(-L, 0, Comma(L));

  m.SetDirection("RIGHT");
  m.DimMoveTo(0.8 * B, 0, 0, CString(), 0, 1, 0);
  m.DimLineToOver(-tp, 0, Comma(tp));
  // Starts again at the plate's underside, so the bolt chain measures from there after the outside
  // text for tp.
  m.DimMoveTo(0.8 * B, -tp, 0, CString(), 0, 1, 0);
  m.DimLineTo(-e, 0, Comma(e));
  // A single row has no pitch to show; the two end distances then make up the whole length.
  if (z.n > 1)
  {
    const double run = (z.n - 1) * z.p;
    CString text;
    // Four rows at pitch 100 read "3@100=300".
    text.Format("%s@%s=%s", Comma(z.n - 1).GetString(), Comma(z.p).GetString(), Comma(run).GetString());
    m.DimLineTo(-run, 0, text);
  }
  m.DimLineTo(-e, 0, Comma(e));
  m.DimMoveTo(0.8 * B, 0, 1, CString(), 0, 1, 0);
  m.DimLineTo(-(tp + L), 1, Comma(tp + L));

  m.SetDirection("BOTTOM");
  // The bottom chains start 0.2 × B above the lower edge.
  const double y = -(tp + L) + 0.2 * B;
  m.DimMoveTo(0, y, 0, CString(), 0, 1, 0);
  m.DimLineTo(e, 0, Comma(e));
  // e is also the side distance of the bolt columns, so the steps e, B - 2e and e add up to B.
  m.DimLineTo(B - 2 * e, 0, Comma(B - 2 * e));
  m.DimLineTo(e, 0, Comma(e));
  m.DimMoveTo(0, y, 1, CString(), 0, 1, 0);
  m.DimLineTo(B, 1, Comma(B));
}

} // namespace

void CKsarDrawGen::DrawPieceBracket(CSkedra* pDom, LONG nIndex, const CDBMatBeam* pSection)
{
  CKsarDBDefault* pCatalogue = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  // Checked before the members are dereferenced; an index outside the catalogue draws nothing.
  if (!pDom || !pSection || !pCatalogue || !m_pDBDrawStd->m_pDrawDBData || nIndex < 0 ||
      nIndex >= pCatalogue->GetPieceBracketSize())
    return;
  const CKsarDBPieceBracket* pBracket = pCatalogue->GetPieceBracket(nIndex);
  if (!pBracket)
    return;
  CKsarDrawDBData& data = *m_pDBDrawStd->m_pDrawDBData;
  SBracketSizes z{pSection->m_dB,
                  pBracket->m_dLength,
                  pBracket->m_dEndPlateT,
                  pBracket->m_dBoltSpace,
                  0.0,
                  CountOf(static_cast<double>(pBracket->m_nBoltRows), 100)};
  // What the pitches leave of the length is split equally between top and bottom: L 500 with four
  // rows at 100 gives 100.
  z.e = (z.L - (z.n - 1) * z.p) / 2;
  const double D = EffectiveBoltDiameter(pBracket->m_pBolt.get());
  const double d = pDom->GetScaleDim();

  CSkedra f = MakeChild(m_pDBDrawStd, pDom, kEnvBracket);
  CSkedra m = MakeChild(m_pDBDrawStd, pDom, 40);
  // The dimension child has a fixed scale of 10, whereas the leader offsets below use the canvas's
  // own scale d.
  m.SetScaleDim(10);

  Outline(f, z, m_pDBDrawStd);
  // Two columns, e in from each side, filled downwards from e below the top plate.
  for (const double x : {z.e, z.B - z.e})
    for (int i = 0; i < z.n; ++i)
      data.DrawBoltFront(&f, CDPoint(x, -z.tp - z.e - i * z.p), D);
  // The plate bolts sit at the quarter points of the width on the plate's upper face.
  for (const double x : {z.B / 4, 3 * z.B / 4})
    data.DrawBolt(&f, CDPoint(x, 0), 0, CDPoint(0, 0), CDPoint(z.B, 0), CDPoint(1, 0), z.tp, 0, 1.0);

  // The bolt leader from the top bolts of both columns and both plate bolts.
  const CDPoint knee(z.B / 2, 2 * d);
  for (const CDPoint& from : {CDPoint(z.e, -z.tp - z.e), CDPoint(z.B - z.e, -z.tp - z.e), CDPoint(z.B / 4, 0),
                              CDPoint(3 * z.B / 4, 0)})
    m.LineTo(from, knee);
  m.LineTo(knee, knee + CDPoint(7 * d, 0));
  // Centres both texts over the 7d shelf, whose middle is 3.5d from the knee; the alignment is put
  // back before the chains.
  m.SetTextAlignHorz(1);
  m.TextOut(z.B / 2 + 3.5 * d, 2.2 * d, "BOLT,NUT");
  m.TextOut(z.B / 2 + 3.5 * d, 1.3 * d, pBracket->m_pBolt->m_strName);
  m.SetTextAlignHorz(0);
  Chains(m, z);
  CString name;
  // The length is rounded to a whole number, so 500 adds "x500" to the section's name.
  name.Format("%sx%.0f", pSection->m_strName.GetString(), z.L);
  data.GiSiArrowExtend(&m, z.B - d, -z.L, 2 * d, name, CString(), 7, 0);

  // The dimensions are joined to the linework first, so one merge delivers the whole view.
  f << m;
  Merge(pDom, f);
}
