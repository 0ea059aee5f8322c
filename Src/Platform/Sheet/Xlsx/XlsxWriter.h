// Writes an in-memory workbook as an .xlsx file through libxlsxwriter.
#pragma once

#include "String.h"

class CSheetWorkbook;

// Writes the workbook to path through a save object: the previous file survives any failure.
// Throws CException with the reason. Canvases are rendered to PNG; what cannot be written
// (a figure too large to render) is left out and added to the workbook's diagnostics.
void WriteXlsxWorkbook(CSheetWorkbook& workbook, const CString& path);
