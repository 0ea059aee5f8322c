// "DravoExcelBase.dll": the sheet "Title" with the named pictures of the calculation chapters.
#include "Templates/SheetTemplates.h"

#include "Workbook/SheetWorkbook.h"

void BuildBaseTemplate(CSheetWorkbook& workbook) { workbook.InsertSheet(0, "Title"); }
