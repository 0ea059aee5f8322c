// The drawing list: its roots, categories and sheet items from the drawing set, the project-wide
// details, the selection rule and the page lookup by item data.
#include "ViewCoreRig.h"

#include "Panes/DrawingListPane.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Tree/TreeCtrl.h"

#include <gtest/gtest.h>

using ksar::test::CFakeCategory;
using ksar::test::CViewCoreRig;

namespace
{
// The rig joins a tree control, the pane and a document with a made-up drawing set, and the
// helpers read the tree back as texts and handles. Fill builds site roots, categories and sheets;
// each sheet item stores its page number, and the page info stores the item's handle in return.
// OnSelectionChanged goes from item to page and SelectPage from page to item, so both need a
// filled tree.
std::vector<CString> Children(const CTreeCtrl& tree, HTREEITEM hParent)
{
  std::vector<CString> texts;
  for (HTREEITEM h = tree.GetChildItem(hParent); h; h = tree.GetNextSiblingItem(h))
    texts.push_back(tree.GetItemText(h));
  return texts;
}

// Counts from zero among the direct children and returns null when there are fewer than n + 1.
HTREEITEM Child(const CTreeCtrl& tree, HTREEITEM hParent, int n)
{
  HTREEITEM h = tree.GetChildItem(hParent);
  while (h && n-- > 0)
    h = tree.GetNextSiblingItem(h);
  return h;
}

struct PaneRig : CViewCoreRig
{
  explicit PaneRig(std::vector<CFakeCategory> categories = ksar::test::TwelveSheets())
      : CViewCoreRig(std::move(categories))
  {
    // The control has to be created before the pane fills it; the pane only refers to this tree,
    // which is why it is declared after it.
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 400), nullptr, 5468);
    surface.m_bHas2DView = TRUE;
  }
  // The 2-D view's draws that message 1203 asked for.
  int Draws()
  {
    int n = 0;
    for (const CString& call : surface.TakeCalls())
      n += call == "2D DrawCurrentPage" ? 1 : 0;
    return n;
  }
  CTreeCtrl tree;
  CDrawingListPane pane{tree};
};
} // namespace

TEST(DrawingListPane, SitesCategoriesAndNumberedSheets)
{
  PaneRig rig;
  // Starts from a page other than 1, so the reset made by Fill can be seen.
  rig.drawings->SetCurPage(7);
  rig.pane.Fill(&rig.doc);
  EXPECT_EQ(Children(rig.tree, TVI_ROOT), (std::vector<CString>{"1공구", "2공구"}));
  HTREEITEM hSecond = Child(rig.tree, TVI_ROOT, 1);
  EXPECT_EQ(Children(rig.tree, hSecond), (std::vector<CString>{"일반도", "상세도", "구조도"}));
  // Page numbers run on across the whole set, while the number in the title restarts: page 10 is
  // the first sheet of this category.
  EXPECT_EQ(Children(rig.tree, Child(rig.tree, hSecond, 2)),
            (std::vector<CString>{"010 : 구조도 1", "011 : 구조도 2", "012 : 구조도 3"}));
  HTREEITEM hFirstSheet = Child(rig.tree, Child(rig.tree, TVI_ROOT, 0), 0);
  EXPECT_EQ(rig.tree.GetItemText(Child(rig.tree, hFirstSheet, 0)), "001 : 일반도 1");
  EXPECT_EQ(rig.tree.GetItemData(Child(rig.tree, hFirstSheet, 0)), 1u);
  // Categories carry -1 instead of a page number, which tells them apart from sheets.
  EXPECT_EQ(rig.tree.GetItemData(hFirstSheet), static_cast<DWORD_PTR>(-1));
  EXPECT_EQ(rig.drawings->GetCurPage(), 1) << "the current page becomes 1";
  EXPECT_EQ(rig.drawings->GetPageInfo(10)->m_hItem, Child(rig.tree, Child(rig.tree, hSecond, 2), 0));

  PaneRig noSites;
  // Removes the first site until none is left, so Fill has to manage without any.
  while (noSites.doc.m_pDataStd->GetTempObjSize() > 0)
    noSites.doc.m_pDataStd->RemoveTempObj(0);
  noSites.pane.Fill(&noSites.doc);
  EXPECT_EQ(Children(noSites.tree, TVI_ROOT), std::vector<CString>{"테스트"});
  EXPECT_EQ(Children(noSites.tree, Child(noSites.tree, TVI_ROOT, 0)).size(), 3u)
      << "the categories of site 0";
}

