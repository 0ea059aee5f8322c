// The ground-constant reference popup: the sources and their tabs, the picture of the chosen tab
// from the program's "Pic" folder, the message for a picture that cannot be read with the popup
// still usable, and the pictures the build writes.
#include "ProjectSetup/DlgGroundConstRef.h"
#include "ProjectSetup/GroundConstSources.h"

#include "TempDir.h"

#include "MessageBox.h"
#include "ProgramFolders.h"
#include "Resources/PictureFile.h"
#include "Script/DialogDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{

class GroundConstRefPopup : public ::testing::Test
{
protected:
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
  // Reads the labels from the control on every call, so a test sees the tabs as they are at that
  // moment and not a list kept from before a change of source.
  std::vector<CString> Tabs()
  {
    std::vector<CString> tabs;
    auto* pTabs = static_cast<CTabCtrl*>(m_dlg.GetDlgItem(IDC_GROUND_REF_TABS));
    for (int i = 0; i < pTabs->GetItemCount(); ++i)
      tabs.push_back(pTabs->GetItemText(i));
    return tabs;
  }
  // Cuts the folder off, so the expected names hold wherever the program's folder lies.
  static CString FileName(const CString& strPath) { return fs::path(strPath.GetString()).filename().c_str(); }

  // Declared before the popup so that the recorder is in place before m_dlg is built and is
  // removed only after m_dlg is destroyed.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CDlgGroundConstRef m_dlg;
};

