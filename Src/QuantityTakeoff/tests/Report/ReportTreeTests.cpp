// The report's node lists per kind, the tree the pane fills from them, and the output checks.
#include "Report/ReportFixture.h"

#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// The quantity site (site 0) beside a second site without members: every kind's nodes with the
// titles, levels, types, checks, page options, site indexes and lists of the report's kind table.
// Basis nodes of groups without records are gone; their summary nodes (one blank row) stay.
TEST(BMReportNodes, EveryKindOnTheQuantitySite)
{
  CReportFixture f(2);
  f.ComputeAndBuild();
  // An expected line reads title, level, type, check, page option, site index, lists. "가시설1 - 흙막이공
  // 산출근거|2|0|1|1|0|DBRO" is a level 2 basis node, checked, with page option 1, for site 0. Types
  // are -1 for a heading, 0 basis, 1 summary and 2 account; site -1 means the node carries no
  // site.
  const std::string project = std::string(f.project.Root().m_strProject[0].GetString());
  // clang-format off
  const std::string expected[CKsarOutBMDlg::kKinds] = {
    project + " - 총괄수량집계|0|1|1|1|-1|S\n"
    "가시설1 - 전체 수량집계|1|1|1|1|0|SRO\n"
    "가시설2 - 전체 수량집계|1|1|1|1|1|SRO\n",
    "흙막이공|0|-1|1|1|-1|\n"
    "가시설1 - 흙막이공 수량집계표|1|1|1|1|-1|S\n"
    "가시설1 - 흙막이공 산출근거|2|0|1|1|0|DBRO\n"
    "가시설2 - 흙막이공 수량집계표|1|1|1|1|-1|S\n"
    "복공|0|-1|1|1|-1|\n"
    "가시설1 - 복공 수량집계표|1|1|1|1|-1|S\n"
    "가시설1 - 복공 산출근거|2|0|1|1|0|DBRO\n"
    "가시설2 - 복공 수량집계표|1|1|1|1|-1|S\n",
    "강재집계|0|-1|1|1|-1|\n"
    "인발강재|1|-1|1|1|-1|\n"
    "가시설1 - 인발강재 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - 인발강재 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - 인발강재 수량집계표|2|1|1|1|-1|S\n"
    "매몰강재|1|-1|1|1|-1|\n"
    "가시설1 - 매몰강재 수량집계표|2|1|1|1|-1|S\n"
    "가시설2 - 매몰강재 수량집계표|2|1|1|1|-1|S\n",
    // Without grouting quantities only the C.I.P and S.C.W nodes come under the heading.
    "지반보강공|0|-1|1|1|-1|\n"
    "C.I.P|1|-1|1|1|-1|\n"
    "가시설1 - C.I.P 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - C.I.P 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - C.I.P 수량집계표|2|1|1|1|-1|S\n"
    "S.C.W|1|-1|1|1|-1|\n"
    "가시설1 - S.C.W 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - S.C.W 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - S.C.W 수량집계표|2|1|1|1|-1|S\n",
    "EA&RB&TC|0|-1|1|1|-1|\n"
    "Earth Anchor 공|1|-1|1|1|-1|\n"
    "가시설1 - Earth Anchor 공 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - Earth Anchor 공 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - Earth Anchor 공 수량집계표|2|1|1|1|-1|S\n"
    "Rock Bolt 공|1|-1|1|1|-1|\n"
    "가시설1 - Rock Bolt 공 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - Rock Bolt 공 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - Rock Bolt 공 수량집계표|2|1|1|1|-1|S\n"
    "TIE CABLE 공|1|-1|1|1|-1|\n"
    "가시설1 - TIE CABLE 공 수량집계표|2|1|1|1|-1|S\n"
    "가시설1 - TIE CABLE 공 산출근거|3|0|1|1|0|DBRO\n"
    "가시설2 - TIE CABLE 공 수량집계표|2|1|1|1|-1|S\n",
    // The earthwork basis node has no figure page; the account carries the site.
    "토공 총괄 집계표|0|-1|1|1|-1|\n"
    "가시설1 - 토공 집계표|1|1|1|1|-1|S\n"
    "가시설1 - 토공 산출근거|2|0|1|2|0|DBRO\n"
    "가시설1 - 토공량 계산|2|2|1|1|0|O\n"
    "가시설2 - 토공 집계표|1|1|1|1|-1|S\n"
    "가시설2 - 토공량 계산|2|2|1|1|1|O\n",
    "계측|0|-1|1|1|-1|\n"
    "가시설1 - 계측 집계표|2|1|1|1|-1|S\n"
    "가시설2 - 계측 집계표|2|1|1|1|-1|S\n",
  };
  // clang-format on
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    SCOPED_TRACE(k);
    // The whole dump is compared as one text, so an extra, missing or reordered node fails as
    // surely as a wrong field.
    EXPECT_EQ(DumpNodes(*f.pDlg->GetArrBMTreeInfo(k)), expected[k]);
  }
  // The lists are the site's and the root's own.
  const CKsarOutBMObj* pSite = f.root.GetTempOutBMObj(0);
  // Entry 2 follows the heading and the first site's summary, so it is site 0's basis.
  const BMTREE_INFO& basis = *f.pDlg->GetArrBMTreeInfo(1)->GetAt(2);
  // Addresses are compared, not contents: a node refers to lists owned elsewhere. Once those lists
  // are replaced, the nodes must be built again before use.
  EXPECT_EQ(basis.pArrBMData, f.root.GetTempOutBMObj(0)->GetBMDataList(0));
  EXPECT_EQ(basis.pArrBMString, pSite->GetStringList(0));
  EXPECT_EQ(basis.pArrBMSumStringRef, pSite->GetSumStringList(1));
  EXPECT_EQ(f.pDlg->GetArrBMTreeInfo(0)->GetAt(0)->pArrBMSumString, &f.root.m_arrBMSumString[0]);
  EXPECT_EQ(f.pDlg->GetArrBMTreeInfo(5)->GetAt(1)->pArrBMSumString, &f.root.m_arrBMSumString[23]);
}

