// Maps the Windows-style button and icon flags to a wxMessageDialog and its answer back.
#include "WxMessageBox.h"
#include "Host/PromptParent.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

namespace
{

long DialogStyle(UINT type)
{
  long style = 0;
  switch (type & 0x0F)
  {
  case MB_OKCANCEL:
    style = wxOK | wxCANCEL;
    break;
  case MB_YESNOCANCEL:
    style = wxYES_NO | wxCANCEL;
    break;
  case MB_YESNO:
    style = wxYES_NO;
    break;
  case MB_RETRYCANCEL:
    style = wxOK | wxCANCEL;
    break;
  case MB_ABORTRETRYIGNORE:
    style = wxYES_NO | wxCANCEL;
    break;
  default:
    style = wxOK;
    break;
  }
  switch (type & 0xF0)
  {
  case MB_ICONERROR:
    style |= wxICON_ERROR;
    break;
  case MB_ICONQUESTION:
    style |= wxICON_QUESTION;
    break;
  case MB_ICONWARNING:
    style |= wxICON_WARNING;
    break;
  case MB_ICONINFORMATION:
    style |= wxICON_INFORMATION;
    break;
  default:
    break;
  }
  if ((type & 0x0F00) == MB_DEFBUTTON2)
    style |= (style & wxYES_NO) ? wxNO_DEFAULT : wxCANCEL_DEFAULT;
  return style;
}

} // namespace

int CWxMessageBox::Show(const CString& text, const CString& caption, UINT type)
{
  wxMessageDialog dialog(GetPromptParent(), wxString::FromUTF8(text.GetString()),
                         wxString::FromUTF8(caption.GetString()), DialogStyle(type));
  const UINT buttons = type & 0x0F;
  if (buttons == MB_RETRYCANCEL)
    dialog.SetOKCancelLabels("다시 시도", "취소");
  else if (buttons == MB_ABORTRETRYIGNORE)
    dialog.SetYesNoCancelLabels("중단", "다시 시도", "무시");
  switch (dialog.ShowModal())
  {
  case wxID_OK:
    return buttons == MB_RETRYCANCEL ? IDRETRY : IDOK;
  case wxID_YES:
    return buttons == MB_ABORTRETRYIGNORE ? IDABORT : IDYES;
  case wxID_NO:
    return buttons == MB_ABORTRETRYIGNORE ? IDRETRY : IDNO;
  case wxID_CANCEL:
    return buttons == MB_ABORTRETRYIGNORE ? IDIGNORE : IDCANCEL;
  default:
    return IDCANCEL;
  }
}
