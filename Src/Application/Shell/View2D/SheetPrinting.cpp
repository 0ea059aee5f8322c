// Printing of the 2-D view through a PDF: the sheets in sequence order on the print plan's papers,
// handed to the print spooler when a default printer exists, else kept beside the project.
#include "View2D/KsarViewCore.h"
#include "View2D/PrintFit.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "Frame/FrameSurface.h"
#include "Frame/ProgramInfo.h"
#include "Startup/ShellFolders.h"

#include "ChildProcess.h"
#include "DrawStd.h"
#include "PaperColours.h"
#include "PdfWriter.h"
#include "PelmoOptionStd.h"
#include "PrintPlan.h"
#include "ProgramFolders.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace
{
constexpr auto kSpoolerWait = std::chrono::seconds(30);

// Keeps a drawn canvas with its page number, by which MakePrintJob later finds the plan entry for
// it.
struct CPrintedSheet
{
  LONG nPage = 0;
  CSkedra canvas;
};

// Runs a spooler command to its end; FALSE when it did not start, failed or took too long.
BOOL RunSpooler(const std::vector<CString>& args, const CString& strLog)
{
  CChildProcess child;
  CChildProcessStart start;
  start.arrArgs = args;
  start.strLogPath = strLog;
  if (!child.Start(start))
    return FALSE;
  // A steady clock keeps the limit right when the system time is changed during the wait.
  const auto until = std::chrono::steady_clock::now() + kSpoolerWait;
  while (child.IsRunning())
  {
    if (std::chrono::steady_clock::now() > until)
    {
      child.Terminate();
      return FALSE;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A command that ended with a non-zero exit code counts as failed.
  return child.HasEnded() && child.GetExitCode() == 0 ? TRUE : FALSE;
}

CString ReadText(const CString& strPath)
{
  std::ifstream in(strPath.GetString());
  std::stringstream text;
  text << in.rdbuf();
  return CString(text.str().c_str());
}

CPrintSettings PrintSettingsOf(const CKsarDoc& doc)
{
  return doc.m_pOptionStd ? doc.m_pOptionStd->GetPrintSettings() : CPrintSettings();
}

// The file name without its folder and extension.
CString BaseName(const CString& strPath)
{
  // Without a slash ReverseFind gives -1, so Mid starts at 0 and keeps the whole name.
  CString name = strPath.Mid(strPath.ReverseFind('/') + 1);
  const int dot = name.ReverseFind('.');
  // Only the last extension goes, so "a.b.c" gives "a.b". A leading dot is not taken as an
  // extension, which keeps the name from becoming empty.
  return dot > 0 ? name.Left(dot) : name;
}
} // namespace

// Draws each sheet into a canvas of its own, so printing does not replace what the view shows,
// then pairs the canvases with the print plan.
CPrintJob CKsarViewCore::MakePrintJob()
{
  std::vector<CPrintedSheet> sheets;
  std::vector<CPrintPageInput> inputs;
  CDrawStd* pDraw = Drawings().GetDrawStd();
  const LONG nTotal = pDraw ? pDraw->GetTotalPage() : 0;
  for (LONG nSequence = 1; nSequence <= nTotal; ++nSequence)
  {
    CPrintedSheet sheet{pDraw->GetCnvPage(nSequence), CSkedra(m_pCanvas->GetSkedra())};
    CDrawnPageInfo info;
    // A page that cannot be drawn is left out and the rest still print.
    if (!pDraw->DrawPageTo(sheet.nPage, sheet.canvas, 0, &info))
      continue;
    // The extent must be read before the sheet is moved into the list on the next line.
    inputs.push_back({sheet.nPage, sheet.canvas.GetExtRect(), info.dSheetScale});
    sheets.push_back(std::move(sheet));
  }
  // This depends on the page count and not on the drawn sheets: a set whose pages all failed gives
  // an empty job, which WritePrintPdf reports as nothing to print.
  if (nTotal <= 0)
  {
    // Without a drawing set: the view's canvas as one page.
    const CSkedra& canvas = *m_pCanvas->GetSkedra();
    const double dScale = canvas.GetScaleDim() > 0.0 ? canvas.GetScaleDim() : 1.0;
    sheets.push_back({1, canvas});
    inputs.push_back({1, canvas.GetExtRect(), dScale});
  }
  const CPrintSettings settings = PrintSettingsOf(m_doc);
  CPrintJob job;
  job.options = MakePaperRenderOptions(settings);
  job.options.pHatchPatterns = m_pCanvas->GetHatchPatterns();
  job.options.strFontFolder = m_pCanvas->GetFontDir();
  // The job follows the order of the plan. Canvases are matched by page number and moved, as the
  // local list is not needed afterwards.
  for (const CPrintPlanPage& page : MakePrintPlan(inputs, settings))
    for (CPrintedSheet& sheet : sheets)
      if (sheet.nPage == page.nPage)
      {
        job.sheets.push_back({std::move(sheet.canvas), page});
        break;
      }
  return job;
}

// Plans the current sheet alone, with the same settings as a print. If the sheet cannot be drawn,
// the result is a default plan page.
CPrintPlanPage CKsarViewCore::GetCurrentSheetPaper()
{
  std::vector<CPrintPageInput> inputs;
  CDrawStd* pDraw = Drawings().GetDrawStd();
  if (pDraw && pDraw->GetTotalPage() > 0)
  {
    CSkedra sheet(m_pCanvas->GetSkedra());
    CDrawnPageInfo info;
    if (pDraw->DrawPageTo(pDraw->m_nCurPage, sheet, 0, &info))
      inputs.push_back({pDraw->m_nCurPage, sheet.GetExtRect(), info.dSheetScale});
  }
  else
  {
    const CSkedra& canvas = *m_pCanvas->GetSkedra();
    inputs.push_back({1, canvas.GetExtRect(), canvas.GetScaleDim() > 0.0 ? canvas.GetScaleDim() : 1.0});
  }
  const std::vector<CPrintPlanPage> plan = MakePrintPlan(inputs, PrintSettingsOf(m_doc));
  return plan.empty() ? CPrintPlanPage{} : plan.front();
}

BOOL CKsarViewCore::WritePrintPdf(const CString& strPath, CString& strError, CString* pStrScale)
{
  const CPrintJob job = MakePrintJob();
  if (job.sheets.empty())
  {
    strError = "인쇄할 도면이 없습니다.";
    return FALSE;
  }
  // Errors thrown by the writer, including those from the final Commit, become a message and
  // FALSE, so callers need no handler for CException.
  try
  {
    CPdfWriter writer;
    writer.Begin(strPath);
    for (const CPrintJob::CSheet& sheet : job.sheets)
      writer.AddPage(sheet.canvas, sheet.plan.dPaperWidthMm, sheet.plan.dPaperHeightMm,
                     sheet.plan.GetPaperView(), job.options);
    writer.Commit();
  }
  catch (const CException& e)
  {
    strError = e.GetMessageText();
    return FALSE;
  }
  if (pStrScale)
  {
    std::vector<CPrintFit> fits;
    // The reduction is 1.0 because each PDF page has the sheet's own paper size. Rounding matters
    // here: 296.9 mm is reported as 297, where a plain cast would give 296.
    for (const CPrintJob::CSheet& sheet : job.sheets)
      fits.push_back(MakePrintFit(sheet.plan, 1.0, static_cast<int>(std::lround(sheet.plan.dPaperWidthMm)),
                                  static_cast<int>(std::lround(sheet.plan.dPaperHeightMm))));
    *pStrScale = DescribePrintFits(fits);
  }
  return TRUE;
}

// Writes the PDF first in either case; the printer check decides where it goes and whether it is
// kept. Returns TRUE for a saved PDF as well as for a finished print command.
BOOL CKsarViewCore::PrintDirect(CString* pstrOutcome)
{
  // What became of the print, in the status pane and for the caller (a print from the command line
  // says it on standard error).
  const auto tell = [&](const CString& strText)
  {
    m_surface.SetMessageText(strText);
    if (pstrOutcome)
      *pstrOutcome = strText;
  };
  // The default printer, when the spooler has one.
  const CString strLp = m_strSpoolerFolder + "/lp";
  const CString strLpstat = m_strSpoolerFolder + "/lpstat";
  BOOL bPrinter = FALSE;
  CString strLog;
  // The process id in the name keeps two running instances from using the same log.
  strLog.Format("%s/lpstat-%d.log", GetUserStateFolder().GetString(), static_cast<int>(getpid()));
  // Both tools must be executable before lpstat is run. If one is absent or the query fails, the
  // print falls back to a saved PDF.
  if (access(strLp.GetString(), X_OK) == 0 && access(strLpstat.GetString(), X_OK) == 0 &&
      RunSpooler({strLpstat, "-d"}, strLog))
    bPrinter = ReadText(strLog).Find("system default destination:") >= 0 ? TRUE : FALSE;
  std::remove(strLog.GetString());

  CString strPdf;
  // With a printer the PDF is a temporary file in the state folder. Otherwise it stays beside the
  // project, or in the work directory for an unsaved one, where the document title or the program
  // name serves as file name.
  if (bPrinter)
    strPdf.Format("%s/print-%d.pdf", GetUserStateFolder().GetString(), static_cast<int>(getpid()));
  else
  {
    const CString strProject = m_doc.GetPathName();
    const CString strFolder =
        strProject.IsEmpty() ? GetWorkDirectory(TRUE) : strProject.Left(strProject.ReverseFind('/'));
    const CString strName = strProject.IsEmpty() ? m_doc.GetTitle() : BaseName(strProject);
    strPdf = strFolder + "/" + (strName.IsEmpty() ? CString(kProgramDisplayName) : strName) + ".pdf";
  }
  CString strError, strScale;
  if (!WritePrintPdf(strPdf, strError, &strScale))
  {
    tell("인쇄하지 못했습니다: " + strError);
    return FALSE;
  }
  if (!bPrinter)
  {
    tell("프린터가 없어 PDF 파일로 저장했습니다: " + strPdf + " - " + strScale);
    return TRUE;
  }
  strLog.Format("%s/lp-%d.log", GetUserStateFolder().GetString(), static_cast<int>(getpid()));
  const BOOL bPrinted = RunSpooler({strLp, strPdf}, strLog);
  std::remove(strLog.GetString());
  // The PDF goes only after RunSpooler has returned, since lp needs the file while it runs.
  std::remove(strPdf.GetString());
  tell(bPrinted ? "기본 프린터로 인쇄했습니다. " + strScale : CString("인쇄 작업을 보내지 못했습니다."));
  return bPrinted;
}

void CKsarViewCore::SetPrinting(BOOL bPrinting)
{
  m_surface.SetPrinting(bPrinting);
}
