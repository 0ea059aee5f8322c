// "DravoExcelBM.dll": the base sheets of the quantity workbook and its two forms.
#include "Templates/SheetTemplates.h"

#include "Workbook/SheetWorkbook.h"

void BuildBillOfMaterialsTemplate(CSheetWorkbook& workbook)
{
  for (const char* name : {"REBAR", "GEN", "DOM", "TOTAL", "TOTAL_GANGJAE", "TOGONG_TOTAL", "TOGONG_BASIS",
                           "TOGONG_ACC", "DEFAULT", "TITLE", "TOGONG_TITLE"})
    workbook.InsertSheet(workbook.GetSheetCount(), name);
}