TEST_F(GroundConstRefPopup, ASourceGivesATabPerPictureAndATabItsPicture)
{
  m_dlg.ShowPopup();
  // The driver and the GetDlgItem calls below need a real window, so the test stops here if
  // ShowPopup made none.
  ASSERT_NE(m_dlg.GetSafeHwnd(), nullptr);
  EXPECT_TRUE(m_dlg.IsWindowVisible());
  CDialogDriver user(m_dlg);
  auto* pCombo = static_cast<CComboBox*>(m_dlg.GetDlgItem(IDC_GROUND_REF_SOURCE));
  ASSERT_EQ(pCombo->GetCount(), 8);
  EXPECT_EQ(pCombo->GetCurSel(), 0);
  EXPECT_EQ(Tabs(), std::vector<CString>{"1"});
  EXPECT_TRUE(m_dlg.IsLoaded());
  EXPECT_EQ(FileName(m_dlg.GetShownPicture()), "가설1.bmp");

  ASSERT_TRUE(user.SelectCombo(IDC_GROUND_REF_SOURCE, "흙막이 공학 (구미)"));
  // Sources count from 0: the entry picked by its text is the sixth in the combo.
  EXPECT_EQ(m_dlg.GetSource(), 5);
  EXPECT_EQ(Tabs(), (std::vector<CString>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(FileName(m_dlg.GetShownPicture()), "흙막이1.bmp");

  // Tab positions count from 0 while labels and file names count from 1, so position 2 is the tab
  // "3" and the picture 흙막이3.bmp.
  ASSERT_TRUE(user.SelectTab(IDC_GROUND_REF_TABS, 2));
  EXPECT_EQ(m_dlg.GetPicture(), 2);
  EXPECT_EQ(Tabs().size(), 10u) << "the tabs are built anew on every change";
  EXPECT_EQ(static_cast<CTabCtrl*>(m_dlg.GetDlgItem(IDC_GROUND_REF_TABS))->GetCurSel(), 2);
  EXPECT_EQ(FileName(m_dlg.GetShownPicture()), "흙막이3.bmp");

  // Another source starts at its first picture again.
  ASSERT_TRUE(user.SelectCombo(IDC_GROUND_REF_SOURCE, "DAVOR 메뉴얼"));
  // Tab 2 was chosen under the former source; the index must fall back to 0 and not be carried
  // over to the new one.
  EXPECT_EQ(m_dlg.GetPicture(), 0);
  EXPECT_EQ(Tabs().size(), 8u);
  EXPECT_EQ(FileName(m_dlg.GetShownPicture()), "davor_1.bmp");
  EXPECT_TRUE(Boxes().Texts().empty());

  // OK hides the popup; the next show brings the same one back as it was left.
  user.Ok();
  // The window is hidden, not destroyed, which is why source 6 is still chosen after the second
  // ShowPopup.
  EXPECT_FALSE(m_dlg.IsWindowVisible());
  m_dlg.ShowPopup();
  EXPECT_TRUE(m_dlg.IsWindowVisible());
  EXPECT_EQ(m_dlg.GetSource(), 6);
}

TEST_F(GroundConstRefPopup, APictureThatCannotBeReadGivesTheMessageAndThePopupStaysUsable)
{
  ksar::test::TempDir dir;
  fs::create_directories(dir.Path() / "share/Pic");
  // A damaged first picture; the other sources' pictures are missing.
  std::ofstream(dir.Path() / "share/Pic/가설1.bmp") << "not a picture";
  // Both folders are redirected before ShowPopup, because showing the popup already reads the
  // first picture; a later change would come after that read.
  SetResourceFolder((dir.Path() / "share").c_str());
  SetUserDataFolder((dir.Path() / "user").c_str());
  m_dlg.ShowPopup();
  // The exact list shows that one failed picture gives one message, even though the popup fills
  // its combo, tabs and picture in the same call.
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{CDlgGroundConstRef::kReadError});
  EXPECT_FALSE(m_dlg.IsLoaded());
  EXPECT_TRUE(m_dlg.GetShownPicture().IsEmpty());

  CDialogDriver user(m_dlg);
  ASSERT_TRUE(user.SelectCombo(IDC_GROUND_REF_SOURCE, 3));
  // Every change that fails to load adds one message: 1 after the show, 2 after the new source, 3
  // after the new tab.
  EXPECT_EQ(Boxes().Texts().size(), 2u);
  EXPECT_EQ(Tabs().size(), 3u) << "the tabs follow the source all the same";
  ASSERT_TRUE(user.SelectTab(IDC_GROUND_REF_TABS, 1));
  // The chosen index moves on although the picture could not be loaded, so the state follows the
  // user's choice and not the last success.
  EXPECT_EQ(m_dlg.GetPicture(), 1);
  EXPECT_EQ(Boxes().Texts().size(), 3u);
  // The folder settings are not members of the fixture and would outlast this test; the picture
  // test below looks its files up through FindProgramFile and needs them set back.
  SetResourceFolder(nullptr);
  SetUserDataFolder(nullptr);
}

TEST(GroundConstRefPictures, TheBuildWritesEveryPictureOfEverySourceAtThePictureSize)
{
  // Counts across all sources; the inner loop raises it together with i, so it ends as the sum of
  // the nPictures values.
  int nPictures = 0;
  for (int s = 0; s < static_cast<int>(kGroundConstSources.size()); ++s)
    for (int i = 0; i < kGroundConstSources[static_cast<std::size_t>(s)].nPictures; ++i, ++nPictures)
    {
      const CString strFile = GroundConstPictureFile(s, i);
      SCOPED_TRACE(strFile.GetString());
      // Looks the file up as the program does, under "Pic", so a picture that the build did not
      // put there fails under the file name given to SCOPED_TRACE.
      const CPictureFileInfo info = ReadPictureFileInfo(FindProgramFile(CString("Pic\\") + strFile));
      EXPECT_EQ(info.eFormat, PictureFormat::Bmp);
      // The expected size is taken from the popup's own rectangle, so changing kPictureRect also
      // requires pictures of the new size.
      EXPECT_EQ(info.nWidth, CDlgGroundConstRef::kPictureRect.right - CDlgGroundConstRef::kPictureRect.left);
      EXPECT_EQ(info.nHeight, CDlgGroundConstRef::kPictureRect.bottom - CDlgGroundConstRef::kPictureRect.top);
    }
  // Pins the total, since the loop alone would still pass if a source lost some of its pictures.
  EXPECT_EQ(nPictures, 39);
  EXPECT_EQ(GroundConstPictureFile(0, 0), "가설1.bmp") << "the first source's one name has no number pattern";
  // Indexes out of range give an empty name and no failure. Picture 5 would be the sixth of source
  // 1, and source 8 is one past the last, as the combo's 8 entries are 0 to 7.
  EXPECT_EQ(GroundConstPictureFile(1, 5), "") << "past the source's pictures";
  EXPECT_EQ(GroundConstPictureFile(8, 0), "");
}

} // namespace
