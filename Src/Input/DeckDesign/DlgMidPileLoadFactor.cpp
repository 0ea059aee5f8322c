// The load-distribution-factor popup: its template with the factor table's picture and "확인".
#include "DeckDesign/DlgMidPileLoadFactor.h"

#include "ProjectSetup/TemplateItem.h"

#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{
using D = CDlgMidPileLoadFactor;

// Builds the popup's dialog template in memory and registers it in the resource table together
// with the path of its picture. The constructor repeats this for each popup object, once the base
// has been given the dialog id.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "복공부 중간파일 하중분배계수";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {391, 331};
  CDialogItem picture = TemplateItem(D::IDC_PICTURE, DialogItemKind::Picture);
  picture.nBitmapID = D::kPictureBitmap;
  CString strFile;
  // The file is named after the bitmap id, here res\bitmap\13154.png, and is registered under the
  // same id the picture item carries.
  strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
  CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
  picture.rect = CRect(7, 7, 384, 300);
  t.items.push_back(picture);
  CDialogItem ok = TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인");
  ok.rect = CRect(160, 308, 230, 323);
  t.items.push_back(ok);
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CDlgMidPileLoadFactor::CDlgMidPileLoadFactor() : CUserDialog(IDD)
{
  RegisterTemplate();
}
