// Maps the Windows-style button and icon flags to a message dialog and its answer back. The dialog
// is the toolkit's own generic one, whose modal run the end of the session can cancel (the native
// box runs a loop nothing outside it can end).
#include "WxMessageBox.h"
#include "Host/PromptParent.h"

#include "DialogGate.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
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
  wxGenericMessageDialog dialog(GetPromptParent(), wxString::FromUTF8(text.GetString()),
                                wxString::FromUTF8(caption.GetString()), DialogStyle(type));
  // The buttons in the program's language, whatever the locale of the toolkit.
  const UINT buttons = type & 0x0F;
  switch (buttons)
  {
  case MB_RETRYCANCEL:
    dialog.SetOKCancelLabels(wxString::FromUTF8("다시 시도"), wxString::FromUTF8("취소"));
    break;
  case MB_ABORTRETRYIGNORE:
    dialog.SetYesNoCancelLabels(wxString::FromUTF8("중단"), wxString::FromUTF8("다시 시도"),
                                wxString::FromUTF8("무시"));
    break;
  case MB_YESNOCANCEL:
    dialog.SetYesNoCancelLabels(wxString::FromUTF8("예"), wxString::FromUTF8("아니요"),
                                wxString::FromUTF8("취소"));
    break;
  case MB_YESNO:
    dialog.SetYesNoLabels(wxString::FromUTF8("예"), wxString::FromUTF8("아니요"));
    break;
  case MB_OKCANCEL:
    dialog.SetOKCancelLabels(wxString::FromUTF8("확인"), wxString::FromUTF8("취소"));
    break;
  default:
    dialog.SetOKLabel(wxString::FromUTF8("확인"));
    break;
  }
  const CModalRunScope run("message:" + text, [&dialog] { dialog.EndModal(wxID_CANCEL); });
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
