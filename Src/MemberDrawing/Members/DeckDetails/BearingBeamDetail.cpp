// CKsarDrawDBData::DrawSangseBearingBeamSide and DrawSangseBearingBeamFront: a deck's bearing beam seated
// on piece brackets bolted to the piles, with the main girders and the deck plates on it: the side
// view across the pile and the front view along the beam, for the outer side of the deck (variant 0,
// the beam along a retaining wall, its far girder on a supporting angle) or the inner side. Each member
// is on its layer: the deck's piles, the girders with their retaining angles, the bearing beam, the deck
// plates, the supporting angle with its bolts (the bracing's), the girder stiffener on the plate layer.
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"
#include "Members/DeckDetails/DeckRecords.h"

#include "Entry/BoltRules.h"
#include "Entry/DetailTexts.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"
#include "Sections/KsarDrawGen.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Units/AngleUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{

// The stored sizes the two views read (mm).
struct SBearing
{
  // In the front view L is also the distance between the two girders, which stand at x = 0 and x =
  // L.
  double L, Wd, Hd;            // deck plate
  double Hj, Bj, twj, tfj, rj; // girder
  double aR, bR, tR;           // retaining angle of the girder
  double Hb, Bb, twb, tfb;     // bearing section
  double hk, pk, Tk, dk;       // piece bracket and its bolt
  // The number of bolt rows; nk rows make nk − 1 gaps of pk.
  int nk;
  double Hp, Bp, twp, tfp; // pile
  double aX, bX, tX;       // bracing angle
  // Borrowed from the records and not owned, so an SBearing must not outlive the SBearingRecords
  // it was made from.
  const CDBMatBeam *pGirder, *pBearing, *pSupport, *pBracing;
  CString boltName, bracketName, pileName;
  // The bolt line's distance from the flange edge, the middle of the overhang beside the web: Bb =
  // 300 and twb = 10 give (150 − 5) / 2 = 72.5. gj and gp follow the same rule for girder and
  // pile.
  double g() const { return (Bb / 2.0 - twb / 2.0) / 2.0; }
  double gj() const { return (Bj / 2.0 - twj / 2.0) / 2.0; }
  double gp() const { return (Bp / 2.0 - twp / 2.0) / 2.0; }
};

// Dereferences the sections, the plate and the bracket's bolt without a check, so it may be called
// only with records that ResolveBearingRecords has returned. The bracket's own beam is the
// exception: without one its name stays empty.
SBearing SizesOf(const SBearingRecords& r, LONG nVariant)
{
  const CDBMatBeam& j = *r.pGirder->m_pBeam;
  const CDBMatBeam& ra = *r.pGirder->m_pAngle;
  const CDBMatBeam& b = *r.pBearing->m_pBeam;
  // The outer side takes its angle sizes from the bracing's sixth section member, every other
  // variant from the fifth.
  const CDBMatBeam& x = nVariant == 0 ? *r.pBracing->m_pSection6 : *r.pBracing->m_pSection5;
  const CKsarDBPieceBracket& k = *r.pBracket;
  // The values are matched to the fields by position. Nearly all are doubles, so a field added or
  // moved in SBearing without the same change here would shift sizes without a compile error.
  SBearing z{r.pPlate->m_dDim[1],
             r.pPlate->m_dDim[0],
             r.pPlate->m_dDim[2],
             j.m_dH,
             j.m_dB,
             j.m_dT1,
             j.m_dT2,
             j.m_dR1,
             ra.m_dH,
             ra.m_dB,
             ra.m_dT1,
             b.m_dH,
             b.m_dB,
             b.m_dT1,
             b.m_dT2,
             k.m_dLength,
             k.m_dBoltSpace,
             k.m_dEndPlateT,
             EffectiveBoltDiameter(k.m_pBolt.get()),
             CountOf(static_cast<double>(k.m_nBoltRows), 100),
             r.pile.m_dH,
             r.pile.m_dB,
             r.pile.m_dT1,
             r.pile.m_dT2,
             x.m_dH,
             x.m_dB,
             x.m_dT1,
             &j,
             &b,
             r.pBearing->m_pAngle.get(),
             &x,
             k.m_pBolt->m_strName,
             k.m_pBeam ? k.m_pBeam->m_strName : CString(),
             r.pile.m_strName};
  return z;
}

