// The add-detail-drawing dialog driven as the user drives it: the folder's listing, ticking and
// "추가", recording on "확인" with its messages and modified marks, "취소", and a deleted site.
#include "DrawingSetHarness.h"
#include "Dialogs/MainWindowRecorder.h"

#include "Dialogs/KsarAddingDetailDlg.h"
#include "Fixture/DrawingSiteFixture.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "Root/KsarDataStd.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Site/KsarObj.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{
using D = CKsarAddingDetailDlg;

// Two sites and a user folder holding "a.dxf", "b.DXF.bak", a directory "c.dxf" and "d.txt".
struct CAddingRig
{
  // The user data folder points at the temp directory before the set is asked for its path for
  // added drawings, so the test files stay out of the real user folder. The modified callback
  // captures this, so a rig has to stay where it was constructed.
  CAddingRig()
  {
    SetUiThread();
    SetUserDataFolder(dir.Path().string().c_str());
    h = std::make_unique<CDrawingSetHarness>(2);
    h->options.m_strZorazFile.Empty();
    h->set.SetDocumentModifiedCallback([this] { ++nModifiedMarks; });
    const CString strFolder = h->set.GetUserAddingDxfPath();
    // The names are written out of alphabetical order so that the listing has something to sort.
    // Each file is a minimal DXF with one LINE from (0,0) to (100,50), which gives the preview an
    // entity to count.
    for (const char* szName : {"b.DXF.bak", "a.dxf", "d.txt"})
      std::ofstream(std::string((strFolder + szName).GetString()))
          << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n0\nENDSEC\n0\nEOF\n";
    // The directory's name matches the drawing pattern, so only a check of the entry's type can
    // keep it out of the listing.
    std::filesystem::create_directories(std::string((strFolder + "c.dxf").GetString()));
  }
  // The folder setting is global and would outlast the rig. This body runs before the members are
  // destroyed, so the setting is dropped while the temp directory still exists.
  ~CAddingRig() { SetUserDataFolder(nullptr); }

  // DoModal blocks, so the script has to be in scope before the dialog opens; it then plays the
  // user on the live dialog. The return value is the dialog's own result, such as IDOK.
  INT_PTR Run(const std::function<void(D&, CDialogDriver&)>& act)
  {
    CScopedModalScript script(D::IDD,
                              [&](CDialogDriver& user)
                              {
                                D* pDlg = dynamic_cast<D*>(&user.Window());
                                // A failed ASSERT leaves only this lambda, not the test, and act
                                // is then not called on a null dialog.
                                ASSERT_NE(pDlg, nullptr);
                                act(*pDlg, user);
                              });
    D dlg(h->set);
    return dlg.DoModal();
  }

  // The names recorded for the site.
  std::vector<CString> Recorded(LONG nTemp) const
  {
    // A site without a list and a site with an empty one both give an empty vector, so tests that
    // need the difference compare GetUserDrawings with nullptr.
    std::vector<CString> names;
    if (const CStringList* pList = h->set.GetUserDrawings(h->project.Site(nTemp)->GetName()))
      for (POSITION pos = pList->GetHeadPosition(); pos;)
        names.push_back(pList->GetNext(pos));
    return names;
  }

  // Members are destroyed in reverse order: declared first, the directory outlives the harness
  // that uses it.
  TempDir dir;
  std::unique_ptr<CDrawingSetHarness> h;
  int nModifiedMarks = 0;
};

// Ticks the listed file of the name.
void Tick(D& dlg, const CString& strName)
{
  // Only root items are walked, as the listing is flat. A name that is not listed ticks nothing
  // and reports nothing, so the caller's later expectations have to notice it.
  for (HTREEITEM hItem = dlg.m_tree.GetRootItem(); hItem; hItem = dlg.m_tree.GetNextSiblingItem(hItem))
    if (dlg.m_tree.GetItemText(hItem) == strName)
    {
      ASSERT_TRUE(dlg.m_tree.UserToggleCheck(hItem));
    }
}
} // namespace

