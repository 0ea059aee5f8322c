// The road from a quick-input project without a deck to a checked deck, on screen: the pages driven
// through their controls, the girders and the deck middle piles placed by clicks of the toolkit in
// the 3-D view realised in plan, the deck design page shown, calculated and captured; and the whole
// road on to a design whose every check passes.
#include "../ExcavationStage/WizardRoad.h"

#include "RealisedView.h"
#include "ShownPage.h"

#include <gtest/gtest.h>

#include <functional>

using ksar::test::Click;
using ksar::test::CRealisedView;

namespace
{
// A click where the member is seen: the prompt takes the member of its kind under the pointer.
std::function<void(CVxEntityObj&, const CVector&)> ClickIn(CRealisedView& view)
{
  return [&view](CVxEntityObj&, const CVector& at)
  {
    view.Wnd().ZoomAll(0);
    Click(*view.pCanvas, view.ScreenOf(at));
  };
}

void CapturePlan(CRealisedView& view, const char* pszName)
{
  const CRgbaImage plan = view.Capture();
  WriteRgbaPng(plan.m_nWidth, plan.m_nHeight, plan.m_pixels.data(),
               CGuiTestSession::Get().GetScreenshotFolder() + "/" + pszName);
}
} // namespace

TEST(DeckRoadGui, FromAQuickInputWithoutADeckToACheckedDeck)
{
  CGuiTestSession::Get();
  CWizardRoad road;
  CInputTestProject& project = road.Project();
  road.BuildSiteByWizard();
  ASSERT_EQ(road.Site().m_mapLinning.GetCount(), 0) << "the wizard made no deck";
  CRealisedView view(*project.Input().GetManage(), project, 0);
  ASSERT_TRUE(view.bReady);
  road.LayDeckWithMiddlePiles(ClickIn(view));
  if (HasFatalFailure())
    return;
  CapturePlan(view, "deck-road-plan.png");

  road.PlaceSectionByCommand();
  ASSERT_EQ(road.Site().GetDesignSecSize(), 1);
  ASSERT_EQ(road.Site().GetDesingSec(0)->GetDanmyun()->GetRegularLinningSize(), 1)
      << "the section carries the deck";
  CDialogDriver excavation = project.Open(kExcavationPage);
  excavation.Click(IDC_FEM_RUN);
  ASSERT_EQ(road.Site().GetSoilTDMManager(0, FALSE)->m_bResult, 1);

  CKsarInputBaseDlg& designPage = project.Page(kDeckDesignPage);
  CShownPage design(project.Input(), designPage, designPage.GetIDD());
  ASSERT_TRUE(design.IsShown());
  CDialogDriver user(designPage);
  road.Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(user.Click(IDC_DECK_RECOMMEND));
  ASSERT_TRUE(user.Click(IDC_DECK_CALC_ALL));
  CGuiTestSession::Get().Pump(150);
  design.Capture("deck-road-design.png");

  CKsarCalcStd calc(&project.Root(), &road.Site(), nullptr, 0, 0);
  road.WriteWorkbook(calc);
  CWizardRoad::ExpectDeckChecksJudged(calc);
}

// The whole road on screen: the quick input with a third strut level, strut middle piles and the
// deck's members picked by clicks in plan, the first run's N.G, the members changed on the pages,
// the second run and the deck design; every check of both sides passes, as the analysis list shows.
TEST(DeckRoadGui, FromTheQuickInputThroughThePagesToADesignWhoseEveryCheckPasses)
{
  CGuiTestSession::Get();
  CWizardRoad road;
  CInputTestProject& project = road.Project();
  road.BuildSiteByWizard();
  road.AddThirdStrutLevelByWizard();
  if (HasFatalFailure())
    return;
  CRealisedView view(*project.Input().GetManage(), project, 0);
  ASSERT_TRUE(view.bReady);
  road.PlaceStrutMiddlePiles(ClickIn(view));
  road.LayDeckWithMiddlePiles(ClickIn(view));
  if (HasFatalFailure())
    return;
  CapturePlan(view, "passing-road-plan.png");

  road.PlaceSectionByCommand();
  road.RunAndDesignTheDeck();
  for (const CString& strVerdict : road.SideVerdicts())
    EXPECT_EQ(strVerdict.Find("NG\n"), 0) << strVerdict.str();
  road.RefineMembers();
  if (HasFatalFailure())
    return;
  road.RunAndDesignTheDeck();

  CKsarInputBaseDlg& excavationPage = project.Page(kExcavationPage);
  CShownPage excavation(project.Input(), excavationPage, excavationPage.GetIDD());
  ASSERT_TRUE(excavation.IsShown());
  EXPECT_EQ(road.SideVerdicts(), (std::vector<CString>{"OK", "OK"}));
  CGuiTestSession::Get().Pump(150);
  excavation.Capture("passing-road-excavation.png");
  for (LONG g = 0; g < 2; ++g)
    road.ExpectEveryCheckPasses(g);
}
