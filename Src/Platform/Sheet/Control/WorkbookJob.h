// One workbook of a worker's run: a new workbook is filled and saved, and whatever goes wrong is
// turned into a text for the user. The save keeps the target as it was until the new file is
// complete, so a failed or abandoned workbook leaves nothing behind. Shared by the report workers.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>
#include <functional>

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
