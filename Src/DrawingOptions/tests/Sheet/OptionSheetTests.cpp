// The option sheet: the combo and the document's structure index, the page it opens on, the keys
// that never close it, the refresh after OK, the option files saved and loaded from it, the
// controls under the pages, and the command's entry point.
#include "OptionTestSupport.h"

#include "Model/OptionFile.h"
#include "Pages/OptionIds.h"

#include "ArchiveBytes.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "TempDir.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{

// Runs the complete option sheet under a scripted driver and follows its effects on the option
// root, the document and the main window. RootBytes serialises the root, so comparing two results
// covers every stored value at once. ExpectRefresh holds the effects that OK and a successful load
// must share, while Cancel, saving and failed file actions must leave the recorded messages empty.
// Most tests use COptionSheetHarness; the last one builds its own context to go through
// RunOptionSheet.
ksar::test::Bytes RootBytes(CKsarOutDrawingOptionStd& root)
{
  return ksar::test::StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
}

// The exact counts, two messages and one document mark, catch a repeated refresh as well as an
// absent one. A failed ASSERT leaves this helper but not the calling test.
void ExpectRefresh(const COptionSheetHarness& h)
{
  ASSERT_EQ(h.mainWindow.seen.size(), 2u);
  EXPECT_EQ(h.mainWindow.seen[0].message, WM_KSAR_SELECT_INPUT_TREE);
  EXPECT_EQ(h.mainWindow.seen[0].wParam, static_cast<WPARAM>(-1));
  EXPECT_EQ(h.mainWindow.seen[0].lParam, 0);
  EXPECT_EQ(h.mainWindow.seen[1].message, WM_KSAR_UPDATE_DRAWING_PAGES);
  EXPECT_EQ(h.documentMarks, 1);
  EXPECT_TRUE(h.drawSet.IsSetModified());
}

TEST(OptionSheet, AStructureIndexWithoutEntryIsResetToTheFirst)
{
  COptionSheetHarness h(3);
  // With three structures the valid indexes are 0 to 2, so 7 has no combo entry and must be reset
  // before the callback runs.
  h.currentStructure = 7;
  h.Run(1,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          EXPECT_EQ(h.currentStructure, 0);
          EXPECT_EQ(sheet.m_comboStructure.GetCurSel(), 0);
          ASSERT_EQ(sheet.m_comboStructure.GetCount(), 3);
          CString entry;
          // Entry 2 is the third structure; its text counts from 1.
          sheet.m_comboStructure.GetLBText(2, entry);
          EXPECT_EQ(entry, "가시설 3 : 가시설3");
          EXPECT_EQ(sheet.m_pageGeneral.GetStructure(), 0) << "the first page starts on the entry shown";
          EXPECT_EQ(sheet.m_pageGeneral.m_Grid.GetRowCount(), 15);
          driver.Cancel();
        });
}

TEST(OptionSheet, OpensOnTheRootsPageWithTheComboShownOrHidden)
{
  for (const int nPage : {0, 3})
  {
    SCOPED_TRACE(nPage);
    COptionSheetHarness h;
    h.root.m_nActivePage = nPage;
    h.Run(nPage,
          [&](COptionSheet& sheet, CDialogDriver& driver)
          {
            EXPECT_EQ(sheet.GetPageCount(), 7);
            EXPECT_EQ(sheet.GetActiveIndex(), nPage);
            EXPECT_EQ(sheet.m_bInitialized, 1);
            // Page 0 is opened with the combo hidden and page 3 with it shown, so both starting
            // states are covered before the switch to page 5.
            EXPECT_EQ(sheet.m_comboStructure.IsWindowVisible() != FALSE, nPage != 0);
            EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
            EXPECT_EQ(sheet.GetDlgItem(IDHELP), nullptr);
            EXPECT_TRUE(sheet.SetActivePage(5));
            EXPECT_TRUE(sheet.m_comboStructure.IsWindowVisible());
            // The root takes the new page index as soon as the page changes, while the sheet is
            // still open, so this does not depend on OK.
            EXPECT_EQ(h.root.m_nActivePage, 5);
            driver.Cancel();
          });
  }
}

