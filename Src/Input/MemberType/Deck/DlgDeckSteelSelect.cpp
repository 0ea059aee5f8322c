// The deck steel selection popup: template, families, selection kinds, the figure and OK.
#include "MemberType/Deck/DlgDeckSteelSelect.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Popup/SectionLayouts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "MemberType/Frame/PageItems.h"
#include "Resources/ResourceTable.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
constexpr int kFamilies = 5;
// The families.
constexpr int kH = 0, kI = 1, kEqual = 2, kUnequal = 3, kChannel = 4;
// clang-format off
const char* const kTables[kFamilies] = {"HSteel", "ISteel", "EqualAngles", "UnequalAngles", "Channels"};
const char* const kRadioTexts[kFamilies] = {"H 형강", "I 형강", "등변 L 형강", "부등변 L 형강", "ㄷ형강"};
// The radio buttons each kind enables on opening (bit n: family n).
constexpr unsigned kEnabled[] = {0b00011, 0b01100, 0b10001, 0b01100, 0b01100};
// The unit weight (kg/m stored) in N/m with a gravity of 10 in SI.
const CTickConvert kWeightCol8[] = {{8, 10.0, 1.0, 1}};
const CTickConvert kWeightCol9[] = {{9, 10.0, 1.0, 1}};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgDeckSteelSelect::IDD;
  t.size = {679, 263};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  for (int i = 0; i < kFamilies; ++i)
  {
    CDialogItem radio = PageItem(CDlgDeckSteelSelect::kFamilyRadios[i], DialogItemKind::AutoRadioButton,
                                 kRadioTexts[i], CRect(214 + 80 * i, 12, 290 + 80 * i, 24));
    radio.dwStyle = i == 0 ? WS_GROUP : 0;
    t.items.push_back(radio);
  }
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(566, 242, 616, 256)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(621, 242, 671, 256)));
  t.items.push_back(PageItem(CDlgDeckSteelSelect::IDC_GRID, DialogItemKind::Grid, "", CRect(207, 32, 671, 236)));
  CDialogItem view = PageItem(CDlgDeckSteelSelect::IDC_VIEW, DialogItemKind::Custom, "", CRect(7, 7, 200, 256));
  view.strClassName = "CSkedraView";
  t.items.push_back(view);
  t.items.push_back(PageItem(0, DialogItemKind::GroupBox, "", CRect(207, 4, 671, 28)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgDeckSteelSelect::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgDeckSteelSelect> builder(CUserDialog::GetThisMessageMap());
    for (UINT nID : kFamilyRadios)
      builder.OnBnClicked(nID, &CDlgDeckSteelSelect::OnFamilyClicked);
    return builder.OnNotify(GVN_ROWCHANGED, IDC_GRID, &CDlgDeckSteelSelect::OnGridRowChanged)
        .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgDeckSteelSelect::OnGridCellChanged)
        .Build();
  }();
  return &map;
}

CDlgDeckSteelSelect::CDlgDeckSteelSelect() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgDeckSteelSelect::Prepare(int nSelectKind, int nFamily)
{
  m_nSelectKind = nSelectKind;
  m_nFamily = nFamily;
}

CString CDlgDeckSteelSelect::FamilyTable(int nFamily)
{
  return nFamily >= 0 && nFamily < kFamilies ? CString(kTables[nFamily]) : CString();
}

void CDlgDeckSteelSelect::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Radio(pDX, static_cast<int>(kFamilyRadios[0]), m_nFamily);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

BOOL CDlgDeckSteelSelect::OnInitDialog()
{
  if (m_nFamily < 0 || m_nFamily >= kFamilies)
    m_nFamily = kH;
  CUserDialog::OnInitDialog();
  // Another kind leaves the radio buttons as they are.
  if (m_nSelectKind >= 0 && m_nSelectKind < static_cast<int>(std::size(kEnabled)))
    for (int i = 0; i < kFamilies; ++i)
      if (CWnd* pRadio = GetDlgItem(static_cast<int>(kFamilyRadios[i])))
        pRadio->EnableWindow((kEnabled[m_nSelectKind] >> i) & 1U);
  SetWindowText(m_strCaption);
  FillGrid();
  m_ticks.ResetTick();
  DrawFigure();
  return TRUE;
}

