// The plan frame and its routines on the drawing site: the per-operation outline context, walls,
// wales, side piles, excavation-level texts, the deck, middle piles, chains and instrument symbols;
// their golden dumps and the review image.
#include "PlanFigures.h"

#include "DrawingPurity.h"
#include "DumpGolden.h"
#include "FigureContactSheet.h"
#include "PlanReviewImage.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"

#include "CanvasQuery.h"
#include "PlanLines.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Support/KsarSelect.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "CanvasRender.h"
#include "PngCompare.h"
#include "ProgramSettingMng.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"
#include "Dump/SkedraDump.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

using namespace ksar::test;

namespace
{

// A drawing site with its deck, its own project per test (the tests change the model).
struct CPlanSite
{
  // The project is declared before std because members are built in declaration order and std
  // takes the address of the project's root.
  CTinyProject project;
  CKsarDBDrawStd std;
  // std is built before the site has been added, so the body adds the site and its deck and then
  // calls SetStd, in that order.
  CPlanSite() : std(nullptr, &project.Root(), 1, 1, 0, 1)
  {
    AddDrawingSite(project, 1);
    AddDrawingDeck(project, 1);
    std.SetStd();
  }
  // Dereferenced without a check, so it may be called only once std has a site.
  CKsarObj& Site() { return *std.GetSite(); }
  // The first excavation step supplies the level key. LONG{0} keeps the argument an index; a bare
  // 0 is also a null pointer constant and could match an overload that takes a key.
  CString Level() { return Site().GetDataSppStep(LONG{0})->GetKey(); }
  CStringArray Walls()
  {
    CStringArray walls;
    Site().GetSoilGroup(-1, &walls, FALSE);
    return walls;
  }
  // Each call gives a fresh canvas, so object counts and dumps start from nothing. The scale is
  // set here because symbol and text sizes follow it; the instrument test shows that a symbol on a
  // canvas of scale 0 is not drawn at all.
  CSkedra Canvas()
  {
    CSkedra dom;
    dom.SetScaleDim(kPlanScale);
    return dom;
  }
};

CString Dump(const CSkedraBase& dom)
{
  return DumpSkedra(dom);
}

} // namespace

// Adds one square per kind and counts what each list of the level holds, then checks how far the
// two clearing calls reach and how the trim uses the outlines that are left.
TEST(PlanContext, KeepsEachListApartAndClearsAsThePlansNeed)
{
  CKsarPlanContext ctx;
  CDPointArray square;
  for (const CDPoint& p : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 10), CDPoint(0, 10)})
    square.Add(p);
  struct Case
  {
    const char* name;
    LONG nKind;
    LONG nList;
  };
  const Case cases[] = {{"struts at the level", 0, 0},
                        {"lower struts", 1, 1},
                        {"stiffeners", 2, 2},
                        {"bracing", 3, 3},
                        {"other kind to bracing", 7, 3},
                        {"negative kind to bracing", -1, 3}};
  // Six outlines go into four lists. Kinds 0, 1 and 2 each fill their own list, while 3, 7 and -1
  // all land in list 3, which therefore counts three.
  for (const Case& c : cases)
    ctx.AddLevelOutline("L1", c.nKind, square);
  EXPECT_EQ(ctx.GetLevelOutlineCount("L1", 0), 1);
  EXPECT_EQ(ctx.GetLevelOutlineCount("L1", 3), 3);
  EXPECT_EQ(ctx.GetLevelOutlineCount("L2", 0), 0);
  // The arguments are level, index, list. List 3 holds indexes 0 to 2, so 2 is found, while 3, a
  // negative index and an unknown level each give null instead of failing.
  EXPECT_NE(ctx.GetLevelOutline("L1", 2, 3), nullptr);
  EXPECT_EQ(ctx.GetLevelOutline("L1", 3, 3), nullptr);
  EXPECT_EQ(ctx.GetLevelOutline("L1", -1, 0), nullptr);
  EXPECT_EQ(ctx.GetLevelOutline("L9", 0, 0), nullptr);

  ctx.AddSiteOutline(0, square);
  ctx.AddSiteOutline(1, square);
  ctx.AddSiteOutline(2, square); // kept nowhere
  EXPECT_EQ(ctx.GetSiteOutlineCount(0), 1);
  EXPECT_EQ(ctx.GetSiteOutlineCount(1), 1);
  EXPECT_EQ(ctx.GetSiteOutlineCount(2), 0);

  ctx.GetLowerStruts("L1").Add("S1");
  ctx.GetLowerHStiffs("L1").Add("H1");
  ctx.GetLowerHBracings("L1").Add("B1");
  // Clearing a level empties its four outline lists and its lower strut keys. The lower stiffener
  // and bracing keys stay, so code that needs those emptied cannot rely on this call.
  ctx.ClearLevel("L1");
  for (LONG k = 0; k < 4; ++k)
    EXPECT_EQ(ctx.GetLevelOutlineCount("L1", k), 0);
  EXPECT_EQ(ctx.GetLowerStruts("L1").GetSize(), 0);
  EXPECT_EQ(ctx.GetLowerHStiffs("L1").GetSize(), 1);
  EXPECT_EQ(ctx.GetLowerHBracings("L1").GetSize(), 1);
  // Site outlines are cleared one list at a time: emptying list 0 leaves list 1 as it was.
  ctx.ClearSite(0);
  EXPECT_EQ(ctx.GetSiteOutlineCount(0), 0);
  EXPECT_EQ(ctx.GetSiteOutlineCount(1), 1);

  // The trim removes what lies inside; an empty outline is skipped.
  ctx.AddLevelOutline("L1", 2, square);
  ctx.AddLevelOutline("L1", 2, CDPointArray());
  CSkedra dom;
  // The line runs from x = -10 to 20 through the square, which spans 0 to 10. Cutting out the
  // inside leaves -10 to 0 and 10 to 20, whose midpoints -5 and 15 both lie outside the square.
  dom.LineTo(-10.0, 5.0, 20.0, 5.0, -1);
  // The braces name the lists to trim by; here it is list 2, which holds the square and the empty
  // outline.
  ctx.TrimByOutlines(&dom, "L1", {2});
  const std::vector<Segment> segments = SegmentsOf(AllParts(dom));
  ASSERT_EQ(segments.size(), 2u);
  for (const Segment& seg : segments)
    EXPECT_FALSE((seg.a.x + seg.b.x) / 2.0 > 0.0 && (seg.a.x + seg.b.x) / 2.0 < 10.0);
}