TEST(AddingDetailDialog, ListsTheFolderByNameWithTheSitesAndPreviewsTheFirstFile)
{
  CAddingRig rig;
  rig.Run(
      [&](D& dlg, CDialogDriver& user)
      {
        // "*.dxf*" in any case, never a directory, in name order.
        EXPECT_EQ(dlg.GetListedFiles(), (std::vector<CString>{"a.dxf", "b.DXF.bak"}));
        EXPECT_EQ(dlg.m_combo.GetCount(), 2);
        CString strEntry;
        dlg.m_combo.GetLBText(1, strEntry);
        CString strExpected;
        // The number is the site index plus one, padded to two places: index 1 gives "가시설 2 : ",
        // while index 11 would give "가시설12 : ".
        strExpected.Format("가시설%2d : %s", 2, rig.h->project.Site(1)->GetName().GetString());
        EXPECT_EQ(strEntry, strExpected);
        EXPECT_EQ(dlg.m_tree.GetItemText(dlg.m_tree.GetSelectedItem()), "a.dxf");
        EXPECT_GT(dlg.m_preview.GetSkedra()->GetObjCount(), 0) << "the first file previewed";
        user.Cancel();
      });
}

TEST(AddingDetailDialog, TickedFilesAreRecordedOnceForTheSiteOnOk)
{
  CAddingRig rig;
  CMainWindowRecorder main;
  const INT_PTR nResult = rig.Run(
      [&](D& dlg, CDialogDriver& user)
      {
        ASSERT_TRUE(user.SelectCombo(D::IDC_SITE, 1));
        Tick(dlg, "a.dxf");
        Tick(dlg, "b.DXF.bak");
        ASSERT_TRUE(user.Click(D::IDC_ADD));
        // The ticks survive the first add, so two files times two clicks make four entries.
        // Duplicates are dropped only when OK records them, which leaves two names.
        ASSERT_TRUE(user.Click(D::IDC_ADD));
        EXPECT_EQ(dlg.GetAdded().size(), 4u) << "twice adds twice";
        user.Ok();
      });
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(rig.Recorded(1), (std::vector<CString>{"a.dxf", "b.DXF.bak"}));
  EXPECT_EQ(rig.h->set.GetUserDrawings(rig.h->project.Site(0)->GetName()), nullptr);
  // The mark counts the OK as a whole, not each recorded file.
  EXPECT_EQ(rig.nModifiedMarks, 1);
  // 1032 (-1: the drawing list only), then 1037.
  std::vector<UINT> messages;
  // Other messages are left out, so the comparison fixes the order of these two without depending
  // on what else is sent.
  for (const CBusMessage& m : main.seen)
    if (m.message == WM_KSAR_SELECT_INPUT_TREE || m.message == WM_KSAR_UPDATE_DRAWING_PAGES)
      messages.push_back(m.message);
  EXPECT_EQ(messages, (std::vector<UINT>{WM_KSAR_SELECT_INPUT_TREE, WM_KSAR_UPDATE_DRAWING_PAGES}));
  for (const CBusMessage& m : main.seen)
    if (m.message == WM_KSAR_SELECT_INPUT_TREE)
    {
      EXPECT_EQ(m.wParam, static_cast<WPARAM>(-1));
    }

  // Reopened, the same file again: no duplicate; the page appears after the next page build.
  rig.Run(
      [&](D& dlg, CDialogDriver& user)
      {
        ASSERT_TRUE(user.SelectCombo(D::IDC_SITE, 1));
        Tick(dlg, "a.dxf");
        ASSERT_TRUE(user.Click(D::IDC_ADD));
        user.Ok();
      });
  EXPECT_EQ(rig.Recorded(1), (std::vector<CString>{"a.dxf", "b.DXF.bak"}));
}

TEST(AddingDetailDialog, CancelAndADeletedSiteRecordNothing)
{
  CAddingRig rig;
  // Both cases share one rig, so the cancel case has to come first: the other one removes the
  // second of only two sites.
  const struct
  {
    const char* szCase;
    bool bDeleteSite; // the chosen site is deleted while the dialog is open
    bool bOk;
  } cases[] = {{"the cancel button", false, false}, {"a deleted site", true, true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szCase);
    // The name is copied before the dialog runs, because after the deletion there is no site left
    // to ask for it.
    const CString strName = rig.h->project.Site(1)->GetName();
    rig.Run(
        [&](D& dlg, CDialogDriver& user)
        {
          ASSERT_TRUE(user.SelectCombo(D::IDC_SITE, 1));
          Tick(dlg, "a.dxf");
          ASSERT_TRUE(user.Click(D::IDC_ADD));
          if (c.bDeleteSite)
          {
            // The site goes after the file was added and before OK, so OK meets a pending entry
            // whose site no longer exists.
            ASSERT_TRUE(rig.h->project.Root().RemoveTempObj(1));
          }
          if (c.bOk)
            user.Ok();
          else
            ASSERT_TRUE(user.Click(D::IDC_CANCEL));
        });
    EXPECT_EQ(rig.h->set.GetUserDrawings(strName), nullptr);
  }
}
