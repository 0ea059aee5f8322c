// Tests of the tabbed file dialog's pages: the tab sets, the rows chosen on "New File" and "Recent
// Files", the preview while the user browses, the layout arithmetic (logo band, preview, Cancel)
// and the filter built from the program's document types.
#include "FileDialog/FileDialogNewEx.h"

#include "Controls/Button.h"
#include "Controls/ListCtrl.h"
#include "Controls/TabCtrl.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include "TempDir.h"
#include "TestFiles.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace
{

// The own dialog in pixels with the headless base units (6, 12): its template is 280 x 194 units.
constexpr int kBaseWidth = 420;
// Dialog units become pixels as x * 6 / 4 and y * 12 / 8: 280 gives 420, 194 gives 291, and the
// name edit's (64, 156) gives (96, 234). The layout test builds its expected sizes on these
// values.
constexpr int kBaseHeight = 291;
// The name edit of the template at (64, 156) units.
const CPoint kNameEditAt(96, 234);

// The item must exist and be of type T, because the result of the cast is dereferenced at once.
template <class T> T& Control(CDialogDriver& d, UINT nID)
{
  return *dynamic_cast<T*>(d.Item(nID));
}

std::vector<CString> Tabs(CDialogDriver& d)
{
  std::vector<CString> tabs;
  CTabCtrl& tab = Control<CTabCtrl>(d, IDC_NEWEX_TAB);
  for (int i = 0; i < tab.GetItemCount(); ++i)
    tabs.push_back(tab.GetItemText(i));
  return tabs;
}

// Converts from screen to the dialog's client coordinates, so expected positions do not depend on
// where the dialog stands.
CRect RectIn(CDialogDriver& d, UINT nID)
{
  CRect rect;
  d.Item(nID)->GetWindowRect(rect);
  d.Window().ScreenToClient(rect);
  return rect;
}

BOOL Visible(CDialogDriver& d, UINT nID)
{
  return d.Item(nID)->IsWindowVisible();
}

// A model file whose preview block is a sound 1 x 1 picture of 24 bits.
std::string ModelFile()
{
  // 512 bytes of filler come before the preview block, which starts with the 14 bytes of a bitmap
  // file header: "BM" and 12 more.
  std::string bytes(512, '\0');
  bytes += "BM" + std::string(12, '\0');
  // A 40-byte info header and one pixel row. The row needs 3 bytes at 24 bits, but bitmap rows are
  // padded to a multiple of 4. The loop below writes this length in front of the picture, lowest
  // byte first.
  const std::uint32_t n = 40 + 4;
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>(n >> (8 * i));
  std::string dib(n, '\0');
  // Fields of the info header, which are little-endian, so setting the low byte is enough: header
  // size 40, width 1, height 1, one plane, 24 bits per pixel.
  dib[0] = 40;
  dib[4] = 1;
  dib[8] = 1;
  dib[12] = 1;
  dib[14] = 24;
  return bytes + dib;
}

class FileDialogNewExTabs : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ksar::test::WriteAll(temp.Path() / "site.vxc", ModelFile());
    ksar::test::WriteAll(temp.Path() / "plan.dxf", "0\nEOF\n");
  }
  CString Folder() const { return CString(temp.Path().string().c_str()); }
  // Runs the dialog with the script; the result of DoModal.
  static INT_PTR Run(CFileDialogNewEx& dialog, std::function<void(CDialogDriver&)> script)
  {
    // DoModal does not return until the dialog ends, so the script is installed beforehand and has
    // to finish with OK, Cancel or a double click on a row.
    CScopedModalScript scoped(IDD_LW_FILE_DIALOG, std::move(script));
    const INT_PTR result = dialog.DoModal();
    // If the own dialog did not come up, the script and every expectation in it would be skipped
    // without a failure; this check reports that.
    EXPECT_TRUE(scoped.WasUsed()) << "the own dialog ran";
    ClearModalRecords();
    return result;
  }

  ksar::test::TempDir temp;
  // The dialogs are not handed this object, yet they list the recent files and document types
  // added to it. It therefore has to exist before a test creates a dialog.
  CWinApp app{"FileDialogNewExTabs"};
};

