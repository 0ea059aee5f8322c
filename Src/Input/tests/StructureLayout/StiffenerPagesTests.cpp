// The stiffener and middle-pile pages: the kind from the input tree, the site settings with their
// refusals, the crossing popup and the recommendation of horizontal stiffeners as one step.
#include "InputTestProject.h"

#include "StructureLayout/DlgCrossOption.h"
#include "StructureLayout/InputLayoutMidPile.h"
#include "StructureLayout/InputLayoutStiffener.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Deck/KsarLinning.h"
#include "Fixture/SiteSupportFixture.h"
#include "MessageBox.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Script/ModalScript.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace
{

CString TextOf(CWnd& wnd, UINT nID)
{
  CString strText;
  wnd.GetDlgItem(nID)->GetWindowText(strText);
  return strText;
}

class StiffenerPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_project.WireModelToCommands();
    Site().SetLtItem(Manage().GetRootItem()->TakeLtEtt(new CVxLtEntityItem("가시설1")));
    m_user.emplace(m_project.Open(12016));
  }
  CInputLayoutStiffener& Page() { return *m_project.Input().GetDialogAs<CInputLayoutStiffener>(12016); }
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  void SelectKind(const char* pszText)
  {
    CXTTreeCtrl& tree = m_project.InputTree();
    HTREEITEM hItem = tree.InsertItem(pszText);
    tree.SelectItem(tree.InsertItem("type", hItem));
    Page().SetDataInit();
  }
  BOOL IsShown(UINT nID) { return Page().GetDlgItem(nID)->IsWindowVisible(); }
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
};

TEST_F(StiffenerPage, TheKindShowsItsSettingsAndCommands)
{
  SelectKind("수평 보강재");
  EXPECT_TRUE(IsShown(IDC_STIFF_PLACE));
  EXPECT_TRUE(IsShown(IDC_STIFF_LEN_END));
  EXPECT_FALSE(IsShown(IDC_STIFF_CROSS));
  CString strHelp;
  Page().GetCommandHelpBB(strHelp);
  EXPECT_EQ(strHelp, "버팀보 수평 보강재 선형 설치");

  SelectKind("수직 보강재");
  EXPECT_FALSE(IsShown(IDC_STIFF_PLACE));
  EXPECT_TRUE(IsShown(IDC_STIFF_CROSS));
  EXPECT_TRUE(IsShown(IDC_STIFF_CROSS_BUTTON));
  m_project.ClearJournal();
  Page().ExecuteActionBB();
  EXPECT_TRUE(m_project.Journal().empty()) << "no recommendation for vertical stiffeners";
  Page().ExecuteActionAA();
  EXPECT_EQ(m_project.Journal().back(), "StartAction 10049 \"Stiff Vert\" 0");

  m_project.InputTree().SelectItem(m_project.InputTree().InsertItem("기타"));
  m_project.ClearJournal();
  Page().ExecuteActionAA();
  EXPECT_TRUE(m_project.Journal().empty()) << "no kind: the status text only";
  Page().GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, CKsarInputBaseDlg::kNoCommandHelp);
}

TEST_F(StiffenerPage, SettingsAreStoredAndRefused)
{
  SelectKind("수평 보강재");
  ASSERT_TRUE(m_user->SelectCombo(IDC_STIFF_PLACE, "버팀보 상단"));
  EXPECT_FALSE(Site().IsHStiffnerBottom());
  m_project.Open(12016);
  EXPECT_EQ(Page().m_cbPlace.GetCurSel(), 1);

  ASSERT_TRUE(m_user->SetText(IDC_STIFF_LEN_STT, "750"));
  ASSERT_TRUE(m_user->KillFocus(IDC_STIFF_LEN_STT));
  EXPECT_DOUBLE_EQ(Site().GetHStiffnerAddLenStt(), 750.0);
  m_user->SetText(IDC_STIFF_LEN_END, "abc");
  m_user->KillFocus(IDC_STIFF_LEN_END);
  EXPECT_DOUBLE_EQ(Site().GetHStiffnerAddLenEnd(), 500.0) << "a non-number stores nothing";

  SelectKind("수직 보강재");
  for (const char* pszBad : {"12", "0", "2.5"})
  {
    SCOPED_TRACE(pszBad);
    m_user->SetText(IDC_STIFF_CROSS, pszBad);
    m_user->KillFocus(IDC_STIFF_CROSS);
    EXPECT_EQ(Site().GetVStiffPlaceType(), 5);
  }
  EXPECT_EQ(Boxes().Texts().at(Boxes().Texts().size() - 2), CDlgCrossOption::kRangeMessage);
  ASSERT_TRUE(m_user->SetText(IDC_STIFF_CROSS, "8"));
  ASSERT_TRUE(m_user->KillFocus(IDC_STIFF_CROSS));
  EXPECT_EQ(Site().GetVStiffPlaceType(), 8);
}

TEST_F(StiffenerPage, APopupNumberStoresTheCrossingPositionOkAndCancelDoNot)
{
  SelectKind("수직 보강재");
  {
    CScopedModalScript script(CDlgCrossOption::IDD,
                              [](CDialogDriver& d) { d.Click(CDlgCrossOption::kButtonIds[6]); });
    ASSERT_TRUE(m_user->Click(IDC_STIFF_CROSS_BUTTON));
  }
  EXPECT_EQ(Site().GetVStiffPlaceType(), 7);
  EXPECT_EQ(Page().m_nCrossPosition, 7);
  EXPECT_EQ(TextOf(Page(), IDC_STIFF_CROSS), "7");
  for (bool bOk : {true, false})
  {
    CScopedModalScript script(CDlgCrossOption::IDD, [bOk](CDialogDriver& d) { bOk ? d.Ok() : d.Cancel(); });
    ASSERT_TRUE(m_user->Click(IDC_STIFF_CROSS_BUTTON));
    EXPECT_EQ(Site().GetVStiffPlaceType(), 7);
  }
}

