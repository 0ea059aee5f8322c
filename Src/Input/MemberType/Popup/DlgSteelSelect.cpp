// The H-steel selection popup: template, families and selection kinds, the figure and OK.
#include "MemberType/Popup/DlgSteelSelect.h"

#include "DrawingEntry.h"
#include "MemberType/Popup/SectionLayouts.h"
#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
constexpr int kFamilies = 5;
// Bit n stands for family n, counted from the right: 0b11101 is families 0, 2, 3 and 4, leaving
// out the H pile at 1. kHAndPile is 0 and 1, kAngles is 2 and 3.
constexpr unsigned kAllButPile = 0b11101;
constexpr unsigned kHAndPile = 0b00011;
constexpr unsigned kAngles = 0b01100;

// clang-format off
const char* const kTables[kFamilies] = {"HSteel", "HSteelPile", "EqualAngles", "UnequalAngles", "Channels"};
// Table names, texts and kFamilyRadios are all indexed by the family number, so their order has to
// stay the same.
const char* const kRadioTexts[kFamilies] = {"H 형강", "H 형강 말뚝", "등변 L 형강", "부등변 L 형강", "ㄷ 형강"};

// The unit weight (kg/m stored) in N/m with a gravity of 10 in SI.
const CTickConvert kWeightCol8[] = {{8, 10.0, 1.0, 1}};
const CTickConvert kWeightCol9[] = {{9, 10.0, 1.0, 1}};

// Per selection kind: the radio buttons enabled on opening (bit n: family n) and the family forced
// (-1: the caller's is kept).
struct CSelectKind { unsigned nEnabled; int nForcedFamily; };
// The position is the selection kind, 0 to 19, so a new kind goes at the end together with its
// case in AddToCatalogue. A mask of 0 disables every button and pins the forced family: kind 17
// lists H sections only and kind 18 channels only. Kind 3 starts on H sections and also allows
// equal angles.
const CSelectKind kKinds[] = {
    {kAllButPile, -1}, {kAllButPile, -1}, {kAllButPile, -1}, {0b00101, 0}, {kAllButPile, -1},
    {0, 0}, {0, 4}, {kHAndPile, -1}, {kAngles, -1}, {kAngles, -1}, {kAllButPile, -1},
    {kAllButPile, -1}, {kAllButPile, -1}, {kAllButPile, -1}, {kAllButPile, -1}, {kAllButPile, -1},
    {kAllButPile, -1}, {0, 0}, {0, 4}, {kAllButPile, -1}};
constexpr int kKindCount = static_cast<int>(std::size(kKinds));

// clang-format on

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, CRect rect, DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  return item;
}

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgSteelSelect::IDD;
  t.size = {678, 263};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // WS_GROUP on the first button alone makes the five one radio group, whose checked position
  // DDX_Radio exchanges with m_nFamily.
  for (int i = 0; i < kFamilies; ++i)
    t.items.push_back(Item(CDlgSteelSelect::kFamilyRadios[i], DialogItemKind::AutoRadioButton, kRadioTexts[i],
                           CRect(214 + 80 * i, 12, 290 + 80 * i, 24), i == 0 ? WS_GROUP : 0));
  t.items.push_back(Item(IDOK, DialogItemKind::DefPushButton, "확인", CRect(566, 242, 616, 256)));
  t.items.push_back(Item(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(621, 242, 671, 256)));
  t.items.push_back(Item(CDlgSteelSelect::IDC_GRID, DialogItemKind::Grid, "", CRect(207, 32, 671, 236)));
  CDialogItem view = Item(CDlgSteelSelect::IDC_VIEW, DialogItemKind::Custom, "", CRect(7, 7, 200, 256));
  view.strClassName = "CSkedraView";
  t.items.push_back(view);
  t.items.push_back(Item(0, DialogItemKind::GroupBox, "", CRect(207, 4, 671, 28)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

// A cell that doesn't exist gives FALSE, as the null test comes first. A button cell counts only
// if it has a popup attached.
BOOL IsPopupButton(const CGridCtrl& grid, int nRow, int nCol)
{
  const CGridCell* pCell = grid.GetCellInfo(nRow, nCol);
  return pCell && pCell->IsButton() && pCell->m_pPopup ? TRUE : FALSE;
}

const CMessageMap* CDlgSteelSelect::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgSteelSelect> builder(CUserDialog::GetThisMessageMap());
    for (UINT nID : kFamilyRadios)
      builder.OnBnClicked(nID, &CDlgSteelSelect::OnFamilyClicked);
    return builder.OnNotify(GVN_ROWCHANGED, IDC_GRID, &CDlgSteelSelect::OnGridRowChanged)
        .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgSteelSelect::OnGridCellChanged)
        .Build();
  }();
  return &map;
}