TEST_F(FileDialogNewExTabs, TabSetsAndTheFirstPage)
{
  struct Case
  {
    const char* name;
    BOOL bNew;
    BOOL bOpen;
    std::vector<CString> tabs;
    SelectedPage first;
  };
  // clang-format off
  const Case cases[] = {
    {"new and open tabs", TRUE,  TRUE,  {"New File", "Open File", "Recent Files"}, SelectedPage::PageNew},
    {"open tabs only",    FALSE, TRUE,  {"Open File", "Recent Files"},             SelectedPage::PageOpen},
    {"new tab only",      TRUE,  FALSE, {"New File", "File List"},                 SelectedPage::PageNew},
    {"browser alone",     FALSE, FALSE, {"File List"},                             SelectedPage::PageOpen},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CFileDialogNewEx dialog("Open", c.bNew, c.bOpen, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
    // The browser alone needs the own dialog for something else: the preview.
    dialog.SetPreView(TRUE);
    Run(dialog,
        [&](CDialogDriver& d)
        {
          EXPECT_EQ(Tabs(d), c.tabs);
          EXPECT_EQ(dialog.GetPage(), c.first);
          // The controls of the new page and those of the browser exclude each other, so one flag
          // gives the expected state of both groups.
          const BOOL bNewPage = c.first == SelectedPage::PageNew;
          EXPECT_EQ(Visible(d, IDC_NEWEX_LIST_NEW), bNewPage);
          EXPECT_EQ(Visible(d, IDC_NEWEX_CHECK_HIDE), bNewPage);
          EXPECT_EQ(Visible(d, IDC_LW_FILE_BROWSER), !bNewPage);
          EXPECT_EQ(Visible(d, IDC_LW_FILE_NAME), !bNewPage);
          EXPECT_FALSE(Visible(d, IDC_NEWEX_LIST_RECENT));
          EXPECT_TRUE(Visible(d, IDOK)) << "OK and Cancel stay on every page";
          // The last tab: "Recent Files" with the open tabs, else the browser.
          d.SelectTab(IDC_NEWEX_TAB, static_cast<int>(c.tabs.size()) - 1);
          // Without the open tabs the last tab is the browser, even where "New File" stands before
          // it.
          EXPECT_EQ(dialog.GetPage(), c.bOpen ? SelectedPage::PageRecent : SelectedPage::PageOpen);
          EXPECT_EQ(Visible(d, IDC_NEWEX_LIST_RECENT), c.bOpen);
          d.Cancel();
        });
  }
}

TEST_F(FileDialogNewExTabs, RecentRowsAndTheChosenPath)
{
  struct Case
  {
    const char* name;
    const char* entry;
    const char* file;
    const char* folder;
  };
  // clang-format off
  const Case cases[] = {
    {"folder and file",            "/home/user/work/site.vxc", "site.vxc", "/home/user/work"},
    {"no separator",               "plain.vxc",                "plain.vxc", ""},
    {"a stored Windows path",      "C:\\Work\\old.vxc",        "old.vxc",  "C:\\Work"},
    {"a file of the root folder",  "/top.vxc",                 "top.vxc",  ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    app.AddToRecentFileList("/other/first.vxc");
    app.AddToRecentFileList(c.entry); // listed first
    CFileDialogNewEx dialog("Open", TRUE, TRUE, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
    ASSERT_EQ(Run(dialog,
                  [&](CDialogDriver& d)
                  {
                    d.SelectTab(IDC_NEWEX_TAB, 2);
                    CListCtrl& recent = Control<CListCtrl>(d, IDC_NEWEX_LIST_RECENT);
                    ASSERT_EQ(recent.GetItemCount(), 2);
                    EXPECT_EQ(recent.GetColumnHeading(0), "파일");
                    EXPECT_EQ(recent.GetColumnHeading(1), "폴더");
                    EXPECT_EQ(recent.GetItemText(0, 0), c.file);
                    EXPECT_EQ(recent.GetItemText(0, 1), c.folder);
                    // The folder column is widened to its text plus 20 pixels, so a long path is
                    // not cut off.
                    EXPECT_GE(recent.GetColumnWidth(1), recent.GetStringWidth(c.folder) + 20);
                    d.Ok();
                    EXPECT_FALSE(dialog.IsEnded()) << "OK without a row does nothing";
                    // Same OK as before, but now with a row chosen, which ends the dialog.
                    recent.UserClick(0);
                    d.Ok();
                  }),
              IDOK);
    EXPECT_EQ(dialog.GetPage(), SelectedPage::PageRecent);
    // The path is joined from the two columns with a forward slash, so "C:\Work" and "old.vxc"
    // give "C:\Work/old.vxc". An empty folder leaves the file name alone.
    const CString expected = CString(c.folder).IsEmpty() ? CString(c.file) : CString(c.folder) + "/" + c.file;
    EXPECT_EQ(dialog.GetRecentFilePath(), expected);
    EXPECT_EQ(dialog.GetNewItemIndex(), -1);
    // The program object serves all cases of the loop. An entry left behind would make the next
    // case list more than two rows.
    app.RemoveFromRecentFileList(c.entry);
    app.RemoveFromRecentFileList("/other/first.vxc");
  }
}

TEST_F(FileDialogNewExTabs, NewItemsAndTheHideCheckBox)
{
  CImageList images;
  ASSERT_TRUE(images.Create(32, 32, ILC_COLOR24, 0, 2));
  CFileDialogNewEx dialog("New", TRUE, TRUE, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
  // The list control later shows this very image list and not a copy, so it has to outlive the
  // dialog.
  dialog.SetNewImagesList(&images);
  dialog.AddNewItem("Blank model", 0);
  dialog.AddNewItem("From a site", 1);
  ASSERT_EQ(Run(dialog,
                [&](CDialogDriver& d)
                {
                  CListCtrl& items = Control<CListCtrl>(d, IDC_NEWEX_LIST_NEW);
                  ASSERT_EQ(items.GetItemCount(), 2);
                  EXPECT_EQ(items.GetItemText(1, 0), "From a site");
                  EXPECT_EQ(items.GetItemImage(1), 1);
                  EXPECT_EQ(items.GetImageList(LVSIL_NORMAL), &images);
                  auto& hide = Control<CButton>(d, IDC_NEWEX_CHECK_HIDE);
                  d.Click(IDC_NEWEX_CHECK_HIDE);
                  EXPECT_TRUE(dialog.IsCheckHide());
                  EXPECT_EQ(hide.GetCheck(), BST_CHECKED);
                  // A second click clears the box and a third sets it again, so the flag has to
                  // follow the button both ways.
                  d.Click(IDC_NEWEX_CHECK_HIDE);
                  d.Click(IDC_NEWEX_CHECK_HIDE);
                  EXPECT_TRUE(dialog.IsCheckHide());
                  // A double click on a row chooses it and closes the dialog as OK would, which is
                  // why the script has no OK of its own.
                  items.UserDoubleClick(1);
                }),
            IDOK);
  EXPECT_EQ(dialog.GetPage(), SelectedPage::PageNew);
  EXPECT_EQ(dialog.GetNewItemIndex(), 1);
  EXPECT_TRUE(dialog.GetRecentFilePath().IsEmpty());
}

TEST_F(FileDialogNewExTabs, BrowserPageTakesTheBasesChoiceAndShowsThePreview)
{
  // The trailing slash makes the initial name a folder without a file, so the browser opens there
  // and no preview is loaded yet.
  CFileDialogNewEx dialog("Open", FALSE, TRUE, TRUE, "vxc", (Folder() + "/").GetString(), 0,
                          "Model (*.vxc)|*.vxc|All|*.*||");
  dialog.SetPreView(TRUE);
  ASSERT_EQ(Run(dialog,
                [&](CDialogDriver& d)
                {
                  EXPECT_EQ(dialog.GetPreviewBitmap().GetSafeHandle(), nullptr);
                  d.SetText(IDC_LW_FILE_NAME, "SITE.VXC");
                  EXPECT_EQ(dialog.GetPreviewBitmap().GetSafeHandle(), nullptr) << "names are case-sensitive";
                  d.SetText(IDC_LW_FILE_NAME, "site.vxc");
                  EXPECT_NE(dialog.GetPreviewBitmap().GetSafeHandle(), nullptr) << "small letters previewed";
                  // The picture control shows the dialog's own bitmap handle, so the two must be
                  // equal.
                  EXPECT_EQ(Control<CStatic>(d, 0xFFFF).GetBitmap(),
                            dialog.GetPreviewBitmap().GetSafeHandle());
                  d.Ok();
                }),
            IDOK);
  EXPECT_EQ(dialog.GetPage(), SelectedPage::PageOpen);
  EXPECT_EQ(dialog.GetPathName(), Folder() + "/site.vxc");
  EXPECT_EQ(dialog.GetNewItemIndex(), -1);
}

TEST_F(FileDialogNewExTabs, RecentRowClickedShowsItsPreview)
{
  app.AddToRecentFileList((Folder() + "/site.vxc").GetString());
  CFileDialogNewEx dialog("Open", FALSE, TRUE, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
  dialog.SetPreView(TRUE);
  Run(dialog,
      [&](CDialogDriver& d)
      {
        // Without the "New File" tab, the recent files move from index 2 to index 1.
        d.SelectTab(IDC_NEWEX_TAB, 1);
        // A single click is enough to load the preview; the row need not be confirmed first.
        Control<CListCtrl>(d, IDC_NEWEX_LIST_RECENT).UserClick(0);
        EXPECT_NE(dialog.GetPreviewBitmap().GetSafeHandle(), nullptr);
        d.Cancel();
      });
}

TEST_F(FileDialogNewExTabs, LayoutBandPreviewAndCancel)
{
  CBitmap logo;
  std::vector<BYTE> pixels(100 * 40 * 4, 0x80);
  ASSERT_TRUE(logo.CreateFromRgba(100, 40, pixels.data()));
  struct Case
  {
    const char* name;
    BOOL bLogo;
    BOOL bPreview;
    int extraWidth;
    CSize size; // of the enlarged dialog
    int band;   // above the tabs
  };
  // clang-format off
  const Case cases[] = {
    {"no logo: no band, controls 30 lower", FALSE, FALSE, 0,  {kBaseWidth + 20, 10 + kBaseHeight + 60},      0},
    {"logo 40 high: a band of 60",          TRUE,  FALSE, 0,  {kBaseWidth + 20, 10 + kBaseHeight + 60 + 60}, 60},
    {"preview: 200 wider",                  FALSE, TRUE,  0,  {kBaseWidth + 220, 10 + kBaseHeight + 60},     0},
    {"extra width",                         FALSE, FALSE, 50, {kBaseWidth + 70, 10 + kBaseHeight + 60},      0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CFileDialogNewEx dialog("Open", FALSE, TRUE, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
    dialog.SetPreView(c.bPreview);
    dialog.SetExtraWidth(c.extraWidth);
    if (c.bLogo)
      dialog.SetLogoBitmap(&logo);
    Run(dialog,
        [&](CDialogDriver& d)
        {
          CRect rect;
          d.Window().GetWindowRect(rect);
          EXPECT_EQ(rect.Size(), c.size);
          // Without a logo the name edit moves from (96, 234) to (101, 264), and with one it goes
          // down another 60 to (101, 324).
          EXPECT_EQ(RectIn(d, IDC_LW_FILE_NAME).TopLeft(),
                    CPoint(kNameEditAt.x + 5, kNameEditAt.y + c.band + 30));
          const CRect tab = RectIn(d, IDC_NEWEX_TAB);
          EXPECT_EQ(tab.top, 3 + c.band);
          if (c.bPreview)
          {
            const CRect preview = RectIn(d, 0xFFFF);
            // The preview measures 200 x 150 and is placed from the tab's right edge, in the 200
            // pixels by which the dialog was widened.
            EXPECT_EQ(preview, CRect(tab.right - 208, tab.top + 58, tab.right - 8, tab.top + 208));
          }
          if (c.bLogo)
          {
            // (440 - 100) / 2 = 170, so the logo runs from 170 to 270 across and from 8 to 48
            // down, which leaves 12 pixels of the band below it.
            const int left = (kBaseWidth + 20 - 100) / 2;
            EXPECT_EQ(RectIn(d, 0xFFFF), CRect(left, 8, left + 100, 48)) << "centred at the top";
          }
          // A size change lays out the tabs again; the browser grows, the rows below it and the
          // buttons move, and the standard controls of the page stay shown.
          const CRect browser = RectIn(d, IDC_LW_FILE_BROWSER);
          const CRect name = RectIn(d, IDC_LW_FILE_NAME);
          const CRect ok = RectIn(d, IDOK);
          d.Size(rect.Width() + 40, rect.Height() + 20);
          // A margin of 4 remains on every side below the band: the new width is 40 larger, so the
          // right edge is at width + 40 - 4, and the bottom likewise at height + 20 - 4.
          EXPECT_EQ(RectIn(d, IDC_NEWEX_TAB), CRect(4, 4 + c.band, rect.Width() + 36, rect.Height() + 16));
          EXPECT_EQ(RectIn(d, IDC_LW_FILE_BROWSER),
                    CRect(browser.left, browser.top, browser.right + 40, browser.bottom + 20));
          EXPECT_EQ(RectIn(d, IDC_LW_FILE_NAME),
                    CRect(name.left, name.top + 20, name.right + 40, name.bottom + 20));
          EXPECT_EQ(RectIn(d, IDOK).TopLeft(), CPoint(ok.left + 40, ok.top + 20));
          // The list covers the browser after its growth by 40 and 20, with one pixel more at the
          // left, right and bottom; the top edge is the same.
          EXPECT_EQ(RectIn(d, IDC_NEWEX_LIST_RECENT),
                    CRect(browser.left - 1, browser.top, browser.right + 41, browser.bottom + 21))
              << "the lists take the browser's area";
          EXPECT_TRUE(Visible(d, IDC_LW_FILE_NAME));
          d.Cancel();
          // The script goes on after Cancel and can still measure the window. Both the enlargement
          // at the start and the later size change must be undone.
          d.Window().GetWindowRect(rect);
          EXPECT_EQ(rect.Size(), CSize(kBaseWidth, kBaseHeight)) << "Cancel restores the size before";
        });
  }
}

TEST_F(FileDialogNewExTabs, ASizeChangeOnAnotherPageKeepsTheBrowserControls)
{
  CFileDialogNewEx dialog("Open", TRUE, TRUE, TRUE, "vxc", nullptr, 0, "Model (*.vxc)|*.vxc||");
  Run(dialog,
      [&](CDialogDriver& d)
      {
        EXPECT_FALSE(Visible(d, IDC_LW_FILE_NAME));
        // The browser's controls are hidden at this moment. Laying out the dialog on the new page
        // must not drop them, or the next tab would come up without its name edit and filter.
        d.Size(700, 500);
        d.SelectTab(IDC_NEWEX_TAB, 1);
        EXPECT_TRUE(Visible(d, IDC_LW_FILE_NAME));
        EXPECT_TRUE(Visible(d, IDC_LW_FILTER_COMBO));
        EXPECT_FALSE(Visible(d, IDC_NEWEX_CHECK_HIDE)) << "the check box belongs to the new page";
        EXPECT_NE(d.Window().GetStyle() & WS_THICKFRAME, 0u) << "the browser page may be resized";
        d.Cancel();
      });
}

TEST_F(FileDialogNewExTabs, FilterOfTheDocumentTypesForEachDialog)
{
  app.AddDocTemplateFilter("Ksar 파일 (*.nvk)", ".nvk");
  app.AddDocTemplateFilter("Mesh (*.msh)", ".msh");
  CFileDialogNewEx first("Open", FALSE, FALSE, TRUE);
  // Added between the two dialogs, to show that the filter is put together when a dialog is
  // constructed and is not shared with later ones.
  app.AddDocTemplateFilter("Later (*.ltr)", ".ltr");
  CFileDialogNewEx second("Open", FALSE, FALSE, TRUE);
  // One entry for each document type in the order they were added, its pattern made from the
  // extension, and an entry for all files at the end. The second dialog therefore has 3 + 1 = 4.
  const std::vector<CFileDialogFilter> expected = {
      {"Ksar 파일 (*.nvk)", {"*.nvk"}}, {"Mesh (*.msh)", {"*.msh"}}, {"모든 파일 (*.*)", {"*.*"}}};
  EXPECT_EQ(first.GetFilters(), expected) << "the first dialog keeps its own text";
  EXPECT_EQ(second.GetFilters().size(), 4u);
  // Without an extension from the caller, the first document type supplies it, with the leading
  // dot removed.
  EXPECT_EQ(first.GetDefaultExtension(), "nvk");
  // The caller's filter and extension stand as given.
  CFileDialogNewEx given("Open", FALSE, FALSE, TRUE, "lin", nullptr, 0, "Lines|*.lin||");
  // The document types are still registered here, but neither they nor the entry for all files are
  // added to a filter that the caller passes.
  EXPECT_EQ(given.GetFilters(), (std::vector<CFileDialogFilter>{{"Lines", {"*.lin"}}}));
  EXPECT_EQ(given.GetDefaultExtension(), "lin");
}

} // namespace