bool IsUsable(const SBearing& z)
{
  // One test serves for all sizes: a NaN or an infinity in any term leaves the sum non-finite, and
  // opposite infinities add up to NaN. The row count nk is an int and needs no such test.
  return std::isfinite(z.L + z.Wd + z.Hd + z.Hj + z.Bj + z.twj + z.tfj + z.rj + z.aR + z.bR + z.tR + z.Hb +
                       z.Bb + z.twb + z.tfb + z.hk + z.pk + z.Tk + z.dk + z.Hp + z.Bp + z.twp + z.tfp + z.aX +
                       z.bX + z.tX);
}

// The corners must follow one another around the outline, since each is joined to the next and the
// last to the first.
void Hatched(CSkedra& c, const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4)
{
  c.HatchRect(p1, p2, p3, p4, "KHAT02", 1000.0);
  c.LineTo(p1, p2);
  c.LineTo(p2, p3);
  c.LineTo(p3, p4);
  c.LineTo(p4, p1);
}

// The records of both views when every size they draw is finite and the scale usable.
std::optional<SBearingRecords> ResolveUsable(const CKsarDBDrawStd* pStd, const SDeckSource& source,
                                             LONG nType, LONG nVariant, double s)
{
  std::optional<SBearingRecords> rec = ResolveBearingRecords(pStd, source, nType, nVariant);
  // The order matters: SizesOf dereferences the records, so it may run only once they are known to
  // exist.
  if (!rec || !IsUsableScale(s) || !IsUsable(SizesOf(*rec, nVariant)))
    return std::nullopt;
  return rec;
}

} // namespace

