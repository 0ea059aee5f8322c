// The deck-check runs of the example section: one deck, or the example deck and a second one.
#include "Fixture/DeckRun.h"

#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcJuHyeung.h"

#include "ObjectContainers.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

// Turns the example section into a deck case with a chosen unit system, truck direction, girder
// span and spacing, and sets up girder and bearing-beam checks on it. Both constructors go through
// Prepare; the accessors then hand out the live deck, design record and catalogue entries, so a
// test can alter them before it runs a check. The checks share the driver object calc: RunGirders
// stores its finished girder checks there, while the Fill methods only set up an object the caller
// holds. The two-deck variant prepares the same base first and then adds its second deck.
CDeckRun::CDeckRun(bool bSI, LONG nDirection, double dSpan, double dSpacing)
{
  Prepare(bSI, nDirection, dSpan, dSpacing);
}

CDeckRun::CDeckRun(CTinyProject& project, bool bSI, LONG nDirection, double dSpan, double dSpacing)
    : fx(project)
{
  Prepare(bSI, nDirection, dSpan, dSpacing);
}

void CDeckRun::Prepare(bool bSI, LONG nDirection, double dSpan, double dSpacing)
{
  // The unit type has to be set first: SetStringUnitType takes no argument, so it can only go by
  // what the root already holds.
  fx.Root().m_nUnitType = bSI ? 1 : 0;
  fx.Root().SetStringUnitType();
  fx.Root().m_nStressDecreaseMode = 1;
  fx.Danmyun().m_nBokgongCalcOption = nDirection;
  fx.Danmyun().AddAnalysisSoilInfo(-1)->m_bAnalysis = 0;
  SetSpan(dSpan);
  // The catalogue keeps the spacing in millimetres, so 2.0 m is stored as 2000.
  Girder().m_dGirderSpace = dSpacing * 1000;
  Deck().SetIdxBokgong(0);
}

CKsarLinning& CDeckRun::Deck()
{
  return *fx.Example().pDeck;
}

CKsarDanmyunRegularLinning& CDeckRun::Record()
{
  return *fx.Example().pDeckRecord;
}

CKsarDBMainGirder& CDeckRun::Girder()
{
  return *fx.Root().m_pDBDataStd->m_pDBDefault->GetJuhyeung(0);
}

CKsarDBBearingBeam& CDeckRun::Bearing()
{
  return *fx.Root().m_pDBDataStd->m_pDBDefault->GetBearing(0);
}

CKsarDBPieceBracket& CDeckRun::Bracket()
{
  return *fx.Root().m_pDBDataStd->m_pDBDefault->GetPieceBracket(0);
}

void CDeckRun::SetSpan(double dSpan)
{
  const double dPile = fx.Example().pWall->GetWidthSidePile(1);
  fx.Danmyun().m_vTop[0] = CVector(0, 0, 0);
  // The span is clear between the piles, so one pile width is added for each wall: with piles 300
  // mm wide, a 10 m span puts this point at 10 × 1000 + 2 × 300 = 10600 mm.
  fx.Danmyun().m_vTop[1] = CVector(dSpan * 1000 + 2 * dPile, 0, 0);
}

void CDeckRun::Fill(CKsarCalcJuHyeung& check, LONG k)
{
  check.m_pCalcStd = &calc;
  check.m_nSection = fx.SideIndex();
  check.m_nTempObj = 0;
  check.m_strLinning = Deck().GetKey();
  // The key is read through the design record, so record k must exist before a check is filled for
  // it.
  check.m_strMainGirder = Record().GetMainGirder(k)->m_strKey;
  check.m_nGirder = k;
  check.m_nRegularLinning = 0;
}

void CDeckRun::RunGirders()
{
  // Drops the checks of an earlier run, so calling this again after a changed input leaves two
  // entries and not four.
  DeleteObArrayEntries(calc.m_arrCalcJuHyeung);
  for (LONG k = 0; k < 2; ++k)
  {
    auto* pGirder = new CKsarCalcJuHyeung;
    Fill(*pGirder, k);
    pGirder->CalculateAll();
    calc.m_arrCalcJuHyeung.Add(pGirder);
  }
}

