// Whole workbooks of the calculation fixture's two sections, analysed by the engine program: the
// sheets in plan order, titles numbered as the contents, re-opened with openpyxl. With
// KSAR_REPORT_OUT set the workbooks are kept there with a manifest of their chapter plan.
#include "Generator/OutDesignReport.h"
#include "Root/OutDesignItemList.h"

#include "Fixture/CheckedSections.h"
#include "Fixture/ReportRun.h"
#include "Fixture/ReportSections.h"

#include "Control/XLControl.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "PelmoOptionStd.h"
#include "RenderOptions.h"
#include "Ground/KsarCalcBoiling.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"
#include "GoldenFile.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace ksar::test;

namespace
{
std::string Json(const std::string& s)
{
  std::string out = "\"";
  for (const char ch : s)
  {
    if (ch == '"' || ch == '\\')
      out += '\\';
    out += ch;
  }
  return out + "\"";
}

void WriteManifest(const std::vector<CDesignChapter>& plan, const std::string& path)
{
  std::ofstream out(path);
  out << "{\"sheets\": [";
  for (std::size_t i = 0; i < plan.size(); ++i)
  {
    const CDesignChapter& c = plan[i];
    out << (i ? ", " : "") << "{\"name\": " << Json(c.strSheet.str())
        << ", \"chapter\": " << (c.bAppendix ? 0 : c.nNumber) << ", \"contents\": " << c.nContents
        << ", \"verdicts\": [";
    for (std::size_t k = 0; k < c.arrVerdict.size(); ++k)
      out << (k ? ", " : "") << Json(c.arrVerdict[k].str());
    out << "]}";
  }
  out << "]}\n";
}

// The member chapter sheets a section's workbook must get, and of them the sheets whose chapters
// must list verdicts.
struct CExpected
{
  std::vector<const char*> members;
  std::vector<const char*> judged;
};

// The deck plate's and the main girder's pictures cover no cell, and the dimension values their
// chapters give stand under them, the length L first.
void ExpectTemplateValuesUnderPictures(CXLControl& xl)
{
  const CSheetWorkbook& book = *xl.GetWorkbook();
  for (int i = 0; i < book.GetSheetCount(); ++i)
  {
    const CSheetData& sheet = *book.GetSheet(i);
    const std::string name = sheet.GetName().str();
    if (name.find("복공판") != 0 && name.find("주형보") != 0)
      continue;
    SCOPED_TRACE(name);
    ASSERT_FALSE(sheet.GetPictures().empty());
    const CSheetPicture& figure = sheet.GetPictures().front();
    for (const auto& [at, cell] : sheet.GetCells())
      EXPECT_FALSE(at.first >= figure.nRow && at.first < figure.nRow + figure.nRows &&
                   at.second >= figure.nCol && at.second < figure.nCol + figure.nCols)
          << "\"" << cell.strText.str() << "\" under the figure at " << at.first << "," << at.second;
    bool bLength = false;
    for (const auto& [at, cell] : sheet.GetCells())
      bLength = bLength || (at.first == figure.nRow + figure.nRows && cell.strText.str() == "L");
    EXPECT_TRUE(bLength) << "L under the figure";
  }
}

// The digits at the start of a text as a number; 0 without any.
int LeadingNumber(const std::string& text)
{
  int n = 0;
  for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    n = n * 10 + (text[i] - '0');
  return n;
}

// The chapter number a sheet's title gives ("3. 해석 결과 요약 ..."), 0 when none.
int TitleNumber(const XlsxDump& dump, const std::string& sheet)
{
  for (const XlsxRecord& cell : dump.Find("cell", {{"sheet", sheet}}))
  {
    const std::string& v = cell.at("value");
    const std::size_t dot = v.find(". ");
    if (dot != std::string::npos && dot > 0 && v.find_first_not_of("0123456789") == dot)
      return LeadingNumber(v);
  }
  return 0;
}
// The sub-chapter titles of a chapter's sheet ("12.3 ...", "12.3.2 ..."), read row by row, number
// on from 1 without a gap or a repeat under each parent, and each starts with the chapter's number.
void ExpectSubChaptersNumberedOn(const CSheetData& sheet, int nChapter)
{
  static const std::regex kSub("^\\s*([0-9]+)\\.([0-9]+)(\\.([0-9]+))?\\.?\\s+(?!×)[^0-9=+\\-*/(]");
  std::map<std::pair<LONG, LONG>, std::string> titles; // (row, column) -> text, in reading order
  for (const auto& [pos, cell] : sheet.GetCells())
    if (cell.kind != ESheetCellKind::Number)
      titles[pos] = cell.strText.str();
  int nSection = 0;
  std::map<int, int> last; // section -> its last sub-section
  for (const auto& [pos, text] : titles)
  {
    std::smatch m;
    if (!std::regex_search(text, m, kSub) || LeadingNumber(m[1].str()) != nChapter)
      continue;
    const int nTitleSection = LeadingNumber(m[2].str());
    if (!m[4].matched)
    {
      EXPECT_EQ(nTitleSection, nSection + 1) << "after " << nSection << ": " << text;
      nSection = nTitleSection;
      continue;
    }
    const int nSubSection = LeadingNumber(m[4].str());
    EXPECT_EQ(nTitleSection, nSection) << "a sub-section outside its section: " << text;
    EXPECT_EQ(nSubSection, last[nTitleSection] + 1) << "after " << last[nTitleSection] << ": " << text;
    last[nTitleSection] = nSubSection;
  }
}

// Every member chapter that printed a failing verdict has a failing row ("N.G" or "범위초과") in a
// summary block of its member kind. The wall-bit chapters are left out: their labels name the wall
// type, not the chapter kind.
void ExpectEveryFailureInTheSummary(const CXLControl& xl, const std::vector<CDesignChapter>& plan)
{
  const auto prefix = [](const CDesignChapter& c) -> const char*
  {
    if (c.item == EDesignItem::WaleContinuous || c.item == EDesignItem::WaleSimple)
      return "띠장";
    switch (c.kind)
    {
    case EChapterKind::DeckPlate:
      return "복공판";
    case EChapterKind::MainGirder:
      return "주형보";
    case EChapterKind::BearingBeam:
      return "주형\n받침보";
    case EChapterKind::DeckMidPile:
      return "중간\n파일";
    case EChapterKind::SidePile:
      return "측면\n파일";
    case EChapterKind::Strut:
      return "버팀보";
    case EChapterKind::Anchor:
      return "앵커";
    case EChapterKind::Raker:
      return "Raker";
    case EChapterKind::RakerBlock:
      return "Kicker\nBlock";
    case EChapterKind::RockBolt:
      return "락볼트";
    case EChapterKind::TieCable:
      return "Tie\nCable";
    case EChapterKind::SoilNail:
      return "소일네일";
    case EChapterKind::MidPile:
      return "중간파일";
    default:
      return nullptr;
    }
  };
  const CSheetWorkbook& book = *xl.GetWorkbook();
  std::vector<std::string> failing; // labels of summary blocks with a failing row
  for (int i = 0; i < book.GetSheetCount(); ++i)
  {
    if (book.GetSheet(i)->GetName() != "해석결과요약")
      continue;
    std::map<LONG, std::map<LONG, std::string>> rows;
    for (const auto& [pos, cell] : book.GetSheet(i)->GetCells())
      rows[pos.first][pos.second] = cell.strText.str();
    // Each table's labels stand in the column of its "공  종" header.
    LONG nLabel = -1;
    std::string label;
    for (const auto& [row, cells] : rows)
    {
      for (const auto& [col, text] : cells)
        if (text == "공  종")
          nLabel = col;
      if (nLabel >= 0 && cells.count(nLabel) && !cells.at(nLabel).empty())
        label = cells.at(nLabel);
      for (const auto& [col, text] : cells)
        if (col > nLabel && (text == "N.G" || text == "범위초과"))
          failing.push_back(label);
    }
  }
  for (const CDesignChapter& chapter : plan)
  {
    const char* szPrefix = prefix(chapter);
    const bool bFails = std::any_of(chapter.arrVerdict.begin(), chapter.arrVerdict.end(),
                                    [](const CString& v) { return v.Find("N.G") >= 0; });
    if (!szPrefix || !bFails)
      continue;
    const bool bRow = std::any_of(failing.begin(), failing.end(),
                                  [&](const std::string& l) { return l.rfind(szPrefix, 0) == 0; });
    EXPECT_TRUE(bRow) << chapter.strSheet.str() << " fails, and no " << szPrefix
                      << " row of the summary does";
  }
}
} // namespace

