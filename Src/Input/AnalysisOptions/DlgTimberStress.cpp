// The timber popup: its template, the table picture shown, the group stored at once, OK.
#include "AnalysisOptions/DlgTimberStress.h"

#include "AnalysisOptions/OptionPictures.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Root/KsarDataStd.h"

#include "Controls/ComboBox.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <iterator>

namespace
{
using D = CDlgTimberStress;

// clang-format off
constexpr int kPictureLeft = 7;
constexpr int kPictureTop = 7;
constexpr int kPictureWidth = 300;
constexpr int kHeaderHeight = 28;  // the picture's two header rows
constexpr int kRowHeight = 18;     // each group's row of the picture
// 28 + 4 * 18 = 100. The radios are placed from the same header and row heights, so these must
// match the drawn picture or the radios drift off their rows.
constexpr int kPictureHeight = kHeaderHeight + 4 * kRowHeight;
constexpr int kRadioLeft = kPictureLeft + kPictureWidth + 12;
constexpr int kWidth = kRadioLeft + 40;
// clang-format on

const UINT kPictureIds[] = {D::IDC_PICTURE_SI, D::IDC_PICTURE_SI_DIRECT, D::IDC_PICTURE,
                            D::IDC_PICTURE_DIRECT};
// Runs parallel to kPictureIds: SI, SI direct, gravitational, gravitational direct. OnInitDialog
// computes an index into this order, so both arrays must be reordered together.
const UINT kPictureBitmaps[] = {kTimberBitmapSI, kTimberBitmapSIDirect, kTimberBitmapGravity,
                                kTimberBitmapGravityDirect};

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "목재의 허용응력";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // 7 + 100 + 8 = 115 is the top of the user-input row; the code row and the button are offset
  // from it, and the template becomes 359 by 159.
  const int nUserTop = kPictureTop + kPictureHeight + 8;
  t.size = {kWidth, nUserTop + 44};
  CTemplateLayout layout(t, TemplateBottomBar::None);
  // All four pictures are placed on the same rectangle; OnInitDialog then leaves just one of them
  // visible.
  for (std::size_t i = 0; i < std::size(kPictureIds); ++i)
  {
    CDialogItem picture = TemplateItem(kPictureIds[i], DialogItemKind::Picture);
    picture.nBitmapID = kPictureBitmaps[i];
    CString strFile;
    strFile.Format("res\\bitmap\\%u.png", picture.nBitmapID);
    CResourceTable::Get().RegisterBitmap(picture.nBitmapID, strFile);
  layout.Place(picture,
          CRect(kPictureLeft, kPictureTop, kPictureLeft + kPictureWidth, kPictureTop + kPictureHeight));
  }
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::GroupBox, "선택"),
        CRect(kRadioLeft - 6, kPictureTop, kWidth - 4, kPictureTop + kPictureHeight));
  for (int i = 0; i < 4; ++i)
  {
    // A radio 10 high in a row of 18 leaves 4 above and below, so the tops fall at 39, 57, 75 and
    // 93, level with the picture's group rows.
    const int y = kPictureTop + kHeaderHeight + i * kRowHeight + 4;
    // WS_GROUP goes on the first radio alone. The user-input radio is placed directly after these
    // four without the flag, so all five form one group and exclude each other.
    layout.Place(TemplateItem(D::kRadioIds[i], DialogItemKind::AutoRadioButton, "", i == 0 ? WS_GROUP : 0),
          CRect(kRadioLeft, y, kRadioLeft + 14, y + 10));
  }
  layout.Place(TemplateItem(D::kRadioIds[4], DialogItemKind::AutoRadioButton, "◈ 사용자 직접 입력"),
        CRect(kPictureLeft, nUserTop, kPictureLeft + 100, nUserTop + 10));
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "휨"),
        CRect(kPictureLeft + 110, nUserTop + 1, kPictureLeft + 124, nUserTop + 11));
  layout.Place(TemplateItem(D::IDC_BENDING, DialogItemKind::Edit),
        CRect(kPictureLeft + 126, nUserTop - 1, kPictureLeft + 176, nUserTop + 11));
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "전단"),
        CRect(kPictureLeft + 186, nUserTop + 1, kPictureLeft + 206, nUserTop + 11));
  layout.Place(TemplateItem(D::IDC_SHEAR, DialogItemKind::Edit),
        CRect(kPictureLeft + 208, nUserTop - 1, kPictureLeft + 258, nUserTop + 11));
  layout.Place(TemplateItem(D::IDC_CODE_LABEL, DialogItemKind::StaticLeft, "※ 적용설계기준"),
        CRect(kPictureLeft, nUserTop + 24, kPictureLeft + 60, nUserTop + 34));
  // The height of 58 runs past the template's bottom edge, because a combo box rectangle in a
  // dialog template also covers its dropped list.
  layout.Place(TemplateItem(D::IDC_CODE_LIST, DialogItemKind::ComboBox),
        CRect(kPictureLeft + 62, nUserTop + 22, kPictureLeft + 200, nUserTop + 80));
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
        CRect(kWidth - 57, nUserTop + 22, kWidth - 7, nUserTop + 36));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgTimberStress::GetThisMessageMap()
{
  // Built once, on the first call, and shared by all instances. It starts from the base class map,
  // and each of the five radios leads to the same handler, which works out for itself which one is
  // checked.
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgTimberStress> builder(CUserDialog::GetThisMessageMap());
    for (UINT nID : kRadioIds)
      builder.OnBnClicked(nID, &CDlgTimberStress::OnRadioClicked);
    return builder.Build();
  }();
  return &map;
}

