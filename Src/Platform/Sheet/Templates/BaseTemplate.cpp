// "DravoExcelBase.dll": the sheet "Title" holding the named pictures of the calculation chapters,
// one below the other.
#include "Templates/SheetTemplates.h"

#include "Templates/BaseTemplatePictures.h"
#include "Workbook/SheetWorkbook.h"

void BuildBaseTemplate(CSheetWorkbook& workbook)
{
  CSheetData* sheet = workbook.InsertSheet(0, "Title");
  LONG row = 0;
  for (CTemplatePicture& p : DrawBaseTemplatePictures())
  {
    CSheetCell name;
    name.strText = p.strName;
    sheet->SetCell(row, 0, name);
    sheet->AddPicture({p.strName, row + 1, 0, p.nRows, p.nCols, std::move(p.canvas)});
    row += p.nRows + 2;
  }
}
