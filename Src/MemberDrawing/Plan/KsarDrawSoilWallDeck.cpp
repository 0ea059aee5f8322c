// CKsarDrawSoilWall: the deck in plan: main girders and their bracing, bearing beams, lining boards and
// user-defined deck areas. A deck key draws that deck only; its girder count and bearing-beam numbers
// go on from the decks before it in map order, so the labels stay unique on the site.
#include "Plan/KsarDrawSoilWall.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarUserDefLinning.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Skedra/Skedra.h"

#include <cmath>
#include <initializer_list>

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// Every tenth girder carries a label.
constexpr int kGirderLabelStep = 10;
// The bearing-beam label's shelf outside this range (mm) is 4000 long.
constexpr double kShelfMin = 1000.0;
constexpr double kShelfMax = 4000.0;

// The plan ends of a member's beam (mm); false when either is missing.
bool BeamEnds(const CKsarSmartData& member, CDPoint& S, CDPoint& T)
{
  CVector a, b;
  if (!member.GetBeamPosStt(a) || !member.GetBeamPosEnd(b))
    return false;
  S = GetPointInMm(a);
  T = GetPointInMm(b);
  return true;
}

// The four sides of the band of width w centred on S→T: the corners S ± n·w/2 and T ± n·w/2 in the
// order (S+, S−, T+, T−).
CDPointArray BandCorners(const CDPoint& S, const CDPoint& T, double w)
{
  // The factor w/2 puts S→T on the centre line of the band. With S (0,0), T (1000,0) and w 200, n
  // is (0,100) and the corners are (0,100), (0,-100), (1000,100), (1000,-100). DrawBand and the
  // site outlines rely on these index positions.
  const CDPoint n = UnitOrRaw(S, T).GetRotateCCW90() * (w / 2.0);
  CDPointArray corners;
  for (const CDPoint& p : {S + n, S - n, T + n, T - n})
    corners.Add(p);
  return corners;
}

// The sides of the band: P1–P2, P1–P3, P2–P4, P3–P4.
void DrawBand(CSkedra& dom, const CDPointArray& c)
{
  dom.LineTo(c[0].x, c[0].y, c[1].x, c[1].y, -1);
  dom.LineTo(c[0].x, c[0].y, c[2].x, c[2].y, -1);
  dom.LineTo(c[1].x, c[1].y, c[3].x, c[3].y, -1);
  dom.LineTo(c[2].x, c[2].y, c[3].x, c[3].y, -1);
}

// The points are kept in the order given, so a caller has to list them as a walk round the shape;
// the corner order of BandCorners would cross itself.
CDPointArray Outline(std::initializer_list<CDPoint> points)
{
  CDPointArray out;
  for (const CDPoint& p : points)
    out.Add(p);
  return out;
}

// The run A–B as a rectangle of width w on the side d (a unit vector).
void DrawRun(CSkedra& dom, const CDPoint& A, const CDPoint& B, const CDPoint& d, double w)
{
  // Only d gives the side: A–B is itself one long edge of the rectangle, unlike BandCorners, where
  // the given line is the middle.
  const CDPoint A2 = A + d * w;
  const CDPoint B2 = B + d * w;
  dom.LineTo(A.x, A.y, B.x, B.y, -1);
  dom.LineTo(A.x, A.y, A2.x, A2.y, -1);
  dom.LineTo(B.x, B.y, B2.x, B2.y, -1);
  dom.LineTo(A2.x, A2.y, B2.x, B2.y, -1);
}

bool IsDrawnDeck(const CString& strKey, const CKsarLinning& deck)
{
  // An empty key selects every deck.
  return strKey.IsEmpty() || deck.GetKey() == strKey;
}

} // namespace

