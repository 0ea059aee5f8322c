// KsarWriteOutputs: takes a project the whole road without a window. It opens the project as the
// program does, runs the excavation-stage analysis of every analysed side of every site through the
// bundled engine, and writes every side's calculation workbook into <folder>/calc/ (named as the
// report's output dialog proposes them), the quantity workbook <folder>/quantity.xlsx and the whole
// drawing set <folder>/drawings.pdf, the workbooks saving while the drawings are drawn. The analysis
// decks and results go into <folder>/analysis/, so the project's own folder is left as it was. Every
// message the program would show goes to standard error once, as "KsarWriteOutputs: <message>"; the
// exit code is 0 only when everything was written without one, else 1 (2 for a wrong command line),
// and the last line names the first message. A project that does not open leaves no folder behind.
//
// Usage: KsarWriteOutputs <project.nvk> <folder>
#include "Document/KsarDoc.h"

#include "Dialog/ReportRunPlan.h"
#include "Driver/KsarCalcStd.h"
#include "ExcavationStage/ExcavationRunEverySide.h"
#include "Generator/OutDesignReport.h"
#include "KsarInputStd.h"
#include "Report/KsarOutBMDlg.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarOutBMStd.h"
#include "Root/KsarOutDesignStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Workbook/BMWorkbookWriter.h"

#include "Control/WorkbookJob.h"
#include "Control/XLControl.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "OutputWorkers.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "PaperColours.h"
#include "PdfPageSink.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Viewer/WmfViewerDlg.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kTool = "KsarWriteOutputs";

// Writes every message to standard error, answers with the default button and keeps the first.
class CStderrMessageBox : public IMessageBoxService
{
public:
  int Show(const CString& text, const CString& caption, UINT type) override
  {
    const CString& strMessage = text.IsEmpty() ? caption : text;
    std::cerr << kTool << ": " << strMessage.GetString() << "\n";
    if (m_strFirst.IsEmpty())
      m_strFirst = strMessage;
    ++m_nCount;
    return DefaultMessageBoxButton(type);
  }
  const CString& GetFirst() const { return m_strFirst; }
  int GetCount() const { return m_nCount; }

private:
  CString m_strFirst;
  int m_nCount = 0;
};

template <typename... Args>
CString Text(ksar::fmt::FormatString<std::type_identity_t<Args>...> format, const Args&... args)
{
  CString s;
  s.Format(format, args...);
  return s;
}

void Tell(const CString& strText)
{
  AfxMessageBox(strText, MB_OK | MB_ICONERROR);
}

CString PathText(const fs::path& path)
{
  return CString(path.string().c_str());
}

// The folder and its sub-folder calc/ made; FALSE (told) when the folder cannot take files.
BOOL PrepareFolder(const fs::path& folder)
{
  std::error_code ec;
  fs::create_directories(folder / "calc", ec);
  if (!ec)
    fs::create_directories(folder / "analysis", ec);
  if (ec)
  {
    Tell(Text("출력 폴더를 만들 수 없습니다: %s (%s)", PathText(folder), CString(ec.message().c_str())));
    return FALSE;
  }
  return TRUE;
}

// Every side of every site run once through the bundled engine; the runner tells its own failures,
// a failure it leaves silent is told here.
void RunAnalyses(CKsarDoc& doc, const CStderrMessageBox& messages)
{
  int nBefore = messages.GetCount();
  RunEveryExcavationSide(
      *doc.m_pInputStd, *doc.m_pCalcStd,
      [&](const CKsarObj& site, LONG g, ExcavationRunResult result)
      {
        if (result == ExcavationRunResult::Missing)
          Tell(Text("%s: 해석 %d의 단면, 입력 또는 흙막이벽을 찾을 수 없어 해석하지 못했습니다.",
                    site.GetName(), static_cast<int>(g + 1)));
        else if (result != ExcavationRunResult::Read && messages.GetCount() == nBefore)
          Tell(Text("%s: 해석 %d을(를) 마치지 못했습니다.", site.GetName(), static_cast<int>(g + 1)));
        nBefore = messages.GetCount();
      });
}

