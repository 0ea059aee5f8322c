// CKsarDrawGen::DrawDanmyeonBokgongBearingBracket: the section of a deck bearing beam bolted to the main
// girder above it, seated on its piece bracket, which is bolted to the pile beside it. The beam's section
// with its hatched flange pockets is on the bearing beam's layer, the piece bracket on the bracket layer.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include "Numbers.h"

#include <algorithm>

using namespace KsarDraw;

namespace
{

// Draws a deck bearing beam in section with the girder bolts above and the piece bracket below.
// The girder, beam and bracket records are first gathered into one struct, either from the
// catalogue's selection or by walking from the site to the deck; if one is absent, nothing is
// drawn. The figure is then built in coordinates relative to the beam's centre: member, flange
// pockets, bracket body, bolts. Linework goes on one child and label leaders on another, which are
// joined before the merge into the caller's canvas.
struct SBracketRecords
{
  const CDBMatBeam* pGirder = nullptr;
  const CKsarDBBearingBeam* pBearing = nullptr;
  const CKsarDBPieceBracket* pBracket = nullptr;
};

// The girder and bracket come from the catalogue's current selections, while the bearing beam's
// number is parsed from the key. "12" looks up 12; text that does not start with a number parses
// as 0.
SBracketRecords CatalogueRecords(const CKsarDBDefault& db, const CString& strKey)
{
  SBracketRecords r;
  const CKsarDBMainGirder* pGirder = db.GetJuhyeung(db.m_nSelJuhyeung);
  r.pGirder = pGirder ? pGirder->m_pBeam.get() : nullptr;
  r.pBearing = db.GetBearing(_ttol(strKey.GetString()));
  r.pBracket = db.GetPieceBracket(db.m_nSelPieceBracket);
  return r;
}

// Walks site, design section, lining and deck down to the bearing beam, passing null along as soon
// as one link fails. Records are filled in only once the beam and the girder choice are settled,
// so an early return hands back three nulls and the caller stops.
SBracketRecords DeckRecords(const CKsarDBDrawStd& std, const CKsarDBDefault& db, LONG nSite, LONG nDesignSec,
                            const CString& strDeckKey, const CString& strBearingKey)
{
  SBracketRecords r;
  // Site -1 means the current site; other numbers are looked up in the data, if there is any.
  const CKsarObj* pSite = nSite == -1      ? std.GetSite()
                          : std.m_pDataStd ? std.m_pDataStd->GetTempObj(nSite)
                                           : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(nDesignSec) : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarDanmyunRegularLinning* pRegular =
      pDanmyun && pDanmyun->GetCountLinning() >= 0 ? pDanmyun->GetRegularLinning(0) : nullptr;
  const CKsarLinning* pDeck = pRegular ? pSite->GetLining(strDeckKey) : nullptr;
  const CKsarBearingBeam* pBeam = pDeck ? pDeck->GetBearing(strBearingKey) : nullptr;
  if (!pBeam)
    return r;
  // The record's first girder key, else the deck's own girder type; a key naming no girder draws nothing.
  LONG nGirder = pDeck->GetIdxMainGirder();
  if (pRegular->m_arrMainGirderKey.GetSize() > 0)
  {
    const CKsarMainGirder* pKeyed = pDeck->GetMainGirder(pRegular->m_arrMainGirderKey[0]);
    if (!pKeyed)
      return r;
    // A girder found by key overrides the deck's own type.
    nGirder = pKeyed->GetDBIndex();
  }
  const CKsarDBMainGirder* pGirder = db.GetJuhyeung(nGirder);
  r.pGirder = pGirder ? pGirder->m_pBeam.get() : nullptr;
  r.pBearing = db.GetBearing(pBeam->GetDBIndex());
  r.pBracket = db.GetPieceBracket(pBeam->GetIdxPieceBracket());
  return r;
}

// Gives a leader enough length for the longer of its two texts.
double WiderText(const CSkedraBase& c, const CString& a, const CString& b)
{
  return std::max(c.GetTextWidth(a), c.GetTextWidth(b));
}

} // namespace

void CKsarDrawGen::DrawDanmyeonBokgongBearingBracket(CSkedra* pDom, LONG nDesignSec, const CString& strKey,
                                                     LONG nBracketId, CDPoint centre, int bMirror, int bLabel,
                                                     LONG nSite, int bCatalogue)
{
  // One key serves as both deck key and bearing key; in catalogue mode it is read as the bearing
  // beam's number.
  DrawDanmyeonBokgongBearingBracket(pDom, nDesignSec, strKey, strKey, nBracketId, centre, bMirror, bLabel,
                                    nSite, bCatalogue);
}

