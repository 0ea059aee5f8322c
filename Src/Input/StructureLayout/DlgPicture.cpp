// The anchor-length picture popup: the picture and its OK button.
#include "StructureLayout/DlgPicture.h"

#include "ProjectSetup/TemplateItem.h"

#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
// The picture's size in dialog units at the headless base units (6, 12): 530 x 400 pixels.
constexpr int kPictureCx = CDlgPicture::kPictureWidth * 4 / 6;
// Multiplying before dividing keeps the integer loss below one unit: 400 * 8 / 12 gives 266, and
// the width 530 * 4 / 6 gives 353.
constexpr int kPictureCy = CDlgPicture::kPictureHeight * 8 / 12;

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgPicture::IDD;
  // The height stacks margin, picture, gap, button and margin; the button's top is later counted
  // back from this size, so it must be set before the layout.
  t.size = {2 * kTemplateMargin + kPictureCx,
            2 * kTemplateMargin + kPictureCy + kTemplateGap + kTemplateButtonHeight};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  CDialogItem picture = TemplateItem(IDC_STATIC, DialogItemKind::Picture);
  picture.nBitmapID = CDlgPicture::kBitmapId;
  CString strFile;
  strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
  CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
  layout.Place(picture, CRect(kTemplateMargin, kTemplateMargin, kTemplateMargin + kPictureCx,
                              kTemplateMargin + kPictureCy));
  const int y = t.size.cy - kTemplateMargin - kTemplateButtonHeight;
  // Half of the width left over beside the button goes to its left, which centres it under the
  // picture.
  const int x = (t.size.cx - kTemplateButtonWidth) / 2;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인(&O)"),
               CRect(x, y, x + kTemplateButtonWidth, y + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CDlgPicture::CDlgPicture() : CUserDialog(IDD)
{
  // The template is registered on construction, so it is in the resource table before the dialog
  // can be created from its ID.
  RegisterTemplate();
}