CDlgSteelSelect::CDlgSteelSelect() : CUserDialog(IDD)
{
  RegisterTemplate();
}

// Meant to run before DoModal. The family comes from the section text, and a result outside 0 to 4
// leaves m_nFamily alone. OnInitDialog can still replace it when the kind forces a family.
void CDlgSteelSelect::Prepare(int nSelectKind, const CString& strCaption, const CString& strSection)
{
  m_nSelectKind = nSelectKind;
  m_strCaption = strCaption;
  const int nFamily = CKsarInputStd::ImportType(strSection);
  if (nFamily >= 0 && nFamily < kFamilies)
    m_nFamily = nFamily;
}

// A family outside 0 to 4 gives an empty string instead of reading past the table.
CString CDlgSteelSelect::FamilyTable(int nFamily)
{
  return nFamily >= 0 && nFamily < kFamilies ? CString(kTables[nFamily]) : CString();
}

void CDlgSteelSelect::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Radio(pDX, static_cast<int>(kFamilyRadios[0]), m_nFamily);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

BOOL CDlgSteelSelect::OnInitDialog()
{
  // A kind beyond the table is treated like the common case: all families but the H pile, with the
  // caller's family kept.
  const CSelectKind kind = m_nSelectKind >= 0 && m_nSelectKind < kKindCount ? kKinds[m_nSelectKind]
                                                                             : CSelectKind{kAllButPile, -1};
  // The forced family and the range check come before the base call, so its data exchange checks
  // the right button. FillGrid later indexes kTables with m_nFamily unchecked and depends on this
  // too.
  if (kind.nForcedFamily >= 0)
    m_nFamily = kind.nForcedFamily;
  if (m_nFamily < 0 || m_nFamily >= kFamilies)
    m_nFamily = 0;
  CUserDialog::OnInitDialog();
  // The mask is shifted by the family number and its lowest bit taken. For kind 3, 0b00101, that
  // enables buttons 0 and 2 and greys out 1, 3 and 4, which remain visible.
  for (int i = 0; i < kFamilies; ++i)
    if (CWnd* pRadio = GetDlgItem(static_cast<int>(kFamilyRadios[i])))
      pRadio->EnableWindow((kind.nEnabled >> i) & 1U);
  SetWindowText(m_strCaption);
  FillGrid();
  m_ticks.ResetTick();
  DrawFigure();
  return TRUE;
}

void CDlgSteelSelect::FillGrid()
{
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CDBControl* pDB = pRoot && pRoot->m_pDBDefault ? &pRoot->m_pDBDefault->m_DBControl : nullptr;
  const CString strWeight = UnitWeightTitle(bSI);
  // Channels go apart because their weight is in column 9. H sections and H piles (0 and 1) share
  // one layout and the two angle families (2 and 3) another, both with the weight in column 8.
  if (m_nFamily == 4)
    m_ticks.Fill(ChannelLayout(), strWeight, pDB, kTables[4], kWeightCol9, bSI);
  else
    m_ticks.Fill(m_nFamily < 2 ? HSectionLayout(FALSE) : AngleLayout(), strWeight, pDB, kTables[m_nFamily],
                 kWeightCol8, bSI);
}