void CKsarDrawGen::DrawDanmyeonBokgongBearingBracket(CSkedra* pDom, LONG nDesignSec,
                                                     const CString& strDeckKey, const CString& strBearingKey,
                                                     LONG nBracketId, CDPoint centre, int bMirror, int bLabel,
                                                     LONG nSite, int bCatalogue)
{
  const CKsarDBDefault* pDB = m_pDBDrawStd ? m_pDBDrawStd->GetDBDefault() : nullptr;
  CKsarDrawDBData* pData = m_pDBDrawStd ? m_pDBDrawStd->m_pDrawDBData.get() : nullptr;
  if (!pDB || !pData)
    return;
  const SBracketRecords rec =
      bCatalogue ? CatalogueRecords(*pDB, strDeckKey)
                 : DeckRecords(*m_pDBDrawStd, *pDB, nSite, nDesignSec, strDeckKey, strBearingKey);
  // The beam section is tested as well as its record, because it is dereferenced next.
  if (!rec.pGirder || !rec.pBearing || !rec.pBearing->m_pBeam || !rec.pBracket)
    return;
  const CDBMatBeam& beam = *rec.pBearing->m_pBeam;
  // The bracket's section: its own, else the row given or the bearing beam's, in a local record.
  CDBMatBeam bracketSection = beam;
  // The bracket's own section counts only when its flag is set and the section exists. Otherwise a
  // given row is used, and with row -1 the copy of the beam's section stays.
  if (rec.pBracket->m_bPieceFlag && rec.pBracket->m_pBeam)
    bracketSection = *rec.pBracket->m_pBeam;
  else if (nBracketId != -1)
    bracketSection = m_pDBDrawStd->DetailSectionById("HSteel", nBracketId);
  const CKsarDBPieceBracket& k = *rec.pBracket;
  const double H = beam.m_dH, B = beam.m_dB, t1 = beam.m_dT1, t2 = beam.m_dT2, tg = rec.pGirder->m_dT2;
  const double w = bracketSection.m_dB, L = k.m_dLength, tp = k.m_dEndPlateT, p = k.m_dBoltSpace;
  const int n = CountOf(static_cast<double>(k.m_nBoltRows), 100);
  // One infinite or NaN size makes the sum non-finite, so a single test covers the sizes before
  // they reach the drawing calls.
  if (!std::isfinite(H + B + t1 + t2 + tg + w + L + tp + p))
    return;

  CSkedra F = MakeChild(m_pDBDrawStd, pDom);
  CSkedra T = MakeChild(m_pDBDrawStd, pDom, 40);
  const double d = F.GetScaleDim();
  // Texts are measured on the caller's canvas where there is one, otherwise on the local child.
  const CSkedraBase& measure = pDom ? static_cast<const CSkedraBase&>(*pDom) : F;
  // Type 0 is drawn as an H; any other type takes the channel path.
  const bool bH = beam.m_nType == 0;
  const auto At = [&](double x, double y) { return CDPoint(centre.x + x, centre.y + y); };
  const auto Line = [&](double x1, double y1, double x2, double y2) { F.LineTo(At(x1, y1), At(x2, y2)); };

  if (bH)
    pData->DrawMemberHSteel(&F, kEnvBearingBeam, 0, beam.m_nID, centre, 0.0, 1.0);
  else
    pData->DrawMemberCSteel(&F, kEnvBearingBeam, beam.m_nID, centre, 0.0, 1.0);
  if (bLabel)
    T.GiSiArrowExtend(centre.x, centre.y, 5.0 * d, WiderText(measure, "주형받침보", beam.m_strName), 0,
                      "주형받침보", beam.m_strName);

  // The flange pockets with the bolts to the girder.
  SelectEnv(m_pDBDrawStd, &F, kEnvBearingBeam);
  // Half the clear depth between the flanges: H 300 and t2 15 give 135, so ±f are the flanges'
  // inner faces.
  const double f = H / 2.0 - t2;
  const double sg = bMirror ? -1.0 : 1.0;
  struct SPocket
  {
    double x1, x2, xBolt;
    bool bFull;
  };
  // For an H, the bolt sits midway between flange tip and web face: B 300 and t1 10 give a left
  // pocket from -150 to -5 with its bolt at -77.5. The channel's left entry has bFull off, so it
  // gets outline lines but no hatch or bolt.
  const SPocket pockets[] = {bH ? SPocket{-B / 2.0, -t1 / 2.0, -(B + t1) / 4.0, true}
                                : SPocket{-B / 2.0, -t1 / 2.0, 0.0, false},
                             bH ? SPocket{t1 / 2.0, B / 2.0, (B + t1) / 4.0, true}
                                : SPocket{t1 / 2.0, B, bMirror ? (t1 + B) / 2.0 : B / 2.0, true}};
  for (const SPocket& q : pockets)
  {
    if (q.bFull)
    {
      F.HatchRect(At(q.x1, f), At(q.x2, f), At(q.x2, -f), At(q.x1, -f), "KHAT02", 1000.0);
      // Placed on the upper flange's inner face, with the beam flange and the girder flange as the
      // two thicknesses.
      pData->DrawBolt(&F, At(q.xBolt, f), 0, At(q.x1, f), At(q.x2, f), CDPoint(1.0, 0.0), t2, tg, 1.0);
    }
    Line(q.x1, f, q.x2, f);
    Line(q.x2, f, q.x2, -f);
    Line(q.x2, -f, q.x1, -f);
    Line(q.x1, -f, q.x1, f);
  }

  // The bracket body under the beam.
  SelectEnv(m_pDBDrawStd, &F, kEnvBracket);
  // xo is the bracket's bolted face and xi the opposite one, w away. An H with B 300 and w 200
  // gives 150 and -50, mirrored -150 and 50; a channel starts from 0. yb lies below the beam by
  // the top plate plus the length.
  const double xo = bH ? sg * B / 2.0 : 0.0, xi = xo - sg * w, yt = -H / 2.0, yb = yt - tp - L;
  // The corner offset carries the mirror sign, so the 6 mm cuts point into the bracket on both
  // hands.
  const double xc = (xo + xi) / 2.0, c6 = 6.0 * sg;
  Line(xo - c6, yt, xi + c6, yt);
  Line(xo - c6, yt, xo, yt - 6.0);
  Line(xi + c6, yt, xi, yt - 6.0);
  Line(xo, yt - 6.0, xo, yb);
  Line(xi, yt - 6.0, xi, yb);
  Line(xo, yb, xi, yb);
  Line(xo, yt - tp, xi, yt - tp);
  Line(xo - sg * tp, yt, xo - sg * tp, yb);
  Line(xi + sg * tp, yt, xi + sg * tp, yb);
  // A rib of the plate's thickness, centred on the bracket and 145 deep under the top plate.
  Line(xc - tp / 2.0, yt - tp, xc - tp / 2.0, yt - tp - 145.0);
  Line(xc + tp / 2.0, yt - tp, xc + tp / 2.0, yt - tp - 145.0);
  Line(xc - tp / 2.0, yt - tp - 145.0, xc + tp / 2.0, yt - tp - 145.0);
  if (bLabel)
    T.GiSiArrowExtend(centre.x + xc, centre.y - H / 2.0 - 2.0 * d, 50.0 * d,
                      WiderText(measure, "PieceBracket", bracketSection.m_strName), 0, "PieceBracket",
                      bracketSection.m_strName);
  // On an H the two bolts lie w/4 in from the bracket's faces when mirrored, and 12 less
  // otherwise: w 300 gives 75 or 63.
  std::vector<double> topBolts;
  if (!bH)
    topBolts = {B / 2.0};
  else if (bMirror)
    topBolts = {xo + w / 4.0, xi - w / 4.0};
  else
    topBolts = {xo - (w / 4.0 - 12.0), xi + (w / 4.0 - 12.0)};
  // These go through the beam's lower flange and the bracket's top plate, so they start from -f.
  for (const double x : topBolts)
    pData->DrawBolt(&F, At(x, -f), 0, At(xo, yt), At(xi, yt), CDPoint(1.0, 0.0), tp, t2, 1.0);
  const CDPoint top = At(xo, yt), bottom = At(xo, yb);
  // Rows are centred on half the length below the top plate: three rows at pitch 100 lie at +100,
  // 0 and -100 from there. A count of 0 draws none. Mirroring swaps the two end points, which
  // reverses the face line given to DrawBolt.
  for (int i = 0; i < n; ++i)
    pData->DrawBolt(&F, At(xo, yt - tp - L / 2.0 + ((n - 1) / 2.0 - i) * p), 0, bMirror ? bottom : top,
                    bMirror ? top : bottom, CDPoint(1.0, 0.0), tp, 0.0, 1.0);
  // The labels must join F first, because only F is merged into the canvas.
  Merge(&F, T);
  Merge(pDom, F);
}