// The origin is the pile's axis at the girder's underside, with the girder above and the bearing
// beam below. Records and sizes are checked before a canvas is made, so an unusable type leaves
// pDom untouched. Members go to M and annotations to A, which joins M at the end.
void CKsarDrawDBData::DrawSangseBearingBeamSide(CSkedra* pDom, LONG nSite, const CString& strDeckKey,
                                                LONG nType, LONG nVariant, double dScale, int bCatalogue)
{
  const double s = dScale;
  const std::optional<SBearingRecords> rec =
      ResolveUsable(m_pDBDrawStd, {nSite, strDeckKey, bCatalogue != 0}, nType, nVariant, s);
  if (!rec)
    return;
  const SBearing z = SizesOf(*rec, nVariant);
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvMiddlePile);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  if (bCatalogue)
  {
    A.SetScaleDim(20.0);
    T.SetScaleDim(20.0);
  }
  const double E = 80.0 * s, R = 150.0 * s;
  const double Hb = z.Hb, Bb = z.Bb, Hp = z.Hp, Bp = z.Bp, Hj = z.Hj, Hd = z.Hd;
  // The break lines' positions and the joint xm of the deck plates midway between them. With Hb =
  // Bb = 300 the outer side runs from −360 to 750 with the joint at 195, the inner side from −510
  // to 750 with the joint at 120.
  const double xL = (nVariant == 0 ? -1.2 : -1.7) * Hb, xR = 2.5 * Bb, xm = (xL + xR) / 2.0;

  // The bearing beam on its bracket, and for the inner side the one on the pile's other face.
  if (CKsarDrawGen* pGen = m_pDBDrawStd->m_pDrawGen.get())
  {
    // A catalogue figure belongs to no deck, so the bearing key stands in for the deck key and the
    // section is 0. Without a generator this block is skipped and the rest of the figure is still
    // drawn.
    const CString deckText = bCatalogue ? rec->strBearingKey : strDeckKey;
    const LONG nSection = bCatalogue ? 0 : rec->nDesignSection;
    const LONG idP = rec->pile.m_nID;
    // The centre lies half a pile and half a flange from the axis, so the beam touches the pile's
    // face: Hp = Bb = 300 gives −300, and +300 for the call below.
    if (nVariant != 0)
      pGen->DrawDanmyeonBokgongBearingBracket(&M, nSection, deckText, rec->strBearingKey, idP,
                                              CDPoint(-s * Hp / 2.0 - s * Bb / 2.0, -s * Hb / 2.0), 0, 0,
                                              nSite, bCatalogue ? 1 : 0);
    pGen->DrawDanmyeonBokgongBearingBracket(&M, nSection, deckText, rec->strBearingKey, idP,
                                            CDPoint(s * (Bb + Hp) / 2.0, -s * Hb / 2.0), 1, 0, nSite,
                                            bCatalogue ? 1 : 0);
    // M has been in the generator's hands, so the environment is selected again before the pile's
    // lines.
    SelectEnv(m_pDBDrawStd, &M, kEnvMiddlePile);
  }

  // The pile, cut below, hidden above the girder's underside.
  M.LineTo(-Hp / 2.0, 0.0, -Hp / 2.0, -3.0 * Hb);
  M.LineTo(Hp / 2.0, 0.0, Hp / 2.0, -3.0 * Hb);
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(-Hp / 2.0 - E, -3.0 * Hb, Hp / 2.0 + E, -3.0 * Hb, 0, 0.5);
  SelectEnv(m_pDBDrawStd, &M, 10);
  M.LineTo(-Hp / 2.0 + z.tfp, 0.0, -Hp / 2.0 + z.tfp, -3.0 * Hb);
  M.LineTo(Hp / 2.0 - z.tfp, 0.0, Hp / 2.0 - z.tfp, -3.0 * Hb);
  SelectEnv(m_pDBDrawStd, &M, 59);
  M.LineTo(-Hp / 2.0, 0.0, -Hp / 2.0, Bb);
  M.LineTo(Hp / 2.0, 0.0, Hp / 2.0, Bb);
  M.LineTo(-Hp / 2.0, Bb, Hp / 2.0, Bb);
  SelectEnv(m_pDBDrawStd, &M, 12);
  M.LineTo(-Hp / 2.0 + z.tfp, 0.0, -Hp / 2.0 + z.tfp, Bb);
  M.LineTo(Hp / 2.0 - z.tfp, 0.0, Hp / 2.0 - z.tfp, Bb);
  SelectEnv(m_pDBDrawStd, &M, kEnvGirder);

  // The girder with its stiffener over the bearing beam's web.
  M.LineTo(xL, 0.0, xR, 0.0);
  M.LineTo(xL, Hj, xR, Hj);
  SelectEnv(m_pDBDrawStd, &M, 10);
  M.LineTo(xL, z.tfj, xR, z.tfj);
  M.LineTo(xL, Hj - z.tfj, xR, Hj - z.tfj);
  SelectEnv(m_pDBDrawStd, &M, kEnvPlate);
  // The axis of the right-hand bearing beam, which both variants have; the stiffener starts on it
  // and is drawn one girder web thickness wide, between the girder's flanges.
  const double c = (Bb + Hp) / 2.0;
  M.LineTo(c, Hj - z.tfj, c, z.tfj);
  M.LineTo(c + z.twj, Hj - z.tfj, c + z.twj, z.tfj);

  // The deck plates, cut at both ends, with their crosses.
  SelectEnv(m_pDBDrawStd, &M, kEnvDeckPlate);
  M.LineTo(xL, Hj + Hd, xR, Hj + Hd);
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(xL, -E, xL, Hj + Hd + E, 1, 0.5);
  M.CutLightning(xR, -E, xR, Hj + Hd + E, 1, 0.5);
  SelectEnv(m_pDBDrawStd, &M, kEnvDeckPlate);
  M.LineTo(xm, Hj, xm, Hj + Hd);
  SelectEnv(m_pDBDrawStd, &M, 36);
  // Each pass draws both diagonals of one plate, from its break line to the joint at xm.
  for (const double x : {xL, xR})
  {
    M.LineTo(x, Hj, xm, Hj + Hd);
    M.LineTo(x, Hj + Hd, xm, Hj);
  }

  // The girder's retaining angle.
  const double x0 = xL + 60.0, y1 = z.tfj, y2 = Hj - z.tfj;
  SelectEnv(m_pDBDrawStd, &M, 10);
  // The angle stands between the inner faces of the girder's flanges, so its height follows Hj and
  // tfj.
  M.LineTo(x0, y1, x0, y2);
  SelectEnv(m_pDBDrawStd, &M, kEnvGirder);
  M.LineTo(x0 + z.aR, y1, x0 + z.aR, y2);
  SelectEnv(m_pDBDrawStd, &M, 10);
  M.HatchRect(x0, y1, x0, y2, x0 + z.aR, y2, x0 + z.aR, y1, "KHAT33", 100.0);
  SelectEnv(m_pDBDrawStd, &M, 59);
  M.LineTo(x0 + z.aR + z.tR, y1, x0 + z.aR + z.tR, y2);
  SelectEnv(m_pDBDrawStd, &M, kEnvGirder);
  M.LineTo(x0 + z.aR + z.bR, y1, x0 + z.aR + z.bR, y2);

  // The texts and leaders.
  A.TextOut(xm, Hj + Hd, "복공판 " + SizeText({z.L, z.Wd, Hd}, kSizeTimes));
  A.TextOut(xm, 0.8 * Hj, z.pGirder->m_strName);
  // The leaders on the bearing beam and its bracket measure x from the pile's right face at Hp /
  // 2, so they point at the beam that is present in both variants.
  GiSiArrowExtend(&A, 0.25 * Bb + Hp / 2.0, 0.0, R, "BOLT,NUT", z.boltName, 1, 0);
  // The stiffener fills the space between the flanges and beside the web: Hb = 300, tfb = 15, Bb =
  // 300 and twb = 10 give 270, 145 and the fixed 14.
  GiSiArrowExtend(&A, 0.75 * Bb + Hp / 2.0, -0.5 * Hb, R,
                  PlateText({Hb - 2.0 * z.tfb, Bb / 2.0 - z.twb / 2.0, 14.0}, kSizeTimes), CString(), 0, 0);
  GiSiArrowExtend(&A, 0.9 * Bb + Hp / 2.0, -0.8 * Hb, R, z.pBearing->m_strName, CString(), 7, 0);
  GiSiArrowExtend(&A, 0.6 * Bb + Hp / 2.0, z.tfb / 2.0 - Hb, 1.5 * R, "6V", CString(), 7, 0);
  GiSiArrowExtend(&A, 0.4 * Bb + Hp / 2.0, -Hb, 2.0 * R, PlateText({Bb - 12.0, Bp, s * z.Tk}, kSizeTimes),
                  CString(), 7, 0);
  GiSiArrowExtend(&A, (Bb + Hp) / 2.0, -1.8 * Hb, R, "PieceBracket", z.bracketName, 7, 0);
  const CDPoint pileAt(0.0, -1.5 * Hb);
  T.TextOut(pileAt, (rec->pile.m_nType == 0 ? "H-" : "I-") + SizeText({Hp, Bp, z.twp, z.tfp}, kSizeX));
  // The pile's name is the only text on T, so turning it upright leaves the texts on A as they
  // are.
  T.Rotate(pileAt, CDPoint(0.0, 1.0));
  Merge(&M, T);

  A.SetDirection("LEFT");
  A.DimMoveTo(xL, 0.0, 0, CString(), 0, 1, 0);
  A.DimLineTo(Bb, 0, DeckComma(Bb), 1);
  A.SetDirection("TOP");
  // The chain starts at the left edge of a bearing beam: the one right of the pile on the outer
  // side, the one left of it on the inner side.
  A.DimMoveTo(nVariant == 0 ? Hp / 2.0 : -Hp / 2.0 - Bb, 0.0, 0, CString(), 0, 1, 0);
  // The three parts add up to the flange width: for Bb = 300 and twb = 10 they are 72.5, 155 and
  // 72.5.
  const double g = z.g();
  A.DimLineTo(g, 0, DeckComma(g), 1);
  A.DimLineTo(Bb - 2.0 * g, 0, DeckComma(Bb - 2.0 * g), 1);
  A.DimLineTo(g, 0, DeckComma(g), 1);

  // The outer side's supporting angle under the girder, bolted to the girder and the pile.
  if (nVariant == 0)
  {
    // On the outer side no bearing beam stands at the pile's left face, and the angle takes that
    // place with its corner at the girder's underside.
    DrawDataBaseLSteel(&M, z.pBracing->m_nType == 2 ? 0 : 1, z.pSupport->m_nID, CDPoint(-Hp / 2.0, 0.0),
                       180.0, 0, 1.0, 0, 0);
    // This bolt goes upwards through the middle of the horizontal leg into the girder's flange;
    // the next one goes sideways through the middle of the upright leg into the pile's flange.
    DrawBolt(&M, CDPoint(-Hp / 2.0 - z.aX / 2.0, -z.tX), 0, CDPoint(-Hp / 2.0, 0.0),
             CDPoint(-Hp / 2.0 - z.aX, 0.0), CDPoint(0.0, 1.0), z.tX, z.tfj, 1.0);
    DrawBolt(&M, CDPoint(-Hp / 2.0 - z.tX, -z.bX / 2.0), 0, CDPoint(-Hp / 2.0, -z.bX),
             CDPoint(-Hp / 2.0, 0.0), CDPoint(1.0, 0.0), z.tX, z.tfp, 1.0);
    GiSiArrowExtend(&A, -Hp / 2.0 - z.tX / 2.0, -z.bX / 3.0, R, z.pBracing->m_strName, CString(), 5, 0);
  }
  // A is merged here and not earlier because the outer side still adds a leader to it just above.
  Merge(&M, A);
  Merge(pDom, M);
}

