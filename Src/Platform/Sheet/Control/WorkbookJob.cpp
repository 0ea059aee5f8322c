// One workbook of a worker's run.
#include "Control/WorkbookJob.h"

#include "Control/XLControl.h"
#include "Exceptions.h"

#include <exception>

namespace
{
CString Reason(const std::exception& e)
{
  if (const auto* pException = dynamic_cast<const CException*>(&e))
    return pException->GetMessageText();
  return e.what();
}
} // namespace

CWorkbookJobOutcome WriteWorkbookJob(const CString& strPath, const std::function<bool(CXLControl&)>& fill,
                                     const CString& strFillFailure, const CString& strSaveHint)
{
  CWorkbookJobOutcome outcome;
  CXLControl control(0);
  control.NewXL();
  try
  {
    if (!fill(control))
      return outcome;
  }
  catch (const std::exception& e)
  {
    outcome.result = EWorkbookJob::Failed;
    outcome.strError = strFillFailure + "\n" + Reason(e);
    return outcome;
  }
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