TEST(ReportEndToEnd, SectionsAnalysedByTheEngineBecomeWholeWorkbooks)
{
  const std::map<std::string, CExpected> expected = {
      {"A",
       {{"지보재설계-버팀보1", "흙막이벽-측면파일", "토류판_흙막이벽 설계", "띠장설계_연속보",
         "띠장설계_단순보", "복공중간파일설계1"},
        {"복공중간파일설계1"}}},
      {"B",
       {{"지보재설계-앵커", "지보재설계-레이커1", "지보재설계-받침블럭1", "지보재설계-록볼트",
         "지보재설계-타이케이블", "지보재설계-소일네일1", "C.I.P_흙막이벽 설계", "띠장설계_연속보",
         "띠장설계_단순보"},
        {}}},
      {"B-earth-wall", {{"토류벽_흙막이벽 설계"}, {"토류벽_흙막이벽 설계"}}},
      {"B-slurry-wall", {{"slurry Wall_흙막이벽 설계"}, {"slurry Wall_흙막이벽 설계"}}},
      {"B-sheet-pile", {{"SheetPile_흙막이벽 설계"}, {"SheetPile_흙막이벽 설계"}}},
      {"A-deep", {{"히빙검토"}, {}}},
  };
  for (const CReportCase& c : ReportCases())
  {
    SCOPED_TRACE(c.Name());
    CReportRun run(c.pSection->make());
    run.SetUnitType(c.nUnit);
    ASSERT_TRUE(run.Analyse());
    const char* keep = std::getenv("KSAR_REPORT_OUT");
    const std::string stem = c.Stem();
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : run.m_dir.Path();
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (stem + ".xlsx")).string();
    CXLControl xl;
    ASSERT_TRUE(run.WriteReport(xl, path));
    COutDesignReport& report = *run.m_std.m_pReport;
    for (INT_PTR i = 0; i < report.GetMessages().GetSize(); ++i)
      ADD_FAILURE() << report.GetMessages()[i].str();
    const std::vector<CDesignChapter>& plan = report.GetPlan();
    ASSERT_EQ(xl.GetSheetsu(), static_cast<int>(plan.size())) << "exactly the planned sheets";
    WriteManifest(plan, (folder / (stem + ".json")).string());

    const XlsxDump dump = DumpXlsx(path);
    if (dump.skipped)
      GTEST_SKIP() << dump.error;
    ASSERT_TRUE(dump.error.empty()) << dump.error;
    const std::vector<XlsxRecord> sheets = dump.Find("sheet");
    ASSERT_EQ(sheets.size(), plan.size());
    std::map<int, int> contents; // entry number -> row order seen
    std::set<std::string> titles; // every entry names its own chapter
    for (const XlsxRecord& cell : dump.Find("cell", {{"sheet", "목차"}}))
    {
      const std::string& v = cell.at("value");
      if (v.size() > 3 && v.substr(v.size() - 3) == "．")
        contents[LeadingNumber(v)] = 1;
      else if (!v.empty())
        EXPECT_TRUE(titles.insert(v).second) << "two contents entries read \"" << v << "\"";
    }
    for (std::size_t i = 0; i < plan.size(); ++i)
    {
      SCOPED_TRACE(plan[i].strSheet.str());
      EXPECT_EQ(sheets[i].at("name"), plan[i].strSheet.str()) << "plan order";
      if (plan[i].nContents == 0)
        continue;
      EXPECT_EQ(TitleNumber(dump, plan[i].strSheet.str()), plan[i].nNumber) << "the title's number";
      EXPECT_EQ(plan[i].nContents, plan[i].nNumber) << "every item on: contents and chapters agree";
      EXPECT_TRUE(contents.count(static_cast<int>(plan[i].nContents))) << "listed in the contents";
    }
    EXPECT_EQ(contents.size(), plan.size() - 2);
    // The chapters of the checks the fixture's sections get.
    EXPECT_TRUE(dump.One("sheet", {{"name", "보일링검토"}}));
    EXPECT_TRUE(dump.One("sheet", {{"name", "INPUT"}}));
    const CExpected& e = expected.at(c.pSection->name);
    for (const char* name : e.members)
      EXPECT_TRUE(dump.One("sheet", {{"name", name}})) << name;

    // Every verdict a member chapter's checks gave stands on its sheet; no mark or non-finite
    // number leaks into a cell.
    static const std::regex kNonFinite("\\b(nan|inf)\\b", std::regex::icase);
    bool bTherefore = false;
    for (const CDesignChapter& chapter : plan)
    {
      SCOPED_TRACE(chapter.strSheet.str());
      std::string blob;
      for (const XlsxRecord& cell : dump.Find("cell", {{"sheet", chapter.strSheet.str()}}))
      {
        const std::string& v = cell.at("value");
        blob += v + "\n";
        EXPECT_EQ(v.find('$'), std::string::npos) << v;
        EXPECT_FALSE(std::regex_search(v, kNonFinite)) << v;
      }
      bTherefore =
          bTherefore || blob.find("∴O.K") != std::string::npos || blob.find("∴N.G") != std::string::npos;
      if (chapter.kind == EChapterKind::Whole && chapter.item != EDesignItem::WaleContinuous &&
          chapter.item != EDesignItem::WaleSimple)
        continue;
      for (const CString& v : chapter.arrVerdict)
        EXPECT_NE(blob.find(v.str()), std::string::npos) << v.str();
      const bool bJudged = std::any_of(e.judged.begin(), e.judged.end(),
                                       [&](const char* name) { return chapter.strSheet.str() == name; });
      EXPECT_TRUE(!bJudged || !chapter.arrVerdict.empty()) << "the chapter lists its checks' verdicts";
    }
    EXPECT_TRUE(bTherefore);
    // The design conditions name the engine that analysed the section and the deck it read.
    bool bEngine = false;
    for (const XlsxRecord& cell : dump.Find("cell", {}))
      bEngine = bEngine || cell.at("value").find("sxr (DAVOR 입력 형식) - 흙막이 탄소성 해석 프로그램") !=
                               std::string::npos;
    EXPECT_TRUE(bEngine);
    ExpectEveryFailureInTheSummary(xl, plan);
    // The member chapters' mark-up is clean and every figure they insert draws.
    for (const CSheetDiagnostic& d : xl.GetWorkbook()->GetDiagnostics())
    {
      const bool bMember =
          d.strWhere.Find("지보재") == 0 || d.strWhere.Find("흙막이") == 0 || d.strWhere.Find("띠장") == 0;
      EXPECT_FALSE(bMember) << d.strWhere.str() << ": " << d.strWhat.str();
    }
    ExpectTemplateValuesUnderPictures(xl);
    for (std::size_t i = 0; i < plan.size(); ++i)
      if (plan[i].nNumber > 0 && !plan[i].bAppendix)
      {
        SCOPED_TRACE(plan[i].strSheet.str());
        ExpectSubChaptersNumberedOn(*xl.GetWorkbook()->GetSheet(static_cast<int>(i)),
                                    static_cast<int>(plan[i].nNumber));
      }
  }
}

