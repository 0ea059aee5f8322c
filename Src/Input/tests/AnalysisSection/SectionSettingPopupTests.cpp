// The section setting popup: the middle-pile tab's columns, a smaller count stored and shown, a
// larger count shown with the piles' own elevations (never reading past the lists), the range tab
// and the recommendations with their questions.
#include "SectionSiteFixture.h"

#include "AnalysisSection/DlgSectionSetting.h"

#include "Grid/GridDriver.h"
#include "Resources/TemplateLayout.h"
#include "Section/KsarDanmyunRecords.h"

namespace
{

using ksar::test::SectionSite;
using Popup = CDlgSectionSetting;

// Each test starts with three middle piles on the line x = 10, one synced section and the popup
// already showing it. Checks read either the stored lists through Piles() or the displayed text
// through m_popup.m_Grid, so a value that is shown but not stored is caught, and the other way
// round.
class SectionSettingPopup : public SectionSite
{
protected:
  void SetUp() override
  {
    SectionSite::SetUp();
    AddTwoWalls();
    OpenPage();
    // Three piles on the section line at y 2, 4 and 6, the middle one from 9 m down to -6 m.
    for (const double y : {2.0, 4.0, 6.0})
      AddMidPile(CVector(10.0, y, 9.0), CVector(10.0, y, y == 4.0 ? -6.0 : -5.0));
    // SyncNew runs through the page, so OpenPage has to come first. The section is the site's
    // first, which is why the popup is opened on index 0.
    m_pSection = &SyncNew(AddSectionPiece(10.0, -2.0, 10.0));
    m_popup.m_pStd = &m_project.Input();
    m_popup.ShowSection(0);
    m_popupUser.emplace(m_popup);
  }
  void TearDown() override
  {
    // The driver refers to the popup, so it is released before the popup's window is destroyed.
    m_popupUser.reset();
    m_popup.DestroyWindow();
  }
  CKsarDanmyunMidPile& Piles() { return m_pSection->GetDanmyun()->GetMidPile(); }
  CGridDriver Grid() { return m_popupUser->Grid(IDC_INPUT_GRID); }