CDlgTimberStress::CDlgTimberStress() : CUserDialog(IDD)
{
  RegisterTemplate();
}

CKsarDataStd* CDlgTimberStress::Root() const
{
  // Null until the caller has set m_pStd, so each user of Root() tests the result.
  return m_pStd ? m_pStd->GetDataStd() : nullptr;
}

void CDlgTimberStress::GetKindStress(const CKsarDataStd& root, int nKind, double& dBending, double& dShear)
{
  // Any kind outside 0-3, which covers kUserKind (4) and the initial -1, returns the stored user
  // pair. That pair is handed back unconverted, whereas the table values below go through the unit
  // conversion.
  if (nKind < 0 || nKind >= static_cast<int>(kTimberStressRows.size()))
  {
    dBending = root.m_dUserTimberBending;
    dShear = root.m_dUserTimberShear;
    return;
  }
  const CTimberStressRow& row = kTimberStressRows[static_cast<std::size_t>(nKind)];
  // The column follows m_nTimberStandard, not m_nDesignStandard; OnInitDialog copies the one to
  // the other when the popup opens.
  const BOOL bDirect = root.m_nTimberStandard == kTimberDirectLoadCode;
  // The table is in kgf/cm², so the root converts to its own unit system. For kind 0, code 3
  // starts from 117.0 and 9.1, the other codes from 135.0 and 10.5.
  dBending = root.GetValueUnitKg_Cm2(bDirect ? row.dBendingDirect : row.dBending);
  dShear = root.GetValueUnitKg_Cm2(bDirect ? row.dShearDirect : row.dShear);
}

void CDlgTimberStress::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  // m_nKind is the position of the checked radio within the group, counted from 0 at kRadioIds[0],
  // so the order of the ids is also the order of the stored kinds.
  DDX_Radio(pDX, static_cast<int>(kRadioIds[0]), m_nKind);
  DDX_Text(pDX, IDC_BENDING, m_dBending);
  DDX_Text(pDX, IDC_SHEAR, m_dShear);
}

BOOL CDlgTimberStress::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  if (auto* pList = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_CODE_LIST))))
    for (const char* pszCode : {"도로교 설계기준", "지하철 설계기준(2005)", "철도교 설계기준(일반)",
                                "철도교 설계기준(철도하중을 직접 지지)"})
      pList->AddString(pszCode);
  // Both code controls stay hidden: the design code is not chosen here but taken from the project
  // below.
  for (UINT nID : {IDC_CODE_LABEL, IDC_CODE_LIST})
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->ShowWindow(SW_HIDE);
  CKsarDataStd* pRoot = Root();
  if (!pRoot)
    return TRUE;
  // Must come before the picture index and ShowKind, since both depend on the timber code. It
  // overwrites the earlier value each time the popup opens.
  pRoot->m_nTimberStandard = pRoot->m_nDesignStandard;
  // The unit system selects the pair and the code selects within it: a gravitational project with
  // code 3 gives 2 + 1 = 3, the last picture.
  const std::size_t nShown =
      (pRoot->IsSI() ? 0 : 2) + (pRoot->m_nTimberStandard == kTimberDirectLoadCode ? 1 : 0);
  for (std::size_t i = 0; i < std::size(kPictureIds); ++i)
    if (CWnd* p = GetDlgItem(static_cast<int>(kPictureIds[i])))
      p->ShowWindow(i == nShown ? SW_SHOW : SW_HIDE);
  m_nKind = pRoot->m_nTimberKind;
  ShowKind();
  return TRUE;
}

void CDlgTimberStress::ShowKind()
{
  for (UINT nID : {IDC_BENDING, IDC_SHEAR})
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->EnableWindow(m_nKind == kUserKind);
  // The members have to be filled before UpdateData(FALSE), which copies them and the radio
  // position to the controls.
  if (const CKsarDataStd* pRoot = Root())
    GetKindStress(*pRoot, m_nKind, m_dBending, m_dShear);
  UpdateData(FALSE);
}

void CDlgTimberStress::OnRadioClicked()
{
  // The ids are not consecutive, so the checked id is looked up in the array instead of
  // subtracting the first: 14273 gives kind 2. With no match m_nKind keeps its value.
  const int nChecked = GetCheckedRadioButton(static_cast<int>(kRadioIds[0]), static_cast<int>(kRadioIds[4]));
  for (int i = 0; i < static_cast<int>(std::size(kRadioIds)); ++i)
    if (static_cast<UINT>(nChecked) == kRadioIds[i])
      m_nKind = i;
  // The group is the project's at once, whatever closes the popup.
  if (CKsarDataStd* pRoot = Root())
    pRoot->m_nTimberKind = m_nKind;
  ShowKind();
}

void CDlgTimberStress::OnOK()
{
  // Reads the edits into the members; if that fails, the popup stays open and nothing is stored.
  // The kind needs no saving here, as OnRadioClicked has already written it.
  if (!UpdateData(TRUE))
    return;
  if (CKsarDataStd* pRoot = Root())
  {
    pRoot->m_dUserTimberBending = m_dBending;
    pRoot->m_dUserTimberShear = m_dShear;
  }
  CUserDialog::EndDialog(IDOK);
}
