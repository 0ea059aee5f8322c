// Tests of trees on a dialog page: the template's tree and tree-list controls, the take-over of
// their items by member controls, and the driver's tree calls as a page's handlers see them.
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "Resources/ResourceTable.h"
#include "Script/DialogDriver.h"
#include "Script/TreeDriver.h"
#include "Tree/XTTreeCtrl.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kPageId = 31900;
constexpr UINT kTypeTreeId = 14296;
constexpr UINT kLayerTreeId = 1400;

// The page is created by its ID, so the template has to be registered before Create is called. The
// styles set here are later read back from the member controls, which shows that they survive the
// take-over.
void RegisterPage()
{
  CDialogTemplate page;
  page.nIDD = kPageId;
  page.strCaption = "형식";
  page.size = CSize(200, 160);
  page.dwStyle = WS_CHILD | WS_VISIBLE;
  CDialogItem tree;
  tree.nID = kTypeTreeId;
  tree.kind = DialogItemKind::Tree;
  tree.rect = CRect(4, 4, 100, 120);
  tree.dwStyle = TVS_SHOWSELALWAYS;
  CDialogItem layers;
  layers.nID = kLayerTreeId;
  layers.kind = DialogItemKind::TreeList;
  layers.rect = CRect(104, 4, 196, 120);
  // TVS_CHECKBOXES and TVS_EDITLABELS let the driver test toggle the box and edit a cell of this
  // control.
  layers.dwStyle = TVS_CHECKBOXES | TVS_EDITLABELS;
  page.items = {tree, layers};
  CResourceTable::Get().RegisterDialogTemplate(page);
}

// A page with a tree of type names as the type pages build it: a root with the types under it,
// program selections ignored.
class CTypePage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CTypePage() : CDialog(kPageId) {}

  CXTTreeCtrl m_tree;
  CTreeListCtrl m_layers;
  HTREEITEM m_hStandInItem = nullptr; // put into the template's control before the take-over
  std::vector<CString> m_chosen;       // names chosen by the user
  int m_nProgramSelections = 0;

  // The order matters. Before the base call, GetDlgItem still returns the control made from the
  // template; the base call runs DoDataExchange, which puts m_tree in its place. The type names
  // are inserted afterwards, through m_tree, under the handle that the earlier control gave out.
  BOOL OnInitDialog() override
  {
    if (auto* standIn = dynamic_cast<CTreeCtrl*>(GetDlgItem(kTypeTreeId)))
      m_hStandInItem = standIn->InsertItem("버팀보 형식명", 1, 1);
    CDialog::OnInitDialog();
    for (const char* name : {"H-300×300", "H-250×250"})
      m_tree.InsertItem(name, 0, 0, m_hStandInItem);
    // This selects the first type, "H-300×300". The change comes from the program, so the handler
    // counts it and records no name.
    m_tree.SelectItem(m_tree.GetChildItem(m_hStandInItem));
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Control(pDX, kTypeTreeId, m_tree);
    DDX_Control(pDX, kLayerTreeId, m_layers);
  }
  void OnSelchangedTreeMain(NMHDR* pNMHDR, LRESULT* pResult)
  {
    // NMHDR is the first member of NMTREEVIEW, so the header pointer can be cast back to the full
    // notification.
    const auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    *pResult = 0;
    // Only a mouse or keyboard action counts as the user's choice. Without this test, filling the
    // page would already record a type as chosen.
    if (nm->action != TVC_BYMOUSE && nm->action != TVC_BYKEYBOARD)
    {
      ++m_nProgramSelections;
      return;
    }
    // An item with children is a heading, not a type. Selecting the root is therefore a user
    // selection that adds no name.
    if (!m_tree.ItemHasChildren(nm->itemNew.hItem))
      m_chosen.push_back(m_tree.GetItemText(nm->itemNew.hItem));
  }
};

const CMessageMap* CTypePage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CTypePage>(CDialog::GetThisMessageMap())
                                     .OnNotify(TVN_SELCHANGED, kTypeTreeId, &CTypePage::OnSelchangedTreeMain)
                                     .Build();
  return &map;
}

class TreePage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    RegisterPage();
    ASSERT_TRUE(page.Create(kPageId));
  }
  CTypePage page;
};