TEST(OptionSheet, TabsAndControlsUnderThePagesFitWithoutOverlap)
{
  COptionSheetHarness h;
  h.Run(1,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          const char* captions[] = {"도면 일반",          "일반도",   "단면도", "상세도",
                                    "상세도(전체출력시)", "강재재료", "표준도"};
          // Asserted before the loop, which would otherwise read captions for tabs that are not
          // there.
          ASSERT_EQ(sheet.GetTabControl()->GetItemCount(), 7);
          for (int i = 0; i < 7; ++i)
            EXPECT_EQ(sheet.GetTabControl()->GetItemText(i), captions[i]);
          CRect client;
          sheet.GetClientRect(&client);
          std::vector<CRect> row;
          // The IDs are listed from left to right, because the loop further down compares each
          // control with the one before it.
          for (UINT nID : {IDC_OPTION_STRUCTURE, IDC_OPTION_SAVE, IDC_OPTION_LOAD, IDC_OPTION_DEFAULT,
                           static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
          {
            CWnd* pItem = sheet.GetDlgItem(static_cast<int>(nID));
            ASSERT_NE(pItem, nullptr) << nID;
            CRect rect;
            pItem->GetWindowRect(&rect);
            // GetWindowRect answers in screen coordinates; they must be converted before they can
            // be compared with the client rectangle.
            sheet.ScreenToClient(&rect);
            EXPECT_GE(rect.left, 0);
            EXPECT_LE(rect.right, client.right);
            row.push_back(rect);
          }
          // The comparison is strict, so controls that merely touch fail too: a right edge of 100
          // needs the next left edge at 101 or more.
          for (std::size_t i = 1; i < row.size(); ++i)
            EXPECT_LT(row[i - 1].right, row[i].left) << "control " << i << " clear of the one before";
          CString text;
          sheet.m_btnLoad.GetWindowText(text);
          EXPECT_EQ(text, "불러오기");
          driver.Cancel();
        });
}

TEST(OptionSheet, EnterAndEscapeNeverCloseTheSheet)
{
  COptionSheetHarness h;
  h.Run(2,
        [&](COptionSheet& sheet, CDialogDriver& driver)
        {
          // Puts the focus on a grid cell, so the keys are tried where a user would be typing.
          EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Focus(1, 1));
          for (const UINT vk : {VK_RETURN, VK_ESCAPE})
          {
            MSG msg;
            msg.message = WM_KEYDOWN;
            msg.wParam = vk;
            // FALSE means the sheet has not consumed the key and it goes on to normal dispatch.
            // The next line therefore sends the same key to the grid, to check that path as well.
            EXPECT_FALSE(sheet.PreTranslateMessage(&msg));
            PageGrid(sheet, IDC_OPTION_GRID).Key(vk);
            EXPECT_FALSE(sheet.IsEnded()) << vk;
          }
          driver.Cancel();
        });
  EXPECT_TRUE(h.mainWindow.seen.empty()) << "Cancel refreshes nothing";
  EXPECT_EQ(h.documentMarks, 0);
}

TEST(OptionSheet, OkRefreshesTheOptionsUsersOnce)
{
  COptionSheetHarness h;
  bool bPagesMarked = false;
  // The hook is set before the run because the page mark is reported through it, and ExpectRefresh
  // does not cover that mark.
  h.drawSet.GetPageMng().SetModifyHook([&] { bPagesMarked = true; });
  EXPECT_EQ(h.Run(1,
                  [&](COptionSheet& sheet, CDialogDriver& driver)
                  {
                    // Two more pages are shown before OK, so a refresh made once per visited page
                    // would show up as extra messages.
                    EXPECT_TRUE(sheet.SetActivePage(3));
                    EXPECT_TRUE(sheet.SetActivePage(6));
                    driver.Ok();
                  }),
            IDOK);
  ExpectRefresh(h);
  EXPECT_TRUE(bPagesMarked);
}

TEST(OptionSheet, SavedOptionsLoadBackAndTheLoadEndsTheSheet)
{
  ksar::test::TempDir dir;
  const CString path = dir.File("options.kso").c_str();
  COptionSheetHarness h;
  h.root.m_nTypeEL = 2;
  h.root.m_strDrawNumPrefix = "KS-";
  h.Record(1).m_dScaleSteel = 75;
  h.Record(1).m_arrDxfPath.Add("b.dxf");
  // Taken after the root and the record of structure 1 were changed and before the save, as the
  // state the later load must bring back.
  const ksar::test::Bytes saved = RootBytes(h.root);
  h.Files().AddAnswer(path);
  h.Run(1,
        [&](COptionSheet&, CDialogDriver& driver)
        {
          EXPECT_TRUE(driver.Click(IDC_OPTION_SAVE));
          // Ending with Cancel shows that the file is written by the save button and does not wait
          // for OK.
          driver.Cancel();
        });
  ASSERT_EQ(h.Files().Requests().size(), 1u);
  const CFileDialogRequest& save = h.Files().Requests()[0];
  EXPECT_EQ(save.kind, FileDialogKind::Save);
  EXPECT_EQ(save.strTitle, "도면 옵션 저장");
  EXPECT_EQ(save.strDefaultExt, "kso");
  EXPECT_TRUE(save.bOverwritePrompt);
  EXPECT_TRUE(save.bHideReadOnly);
  EXPECT_TRUE(h.mainWindow.seen.empty()) << "saving changes nothing";

  // The changed values are put back first; otherwise the final comparison would pass even if the
  // load did nothing.
  h.root.m_nTypeEL = 0;
  h.root.m_strDrawNumPrefix.Empty();
  h.Record(1).DefaultDrawingOptionSteel();
  h.Record(1).m_arrDxfPath.RemoveAll();
  h.Files().AddAnswer(path);
  EXPECT_EQ(h.Run(1,
                  [&](COptionSheet& sheet, CDialogDriver& driver)
                  {
                    // This edit is still pending in the page when the load starts. Writing the
                    // page back afterwards would put 999 over the loaded value and break the byte
                    // comparison.
                    EXPECT_TRUE(PageGrid(sheet, IDC_OPTION_GRID).Edit(1, 1, "999"));
                    // The callback calls neither Ok nor Cancel: the load itself ends the sheet,
                    // with the result 0 instead of IDOK or IDCANCEL.
                    EXPECT_TRUE(driver.Click(IDC_OPTION_LOAD));
                  }),
            0);
  EXPECT_EQ(h.Files().Requests().back().strTitle, "도면 옵션 불러오기");
  EXPECT_EQ(RootBytes(h.root), saved) << "every stored value is back; the page's edit was dropped";
  ExpectRefresh(h);
}