void CDeckRun::Fill(CKsarCalcBearingBeam& check, LONG k)
{
  const CKsarBearingBeamDesign& record = *Record().GetBearingBeam(k);
  check.m_pCalcStd = &calc;
  check.m_nSection = fx.SideIndex();
  check.m_strLinning = Deck().GetKey();
  // Two different numbers: k is the position in the design record's list, while the number below
  // is the id the record itself carries.
  check.m_nBearing = k;
  check.m_nBearingNo = record.m_nId;
  check.m_strBearingLeft = record.m_beam1.m_strKey;
  check.m_strBearingRight = record.m_beam2.m_strKey;
}

CKsarLMidPile* CDeckRun::AddMidPile(double x, LONG nBearing)
{
  return fx.AddDeckMidPile(Deck(), Record(), x, nBearing);
}

// The 10 m span belongs to the example deck; the added deck has spans of 5 m between its own
// bearing beams.
CTwoDeckRun::CTwoDeckRun(bool bSI, LONG nDirection) : CDeckRun(bSI, nDirection, 10.0, 2.0)
{
  AddSecondDeck();
}

CTwoDeckRun::CTwoDeckRun(CTinyProject& project, bool bSI, LONG nDirection)
    : CDeckRun(project, bSI, nDirection, 10.0, 2.0)
{
  AddSecondDeck();
}

void CTwoDeckRun::AddSecondDeck()
{
  // Laid out as the example lays out its deck: bearing beams across the cut, a girder along each
  // span, the design record cut by the section line and filled with the recommended values.
  CKsarObj& site = fx.Site();
  CKsarDanmyun& danmyun = fx.Danmyun();
  m_pSecond = site.AddBokgong();
  m_pSecond->SetIdxBokgong(0);
  m_pSecondRecord = danmyun.AddRegularLinning(-1);
  // The key ties the design record to its deck.
  m_pSecondRecord->m_strLinningKey = m_pSecond->GetKey();
  const double xs[] = {0.0, 5.0, 10.0, 15.0, 20.0};
  for (double x : xs)
  {
    CKsarBearingBeam* pBeam = m_pSecond->AddBearingBeam();
    pBeam->SetPosPlanStt(CDPoint(x, -5.0));
    pBeam->SetPosPlanEnd(CDPoint(x, 5.0));
    fx.Project().AddBeam(pBeam, CVector(x, -5.0, 10.0), CVector(x, 5.0, 10.0));
    // The beam's key and its crossing point go into parallel arrays, so both must be added once
    // per beam and in the same order. The point lies at y = 0, midway between the beam's ends.
    m_pSecondRecord->m_arrText2.Add(pBeam->GetKey());
    m_pSecondRecord->m_arrPoint1.Add(CVector(x, 0.0, 10.0));
  }
  // Five beam positions give four girders. Each runs 0.5 m past its bearing beams, so the first
  // goes from -0.5 to 5.5 and the second from 4.5 to 10.5.
  for (std::size_t i = 0; i + 1 < std::size(xs); ++i)
  {
    CKsarMainGirder* pGirder = m_pSecond->AddMainGirder();
    const CVector vStt(xs[i] - 0.5, 0.0, 10.0);
    const CVector vEnd(xs[i + 1] + 0.5, 0.0, 10.0);
    pGirder->SetPositionStt(vStt);
    pGirder->SetPositionEnd(vEnd);
    fx.Project().AddBeam(pGirder, vStt, vEnd);
  }
  // The cuts come after the loops above because they work on this deck's members, which must be in
  // place by then.
  danmyun.GetCrossSectionMainGrider(m_pSecond->GetKey(), danmyun.m_arrVecPoint[0], danmyun.m_arrVecPoint[1]);
  danmyun.GetCrossSectionMidPile(m_pSecond->GetKey(), danmyun.m_arrVecPoint[0], danmyun.m_arrVecPoint[1]);
  site.SetDefaultBokgongCalc(-1, site.GetIdxAnalysis(fx.Example().pSection));
  // Indices 1 to 3 are the inner bearing beams at 5, 10 and 15 m; the end beams at 0 and 20 m get
  // no middle pile.
  for (LONG k = 1; k <= 3; ++k)
    fx.AddDeckMidPile(*m_pSecond, *m_pSecondRecord, xs[k], k);
}

} // namespace ksar::test