// Shows that outlines live in the entry object that drew them: they pile up there until emptied,
// cut what that object draws later, and are not seen by another entry object on the same project.
TEST(PlanFrame, OutlinesBelongToTheirOperation)
{
  CPlanSite site;
  CSkedra dom = site.Canvas();
  // An unknown level draws and registers nothing.
  site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&dom, site.Walls()[0], "no such level", 1, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);

  // An empty key stands for no particular deck. The drawing also registers one outline for each of
  // the five girders in site list 0, which later figures are cut by.
  site.std.m_pDrawSoilWall->DrawBokgongPlanDom(&dom, CString(), 1);
  const LONG once = site.std.m_PlanContext.GetSiteOutlineCount(0);
  EXPECT_EQ(once, 5);
  site.std.m_pDrawSoilWall->DrawBokgongPlanDom(&dom, CString(), 1);
  // Drawing appends and does not replace, so five outlines become ten. A plan that is drawn again
  // has to empty the list first.
  EXPECT_EQ(site.std.m_PlanContext.GetSiteOutlineCount(0), 2 * once) << "drawn twice without emptying";

  // Another entry object on the same project sees none of them: its middle piles are drawn whole.
  CKsarDBDrawStd other(nullptr, &site.project.Root(), 1, 1, 0, 1);
  EXPECT_EQ(other.m_PlanContext.GetSiteOutlineCount(0), 0);
  CSkedra cut = site.Canvas(), whole = site.Canvas();
  // Both calls draw the same piles with the same arguments. The only difference is the context:
  // this one holds girder outlines, the other holds none.
  site.std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&cut, CString(), 1, 1, 1);
  other.m_pDrawDoubleStand->DrawMiddlePile_Plane(&whole, CString(), 1, 1, 1);
  EXPECT_NE(Dump(cut), Dump(whole)) << "the deck piles stand under the girders";
  // A third entry object gives the same dump as the second, so the uncut drawing depends on the
  // model and not on which object draws it.
  CKsarDBDrawStd fresh(nullptr, &site.project.Root(), 1, 1, 0, 1);
  CSkedra again = site.Canvas();
  fresh.m_pDrawDoubleStand->DrawMiddlePile_Plane(&again, CString(), 1, 1, 1);
  EXPECT_EQ(Dump(whole), Dump(again));

  // The deck plan drawn twice, emptied at its start, gives equal canvases.
  CSkedra first, second;
  // The context still holds the ten girder outlines from above, so the first drawing would differ
  // from the second if the plan did not start by emptying them.
  DrawDeckPlan(site.std, first);
  DrawDeckPlan(site.std, second);
  EXPECT_EQ(Dump(first), Dump(second));
  EXPECT_EQ(first.GetDroppedCount(), 0);
}

