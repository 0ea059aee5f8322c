// The deck-member pages: the deck middle-pile and stiffener dimensions go into the site (a non-number
// is refused), each page's command runs on its own site, and the stiffener page picks its command
// from the input-tree selection.
#include "InputTestProject.h"

#include "StructureLayout/Deck/InputLiningDeckMembers.h"

#include "Command/CmdManage.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Tree/XTTreeCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace
{

// Opens the deck-member pages one at a time by menu id and checks what they exchange with the site
// and which commands they start. Open must come before Edit, since it creates the driver that
// types into the fields, and it clears the journal so that a test sees only the commands it
// triggers itself. Values the page should show are put into the site before Open.
class DeckMemberPages : public ::testing::Test
{
protected:
  CCmdManage& Manage() { return m_project.Manage(); }
  CKsarObj& Site() { return *m_project.Root().GetTempObj(0); }
  template <class TPage> TPage& Open(UINT nMenuId)
  {
    m_user.emplace(m_project.Open(nMenuId));
    m_project.ClearJournal();
    // The type must fit the page behind the menu id. A common base such as CInputLiningMemberPage
    // serves when one loop visits several pages.
    return *m_project.Input().GetDialogAs<TPage>(nMenuId);
  }
  void Edit(UINT nID, const CString& text)
  {
    m_user->SetText(nID, text);
    // The text is stored when the field loses focus, so typing alone would leave the site
    // unchanged.
    m_user->KillFocus(nID);
  }

  CInputTestProject m_project;
  std::optional<CDialogDriver> m_user;
  // Installed for the whole test, so a refusal message is recorded instead of waiting for a user.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
};

TEST_F(DeckMemberPages, TheMiddlePileDimensionsAreTheSitesAndANonNumberIsRefused)
{
  Site().m_dMidPileProtrusion = 700.0;
  Site().m_dMidPileEmbedDepth = 1800.0;
  auto& page = Open<CInputLiningMidPile>(12025);
  EXPECT_DOUBLE_EQ(page.GetProtrusion(), 700.0);
  EXPECT_DOUBLE_EQ(page.GetEmbed(), 1800.0);

  Edit(IDC_DECKPILE_PROTRUSION, "650");
  Edit(IDC_DECKPILE_EMBED, "2100");
  EXPECT_DOUBLE_EQ(Site().GetLMidPileProtrusion(), 650.0);
  EXPECT_DOUBLE_EQ(Site().GetLMidPileUnderDepth(), 2100.0);

  Edit(IDC_DECKPILE_EMBED, "abc");
  // The refused text leaves the last good value, 2100, rather than 0 or the initial 1800.
  EXPECT_DOUBLE_EQ(Site().GetLMidPileUnderDepth(), 2100.0);
}

TEST_F(DeckMemberPages, TheStiffenerProtrusionIsTheSites)
{
  Site().m_dMidPileStiffProtrusion = 300.0;
  auto& page = Open<CInputLiningMidPileStiffener>(12026);
  EXPECT_DOUBLE_EQ(page.GetProtrusion(), 300.0);
  Edit(IDC_PILESTIFF_PROTRUSION, "450");
  EXPECT_DOUBLE_EQ(Site().m_dMidPileStiffProtrusion, 450.0);
}

TEST_F(DeckMemberPages, EachCommandRunsOnThePagesSite)
{
  struct Case
  {
    UINT nMenuId;
    const char* pszJournal;
  };
  for (const Case& c : {Case{12023, "StartAction 10050 \"Girder Bracing\" 0"},
                        Case{12024, "StartAction 10058 \"UserLinning\" 0"},
                        Case{12025, "StartAction 10055 \"복공용 중간파일 생성\" 0"}})
  {
    SCOPED_TRACE(c.nMenuId);
    auto& page = Open<CInputLiningMemberPage>(c.nMenuId);
    // Another site is made current first. The check below can then pass only if the page itself
    // sets its own site before the command starts.
    Manage().SetTemp(m_project.Root().GetTempObj(1));
    page.ExecuteActionAA();
    EXPECT_EQ(Manage().GetTemp(), &Site());
    // Open cleared the journal in this round, so exactly one entry is expected for each page.
    EXPECT_EQ(m_project.Journal(), std::vector<CString>{c.pszJournal});
  }
}

TEST_F(DeckMemberPages, TheStiffenerPageTakesItsCommandFromTheTreeSelection)
{
  auto& page = Open<CInputLiningMidPileStiffener>(12026);
  CXTTreeCtrl& tree = m_project.InputTree();
  HTREEITEM hOther = tree.InsertItem("중간파일 설정");
  HTREEITEM hStiff = tree.InsertItem(CInputLiningMidPileStiffener::kStiffenerItem);
  HTREEITEM hBracing = tree.InsertItem(CInputLiningMidPileStiffener::kBracingItem);
  HTREEITEM hType = tree.InsertItem("H-300x300x10x15", hBracing);
  EXPECT_EQ(page.GetParentIdxSelectItem(hStiff), 0);
  // The selected type is a child of the bracing item, so the answer 1 comes from its parent. An
  // item that belongs to neither group gives -1.
  EXPECT_EQ(page.GetParentIdxSelectItem(hType), 1);
  EXPECT_EQ(page.GetParentIdxSelectItem(hOther), -1);

  CString strHelp;
  tree.SelectItem(hStiff);
  page.ExecuteActionAA();
  page.GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, "중간파일 보강재 설치");
  tree.SelectItem(hType);
  page.ExecuteActionAA();
  page.GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, "중간파일 브레이싱 설치");
  // With an unrelated item selected no command starts, which is why three calls leave just two
  // journal entries.
  tree.SelectItem(hOther);
  page.ExecuteActionAA();
  page.GetCommandHelpAA(strHelp);
  EXPECT_EQ(strHelp, "관련 명령이 없습니다.");
  EXPECT_EQ(m_project.Journal(), (std::vector<CString>{"StartAction 10056 \"MidPileStiffner\" 0",
                                                       "StartAction 10093 \"MidPileBracing\" 0"}));
}

} // namespace