TEST(BMReportNodes, WithoutSitesOnlyHeadingsAndTheProjectSummary)
{
  CReportFixture f(0);
  f.ComputeAndBuild();
  // A row shorter than four ends with nullptr. The anchor row uses all four places and has no
  // terminator, so the loop below needs its n < 4 bound as well. Row 0 is a filler, since kind 0
  // has no heading and is checked separately. C.I.P and S.C.W are absent: their headings do not
  // appear without a site.
  const char* const headings[CKsarOutBMDlg::kKinds][4] = {
      {nullptr},
      {"흙막이공", "복공", nullptr},
      {"강재집계", "인발강재", "매몰강재", nullptr},
      {"지반보강공", nullptr},
      {"EA&RB&TC", "Earth Anchor 공", "Rock Bolt 공", "TIE CABLE 공"},
      {"토공 총괄 집계표", nullptr},
      {"계측", nullptr}};
  for (LONG k = 1; k < CKsarOutBMDlg::kKinds; ++k)
  {
    SCOPED_TRACE(k);
    const CBMTreeInfoList& list = *f.pDlg->GetArrBMTreeInfo(k);
    INT_PTR n = 0;
    for (; n < 4 && headings[k][n]; ++n)
    {
      // Fatal, because the next lines index the list at n.
      ASSERT_LT(n, list.GetSize());
      EXPECT_EQ(list[n]->strTitle, headings[k][n]);
      EXPECT_EQ(list[n]->nType, BMTREE_INFO::kHeading);
    }
    // After the loop n is the number of expected headings, so equality rules out further nodes.
    EXPECT_EQ(list.GetSize(), n);
  }
  // The project summary of a project without sites is one blank row: the node stays, shown as empty.
  const CBMTreeInfoList& sum = *f.pDlg->GetArrBMTreeInfo(0);
  ASSERT_EQ(sum.GetSize(), 1);
  EXPECT_EQ(sum[0]->nType, BMTREE_INFO::kSummary);
  EXPECT_TRUE(f.pDlg->CheckEmptyTreeInfoSum(sum[0]));
}

TEST(BMReportNodes, KindsOutsideTheTableAndAMissingRootGiveNothing)
{
  CReportFixture f(1);
  // The kinds run from 0 to 6. One past either end gives null rather than an empty list, so a
  // caller with an unchecked kind must test the pointer.
  EXPECT_EQ(f.pDlg->GetArrBMTreeInfo(7), nullptr);
  EXPECT_EQ(f.pDlg->GetArrBMTreeInfo(-1), nullptr);
  // A dialog with no root still has its lists, and they are empty. Computing returns 0, the same
  // result as a refusal, and the progress scale is 0.
  CKsarOutBMDlg unlinked;
  unlinked.InitBMTreeInfo();
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
    EXPECT_EQ(unlinked.GetArrBMTreeInfo(k)->GetSize(), 0);
  EXPECT_EQ(unlinked.CreateBM(0), 0);
  EXPECT_EQ(unlinked.GetSizeCalcBM(), 0);
}