// The calculation workbook of every analysed side filled into the queue, which saves it while the
// work goes on and counts it in nWritten once saved; the count of workbooks given to the queue.
int AddCalculations(CKsarDoc& doc, const fs::path& folder, CWorkbookJobQueue& saves, int& nWritten)
{
  CKsarDataStd& root = *doc.m_pDataStd;
  CKsarOutDesignStd& report = *doc.m_pOutDesignStd;
  COutDesignReport& generator = *report.m_pReport;
  int nAdded = 0;
  std::set<CString> written;
  for (LONG s = 0; s < root.GetTempObjSize(); ++s)
  {
    report.m_nTmpObj = s;
    const CKsarObj& site = *root.GetTempObj(s);
    for (LONG n = 0; site.GetAnalysisByElas(n); ++n)
    {
      const CString strPath =
          PathText(folder / "calc" / (ProposeReportName(report.GetAnalysisString(n)) + ".xlsx").str());
      // Two sides of one label would write one file: the second would replace the first.
      if (!written.insert(strPath).second)
      {
        Tell(Text("같은 이름의 구조계산서가 이미 쓰여 이 해석은 쓰지 않았습니다: %s", strPath));
        continue;
      }
      CXLControl::GetWmfViewer()->ClearAll();
      generator.ClearMessages();
      const LONG nSection = report.GetAnalysis(n);
      // The generator's messages are told as soon as it has filled the workbook, before its save's
      // outcome; a workbook it declined without a word is told as not written.
      auto silent = std::make_shared<bool>(true);
      const auto tellMessages = [&]
      {
        for (INT_PTR i = 0; i < generator.GetMessages().GetSize(); ++i)
          Tell(generator.GetMessages()[i]);
        *silent = generator.GetMessages().GetSize() == 0;
      };
      saves.Add(
          strPath,
          [&](CXLControl& control)
          {
            bool bWritten = false;
            try
            {
              bWritten = generator.MakeDesignReport(&control, nSection, n) == EDesignReportResult::Written;
            }
            catch (...)
            {
              tellMessages();
              throw;
            }
            tellMessages();
            return bWritten;
          },
          "엑셀 출력중 오류 발생 !", CString(),
          [&nWritten, silent, strPath](const CWorkbookJobOutcome& outcome)
          {
            if (outcome.result == EWorkbookJob::Failed)
              Tell(outcome.strError);
            else if (outcome.result == EWorkbookJob::NotFilled && *silent)
              Tell(Text("구조계산서를 쓰지 못했습니다: %s", strPath));
            else if (outcome.result == EWorkbookJob::Saved)
              ++nWritten;
          });
      ++nAdded;
    }
  }
  return nAdded;
}

// The quantity workbook of every node of every kind, as "전체분 출력" writes it, filled into the queue
// that saves it.
void AddQuantities(CKsarDoc& doc, const fs::path& path, CWorkbookJobQueue& saves)
{
  CKsarOutBMStd& quantities = *doc.m_pOutBMStd;
  CKsarDataStd& root = *doc.m_pDataStd;
  if (quantities.GetTempOutBMSize() != root.GetTempObjSize())
    quantities.MakeTmpOutBMObj();
  CKsarOutBMDlg& dlg = *quantities.CreateOutBMDlg(nullptr);
  if (dlg.CreateBM(0) != 1)
  {
    Tell("수량을 산출하지 못했습니다.");
    return;
  }
  dlg.InitBMTreeInfo();
  std::vector<const BMTREE_INFO*> nodes;
  for (LONG k = 0; k < CKsarOutBMDlg::kKinds; ++k)
  {
    const CBMTreeInfoList& list = *dlg.GetArrBMTreeInfo(k);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      if (list[i]->nType != BMTREE_INFO::kHeading && !dlg.CheckEmptyTreeInfoSum(list[i]))
        nodes.push_back(list[i]);
  }
  if (nodes.empty())
  {
    Tell("출력할 수량이 없습니다.");
    return;
  }
  const CString strPath = PathText(path);
  const CBMWorkbookJob job = dlg.MakeWorkbookJob(nodes, strPath);
  CXLControl::GetWmfViewer()->ClearAll();
  saves.Add(
      strPath, [&](CXLControl& control) { return WriteBMWorkbook(control, *dlg.GetQnBaseBM(), job, {}); },
      "수량산출서를 만들 수 없습니다.", CString(),
      [strPath](const CWorkbookJobOutcome& outcome)
      {
        if (outcome.result != EWorkbookJob::Saved)
          Tell(outcome.strError.IsEmpty() ? Text("수량산출서를 쓰지 못했습니다: %s", strPath)
                                          : outcome.strError);
      });
}

