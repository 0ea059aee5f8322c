// The worker's half of the quantity workbook output: the sheets made in the order of the job,
// each node written by its kind, the cover, the template's base sheets removed. Touches no window,
// option or model object: it reports through the callbacks.
#pragma once

#include "Workbook/BMWorkbookJob.h"

#include "String.h"

#include <functional>

#include <vector>

class CQnBaseBMStd;
struct CBMSumTable;
class CXLControl;

struct CBMWorkbookCallbacks
{
  std::function<bool()> isCancelled;                   // read before each node
  std::function<void(const CString&)> status;          // "%s 출력중..."
  std::function<void(int nDone, int nTotal)> progress; // after each node
};

// The sheet names of the job: "표지", then each node's name, made unique.
CStringArray GetBMWorkbookSheetNames(const CBMWorkbookJob& job);

// Fills the control's workbook (the template, else a new one); false when cancelled before the
// last node (the workbook is then to be discarded). Throws what the writer throws.
bool WriteBMWorkbook(CXLControl& xl, CQnBaseBMStd& base, const CBMWorkbookJob& job,
                     const CBMWorkbookCallbacks& callbacks);

// Deletes the base sheets of the template that the workbook holds.
void DeleteBaseSheet(CXLControl* pXL);
// The title rows of a summary sheet: the title (or "집계표") over the columns, and over each of its
// tables the titles of its columns.
void PrintSumTitleToExcel(CXLControl* pXL, const CBMWorkbookNode& node,
                          const std::vector<CBMSumTable>& tables);