void CKsarDrawSoilWall::DrawBokgongPlanDom(CSkedra* pDom, CString strDeckKey, int bLabel)
{
  CKsarObj* pSite = GetPlanSite(false);
  if (!pSite)
    return;
  const CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  CSkedra M(pDom);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  CSkedra C = MakeChild(m_pDBDrawStd, pDom, 36);
  // Text widths are measured on the target when there is one and on the local drawing otherwise,
  // so a null pDom does not stop the label layout.
  const CSkedraBase& measure = pDom ? static_cast<const CSkedraBase&>(*pDom) : M;
  // Running girder index over all decks, never reset per deck. If the first deck has 12 girders,
  // the second starts at 12 and its first label comes at 20, on its ninth girder.
  int g = 0;
  for (const CKsarLinning* pDeck : MapMembers<CKsarLinning>(pSite->m_mapLinning))
  {
    // A deck that is not wanted is still walked, because its girders have to move g on; skipping
    // it here would shift the labels of the decks after it.
    const bool bDraw = IsDrawnDeck(strDeckKey, *pDeck);
    // Set again for each deck, since the bracing loop below leaves M on environment 29.
    SelectEnv(m_pDBDrawStd, &M, 28);
    const CKsarDBMainGirder* pRecord =
        pCatalogue ? pCatalogue->GetJuhyeung(pDeck->GetIdxMainGirder()) : nullptr;
    // A deck whose main girder is not in the catalogue draws no girders and adds nothing to g, but
    // its bracing is still drawn.
    if (pRecord)
    {
      const CDBMatBeam& section = *pRecord->m_pBeam;
      for (const CKsarMainGirder* pGirder : MapMembers<CKsarMainGirder>(pDeck->GetMapMainGirder()))
      {
        CDPoint S, T;
        // A girder without both ends is left out before the count, so it takes no place in the
        // label step.
        if (!BeamEnds(*pGirder, S, T))
          continue;
        if (bDraw)
        {
          const CDPointArray c = BandCorners(S, T, section.m_dB);
          DrawBand(M, c);
          C.LineTo(S.x, S.y, T.x, T.y, -1);
          M << C;
          // The order 0, 2, 3, 1 walks round the band (S+, T+, T−, S−). The outline goes into
          // group 0, the group DrawBearingBeamPlan trims by, so the girders have to be drawn
          // before the bearing beams.
          m_pDBDrawStd->m_PlanContext.AddSiteOutline(0, Outline({c[0], c[2], c[3], c[1]}));
          if (bLabel && g % kGirderLabelStep == 0)
          {
            const CDPoint mid = (S + T) * 0.5;
            L.GiSiArrowExtend(mid.x, mid.y, 2.0 * M.GetScaleDim(), measure.GetTextWidth(section.m_strName, 0),
                              0, "주형보", section.m_strName, 0);
          }
          M << L;
        }
        // Counted whether the girder was drawn or not, which keeps a label on the same girder in a
        // single-deck drawing and in the full plan.
        ++g;
      }
    }
    // From here nothing feeds the girder count, so a deck that is not wanted can be left.
    if (!bDraw)
      continue;
    for (const CKsarGirderBracing* pBracing : MapMembers<CKsarGirderBracing>(pDeck->GetMapGirderBracing()))
    {
      SelectEnv(m_pDBDrawStd, &M, 29);
      const CDBMatBeam* pSection = pBracing->GetBeam();
      CDPoint S, T;
      if (!pSection || !BeamEnds(*pBracing, S, T))
        continue;
      DrawBand(M, BandCorners(S, T, pSection->m_dB));
    }
  }
  Merge(pDom, M);
}

