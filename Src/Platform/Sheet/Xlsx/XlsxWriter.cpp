// The .xlsx writer over libxlsxwriter.
#include "Xlsx/XlsxWriter.h"

#include "Exceptions.h"

void WriteXlsxWorkbook(CSheetWorkbook&, const CString&)
{
  throw CException("엑셀 파일을 저장할 수 없습니다. (not written yet)");
}
