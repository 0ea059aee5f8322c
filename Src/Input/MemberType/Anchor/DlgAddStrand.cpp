// The add-strand popup: template, the strand list in the project's unit system and OK.
#include "MemberType/Anchor/DlgAddStrand.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CTickColumn kColumnsSI[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"구분\n", nullptr, 100}, {"관련규격\n", nullptr, 120},
    {"기 호\n", nullptr, 130}, {"호 칭 명\n", nullptr, 100}, {"0.2%연구\n연신율에\n대한하중(N)\n", nullptr, 80},
    {"인장하중(N)\n", nullptr, 80}, {"연신율(%)\n", nullptr, 80}, {"릴렉세이션율\n Normal(%)", nullptr, 80},
    {"릴렉세이션율\n Low(%)", nullptr, 80}, {"공칭단면적\n(㎟)", nullptr, 80}, {"단위무게\n(N/mm)", nullptr, 80}};
// Must keep the same column order as the SI table: the converts address columns 6, 7 and 12 by
// number, and one fill serves both tables. Only the unit texts of those three columns differ.
const CTickColumn kColumnsCGS[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"구분\n", nullptr, 100}, {"관련규격\n", nullptr, 120},
    {"기 호\n", nullptr, 130}, {"호 칭 명\n", nullptr, 100}, {"0.2%연구\n연신율에\n대한하중(kg)\n", nullptr, 80},
    {"인장하중(kg)\n", nullptr, 80}, {"연신율(%)\n", nullptr, 80}, {"릴렉세이션율\n Normal(%)", nullptr, 80},
    {"릴렉세이션율\n Low(%)", nullptr, 80}, {"공칭단면적\n(㎟)", nullptr, 80}, {"단위무게\n(kg/mm)", nullptr, 80}};
// Stored N and N/mm; shown in kgf and kg/mm outside SI (gravity 10).
const CTickConvert kConverts[] = {{6, 1.0, 0.1, 1}, {7, 1.0, 0.1, 1}, {12, 1.0, 0.1, 2}};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgAddStrand::IDD;
  t.strCaption = "강선추가";
  t.size = {625, 327};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(PageItem(CDlgAddStrand::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 7, 618, 300)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(513, 306, 563, 320)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(568, 306, 618, 320)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// Walks from the manager to the database root to the default catalogue and gives null as soon as a
// link is missing. The root keeps ownership, so callers must not delete the result.
CKsarDBDefault* CatalogueOf(const CKsarInputStd* pStd)
{
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}
} // namespace

const CMessageMap* CDlgAddStrand::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgAddStrand>(CUserDialog::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgAddStrand::OnGridCellChanged)
          .Build();
  return &map;
}

// Registers the template with each construction, so the resource table knows IDD by the time the
// popup is opened.
CDlgAddStrand::CDlgAddStrand() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgAddStrand::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

// The base call comes first, because the fill needs the grid control that DoDataExchange ties to
// m_Grid.
BOOL CDlgAddStrand::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // Without a manager or project data this is FALSE, so the kg headings are used.
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  // The heading table and the convert factor are both chosen by bSI and must agree: a stored load
  // of 1000 N shows as 1000 under the N heading, and as 1000 x 0.1 = 100 under the kg heading.
  m_ticks.Fill(bSI ? std::span<const CTickColumn>(kColumnsSI) : std::span<const CTickColumn>(kColumnsCGS),
               CString(), pDB ? &pDB->m_DBControl : nullptr, "PSSteelwire", kConverts, bSI);
  m_ticks.ResetTick();
  return TRUE;
}

// OK without a tick, or without a catalogue, still closes the popup with IDOK; it then adds
// nothing and m_nChosenID keeps its former value.
void CDlgAddStrand::OnOK()
{
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  // Rows above kTickFirstRow hold no product, so a lower row number means that nothing is ticked.
  if (m_ticks.GetTickedRow() >= kTickFirstRow && pDB)
  {
    m_nChosenID = m_ticks.GetTickedId();
    pDB->SetDataAddWire(m_nChosenID);
  }
  CUserDialog::OnOK();
}

// Passes the edited cell on to the tick list, which works out the ticked row that OnOK asks for.
void CDlgAddStrand::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}