TEST(PlanWalls, WallFigureIsLoggedWithItsPlacement)
{
  CPlanSite site;
  CKsarFigureCallLog log;
  // std is given just the address of the log, so the log has to stay alive while figures are
  // drawn.
  site.std.m_pFigureLog = &log;
  CSkedra dom = site.Canvas();
  const CStringArray walls = site.Walls();
  // Unlike the wale routine, the wall routine still draws when the level is unknown, and it logs
  // exactly one call.
  site.std.m_pDrawSoilWall->DrawSoilWall_Plane(&dom, walls[0], "no such level", 0, 0);
  const std::vector<CKsarFigureCall> calls = log.GetCalls("DrawSoilWallDBPlan");
  ASSERT_EQ(calls.size(), 1u);
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(walls[0]);
  const std::vector<double>& n = calls[0].arrNumbers;
  // End 1 of the wall is logged before end 0, and model metres become drawing millimetres: a
  // coordinate of 2.5 is logged as 2500.
  EXPECT_NEAR(n[0], wall.GetIPUpper(1).x * 1000.0, 1e-9);
  EXPECT_NEAR(n[1], wall.GetIPUpper(1).y * 1000.0, 1e-9);
  EXPECT_NEAR(n[2], wall.GetIPUpper(0).x * 1000.0, 1e-9);
  EXPECT_NEAR(n[3], wall.GetIPUpper(0).y * 1000.0, 1e-9);
  // Numbers 4 and 5 form a direction and must have length 1, whatever the length of the wall.
  EXPECT_NEAR(std::hypot(n[4], n[5]), 1.0, 1e-12);
  EXPECT_EQ(n[12], 1.0) << "the excavation lies left of the fixture's walls";
  // The log keeps every number as a double, so the pile count is cast back before it is compared.
  EXPECT_EQ(static_cast<INT_PTR>(n[13]), wall.GetSidePileSize(0));

  EXPECT_GT(dom.GetObjCount(), 0) << "the wall figure draws";

  // The wall plan switch off draws and logs nothing.
  log.Clear();
  // A new canvas is needed because the first drawing left objects on the old one, and the check
  // below expects zero.
  dom = site.Canvas();
  // This one switch governs both the wall figure and its side piles, so both routines are called
  // before the log and the canvas are checked.
  site.project.Root().m_nInputOption[0] = 0;
  site.std.m_pDrawSoilWall->DrawSoilWall_Plane(&dom, walls[0], site.Level(), 0, 0);
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&dom, walls[0], 0);
  EXPECT_TRUE(log.GetCalls().empty());
  EXPECT_EQ(dom.GetObjCount(), 0);
}

TEST(PlanWales, BlankSectionIsDrawnWithACopyAndTheRecordStays)
{
  CPlanSite site;
  const CStringArray walls = site.Walls();
  const CString level = site.Level();
  CKsarSppStep& step = *site.Site().GetDataSppStep(LONG{0});
  CStringList wales;
  step.GetWaleKeyArray(wales, walls[0]);
  ASSERT_GE(wales.GetCount(), 1);
  // A reference into the model: the changes made below are what the drawing routine will see.
  CKsarWale& wale = *step.GetWale(wales.GetHead());
  CSkedra normal = site.Canvas();
  // Drawn before the section is blanked, as the reference for the switched-off wale at the end of
  // the test.
  site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&normal, walls[0], level, 1, 0);
  ASSERT_GT(normal.GetObjCount(), 0);
  // An empty name together with a zero width makes the section blank.
  wale.GetDBMatBeam()->m_strName.Empty();
  wale.GetDBMatBeam()->m_dB = 0.0;
  CSkedra blank = site.Canvas();
  ExpectDrawingLeavesDataUnchanged(
      site.project, [&] { site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&blank, walls[0], level, 1, 0); });
  // The 300 used for drawing must not be written back into the record, so the width is still 0
  // afterwards.
  EXPECT_EQ(wale.GetDBMatBeam()->m_dB, 0.0);
  // The first wale without a section is drawn 300 wide.
  const CDRect e = blank.GetExtRect();
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(walls[0]);
  const CVector d = wall.GetDirIPUpper(1);
  // Takes the extent across the wall: the height when the wall runs mainly along x, the width
  // otherwise. This equals the wale's width only for a wall parallel to an axis; on a slanted wall
  // the length would be mixed in.
  const double across = std::fabs(d.x) > std::fabs(d.y) ? e.bottom - e.top : e.right - e.left;
  EXPECT_NEAR(std::fabs(across), 300.0, 1.0);
  // A used wale of the wall switched off is not drawn.
  wale.SetbUse(FALSE);
  CSkedra off = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&off, walls[0], level, 1, 0);
  // Fewer objects are required rather than none, because the wall may carry other wales that are
  // still in use.
  EXPECT_LT(off.GetObjCount(), normal.GetObjCount());
}

TEST(PlanSidePiles, PlacedPilesAndExcavationLevelTexts)
{
  CPlanSite site;
  const CStringArray walls = site.Walls();
  CKsarRetainingWall& wall = *site.Site().GetRetainingWall(walls[0]);
  CSkedra dom = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&dom, walls[0], 0);
  EXPECT_GT(dom.GetObjCount(), 0);
  EXPECT_EQ(dom.GetDroppedCount(), 0);

  // The z value becomes the text and x and y its place: (3.0, 4.0, 5.5) gives "E.L(+)5.50" at
  // (3000, 4000).
  wall.GetArrExcavePoint().Add(CVector(3.0, 4.0, 5.5));
  CSkedra el = site.Canvas();
  site.std.m_pDrawSoilWall->DrawTextExcavationEL(&el, walls[0], CString());
  const std::vector<CSkText> texts = TextsEqual(el, "E.L(+)5.50");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(texts[0].p.x, 3000.0, 1e-9);
  EXPECT_NEAR(texts[0].p.y, 4000.0, 1e-9);
  const CDRect box = el.GetExtRect();
  // The box is centred on the point and 30 scale units wide, 15 to each side, so its size in the
  // drawing grows with the plan scale.
  EXPECT_NEAR(box.left, 3000.0 - 15.0 * kPlanScale, 1e-6);
  EXPECT_NEAR(box.right, 3000.0 + 15.0 * kPlanScale, 1e-6);
}

