// The option sheet on screen: the realised sheet on the two-site project, the drawing-general page
// and the general-sheet page, with their screenshots for review.
#include "OptionTestSupport.h"

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "FrontEnd/PeerRegistry.h"
#include "Pages/OptionIds.h"

#include <wx/grid.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

namespace
{

// The widget item with the text, searched depth first.
wxTreeItemId FindItem(const wxTreeCtrl& tree, const wxTreeItemId& parent, const wxString& text)
{
  // The cookie carries the position among the children of one parent, so each recursion level
  // needs its own.
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree.GetFirstChild(parent, cookie); item.IsOk();
       item = tree.GetNextChild(parent, cookie))
  {
    if (tree.GetItemText(item) == text)
      return item;
    // An invalid result means that this branch has no match, and the search goes on with the next
    // sibling.
    if (const wxTreeItemId found = FindItem(tree, item, text); found.IsOk())
      return found;
  }
  // A default-constructed id answers false to IsOk, which is how callers see that nothing was
  // found.
  return wxTreeItemId();
}

// Gives the child's rectangle in the parent's client coordinates, so it can be looked up in a
// screenshot of the parent.
CRect ClientRectOf(CWnd& parent, CWnd& child)
{
  CRect rect;
  child.GetWindowRect(&rect);
  parent.ScreenToClient(&rect);
  return rect;
}

TEST(OptionSheetGui, PagesDrawTheirTreesAndGrids)
{
  CGuiTestSession::Get();
  COptionSheetHarness h;
  // Declared after the harness, so it is destroyed first and its pointer to the harness's context
  // stays valid for its whole life.
  COptionSheet sheet(kOptionSheetCaption, nullptr, 0);
  // Set before Create, as the pages need the options when they are built.
  sheet.SetContext(&h.context);
  ASSERT_TRUE(sheet.Create(nullptr));
  // A capture taken before the first paint would hold no tree or buttons, so the test waits for
  // the paint and then pumps a little longer.
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(sheet));
  CGuiTestSession::Get().Pump(200);

  ASSERT_EQ(sheet.GetTabControl()->GetItemCount(), 7);
  EXPECT_FALSE(sheet.m_comboStructure.IsWindowVisible());
  const CScreenshotStats common = CaptureWindow(sheet, ShotPath("drawing-option-sheet-common.png"));
  // Stops here when the capture has no width, because the colour and ink checks below would say
  // nothing.
  ASSERT_GT(common.nWidth, 0);
  EXPECT_GE(common.nDistinctColours, 8);
  EXPECT_TRUE(common.HasInkIn(ClientRectOf(sheet, sheet.m_pageCommon.m_treeOption))) << "the tree is drawn";
  EXPECT_TRUE(common.HasInkIn(ClientRectOf(sheet, sheet.m_btnDefault))) << "the default button is drawn";
  // The cast gives null unless the control is backed by a real wxTreeCtrl, so the check after it
  // also proves which widget is on screen.
  auto* pTree = dynamic_cast<wxTreeCtrl*>(GetRealisedWindow(&sheet.m_pageCommon.m_treeOption));
  ASSERT_NE(pTree, nullptr);
  EXPECT_GE(pTree->GetCount(), 12u);
  // Check items show check boxes (state 0 clear, 1 ticked), radio items radio buttons (2, 3).
  const struct
  {
    const char* text;
    int state;
  } looks[] = {
      {"\t테이블 테두리 입체 표현", 0}, {"\tEL. 15.000", 3}, {"\tEL.:15.000", 2}, {"\t일반 출력", 3}};
  for (const auto& look : looks)
  {
    // The item texts start with a tab and hold Korean text in UTF-8, so the search needs the same
    // tab and an explicit conversion.
    const wxTreeItemId item = FindItem(*pTree, pTree->GetRootItem(), wxString::FromUTF8(look.text));
    ASSERT_TRUE(item.IsOk()) << look.text;
    EXPECT_EQ(pTree->GetItemState(item), look.state) << look.text;
  }

  ASSERT_TRUE(sheet.SetActivePage(1));
  // Waits for the new page itself; the sheet was painted earlier, with the first page on it.
  ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(sheet.m_pageGeneral));
  CGuiTestSession::Get().Pump(200);
  EXPECT_TRUE(sheet.m_comboStructure.IsWindowVisible());
  // The controls under the pages keep their realised sizes inside the sheet.
  CRect client;
  sheet.GetClientRect(&client);
  for (CWnd* pControl : {static_cast<CWnd*>(&sheet.m_comboStructure), static_cast<CWnd*>(&sheet.m_btnSave),
                         static_cast<CWnd*>(&sheet.m_btnLoad), static_cast<CWnd*>(&sheet.m_btnDefault)})
  {
    const wxWindow* pWidget = GetRealisedWindow(pControl);
    ASSERT_NE(pWidget, nullptr);
    // Uses the widget's real height, which may differ from the one the layout asked for: at y 500
    // and height 30, the client area must reach at least 530.
    EXPECT_LE(pWidget->GetPosition().y + pWidget->GetSize().y, client.bottom) << "not clipped at the bottom";
    EXPECT_GE(pWidget->GetPosition().y, sheet.GetLayout().rcPage.bottom) << "below the pages";
  }
  const CScreenshotStats general = CaptureWindow(sheet, ShotPath("drawing-option-sheet.png"));
  ASSERT_GT(general.nWidth, 0);
  EXPECT_TRUE(general.HasInkIn(ClientRectOf(sheet, sheet.m_pageGeneral.m_Grid))) << "the grid is drawn";
  EXPECT_TRUE(general.HasInkIn(ClientRectOf(sheet, sheet.m_comboStructure))) << "the combo is drawn";
  auto* pGrid = dynamic_cast<wxGrid*>(GetRealisedWindow(&sheet.m_pageGeneral.m_Grid));
  ASSERT_NE(pGrid, nullptr);
  EXPECT_EQ(pGrid->GetNumberRows(), 15);
  EXPECT_EQ(pGrid->GetCellValue(1, 0), wxString::FromUTF8("기본 스케일"));
  EXPECT_EQ(pGrid->GetCellBackgroundColour(1, 1), wxColour(253, 250, 255));

  // The sheet was created without a modal loop, so the test closes it itself; the last pump lets
  // the toolkit handle the closing events.
  sheet.DestroyWindow();
  CGuiTestSession::Get().Pump(50);
}

} // namespace
