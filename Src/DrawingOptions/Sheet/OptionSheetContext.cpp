// The refresh that follows a change of the drawing options.
#include "Sheet/OptionSheetContext.h"

#include "Model/KsarOutDrawingOptionStd.h"

#include "DrawStd.h"
#include "KsarMessages.h"
#include "MessageBus.h"

bool InitializeOptionBorder(const COptionSheetContext& context)
{
  if (!context.pDrawSet || !context.pOptionStd)
    return false;
  // False therefore has two causes: no set or root to work with, or an Initialize that failed.
  return context.pDrawSet->GetZoraz().Initialize(1, context.pOptionStd->m_strZorazFile,
                                                 context.pOptionStd->m_strDrawNumPrefix, 1) != FALSE;
}

void NotifyOptionsChanged(const COptionSheetContext& context)
{
  if (context.pDrawSet)
  {
    context.pDrawSet->GetPageMng().SetPageModifyAll();
    context.pDrawSet->SetModifiedAll(TRUE);
  }
  // An empty std::function throws when called, so a context without the callback skips this step.
  if (context.markDocumentModified)
    context.markDocumentModified();
  const HWND hMain = GetMainWindow();
  // SendMessage returns only after the window has handled the message, so the modified marks above
  // are already set when the trees refresh.
  SendMessage(hMain, WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0);
  SendMessage(hMain, WM_KSAR_UPDATE_DRAWING_PAGES, 0, 0);
}