namespace
{
// The entity lines of a dump (its header line left out).
std::vector<CString> EntityLines(const CSkedraBase& dom)
{
  std::vector<CString> lines;
  const CString dump = DumpSkedra(dom);
  int start = 0;
  // The step moves start past the line break before it searches again. For "ab\ncd\n" the breaks
  // are at 2 and 5, giving "ab" and "cd". Text after the last break is not returned.
  for (int end = dump.Find('\n'); end >= 0; start = end + 1, end = dump.Find('\n', start))
    if (const CString line = dump.Mid(start, end - start); line.Find("skedra ") != 0)
      lines.push_back(line);
  return lines;
}

// A pile at a corner stands in both walls that meet there: on a plan whose walls share one register
// it is drawn once. Every line a wall draws alone is on that plan, no side-pile line is there twice, a
// wall drawn once more adds nothing (0 entities), and a wall drawn first with a fresh register draws
// what it draws without one.
TEST(PlanSidePiles, APileAtACornerIsDrawnOnceOnAPlan)
{
  CPlanSite site;
  const CStringArray walls = site.Walls();
  // A shared corner needs two walls; with fewer the comparison of counts below would have nothing
  // to show.
  ASSERT_GE(walls.GetSize(), 2);
  // One register serves every wall of the plan; it carries the piles already drawn from one call
  // to the next.
  CDrawnSidePiles drawn;
  CSkedra plan = site.Canvas();
  std::size_t nAlone = 0;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    CSkedra alone = site.Canvas();
    site.std.m_pDrawSoilWall->DrawSidePile_Plan(&alone, walls[w], 0);
    // Counts each wall as drawn by itself, so a corner pile is counted once for each of the walls
    // it stands in.
    nAlone += EntityLines(alone).size();
    if (w == 0)
    {
      CDrawnSidePiles fresh;
      CSkedra first = site.Canvas();
      site.std.m_pDrawSoilWall->DrawSidePile_Plan(&first, walls[w], 0, &fresh);
      EXPECT_EQ(Dump(first), Dump(alone));
    }
    site.std.m_pDrawSoilWall->DrawSidePile_Plan(&plan, walls[w], 0, &drawn);
    const std::vector<CString> onPlan = EntityLines(plan);
    // Each line is looked up on the whole plan so far and not in what this wall has just added,
    // because its corner pile may have been drawn by an earlier wall.
    for (const CString& line : EntityLines(alone))
      EXPECT_NE(std::find(onPlan.begin(), onPlan.end(), line), onPlan.end()) << line.GetString();
  }
  const std::vector<CString> lines = EntityLines(plan);
  // The count must be strictly smaller: equal counts would mean that no pile was shared and the
  // register was never put to use.
  EXPECT_LT(lines.size(), nAlone) << "the fixture's pit has piles at its corners";
  std::vector<CString> sorted = lines;
  // Sorting brings equal lines together, so adjacent_find reports any line that occurs twice.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&plan, walls[0], 0, &drawn);
  EXPECT_EQ(EntityLines(plan).size(), lines.size());
}
} // namespace

TEST(PlanDeck, GirderOutlinesLabelsAndBearingBeamNumbers)
{
  CPlanSite site;
  CSkedra dom = site.Canvas();
  site.std.m_pDrawSoilWall->DrawBokgongPlanDom(&dom, CString(), 1);
  // Five girders: the first one labelled.
  int labels = 0;
  // The comparison gives 0 or 1, so the sum counts the leaders with this text.
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    labels += e->As<CSkLeader>()->strUpper == "주형보";
  EXPECT_EQ(labels, 1);
  // The first outline runs S+, T+, T−, S− around the girder.
  const CDPointArray* pOutline = site.std.m_PlanContext.GetSiteOutline(0, 0);
  ASSERT_NE(pOutline, nullptr);
  ASSERT_EQ(pOutline->GetSize(), 4);
  EXPECT_NEAR(((*pOutline)[0] - (*pOutline)[1]).GetLength(), ((*pOutline)[2] - (*pOutline)[3]).GetLength(),
              1e-9);
  // Points 0 and 1 are the two ends of one long side, so their distance is the girder's length and
  // must be well over a metre.
  EXPECT_GT(((*pOutline)[0] - (*pOutline)[1]).GetLength(), 1000.0);

  CSkedra beams = site.Canvas();
  site.std.m_pDrawSoilWall->DrawBearingBeamPlan(&beams, CString(), -1, 0, 1, 0, 1);
  for (const char* text : {"주형받침보-1", "주형받침보-2", "주형받침보-3"})
    EXPECT_EQ(TextsEqual(beams, text).size(), 1u) << text;

  // A keyed deck draws that deck; a second deck's numbers go on after the first's.
  CKsarLinning* pSecond = site.Site().AddBokgong();
  pSecond->SetIdxMainGirder(0);
  CSkedra only = site.Canvas();
  // The first drawing of this test left five outlines in the list. Without emptying it the count
  // below would be ten.
  site.std.m_PlanContext.ClearSite(0);
  site.std.m_pDrawSoilWall->DrawBokgongPlanDom(&only, site.Site().GetLiningFirstKey(), 1);
  EXPECT_EQ(site.std.m_PlanContext.GetSiteOutlineCount(0), 5);
  CSkedra none = site.Canvas();
  // The newly added deck has nothing to draw. An empty canvas here shows that the key is obeyed
  // and the first deck is not drawn in its place.
  site.std.m_pDrawSoilWall->DrawBokgongPlanDom(&none, pSecond->GetKey(), 1);
  EXPECT_EQ(none.GetObjCount(), 0);

  CSkedra boards = site.Canvas();
  site.std.m_pDrawSoilWall->DrawLinningBoardPlanDom(&boards, CString(), 1);
  EXPECT_EQ(site.std.m_PlanContext.GetSiteOutlineCount(1), 5) << "four boards and the user area";
  // The arguments are index, then list. The user area is registered after the four boards, so it
  // has index 4, and its three points tell it from a four-cornered outline.
  const CDPointArray* pArea = site.std.m_PlanContext.GetSiteOutline(4, 1);
  ASSERT_NE(pArea, nullptr);
  EXPECT_EQ(pArea->GetSize(), 3);
}

