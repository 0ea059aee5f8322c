// CKsarDrawDBData::DrawSangsePieceBracket: the detail of a piece bracket, a short H piece hanging under
// its top plate with tapered ribs, bolted through its flange and its top plate: the front view (kind 0)
// or the side view with the plan of the top plate (kind 1), with plate and bolt notes and chains. The
// bracket's piece, top plate and ribs are on the bracket layer.
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"

#include "Entry/BoltRules.h"
#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include <optional>

using namespace KsarDraw;

namespace
{

// The stored sizes (mm) and their drawn lengths at s.
struct SPiece
{
  double h, T, p, d, H, B, tw; // stored
  // Counts the spaces between bolts, not the bolts: the loops run from 0 to n, so n = 3 places
  // four rows.
  int n;
  // k is the canvas's dimension scale, which sizes leaders, gaps and text offsets.
  double s, k;
  CString boltName, sectionName;
  // The middle of a flange's outstand beside the web, measured from the flange edge. With B = 300
  // and tw = 10 it is 72.5, and 2c = 145 is the whole outstand.
  double c() const { return (B - tw) / 4.0; }
  // What the pitches leave of the length, shared between both ends: 500 with three pitches of 100
  // leaves 100 each. The pitches must fit within h, or this turns negative.
  double e() const { return (h - n * p) / 2.0; }
  // Chosen so that 6 + q + H/2 + q + 6 equals H, which puts the bolts at the quarter points: H =
  // 300 gives q = 69 and a bolt at 6 + 69 = 75.
  double q() const { return (H / 2.0 - 12.0) / 2.0; }
};

// Finds the section the bracket is cut from. The meaning of idA depends on the mode: a strut index
// in mode 0, otherwise the id of an H section. The result is a copy, and an empty one makes the
// caller draw nothing.
std::optional<CDBMatBeam> BeamOf(const CKsarDBDrawStd* pStd, const CKsarDBPieceBracket& bracket, LONG idA,
                                 int nMode)
{
  // A bracket flagged as having its own section but lacking the beam falls through to idA.
  if (bracket.m_bPieceFlag && bracket.m_pBeam)
    return *bracket.m_pBeam;
  if (nMode == 0)
  {
    const CKsarDBStrut* pStrut = idA >= 0 ? pStd->GetDBDefault()->GetStrut(idA) : nullptr;
    const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
    if (!pBeam)
      return std::nullopt;
    return *pBeam;
  }
  return pStd->DetailSectionById("HSteel", idA);
}

// The origin is the top plate's upper left corner: the plate fills 0 to -T and the piece hangs
// from -T to -T - h.
void FrontView(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& D, const SPiece& z,
               int nMode)
{
  const double s = z.s, k = z.k;
  const double h = s * z.h, T = s * z.T, p = s * z.p, d = s * z.d, B = s * z.B, tw = s * z.tw;
  const double c = s * z.c(), e = s * z.e();
  M.Rectangle(0.0, 0.0, B, -T);
  M.LineTo(0.0, -T, 0.0, -T - h);
  M.LineTo(B, -T, B, -T - h);
  M.LineTo(0.0, -T - h, B, -T - h);
  SelectEnv(pStd, &M, 59);
  const double wl = B / 2.0 - tw / 2.0, wr = B / 2.0 + tw / 2.0;
  M.LineTo(wl, -T, wl, -T - h);
  M.LineTo(wr, -T, wr, -T - h);
  // The ribs end where they meet the web faces, at most at the bracket's bottom.
  const double yRib = -T - std::min(145.0 * s, h);
  // The rib's sloping edge runs from the plate's corner to a point 20 short of the web face, then
  // level to the web. It drops 145, or only 100 on a piece 100 long, so it can't pass the bottom
  // edge.
  M.LineTo(0.0, -T, wl - 20.0 * s, yRib);
  M.LineTo(wl - 20.0 * s, yRib, wl, yRib);
  M.LineTo(B, -T, wr + 20.0 * s, yRib);
  M.LineTo(wr + 20.0 * s, yRib, wr, yRib);
  // The rows start e below the plate and end e above the bottom, because e + n·p + e is the length
  // h.
  for (const double x : {c, B - c})
    for (int i = 0; i <= z.n; ++i)
      data.DrawBoltFront(&M, CDPoint(x, -T - e - i * p), d);
  for (const double x : {B / 4.0, 3.0 * B / 4.0})
    data.DrawBolt(&M, CDPoint(x, 0.0), 0, CDPoint(0.0, 0.0), CDPoint(B, 0.0), CDPoint(1.0, 0.0), T, 0.0, 1.0);

  // The bolt note.
  const bool bPage = nMode == 0;
  const double yk = (bPage ? 2.0 : 10.0) * k * s;
  const CDPoint E(B / 2.0, yk);
  // Leaders from the upper flange bolts and the two plate bolts meet in E, so one note serves both
  // groups.
  for (const CDPoint& from :
       {CDPoint(c, -T - e), CDPoint(B - c, -T - e), CDPoint(B / 4.0, 0.0), CDPoint(3.0 * B / 4.0, 0.0)})
    D.LineTo(from, E);
  D.LineTo(E, CDPoint(B / 2.0 + (bPage ? 4.0 : 20.0) * k * s, yk));
  const double xt = B / 2.0 + (bPage ? 2.0 : 10.0) * k * s;
  D.TextOut(xt, yk + (bPage ? 0.1 : 0.4) * k * s, "BOLT,NUT");
  D.TextOut(xt, yk - (bPage ? 0.4 : 3.0) * k * s, z.boltName);

  D.SetDirection("LEFT");
  D.DimMoveTo(0.2 * B, 0.0, 0, CString(), 0, 1, 0);
  // Lengths are negative because the chain runs downward, while the texts stay positive.
  D.DimLineTo(-T, 0, DeckComma(z.T), 1);
  D.DimLineTo(-h, 0, DeckComma(z.h), 1);
  D.SetDirection("RIGHT");
  D.DimMoveTo(0.8 * B, 0.0, 0, CString(), 0, 1, 0);
  D.DimLineToOver(-T, 0, DeckComma(z.T));
  // The chain starts again at the plate's underside so that the end distances and the pitches add
  // up to h: 100, then 3@100=300, then 100 for a length of 500.
  D.DimMoveTo(0.8 * B, -T, 0, CString(), 0, 1, 0);
  D.DimLineTo(-e, 0, DeckComma(z.e()), 1);
  CString pitch;
  pitch.Format("%s@%s=%s", DeckComma(z.n).GetString(), DeckComma(z.p).GetString(),
               DeckComma(z.n * z.p).GetString());
  D.DimLineTo(-z.n * p, 0, pitch, 1);
  D.DimLineTo(-e, 0, DeckComma(z.e()), 1);
  D.DimMoveTo(0.8 * B, 0.0, 1, CString(), 0, 1, 0);
  D.DimLineTo(-(T + h), 1, DeckComma(z.T + z.h), 1);
  D.SetDirection("BOTTOM");
  D.DimMoveTo(0.0, 0.2 * B - (T + h), 0, CString(), 0, 1, 0);
  D.DimLineTo(2.0 * c, 0, DeckComma(2.0 * z.c()), 1);
  D.DimLineTo(tw, 0, DeckComma(z.tw), 1);
  D.DimLineTo(2.0 * c, 0, DeckComma(2.0 * z.c()), 1);
  D.DimMoveTo(0.0, 0.2 * B - (T + h), 1, CString(), 0, 1, 0);
  D.DimLineTo(B, 1, DeckComma(z.B), 1);

  CString name;
  // The length is rounded to whole millimetres in the name.
  name.Format("%sx%.0f", z.sectionName.GetString(), z.h);
  data.GiSiArrowExtend(&D, B - k, -h, 10.0 * k * s, name, CString(), 7, 0);
}

// The chain 6, q, H/2, q, 6 from the point, and H below it on row 1.
void WidthChain(CSkedra& D, const SPiece& z, double x, double y)
{
  const double s = z.s;
  // The direction is still BOTTOM on return, and both callers rely on that when they add the total
  // H on row 1.
  D.SetDirection("BOTTOM");
  D.DimMoveTo(x, y, 0, CString(), 0, 1, 0);
  // For H = 300 the steps are 6, 69, 150, 69 and 6. The texts use the stored values and the
  // lengths are scaled by s.
  for (const double v : {6.0, z.q(), z.H / 2.0, z.q(), 6.0})
    D.DimLineTo(s * v, 0, DeckComma(v), 1);
}

// x runs along the section's height H here, and y keeps the levels of the front view, so plate,
// rib end and bolt rows match between the two views.
void SideView(CKsarDrawDBData& data, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& D, const SPiece& z)
{
  const double s = z.s, k = z.k;
  const double h = s * z.h, T = s * z.T, p = s * z.p, d = s * z.d, H = s * z.H, B = s * z.B, tw = s * z.tw;
  const double c = s * z.c(), e = s * z.e(), q = s * z.q(), ch = 6.0 * s;
  const double lg = 10.0 * k * s;
  // The plate's upper corners are cut back by 6 in both directions, the same 6 that opens and
  // closes the width chain.
  M.LineTo(ch, 0.0, H - ch, 0.0);
  M.LineTo(ch, 0.0, 0.0, -ch);
  M.LineTo(H - ch, 0.0, H, -ch);
  M.LineTo(0.0, -ch, 0.0, -T - h);
  M.LineTo(H, -ch, H, -T - h);
  M.LineTo(0.0, -T - h, H, -T - h);
  M.LineTo(0.0, -T, H, -T);
  M.LineTo(T, 0.0, T, -T - h);
  M.LineTo(H - T, 0.0, H - T, -T - h);
  const double yRib = -T - std::min(145.0 * s, h);
  // The rib is seen edge-on in the middle of H, and its end uses the same 145 limit as the front
  // view.
  M.LineTo(H / 2.0 - T / 2.0, -T, H / 2.0 - T / 2.0, yRib);
  M.LineTo(H / 2.0 + T / 2.0, -T, H / 2.0 + T / 2.0, yRib);
  M.LineTo(H / 2.0 - T / 2.0, yRib, H / 2.0 + T / 2.0, yRib);
  for (const double x : {ch + q, H - ch - q})
    data.DrawBolt(&M, CDPoint(x, 0.0), 0, CDPoint(0.0, 0.0), CDPoint(H, 0.0), CDPoint(1.0, 0.0), T, 0.0, 1.0);
  for (int i = 0; i <= z.n; ++i)
    data.DrawBolt(&M, CDPoint(0.0, -T - e - i * p), 0, CDPoint(0.0, -T - h), CDPoint(0.0, 0.0),
                  CDPoint(1.0, 0.0), T, 0.0, 1.0);

  // The plate note gives H less the two 6 mm edges, so 288 for H = 300.
  data.GiSiArrowExtend(&D, H - k, 0.0, lg, PlateText({z.H - 12.0, z.B, z.T}, kSizeTimes), CString(), 1, 0);
  CString rib;
  rib.Format("PL-%.0f×(145~20)×%.0f", z.H / 2.0, z.T);
  data.GiSiArrowExtend(&D, H / 2.0, -T - k, 1.5 * lg, rib, CString(), 3, 0);
  WidthChain(D, z, 0.0, -(T + h) - 0.2 * H);
  D.DimMoveTo(0.0, -(T + h) - 0.2 * B, 1, CString(), 0, 1, 0);
  D.DimLineTo(H, 1, DeckComma(z.H), 1);

  // The plan of the top plate.
  const double x0 = H + 5.0 * k, yt = -k, yb = -k - B, ym = -k - B / 2.0;
  // The plan stands to the right of the side view, 5k clear of it, with H across and B down; ym is
  // its centre line.
  SelectEnv(pStd, &M, kEnvBracket);
  M.Rectangle(x0, yt, x0 + H, yb);
  M.LineTo(x0 + ch, yt, x0 + ch, yb);
  M.LineTo(x0 + H - ch, yt, x0 + H - ch, yb);
  SelectEnv(pStd, &M, 59);
  M.LineTo(x0 + T, yt, x0 + T, yb);
  M.LineTo(x0 + H - T, yt, x0 + H - T, yb);
  const double rl = x0 + H / 2.0 - T / 2.0, rr = x0 + H / 2.0 + T / 2.0;
  // The rib lines stop at the pair of lines along the centre, and that pair stops at the rib, so
  // the crossing stays open.
  for (const double x : {rl, rr})
  {
    M.LineTo(x, yt, x, ym + T / 2.0);
    M.LineTo(x, ym - T / 2.0, x, yb);
  }
  for (const double y : {ym + T / 2.0, ym - T / 2.0})
  {
    M.LineTo(x0 + T, y, rl, y);
    M.LineTo(rr, y, x0 + H - T, y);
  }
  WidthChain(D, z, x0, -k - 1.2 * B);
  D.DimMoveTo(x0, -k - 1.2 * B, 1, CString(), 0, 1, 0);
  D.DimLineTo(H, 1, DeckComma(z.H), 1);
  D.SetDirection("RIGHT");
  D.DimMoveTo(x0 + H - 0.2 * H, yt, 0, CString(), 0, 1, 0);
  D.DimLineTo(-2.0 * c, 0, DeckComma(2.0 * z.c()), 1);
  D.DimLineTo(-tw, 0, DeckComma(z.tw), 1);
  D.DimLineTo(-2.0 * c, 0, DeckComma(2.0 * z.c()), 1);
  D.DimMoveTo(x0 + H - 0.2 * B, yt, 1, CString(), 0, 1, 0);
  D.DimLineTo(-B, 1, DeckComma(z.B), 1);
  for (const double x : {x0 + ch + q, x0 + H - ch - q})
    for (const double y : {yt - c, yb + c})
      data.DrawBoltFront(&M, CDPoint(x, y), d);
}

} // namespace

