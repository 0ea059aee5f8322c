// The 2-D view's two layout dialogs on the Dialog layer: the choice of an alignment of the selected
// sheet objects (command 50035) and the page library's part order.
#include "ViewCoreRig.h"

#include "View2D/AlignSelectDlg.h"
#include "View2D/PageSortDlg.h"

#include "PageSortDialog.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

using namespace ksar::test;
using namespace view2d;

TEST(LayoutDialogs, TheAlignmentDialogGivesTheCheckedAlignmentOnOkOnly)
{
  for (const int nAlign : {0, 3, 9})
  {
    CAlignSelectDlg dlg;
    CScopedModalScript script(CAlignSelectDlg::IDD,
                              [&](CDialogDriver& d)
                              {
                                EXPECT_EQ(d.Window().IsDlgButtonChecked(CAlignSelectDlg::IDC_FIRST_ALIGN), 1u);
                                EXPECT_TRUE(d.Check(CAlignSelectDlg::IDC_FIRST_ALIGN + nAlign));
                                d.Ok();
                              });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nAlign, nAlign);
  }
  CAlignSelectDlg cancelled;
  CScopedModalScript script(CAlignSelectDlg::IDD,
                            [](CDialogDriver& d)
                            {
                              d.Check(CAlignSelectDlg::IDC_FIRST_ALIGN + 5);
                              d.Cancel();
                            });
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.m_nAlign, 0);
}

TEST(LayoutDialogs, TheAlignmentCommandOpensTheDialogOnlyWithAProject)
{
  {
    CViewCoreRig rig;
    CScopedModalScript script(CAlignSelectDlg::IDD, [](CDialogDriver& d) { d.Cancel(); });
    EXPECT_TRUE(rig.Core().OnCommand(kAlignDialog));
    EXPECT_TRUE(script.WasUsed());
  }
  CViewCoreRig rig(TwelveSheets(), FALSE);
  CScopedModalScript script(CAlignSelectDlg::IDD, [](CDialogDriver& d) { d.Cancel(); });
  EXPECT_TRUE(rig.Core().OnCommand(kAlignDialog));
  EXPECT_FALSE(script.WasUsed());
}

TEST(LayoutDialogs, ThePartOrderMovesTheSelectedTitleAndIsKeptOnOkOnly)
{
  const PageSortDialogFactory previous = InstallPageSortDialogFactory({});
  InstallPageSortDlg();
  for (const BOOL bConfirm : {TRUE, FALSE})
  {
    std::unique_ptr<IPageSortDialog> pDialog = MakePageSortDialog();
    ASSERT_NE(pDialog, nullptr);
    CStringArray titles;
    for (const char* pszTitle : {"일반도", "상세도", "구조도"})
      titles.Add(pszTitle);
    CScopedModalScript script(CPageSortDlg::IDD,
                              [&](CDialogDriver& d)
                              {
                                EXPECT_TRUE(d.SelectList(CPageSortDlg::IDC_TITLES, 2));
                                d.Click(CPageSortDlg::IDC_UP);
                                d.Click(CPageSortDlg::IDC_UP);
                                d.Click(CPageSortDlg::IDC_UP); // at the top already: nothing moves
                                d.Click(CPageSortDlg::IDC_DOWN);
                                bConfirm ? d.Ok() : d.Cancel();
                              });
    EXPECT_EQ(pDialog->Run(titles), bConfirm);
    const std::vector<CString> expected =
        bConfirm ? std::vector<CString>{"일반도", "구조도", "상세도"} : std::vector<CString>{"일반도", "상세도", "구조도"};
    ASSERT_EQ(titles.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
      EXPECT_EQ(titles[i], expected[static_cast<std::size_t>(i)]) << i;
  }
  InstallPageSortDialogFactory(previous);
}