TEST(PlanMiddlePiles, LeadersMarksAndTheDeckCut)
{
  CPlanSite site;
  CSkedra dom = site.Canvas();
  // No deck has been drawn on this entry object, so its context holds no outlines and the piles
  // come out whole: five circles for five piles.
  site.std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&dom, CString(), 1, 1, 1);
  int leaders = 0;
  for (const CSkedraEntity* e : EntitiesOfKind(dom, ESkedraKind::Leader))
    leaders += e->As<CSkLeader>()->strUpper == "중간파일";
  EXPECT_EQ(leaders, 2) << "the first support pile and the first deck pile";
  EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Circle).size(), 5u);

  CSkedra table = site.Canvas();
  site.std.m_pDrawDoubleStand->DrawMiddlePile_Plane_Table(&table);
  // Each of the five marks must appear exactly once, so support piles and deck piles share one
  // numbering without a repeat.
  for (const char* mark : {"M1", "M2", "M3", "M4", "M5"})
  {
    int found = 0;
    for (const CSkedraEntity* e : EntitiesOfKind(table, ESkedraKind::TextCircle))
      found += e->As<CSkTextCircle>()->strText == mark;
    EXPECT_EQ(found, 1) << mark;
  }

  // A deck pile's key draws it only with the deck switch.
  const CKsarLinning* pDeck = site.Site().GetLining(site.Site().GetLiningFirstKey());
  const CString deckPile = pDeck->GetMidPileByIndex(0)->GetKey();
  CSkedra without = site.Canvas(), with = site.Canvas();
  // The two calls differ in the last argument alone, which is the deck switch.
  site.std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&without, deckPile, 1, 1, 0);
  site.std.m_pDrawDoubleStand->DrawMiddlePile_Plane(&with, deckPile, 1, 1, 1);
  EXPECT_EQ(without.GetObjCount(), 0);
  EXPECT_EQ(EntitiesOfKind(with, ESkedraKind::Circle).size(), 1u);
}

TEST(PlanChains, WallLengthsSidePilesAndTheRowCounter)
{
  CPlanSite site;
  const CStringArray walls = site.Walls();
  CKsarDrawSoilWall& plan = *site.std.m_pDrawSoilWall;
  CSkedra dom = site.Canvas();
  LONG row = 0;
  // The row is passed by reference: the routine places its chain on the current row and moves the
  // counter on to the next free one.
  plan.DimSoilWall_Plane(&dom, walls[0], site.Level(), row);
  EXPECT_EQ(row, 1);
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(walls[0]);
  const std::vector<const CSkedraEntity*> chains = EntitiesOfKind(dom, ESkedraKind::Chain);
  ASSERT_EQ(chains.size(), 1u);
  const CSkChain& chain = *chains[0]->As<CSkChain>();
  EXPECT_EQ(chain.strTitle, "흙막이벽");
  ASSERT_EQ(chain.steps.size(), 1u);
  // The chain of a single wall has one step, labelled with the length in millimetres as Comma
  // formats it.
  EXPECT_EQ(chain.steps[0].strUpper, CProgramSettingMng::Comma(wall.GetLength(1) * 1000.0));

  // Ended early: the counter stays.
  plan.DimSoilWall_Plane(&dom, "no wall", site.Level(), row);
  // An unknown wall and an unknown level both return before the counter moves, so no empty row is
  // left between chains.
  plan.DimSidePile_Plane(&dom, walls[0], "no level", row);
  EXPECT_EQ(row, 1);

  plan.DimSidePile_Plane(&dom, walls[0], site.Level(), row);
  EXPECT_EQ(row, 2);

  // Four walls turning at every corner: four chains on one row, the counter +1 once.
  CSkedra all = site.Canvas();
  CStringArray list = walls;
  row = 3;
  plan.DimSoilWall_Plane_All(&all, &list, row);
  EXPECT_EQ(row, 4);
  const std::vector<const CSkedraEntity*> rows = EntitiesOfKind(all, ESkedraKind::Chain);
  EXPECT_EQ(rows.size(), 4u);
  // The chains carry row 3, the value on entry; the 4 that comes back is the row for the next
  // caller.
  for (const CSkedraEntity* e : rows)
    EXPECT_EQ(e->As<CSkChain>()->nRow, 3);
  // A list naming no wall still advances the counter once.
  CStringArray nothing;
  nothing.Add("no wall");
  // This differs from the single-wall routine, which leaves the counter alone when its wall is
  // unknown.
  plan.DimSoilWall_Plane_All(&all, &nothing, row);
  EXPECT_EQ(row, 5);
}

