// The input pane's page protocol and the navigation bar's selection, with the fake input manager
// and pages made in the recording surface's host window.
#include "Frame/InputPageHost.h"

#include "MessageRig.h"

#include "EntryLinks/InputStdLink.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using namespace ksar::test;

bool Contains(const std::vector<CString>& calls, const char* pszCall)
{
  return std::find(calls.begin(), calls.end(), CString(pszCall)) != calls.end();
}

class InputPageHost : public ::testing::Test
{
protected:
  CInputPageHost& Host() { return rig.messages.GetPageHost(); }
  CMessageRig rig;
};

TEST_F(InputPageHost, ShownPageIsMadeInsideThePaneWithoutCaptionAndLookedUpEveryTime)
{
  Host().ShowInputPage(12010);
  CFakeInputPage& page = *rig.input->m_pages[12010];
  ASSERT_NE(page.m_dialog.GetSafeHwnd(), nullptr);
  EXPECT_EQ(page.m_dialog.GetParent(), &rig.surface.m_inputHost) << "the pane's host window is the parent";
  EXPECT_EQ(page.m_pDrawingView, &rig.surface.m_view2D.m_canvas) << "the page draws into the 2-D view";
  EXPECT_EQ(rig.surface.m_pAttached, &page.m_dialog);
  EXPECT_EQ(rig.input->m_nInputMenuId, 12010U);
  EXPECT_EQ(rig.input->m_nSaveMenuId, 12010U);
  // Hiding destroys the window; the next show makes it again and attaches the new one.
  Host().ShowInputPage(12001);
  EXPECT_EQ(page.m_dialog.GetSafeHwnd(), nullptr);
  rig.surface.TakeCalls();
  Host().ShowInputPage(12010);
  EXPECT_NE(page.m_dialog.GetSafeHwnd(), nullptr);
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_TRUE(Contains(calls, "page 12010 RemoveCaptionBar"));
  EXPECT_TRUE(Contains(calls, "AttachInputPage"));
}

TEST_F(InputPageHost, OpeningTheCurrentPageOnlyShowsThePane)
{
  Host().OpenInputPage(12001);
  EXPECT_TRUE(rig.doc.m_bProjectReady);
  const std::vector<CString> first = rig.surface.TakeCalls();
  EXPECT_TRUE(Contains(first, "SelectNavigationItem 50066"));
  EXPECT_EQ(std::vector<CString>(first.end() - 2, first.end()),
            (std::vector<CString>{"ShowPane 103 1", "ActivatePane 103"}));
  Host().OpenInputPage(12001);
  EXPECT_EQ(rig.surface.TakeCalls(), (std::vector<CString>{"ShowPane 103 1", "ActivatePane 103"}));
}

// Closing the pane by its close box closes the page; the pane opens on it again.
TEST_F(InputPageHost, ClosingThePaneClosesItsPageAndReopeningShowsItAgain)
{
  Host().OpenInputPage(12010);
  CFakeInputPage& page = *rig.input->m_pages[12010];
  ASSERT_NE(page.m_dialog.GetSafeHwnd(), nullptr);
  Host().CloseShownPage();
  EXPECT_EQ(page.m_dialog.GetSafeHwnd(), nullptr) << "the page's window is gone";
  EXPECT_EQ(rig.input->GetCurrentDialog(), nullptr);
  EXPECT_EQ(rig.input->m_nInputMenuId, 12010U) << "the page to come back to";
  Host().CloseShownPage(); // nothing shown: nothing to close

  Host().OpenInputPage(rig.input->GetCurrentInputMenuID());
  EXPECT_NE(page.m_dialog.GetSafeHwnd(), nullptr) << "the page is made again";
}

