// The forwarding link of the drawing-output options.
#include "EntryLinks/DrawingOptionLink.h"

#include "Model/KsarOutDrawingOptionStd.h"

void CDrawingOptionAdapter::MakeDrawingOption(int nFlag)
{
  m_option.MakeDrawingOption(nFlag);
}

BOOL CDrawingOptionAdapter::RunOptionSheet()
{
  MakeDrawingOption(-1);
  // OPTION SHEET: the modal COptionSheet("Ksar 도면 환경 설정", parent, m_nCurrentStructure) runs
  // here on a COptionSheetContext of the document (data root, m_option, the drawing set's base or
  // null, m_nCurrentStructure, the document's modified mark); after IDOK, NotifyOptionsChanged and
  // TRUE. Until the sheet is built the command prepares the records and answers with nothing.
  return FALSE;
}