TEST(PlanInstruments, SymbolsByTypeSizeAngleAndLevel)
{
  CPlanSite site;
  CKsarDrawGen& gen = *site.std.m_pDrawGen;
  CSkedra none = site.Canvas();
  // Type 10 and a last argument of 9 are each tried alone against a call that otherwise draws, so
  // each is shown to be enough to draw nothing.
  gen.DrawTelemeterShape(&none, 10, CDPoint(), 5.0, 0.0, -1);
  gen.DrawTelemeterShape(&none, 1, CDPoint(), 5.0, 0.0, 9);
  EXPECT_EQ(none.GetObjCount(), 0);
  CSkedra zero;
  zero.SetScaleDim(0.0);
  gen.DrawTelemeterShape(&zero, 1, CDPoint(), 5.0, 0.0, -1);
  EXPECT_EQ(zero.GetObjCount(), 0);

  CSkedra rings = site.Canvas();
  gen.DrawTelemeterShape(&rings, 1, CDPoint(), 5.0, 0.0, -1);
  const std::vector<const CSkedraEntity*> circles = EntitiesOfKind(rings, ESkedraKind::Circle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(circles[0]->As<CSkCircle>()->r, 500.0, 1e-9);
  // The outer ring is larger than the inner one by an eighth: 500 + 62.5 = 562.5.
  EXPECT_NEAR(circles[1]->As<CSkCircle>()->r, 562.5, 1e-9);

  // Type 2 turned by 90 stands upright; type 9 ignores the angle.
  CSkedra flat = site.Canvas(), upright = site.Canvas();
  gen.DrawTelemeterShape(&flat, 2, CDPoint(), 5.0, 0.0, -1);
  gen.DrawTelemeterShape(&upright, 2, CDPoint(), 5.0, 90.0, -1);
  EXPECT_GT(flat.GetExtRect().right - flat.GetExtRect().left,
            flat.GetExtRect().bottom - flat.GetExtRect().top);
  // Turning by 90 swaps width and height. The comparison also relies on bottom being the larger y
  // value of the extent, since bottom - top has to come out positive.
  EXPECT_LT(upright.GetExtRect().right - upright.GetExtRect().left,
            upright.GetExtRect().bottom - upright.GetExtRect().top);
  CSkedra diamond = site.Canvas(), turned = site.Canvas();
  gen.DrawTelemeterShape(&diamond, 9, CDPoint(), 5.0, 0.0, -1);
  // The angle is 30 because a symmetric diamond turned by 90 could fall onto itself and hide a
  // rotation.
  gen.DrawTelemeterShape(&turned, 9, CDPoint(), 5.0, 30.0, -1);
  EXPECT_EQ(Dump(diamond), Dump(turned));

  CSkedra level = site.Canvas(), other = site.Canvas();
  gen.DrawTelemeter(&level, site.Level());
  CString lower = site.Level();
  lower.MakeLower();
  // Level keys are matched by case. A key without capital letters is unchanged by MakeLower, so
  // there would be nothing to tell apart and the check is left out.
  if (lower != site.Level())
  {
    gen.DrawTelemeter(&other, lower);
    EXPECT_EQ(other.GetObjCount(), 0);
  }
  EXPECT_EQ(TextsEqual(level, "I").size(), 1u);
  EXPECT_EQ(TextsEqual(level, "W").size(), 1u);
}

TEST(PlanGoldens, PlanFiguresMatchTheirDumpsAndWriteNothing)
{
  CTinyProject project;
  AddDrawingSite(project, 1);
  AddDrawingDeck(project, 1);
  // Built after the site and the deck are in the project, so SetStd is not called here as it is in
  // CPlanSite.
  CKsarDBDrawStd std(nullptr, &project.Root(), 1, 1, 0, 1);
  // One std draws the figures in turn, so a figure's dump must not change with what an earlier one
  // left in the plan context.
  for (const CEntryFigure& figure : PlanFigures())
  {
    SCOPED_TRACE(figure.pszName);
    CSkedra dom;
    // The canvas is assigned inside the callback, so the drawing runs under the data check and its
    // result can still be examined afterwards.
    ExpectDrawingLeavesDataUnchanged(project, [&] { dom = DrawEntryFigure(std, figure); });
    EXPECT_GT(dom.GetObjCount(), 0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    ExpectDumpGolden(figure.pszName, dom);
  }
}

TEST(PlanGoldens, DeckPlanRendersWithInk)
{
  CSkedra dom;
  DrawDeckPlan(PlanDrawStd(), dom);
  ExpectPlanReviewImage(dom, "deck-plan", 0.01);
}

TEST(PlanWalls, SlurryWallStandsBehindItsSidePileLine)
{
  CPlanSite site;
  CKsarFigureCallLog log;
  site.std.m_pFigureLog = &log;
  const CString key = site.Walls()[0];
  CKsarRetainingWall& wall = *site.Site().GetRetainingWall(key);
  // The wall kind is changed on the record at the wall's top elevation; kind 5 is the slurry wall.
  wall.GetDBDataBit(wall.GetBitKeyOfTopElev())->m_nWallKind = 5;
  CSkedra dom = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSoilWall_Plane(&dom, key, site.Level(), 0, 0);
  ASSERT_EQ(log.GetCalls().size(), 1u);
  const std::vector<double>& n = log.GetCalls()[0].arrNumbers;
  const double w = wall.GetWidthSidePile(1);
  // With a width of 0 the expected points would be those of an ordinary wall, and the offset would
  // not be tested.
  ASSERT_GT(w, 0.0);
  const CDPoint e = wall.GetExcavateDir();
  // The wall is moved by its side-pile width away from the excavation. The width is already in
  // millimetres, so it is not multiplied by 1000: for a point (2, 3), w = 600 and direction (0, 1)
  // the result is (2000, 2400).
  EXPECT_NEAR(n[0], wall.GetIPUpper(1).x * 1000.0 - w * e.x, 1e-6);
  EXPECT_NEAR(n[1], wall.GetIPUpper(1).y * 1000.0 - w * e.y, 1e-6);
  EXPECT_NEAR(n[2], wall.GetIPUpper(0).x * 1000.0 - w * e.x, 1e-6);
  EXPECT_NEAR(n[3], wall.GetIPUpper(0).y * 1000.0 - w * e.y, 1e-6);
}

TEST(PlanSidePiles, OriginPilesAreUnplacedAndCutModesChooseTheOutlines)
{
  CPlanSite site;
  const CString key = site.Walls()[0];
  CKsarRetainingWall& wall = *site.Site().GetRetainingWall(key);
  CSkedra before = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&before, key, 0);
  struct Case
  {
    const char* name;
    double x;
    bool drawn;
  };
  for (const Case& c :
       {Case{"within 0.001 m of the origin", 0.0004, false}, Case{"just beyond it", 0.002, true}})
  {
    SCOPED_TRACE(c.name);
    // The pile stays in the model for the next round, so the second case draws with both new piles
    // present.
    CKsarSidePile* pPile = wall.AddSidePile();
    site.project.AddBeam(pPile, CVector(c.x, 0.0, 7.0), CVector(c.x, 0.0, 0.0));
    CSkedra dom = site.Canvas();
    site.std.m_pDrawSoilWall->DrawSidePile_Plan(&dom, key, 0);
    EXPECT_EQ(dom.GetObjCount() > before.GetObjCount(), c.drawn);
    // The result becomes the next reference, so each case measures its own pile alone. After the
    // loop it holds the plan with the 0.002 pile, which the cut modes are compared with.
    before = dom;
  }

  // A deck outline over everything: mode 0 ignores it, mode 1 cuts under it, mode 2 reads the
  // empty lining-board list.
  CDPointArray all;
  for (const CDPoint& p : {CDPoint(-1e6, -1e6), CDPoint(1e6, -1e6), CDPoint(1e6, 1e6), CDPoint(-1e6, 1e6)})
    all.Add(p);
  // The outline is registered by hand in list 0, as a drawn deck would do. List 1 is left empty,
  // which is why mode 2 cuts nothing.
  site.std.m_PlanContext.AddSiteOutline(0, all);
  CSkedra whole = site.Canvas(), deck = site.Canvas(), lining = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&whole, key, 0);
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&deck, key, 1);
  site.std.m_pDrawSoilWall->DrawSidePile_Plan(&lining, key, 2);
  EXPECT_EQ(Dump(whole), Dump(before));
  EXPECT_EQ(Dump(lining), Dump(before));
  EXPECT_EQ(deck.GetObjCount(), 0);
}