void CDlgDeckSteelSelect::FillGrid()
{
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CDBControl* pDB = pRoot && pRoot->m_pDBDefault ? &pRoot->m_pDBDefault->m_DBControl : nullptr;
  const CString strWeight = UnitWeightTitle(bSI);
  switch (m_nFamily)
  {
  case kH: m_ticks.Fill(HSectionLayout(TRUE), strWeight, pDB, kTables[kH], kWeightCol8, bSI); break;
  case kI: m_ticks.Fill(ISectionLayout(), strWeight, pDB, kTables[kI], kWeightCol9, bSI); break;
  case kChannel: m_ticks.Fill(ChannelLayout(), strWeight, pDB, kTables[kChannel], kWeightCol9, bSI); break;
  default: m_ticks.Fill(AngleLayout(), strWeight, pDB, kTables[m_nFamily], kWeightCol8, bSI); break;
  }
}

void CDlgDeckSteelSelect::DrawFigure()
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  if (!pRoot || !m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  pCanvas->ClearEtt(1, 0);
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  const LONG nID = m_ticks.GetCurrentRecordId();
  CPelmoOptionStd* pOption = m_pStd->GetOptionStd();
  CKsarDataStd* pData = m_pStd->GetDataStd();
  if (nID > 0)
  {
    switch (m_nFamily)
    {
    case kH: drawing_entry::DrawDataBaseHSteel(pOption, pData, pRoot, pCanvas, 0, nID); break;
    case kI: drawing_entry::DrawDataBaseISteel(pOption, pData, pRoot, pCanvas, nID); break;
    case kChannel: drawing_entry::DrawDataBaseCSteel(pOption, pData, pRoot, pCanvas, nID); break;
    default: drawing_entry::DrawDataBaseLSteel(pOption, pData, pRoot, pCanvas, m_nFamily - kEqual, nID); break;
    }
  }
  pCanvas->SetCalcExtRect(nullptr, nullptr);
  m_view.ZoomAll();
}

void CDlgDeckSteelSelect::OnFamilyClicked()
{
  UpdateData(TRUE);
  FillGrid();
  DrawFigure();
}

void CDlgDeckSteelSelect::OnGridRowChanged(NMHDR*, LRESULT*)
{
  DrawFigure();
}

void CDlgDeckSteelSelect::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

void CDlgDeckSteelSelect::AddToCatalogue(LONG nID)
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  if (!pDB)
    return;
  const bool bAngle = m_nFamily == kEqual || m_nFamily == kUnequal;
  const LONG nAngleKind = m_nFamily == kUnequal ? 1 : 0;
  switch (m_nSelectKind)
  {
  case kGirder:
    if (m_nFamily == kH || m_nFamily == kI || m_nFamily == kChannel)
      pDB->SetDataAddJuhyeungBeam(nID, 0, m_nFamily == kH ? 0 : (m_nFamily == kI ? 1 : 2));
    break;
  case kGirderBracing:
    if (bAngle)
      pDB->SetDataAddJuhyeungBracing(nID, m_nBracingList, nAngleKind);
    break;
  case kBearingSection:
    if (m_nFamily == kH || m_nFamily == kChannel)
      pDB->SetDataAddHBeam(nID, 4, 0, m_nFamily == kChannel ? 1 : 0);
    break;
  case kBearingAngle:
    if (bAngle)
      pDB->SetDataAddBearingBeamAnngle(nID, nAngleKind);
    break;
  case kGirderAngle:
    if (bAngle)
      pDB->SetDataAddJuhyeungBeamAnngle(nID, nAngleKind);
    break;
  default: break;
  }
}

void CDlgDeckSteelSelect::OnOK()
{
  if (m_ticks.GetTickedRow() >= kTickFirstRow)
  {
    m_nChosenID = m_ticks.GetTickedId();
    AddToCatalogue(m_nChosenID);
  }
  CUserDialog::OnOK();
}
