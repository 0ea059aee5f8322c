// The reference chart popup: a picture and "확인(&O)".
#include "AnalysisOptions/DlgAnalysisOptionSub.h"

#include "AnalysisOptions/OptionPictures.h"
#include "ProjectSetup/TemplateItem.h"

#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{
constexpr int kPictureWidth = 300;
constexpr int kPictureHeight = 128;

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgAnalysisOptionSub::IDD;
  t.strCaption = "해석옵션";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // The picture keeps a margin of 7 on the left, top and right, which gives 314 by 164; the 36
  // extra in height holds the button row.
  t.size = {kPictureWidth + 14, kPictureHeight + 36};
  CDialogItem picture = TemplateItem(CDlgAnalysisOptionSub::IDC_PICTURE, DialogItemKind::Picture);
  picture.nBitmapID = kAngularDistortionBitmap;
  CString strFile;
  strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
  // The path is built from the id the item carries, so bitmap 14043 is registered as
  // res\bitmap\14043.png.
  CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
  picture.rect = CRect(7, 7, 7 + kPictureWidth, 7 + kPictureHeight);
  t.items.push_back(picture);
  CDialogItem ok = TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인(&O)");
  ok.rect = CRect(t.size.cx - 57, kPictureHeight + 14, t.size.cx - 7, kPictureHeight + 28);
  t.items.push_back(ok);
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CDlgAnalysisOptionSub::CDlgAnalysisOptionSub() : CUserDialog(IDD)
{
  // The base receives just the id, so the template under that id is registered here, before a
  // caller can open the popup.
  RegisterTemplate();
}