TEST(BMReportNodes, ErasingKeepsHeadingsAccountsAndNodesWithData)
{
  // These lists are declared before the node list, so they outlive the nodes that point to them.
  CBMStringList oneLine, twoLines;
  oneLine.Add(new CBMString);
  twoLines.Add(new CBMString);
  twoLines.Add(new CBMString);
  CBMSumStringList noRows, oneRow;
  oneRow.Add(new CBMSumString);
  struct Case
  {
    const char* title;
    int nType;
    const CBMStringList* pBasis;
    const CBMSumStringList* pSum;
    bool bKept;
  };
  // The limits differ by type: a basis needs at least two lines, while a summary is kept from one
  // row on, even a blank one. Headings and accounts stay without any list.
  const Case cases[] = {
      {"heading", BMTREE_INFO::kHeading, nullptr, nullptr, true},
      {"basis without list", BMTREE_INFO::kBasis, nullptr, nullptr, false},
      {"basis of one line", BMTREE_INFO::kBasis, &oneLine, nullptr, false},
      {"basis of two lines", BMTREE_INFO::kBasis, &twoLines, nullptr, true},
      {"summary without list", BMTREE_INFO::kSummary, nullptr, nullptr, false},
      {"summary without rows", BMTREE_INFO::kSummary, nullptr, &noRows, false},
      {"summary of one row", BMTREE_INFO::kSummary, nullptr, &oneRow, true},
      {"account", BMTREE_INFO::kAccount, nullptr, nullptr, true},
  };
  CBMTreeInfoList list;
  for (const Case& c : cases)
  {
    auto* p = new BMTREE_INFO;
    p->strTitle = c.title;
    p->nType = c.nType;
    // The node borrows lists that live on the stack here, so destroying a node must not delete
    // them.
    p->pArrBMString = c.pBasis;
    p->pArrBMSumString = c.pSum;
    list.Add(p);
  }
  CKsarOutBMDlg::EraseBMTreeInfoNonData(list);
  INT_PTR n = 0;
  // The expected survivors are walked in their original order, with n as the position in the
  // shortened list. Erasing must therefore keep the order as well as the right nodes.
  for (const Case& c : cases)
  {
    if (!c.bKept)
      continue;
    ASSERT_LT(n, list.GetSize());
    EXPECT_EQ(list[n++]->strTitle, c.title);
  }
  EXPECT_EQ(list.GetSize(), n);
}

// A hand-made kind 0 list with the given levels and checks, made current.
void FillKind(CKsarOutBMDlg& dlg, LONG nKind, const std::vector<std::pair<int, int>>& levelsAndChecks)
{
  CBMTreeInfoList& list = *dlg.GetArrBMTreeInfo(nKind);
  // Nodes left by an earlier build are dropped, so the list holds exactly the given ones.
  list.DeleteAll();
  for (const auto& [nLevel, bCheck] : levelsAndChecks)
  {
    auto* p = new BMTREE_INFO;
    // The size is read before the node is added, so the titles count from n0 and match the list
    // index.
    p->strTitle.Format("n%d", static_cast<int>(list.GetSize()));
    p->nLevel = nLevel;
    p->bCheck = bCheck;
    list.Add(p);
  }
}