// The analysis pages of a site without a design section say why they cannot act and lead to the
// page where the missing step is made; with a section they open as asked.
TEST_F(InputPageHost, AnAnalysisPageThatCannotActSaysWhyAndShowsThePageOfTheMissingStep)
{
  struct Case
  {
    const char* name;
    UINT nAsked;
    UINT nShown;
    const char* why;
  };
  const auto run = [this](const Case& c)
  {
    SCOPED_TRACE(c.name);
    const std::size_t nBefore = rig.pBox->Calls().size();
    Host().OpenInputPage(c.nAsked);
    EXPECT_EQ(rig.input->m_nInputMenuId, c.nShown);
    const std::vector<CString> all = rig.pBox->Texts();
    const std::vector<CString> texts(all.begin() + static_cast<std::ptrdiff_t>(nBefore), all.end());
    EXPECT_EQ(texts, c.why ? std::vector<CString>{c.why} : std::vector<CString>{});
  };
  run({"no site", 12052, 12007,
       "가시설이 없어 굴착단계해석을(를) 할 수 없습니다. 가시설 구성에서 가시설을 먼저 만드십시오."});
  CKsarObj& site = *rig.doc.m_pDataStd->AddTempObj();
  site.SetName("1공구");
  const Case noSection[] = {
      {"deck design", 12051, 12050,
       "1공구에 설계단면이 없어 복공설계을(를) 할 수 없습니다. 단면도설정에서 굴착부를 가로지르는 단면을 "
       "먼저 "
       "만드십시오."},
      {"excavation stages", 12052, 12050,
       "1공구에 설계단면이 없어 굴착단계해석을(를) 할 수 없습니다. 단면도설정에서 굴착부를 가로지르는 단면을 "
       "먼저 만드십시오."},
      {"the section page itself", 12050, 12050, nullptr},
      {"a layout page", 12011, 12011, nullptr},
  };
  for (const Case& c : noSection)
    run(c);
  site.AddDesignSec();
  run({"with a section", 12053, 12053, nullptr});
}

TEST_F(InputPageHost, SetupNoticeIsShownOnceWithItsFourTexts)
{
  rig.input->m_bNotice = TRUE;
  Host().OpenSetupPage(12061);
  Host().OpenSetupPage(12060);
  ASSERT_EQ(rig.pBox->Calls().size(), 1U);
  EXPECT_EQ(rig.pBox->Calls()[0].text, GetSetupNoticeText());
  EXPECT_EQ(rig.pBox->Calls()[0].type, MB_OK);
  EXPECT_FALSE(rig.input->m_bNotice);
  EXPECT_TRUE(rig.pBox->Calls()[0].text.Find("3D에는 적용 버튼을 누르는 경우에만 반영됩니다.\n\n") > 0);
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_EQ(calls.front(), "ShowView2D") << "the setup pages come with the 2-D view";
  EXPECT_TRUE(Contains(calls, "SelectNavigationItem 50072"));
}

TEST_F(InputPageHost, FitAfterAUserResizeSetsThePageSizeAgain)
{
  Host().ShowInputPage(12001);
  rig.surface.TakeCalls();
  CRect rect;
  rig.input->m_pages[12001]->m_dialog.GetWindowRect(&rect);
  const int nExpected = rect.Height() + 25;
  for (int i = 0; i < 2; ++i) // the user's resize in between is the pane's own business
  {
    Host().FitInputPane();
    CString strForced;
    strForced.Format("SetPaneTrackSize 103 250 %d 32767 %d", nExpected, nExpected);
    EXPECT_EQ(rig.surface.TakeCalls(),
              (std::vector<CString>{strForced, "RecalcPaneLayout", "SetPaneTrackSize 103 0 32 32767 32767"}));
  }
}

TEST_F(InputPageHost, ATallPageLeavesTheViewsTheirShareOfTheFrame)
{
  Host().ShowInputPage(12001);
  // A page 700 pixels high asks for a pane of 725.
  rig.input->m_pages[12001]->m_dialog.MoveWindow(0, 0, 250, 700);
  // The views keep 240 pixels or two fifths of the frame's client height, the larger.
  struct Case
  {
    int nClient;
    int nPane;
  } const kCases[] = {
      {3000, 725}, // 1200 kept, 1800 left: the page's own height
      {900, 540},  // 360 kept
      {500, 260},  // 240 kept
      {100, 32},   // never below the pane's smallest height
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.nClient);
    rig.surface.m_nClientHeight = c.nClient;
    rig.surface.TakeCalls();
    Host().FitInputPane();
    CString strForced;
    strForced.Format("SetPaneTrackSize 103 250 %d 32767 %d", c.nPane, c.nPane);
    const std::vector<CString> calls = rig.surface.TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), strForced);
  }
}

