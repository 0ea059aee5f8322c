// One workbook of a worker's run, and the queue that saves filled workbooks while the next is filled.
#include "Control/WorkbookJob.h"

#include "Control/XLControl.h"
#include "Exceptions.h"
#include "OutputWorkers.h"
#include "Skedra/SkedraBase.h"
#include "Workbook/SheetWorkbook.h"
#include "Xlsx/PictureRasterCache.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace
{
CString Reason(const std::exception& e)
{
  if (const auto* pException = dynamic_cast<const CException*>(&e))
    return pException->GetMessageText();
  return e.what();
}

// A new workbook filled; null (and the outcome set) when the filler declined or threw.
std::unique_ptr<CXLControl> FillWorkbook(const std::function<bool(CXLControl&)>& fill,
                                         const CString& strFillFailure, CWorkbookJobOutcome& outcome)
{
  auto control = std::make_unique<CXLControl>(0);
  control->NewXL();
  try
  {
    if (!fill(*control))
      return nullptr;
  }
  catch (const std::exception& e)
  {
    outcome.result = EWorkbookJob::Failed;
    outcome.strError = strFillFailure + "\n" + Reason(e);
    return nullptr;
  }
  return control;
}

// A canvas keeps its extent once read; pictures copied from a template share their canvas with other
// workbooks, so each extent is read here, before the save moves to a thread of its own.
void ReadPictureExtents(CXLControl& control)
{
  const CSheetWorkbook& book = *control.GetWorkbook();
  for (int i = 0; i < book.GetSheetCount(); ++i)
    for (const CSheetPicture& picture : book.GetSheet(i)->GetPictures())
      if (picture.canvas)
        picture.canvas->GetExtent();
}

CWorkbookJobOutcome SaveWorkbook(CXLControl& control, const CString& strPath, const CString& strSaveHint)
{
  CWorkbookJobOutcome outcome;
  try
  {
    outcome.strSavedPath = control.SaveAs(strPath);
    outcome.result = EWorkbookJob::Saved;
  }
  catch (const std::exception& e)
  {
    outcome.result = EWorkbookJob::Failed;
    outcome.strError = Reason(e) + strSaveHint;
  }
  return outcome;
}
} // namespace

CWorkbookJobOutcome WriteWorkbookJob(const CString& strPath, const std::function<bool(CXLControl&)>& fill,
                                     const CString& strFillFailure, const CString& strSaveHint)
{
  CWorkbookJobOutcome outcome;
  const std::unique_ptr<CXLControl> control = FillWorkbook(fill, strFillFailure, outcome);
  return control ? SaveWorkbook(*control, strPath, strSaveHint) : outcome;
}

CWorkbookJobQueue::CWorkbookJobQueue(int nWorkers)
    : m_nWorkers(std::max(1, nWorkers)), m_pRasters(std::make_shared<CPictureRasterCache>())
{
}

CWorkbookJobQueue::~CWorkbookJobQueue()
{
  for (CJob& job : m_jobs)
    if (job.save.valid())
      job.save.wait();
}

void CWorkbookJobQueue::Add(const CString& strPath, const std::function<bool(CXLControl&)>& fill,
                            const CString& strFillFailure, const CString& strSaveHint, Done done)
{
  CJob job;
  job.done = std::move(done);
  std::unique_ptr<CXLControl> control = FillWorkbook(fill, strFillFailure, job.outcome);
  if (CSheetWorkbook* book = control ? control->GetWorkbook() : nullptr)
    book->GetContext().pRasterCache = m_pRasters;
  if (control && m_nWorkers == 1)
    job.outcome = SaveWorkbook(*control, strPath, strSaveHint);
  else if (control)
  {
    // At most as many saves under way as workers; the oldest is reported first.
    while (std::count_if(m_jobs.begin(), m_jobs.end(), [](const CJob& j) { return j.save.valid(); }) >=
           m_nWorkers)
      ReportFirst();
    ReadPictureExtents(*control);
    job.save = std::async(std::launch::async,
                          [control = std::move(control), strPath, strSaveHint]
                          {
                            RunBelowFeedingThread();
                            return SaveWorkbook(*control, strPath, strSaveHint);
                          });
  }
  m_jobs.push_back(std::move(job));
  // Outcomes already known are reported as soon as every earlier one is.
  while (!m_jobs.empty() &&
         (!m_jobs.front().save.valid() ||
          m_jobs.front().save.wait_for(std::chrono::seconds(0)) == std::future_status::ready))
    ReportFirst();
}

void CWorkbookJobQueue::Finish()
{
  while (!m_jobs.empty())
    ReportFirst();
}

void CWorkbookJobQueue::ReportFirst()
{
  CJob job = std::move(m_jobs.front());
  m_jobs.pop_front();
  if (job.save.valid())
    job.outcome = job.save.get();
  if (job.done)
    job.done(job.outcome);
}
