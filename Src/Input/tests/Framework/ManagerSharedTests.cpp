// The manager's shared operations: drawing scales, the site and deck combos, the section kind of a
// catalogue name, the analysis file names and the marking of pages as used.
#include "InputTestProject.h"

#include "Fixture/SiteSupportFixture.h"

#include "KsarInputBaseDlg.h"

#include "Controls/ComboBox.h"
#include "Deck/KsarLinning.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Every test gets its own project and manager, so current pages, indexes and flags changed in one
// test do not reach the next.
class InputManagerShared : public ::testing::Test
{
protected:
  CKsarInputStd& Input() { return m_project.Input(); }
  // Three sites, which the tests below count on: site indexes run from 0 to 2, and the site combo
  // must have three entries.
  CInputTestProject m_project{3};
};

TEST_F(InputManagerShared, ScalesAreClampedAndKeptPerPage)
{
  EXPECT_EQ(Input().GetScaleInputDialog(), 100.0) << "no current page";
  EXPECT_EQ(Input().IncreaseScaleInputDialog(0), 100.0);
  EXPECT_FALSE(Input().IsScaleInputDialog());
  Input().SetScaleInputDialog(300.0); // no current page: nothing stored

  Input().SetCurrentDialog(&m_project.Page(12001));
  EXPECT_TRUE(Input().IsScaleInputDialog());
  EXPECT_EQ(Input().GetScaleInputDialog(), 100.0) << "a page never scaled starts at its default";
  struct Case
  {
    const char* name;
    double dSet;
    double dStored;
  };
  // Stored values stay within 10 to 500. Not-a-number compares false with both bounds, so a plain
  // pair of comparisons could let it through; it has to end at the lower bound instead.
  const Case cases[] = {{"below the range", 5.0, 10.0},
                        {"above the range", 900.0, 500.0},
                        {"not a number", std::numeric_limits<double>::quiet_NaN(), 10.0},
                        {"inside the range", 250.0, 250.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Input().SetScaleInputDialog(c.dSet);
    EXPECT_EQ(Input().GetScaleInputDialog(), c.dStored);
  }
  Input().SetScaleInputDialog(100.0);
  // One step is 10, and a nonzero argument triples it: 100 becomes 130 here, and the single step
  // down below gives 120.
  EXPECT_EQ(Input().IncreaseScaleInputDialog(1), 130.0) << "Ctrl takes three steps";
  EXPECT_EQ(Input().GetScaleInputDialog(), 130.0);
  EXPECT_EQ(Input().DecreaseScaleInputDialog(0), 120.0);
  Input().SetScaleInputDialog(500.0);
  // The return value and the stored scale part at the limit: 500 + 10 returns 510 while 500 is
  // kept. Code that needs the scale in effect has to read it back with GetScaleInputDialog.
  EXPECT_EQ(Input().IncreaseScaleInputDialog(0), 510.0) << "the sum is returned unclamped";
  EXPECT_EQ(Input().GetScaleInputDialog(), 500.0);

  // Another page has its own scale; the first keeps its own.
  Input().SetCurrentDialog(&m_project.Page(12004));
  EXPECT_EQ(Input().GetScaleInputDialog(), 100.0);
  Input().SetCurrentDialog(&m_project.Page(12001));
  EXPECT_EQ(Input().GetScaleInputDialog(), 500.0);
}

TEST_F(InputManagerShared, SiteComboListsEverySiteAndResetsAnIndexOutOfRange)
{
  CComboBox combo;
  ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), nullptr, 1));
  // With three sites, index 5 is out of range and falls back to 0. Index 2 further down is the
  // last valid one and is kept.
  Input().m_nCurTempObj = 5;
  Input().SetTempCombo(&combo);
  ASSERT_EQ(combo.GetCount(), 3);
  CString text;
  combo.GetLBText(0, text);
  // The entry shows a number counted from 1, then the site's name, so site 0 appears as 가시설 1.
  EXPECT_EQ(text, "가시설 1 : " + m_project.Root().GetTempObj(0)->GetName());
  EXPECT_EQ(Input().m_nCurTempObj, 0);
  EXPECT_EQ(combo.GetCurSel(), 0);
  Input().m_nCurTempObj = 2;
  Input().SetTempCombo(&combo);
  EXPECT_EQ(combo.GetCount(), 3) << "the combo is emptied first";
  EXPECT_EQ(combo.GetCurSel(), 2);
  // A null combo has to be accepted; the check is simply that the call returns.
  Input().SetTempCombo(nullptr);
}

