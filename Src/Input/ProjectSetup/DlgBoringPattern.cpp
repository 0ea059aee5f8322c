// The boring-pattern picker: its template of radios and pictures, and the choice in and out.
#include "ProjectSetup/DlgBoringPattern.h"

#include "ProjectSetup/TemplateItem.h"

#include "ConcSymbol.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
constexpr int kColumns = 4;
// Division rounded up: (37 + 3) / 4 = 10 rows. Three columns are full and the last holds 7
// entries.
constexpr int kRows = (CDlgBoringPattern::kPatternCount + kColumns - 1) / kColumns;
constexpr int kPictureWidth = 24;
constexpr int kPictureHeight = 14;
constexpr int kCellWidth = 100;
// The cell height comes from the picture height, so taller pictures spread the rows and enlarge
// the dialog.
constexpr int kCellHeight = kPictureHeight + kTemplateGap;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgBoringPattern::IDD;
  t.strCaption = "보링 주상도 패턴";
  t.size = {2 * kTemplateMargin + kColumns * kCellWidth,
            2 * kTemplateMargin + kRows * kCellHeight + kTemplateGap + kTemplateButtonHeight};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  const CConcSymbol symbols;
  // The index is the soil code and selects the picture, the radio ID and the name together, so all
  // three must keep the same order.
  for (int i = 0; i < CDlgBoringPattern::kPatternCount; ++i)
  {
    // Cells fill column by column: code 23 lands in column 23 / 10 = 2, row 23 % 10 = 3, both
    // counted from 0.
    const int x = kTemplateMargin + (i / kRows) * kCellWidth;
    const int y = kTemplateMargin + (i % kRows) * kCellHeight;
    CDialogItem picture = TemplateItem(IDC_STATIC, DialogItemKind::Picture);
    // Code 5 gives bitmap 14006, loaded from res\bitmap\14006.png.
    picture.nBitmapID = CDlgBoringPattern::kFirstBitmapId + static_cast<UINT>(i);
    CString strFile;
    strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
    CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
    layout.Place(picture, CRect(x, y, x + kPictureWidth, y + kPictureHeight));
    // WS_GROUP on the first radio alone puts all the radios in one group, so checking one clears
    // the others.
    layout.Place(TemplateItem(CDlgBoringPattern::kRadioIds[static_cast<std::size_t>(i)],
                              DialogItemKind::AutoRadioButton, symbols.GetSoilName(i), i == 0 ? WS_GROUP : 0),
                 CRect(x + kPictureWidth + kTemplateGap, y + 1, x + kCellWidth - kTemplateGap,
                       y + 1 + kTemplateRowHeight));
  }
  // The two buttons are placed back from the bottom right corner, so they follow when the number
  // of rows or columns changes.
  const int y = t.size.cy - kTemplateMargin - kTemplateButtonHeight;
  const int x = t.size.cx - kTemplateMargin - 2 * kTemplateButtonWidth - kTemplateGap;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확 인"),
               CRect(x, y, x + kTemplateButtonWidth, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취 소"),
               CRect(x + kTemplateButtonWidth + kTemplateGap, y, x + 2 * kTemplateButtonWidth + kTemplateGap,
                     y + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

// clang-format off
const std::array<UINT, CDlgBoringPattern::kPatternCount> CDlgBoringPattern::kRadioIds = {
    14420, 14422, 14424, 14426, 14428, 14430, 14432, 14433, 14434, 14435, 14436, 14437, 14438,
    14439, 14440, 14441, 14442, 14443, 14444, 14445, 14446, 14447, 14448, 14449, 14450, 14451,
    14452, 14453, 14454, 14455, 14456, 14457, 14458, 14459, 14460, 14461, 14462};
// clang-format on

CDlgBoringPattern::CDlgBoringPattern() : CUserDialog(IDD)
{
  RegisterTemplate();
}

BOOL CDlgBoringPattern::OnInitDialog()
{
  // The base class runs first, and the radios exist as windows by the time one is checked below.
  CUserDialog::OnInitDialog();
  const CConcSymbol symbols;
  // Translates the cell text back to its soil code. A text that matches no name, such as an empty
  // cell, leaves m_nPattern at the previous choice.
  for (int i = 0; i < kPatternCount; ++i)
    if (symbols.GetSoilName(i) == m_strText)
      m_nPattern = i;
  // Clears the whole ID range from first to last and checks one radio. The IDs must therefore stay
  // ascending, and no other control may use a number in between, even though the range has gaps
  // such as 14421.
  CheckRadioButton(static_cast<int>(kRadioIds.front()), static_cast<int>(kRadioIds.back()),
                   static_cast<int>(kRadioIds[static_cast<std::size_t>(m_nPattern)]));
  return TRUE;
}

void CDlgBoringPattern::OnOK()
{
  // Returns 0 when no radio is checked. The loop then finds no match and the earlier pattern
  // stands.
  const int nChecked =
      GetCheckedRadioButton(static_cast<int>(kRadioIds.front()), static_cast<int>(kRadioIds.back()));
  for (int i = 0; i < kPatternCount; ++i)
    if (static_cast<UINT>(nChecked) == kRadioIds[static_cast<std::size_t>(i)])
      m_nPattern = i;
  // The name is stored before the base class closes the dialog. Cancel does not pass through here,
  // so it leaves the text alone.
  m_strText = CConcSymbol().GetSoilName(m_nPattern);
  CUserDialog::OnOK();
}
