// The option page: its template, the copies of the root's flags and the "단선처리" rule.
#include "ProjectSetup/DlgOptionInput.h"

#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"

#include "Controls/ControlExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
// The root's input options (flag n at index n - 1) the check boxes edit. Flag 20 is the one the
// sheet-pile figures read for the single-line drawing.
constexpr COptionInputFlag kFlags[kOptionInputFlags] = {
    {14569, "흙막이벽",        0, 0,  1},
    {14578, "흙막이벽 중심선", 0, 1,  1},
    {14577, "띠장",            0, 2,  1},
    {14700, "U-볼트",          0, 13, 0},
    {14579, "측면파일",        1, 3,  1},
    {14580, "띠장",            1, 4,  1},
    {14570, "Raker",           2, 5,  1},
    {14572, "Earth Anchor",    2, 6,  1},
    {14573, "RockBolt",        2, 7,  1},
    {14574, "SoilNail",        2, 8,  1},
    {14575, "Strut",           2, 9,  1},
    {14576, "TieCable",        2, 10, 1},
    {IDC_OPTION_SHEETPILE,   "SheetPile", 2, 15, 0},
    {IDC_OPTION_SINGLE_LINE, "단선처리",  2, 19, 0},
};
constexpr int kSheetPileIndex = 12;
static_assert(kFlags[kSheetPileIndex].nID == IDC_OPTION_SHEETPILE);
constexpr const char* kGroupCaptions[] = {"On/Off (평면도)", "On/Off (종단면도)", "지보재 간략표현"};
constexpr UINT kFirstOptionID = 14569;
constexpr UINT kLastOptionID = 14602;
constexpr int kBoxWidth = 90;
constexpr int kCheckHeight = 10;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgOptionInput::IDD;
  t.strCaption = "출력옵션";
  t.size = {2 * kBoxWidth + 3 * kTemplateMargin, 150};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  // The two on/off boxes one above the other on the left, the simplification box on the right.
  const int left[] = {kTemplateMargin, kTemplateMargin, 2 * kTemplateMargin + kBoxWidth};
  int top[] = {kTemplateMargin, 0, kTemplateMargin};
  for (int g = 0; g < 3; ++g)
  {
    int nChecks = 0;
    for (const COptionInputFlag& f : kFlags)
      nChecks += f.nGroup == g;
    const int cy = 12 + nChecks * (kCheckHeight + 2) + 4;
    if (g == 0)
      top[1] = top[0] + cy + kTemplateGap;
    CDialogItem box;
    box.nID = IDC_STATIC;
    box.kind = DialogItemKind::GroupBox;
    box.strCaption = kGroupCaptions[g];
    layout.Place(box, CRect(left[g], top[g], left[g] + kBoxWidth, top[g] + cy));
    int y = top[g] + 12;
    for (const COptionInputFlag& f : kFlags)
      if (f.nGroup == g)
      {
        CDialogItem check;
        check.nID = f.nID;
        check.kind = DialogItemKind::AutoCheckBox;
        check.strCaption = f.pszCaption;
        layout.Place(check, CRect(left[g] + 8, y, left[g] + kBoxWidth - 4, y + kCheckHeight));
        y += kCheckHeight + 2;
      }
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const COptionInputFlag (&GetOptionInputFlags())[kOptionInputFlags]
{
  return kFlags;
}

const CMessageMap* CDlgOptionInput::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgOptionInput>(CPropertyPage::GetThisMessageMap())
          .OnCommandRange(kFirstOptionID, kLastOptionID, &CDlgOptionInput::OnClickedOption)
          .Build();
  return &map;
}

CDlgOptionInput::CDlgOptionInput() : CPropertyPage(IDD)
{
  RegisterTemplate();
  for (int i = 0; i < kOptionInputFlags; ++i)
    m_nFlag[i] = kFlags[i].nInitial;
}

void CDlgOptionInput::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < kOptionInputFlags; ++i)
    DDX_Check(pDX, static_cast<int>(kFlags[i].nID), m_nFlag[i]);
}

BOOL CDlgOptionInput::LoadFlags()
{
  if (!m_pInputStd || !m_pInputStd->GetCurrentSite())
    return FALSE;
  const CKsarDataStd& root = *m_pInputStd->GetDataStd();
  for (int i = 0; i < kOptionInputFlags; ++i)
    m_nFlag[i] = root.m_nInputOption[kFlags[i].nOption] ? 1 : 0;
  return TRUE;
}

BOOL CDlgOptionInput::OnInitDialog()
{
  CPropertyPage::OnInitDialog();
  if (LoadFlags())
    UpdateData(FALSE);
  return TRUE;
}

void CDlgOptionInput::OnReset()
{
  if (GetSafeHwnd() && LoadFlags())
  {
    UpdateData(FALSE);
    if (CWnd* pSingleLine = GetDlgItem(IDC_OPTION_SINGLE_LINE))
      pSingleLine->EnableWindow(m_nFlag[kSheetPileIndex] != 0);
  }
}

BOOL CDlgOptionInput::OnSetActive()
{
  if (m_pInputStd)
    m_pInputStd->m_nOptionSheetPage = 0;
  return CPropertyPage::OnSetActive();
}

void CDlgOptionInput::OnClickedOption(UINT)
{
  UpdateData(TRUE);
  if (CWnd* pSingleLine = GetDlgItem(IDC_OPTION_SINGLE_LINE))
    pSingleLine->EnableWindow(m_nFlag[kSheetPileIndex] != 0);
  SetModified(TRUE);
}

void CDlgOptionInput::StoreFlags()
{
  if (!GetSafeHwnd() || !m_pInputStd || !m_pInputStd->GetDataStd())
    return;
  UpdateData(TRUE);
  CKsarDataStd& root = *m_pInputStd->GetDataStd();
  for (int i = 0; i < kOptionInputFlags; ++i)
    root.m_nInputOption[kFlags[i].nOption] = m_nFlag[i];
}