void CKsarDrawDBData::DrawSangsePieceBracket(CSkedra* pDom, LONG idA, LONG nPieceBracket, LONG nKind,
                                             double dScale, int nMode)
{
  // These checks come before any canvas is made, so a missing catalogue, an index out of range, an
  // unusable scale, a missing section or an unknown kind leaves the drawing as it was.
  CKsarDBDefault* pDB = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  if (!pDB || nPieceBracket < 0 || nPieceBracket >= pDB->GetPieceBracketSize() || !IsUsableScale(dScale))
    return;
  const CKsarDBPieceBracket* pBracket = pDB->GetPieceBracket(nPieceBracket);
  const std::optional<CDBMatBeam> beam =
      pBracket ? BeamOf(m_pDBDrawStd, *pBracket, idA, nMode) : std::nullopt;
  if (!beam || (nKind != 0 && nKind != 1))
    return;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvBracket);
  CSkedra D = MakeChild(m_pDBDrawStd, pDom, 40);
  if (nMode == 0)
    D.SetScaleDim(10.0 * dScale);
  // Filled by position in the field order of SPiece. The row count is capped at 100, which bounds
  // the bolt loops, and a bracket without a bolt record gets an empty bolt name.
  SPiece z{pBracket->m_dLength,
           pBracket->m_dEndPlateT,
           pBracket->m_dBoltSpace,
           EffectiveBoltDiameter(pBracket->m_pBolt.get()),
           beam->m_dH,
           beam->m_dB,
           beam->m_dT1,
           CountOf(static_cast<double>(pBracket->m_nBoltRows), 100),
           dScale,
           M.GetScaleDim(),
           pBracket->m_pBolt ? pBracket->m_pBolt->m_strName : CString(),
           beam->m_strName};
  if (nKind == 0)
    FrontView(*this, m_pDBDrawStd, M, D, z, nMode);
  else
    SideView(*this, m_pDBDrawStd, M, D, z);
  Merge(&M, D);
  Merge(pDom, M);
}