TEST_F(TreePage, TemplateControlsAreTakenOverWithTheirItems)
{
  EXPECT_EQ(page.GetDlgItem(kTypeTreeId), &page.m_tree);
  EXPECT_EQ(page.GetDlgItem(kLayerTreeId), &page.m_layers);
  EXPECT_EQ(page.m_tree.GetRootItem(), page.m_hStandInItem) << "the stand-in's item under its own handle";
  EXPECT_EQ(page.m_tree.GetItemText(page.m_hStandInItem), "버팀보 형식명");
  // The three items are the one inserted before the take-over and the two types added after it.
  EXPECT_EQ(page.m_tree.GetCount(), 3u);
  EXPECT_NE(page.m_tree.GetStyle() & TVS_SHOWSELALWAYS, 0u);
  EXPECT_NE(page.m_layers.GetStyle() & TVS_CHECKBOXES, 0u);
  EXPECT_EQ(page.m_layers.GetWndClassName(), "TreeList");
  // The one program selection is the SelectItem call in OnInitDialog; taking over the control adds
  // no further one.
  EXPECT_EQ(page.m_nProgramSelections, 1);
  EXPECT_TRUE(page.m_chosen.empty());
}

TEST_F(TreePage, DriverSelectsByPathAsTheUser)
{
  CDialogDriver driver(page);
  // The root is collapsed first so that Select has to expand it to reach the type, which the state
  // check below confirms.
  page.m_tree.Expand(page.m_hStandInItem, TVE_COLLAPSE);
  EXPECT_TRUE(driver.Tree(kTypeTreeId).Select({"버팀보 형식명", "H-250×250"}));
  EXPECT_EQ(page.m_chosen, std::vector<CString>{"H-250×250"});
  EXPECT_NE(page.m_tree.GetItemState(page.m_hStandInItem, TVIS_EXPANDED), 0u) << "expanded on the way";
  EXPECT_TRUE(driver.Tree(kTypeTreeId).Select({"버팀보 형식명"}));
  EXPECT_EQ(page.m_chosen.size(), 1u) << "the root is no type";
  // The root is found but the second name is not: a path has to match down to its last part to
  // succeed.
  EXPECT_FALSE(driver.Tree(kTypeTreeId).Select({"버팀보 형식명", "없는 형식"}));
  EXPECT_FALSE(driver.Tree(kLayerTreeId + 1).Select({"버팀보 형식명"})) << "no such control";
  EXPECT_FALSE(driver.TreeList(kTypeTreeId).Click({"버팀보 형식명"}, 0)) << "not a tree-list";
}

TEST_F(TreePage, DriverOnATreeList)
{
  CDialogDriver driver(page);
  // The item is inserted before any column exists, and its handle stays valid when the columns are
  // added.
  HTREEITEM layer = page.m_layers.InsertItem("지형");
  page.m_layers.InsertColumn(0, "On/Off");
  page.m_layers.InsertColumn(1, "SELECTION");
  EXPECT_TRUE(driver.TreeList(kLayerTreeId).Check({"지형"}));
  EXPECT_TRUE(page.m_layers.GetCheck(layer));
  EXPECT_TRUE(driver.TreeList(kLayerTreeId).DoubleClick({"지형"}, 1));
  EXPECT_EQ(page.m_layers.GetSelectedColumn(), 1);
  EXPECT_TRUE(driver.TreeList(kLayerTreeId).EditCell({"지형"}, 1, "OFF"));
  EXPECT_EQ(page.m_layers.GetItemText(layer, 1), "OFF");

  // The same Check call succeeded above, so the refusal here comes from the disabled state alone.
  page.m_layers.EnableWindow(FALSE);
  EXPECT_FALSE(driver.TreeList(kLayerTreeId).Check({"지형"})) << "a disabled control takes no input";
}

TEST_F(TreePage, MembersLiveOnWithoutTheirWindows)
{
  // The member objects outlive their windows. Without a window the tree has no root item and
  // refuses insertions with null, and the driver finds no control to select in.
  page.DestroyWindow();
  EXPECT_EQ(page.m_tree.GetRootItem(), nullptr);
  EXPECT_EQ(page.m_tree.InsertItem("x"), nullptr);
  CDialogDriver driver(page);
  EXPECT_FALSE(driver.Tree(kTypeTreeId).Select({"버팀보 형식명"}));
  // Creating the page again runs OnInitDialog again on the same members. The count is 3 and not 6,
  // so nothing from the first window is carried over.
  ASSERT_TRUE(page.Create(kPageId));
  EXPECT_EQ(page.m_tree.GetCount(), 3u) << "made again from the template";
}

} // namespace
