// The OK and Cancel buttons of the setup pages' popups.
#include "ProjectSetup/PopupButtons.h"

#include "MessageBox.h"

void PlacePopupButtons(CTemplateLayout& layout, const CDialogTemplate& tmpl, const char* pszOk,
                       const char* pszCancel)
{
  const int nTop = tmpl.size.cy - kTemplateMargin - kTemplateButtonHeight;
  const int nBottom = nTop + kTemplateButtonHeight;
  const int nRight = tmpl.size.cx - kTemplateMargin;
  const int nCancelLeft = nRight - kTemplateButtonWidth;
  CDialogItem ok;
  ok.nID = IDOK;
  ok.kind = DialogItemKind::DefPushButton;
  ok.strCaption = pszOk;
  layout.Place(ok, CRect(nCancelLeft - kTemplateGap - kTemplateButtonWidth, nTop, nCancelLeft - kTemplateGap,
                         nBottom));
  CDialogItem cancel;
  cancel.nID = IDCANCEL;
  cancel.kind = DialogItemKind::PushButton;
  cancel.strCaption = pszCancel;
  layout.Place(cancel, CRect(nCancelLeft, nTop, nRight, nBottom));
}
