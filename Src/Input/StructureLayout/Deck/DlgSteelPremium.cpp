// The premium-rate popup: its template, the five rates shown as "%g" and stored on OK.
#include "StructureLayout/Deck/DlgSteelPremium.h"

#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
constexpr const char* kLabels[] = {"H 형강", "Sheet Pile", "L 형강", "ㄷ-Channel", "고강도형강"};
// The three column widths also enter the dialog's width below, so widening a column widens the
// popup with it.
constexpr int kLabelWidth = 60, kEditWidth = 40, kUnitWidth = 10;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgSteelPremium::IDD;
  t.strCaption = "강재 할증률 설정";
  const int nRows = static_cast<int>(CDlgSteelPremium::kEditIds.size());
  // Width is the three columns with two gaps between them and a margin on both sides. Height
  // counts one row more than there are rates, for the OK and Cancel buttons: five rates give six
  // rows.
  t.size = {2 * kTemplateMargin + kLabelWidth + kEditWidth + kUnitWidth + 2 * kTemplateGap,
            2 * kTemplateMargin + (nRows + 1) * (kTemplateButtonHeight + kTemplateGap)};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  // Row i pairs kLabels[i] with kEditIds[i], and Rate(i) follows the same order. A rate added or
  // moved in one of the three has to be added or moved in the others.
  for (int i = 0; i < nRows; ++i)
  {
    const int y = kTemplateMargin + i * (kTemplateButtonHeight + kTemplateGap);
    int x = kTemplateMargin;
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, kLabels[i]),
                 CRect(x, y, x + kLabelWidth, y + kTemplateButtonHeight));
    x += kLabelWidth + kTemplateGap;
    layout.Place(TemplateItem(CDlgSteelPremium::kEditIds[static_cast<std::size_t>(i)], DialogItemKind::Edit,
                              "", ES_RIGHT),
                 CRect(x, y, x + kEditWidth, y + kTemplateButtonHeight));
    x += kEditWidth + kTemplateGap;
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "%"),
                 CRect(x, y, x + kUnitWidth, y + kTemplateButtonHeight));
  }
  const int y = t.size.cy - kTemplateMargin - kTemplateButtonHeight;
  // Counted back from the right margin, so that Cancel, placed one button and one gap further on,
  // ends exactly at the margin.
  const int x = t.size.cx - kTemplateMargin - 2 * kTemplateButtonWidth - kTemplateGap;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
               CRect(x, y, x + kTemplateButtonWidth, y + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"),
               CRect(x + kTemplateButtonWidth + kTemplateGap, y, x + 2 * kTemplateButtonWidth + kTemplateGap,
                     y + kTemplateButtonHeight));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

// The base receives only the dialog's id. The template of that id is registered here in the body,
// before the popup can be opened.
CDlgSteelPremium::CDlgSteelPremium(CKsarObj& site) : CUserDialog(IDD), m_site(site)
{
  RegisterTemplate();
}

// Gives a reference, so the same table serves loading and storing. The order is that of the edits,
// not of the members' numbers: i = 1, the sheet pile, is m_dExtraRate4. The index is not checked
// and must be below 5.
double& CDlgSteelPremium::Rate(std::size_t i)
{
  // The site's second and fifth rates: the channel takes the second, the fifth no page edits.
  double* rates[] = {&m_site.m_dExtraRate1, &m_site.m_dExtraRate4, &m_site.m_dExtraRate3,
                     &m_site.m_dExtraRate2, &m_site.m_dExtraRate6};
  return *rates[i];
}

BOOL CDlgSteelPremium::OnInitDialog()
{
  // Copied before the base's initialisation, so an exchange run there already finds the site's
  // rates in m_dRates.
  for (std::size_t i = 0; i < m_dRates.size(); ++i)
    m_dRates[i] = Rate(i);
  CUserDialog::OnInitDialog();
  for (std::size_t i = 0; i < m_dRates.size(); ++i)
  {
    CString strRate;
    // "%g" drops trailing zeros and shows at most six significant digits: 5.0 appears as 5 and
    // 12.50 as 12.5.
    strRate.Format("%g", m_dRates[i]);
    SetDlgItemText(static_cast<int>(kEditIds[i]), strRate);
  }
  return TRUE;
}

void CDlgSteelPremium::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  for (std::size_t i = 0; i < m_dRates.size(); ++i)
    DDX_Text(pDX, static_cast<int>(kEditIds[i]), m_dRates[i]);
}

void CDlgSteelPremium::OnOK()
{
  // A refused text keeps the popup open; nothing is stored.
  if (!UpdateData(TRUE))
    return;
  // Until this loop the typed numbers live only in m_dRates, which is why Cancel or a refused text
  // leaves the site as it was.
  for (std::size_t i = 0; i < m_dRates.size(); ++i)
    Rate(i) = m_dRates[i];
  EndDialog(IDOK);
}
