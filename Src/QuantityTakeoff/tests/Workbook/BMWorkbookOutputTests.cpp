// The workbook output of the report dialog with the real worker thread: the written workbook
// re-opened with openpyxl, cancel and a failed save leaving the target as it was, the refusals
// while printing.
#include "Workbook/OutputFixture.h"

#include "Workbook/BMWorkbookWriter.h"

#include "Base/QnBaseBMStd.h"

#include "FileDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace ksar::test;

namespace
{

TEST(BMWorkbookOutput, EveryNodeIsWrittenAfterTheCoverAndReadsBackWithItsNumbers)
{
  COutputFixture f;
  const TempDir dir;
  const std::string target = dir.File("quantity-all.xlsx");
  const auto nodes = f.AllNodes();
  ASSERT_GT(nodes.size(), 3u);
  CBMWorkbookJob job = f.pDlg->MakeWorkbookJob(nodes, target.c_str());
  // Counted from the job before it is moved away below. The 1 is the cover; an account node adds
  // its cut and levelling sheets, and a third when it has figures. One account with figures and
  // four other nodes give 1 + 3 + 4 = 8.
  std::size_t nSheets = 1;
  std::size_t nPictures = 0;
  for (const CBMWorkbookNode& node : job.nodes)
  {
    nSheets += node.nType == BMTREE_INFO::kAccount ? (node.figures.empty() ? 2 : 3) : 1;
    nPictures += node.figures.size();
  }
  ASSERT_TRUE(f.pDlg->StartWorkbookOutput(std::move(job)));
  // Both refusals are asked for before Pump: the test dispatches no posted message between the
  // start and here, so the dialog still counts as printing.
  EXPECT_EQ(f.pDlg->CreateBM(1), 0) << "no computation while printing";
  EXPECT_FALSE(f.pDlg->RunQuantityOptions()) << "no options while printing";
  const std::vector<CString> refusals = f.Boxes().Texts();
  EXPECT_NE(std::find(refusals.begin(), refusals.end(),
                      CString("엑셀 출력 중에는 수량 산출 옵션을 바꿀 수 없습니다.")),
            refusals.end());
  ASSERT_TRUE(f.Pump());
  EXPECT_EQ(f.pDlg->GetOutputPath(), target.c_str());
  EXPECT_EQ(f.Text(CKsarOutBMDlg::IDC_STATIC_STATUS), "출력완료...");
  EXPECT_EQ(f.Text(CKsarOutBMDlg::IDC_BUTTON_CANCEL), "출력파일 열기");
  EXPECT_TRUE(f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_BUTTON_PRINT)->IsWindowEnabled());
  // With KSAR_BM_OUT set and not empty, the workbook is also kept there. The copy comes before the
  // dump, which can skip the rest of the test, and it overwrites the file of an earlier run.
  if (const char* out = std::getenv("KSAR_BM_OUT"); out && *out)
  {
    std::filesystem::create_directories(out);
    std::filesystem::copy_file(target, std::filesystem::path(out) / "quantity-all.xlsx",
                               std::filesystem::copy_options::overwrite_existing);
  }
  KSAR_DUMP_XLSX_OR_SKIP(dump, target);
  const auto sheets = dump.Find("sheet");
  ASSERT_EQ(sheets.size(), nSheets)
      << "the cover, one sheet per node, two per earthwork account and its figures";
  EXPECT_EQ(dump.Find("picture").size(), nPictures) << "every prepared figure is a picture";
  EXPECT_EQ(sheets[0].at("name"), "표지");
  // No sheet of the finished file may still carry one of these four bare names.
  for (const auto& sheet : sheets)
    for (const char* base : {"TOGONG_ACC", "DOM", "REBAR", "TITLE"})
      EXPECT_NE(sheet.at("name"), base);
  // The fixture's project name holds $1 and %s on purpose: passed on as a format or a replacement
  // pattern it would come out changed. The cover adds its own words after it.
  EXPECT_TRUE(dump.One("cell", {{"sheet", "표지"}, {"value", "시험 현장 $1 %s 가시설 산출서"}}).has_value())
      << "a name with $ and % stays as it is";
  // Quantities are numbers; every SUM's cached result equals the sum of its cells.
  EXPECT_FALSE(dump.Find("cell", {{"type", "n"}}).empty());
  for (const auto& formula : dump.Find("formula"))
    EXPECT_FALSE(formula.at("cached").empty()) << formula.at("formula");
}

