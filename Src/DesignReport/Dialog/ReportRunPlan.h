// The run plan of the output dialog: which analysed sides are written into which workbook files,
// made on the UI thread before the worker starts. Mode 0 writes the current side into the chosen
// path, modes 1 and 2 the checked or every side, the first into the chosen path and each later one
// into a name of its own beside it.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

struct CReportRunItem
{
  LONG nSection = 0; // design-section index of the side
  LONG nSide = 0;    // analysed-side number
  CString strPath;   // the workbook to write (.xlsx)
};

struct CReportRunInput
{
  int nMode = 0;                 // 0 one side, 1 the checked sides, 2 every side
  std::vector<LONG> arrSide;     // the sides to write, in list order (mode 0: the current one)
  std::vector<LONG> arrSection;  // their design sections
  std::vector<CString> arrLabel; // their labels ("<site>_<section>-<n>")
  CString strChosenPath;         // what the save dialog gave
  CString strSiteName;
  CString strDocTitle;
};

// "[" and "]" become "(" and ")".
CString ReplaceBrackets(const CString& strText);
// The path without its file name's extension; a dot in a folder stays.
CString CutFileExtension(const CString& strPath);
// The save dialog's proposal: the side label and "_계산서", brackets replaced; dots kept.
CString ProposeReportName(const CString& strLabel);
// The plan; every path ends in ".xlsx".
std::vector<CReportRunItem> MakeReportRunPlan(const CReportRunInput& in);
// The later targets (every item but the first) that exist already.
std::vector<CString> ExistingLaterTargets(const std::vector<CReportRunItem>& plan);