// The narrow deep cut over clay (H 7.5 m ≥ B = 7.0 − 2 × 0.15 = 6.70 m between the faces of its
// H-300 piles) reaches the Bjerrum & Eide branch of the heaving chapter in a whole workbook: the
// chapter's cells against their reviewed dump.
TEST(ReportEndToEnd, DeepNarrowCutChecksHeavingByBjerrumAndEide)
{
  const auto deep = std::find_if(ReportSections().begin(), ReportSections().end(),
                                 [](const CReportSection& c) { return std::string(c.name) == "A-deep"; });
  ASSERT_NE(deep, ReportSections().end());
  CReportRun run(deep->make());
  ASSERT_TRUE(run.Analyse());
  CXLControl xl;
  ASSERT_TRUE(run.WriteReport(xl, run.m_dir.File("report.xlsx")));
  const std::vector<CDesignChapter>& plan = run.m_std.m_pReport->GetPlan();
  const auto heaving = std::find_if(plan.begin(), plan.end(),
                                    [](const CDesignChapter& c) { return c.item == EDesignItem::Heaving; });
  ASSERT_NE(heaving, plan.end());
  const CSheetData& sheet = *xl.GetWorkbook()->GetSheet(static_cast<int>(heaving - plan.begin()));
  std::ostringstream dump;
  bool bDeep = false;
  for (const auto& [pos, cell] : sheet.GetCells())
  {
    CString strValue = cell.strText;
    if (cell.kind == ESheetCellKind::Number)
      strValue.Format("%.*f", std::max(cell.nDecimals, 0), cell.dValue);
    dump << pos.first << ' ' << pos.second << ' ' << strValue.str() << '\n';
    bDeep = bDeep || cell.strText.Find("Bjerrum & Eide") >= 0;
  }
  for (const CString& v : heaving->arrVerdict)
    dump << "verdict " << v.str() << '\n';
  EXPECT_TRUE(bDeep);
  const GoldenResult golden = CompareWithGolden(std::string(KSAR_TEST_DATA_DIR) + "/chapters",
                                                "heaving-deep-cut-si.cells", dump.str());
  EXPECT_TRUE(golden.bMatches) << golden.strMessage;
}