TEST(DrawingListPane, ProjectWideDetailsHaveTheirOwnRoot)
{
  // The counts are sheets per site: two details in the first and one in the second, which makes
  // the three expected under the shared root.
  PaneRig rig({{"일반도", {1, 1}}, {"상세도", {2, 1}}});
  rig.pane.Fill(&rig.doc); // the option records exist after the first fill
  rig.doc.m_pOutDrawingOptionStd->m_bDetailPerStructure = 0;
  rig.pane.Fill(&rig.doc);
  EXPECT_EQ(Children(rig.tree, TVI_ROOT), (std::vector<CString>{"1공구", "2공구", "전체상세도"}));
  // The details move rather than being copied, so each site keeps just its general category.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Children(rig.tree, Child(rig.tree, TVI_ROOT, i)), std::vector<CString>{"일반도"});
  HTREEITEM hDetails = Child(rig.tree, Child(rig.tree, TVI_ROOT, 2), 0);
  EXPECT_EQ(rig.tree.GetItemText(hDetails), "상세도");
  EXPECT_EQ(Children(rig.tree, hDetails).size(), 3u) << "every detail sheet once";
}

TEST(DrawingListPane, ProjectWideDetailsByCategoryIndex)
{
  // The part order puts "상세도" first: the root still lists exactly its sheets.
  PaneRig rig({{"상세도", {2, 1}}, {"일반도", {1, 1}}});
  rig.pane.Fill(&rig.doc);
  rig.doc.m_pOutDrawingOptionStd->m_bDetailPerStructure = 0;
  rig.pane.Fill(&rig.doc);
  HTREEITEM hAll = Child(rig.tree, TVI_ROOT, 2);
  ASSERT_EQ(rig.tree.GetItemText(hAll), "전체상세도");
  HTREEITEM hDetails = Child(rig.tree, hAll, 0);
  EXPECT_EQ(rig.tree.GetItemText(hDetails), "상세도");
  int nSheets = 0;
  for (HTREEITEM h = rig.tree.GetChildItem(hDetails); h; h = rig.tree.GetNextSiblingItem(h), ++nSheets)
  {
    // Goes from the item's page number back to the page's category, so a sheet filed under the
    // wrong category index would show.
    const CKsarPageInfo* pInfo = rig.drawings->GetPageInfo(static_cast<int>(rig.tree.GetItemData(h)));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(rig.drawings->GetTitleCategory(pInfo->m_nCategory), "상세도");
  }
  EXPECT_EQ(nSheets, 3);
  // Without a drawing set the root has no category and no sheet.
  rig.doc.SetDrawingSetLink(std::make_unique<CNullDrawingSetLink>());
  rig.pane.Fill(&rig.doc);
  hAll = Child(rig.tree, TVI_ROOT, 2);
  ASSERT_EQ(rig.tree.GetItemText(hAll), "전체상세도");
  EXPECT_EQ(rig.tree.GetChildItem(hAll), nullptr);
}

TEST(DrawingListPane, OnlyASheetItemChangesThePageAndNotWhilePrinting)
{
  PaneRig rig;
  rig.pane.Fill(&rig.doc);
  HTREEITEM hRoot = Child(rig.tree, TVI_ROOT, 0);
  HTREEITEM hCategory = Child(rig.tree, hRoot, 1); // "상세도": no sheets, no children
  // Neither a site nor a category stands for a page, so selecting one reports no change and leaves
  // page 1 current.
  for (HTREEITEM hItem : {hRoot, hCategory})
  {
    rig.tree.SelectItem(hItem);
    EXPECT_FALSE(rig.pane.OnSelectionChanged(&rig.doc, FALSE));
  }
  EXPECT_EQ(rig.drawings->GetCurPage(), 1);
  HTREEITEM hSheet = Child(rig.tree, Child(rig.tree, hRoot, 2), 1); // page 7
  rig.tree.SelectItem(hSheet);
  EXPECT_FALSE(rig.pane.OnSelectionChanged(&rig.doc, TRUE)) << "printing";
  EXPECT_EQ(rig.Draws(), 0);
  // The selection is the same as in the refused call, so the printing flag alone made the
  // difference.
  EXPECT_TRUE(rig.pane.OnSelectionChanged(&rig.doc, FALSE));
  EXPECT_EQ(rig.drawings->GetCurPage(), 7);
  EXPECT_EQ(rig.Draws(), 1);
}

TEST(DrawingListPane, SelectPageFindsTheItemByItsPageNumberBeyondPageNineHundredNinetyNine)
{
  // With 1010 sheets the numbers outgrow three digits: "1004" begins with "100", so a lookup by
  // the first three characters would find the wrong page.
  PaneRig rig({{"일반도", {1010}}});
  rig.pane.Fill(&rig.doc);
  ASSERT_TRUE(rig.pane.SelectPage(1004));
  EXPECT_EQ(rig.tree.GetItemText(rig.tree.GetSelectedItem()).Left(6), "1004 :");
  // Page 2000 lies past the last sheet, so no item matches and the call reports failure.
  EXPECT_FALSE(rig.pane.SelectPage(2000));
}