void CDlgSteelSelect::DrawFigure()
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  if (!pRoot || !m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  pCanvas->ClearEtt(1, 0);
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  // The figure is the record of the current row's id, not of its row number.
  const LONG nID = m_ticks.GetCurrentRecordId();
  // The family number is passed on as the section code unchanged. Without a valid record id the
  // cleared canvas gets no section.
  if (nID > 0)
    drawing_entry::DrawCatalogueSection(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), pRoot, pCanvas, m_nFamily,
                                        nID);
  pCanvas->SetCalcExtRect(nullptr, nullptr);
  m_view.ZoomAll();
}

void CDlgSteelSelect::OnFamilyClicked()
{
  // Brings the clicked button into m_nFamily, which both calls below work from.
  UpdateData(TRUE);
  // Another list: a tick of the previous one would name an unrelated row.
  FillGrid();
  DrawFigure();
}

void CDlgSteelSelect::OnGridRowChanged(NMHDR*, LRESULT*)
{
  DrawFigure();
}

void CDlgSteelSelect::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

// Takes the record id, not the grid row. The kind picks the list that receives the section, and
// without a catalogue the call does nothing.
void CDlgSteelSelect::AddToCatalogue(LONG nID)
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  if (!pDB)
    return;
  const LONG nFamily = m_nFamily;
  switch (m_nSelectKind)
  {
  case 0: case 1: case 2: case 3: case 4: case 5: case 6:
    // Kinds 0 to 6 share one call, which is given the kind as well to tell them apart.
    pDB->SetDataAddStiff(nFamily, nID, m_nSelectKind);
    break;
  // The one case that also depends on m_nTypeIndex, so the caller has to set it for kind 8.
  case 8: pDB->SetDataSavePushAngle(m_nTypeIndex, nFamily, nID); break;
  case 9: pDB->SetDataAddLBeam_UBolt(nFamily, nID); break;
  case 10: pDB->SetDataAddStrutStiffHorBig(nFamily, nID); break;
  case 11: pDB->SetDataAddStrutStiffHorSmall(nFamily, nID); break;
  case 12: pDB->SetDataAddStrutStiffVerBig(nFamily, nID); break;
  case 13: pDB->SetDataAddStrutStiffVerSmall(nFamily, nID); break;
  case 14: pDB->SetDataAddStrutStiffMidPile(nFamily, nID); break;
  case 15: pDB->SetDataAddLMidPileBracing(nFamily, nID); break;
  case 16: pDB->SetDataAddSidePileBracing(nFamily, nID); break;
  case 17:
    // No family is passed for kinds 17 and 18, because OnInitDialog has fixed it; the last
    // argument separates the H wale (1) from the channel wale (2).
    pDB->SetDataAddBeamTieRod(nID, 1);
    break; // a double H wale of the tie cables
  case 18:
    pDB->SetDataAddBeamTieRod(nID, 2);
    break;        // a double channel wale of the tie cables
  case 19: pDB->SetDataAddLMidPile(nFamily, nID); break; // the deck middle piles' sections
  default: break; // kind 7 and unknown kinds change no catalogue
  }
}

void CDlgSteelSelect::OnOK()
{
  // Without a ticked row nothing is added and the result members are left as they are, yet the
  // popup still closes with OK.
  if (m_ticks.GetTickedRow() >= kTickFirstRow)
  {
    m_nChosenID = m_ticks.GetTickedId();
    // Kind 7 only reports back: the caller gets the text of column 2 and m_nChosen set to 1, and
    // the catalogue is not touched.
    if (m_nSelectKind == 7)
    {
      m_strChosenName = m_ticks.GetTickedText(2);
      m_nChosen = 1;
    }
    else
      AddToCatalogue(m_nChosenID);
  }
  CUserDialog::OnOK();
}
