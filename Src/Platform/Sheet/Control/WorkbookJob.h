// One workbook of a worker's run: a new workbook is filled and saved, and whatever goes wrong is
// turned into a text for the user. The save keeps the target as it was until the new file is
// complete, so a failed or abandoned workbook leaves nothing behind. Shared by the report workers.
// The queue saves filled workbooks on threads of their own while the caller fills the next ones.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>

class CPictureRasterCache;
class CXLControl;

enum class EWorkbookJob : std::int32_t
{
  Saved = 0,     // written and saved
  NotFilled = 1, // the filler declined (cancelled, or nothing to write): nothing saved
  Failed = 2,    // the filler threw or the save failed: nothing saved, strError says why
};

struct CWorkbookJobOutcome
{
  EWorkbookJob result = EWorkbookJob::NotFilled;
  CString strSavedPath; // the file written (its extension ".xlsx")
  CString strError;
};

// A new workbook given to fill, which returns false to leave it unsaved; then saved at strPath.
// An exception of fill gives strFillFailure, a line feed and the exception's reason; a save failure
// the reason followed by strSaveHint.
CWorkbookJobOutcome WriteWorkbookJob(const CString& strPath, const std::function<bool(CXLControl&)>& fill,
                                     const CString& strFillFailure, const CString& strSaveHint);

// Workbooks filled one after the other on the calling thread (which alone reads the model), each
// saved, with more than one worker, on a thread of its own while the next is filled; at most
// nWorkers saves are under way. A save reads only its own workbook and the queue's raster cache, so
// that a picture several of the workbooks show is rendered once. Each outcome goes to its done on
// the calling thread, in the order the workbooks were added, from a later Add or from Finish.
class CWorkbookJobQueue
{
public:
  using Done = std::function<void(const CWorkbookJobOutcome&)>;
  explicit CWorkbookJobQueue(int nWorkers);
  // Waits for the saves under way; outcomes not reported yet are dropped.
  ~CWorkbookJobQueue();
  CWorkbookJobQueue(const CWorkbookJobQueue&) = delete;
  CWorkbookJobQueue& operator=(const CWorkbookJobQueue&) = delete;

  // As WriteWorkbookJob; done gets the outcome.
  void Add(const CString& strPath, const std::function<bool(CXLControl&)>& fill,
           const CString& strFillFailure, const CString& strSaveHint, Done done);
  // Waits for every save and reports every outcome not reported yet.
  void Finish();

private:
  struct CJob
  {
    CWorkbookJobOutcome outcome;           // known at once unless a save is under way
    std::future<CWorkbookJobOutcome> save; // the save under way
    Done done;
  };
  void ReportFirst();

  int m_nWorkers;
  std::deque<CJob> m_jobs;
  std::shared_ptr<CPictureRasterCache> m_pRasters;
};