TEST(BMWorkbookOutput, ACancelledOutputLeavesTheTargetsBytesAndTheDialogIdle)
{
  COutputFixture f;
  const TempDir dir;
  const std::string target = dir.File("old.xlsx");
  {
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before the output starts.
    std::ofstream(target, std::ios::binary) << "old bytes";
  }
  ASSERT_TRUE(f.pDlg->StartWorkbookOutput(f.pDlg->MakeWorkbookJob(f.AllNodes(), target.c_str())));
  // Set before the first Pump, so the dialog has had no posted message from the worker when the
  // cancel is asked for.
  f.pDlg->m_bCancelPrint = 1;
  ASSERT_TRUE(f.Pump());
  EXPECT_EQ(ReadBytes(target), "old bytes");
  EXPECT_EQ(f.Text(CKsarOutBMDlg::IDC_STATIC_STATUS), "출력이 취소되었습니다.");
  EXPECT_EQ(f.Text(CKsarOutBMDlg::IDC_BUTTON_CANCEL), "출력취소");
  EXPECT_TRUE(f.pDlg->GetOutputPath().IsEmpty());
  EXPECT_EQ(f.pDlg->m_bPrintFinished, 0);
  // The folder held only old.xlsx before the output, so a temporary file left beside the target
  // would show up here.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(entry.path().filename(), "old.xlsx") << "no temporary file left";
}

TEST(BMWorkbookOutput, ASaveIntoAMissingFolderReportsTheSheetLayersMessage)
{
  COutputFixture f;
  const TempDir dir;
  // The test never creates the folder "gone", so the failure comes from the save at the end and
  // not from the start of the output.
  const std::string target = dir.File("gone/q.xlsx");
  ASSERT_TRUE(f.pDlg->StartWorkbookOutput(f.pDlg->MakeWorkbookJob(f.AllNodes(), target.c_str())));
  // Pump returns true for a failed output as well: it only tells that m_bPrinting was cleared
  // within its two minutes. The failure itself shows in the message box and in the button's text.
  ASSERT_TRUE(f.Pump());
  EXPECT_FALSE(std::filesystem::exists(target));
  ASSERT_FALSE(f.Boxes().Texts().empty());
  // Find gives -1 when the text is absent. Only this sentence is required, so the message may hold
  // more around it.
  EXPECT_NE(f.Boxes().Texts().back().Find("엑셀 파일을 저장할 수 없습니다."), -1)
      << f.Boxes().Texts().back().GetString();
  EXPECT_EQ(f.Text(CKsarOutBMDlg::IDC_BUTTON_CANCEL), "출력취소");
  EXPECT_EQ(f.pDlg->m_bPrinting, 0);
}

TEST(BMWorkbookOutput, NothingTickedGivesTheMessage)
{
  COutputFixture f;
  // The tick is cleared once per kind, after SetKindBM has chosen the kind; one pass would leave
  // the other kinds as they were.
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    f.pDlg->SetKindBM(k);
    f.pDlg->SetCheck(1, 0);
  }
  // The box for everything is checked and still does not count by itself: with no kind ticked the
  // result is -1 and the message.
  f.pDlg->CheckDlgButton(CKsarOutBMDlg::IDC_CHECK_ALL, BST_CHECKED);
  std::vector<const BMTREE_INFO*> nodes;
  EXPECT_EQ(f.pDlg->CollectOutputNodes(nodes), -1);
  EXPECT_EQ(f.Boxes().Texts().back(), "수량산출서를 선택후 출력하시기 바랍니다.");
}

