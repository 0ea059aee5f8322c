// The realised list view and file browser: the model's rows, columns and selection shown, and the
// user's selections, activations, "up" and typed folder reaching the model through the toolkit's
// own events.
#include "GuiTestSession.h"
#include "DialogTemplates.h"

#include "Controls/FileBrowserCtrl.h"
#include "Controls/ListCtrl.h"
#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxText.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives a dialog with a report list and a file browser by raising wx events by hand, then
// compares the models, the widgets and what the page logged. The fixture writes a temporary
// folder, creates the page, fills the list and waits for painting before it looks up the widgets
// that the tests use. A raised event goes to the control's model and from there to the page's
// OnNotify or OnCommand. Both append to the same log, so the order of notifications is part of
// what the tests check.
constexpr UINT kListPage = 30810;
constexpr UINT kList = 811;
constexpr UINT kBrowser = 812;

// A page with a report list and a file browser that records the notifications it hears.
class CListPage : public CDialog
{
public:
  CListPage() : CDialog(kListPage) {}

  CListCtrl m_list;
  CFileBrowserCtrl m_browser;
  std::vector<std::string> m_log;

  // Ties the members to the template's controls while the dialog is being created; SetUp depends
  // on it when it inserts columns straight after Create.
  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Control(pDX, kList, m_list);
    DDX_Control(pDX, kBrowser, m_browser);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
  {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the two click codes are logged, so other list notifications cannot upset the exact log
    // comparisons. The code is tested before the cast because iItem exists only in the larger
    // NMITEMACTIVATE structure.
    if (header->code == NM_CLICK || header->code == NM_DBLCLK)
      m_log.push_back((header->code == NM_CLICK ? "click " : "dblclk ") +
                      dialog_test::Number(reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem));
    return CDialog::OnNotify(wParam, lParam, pResult);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
  {
    // The high word of wParam holds the notification code, so code 2 from the browser is logged as
    // "browser 2".
    if (LOWORD(wParam) == kBrowser)
      m_log.push_back("browser " + dialog_test::Number(HIWORD(wParam)));
    return CDialog::OnCommand(wParam, lParam);
  }
};

// Both controls of the page share the Custom kind, so the class name is what tells the list from
// the browser.
CDialogItem Custom(UINT nID, const char* className, CRect rect, DWORD dwStyle = 0)
{
  CDialogItem item = dialog_test::Item(nID, DialogItemKind::Custom, rect, "", dwStyle);
  item.strClassName = className;
  return item;
}

// Looks at direct children only and returns the first of the wanted type in the child list, or
// nullptr if there is none.
template <class W> W* ChildOf(wxWindow* pParent)
{
  for (wxWindow* pChild : pParent->GetChildren())
    if (auto* p = dynamic_cast<W*>(pChild))
      return p;
  return nullptr;
}

// ProcessEvent runs the handlers before it returns, so a test can check the model on its next line
// without pumping. The event only reports a change and does not make one in the widget, which is
// why the check box test calls CheckItem first.
void Raise(wxListCtrl& list, wxEventType type, long index)
{
  wxListEvent event(type, list.GetId());
  event.SetEventObject(&list);
  event.m_itemIndex = index;
  list.GetEventHandler()->ProcessEvent(event);
}

class PlatformGuiListAndBrowser : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    dialog_test::RegisterTemplate(
        kListPage, {400, 150},
        {Custom(kList, "SysListView32", {5, 5, 195, 145}, LVS_REPORT | LVS_SINGLESEL),
         Custom(kBrowser, "KsarFileBrowser", {200, 5, 395, 145})},
        WS_POPUP | WS_VISIBLE);
  }
  void SetUp() override
  {
    // Written before SetFolder, so the content is there when the browser is pointed at the folder.
    // Each file holds 5 bytes, and "Sub/c.vxc" provides the subfolder to walk into.
    for (const char* name : {"a.vxc", "b.dxf", "Sub/c.vxc"})
      ksar::test::WriteAll(temp.Path() / name, "12345");
    ASSERT_TRUE(page.Create(kListPage));
    page.m_list.InsertColumn(0, "파일", LVCFMT_LEFT, 100);
    page.m_list.InsertColumn(1, "폴더");
    // The item count is 0, 1, 2 in turn, so each row is appended, and the index InsertItem returns
    // addresses the same row's second column.
    for (const char* name : {"a.vxc", "b.vxc", "c.vxc"})
      page.m_list.SetItemText(page.m_list.InsertItem(page.m_list.GetItemCount(), name), 1, "/home/user");
    ASSERT_TRUE(page.m_browser.SetFolder(temp.Path().string().c_str()));
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
    pList = dynamic_cast<wxListCtrl*>(GetRealisedWindow(&page.m_list));
    wxWindow* pPanel = GetRealisedWindow(&page.m_browser);
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pPanel, nullptr);
    pFiles = ChildOf<wxListCtrl>(pPanel);
    pUp = ChildOf<wxBitmapButton>(pPanel);
    pPath = ChildOf<wxTextCtrl>(pPanel);
    ASSERT_TRUE(pFiles && pUp && pPath);
  }
  void TearDown() override
  {
    page.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }
  CString Folder() const { return CString(temp.Path().string().c_str()); }
  std::vector<CString> ShownFiles() const
  {
    std::vector<CString> names;
    for (long i = 0; i < pFiles->GetItemCount(); ++i)
      names.push_back(FromWx(pFiles->GetItemText(i)));
    return names;
  }

  // Declared before the page and therefore destroyed after it: the temporary folder object
  // outlives the browser that shows it.
  ksar::test::TempDir temp;
  CListPage page;
  wxListCtrl* pList = nullptr;
  wxListCtrl* pFiles = nullptr;
  wxBitmapButton* pUp = nullptr;
  wxTextCtrl* pPath = nullptr;
};