// Every sheet of the drawing set, in sequence order, as one PDF (nothing is left of an unfinished one).
void WriteDrawings(CKsarDoc& doc, const fs::path& path)
{
  CKsarOutDrawStd& drawings = *doc.m_pOutDrawStd;
  if (drawings.m_pOptionStd)
    drawings.m_pOptionStd->MakeDrawingOption(-1);
  drawings.MakePageInfo();
  if (drawings.GetTotalPage() <= 0)
  {
    Tell("내보낼 도면이 없습니다.");
    return;
  }
  try
  {
    // Printed output: the drawing environment's paper colours, never the screen's.
    CPdfPageSink sink(PathText(path),
                      MakePaperRenderOptions(drawings.m_pPelmoOptionStd
                                                 ? drawings.m_pPelmoOptionStd->GetPrintSettings()
                                                 : CPrintSettings()));
    CPageSetInfo setInfo;
    setInfo.strTitle = doc.GetTitle();
    setInfo.nPageCount = static_cast<int>(drawings.GetTotalPage());
    sink.Begin(setInfo);
    std::vector<LONG> pages;
    for (LONG nSequence = 1; nSequence <= drawings.GetTotalPage(); ++nSequence)
      pages.push_back(drawings.GetCnvPage(nSequence));
    const int nSkipped = drawings.DrawPagesInto(sink, pages, 0);
    sink.End();
    if (nSkipped > 0)
      Tell(Text("그릴 수 없는 도면 %d개는 건너뛰었습니다.", nSkipped));
  }
  catch (const CException& e)
  {
    Tell(CString("내보내기 실패: ") + e.GetMessageText());
  }
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 3)
  {
    std::cerr << "usage: " << kTool << " <project.nvk> <folder>\n";
    return 2;
  }
  auto boxes = std::make_unique<CStderrMessageBox>();
  const CStderrMessageBox& messages = *boxes;
  CScopedMessageBoxService scope{std::move(boxes)};
  const fs::path project = fs::absolute(argv[1]);
  const fs::path folder = fs::absolute(argv[2]);
  int nCalculations = 0;
  {
    // The project is opened first: a refused one leaves no output folder behind.
    CKsarDoc doc;
    if (doc.OnOpenDocument(PathText(project)) && PrepareFolder(folder))
    {
      // The analysis files are named after the project file; here they are made in the output folder.
      doc.SetPathName(PathText(folder / "analysis" / project.filename()));
      RunAnalyses(doc, messages);
      // The workbooks are filled here one after the other, each saved on threads of its own while
      // the next is filled and while the drawings are drawn; the drawings' pages are painted as
      // they come.
      CWorkbookJobQueue saves(GetOutputWorkers());
      if (AddCalculations(doc, folder, saves, nCalculations) == 0 && messages.GetFirst().IsEmpty())
        Tell("해석된 설계단면이 없어 구조계산서를 쓰지 않았습니다.");
      AddQuantities(doc, folder / "quantity.xlsx", saves);
      WriteDrawings(doc, folder / "drawings.pdf");
      saves.Finish();
    }
  }
  if (!messages.GetFirst().IsEmpty())
  {
    // One message is its own last line; after several the first is named again, as the cause.
    if (messages.GetCount() > 1)
      std::cerr << kTool << ": " << messages.GetFirst().GetString() << " (외 " << messages.GetCount() - 1
                << "개)\n";
    return 1;
  }
  std::cout << nCalculations << " calculation workbooks, quantity.xlsx and drawings.pdf written into "
            << folder.string() << "\n";
  return 0;
}
