// The girder plan, the deck-plate plan and the instrumentation plan figure.
#include "General/PlanComposer.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Plan/LeaderLabels.h"
#include "Sections/KsarDrawGen.h"
#include "Site/KsarObj.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"

#include "Skedra/Skedra.h"

namespace
{
constexpr LONG kEnvDimension = 40;

// The keys come in the map's iteration order, and both plans number the decks in their progress
// messages by position in this list.
CStringArray DeckKeys(const CKsarObj& site)
{
  CStringArray keys;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(site.m_mapLinning))
    keys.Add(deck.GetKey());
  return keys;
}
} // namespace

// The plan is built on a child canvas and reaches pDom in the final merge, so an early return
// leaves the target untouched. rc is zeroed first and returned as well, so both report the same
// rectangle, zero without a site or a target.
CDRect CKsarPlanComposer::DrawGirderPlan(CDRect& rc, CSkedra* pDom)
{
  rc = CDRect();
  if (!m_pSite || !pDom)
    return rc;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  m_std.m_PlanContext.ClearSite(0);
  const CStringArray decks = DeckKeys(*m_pSite);
  const CProgressSteps deckSteps(static_cast<int>(decks.GetSize()), 0, 30);
  for (INT_PTR d = 0; d < decks.GetSize(); ++d)
  {
    wall.DrawBokgongPlanDom(&dom, decks[d], 1);
    // The bearing beams have their own child canvas; without the merge after the call they would
    // not reach the plan.
    CSkedra beams(&dom);
    wall.DrawBearingBeamPlan(&beams, decks[d], -1, 0, 1, 0, 1);
    dom << beams;
    const int n = static_cast<int>(d + 1);
    Progress(Numbered("복공", n, "_주형받침보 출력완료"), deckSteps.Percent(n));
  }
  // The walls go on from 50 by the decks' share.
  const CProgressSteps wallSteps(static_cast<int>(decks.GetSize()), 50, 30);
  const CStringArray walls = WallKeys();
  const CStringArray levels = FirstLevelKeys();
  // One object serves the side-pile calls of all walls and levels. Declared inside a loop, it
  // would cut those calls off from each other.
  CDrawnSidePiles sidePiles;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    for (INT_PTR k = 0; k < levels.GetSize(); ++k)
    {
      // Each wall and level starts its dimensions from row 0 again, whereas DrawDeckPlatePlan
      // declares row once for all its walls.
      LONG row = 0;
      wall.DrawSoilWall_Plane(&dom, walls[w], levels[k], 0, CKsarDrawSoilWall::kCutDeck);
      wall.DrawSidePile_Plan(&dom, walls[w], CKsarDrawSoilWall::kCutDeck, &sidePiles);
      wall.DrawSoilWale_Plane(&dom, walls[w], levels[k], 1, CKsarDrawSoilWall::kCutDeck);
      // Set again in each round, after the figures and before the dimensions, because drawing
      // calls can leave another environment on the canvas.
      SetEnv(dom, kEnvDimension);
      wall.DimSidePile_Plane(&dom, walls[w], levels[k], row);
      wall.DimSoilWall_Plane(&dom, walls[w], levels[k], row);
    }
    const int n = static_cast<int>(w + 1);
    Progress(Numbered("흙막이벽", n, " 출력완료"), wallSteps.Percent(n));
  }
  m_std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&dom, CString(), 0, 0, 1);
  Progress("중간파일 출력 완료  ...", 70);
  // Runs when the last label is on the canvas and before the merge, so that it sees the labels of
  // all walls together.
  KsarDraw::SpreadLeaderLabels(dom);
  rc = MergeAtOrigin(dom, *pDom);
  return rc;
}

// Follows the path of DrawGirderPlan with the deck boards in place of the beams and with the
// lining cut; it draws no side-pile outlines or middle piles and spreads no labels.
CDRect CKsarPlanComposer::DrawDeckPlatePlan(CSkedra* pDom)
{
  if (!m_pSite || !pDom)
    return CDRect();
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  m_std.m_PlanContext.ClearSite(1);
  const CStringArray decks = DeckKeys(*m_pSite);
  const CProgressSteps deckSteps(static_cast<int>(decks.GetSize()), 0, 60);
  for (INT_PTR d = 0; d < decks.GetSize(); ++d)
  {
    wall.DrawLinningBoardPlanDom(&dom, decks[d], 1);
    const int n = static_cast<int>(d + 1);
    Progress(Numbered("복공", n, "_복공판 출력완료"), deckSteps.Percent(n));
  }
  const CStringArray walls = WallKeys();
  const CStringArray levels = FirstLevelKeys();
  // The decks take the first 60 percent of the progress and the walls the other 40.
  const CProgressSteps wallSteps(static_cast<int>(walls.GetSize()), 60, 40);
  LONG row = 0;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    for (INT_PTR k = 0; k < levels.GetSize(); ++k)
    {
      wall.DrawSoilWall_Plane(&dom, walls[w], levels[k], 0, CKsarDrawSoilWall::kCutLining);
      wall.DrawSoilWale_Plane(&dom, walls[w], levels[k], 1, CKsarDrawSoilWall::kCutLining);
      SetEnv(dom, kEnvDimension);
      wall.DimSidePile_Plane(&dom, walls[w], levels[k], row);
      wall.DimSoilWall_Plane(&dom, walls[w], levels[k], row);
    }
    const int n = static_cast<int>(w + 1);
    Progress(Numbered("흙막이벽", n, " 출력완료"), wallSteps.Percent(n));
  }
  return MergeAtOrigin(dom, *pDom);
}

// Draws the level the caller names, not the first-level keys. FALSE means nothing was drawn, also
// when the site has no step of that key. The figure is merged without MergeAtOrigin, so placing it
// is left to the caller.
BOOL CKsarPlanComposer::DrawInstrumentFigure(CSkedra* pDom, const CString& strKey)
{
  if (!m_pSite || !m_pOpt || !pDom || !m_pSite->GetDataSppStepKey(strKey))
    return FALSE;
  CKsarDrawDoubleStand& stand = *m_std.m_pDrawDoubleStand;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  const CStringArray walls = WallKeys();
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    wall.DrawSoilWall_Plane(&dom, walls[w], strKey, 0, CKsarDrawSoilWall::kCutNone);
    wall.DrawSoilWale_Plane(&dom, walls[w], strKey, 1, 0);
    stand.DrawStrut_Plane_SoilWall(&dom, walls[w], strKey, 1, 1);
    stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], strKey, 1, 1);
    stand.DrawTieCable_Plane_SoilWall(&dom, walls[w], strKey, 1);
  }
  stand.DrawDoubleStand_Plane(&dom, strKey, 1, 0, m_pOpt->m_bDrawUBolt);
  stand.DrawVStiffner_Plane(&dom, strKey, CString(), 1, 0);
  stand.DrawMiddlePile_Plane(&dom, CString(), 1, 1, 1);
  m_std.m_pDrawGen->DrawTelemeter(&dom, strKey);
  // Each wall draws the struts and tie cables it meets, so a member between two walls is labelled
  // twice at one point: the labels kept apart as on the level plan.
  KsarDraw::SpreadLeaderLabels(dom);
  *pDom << dom;
  return TRUE;
}