// GetLinningKey reads the deck combo of the current page, so the test gives the page one.
TEST_F(InputManagerShared, DecksOfEqualNamesKeepTheirOwnKeys)
{
  CKsarObj& site = *m_project.Root().GetTempObj(0);
  CKsarLinning* pFirst = site.AddBokgong();
  CKsarLinning* pSecond = site.AddBokgong();
  pFirst->SetLinningName("복공 A");
  pSecond->SetLinningName("복공 A");
  // Both decks carry the same name, so only the key can tell them apart. If the keys were equal,
  // the comparisons below would pass without showing which deck was chosen.
  ASSERT_NE(pFirst->GetKey(), pSecond->GetKey());

  CKsarInputBaseDlg& page = m_project.Page(12001);
  m_project.Open(12001);
  CComboBox combo;
  // The parent page and the control id together make this the deck combo of the current page. The
  // page is opened first because a child control needs an existing parent window.
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &page, IDC_INPUT_COMBO_BOK));
  // Index 7 is past the two decks, so filling the combo must bring it back to 0.
  Input().m_nCurLinning = 7;
  Input().SetLinningCombo(&combo);
  EXPECT_EQ(combo.GetCount(), 2);
  EXPECT_EQ(Input().m_nCurLinning, 0);
  EXPECT_EQ(Input().GetLinningKey(), pFirst->GetKey());
  Input().m_nCurLinning = 1;
  EXPECT_EQ(Input().GetLinningKey(), pSecond->GetKey());
  Input().m_nCurLinning = 2;
  EXPECT_TRUE(Input().GetLinningKey().IsEmpty()) << "an index past the decks";
  combo.DestroyWindow();
  // Index 0 is valid again, so the empty key can only come from the destroyed combo and not from
  // the index.
  Input().m_nCurLinning = 0;
  EXPECT_TRUE(Input().GetLinningKey().IsEmpty()) << "the page has no deck combo";
}

TEST(InputManagerImportType, SectionKindOfACatalogueName)
{
  // The kind follows the leading letter, and for L also the two legs: 100x100 is equal and gives
  // 2, 90x75 is unequal and gives 3. The ㄷ shape gives 4, and the other names give 0. The × sign
  // must separate sizes just as x does, and an L without sizes counts as 2.
  struct Case
  {
    const char* name;
    int nKind;
  };
  // clang-format off
  const Case cases[] = {
      {"L-100x100x10", 2}, {"L-90x75x9", 3}, {"ㄷ-150x75x6.5x10", 4}, {"H-300x300x10x15", 0},
      {"None_", 0}, {"T-150x300x6.5x9", 0}, {"L-100×100×10", 2}, {"L-90×75×9", 3}, {"", 0}, {"L-", 2},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(CKsarInputStd::ImportType(c.name), c.nKind) << c.name;
}

TEST_F(InputManagerShared, AnalysisFileNames)
{
  CKsarObj& site = *m_project.Root().GetTempObj(0);
  // The blank is deliberate: the expected file names contain Site1, so blanks are dropped from the
  // site name.
  site.SetName("Site 1");
  // While this is FALSE, a picked result file may replace the built name. The end of the test
  // turns it on to show the opposite.
  site.m_bUseDavor = FALSE;
  CInputDocumentStub& doc = m_project.Document();
  struct Case
  {
    const char* name;
    const char* pszPath;
    // A plain function pointer, so each case can call a different name function with its own
    // arguments. The lambdas must not capture anything, which is why the manager and the site are
    // passed in.
    CString (*fn)(const CKsarInputStd&, const CKsarObj&);
    const char* pszPicked;
    // The two indexes are counted from 0 but written from 1: 0 and 1 give 단면1-2, 2 and 0 give
    // 단면3-1. The construction stage adds _시공단계 before the extension.
    const char* pszExpected;
  };
  // clang-format off
  const Case cases[] = {
      {"an unsaved project starts with the separator", "",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemFileName(&s, 0, 1, FALSE); }, "", "_Site1_단면1-2.dat"},
      {"the extension of the project file is cut", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemFileName(&s, 0, 1, FALSE); }, "", "/job/A_Site1_단면1-2.dat"},
      {"construction stage", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemFileName(&s, 2, 0, TRUE); }, "", "/job/A_Site1_단면3-1_시공단계.dat"},
      {"a dot in a folder name is no extension", "/job/v1.2/A",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemFileName(&s, 0, 0, FALSE); }, "", "/job/v1.2/A_Site1_단면1-1.dat"},
      {"result without the picked file", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemOutFileName(&s, 0, 0, FALSE, FALSE); }, "/pick/R.out", "/job/A_Site1_단면1-1.out"},
      {"result with the picked file", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemOutFileName(&s, 0, 0, TRUE, FALSE); }, "/pick/R.out", "/pick/R.out"},
      {"totals with nothing picked", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemTotFileName(&s, 0, 0, TRUE, FALSE); }, "", "/job/A_Site1_단면1-1.tot"},
      {"totals with the picked file", "/job/A.nvk",
       [](const CKsarInputStd& in, const CKsarObj& s) { return in.GetFemTotFileName(&s, 0, 0, TRUE, FALSE); }, "/pick/R.out", "/pick/R.out"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    doc.m_strPath = c.pszPath;
    // Set in every round, also when empty, so a file picked in one case does not carry over into
    // the next.
    Input().SetDavorOutFile(c.pszPicked);
    EXPECT_EQ(c.fn(Input(), site), c.pszExpected);
  }
  // A site that runs the analysis itself always uses the built name.
  site.m_bUseDavor = TRUE;
  doc.m_strPath = "/job/A.nvk";
  Input().SetDavorOutFile("/pick/R.out");
  // The same call as in the case with the picked file; only the site's flag differs, and
  // /pick/R.out gives way to the built name.
  EXPECT_EQ(Input().GetFemOutFileName(&site, 0, 0, TRUE, FALSE), "/job/A_Site1_단면1-1.out");
  // Separators in a site name never make another folder.
  site.SetName("A/B\\C");
  // The separators are removed, not replaced: A/B\C becomes ABC.
  EXPECT_EQ(Input().GetFemFileName(&site, 0, 0, FALSE), "/job/A_ABC_단면1-1.dat");
}