TEST_F(StiffenerPage, NeighbouringStrutsGetStiffenersAsOneStep)
{
  // Three parallel struts along x at stations 0, 2500 and 5000 mm, 2.5 m apart in y.
  ksar::test::AddSiteWall(Site(), CVector(0, -1, 10), CVector(10, -1, 10), 0.0);
  CKsarSppStep* pStep = Site().AddDataSppStep(CString());
  pStep->SetElevation(7.5);
  std::vector<CString> struts;
  for (int i = 0; i < 3; ++i)
  {
    CKsarStrut* pStrut = pStep->AddDataStrut(CString());
    pStrut->SetStation(2500.0 * i);
    auto* pEtt = new CSmartEntity(CVector(0, 2.5 * i, 7.5), CVector(10, 2.5 * i, 7.5));
    pEtt->SetSyncData(pStrut);
    pEtt->SetRfKeySppStep(pStep->GetKey());
    Site().GetLtItem()->TakeLtEtt(pEtt, "strut");
    pStrut->SetKeyEtt(pEtt->GetKey());
    struts.push_back(pStrut->GetKey());
  }
  SelectKind("수평 보강재");
  m_project.ClearJournal();
  Page().ExecuteActionBB();

  CStringArray groups;
  pStep->GetGroupNameDataHStiffner(&groups);
  EXPECT_EQ(groups.GetSize(), 2) << "the first two struts pair with their next; the last has none";
  ASSERT_GT(pStep->GetSizeDataHStiffner(), 0);
  EXPECT_EQ(Manage().GetCount(kEttKindStrutStiffHor), pStep->GetSizeDataHStiffner());
  CString strStep;
  strStep.Format("StartAction 10068 \"Create %d Object(s)\" 0 [%d objects]",
                 static_cast<int>(pStep->GetSizeDataHStiffner()),
                 static_cast<int>(pStep->GetSizeDataHStiffner()));
  EXPECT_EQ(m_project.Journal(), std::vector<CString>{strStep}) << "one undoable step";
}

// ---- the middle-pile page ------------------------------------------------------------------------

class MidPilePage : public ::testing::Test
{
protected:
  CInputLayoutMidPile& Page() { return *m_project.Input().GetDialogAs<CInputLayoutMidPile>(12017); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
};

TEST_F(MidPilePage, AZeroSpacingTakesTheFirstDeckGirderSpacing)
{
  struct Case
  {
    const char* name;
    bool bDeck;
    double dExpected;
  } cases[] = {{"a deck's girder spacing", true, 6000.0}, {"no deck keeps 0", false, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInputTestProject project;
    project.WireModelToCommands();
    CKsarObj& site = *project.Root().GetTempObj(0);
    site.m_dMidPileAutoSpacing = 0.0;
    if (c.bDeck)
    {
      project.Project().Catalogue().m_pDBDefault->GetJuhyeung(0)->m_dGirderSpace = 6000.0;
      site.AddBokgong()->SetIdxMainGirder(0);
    }
    CDialogDriver user = project.Open(12017);
    EXPECT_DOUBLE_EQ(site.m_dMidPileAutoSpacing, c.dExpected);
    EXPECT_EQ(TextOf(user.Window(), IDC_MIDPILE_SPACING), c.bDeck ? "6000" : "0");
  }
}

TEST_F(MidPilePage, SettingsAreStoredOnLeavingTheirFields)
{
  CDialogDriver user = m_project.Open(12017);
  ASSERT_TRUE(user.SetText(IDC_MIDPILE_PROTRUSION, "1500"));
  ASSERT_TRUE(user.KillFocus(IDC_MIDPILE_PROTRUSION));
  EXPECT_DOUBLE_EQ(Site().m_dMidPileProtrusion, 1500.0);
  user.SetText(IDC_MIDPILE_EMBED, "x");
  user.KillFocus(IDC_MIDPILE_EMBED);
  EXPECT_DOUBLE_EQ(Site().m_dMidPileEmbedDepth, 1500.0) << "a non-number stores nothing";

  {
    CScopedModalScript script(CDlgCrossOption::IDD,
                              [](CDialogDriver& d) { d.Click(CDlgCrossOption::kButtonIds[2]); });
    ASSERT_TRUE(user.Click(IDC_MIDPILE_CROSS_BUTTON));
  }
  EXPECT_EQ(TextOf(user.Window(), IDC_MIDPILE_CROSS), "3");
  user.SetText(IDC_MIDPILE_CROSS, "8");
  user.KillFocus(IDC_MIDPILE_CROSS);
  EXPECT_EQ(Site().GetVStiffPlaceType(), 8);
  user.SetText(IDC_MIDPILE_CROSS, "12");
  user.KillFocus(IDC_MIDPILE_CROSS);
  EXPECT_EQ(Site().GetVStiffPlaceType(), 8);

  m_project.ClearJournal();
  Page().ExecuteActionAA();
  Page().ExecuteActionBB();
  EXPECT_EQ(m_project.Journal(),
            (std::vector<CString>{"StartAction 10059 \"MidPile\" 0", "StartAction 10077 \"MidPile\" 0"}));
}

} // namespace