void CKsarDrawSoilWall::DrawBearingBeamPlan(CSkedra* pDom, CString strDeckKey, LONG, int, int, int,
                                            int bLabel)
{
  CKsarObj* pSite = GetPlanSite(false);
  if (!pSite)
    return;
  CSkedra M(pDom);
  CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
  const CSkedraBase& measure = pDom ? static_cast<const CSkedraBase&>(*pDom) : M;
  // Running number over all decks, starting at 1. After a first deck with four counted beams, the
  // second deck begins with 주형받침보-5, even when only the second is drawn.
  int k = 1;
  for (const CKsarLinning* pDeck : MapMembers<CKsarLinning>(pSite->m_mapLinning))
  {
    const bool bDraw = IsDrawnDeck(strDeckKey, *pDeck);
    SelectEnv(m_pDBDrawStd, &M, 30);
    for (const CKsarBearingBeam* pBeam : MapMembers<CKsarBearingBeam>(pDeck->GetMapBearing()))
    {
      const CDBMatBeam* pSection = pBeam->GetBeam();
      // A beam without a section gets no number either, so the numbers on the plan have no gap for
      // it.
      if (!pSection)
        continue;
      const double B = pSection->m_dB;
      CDPoint anchor;
      if (pBeam->IsWallBeam())
      {
        CDPoint S, T;
        // The ends are tested before bDraw: a wall beam that could not be drawn must not be
        // counted when its deck is only passed over, or the numbers would depend on the deck key.
        if (!BeamEnds(*pBeam, S, T))
          continue;
        // The beam lies wholly on the left of S→T. With S (0,0), T (1000,0) and B 300 it covers y
        // from 0 to 300.
        if (bDraw)
          DrawRun(M, S, T, UnitOrRaw(S, T).GetRotateCCW90(), B);
        anchor = (S + T) * 0.5;
      }
      else if (bDraw)
      {
        const CDPoint P0 = GetPointInMm(pBeam->GetLine1Stt());
        const CDPoint P1 = GetPointInMm(pBeam->GetLine1End());
        const CDPoint P2 = GetPointInMm(pBeam->GetLine2Stt());
        const CDPoint P3 = GetPointInMm(pBeam->GetLine2End());
        const CDPoint Q = GetPointInMm(pBeam->GetRefStt());
        const bool bAtRef =
            std::fabs(P0.x - Q.x) <= kSmallTol * kMmPerM && std::fabs(P0.y - Q.y) <= kSmallTol * kMmPerM;
        DrawRun(M, P0, P1, bAtRef ? UnitOrRaw(P2, Q) : UnitOrRaw(Q, P0), B);
        DrawRun(M, P2, P3, UnitOrRaw(Q, P2), B);
        anchor = (P0 + P1) * 0.5;
      }
      if (bDraw && bLabel)
      {
        CString strUpper;
        strUpper.Format("주형받침보-%d", k);
        double w = measure.GetTextWidth(pSection->m_strName, 0);
        // A name 800 wide gets a shelf of 4000, not 1000; 2500 stays as measured, and so do the
        // two limits themselves.
        if (w > kShelfMax || w < kShelfMin)
          w = kShelfMax;
        L.GiSiArrowExtend(anchor.x, anchor.y, 10.0 * M.GetScaleDim(), w, 1, strUpper, pSection->m_strName, 0);
        M << L;
      }
      // Reached for decks that are not drawn as well, which is what carries the numbering on.
      ++k;
    }
  }
  // Done once, after the last deck and before the merge, with the outlines of group 0 that
  // DrawBokgongPlanDom adds for the girders.
  m_pDBDrawStd->m_PlanContext.TrimBySiteOutlines(&M, 0);
  Merge(pDom, M);
}

void CKsarDrawSoilWall::DrawLinningBoardPlanDom(CSkedra* pDom, CString strDeckKey, int)
{
  CKsarObj* pSite = GetPlanSite(false);
  if (!pSite)
    return;
  const CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  CKsarPlanContext& context = m_pDBDrawStd->m_PlanContext;
  CSkedra M(pDom);
  for (CKsarLinning* pDeck : MapMembers<CKsarLinning>(pSite->m_mapLinning))
  {
    // The boards carry no running number, so other decks can be skipped outright here.
    if (!IsDrawnDeck(strDeckKey, *pDeck))
      continue;
    SelectEnv(m_pDBDrawStd, &M, 26);
    if (const CKsarDBBokgong* pPlate = pCatalogue ? pCatalogue->GetBokgong(pDeck->GetIdxBokgong()) : nullptr)
    {
      for (const CKsarLinningBoard* pBoard : MapMembers<CKsarLinningBoard>(pDeck->GetMapLinningBoard()))
      {
        CDPoint S, T;
        if (!BeamEnds(*pBoard, S, T))
          continue;
        const CDPointArray c = BandCorners(S, T, pPlate->m_dDim[0]);
        DrawBand(M, c);
        // Group 1 keeps the boards and user areas apart from the girders in group 0. The order 1,
        // 3, 2, 0 also walks round the band, in the opposite sense to the girder outlines.
        context.AddSiteOutline(1, Outline({c[1], c[3], c[2], c[0]}));
      }
    }
    SelectEnv(m_pDBDrawStd, &M, 27);
    for (CKsarUserDefLinning* pArea : MapMembers<CKsarUserDefLinning>(pDeck->GetMapUserDefLinning()))
    {
      const CVectorArray& polygon = pArea->GetPolygon();
      // One point gives no side, and the test also keeps the access to the last point below valid
      // for an empty polygon.
      if (polygon.GetSize() < 2)
        continue;
      CDPointArray outline;
      for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
        outline.Add(GetPointInMm(polygon.ElementAt(i)));
      for (INT_PTR i = 1; i < outline.GetSize(); ++i)
        M.LineTo(outline[i - 1].x, outline[i - 1].y, outline[i].x, outline[i].y, -1);
      const CDPoint& last = outline[outline.GetSize() - 1];
      // The loop joins neighbours only, so the side from the last point back to the first is drawn
      // here: four corners give three sides there and the fourth here.
      M.LineTo(outline[0].x, outline[0].y, last.x, last.y, -1);
      context.AddSiteOutline(1, outline);
    }
  }
  Merge(pDom, M);
}