TEST(PlanWalls, SelectionHighlights)
{
  CPlanSite site;
  const auto Add = [](CObArray& list, BOOL bSelected, BOOL bClose, int nKey)
  {
    CKsarSelect* pSel = new CKsarSelect;
    pSel->SetSelected(bSelected);
    pSel->SetClose(bClose);
    pSel->m_nIndex = nKey;
    pSel->m_vPoint1 = CVector(0, 0, 0);
    pSel->m_vPoint2 = CVector(1, 0, 0);
    list.Add(pSel);
  };
  CKsarObj& s = site.Site();
  // Three deck edges: one selected, one highlighted and one neither. Each of the two modes must
  // pick out its own edge and leave the third undrawn.
  Add(s.m_arrSelectBokgong, TRUE, FALSE, 0);
  Add(s.m_arrSelectBokgong, FALSE, TRUE, 0);
  Add(s.m_arrSelectBokgong, FALSE, FALSE, 0);
  Add(s.m_arrSelectStand, FALSE, TRUE, -1);
  Add(s.m_arrSelectStand, FALSE, TRUE, 3);
  Add(s.m_arrSelectSingleStand, FALSE, TRUE, 2);
  Add(s.m_arrSelectSingleStand, FALSE, TRUE, 5);
  Add(s.m_arrSelectSingleStand, FALSE, FALSE, 5);
  struct Case
  {
    const char* name;
    std::function<void(CSkedra&)> draw;
    std::size_t lines;
  };
  CKsarDrawSoilWall& plan = *site.std.m_pDrawSoilWall;
  // The key -1 has two meanings. For stands it is an ordinary key and matches the entry stored
  // with -1, not the one with 3. For single stands it means any key, giving the two highlighted
  // entries with 2 and 5. Key 5 gives one line, since the second entry with 5 is not highlighted.
  const Case cases[] = {
      {"deck edges selected", [&](CSkedra& d) { plan.DrawBokgongSelect(&d, 1); }, 1},
      {"deck edges highlighted", [&](CSkedra& d) { plan.DrawBokgongSelect(&d, 0); }, 1},
      {"stand key -1 only", [&](CSkedra& d) { plan.DrawStandSelect(&d, -1); }, 1},
      {"single stand -1 every highlighted", [&](CSkedra& d) { plan.DrawSingleStandSelect(&d, -1); }, 2},
      {"single stand by key", [&](CSkedra& d) { plan.DrawSingleStandSelect(&d, 5); }, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra dom = site.Canvas();
    c.draw(dom);
    EXPECT_EQ(EntitiesOfKind(dom, ESkedraKind::Polyline).size(), c.lines);
  }
}

TEST(PlanInstruments, TheTiltmeterTurnsOnlyItsLetter)
{
  CPlanSite site;
  CSkedra flat = site.Canvas(), turned = site.Canvas();
  site.std.m_pDrawGen->DrawTelemeterShape(&flat, 5, CDPoint(), 5.0, 0.0, -1);
  site.std.m_pDrawGen->DrawTelemeterShape(&turned, 5, CDPoint(), 5.0, 90.0, -1);
  const std::vector<Segment> a = SegmentsOf(AllParts(flat));
  const std::vector<Segment> b = SegmentsOf(AllParts(turned));
  // The outline must be the same lines in both drawings, so a rotation that reached the body of
  // the symbol would fail here.
  EXPECT_TRUE(SameSegments(a, b, 1e-6));
  ASSERT_EQ(TextsEqual(flat, "T").size(), 1u);
  ASSERT_EQ(TextsEqual(turned, "T").size(), 1u);
  // The difference of the two angles is checked, so the letter's own starting angle does not
  // matter.
  EXPECT_NEAR(TextsEqual(turned, "T")[0].dAngle - TextsEqual(flat, "T")[0].dAngle, 90.0, 1e-9);
}

TEST(PlanWales, SquareCutsCloseTheWaleAtRightAngles)
{
  CPlanSite site;
  const CString wallKey = site.Walls()[0];
  const CString level = site.Level();
  const CKsarRetainingWall& wall = *site.Site().GetRetainingWall(wallKey);
  CStringList wales;
  site.Site().GetDataSppStep(LONG{0})->GetWaleKeyArray(wales, wallKey);
  const CKsarWale& wale = *site.Site().GetDataSppStep(LONG{0})->GetWale(wales.GetHead());
  CVector a, b;
  CDPoint c1, c2;
  ASSERT_TRUE(wall.GetVPosWale(level, wale.GetKey(), 2, a, b, c1, c2, 0, 1));
  // Stops the test if an end is not square, because the end lines expected below hold for square
  // cuts only.
  ASSERT_NEAR(c1.x, 1.0, 1e-12) << "the fixture's wales have square ends";
  ASSERT_NEAR(c2.x, 1.0, 1e-12);
  CSkedra dom = site.Canvas();
  site.std.m_pDrawSoilWall->DrawSoilWale_Plane(&dom, wallKey, level, 1, 0);
  // The wale's ends in millimetres. Each closing line is centred on its end and reaches half the
  // section width to either side: for a wale along x with a width of 300 it runs from 150 above
  // the end to 150 below it.
  const CDPoint S(a.x * 1000.0, a.y * 1000.0), T(b.x * 1000.0, b.y * 1000.0);
  // C1 is the left normal of S→T and C2 its opposite: both ends square across the flange width.
  const CDPoint half = (T - S).GetUnitVector().GetRotateCCW90() * (wale.GetDBMatBeam()->m_dB / 2.0);
  EXPECT_TRUE(HasLine(dom, S + half, S - half, 1e-3));
  EXPECT_TRUE(HasLine(dom, T + half, T - half, 1e-3));
}