TEST_F(PlatformGuiListAndBrowser, ListShowsTheModelAndTakesTheUsersClicks)
{
  ASSERT_EQ(pList->GetItemCount(), 3);
  ASSERT_EQ(pList->GetColumnCount(), 2);
  EXPECT_EQ(FromWx(pList->GetItemText(1, 0)), "b.vxc");
  EXPECT_EQ(FromWx(pList->GetItemText(1, 1)), "/home/user");
  EXPECT_EQ(pList->GetColumnWidth(0), 100);

  Raise(*pList, wxEVT_LIST_ITEM_SELECTED, 1);
  // Row 2 is activated while row 1 is selected. The selection moves first and logs "click 2", then
  // the activation logs "dblclk 2"; with LVS_SINGLESEL row 1 loses its selection.
  Raise(*pList, wxEVT_LIST_ITEM_ACTIVATED, 2);
  EXPECT_EQ(page.m_list.GetNextItem(-1, LVNI_SELECTED), 2);
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"click 1", "click 2", "dblclk 2"}));
  EXPECT_EQ(pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);

  // The program's changes: a selection and a new row.
  page.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  // Added at the end, so the selected row 0 keeps its index; the count of 1 below also proves that
  // row 2 was deselected in the widget.
  page.m_list.InsertItem(3, "d.vxc");
  EXPECT_EQ(pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
  EXPECT_EQ(pList->GetSelectedItemCount(), 1);
  EXPECT_EQ(pList->GetItemCount(), 4);
}

TEST_F(PlatformGuiListAndBrowser, CheckBoxesFollowTheModelAndTheUsersClick)
{
  EXPECT_FALSE(pList->HasCheckBoxes());
  // Set after the page has been painted, so the existing widget has to gain its check boxes.
  page.m_list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  page.m_list.SetCheck(1);
  ASSERT_TRUE(pList->HasCheckBoxes());
  EXPECT_FALSE(pList->IsItemChecked(0));
  EXPECT_TRUE(pList->IsItemChecked(1));

  // The user ticks row 2 (the box changes, then the notification comes) and clears row 1.
  pList->CheckItem(2, true);
  Raise(*pList, wxEVT_LIST_ITEM_CHECKED, 2);
  pList->CheckItem(1, false);
  Raise(*pList, wxEVT_LIST_ITEM_UNCHECKED, 1);
  EXPECT_TRUE(page.m_list.GetCheck(2));
  EXPECT_FALSE(page.m_list.GetCheck(1));
  EXPECT_FALSE(page.m_list.GetCheck(0));
  EXPECT_EQ(page.m_list.GetSelectedCount(), 0) << "a tick selects nothing";
}

TEST_F(PlatformGuiListAndBrowser, BrowserShowsTheFolderAndFollowsTheUser)
{
  // The folder comes before the files, so below row 0 is "Sub" and row 1 is "a.vxc".
  EXPECT_EQ(ShownFiles(), (std::vector<CString>{"Sub", "a.vxc", "b.dxf"}));
  EXPECT_EQ(FromWx(pPath->GetValue()), Folder());
  EXPECT_EQ(FromWx(pFiles->GetItemText(1, 1)), "1 KB");

  Raise(*pFiles, wxEVT_LIST_ITEM_SELECTED, 1);
  EXPECT_EQ(page.m_browser.GetSelectedPath(), Folder() + "/a.vxc");
  Raise(*pFiles, wxEVT_LIST_ITEM_ACTIVATED, 0);
  EXPECT_EQ(page.m_browser.GetFolder(), Folder() + "/Sub");
  EXPECT_EQ(ShownFiles(), std::vector<CString>{"c.vxc"});
  EXPECT_EQ(FromWx(pPath->GetValue()), Folder() + "/Sub");

  wxCommandEvent up(wxEVT_BUTTON, pUp->GetId());
  up.SetEventObject(pUp);
  pUp->GetEventHandler()->ProcessEvent(up);
  EXPECT_EQ(page.m_browser.GetFolder(), Folder());

  // ChangeValue sends no text event, so the Enter event below is the only thing that can move the
  // browser.
  pPath->ChangeValue(ToWx(Folder() + "/Sub"));
  wxCommandEvent enter(wxEVT_TEXT_ENTER, pPath->GetId());
  enter.SetEventObject(pPath);
  pPath->GetEventHandler()->ProcessEvent(enter);
  EXPECT_EQ(page.m_browser.GetFolder(), Folder() + "/Sub");
  // Row 0 is now the file "c.vxc". In the log, selecting "a.vxc" gave 1, the three folder changes
  // (into "Sub", up, typed path) gave 2 each, and this activation gives 1 and then 3.
  Raise(*pFiles, wxEVT_LIST_ITEM_ACTIVATED, 0);
  EXPECT_EQ(page.m_log, (std::vector<std::string>{"browser 1", "browser 2", "browser 2", "browser 2",
                                                  "browser 1", "browser 3"}));
}

} // namespace