// Here x runs along the bearing beam and y = 0 is the girders' underside. The loop draws what
// repeats at both girders (girder, bolts, pile and its support), and the beam is drawn once
// afterwards over the whole length. Variant 0 differs at the far girder, where an angle replaces
// beam and bracket.
void CKsarDrawDBData::DrawSangseBearingBeamFront(CSkedra* pDom, LONG nSite, const CString& strDeckKey,
                                                 LONG nType, LONG nVariant, double dScale, int bCatalogue)
{
  const double s = dScale;
  const std::optional<SBearingRecords> rec =
      ResolveUsable(m_pDBDrawStd, {nSite, strDeckKey, bCatalogue != 0}, nType, nVariant, s);
  if (!rec)
    return;
  const SBearing z = SizesOf(*rec, nVariant);
  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvGirder);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra D = MakeChild(m_pDBDrawStd, pDom, 40);
  if (bCatalogue)
    for (CSkedra* p : {&M, &A, &T, &D})
      p->SetScaleDim(20.0);
  // Read after the override above, so that a catalogue figure works with its scale of 20.
  const double k = M.GetScaleDim();
  const double E = 80.0 * s, R = 150.0 * s;
  const double L = z.L, Hb = z.Hb, Bb = z.Bb, Bp = z.Bp, Bj = z.Bj, Hj = z.Hj;
  const double gp = z.gp(), gj = z.gj();
  const bool bOuter = nVariant == 0;
  // The depth of what lies below the far girder: the angle's leg on the outer side, the bearing
  // beam on the inner side.
  const double D1 = bOuter ? z.aX : Hb;
  const CDBMatBeam& girder = *z.pGirder;

  for (int i = 0; i < 2; ++i)
  {
    const double xi = i == 0 ? 0.0 : L;
    SelectEnv(m_pDBDrawStd, &M, kEnvGirder); // an I girder's outline takes the canvas's environment
    // The outline is centred at half the girder's height, which puts the underside on y = 0.
    DrawGirderOutline(*this, &M, girder, CDPoint(xi, s * Hj / 2.0), s);
    SelectEnv(m_pDBDrawStd, &M, kEnvGirder);
    // An H girder has flanges of even thickness, so the hatched field is a rectangle. For other
    // types the flange thickens towards the web: at scale 1, tfj = 20 and rj = 10 put the lower
    // edge at 10 outside and at 25 beside the web.
    const bool bH = girder.m_nType == 0;
    const double yT = bH ? s * (Hj - z.tfj) : s * (Hj - z.tfj / 2.0);
    const double yB = bH ? s * z.tfj : s * z.tfj / 2.0;
    const double yB2 = bH ? yB : s * (z.tfj + z.rj / 2.0);
    const double yT2 = bH ? yT : s * (Hj - z.tfj - z.rj / 2.0);
    // One field on each side of the web; the sign mirrors the corners about the girder's axis.
    for (const double side : {-1.0, 1.0})
      Hatched(M, CDPoint(xi + side * s * Bj / 2.0, yT), CDPoint(xi + side * s * Bj / 2.0, yB),
              CDPoint(xi + side * s * z.twj / 2.0, yB2), CDPoint(xi + side * s * z.twj / 2.0, yT2));
    if (i == 0)
      GiSiArrowExtend(&A, 0.0, 0.75 * s * Hj, R, girder.m_strName, CString(), 4, 0);
    // True for exactly one girder: the near one on the outer side, the far one on the inner side.
    // So each figure gets one girder circle and one matching mark.
    if (bOuter == (i == 0))
    {
      SelectEnv(m_pDBDrawStd, &M, 36);
      M.Circle(xi, 0.0, 0.75 * Bj);
      const double deg = bOuter ? 135.0 : 60.0;
      // The leader starts on the circle itself: for Bj = 300 the radius is 225, and 60° gives a
      // point 112.5 right of and about 195 above the centre.
      const CDPoint at(xi + 0.75 * Bj * std::cos(ToRadianPiFirst(deg)),
                       0.75 * Bj * std::sin(ToRadianPiFirst(deg)));
      GiSiArrowExtend(&A, at.x, at.y, R, bOuter ? "A-2" : "B-2", CString(), bOuter ? 3 : 1, 0);
      SelectEnv(m_pDBDrawStd, &M, kEnvGirder);
    }
    const CDPoint bolt1(xi + s * Bj / 2.0 - gj, z.tfj), bolt2(xi - s * Bj / 2.0 + gj, z.tfj);
    // Each bolt joins the bearing beam's upper flange to the girder's lower flange, hence the two
    // thicknesses tfb and tfj.
    for (const CDPoint& at : {bolt1, bolt2})
      DrawBolt(&M, at, 0, CDPoint(xi - s * Bj / 2.0, 0.0), CDPoint(xi + s * Bj / 2.0, 0.0), CDPoint(0.0, 1.0),
               z.tfb, z.tfj, s);
    GiSiArrowExtend(&A, bolt1.x, bolt1.y, R, "BOLT,NUT", z.boltName, 1, 0);

    // The pile under the girder, cut below, hidden behind the bearing beam.
    const double Di = i == 0 ? Hb : D1;
    // The pile stands left of its girder with half a pile width free between flange edge and pile
    // face: Bj = Bp = 300 puts its axis 450 left of the girder's. It is cut 2Hb below its support.
    const double xp = xi - Bj / 2.0 - Bp, yP = -Di - 2.0 * Hb;
    SelectEnv(m_pDBDrawStd, &M, 59);
    M.LineTo(xp - Bp / 2.0, 0.0, xp - Bp / 2.0, -Di);
    M.LineTo(xp + Bp / 2.0, 0.0, xp + Bp / 2.0, -Di);
    SelectEnv(m_pDBDrawStd, &M, kEnvMiddlePile);
    M.LineTo(xp - Bp / 2.0, -Di, xp - Bp / 2.0, yP);
    M.LineTo(xp + Bp / 2.0, -Di, xp + Bp / 2.0, yP);
    SelectEnv(m_pDBDrawStd, &M, 56);
    M.CutLightning(xp - Bp / 2.0 - E, yP, xp + Bp / 2.0 + E, yP, 0, 0.5);
    SelectEnv(m_pDBDrawStd, &M, kEnvMiddlePile);
    // The dimension is given at the first pile only, so it does not appear twice.
    if (i == 0)
    {
      D.SetDirection("LEFT");
      D.DimMoveTo(xp - Bp / 2.0, 0.0, 0, CString(), 0, 1, 0);
      D.DimLineTo(Bb, 0, DeckComma(Bb), 1);
    }
    M.LineTo(xp - Bp / 2.0, 0.0, xp - Bp / 2.0, Bb);
    M.LineTo(xp + Bp / 2.0, 0.0, xp + Bp / 2.0, Bb);
    M.LineTo(xp - Bp / 2.0, Bb, xp + Bp / 2.0, Bb);
    SelectEnv(m_pDBDrawStd, &M, 59);
    M.LineTo(xp - z.twp / 2.0, yP, xp - z.twp / 2.0, Bb);
    M.LineTo(xp + z.twp / 2.0, yP, xp + z.twp / 2.0, Bb);
    SelectEnv(m_pDBDrawStd, &M, kEnvGirderBracing); // the supporting angle's bolts below

    // The bracket carries the beam at the near pile in both variants and at the far pile on the
    // inner side. The remaining case, the outer side's far pile, goes to the else branch.
    if (i == 0 || !bOuter)
    {
      // The piece bracket under the bearing beam.
      const CDPoint b1(xp + Bp / 2.0 - gp, -Hb + z.tfb), b2(xp - Bp / 2.0 + gp, -Hb + z.tfb);
      // These bolts join the bracket's end plate, Tk thick, to the bearing beam's lower flange.
      for (const CDPoint& at : {b1, b2})
        DrawBolt(&M, at, 0, CDPoint(xp - Bp / 2.0, -Hb), CDPoint(xp + Bp / 2.0, -Hb), CDPoint(0.0, 1.0), z.Tk,
                 z.tfb, s);
      SelectEnv(m_pDBDrawStd, &M, 10);
      const double yTop = -Hb - z.Tk, yBot = -Hb - z.Tk - z.hk;
      M.LineTo(xp - Bp / 2.0, yTop, xp + Bp / 2.0, yTop);
      M.LineTo(xp - Bp / 2.0, yBot, xp + Bp / 2.0, yBot);
      // The bolt rows are centred in the bracket's length: hk = 300, three rows and pk = 100 at
      // scale 1 give run = 200 and e = 50. The dimension text is then 2@100 with =200.
      const double run = (z.nk - 1) * s * z.pk, e = (z.hk - run) / 2.0;
      for (const double side : {-1.0, 1.0})
        DrawBoltFront(&M, CDPoint(xp + side * (Bp / 2.0 - gp), yTop - e), s * z.dk);
      if (i == 0)
      {
        CString step, total;
        step.Format("%.d@%.0f", z.nk - 1, s * z.pk);
        total.Format("=%.0f", run);
        D.SetDirection("LEFT");
        // The inner chain of e, run and e adds up to hk, which the outer chain shows as one length
        // from the same starting point.
        D.DimMoveTo(xp - Bp / 2.0, yBot, 0, CString(), 0, 1, 0);
        D.DimLineTo(e, 0, DeckComma(e), 1);
        D.DimLineToExtend(run, 0, step, total, 1, 0, 0);
        D.DimLineTo(e, 0, DeckComma(e), 1);
        D.DimMoveTo(xp - Bp / 2.0, yBot, 1, CString(), 0, 1, 0);
        D.DimLineTo(z.hk, 1, DeckComma(z.hk), 1);
      }
      GiSiArrowExtend(&A, b2.x, b2.y, R, "BOLT,NUT", z.boltName, 0, 0);
      if (i == 0)
      {
        SelectEnv(m_pDBDrawStd, &M, 36);
        M.Circle(xp, -Hb - z.hk / 2.0, 0.75 * z.hk);
        // At 45° sine and cosine are equal, so one factor gives both offsets of the leader's start
        // on the circle's lower right.
        const double c45 = std::cos(M_PI / 4.0);
        GiSiArrowExtend(&A, xp + 0.75 * z.hk * c45, -Hb - z.hk / 2.0 - 0.75 * z.hk * c45, R,
                        bOuter ? "A-1" : "B-1", CString(), 7, 0);
      }
    }
    else
    {
      // The supporting angle under the far girder of the outer side.
      const CDPoint a1(xp - (Bp - 2.0 * gp) / 2.0, -z.aX / 2.0), a2(xp + (Bp - 2.0 * gp) / 2.0, -z.aX / 2.0);
      // Both bolts sit halfway down the angle's leg and as far from the pile's axis as the bracket
      // bolts: Bp = 300 and twp = 10 give 155 / 2 = 77.5 to each side.
      DrawBoltFront(&M, a1, s * z.dk);
      DrawBoltFront(&M, a2, s * z.dk);
      GiSiArrowExtend(&A, a1.x, a1.y, R, "BOLT,NUT", z.boltName, 3, 0);
    }
    D.SetDirection("BOTTOM");
    // The chain lies at the pile's cut end and, unlike the bracket's, is repeated at both piles.
    D.DimMoveTo(xp - Bp / 2.0, yP, 0, CString(), 0, 1, 0);
    D.DimLineTo(gp, 0, DeckComma(gp), 1);
    D.DimLineTo(Bp - 2.0 * gp, 0, DeckComma(Bp - 2.0 * gp), 1);
    D.DimLineTo(gp, 0, DeckComma(gp), 1);
    // The inner side names pile and bracket once, at the far pile. The positions are measured from
    // the bracket's lower end at −Hb − Tk − hk, one 50 below it and one 50 above.
    if (!bOuter && i == 1)
    {
      GiSiArrowExtend(&A, xp - Bp / 2.0 + 0.2 * Bp, -Hb - z.Tk - z.hk - 50.0, R, z.pileName, CString(), 5, 0);
      GiSiArrowExtend(&A, xp + Bp / 2.0 - 0.25 * Bp, -Hb - z.Tk - z.hk + 50.0, R, "피스브라켓",
                      SizeText({z.Hp, Bp, z.twp, z.tfp, z.hk}, kSizeTimes), 7, 0);
    }
    if (i == 0)
    {
      // The beam is named once, in the first pass: with a leader on the outer side, with a text on
      // the beam itself on the inner side.
      if (bOuter)
        GiSiArrowExtend(&A, 0.0, -Hb, R, z.pBearing->m_strName, CString(), 7, 0);
      else
      {
        T.TextOut(0.3 * L, -Hb / 2.0, z.pBearing->m_strName);
        Merge(&M, T);
      }
    }
  }

  // The bearing beam with its break lines, and the outer side's supporting angle.
  SelectEnv(m_pDBDrawStd, &M, kEnvBearingBeam);
  // The upper line runs the full length in both variants, because on the outer side the angle's
  // top continues the beam's top at y = 0.
  M.LineTo(-L / 2.0, 0.0, 1.5 * L, 0.0);
  SelectEnv(m_pDBDrawStd, &M, 10);
  M.LineTo(-L / 2.0, -z.tfb, 1.5 * L, -z.tfb);
  SelectEnv(m_pDBDrawStd, &M, kEnvBearingBeam);
  // On the outer side the beam ends midway between the girders: for L = 2000 its underside runs
  // from −1000 to 1000, on the inner side to 3000.
  const double xEnd = bOuter ? L / 2.0 : 1.5 * L;
  M.LineTo(-L / 2.0, -Hb, xEnd, -Hb);
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(-L / 2.0, E, -L / 2.0, -Hb - E, 1, 0.5);
  SelectEnv(m_pDBDrawStd, &M, 10);
  M.LineTo(-L / 2.0, -Hb + z.tfb, xEnd, -Hb + z.tfb);
  if (bOuter)
  {
    SelectEnv(m_pDBDrawStd, &M, kEnvGirderBracing);
    // The angle's lower edge takes over where the beam's underside stops and runs on to the
    // right-hand break line.
    M.LineTo(L / 2.0, -z.aX, 1.5 * L, -z.aX);
  }
  SelectEnv(m_pDBDrawStd, &M, 56);
  M.CutLightning(1.5 * L, E, 1.5 * L, -D1 - E, 1, 0.5);
  // A further break line marks the change from beam to angle at L / 2. Its length depends on the
  // dimension scale: with k = 20 it reaches 400 + E above and 800 + E below the beam's top.
  if (bOuter)
    M.CutLightning(L / 2.0, 20.0 * k + E, L / 2.0, -40.0 * k - E, 1, 0.5);
  SelectEnv(m_pDBDrawStd, &M, kEnvBearingBeam);
  // The beam's web is drawn under each girder that stands on the beam. On the outer side that is
  // the near one alone, since the beam ends before x = L.
  for (int i = 0; i < (bOuter ? 1 : 2); ++i)
  {
    const double x = i == 0 ? 0.0 : L;
    M.LineTo(x - z.twb / 2.0, -z.tfb, x - z.twb / 2.0, z.tfb - Hb);
    M.LineTo(x + z.twb / 2.0, -z.tfb, x + z.twb / 2.0, z.tfb - Hb);
  }
  // Dimensions and leaders join the members only after the loop has added the last of them, and
  // pDom receives the finished figure in one merge.
  Merge(&M, D);
  Merge(&M, A);
  Merge(pDom, M);
}