TEST(OptionSheet, AFailedLoadOrSaveIsShownAndChangesNothing)
{
  ksar::test::TempDir dir;
  const CString damaged = dir.File("damaged.kso").c_str();
  {
    // The inner block ends the stream's life, which flushes and closes the file before the sheet
    // tries to read it.
    std::ofstream out(damaged.GetString(), std::ios::binary);
    out << "not an option file";
  }
  COptionSheetHarness h;
  const ksar::test::Bytes before = RootBytes(h.root);
  // The answers are used in the order of the clicks: the damaged file and the absent one for the
  // two loads, and a path in a folder that does not exist for the save.
  h.Files().AddAnswer(damaged);
  h.Files().AddAnswer(dir.File("missing.kso").c_str());
  h.Files().AddAnswer((dir.File("no-folder") + "/x.kso").c_str());
  EXPECT_EQ(h.Run(1,
                  [&](COptionSheet& sheet, CDialogDriver& driver)
                  {
                    EXPECT_TRUE(driver.Click(IDC_OPTION_LOAD));
                    EXPECT_TRUE(driver.Click(IDC_OPTION_LOAD));
                    EXPECT_TRUE(driver.Click(IDC_OPTION_SAVE));
                    EXPECT_FALSE(sheet.IsEnded());
                    driver.Cancel();
                  }),
            IDCANCEL);
  const std::vector<CString> texts = h.Boxes().Texts();
  ASSERT_EQ(texts.size(), 3u);
  // A Find result of 0 means the text begins with this message; the next check accepts the file
  // name at any position.
  EXPECT_EQ(texts[0].Find("옵션 파일을 읽을 수 없습니다: " + damaged), 0);
  EXPECT_NE(texts[1].Find("missing.kso"), -1);
  EXPECT_EQ(texts[2].Find("옵션 파일을 저장할 수 없습니다: "), 0);
  // The same bytes as before the run prove that a load which fails does not leave part of its data
  // in the root.
  EXPECT_EQ(RootBytes(h.root), before);
  EXPECT_TRUE(h.mainWindow.seen.empty());
}

TEST(OptionSheet, RunOptionSheetMakesTheRecordsAndAnswersOk)
{
  for (const bool bOk : {true, false})
  {
    SCOPED_TRACE(bOk ? "OK" : "Cancel");
    SetUiThread();
    // Three sites, while the root has been given no option records by the test; RunOptionSheet
    // must bring them to three, even when the sheet is cancelled.
    ksar::test::CTinyProject project(3);
    CKsarOutDrawingOptionStd root;
    root.SetDataStd(&project.Root());
    root.m_nActivePage = 6;
    int current = 1;
    int marks = 0;
    CRecordingMainWindow mainWindow;
    // The drawing set is null, so the refresh after OK consists of the document mark and the two
    // messages.
    COptionSheetContext context{&project.Root(), &root, nullptr, current, [&] { ++marks; }};
    // Must exist before RunOptionSheet is called, since that call is modal and it is the script
    // that ends the sheet.
    CScopedModalScript script(0,
                              [&](CDialogDriver& driver)
                              {
                                auto& sheet = static_cast<COptionSheet&>(driver.Window());
                                EXPECT_EQ(sheet.GetActiveIndex(), 6);
                                EXPECT_EQ(sheet.m_pagePyojun.GetStructure(), 1);
                                if (bOk)
                                  driver.Ok();
                                else
                                  driver.Cancel();
                              });
    EXPECT_EQ(RunOptionSheet(context, nullptr), bOk ? TRUE : FALSE);
    EXPECT_EQ(root.GetDrawingOptionSize(), 3);
    EXPECT_EQ(marks, bOk ? 1 : 0);
    EXPECT_EQ(mainWindow.seen.size(), bOk ? 2u : 0u);
  }
}

} // namespace