TEST(ReportEndToEnd, OnlyTheBoilingCheckGivesAWorkbookOfOneSheet)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  ASSERT_TRUE(run.Analyse());
  for (int i = 0; i < kDesignItemCount; ++i)
    run.m_std.m_pItemList->SetItemCheck(i, i == static_cast<int>(EDesignItem::Boiling));
  CXLControl xl;
  xl.NewXL();
  const LONG nSide = run.Section().SideIndex();
  ASSERT_EQ(run.m_std.m_pReport->MakeDesignReport(&xl, 0, nSide), EDesignReportResult::Written);
  ASSERT_EQ(xl.GetSheetsu(), 1);
  xl.SetActiveSheet(1);
  EXPECT_EQ(xl.GetSheetName(), "보일링검토");
  EXPECT_EQ(run.m_std.m_pReport->GetPlan()[0].nNumber, 1);
  // The strut section has no sand under water: the chapter says no check was needed, and its
  // verdict list records no pass for it.
  const CKsarCalcBoiling* pBoiling = run.m_std.m_pCalcStd->m_pCalcBoiling.get();
  ASSERT_NE(pBoiling, nullptr);
  ASSERT_TRUE(pBoiling->HasResult());
  EXPECT_FALSE(pBoiling->IsChecked());
  EXPECT_TRUE(run.m_std.m_pReport->GetPlan()[0].arrVerdict.empty());
}