TEST_F(InputPageHost, PageThatResizedItselfFillsThePaneAgain)
{
  Host().ShowInputPage(12001);
  CWnd& page = rig.input->m_pages[12001]->m_dialog;
  page.ShowWindow(SW_SHOW);
  rig.surface.TakeCalls();
  // The pane's height may stay the same: the page is fitted to the pane all the same.
  Host().RefitInputPane();
  std::vector<CString> calls = rig.surface.TakeCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "AttachInputPage");
  EXPECT_TRUE(Contains(calls, "RecalcPaneLayout"));
  EXPECT_EQ(rig.surface.m_pAttached, &page);
  // A page not shown (still being made, or behind the drawings) is left to its showing.
  page.ShowWindow(SW_HIDE);
  rig.surface.AttachInputPage(nullptr);
  rig.surface.TakeCalls();
  Host().RefitInputPane();
  calls = rig.surface.TakeCalls();
  EXPECT_FALSE(Contains(calls, "AttachInputPage"));
  EXPECT_EQ(rig.surface.m_pAttached, nullptr);
}

TEST_F(InputPageHost, NavigationItemsOpenTheirPagesAndViews)
{
  struct Case
  {
    const char* name;
    UINT nItem;
    UINT nStoredInput;
    UINT nStoredSetup;
    BOOL bDrawingsCurrent;
    std::vector<const char*> expected;   // calls that must be there
    std::vector<const char*> unexpected; // calls that must not
  };
  // clang-format off
  const Case cases[] = {
    {"입력트리 with no page stored opens the first input page", 50066, 88888, 88888, FALSE,
     {"SetPaneTitle 102 입력트리", "SetCurrentInputMenuID 12001", "UpdateTree", "ShowView3D", "2D TakeFocus"}, {}},
    {"입력트리 opens the stored input page", 50066, 12010, 88888, FALSE, {"SetCurrentInputMenuID 12010"}, {}},
    {"세부입력 with no page stored opens the first setup page", 50072, 88888, 88888, FALSE,
     {"SetCurrentSetUpMenuID 12060", "ShowPane 103 1"}, {}},
    {"도면 leaves the pages and shows the 2-D view", 50065, 12001, 88888, FALSE,
     {"ShowPane 103 0", "SetSaveMenuID 88888", "RefreshDrawingList", "ShowView2D", "ClearQuantityTree"}, {}},
    {"도면 while the drawings are current rebuilds nothing", 50065, 12001, 88888, TRUE,
     {"ClearQuantityTree", "2D TakeFocus"}, {"RefreshDrawingList", "ShowPane 103 0", "ShowView2D"}},
    {"수량 shows the quantities over the 2-D view", 50322, 12001, 88888, FALSE,
     {"2D ShowQuantityDialog 1", "ShowPane 103 0", "SetSaveMenuID 88888", "ShowView2D", "BuildQuantityIfEmpty"},
     {"ClearQuantityTree"}},
    {"시작 only titles the pane", 50067, 12001, 88888, FALSE, {"SetPaneTitle 102 시작"}, {"ShowPane 103 1", "ShowView2D"}},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageRig fresh;
    fresh.input->m_nInputMenuId = c.nStoredInput;
    fresh.input->m_nSetupMenuId = c.nStoredSetup;
    fresh.messages.SetDrawingsCurrent(c.bDrawingsCurrent);
    const char* pszCaption = c.nItem == 50066 ? "입력트리" : c.nItem == 50067 ? "시작" : "항목";
    EXPECT_EQ(fresh.messages.OnNavigationSelect(c.nItem, pszCaption), 1);
    const std::vector<CString> calls = fresh.surface.TakeCalls();
    for (const char* pszCall : c.expected)
      EXPECT_TRUE(Contains(calls, pszCall)) << pszCall;
    for (const char* pszCall : c.unexpected)
      EXPECT_FALSE(Contains(calls, pszCall)) << pszCall;
    EXPECT_EQ(fresh.messages.GetCurrentNavigationItem(), c.nItem);
  }
  // The flag holds for one selection only.
  CMessageRig once;
  once.messages.SetDrawingsCurrent(TRUE);
  once.messages.OnNavigationSelect(50065, "도면");
  once.surface.TakeCalls();
  once.messages.OnNavigationSelect(50065, "도면");
  EXPECT_TRUE(Contains(once.surface.TakeCalls(), "RefreshDrawingList"));
  once.surface.m_pDoc = nullptr;
  EXPECT_EQ(once.messages.OnNavigationSelect(50066, "입력트리"), 0) << "nothing without a document";
}

} // namespace