TEST_F(InputManagerShared, UseFlagRangeMarksTheWorkflowPagesAndEverySitesStates)
{
  for (INT_PTR i = 0; i < Input().GetDialogSize(); ++i)
    Input().GetDialogAt(i)->SetUsedFlag(FALSE);
  // Both ends are included: 12053 is a page and must be marked. Ids inside the range without a
  // page, such as 12009, are passed over.
  Input().SetUseFlagRange(12001, 12053);
  int nMarked = 0;
  for (INT_PTR i = 0; i < Input().GetDialogSize(); ++i)
  {
    const CKsarInputBaseDlg* pPage = Input().GetDialogAt(i);
    const BOOL bWorkflow = pPage->GetMenuID() >= 12001 && pPage->GetMenuID() <= 12053;
    EXPECT_EQ(pPage->IsUsedFlag(), bWorkflow) << pPage->GetMenuID();
    nMarked += pPage->IsUsedFlag() ? 1 : 0;
  }
  // 32 is the 59 registered pages less the 27 member-type pages. The number guards against a range
  // that marks nothing, or a table that has lost pages.
  EXPECT_EQ(nMarked, 32);
  // The state keys are numbers of their own, not the menu ids passed in. Keys 13001 to 13031 must
  // be cleared in every site, while 13000 and 13032, just outside, still report their first
  // default.
  for (INT_PTR s = 0; s < m_project.Root().GetTempObjSize(); ++s)
    for (LONG nKey = 13000; nKey <= 13032; ++nKey)
      EXPECT_EQ(m_project.Root().GetTempObj(static_cast<int>(s))->IsFirstDefault(nKey),
                nKey < 13001 || nKey > 13031 ? TRUE : FALSE)
          << "site " << s << " state " << nKey;
}

// Once a site holds walls, the later steps can act or say what they lack: every workflow page opens,
// the member-type pages and the sites' default states are left alone. Without a wall nothing opens.
TEST_F(InputManagerShared, ALaidOutProjectOpensEveryWorkflowPage)
{
  const auto usedPages = [this]
  {
    std::vector<UINT> used;
    for (INT_PTR i = 0; i < Input().GetDialogSize(); ++i)
      if (Input().GetDialogAt(i)->IsUsedFlag())
        used.push_back(Input().GetDialogAt(i)->GetMenuID());
    return used;
  };
  // Only 12007 is marked, so that the next check can tell a call that leaves the flags alone from
  // one that clears them all.
  for (INT_PTR i = 0; i < Input().GetDialogSize(); ++i)
    Input().GetDialogAt(i)->SetUsedFlag(Input().GetDialogAt(i)->GetMenuID() == 12007);
  Input().OpenWorkflowPages();
  EXPECT_EQ(usedPages(), std::vector<UINT>{12007}) << "no site has a wall yet";

  // The wall goes into the last of the three sites only, so one site with a wall is enough and the
  // search may not stop at site 0.
  ksar::test::AddSiteWall(*m_project.Root().GetTempObj(2), CVector(0, 0, 10), CVector(10, 0, 10));
  Input().OpenWorkflowPages();
  const std::vector<UINT> used = usedPages();
  EXPECT_EQ(used.size(), 32u);
  // Page ids are unique, so 32 used pages that all lie in this range are exactly the workflow
  // pages.
  for (UINT nId : used)
    EXPECT_TRUE(nId >= 12001 && nId <= 12053) << nId;
  EXPECT_TRUE(Input().IsEnableDialog(12050)) << "단면도설정";
  EXPECT_TRUE(Input().IsEnableDialog(12052)) << "굴착단계해석";
  // This is where the call differs from SetUseFlagRange, which clears these states. Here even the
  // site with the wall keeps its first defaults.
  for (LONG nKey = 13001; nKey <= 13031; ++nKey)
    EXPECT_TRUE(m_project.Root().GetTempObj(2)->IsFirstDefault(nKey)) << nKey;
}
} // namespace