// The workbook's figures are printed output: black lines with grey fills on white whatever the print
// settings ask for, never the screen's colours.
TEST(ReportEndToEnd, TheWorkbookFiguresPrintInBlackAndGreys)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  ASSERT_TRUE(run.Analyse());
  for (int i = 0; i < kDesignItemCount; ++i)
    run.m_std.m_pItemList->SetItemCheck(i, i == static_cast<int>(EDesignItem::Boiling));
  CPelmoOptionStd options; // the drawing environment, as the document hands it to the report root
  run.m_std.m_pOptionStd = &options;
  const LONG nSide = run.Section().SideIndex();
  for (const BOOL bMonochrome : {FALSE, TRUE})
  {
    CPrintSettings print = options.GetPrintSettings();
    print.bMonochrome = bMonochrome;
    ASSERT_TRUE(options.SetPrintSettings(print));
    CXLControl xl;
    xl.NewXL();
    ASSERT_EQ(run.m_std.m_pReport->MakeDesignReport(&xl, 0, nSide), EDesignReportResult::Written);
    const CRenderOptions& render = xl.GetWorkbook()->GetContext().render;
    EXPECT_TRUE(render.bMonochrome) << bMonochrome;
    EXPECT_TRUE(render.bGreyFills) << bMonochrome;
    EXPECT_EQ(render.background, RGB(255, 255, 255)) << bMonochrome;
  }
}

TEST(ReportEndToEnd, SideWithoutReadableResultsIsNotWrittenAndNamed)
{
  CReportRun run(std::make_shared<CStrutDeckSection>());
  CXLControl xl;
  xl.NewXL();
  const LONG nSide = run.Section().SideIndex();
  EXPECT_EQ(run.m_std.m_pReport->MakeDesignReport(&xl, 0, nSide), EDesignReportResult::NotWritten);
  ASSERT_FALSE(run.m_std.m_pReport->GetMessages().IsEmpty());
  const std::string expected =
      "해석 결과 파일을 읽을 수 없습니다: " + run.File(AnalysisFileKind::Output) + " (파일이 없습니다)";
  EXPECT_EQ(run.m_std.m_pReport->GetMessages()[0].str(), expected);
  EXPECT_EQ(xl.GetSheetsu(), 1) << "nothing was added to the workbook";

  // A damaged listing is named with its status the same way.
  std::ofstream(run.File(AnalysisFileKind::Output)) << "not a listing\n";
  run.m_std.m_pReport->ClearMessages();
  EXPECT_EQ(run.m_std.m_pReport->MakeDesignReport(&xl, 0, nSide), EDesignReportResult::NotWritten);
  ASSERT_FALSE(run.m_std.m_pReport->GetMessages().IsEmpty());
  EXPECT_EQ(run.m_std.m_pReport->GetMessages()[0].Find("해석 결과 파일을 읽을 수 없습니다: "), 0);
}