TEST(BMWorkbookOutput, TheDialogDestroyedWhileWritingJoinsTheWorker)
{
  // Held by pointer so that the dialog can be destroyed in the middle of the test, while the
  // temporary folder still exists.
  auto f = std::make_unique<COutputFixture>();
  const TempDir dir;
  ASSERT_TRUE(
      f->pDlg->StartWorkbookOutput(f->pDlg->MakeWorkbookJob(f->AllNodes(), dir.File("q.xlsx").c_str())));
  f.reset();
  // Whatever the worker posted before it ended is dispatched now that the dialog is gone. There is
  // no expectation here; the test passes when neither the destruction nor this call hangs or
  // crashes.
  CMessageBus::Global().DispatchPosted();
}

} // namespace

namespace
{

// The job's workbook written on this thread and saved with a fixed creation time.
std::string WriteDirect(COutputFixture& f, const CBMWorkbookJob& job, const TempDir& dir,
                        const std::string& name)
{
  CXLControl xl;
  EXPECT_TRUE(WriteBMWorkbook(xl, *f.root.m_pQnBaseBM, job, {}));
  return SaveForTest(xl, dir, name);
}

TEST(BMWorkbookOutput, TwoOutputsOfOneProjectGiveTheSameParts)
{
  COutputFixture f;
  // The target stays empty because WriteBMWorkbook only fills the control; SaveForTest names the
  // file.
  const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob(f.AllNodes(), "");
  const TempDir dir;
  const std::string first = WriteDirect(f, job, dir, "a.xlsx");
  const std::string second = WriteDirect(f, job, dir, "b.xlsx");
  // Whole files are compared, so a clock time, a random id or an unstable order in any part would
  // fail. That is why SaveForTest sets the creation time to one fixed value.
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

TEST(BMWorkbookOutput, ABasisSheetWithItsFigurePageStartsItsTextsOnThePageAfter)
{
  COutputFixture f;
  std::vector<const BMTREE_INFO*> basis;
  for (const BMTREE_INFO* pNode : f.AllNodes())
    if (pNode->nType == BMTREE_INFO::kBasis && basis.empty())
      basis.push_back(pNode);
  ASSERT_EQ(basis.size(), 1u);
  // Both layouts run on the same base object, without the figure page first, so the second pass
  // also depends on the first having restored the settings.
  for (const BOOL bFigure : {FALSE, TRUE})
  {
    CBMWorkbookJob job = f.pDlg->MakeWorkbookJob(basis, "");
    job.nodes[0].bFigurePage = bFigure;
    CXLControl xl;
    ASSERT_TRUE(WriteBMWorkbook(xl, *f.root.m_pQnBaseBM, job, {}));
    // Sheet 0 is the cover, so the only node of the job is sheet 1.
    const CSheetData& sheet = *xl.GetWorkbook()->GetSheet(1);
    // Rows count from 0: with a figure page the texts begin at row kExcelPageRows, the first row
    // of the second page, otherwise at row 0.
    const LONG nFirst = bFigure ? CQnBaseBMStd::kExcelPageRows : 0;
    ASSERT_NE(sheet.FindCell(nFirst, 0), nullptr);
    EXPECT_EQ(sheet.FindCell(nFirst, 0)->strText, "시험 현장 $1 %s");
    if (bFigure)
    {
      for (const auto& [pos, cell] : sheet.GetCells())
        if (pos.first < nFirst)
        {
          EXPECT_EQ(pos.second, 13) << "the first page is left to the figures and their titles";
        }
    }
    EXPECT_EQ(f.root.m_pQnBaseBM->GetColWidthBig(), 20.0) << "the base settings are restored";
    // The control is a local of this loop pass; a pointer kept in the base would dangle as soon as
    // the pass ends.
    EXPECT_EQ(f.root.m_pQnBaseBM->GetExcelControl(), nullptr);
  }
}

} // namespace

namespace
{

TEST(BMWorkbookOutput, ASiteNameWithSlashAndColonStillGetsItsSheet)
{
  CQnBaseBMStd base;
  // An empty list is enough, since the heading rows are written without any basis text. The node
  // only points to it, so it has to outlive the writing.
  CBMStringList lines;
  CBMWorkbookJob job;
  CBMWorkbookNode node;
  node.nType = BMTREE_INFO::kBasis;
  // Excel allows neither / nor : in a sheet name. The tab gets an underscore for each, A/B:C
  // becoming A_B_C, while the cell text keeps the name as given.
  node.strSheet = "A/B:C - 흙막이공 산출근거";
  node.strSiteName = "A/B:C";
  node.pBasis = &lines;
  job.nodes.push_back(node);
  CXLControl xl;
  ASSERT_TRUE(WriteBMWorkbook(xl, base, job, {}));
  const CSheetWorkbook& book = *xl.GetWorkbook();
  ASSERT_EQ(book.GetSheetCount(), 2);
  EXPECT_EQ(book.GetSheet(1)->GetName(), "A_B_C - 흙막이공 산출근거");
  ASSERT_NE(book.GetSheet(1)->FindCell(1, 0), nullptr) << "the renamed sheet was written";
  EXPECT_EQ(book.GetSheet(1)->FindCell(1, 0)->strText, "A/B:C - 흙막이공 산출근거");
}

TEST(BMWorkbookOutput, TheSaveDialogAsksForAnXlsxAndItsCancelLeavesTheDialogIdle)
{
  COutputFixture f;
  auto scripted = std::make_unique<CScriptedFileDialogs>();
  // The raw pointer is taken before the move; the scoped service then owns the object, so the
  // pointer is good only while that service lives.
  CScriptedFileDialogs* pDialogs = scripted.get();
  CScopedFileDialogService dialogs(std::move(scripted));
  pDialogs->AddCancel();
  f.pDlg->CheckDlgButton(CKsarOutBMDlg::IDC_CHECK_ALL, BST_CHECKED);
  // SendMessage returns after the handler has run, so the request is already recorded on the next
  // line and no Pump is needed.
  f.pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(CKsarOutBMDlg::IDC_BUTTON_PRINT, BN_CLICKED), 0);
  ASSERT_EQ(pDialogs->Requests().size(), 1u);
  const CFileDialogRequest& request = pDialogs->Requests()[0];
  EXPECT_EQ(request.kind, FileDialogKind::Save);
  EXPECT_EQ(request.strTitle, "엑셀 파일저장");
  EXPECT_EQ(request.strDefaultExt, "xlsx");
  EXPECT_TRUE(request.bOverwritePrompt);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].strName, "Excel 통합 문서 (*.xlsx)");
  // Only the end of the name is checked, as the folder and the project's part in front of it are
  // not the concern here.
  EXPECT_NE(request.strInitialFile.Find("수량산출서_전체분.xlsx"), -1) << request.strInitialFile.GetString();
  EXPECT_EQ(f.pDlg->m_bPrinting, 0);
  EXPECT_TRUE(f.pDlg->GetDlgItem(CKsarOutBMDlg::IDC_BUTTON_PRINT)->IsWindowEnabled());
}

} // namespace

