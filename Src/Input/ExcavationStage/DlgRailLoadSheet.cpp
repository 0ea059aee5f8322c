// The railway surcharge sheets: one picture in a popup of the picture's size.
#include "ExcavationStage/DlgRailLoadSheet.h"

#include "ExcavationStage/RailLoadPictures.h"
#include "ProjectSetup/TemplateItem.h"

#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
// The picture's size in dialog units at the headless base units (6, 12).
constexpr int kPictureCx = kRailSheetWidth * 4 / 6;
// With base units 6 and 12, a horizontal dialog unit is 6/4 pixel and a vertical one 12/8, hence
// the factors 4/6 and 8/12. Integer division drops the fraction: 100 pixels give 66 units.
constexpr int kPictureCy = kRailSheetHeight * 8 / 12;
} // namespace

// Both sheets share this constructor and differ just in ids and caption. The base class receives
// only the dialog id, so the template has to be registered under that same id here.
CDlgRailLoadSheet::CDlgRailLoadSheet(UINT nIDD, const char* pszCaption, UINT nPictureID, UINT nBitmapID)
    : CUserDialog(nIDD)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = pszCaption;
  t.size = {2 * kTemplateMargin + kPictureCx, 2 * kTemplateMargin + kPictureCy};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  CDialogItem picture = TemplateItem(nPictureID, DialogItemKind::Picture);
  picture.nBitmapID = nBitmapID;
  CString strFile;
  strFile.Format("res\\bitmap\\%u.png", nBitmapID);
  // The picture item carries only the bitmap's number; this entry ties that number to its file.
  CResourceTable::Get().RegisterBitmap(nBitmapID, strFile);
  layout.Place(picture, CRect(kTemplateMargin, kTemplateMargin, kTemplateMargin + kPictureCx,
                              kTemplateMargin + kPictureCy));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CDlgRailLoadRoadbed::CDlgRailLoadRoadbed()
    : CDlgRailLoadSheet(IDD, "철도교 상재하중(노반편,P96)", IDC_PICTURE, kRailRoadbedBitmap)
{
}

CDlgRailLoadHandbook::CDlgRailLoadHandbook()
    : CDlgRailLoadSheet(IDD, "철도교 상재하중(철도설계편람,Ⅱ-266)", IDC_PICTURE, kRailHandbookBitmap)
{
}
