// The members the fixture's drawing section cuts: supports, stiffeners, utilities, the deck, the
// middle piles and the middle zone.
#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/TinyProject.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "SmartEntity.h"

#include <utility>

namespace ksar::test
{

namespace
{

// The section's plan line: x (m) across from the first side at level z (m).
struct CSectionLine
{
  // A point on the left wall's side of the cut, where x is 0. along must be a level unit vector
  // for x to count in metres.
  CVector origin;
  CVector along;
  // The origin's own level is dropped, so z is absolute. With the origin at (5, 10) and along (1,
  // 0), At(7.5, 6.5) gives (12.5, 10, 6.5).
  CVector At(double x, double z) const
  {
    return CVector(origin.x, origin.y, 0.0) + along * x + CVector(0, 0, z);
  }
  // The plan direction along the walls (square to the section).
  CDPoint Across() const { return CDPoint(-along.y, along.x); }
};

// Links a member and its level to the section by key; the caller then sets the walls and the
// position. The types used here are 0 strut, 1 tie cable, 2 earth anchor, 3 raker, 4 soil nail, 5
// rock bolt, 6 horizontal stiffener, 7 middle pile, 8 vertical stiffener, 10 middle-pile stiffener
// and 11 bracing.
CKsarDanmyunStand* AddStand(CKsarDanmyun& danmyun, LONG nType, const CKsarSmartData& member,
                            const CKsarSppStep& step)
{
  CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
  pStand->SetType(nType);
  pStand->SetKey(member.GetKey());
  pStand->SetStepKey(step.GetKey());
  return pStand;
}

// The strut, the anchor and the raker of the level, and its stiffeners.
void AddSupports(CTinyProject& project, CKsarSppStep& step, CKsarDanmyun& danmyun,
                 const CDrawingSection& section)
{
  // The side positions lie at ground level, so only their x and y are used; the strut takes its
  // level from the step.
  const CVector a = danmyun.GetAnalysisSoilInfo(0)->m_vPos, b = danmyun.GetAnalysisSoilInfo(1)->m_vPos;
  CStringList wales;
  step.GetWaleKeyArray(wales, section.pWallLeft->GetKey());
  // The level must already have a wale on the left wall. Its entity key is the reference for the
  // strut and for all four anchored members below.
  const CString waleEtt = step.GetWale(wales.GetHead())->GetKeyEtt();
  CKsarStrut* pStrut = step.AddDataStrut(CString());
  pStrut->SetIdxDB(2);
  pStrut->SetPositionStt(CVector(a.x, a.y, step.GetElevation()));
  pStrut->SetPositionEnd(CVector(b.x, b.y, step.GetElevation()));
  project.AddBeam(pStrut, pStrut->GetPositionStt(), pStrut->GetPositionEnd())
      ->SetEttKeyRef(waleEtt, CString());
  // The strut's stand has to be the section's first, because AddMiddlePilesAndZone fetches it
  // again as stand 0.
  CKsarDanmyunStand* pStand = AddStand(danmyun, 0, *pStrut, step);
  pStand->SetRtWall1(section.pWallLeft->GetKey());
  pStand->SetRtWall2(section.pWallRight->GetKey());

  // The anchored members, each recorded with the direction flag the section's model sync gives it:
  // the side of the wall its tip lies on, behind the wall for anchors, nails and bolts, in the pit for
  // the raker.
  const struct
  {
    LONG nType;
    CKsarSmartData* pMember;
    CKsarRetainingWall* pWall;
    double z;      // the stand's start level (m)
    double dReach; // the tip from the wall's crossing point towards the pit (m)
  } stands[] = {
      {2, step.AddDataEarthAnchor(CString(), 0), section.pWallLeft, step.GetElevation(), -9.0},
      {3, step.AddDataRaker(CString(), 0), section.pWallRight, step.GetElevation(), 3.0},
      {4, step.AddDataSoilNail(CString(), 0), section.pWallLeft, 2.0, -10.0},
      {5, step.AddDataRockBolt(CString(), 0), section.pWallRight, 2.0, -3.0},
  };
  const CDPoint across = (CDPoint(b) - CDPoint(a)).GetUnitVector();
  for (const auto& s : stands)
  {
    project.AddPiece(s.pMember)->SetEttKeyRef(waleEtt, CString());
    CKsarDanmyunStand* p = AddStand(danmyun, s.nType, *s.pMember, step);
    p->SetRtWall1(s.pWall->GetKey());
    const CKsarAnalysisSoilInfo& side = *danmyun.GetAnalysisSoilInfo(s.pWall->GetKey());
    // m_ptSideDir.x is 1 on the left wall and -1 on the right, which turns a reach towards the pit
    // into a distance along across. The anchor's -9 gives 1 * -9, 9 m behind the left wall; the
    // raker's 3 gives -1 * 3, back from the right wall into the pit.
    const CDPoint tip = CDPoint(side.m_vPos) + across * (side.m_ptSideDir.x * s.dReach);
    p->SetDir(danmyun.IsSingleStandAtCrossSection(s.pWall->GetKey(), CVector(tip.x, tip.y, s.z)));
    // Only the level is stored; x and y stay zero.
    p->SetVPosStt(CVector(0.0, 0.0, s.z));
    p->SetWidth(3000.0);
  }

  // Stand positions are in the section's mm, with x from the first side, so the 5.0 m level
  // becomes 5000.
  const double J = step.GetElevation() * 1000.0;
  for (double x : {5000.0, 10000.0})
  {
    CKsarHStiffner* pH = step.AddDataHStiffner(CString(), CString());
    project.AddBeam(pH, CVector(0, 0, step.GetElevation()), CVector(0, 1, step.GetElevation()));
    AddStand(danmyun, 6, *pH, step)->SetPos(CDPoint(x, J));
    // The vertical stiffener hangs from the same point as the horizontal one: at level 5000 it
    // runs from 5000 down to 3500. Its stand comes after the horizontal one's, an order the middle
    // zone's search depends on.
    CKsarDanmyunStand* pV = AddStand(danmyun, 8, *step.AddDataVStiffner(), step);
    pV->SetPos(CDPoint(x, J));
    pV->SetPointStt(CDPoint(x, J));
    pV->SetPointEnd(CDPoint(x, J - 1500.0));
  }
}

void AddUtilities(CKsarDanmyun& danmyun, const CSectionLine& line)
{
  CVectorArray duct, pipes;
  // The first corner is repeated at the end, so five points close the square.
  for (const auto& [x, z] : {std::pair{7.0, -1.0}, {8.0, -1.0}, {8.0, -2.0}, {7.0, -2.0}, {7.0, -1.0}})
    duct.Add(line.At(x, z));
  // The points go in pairs, one pair for each pipe: the first at -1.2 m and the second at -1.6 m,
  // both from x = 10 to 11.
  for (const auto& [x, z] : {std::pair{10.0, -1.2}, {11.0, -1.2}, {10.0, -1.6}, {11.0, -1.6}})
    pipes.Add(line.At(x, z));
  CKsarDanmyunUtility* pDuct = danmyun.AddDamyunUtility(-1);
  pDuct->SetVectorArray(duct);
  pDuct->SetBoudary(1);
  danmyun.AddDamyunUtility(-1)->SetVectorArray(pipes);
}

// The deck across the pit with its record on the section.
void AddDeck(CTinyProject& project, CKsarObj& site, CKsarDanmyun& danmyun, const CDrawingSection& section,
             const CSectionLine& line)
{
  const double zBearing = 6.5; // the bearing beams' top (m)
  CKsarLinning* pDeck = site.AddBokgong();
  pDeck->SetIdxMainGirder(0);
  pDeck->SetIdxBokgong(0);
  CKsarDanmyunRegularLinning* pRec = danmyun.AddRegularLinning(-1);
  pRec->m_strLinningKey = pDeck->GetKey();
  const CDPoint across = line.Across();
  std::vector<CKsarBearingBeam*> beams;
  // The beams are made from left to right, so beams[1] below is the one at mid-span.
  for (double x : kSectionDeckBeams)
  {
    CKsarBearingBeam* pBeam = pDeck->AddBearingBeam();
    pBeam->SetDBIndex(0);
    pBeam->SetIdxPieceBracket(0);
    const CVector q = line.At(x, zBearing);
    // Each beam is 6 m long, centred on the section line and running along the walls.
    const CVector s = q - CVector(across.x, across.y, 0.0) * 3.0,
                  e = q + CVector(across.x, across.y, 0.0) * 3.0;
    pBeam->SetPosPlanStt(CDPoint(s.x, s.y));
    pBeam->SetPosPlanEnd(CDPoint(e.x, e.y));
    project.AddBeam(pBeam, s, e);
    // The exact comparison of doubles holds because x is a copy of an element of the same array.
    const bool bWall = x != kSectionDeckBeams[1];
    if (bWall)
      pBeam->SetKeyRetWall((x < kSectionDeckBeams[1] ? section.pWallLeft : section.pWallRight)->GetKey());
    // These three record arrays run in parallel, with one entry for each beam in beam order. The
    // second component of m_arrPoint2 is 1 for a beam on a wall and 0 for the one on the pile.
    pRec->m_arrText2.Add(pBeam->GetKey());
    pRec->m_arrPoint1.Add(q);
    pRec->m_arrPoint2.Add(CVector(5.0, bWall ? 1.0 : 0.0, 0.0));
    beams.push_back(pBeam);
  }
  // The middle beam's two runs either side of its deck middle pile.
  CKsarBearingBeam& middle = *beams[1];
  const double xm = kSectionDeckBeams[1];
  for (const int k : {0, 1})
  {
    // The runs lie 0.2 m either side of the pile's axis, at x = 7.3 and 7.7.
    const double x = xm + (k == 0 ? -0.2 : 0.2);
    const CVector s = line.At(x, zBearing) - CVector(across.x, across.y, 0.0) * 3.0;
    const CVector e = line.At(x, zBearing) + CVector(across.x, across.y, 0.0) * 3.0;
    k == 0 ? middle.SetLine1(s, e) : middle.SetLine2(s, e);
  }
  CKsarLMidPile* pPile = pDeck->AddMidPile();
  pPile->SetDBIndex(0);
  // The pile runs from 6.2 m, just under the bearing level, to 3 m below the excavation bottom at
  // level 0.
  pPile->SetPositionStt(line.At(xm, zBearing - 0.3));
  pPile->SetPositionEnd(line.At(xm, -3.0));
  project.AddBeam(pPile, pPile->GetPositionStt(), pPile->GetPositionEnd());
  // The middle beam was given no wall key above; it is tied to this pile instead. The three
  // middle-pile arrays of the record then take the pile, its beam and their position at the same
  // index.
  middle.SetKeyLMidPile(pPile->GetKey());
  pRec->m_arrMidPileKey.Add(pPile->GetKey());
  pRec->m_arrMidPileKey2.Add(middle.GetKey());
  pRec->m_arrMidPilePos.Add(line.At(xm, zBearing));
  // Two girder spans, their axes half a girder above the bearing beams.
  for (const auto& [x1, x2] : {std::pair{kSectionDeckBeams[0], kSectionDeckBeams[1]},
                               std::pair{kSectionDeckBeams[1], kSectionDeckBeams[2]}})
  {
    CKsarMainGirder* pGirder = pDeck->AddMainGirder();
    pGirder->SetDBIndex(0);
    const CDBMatBeam* pSection = pGirder->GetBeam();
    // m_dH is in mm, so dividing by 2000 gives half the height in metres: 700 mm puts the axis at
    // 6.5 + 0.35 = 6.85 m. Without a catalogue section the axis stays at the bearing level.
    const double z = zBearing + (pSection ? pSection->m_dH / 2000.0 : 0.0);
    project.AddBeam(pGirder, line.At(x1, z), line.At(x2, z));
    pRec->m_arrMainGirderKey.Add(pGirder->GetKey());
    pRec->m_arrMainGirderStt.Add(line.At(x1, z));
    pRec->m_arrMainGirderEnd.Add(line.At(x2, z));
  }
}

// The support middle pile with its stiffeners and bracing, and the middle zone.
void AddMiddlePilesAndZone(CTinyProject& project, CKsarObj& site, CKsarSppStep& step, CKsarDanmyun& danmyun,
                           const CSectionLine& line)
{
  const double J = step.GetElevation() * 1000.0;
  const double X = kSectionSupportPileX * 1000.0;
  CKsarTMidPile* pPile = site.AddDataMidPile(CString());
  pPile->SetIdxDB(0);
  CKsarDanmyunStand* pPileStand = AddStand(danmyun, 7, *pPile, step);
  // This stand takes plan points in metres through line.At, unlike the bracing and stiffener
  // stands below, which take section points in mm.
  pPileStand->SetVPosStt(line.At(kSectionSupportPileX, step.GetElevation() + 0.5));
  pPileStand->SetVPosEnd(line.At(kSectionSupportPileX, -3.0));
  for (double dx : {-300.0, 300.0})
  {
    CKsarMidPileStiffner* pStiff = step.AddDataMidPileStiffner();
    pStiff->SetIdxDB(0);
    // The offsets are in mm while line.At wants metres: 11000 - 300 becomes 10.7 m, and the other
    // side 11.3 m. Each beam runs 1 m along the wall direction.
    project.AddBeam(pStiff, line.At((X + dx) / 1000.0, step.GetElevation()),
                    line.At((X + dx) / 1000.0, step.GetElevation()) +
                        CVector(line.Across().x, line.Across().y, 0.0));
    AddStand(danmyun, 10, *pStiff, step)->SetPos(CDPoint(X + dx, J));
  }
  CKsarMidPileBracing* pBracing = step.AddDataMidPileBracing();
  pBracing->SetIdxDB(0);
  CKsarDanmyunStand* pBand = AddStand(danmyun, 11, *pBracing, step);
  // The band stands 0.4 m beyond the pile's axis, at x = 11400, from 0.5 m to 2.5 m below the
  // level.
  pBand->SetPointStt(CDPoint(X + 400.0, J - 500.0));
  pBand->SetPointEnd(CDPoint(X + 400.0, J - 2500.0));

  // The middle zone: the level's strut end-on, its first vertical and horizontal stiffeners and the
  // support pile, away from the walls.
  const auto zone = [&](LONG nType, const CString& strKey)
  {
    // strKey is the key of the member shown. AddStand gives a stand its member's key, so a stand's
    // key and the pile's own key below are the same kind of reference.
    CKsarDanmyunMiddleZone* p = danmyun.AddDamyunMiddleZone(-1);
    p->SetType(nType);
    p->SetStepKey(step.GetKey());
    p->SetStandKey(strKey);
    return p;
  };
  const CKsarDanmyunStand* pStrutStand = danmyun.GetDanmyunStand(0);
  zone(0, pStrutStand->GetKey())->SetXyPos(CDPoint(3000.0, J - 3000.0));
  // The zone count serves as the search state: at 1 the loop takes the next vertical stiffener, at
  // 2 the next horizontal one, and at 3 nothing more. As each horizontal stand precedes its
  // vertical one, the one at 5 m is passed while the count is still 1; the zone gets the vertical
  // at 5 m and the horizontal at 10 m.
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (p->GetType() == 8 && danmyun.GetDanmyunMiddleZoneSize() == 1)
    {
      CKsarDanmyunMiddleZone* v = zone(1, p->GetKey());
      v->SetXyStt(CDPoint(2000.0, J - 2500.0));
      v->SetXyEnd(CDPoint(2000.0, J - 4000.0));
    }
    if (p->GetType() == 6 && danmyun.GetDanmyunMiddleZoneSize() == 2)
    {
      CKsarDanmyunMiddleZone* h = zone(2, p->GetKey());
      h->SetXyStt(CDPoint(1500.0, J - 4500.0));
      h->SetXyEnd(CDPoint(4000.0, J - 4500.0));
    }
  }
  CKsarDanmyunMiddleZone* pZonePile = zone(3, pPile->GetKey());
  pZonePile->SetXyStt(CDPoint(13000.0, J));
  pZonePile->SetXyEnd(CDPoint(13000.0, J - 6000.0));
}

} // namespace

