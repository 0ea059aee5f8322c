// The forwarding link of the drawing-output options.
#include "EntryLinks/DrawingOptionLink.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Sheet/OptionSheet.h"
#include "Sheet/OptionSheetContext.h"

void CDrawingOptionAdapter::MakeDrawingOption(int nFlag)
{
  m_option.MakeDrawingOption(nFlag);
}

BOOL CDrawingOptionAdapter::RunOptionSheet()
{
  // The sheet prepares the records itself and, after OK or a load, sends the refresh; the drawing
  // set does not exist yet, so its pages are not marked.
  COptionSheetContext context{m_pDataStd, &m_option, nullptr, m_nCurrentStructure, m_markModified};
  return ::RunOptionSheet(context, nullptr);
}