TEST(BMReportTree, DeeperNodesHangUnderTheLastItemAndParentsAreExpanded)
{
  CReportFixture f(1);
  f.CreateWindows();
  // n1 is two levels deeper than n0 and still its child; n2 is n1's sibling; n3 under n2; n4 at the root.
  FillKind(*f.pDlg, 0, {{0, 1}, {2, 0}, {2, 1}, {3, 1}, {0, 0}});
  // InitTree also makes the given kind the current one, as the next line checks.
  f.pDlg->InitTree(&f.tree, 0);
  EXPECT_EQ(f.pDlg->GetKindBM(), 0);
  HTREEITEM n0 = f.tree.GetRootItem();
  ASSERT_NE(n0, nullptr);
  HTREEITEM n1 = f.tree.GetChildItem(n0);
  ASSERT_NE(n1, nullptr);
  HTREEITEM n2 = f.tree.GetNextSiblingItem(n1);
  ASSERT_NE(n2, nullptr);
  HTREEITEM n3 = f.tree.GetChildItem(n2);
  ASSERT_NE(n3, nullptr);
  HTREEITEM n4 = f.tree.GetNextSiblingItem(n0);
  ASSERT_NE(n4, nullptr);
  // The items are found by walking the tree and then put in list order, so one index serves both
  // tree and list.
  const HTREEITEM items[] = {n0, n1, n2, n3, n4};
  const CBMTreeInfoList& list = *f.pDlg->GetArrBMTreeInfo(0);
  for (int i = 0; i < 5; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.tree.GetItemText(items[i]), list[i]->strTitle);
    // The item data is the node's address, which is how the pane gets from an item back to its
    // node. A tree filled earlier must be filled again when the nodes are rebuilt.
    EXPECT_EQ(f.tree.GetItemData(items[i]), reinterpret_cast<DWORD_PTR>(list[i]));
    EXPECT_EQ(f.tree.GetCheck(items[i]), list[i]->bCheck);
  }
  // n2 is the last child of n0: n3 went one level down and n4 back to the root.
  EXPECT_EQ(f.tree.GetNextSiblingItem(n2), nullptr);
  EXPECT_NE(f.tree.GetItemState(n0, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
  EXPECT_NE(f.tree.GetItemState(n2, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
}

TEST(BMReportTree, CheckRulesOnTheEarthworkKind)
{
  CReportFixture f(1);
  f.ComputeAndBuild();
  // SetCheck with a code works on the current kind's list, so the kind has to be set first. No
  // windows are created here.
  f.pDlg->SetKindBM(5);
  const CBMTreeInfoList& list = *f.pDlg->GetArrBMTreeInfo(5);
  // Heading, summary, basis, account.
  ASSERT_EQ(list.GetSize(), 4);
  // The four values follow the node order of the list: heading, summary, basis, account.
  struct Case
  {
    const char* name;
    LONG nCode;
    int before[4];
    int after[4];
  };
  // Codes 3 and 4 also clear what they do not select. Code 3 turns {1, 1, 0, 1} into {0, 0, 1, 0}:
  // the basis is set, and heading, summary and account are cleared.
  const Case cases[] = {
      {"0 checks all", 0, {0, 1, 0, 0}, {1, 1, 1, 1}},
      {"1 unchecks all", 1, {1, 0, 1, 1}, {0, 0, 0, 0}},
      {"2 inverts", 2, {1, 0, 1, 0}, {0, 1, 0, 1}},
      {"3 basis only, not the account", 3, {1, 1, 0, 1}, {0, 0, 1, 0}},
      {"4 summaries only", 4, {1, 0, 1, 1}, {0, 1, 0, 0}},
      {"5 changes nothing", 5, {1, 0, 1, 0}, {1, 0, 1, 0}},
      {"6 changes nothing", 6, {0, 1, 0, 1}, {0, 1, 0, 1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Every case sets all four checks itself, so none depends on what the previous code left
    // behind.
    for (int i = 0; i < 4; ++i)
      list[i]->bCheck = c.before[i];
    f.pDlg->SetCheck(c.nCode, 0);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(list[i]->bCheck, c.after[i]) << i;
  }
}

TEST(BMReportTree, AClickOnACheckBoxInvertsOnlyThatNode)
{
  CReportFixture f(1);
  f.ComputeAndBuild();
  f.CreateWindows();
  f.pDlg->InitTree(&f.tree, 5);
  // The first child of the heading is the summary, which has the basis and the account below it.
  HTREEITEM hSum = f.tree.GetChildItem(f.tree.GetRootItem());
  ASSERT_NE(hSum, nullptr);
  // The pane's rule: the item's check box clicked, the node takes the inverse of its check.
  auto* pSum = reinterpret_cast<BMTREE_INFO*>(f.tree.GetItemData(hSum));
  ASSERT_TRUE(f.tree.UserToggleCheck(hSum));
  // The new value comes from the node, not from the box just clicked: the node's check is still 1,
  // so 0 is passed.
  f.pDlg->SetCheck(&f.tree, hSum, !pSum->bCheck);
  const CBMTreeInfoList& list = *f.pDlg->GetArrBMTreeInfo(5);
  // The basis and the account under the summary keep their checks, as does the heading above it.
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    EXPECT_EQ(list[i]->bCheck, list[i] == pSum ? 0 : 1) << list[i]->strTitle;
  // Box and node end up in step; the box is not inverted a second time by SetCheck.
  EXPECT_EQ(f.tree.GetCheck(hSum), FALSE);
}

} // namespace