void AddDrawingSectionMembers(CTinyProject& project, LONG nSite, const CDrawingSection& section)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarDanmyun* pDanmyun = section.pSection ? section.pSection->GetDanmyun() : nullptr;
  // Everything is checked before the first member is added, so a call that cannot finish leaves
  // the project unchanged. An empty CDrawingSection ends here through its null pSection.
  if (!pSite || !pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() < 2 || pSite->GetSizeDataSppStep() == 0)
    return;
  CKsarSppStep& step = *pSite->GetDataSppStep(LONG{0});
  const CVector o = pDanmyun->m_vOrigin;
  const CVector d = pDanmyun->GetAnalysisSoilInfo(1)->m_vPos - o;
  // The side lies at ground level and the origin at level 0. Without zeroing z the direction would
  // tilt upwards, and distances along x would be wrong in plan and level.
  const CSectionLine line{o, CVector(d.x, d.y, 0.0).GetUnitVector()};
  // Supports go first because the middle zone searches the stands they leave.
  AddSupports(project, step, *pDanmyun, section);
  AddUtilities(*pDanmyun, line);
  AddDeck(project, *pSite, *pDanmyun, section, line);
  AddMiddlePilesAndZone(project, *pSite, step, *pDanmyun, line);
}

// Adds a level of its own for the cable and borrows the left wall's wale from the first level,
// since no wale is made on the new one.
void AddDrawingTieStand(CTinyProject& project, LONG nSite, const CDrawingSection& section)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarDanmyun* pDanmyun = section.pSection ? section.pSection->GetDanmyun() : nullptr;
  if (!pSite || !pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() < 2 || pSite->GetSizeDataSppStep() == 0)
    return;
  CKsarSppStep& upper = *pSite->GetDataSppStep(LONG{0});
  CStringList wales;
  upper.GetWaleKeyArray(wales, section.pWallLeft->GetKey());
  // This is checked before the new level is added, so a missing wale leaves no empty level behind.
  if (wales.IsEmpty())
    return;
  CKsarSppStep* pStep = pSite->AddDataSppStep(CString());
  pStep->SetElevation(kSectionTieLevel);
  const CVector a = pDanmyun->GetAnalysisSoilInfo(0)->m_vPos, b = pDanmyun->GetAnalysisSoilInfo(1)->m_vPos;
  CKsarTieCable* pTie = pStep->AddDataTieCable(CString());
  pTie->SetIdxDB(0);
  pTie->SetPositionStt(CVector(a.x, a.y, kSectionTieLevel));
  pTie->SetPositionEnd(CVector(b.x, b.y, kSectionTieLevel));
  project.AddBeam(pTie, pTie->GetPositionStt(), pTie->GetPositionEnd())
      ->SetEttKeyRef(upper.GetWale(wales.GetHead())->GetKeyEtt(), CString());
  CKsarDanmyunStand* pStand = AddStand(*pDanmyun, 1, *pTie, *pStep);
  pStand->SetRtWall1(section.pWallLeft->GetKey());
  pStand->SetRtWall2(section.pWallRight->GetKey());
  pStand->SetBothSide(1);
}

} // namespace ksar::test