  CKsarMapSoilAnalysis* m_pSection = nullptr;
  CDlgSectionSetting m_popup;
  std::optional<CDialogDriver> m_popupUser;
};

TEST_F(SectionSettingPopup, TheRecommendationListsThePilesOnTheSectionLineInOrder)
{
  // The answer is queued before the click, because the question is asked and answered while the
  // click is being handled.
  Boxes().AddAnswer(IDYES);
  m_popupUser->Click(IDC_SECSET_TAB_DEFAULT);
  EXPECT_EQ(Boxes().Texts(),
            std::vector<CString>{m_pSection->m_strSectionName + "의 중간파일을 기본값으로 변경합니다"});
  ASSERT_EQ(Piles().m_arrIndex.GetSize(), 3);
  // The first two piles stand at y 2 and 4, so 2 m becomes 2000. Index 1 below is the pile at y 4,
  // the only one that reaches down to -6 m.
  EXPECT_EQ(Piles().m_arrSpacing[0], 2000.0) << "plan distance to the next pile, mm";
  EXPECT_EQ(Piles().m_arrValue4[1], 9000.0) << "top";
  EXPECT_EQ(Piles().m_arrValue5[1], -6000.0) << "bottom";
  EXPECT_EQ(m_popup.m_Grid.GetColumnCount(), 6) << "three pile columns";
  EXPECT_EQ(m_popup.m_Grid.GetTextMatrix(Popup::kRowCount, Popup::kFirstPileCol + 1), "M 2");
}

TEST_F(SectionSettingPopup, ASmallerCountStoresTheFirstColumnsAndALargerOneDerivesTheElevations)
{
  Boxes().AddAnswer(IDYES);
  m_popupUser->Click(IDC_SECSET_TAB_DEFAULT);
  ASSERT_TRUE(Grid().Edit(Popup::kRowCount, 2, "2"));
  ASSERT_EQ(Piles().m_arrIndex.GetSize(), 2);
  EXPECT_EQ(m_popup.m_Grid.GetColumnCount(), 5);
  // The count now exceeds the two stored piles and also the site's three. The third column can be
  // filled from the site, while the fourth has no pile behind it, so only the list sizes and the
  // column count are checked for it.
  ASSERT_TRUE(Grid().Edit(Popup::kRowCount, 2, "4"));
  ASSERT_EQ(Piles().m_arrIndex.GetSize(), 4);
  ASSERT_EQ(Piles().m_arrValue4.GetSize(), 4) << "the five lists grow together";
  ASSERT_EQ(Piles().m_arrValue3.GetSize(), 4);
  EXPECT_EQ(m_popup.m_Grid.GetColumnCount(), 7);
  // The third column is the site's third pile again, with its own elevations.
  EXPECT_EQ(m_popup.m_Grid.GetTextMatrix(Popup::kRowCount, Popup::kFirstPileCol + 2), "M 3");
  EXPECT_EQ(m_popup.m_Grid.GetTextMatrix(Popup::kRowTop, Popup::kFirstPileCol + 2), "9000.000");
  EXPECT_EQ(m_popup.m_Grid.GetTextMatrix(Popup::kRowBottom, Popup::kFirstPileCol + 2), "-5000.000");
}

TEST_F(SectionSettingPopup, TheRangeTabStoresItsNumberAndRefusesATypo)
{
  m_popupUser->SelectTab(IDC_INPUT_TAB, Popup::kTabRange);
  ASSERT_EQ(m_popup.m_Grid.GetRowCount(), 2);
  ASSERT_TRUE(Grid().Edit(1, 1, "1500"));
  EXPECT_EQ(m_pSection->GetDanmyun()->m_dValue37, 1500.0);
  // The edit itself still goes through; it is the store that is refused, so the number stays at
  // 1500 and a message appears.
  ASSERT_TRUE(Grid().Edit(1, 1, "15x"));
  EXPECT_EQ(m_pSection->GetDanmyun()->m_dValue37, 1500.0);
  EXPECT_EQ(Boxes().Texts().back(), "숫자를 입력하십시오.");
  Boxes().AddAnswer(IDNO);
  m_popupUser->Click(IDC_SECSET_ALL_DEFAULT);
  EXPECT_EQ(m_pSection->GetDanmyun()->m_dValue37, 1500.0) << "No keeps it";
  Boxes().AddAnswer(IDYES);
  m_popupUser->Click(IDC_SECSET_ALL_DEFAULT);
  EXPECT_EQ(m_pSection->GetDanmyun()->m_dValue37, 2000.0);
  // The range tab is showing and no pile was stored in this test, yet Yes also fills the
  // middle-pile lists: this button covers both tabs.
  EXPECT_EQ(Piles().m_arrIndex.GetSize(), 3);
}

TEST_F(SectionSettingPopup, ThePagesApplyStoresWhatThePopupShows)
{
  // This is the page's own popup, not m_popup. Its cell is written directly instead of through the
  // grid driver, which leaves the Apply click as the step that must store 2750.
  Page().m_dlgSetting.m_pStd = &m_project.Input();
  Page().m_dlgSetting.ShowSection(0);
  Page().m_dlgSetting.m_nTab = Popup::kTabRange;
  Page().m_dlgSetting.SetGridData();
  Page().m_dlgSetting.m_Grid.SetTextMatrix(1, 1, "2750");
  m_user->Click(IDC_BUTTON_APPLY);
  EXPECT_EQ(m_pSection->GetDanmyun()->m_dValue37, 2750.0);
  // TearDown destroys only m_popup, so the page's popup is closed here.
  Page().m_dlgSetting.DestroyWindow();
}

TEST_F(SectionSettingPopup, EnterMovesOnThroughTheGridAndNeverClosesThePopup)
{
  // Passes an Enter key press to the popup and returns the key the message holds afterwards, which
  // shows what Enter was turned into.
  const auto translate = [&](HWND hWnd)
  {
    MSG msg{};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    m_popup.PreTranslateMessage(&msg);
    return static_cast<UINT>(msg.wParam);
  };
  m_popup.m_Grid.SetFocusCell(Popup::kRowSpacing, m_popup.m_Grid.GetColumnCount() - 1);
  EXPECT_EQ(translate(m_popup.m_Grid.GetSafeHwnd()), static_cast<UINT>(VK_TAB)) << "the last column";
  m_popup.m_Grid.SetFocusCell(Popup::kRowSpacing, 1);
  EXPECT_EQ(translate(m_popup.m_Grid.GetSafeHwnd()), static_cast<UINT>(VK_RIGHT));
  EXPECT_EQ(translate(m_popup.GetDlgItem(IDC_SECSET_SECTIONS)->GetSafeHwnd()), static_cast<UINT>(VK_TAB));
  EXPECT_TRUE(m_popup.IsWindowVisible()) << "Enter never closes the popup";
}

TEST_F(SectionSettingPopup, StoredPilesWithoutElevationsTakeTheirSitePiles)
{
  // The site routine after every store: a pile stored with both elevations 0 takes its site pile's.
  Boxes().AddAnswer(IDYES);
  m_popupUser->Click(IDC_SECSET_TAB_DEFAULT);
  // After this edit only the top is 0 and the bottom is still -6000, so nothing is refilled yet.
  // The next edit makes both 0, and the site pile's 9000 and -6000 come back.
  ASSERT_TRUE(Grid().Edit(Popup::kRowTop, Popup::kFirstPileCol + 1, "0"));
  ASSERT_TRUE(Grid().Edit(Popup::kRowBottom, Popup::kFirstPileCol + 1, "0"));
  EXPECT_EQ(Piles().m_arrValue4[1], 9000.0);
  EXPECT_EQ(Piles().m_arrValue5[1], -6000.0);
  ASSERT_TRUE(Grid().Edit(Popup::kRowTop, Popup::kFirstPileCol, "8500"));
  EXPECT_EQ(Piles().m_arrValue4[0], 8500.0) << "a stored elevation stays";
  // An index past the site's piles keeps its zeros.
  Piles().m_arrIndex[2] = 7.0;
  Piles().m_arrValue4[2] = Piles().m_arrValue5[2] = 0.0;
  // The lists above were changed directly, without a store through the popup, so the routine is
  // called by hand. Its argument is the section's index.
  Site().GetDanmyeonBearingBeamPoint(0);
  EXPECT_EQ(Piles().m_arrValue4[2], 0.0);
  Site().GetDanmyeonBearingBeamPoint(5); // no such section: nothing
}

} // namespace