// A section whose deck carries no truck (no wheel loads, no vehicle load): every deck check that
// depends on the truck is not judged; its chapter, its verdict list and its summary rows say
// "검토 불가", never O.K or N.G, and the summary agrees with the chapters.
TEST(ReportEndToEnd, DeckChecksWithoutTheirTruckAreNotJudged)
{
  auto pSection = std::make_shared<CStrutDeckSection>();
  CReportRun run(pSection);
  CKsarObj& site = run.Site();
  for (double* p : {&site.m_dWheelFrontDB24, &site.m_dWheelRearDB24, &site.m_dWheelFrontDB18,
                    &site.m_dWheelRearDB18, &site.m_dWheelFrontDB135, &site.m_dWheelRearDB135})
    *p = 0;
  CKsarLinning* pDeck = run.Section().Example().pDeck;
  ASSERT_NE(pDeck, nullptr);
  pDeck->SetLoadVehicle(0);
  pDeck->SetLoadAdd(0);
  pDeck->SetWeightTotal(0);
  ASSERT_TRUE(run.Analyse());
  CXLControl xl;
  ASSERT_TRUE(run.WriteReport(xl, run.m_dir.File("report.xlsx")));
  COutDesignReport& report = *run.m_std.m_pReport;
  const CSheetWorkbook& book = *xl.GetWorkbook();
  const auto sheetTexts = [&](const CString& strName)
  {
    std::vector<std::string> out;
    for (int i = 0; i < book.GetSheetCount(); ++i)
      if (book.GetSheet(i)->GetName() == strName)
        for (const auto& [pos, cell] : book.GetSheet(i)->GetCells())
          out.push_back(cell.strText.str());
    return out;
  };
  int nDeckChapters = 0;
  for (const CDesignChapter& chapter : report.GetPlan())
  {
    if (chapter.kind != EChapterKind::DeckPlate && chapter.kind != EChapterKind::MainGirder &&
        chapter.kind != EChapterKind::BearingBeam)
      continue;
    SCOPED_TRACE(chapter.strSheet.str());
    ++nDeckChapters;
    ASSERT_FALSE(chapter.arrVerdict.empty());
    for (const CString& v : chapter.arrVerdict)
      EXPECT_EQ(v, "검토 불가");
    bool bNotJudged = false;
    for (const std::string& text : sheetTexts(chapter.strSheet))
    {
      EXPECT_EQ(text.find("O.K"), std::string::npos) << text;
      EXPECT_EQ(text.find("N.G"), std::string::npos) << text;
      bNotJudged = bNotJudged || text.find("검토 불가") == 0;
    }
    EXPECT_TRUE(bNotJudged);
  }
  EXPECT_GE(nDeckChapters, 3) << "the deck plate, the girders and the bearing beams";
  // The summary's deck rows: every plate, girder and bearing-beam row is not judged.
  const CSheetWorkbook* pBook = &book;
  int nRows = 0;
  for (int i = 0; i < pBook->GetSheetCount(); ++i)
  {
    const CSheetData& sheet = *pBook->GetSheet(i);
    std::map<LONG, std::string> label, verdict;
    for (const auto& [pos, cell] : sheet.GetCells())
    {
      const std::string text = cell.strText.str();
      if (text.rfind("복공판", 0) == 0 || text.rfind("주형보", 0) == 0 || text.rfind("주형\n받침보", 0) == 0)
        label[pos.first] = text;
      if (text == "O.K" || text == "N.G" || text == "검토 불가")
        verdict[pos.first] = text;
    }
    for (const auto& [row, text] : label)
      if (verdict.count(row))
      {
        ++nRows;
        EXPECT_EQ(verdict[row], "검토 불가") << text;
      }
  }
  EXPECT_GE(nRows, 3) << "the summary's deck blocks";
}
