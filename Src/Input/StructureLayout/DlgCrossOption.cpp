// The crossing-option popup: its 3 x 3 buttons beside the crossing picture, and the store of the
// chosen position.
#include "StructureLayout/DlgCrossOption.h"

#include "ProjectSetup/TemplateItem.h"

#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
constexpr int kPictureSize = 90;
constexpr int kCell = 24;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgCrossOption::IDD;
  t.strCaption = "Cross Option";
  // Across: margin, picture, margin, three cells with two gaps, margin. The height allows for the
  // picture only, so the button block has to stay no taller than it: the cells take 3 * 24 = 72 of
  // the 90 units, which leaves 18 for the two gaps.
  t.size = {3 * kTemplateMargin + kPictureSize + 3 * kCell + 2 * kTemplateGap,
            2 * kTemplateMargin + kPictureSize + kTemplateGap + kTemplateButtonHeight};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  CDialogItem picture = TemplateItem(IDC_STATIC, DialogItemKind::Picture);
  picture.nBitmapID = CDlgCrossOption::kBitmapId;
  CString strFile;
  strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
  // The file name comes from the bitmap ID, so 20009 gives res\bitmap\20009.png.
  CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
  layout.Place(picture, CRect(kTemplateMargin, kTemplateMargin, kTemplateMargin + kPictureSize,
                              kTemplateMargin + kPictureSize));
  const int x0 = 2 * kTemplateMargin + kPictureSize;
  for (int i = 0; i < 9; ++i)
  {
    // The buttons fill row by row: i = 5 lands in column 2 of row 1 and gets the caption 6, one
    // more than its index.
    const int x = x0 + (i % 3) * (kCell + kTemplateGap);
    const int y = kTemplateMargin + (i / 3) * (kCell + kTemplateGap);
    CString strCaption;
    strCaption.Format("%d", i + 1);
    layout.Place(TemplateItem(CDlgCrossOption::kButtonIds[static_cast<std::size_t>(i)],
                              DialogItemKind::PushButton, strCaption),
                 CRect(x, y, x + kCell, y + kCell));
  }
  const int y = t.size.cy - kTemplateMargin - kTemplateButtonHeight;
  const int x = t.size.cx - kTemplateMargin - 2 * kTemplateButtonWidth - kTemplateGap;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "OK"),
               CRect(x, y, x + kTemplateButtonWidth, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "Cancel"),
               CRect(x + kTemplateButtonWidth + kTemplateGap, y, x + 2 * kTemplateButtonWidth + kTemplateGap,
                     y + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

// The index in this table plus one is the position, so the order must not change. The numbers have
// gaps, and the first and last must stay the lowest and highest because the message map takes its
// command range from them.
const std::array<UINT, 9> CDlgCrossOption::kButtonIds = {14912, 14913, 14914, 14916, 14918,
                                                         14920, 14921, 14923, 14924};

const CMessageMap* CDlgCrossOption::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgCrossOption>(CUserDialog::GetThisMessageMap())
          .OnCommandRange(kButtonIds.front(), kButtonIds.back(), &CDlgCrossOption::OnButtonPosition)
          .Build();
  return &map;
}

CDlgCrossOption::CDlgCrossOption() : CUserDialog(IDD)
{
  RegisterTemplate();
}

BOOL CDlgCrossOption::StorePosition(CKsarObj& site, LONG nPosition)
{
  if (!IsValidPosition(nPosition))
  {
    AfxMessageBox(kRangeMessage, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  site.SetVStiffPlaceType(nPosition);
  return TRUE;
}

// Finds the index of the pressed ID and stores index + 1: 14916 is at index 3 and stores 4. An ID
// that falls in a gap of the range, such as 14915, matches nothing, and the popup stays open.
void CDlgCrossOption::OnButtonPosition(UINT nID)
{
  for (std::size_t i = 0; i < kButtonIds.size(); ++i)
    if (kButtonIds[i] == nID)
    {
      // Without a site the popup still closes with IDOK, so that result alone does not tell a
      // caller that a position was stored.
      if (m_pSite)
        m_pSite->SetVStiffPlaceType(static_cast<LONG>(i + 1));
      CheckDlgButton(static_cast<int>(nID), 1);
      EndDialog(IDOK);
      return;
    }
}