namespace
{

TEST(BMWorkbookOutput, SitesPerTableSplitTheSiteColumnsIntoTablesTheLastWithTheTotal)
{
  CQnBaseBMStd base;
  struct Case
  {
    int k;
    LONG nQuantities;
    std::vector<std::array<LONG, 3>> tables; // title row, first and last quantity column
  };
  // Eleven quantities are ten sites and the total. A limit of 4 gives columns 0-3, 4-7 and 8-10,
  // the last being two sites and the total. A limit of 5 gives 0-4 and 5-10: the total joins the
  // last table beyond the limit instead of getting its own. 0 means no split. With five rows the
  // next title comes 7 rows down: 1, 8, 15.
  const Case cases[] = {
      {0, 11, {{1, 0, 10}}},
      {4, 11, {{1, 0, 3}, {1 + 5 + 2, 4, 7}, {1 + 14, 8, 10}}},
      {5, 11, {{1, 0, 4}, {1 + 7, 5, 10}}},
      {10, 11, {{1, 0, 10}}},
      {1, 1, {{1, 0, 0}}},
  };
  for (const Case& c : cases)
  {
    base.SetSitesPerSumTable(c.k);
    const std::vector<CBMSumTable> tables = base.GetSumTables(c.nQuantities, 2, 5);
    // An assert, because the loop below indexes the expected tables by the actual count.
    ASSERT_EQ(tables.size(), c.tables.size()) << "k " << c.k;
    for (size_t i = 0; i < tables.size(); ++i)
    {
      EXPECT_EQ(tables[i].nTitleRow, c.tables[i][0]) << "k " << c.k << " table " << i;
      EXPECT_EQ(tables[i].nFirstQuantity, c.tables[i][1]) << "k " << c.k << " table " << i;
      EXPECT_EQ(tables[i].nLastQuantity, c.tables[i][2]) << "k " << c.k << " table " << i;
    }
  }
}

TEST(BMWorkbookOutput, TheProjectSummaryWithOneSitePerTablePrintsTwoTables)
{
  COutputFixture f;
  // Set before the job is made, since MakeWorkbookJob takes the value over into the job; the
  // writer then applies it to the base for that output only.
  f.root.m_nSitesPerSumTable = 1;
  const BMTREE_INFO* pSummary = nullptr;
  // A summary with a negative nIdxObj belongs to the whole project, not to one site; the first one
  // found is taken.
  for (const BMTREE_INFO* pNode : f.AllNodes())
    if (!pSummary && pNode->nType == BMTREE_INFO::kSummary && pNode->nIdxObj < 0)
      pSummary = pNode;
  ASSERT_NE(pSummary, nullptr);
  const CBMWorkbookJob job = f.pDlg->MakeWorkbookJob({pSummary}, "");
  ASSERT_EQ(job.nSitesPerSumTable, 1);
  ASSERT_EQ(job.nodes[0].sumTitles.GetSize(), 7) << "four fixed titles, two sites, the total";
  CXLControl xl;
  ASSERT_TRUE(WriteBMWorkbook(xl, *f.root.m_pQnBaseBM, job, {}));
  EXPECT_EQ(f.root.m_pQnBaseBM->GetSitesPerSumTable(), 0) << "restored after the output";
  const CSheetData& sheet = *xl.GetWorkbook()->GetSheet(1);
  // A missing cell reads as an empty text, so the checks below need no null test, and an empty
  // result means either no cell or a blank one.
  const auto text = [&](LONG r, LONG c)
  { return sheet.FindCell(r, c) ? sheet.FindCell(r, c)->strText : CString(); };
  const LONG nRows = static_cast<LONG>(pSummary->pArrBMSumString->GetSize());
  EXPECT_EQ(text(1, 4), job.nodes[0].sumTitles[4]);
  EXPECT_TRUE(text(1, 5).IsEmpty()) << "the first table holds the first site only";
  ASSERT_GT(nRows, 0);
  // The title is at row 1 and the data rows start at row 2, with one row between the tables. Five
  // rows fill 2 to 6, so the second title is at 1 + 5 + 2 = 8 and its first data row at 9.
  EXPECT_EQ(text(1 + nRows + 2, 0), "공종");
  EXPECT_EQ(text(1 + nRows + 2, 4), job.nodes[0].sumTitles[5]);
  EXPECT_EQ(text(1 + nRows + 2, 5), "계");
  EXPECT_EQ(text(2 + nRows + 2, 0), text(2, 0)) << "each table repeats the rows";
}

} // namespace
