// The tie cable search popup: template, the cable list, the picture, OK and the result text.
#include "MemberType/Anchor/DlgTieCableSelect.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Dialog/DataExchange.h"
#include "DxfCanvasReader.h"
#include "ProgramFolders.h"
#include "Resources/ResourceTable.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const CTickColumn kColumns[] = {
    {"선택\n", nullptr, 70}, {"Index\n", nullptr, 0}, {"명칭\n", nullptr, 50}, {"구 성(mm)\n", nullptr, 70},
    {"공칭경(mm)\n", nullptr, 80}, {"단면적(㎟)\n", nullptr, 70}, {"단위중량\n(kg/m)\n(PC강연선)", nullptr, 100},
    {"케이블중량\n(kg/m)\n(PC강연선+P.E)", nullptr, 100}, {"극한인장하중\n(Tu)", nullptr, 80},
    {"항복점하중\n(Ty)", nullptr, 80}, {"허용하중", "항만\n(Tu/3.8)", 80}, {"허용하중", "지진시\n(Tu/2.5)", 80},
    {"허용하중", "육상<영구>\n(0.60Tu)", 80}, {"허용하중", "육상<가설>\n(0.65Tu)", 80},
    {"폴리에틸렌\n피복두께", nullptr, 100}, {"BEARING PLATE\n(PL-a×b×t)", nullptr, 150}, {"c\n", nullptr, 50},
    {"d\n", nullptr, 50}, {"띠장재\n(CHANNEL)", nullptr, 150}, {"BEARING PLATE\n(PL-b'×a'×t)", nullptr, 150},
    {"띠장재\n(H-BEAM)", nullptr, 150}};
// Indexed by mode, like kResultColumns. Modes 0 and 2 share a caption but answer different plate
// columns, 15 and 19.
const char* const kCaptions[] = {"BEARING PLATE 검색", "띠장재(CHANNEL) 검색", "BEARING PLATE 검색",
                                 "띠장재(H-BEAM) 검색"};
// Positions in kColumns, counted from 0 with the hidden Index column included: 15 is the plate
// a×b×t, 18 the channel wale, 19 the plate b'×a'×t and 20 the H wale. A column inserted before one
// of them shifts these numbers.
constexpr int kResultColumns[] = {15, 18, 19, 20};
// Must equal the length of both mode tables, since the range checks in GetCaption and
// GetResultColumn rely on it.
constexpr int kModes = 4;
// clang-format on

void RegisterTemplate()
{
  // The template has no caption, because the title depends on the mode and is set in OnInitDialog.
  CDialogTemplate t;
  t.nIDD = CDlgTieCableSelect::IDD;
  t.size = {511, 507};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CDialogItem view =
      PageItem(CDlgTieCableSelect::IDC_VIEW, DialogItemKind::Custom, "", CRect(7, 7, 504, 184));
  // A custom item is created by its window class name; DoDataExchange then ties m_view to it
  // through IDC_VIEW.
  view.strClassName = "CSkedraView";
  t.items.push_back(view);
  t.items.push_back(
      PageItem(CDlgTieCableSelect::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 190, 504, 483)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확 인", CRect(399, 488, 449, 502)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취 소", CRect(454, 488, 504, 502)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CKsarDBDefault* CatalogueOf(const CKsarInputStd* pStd)
{
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}
} // namespace

// The map is built once, on the first call, and chained to the base map, so messages not listed
// here go on to CUserDialog.
const CMessageMap* CDlgTieCableSelect::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgTieCableSelect>(CUserDialog::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgTieCableSelect::OnGridCellChanged)
          .OnNotify(GVN_ROWCHANGED, IDC_GRID, &CDlgTieCableSelect::OnGridRowChanged)
          .Build();
  return &map;
}

CDlgTieCableSelect::CDlgTieCableSelect() : CUserDialog(IDD)
{
  RegisterTemplate();
}

CString CDlgTieCableSelect::GetCaption(int nMode)
{
  return nMode >= 0 && nMode < kModes ? CString(kCaptions[nMode]) : CString();
}

// The -1 for an unknown mode keeps OnOK from asking for a text at all.
int CDlgTieCableSelect::GetResultColumn(int nMode)
{
  return nMode >= 0 && nMode < kModes ? kResultColumns[nMode] : -1;
}

void CDlgTieCableSelect::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

// The caller must set m_pStd and m_nMode before DoModal, because the caption and the list are made
// here once.
BOOL CDlgTieCableSelect::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  SetWindowText(GetCaption(m_nMode));
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  // The table's values in every unit system as it holds them.
  m_ticks.Fill(kColumns, CString(), pDB ? &pDB->m_DBControl : nullptr, "TieRod", {}, TRUE);
  m_Grid.SetRowHeight(1, 30);
  m_ticks.ResetTick();
  DrawPicture();
  return TRUE;
}

// Clears the canvas before reading the file, so repeated calls do not pile up copies of the
// picture.
void CDlgTieCableSelect::DrawPicture()
{
  if (!m_view.GetSafeHwnd())
    return;
  // The canvas belongs to the view, so it is asked for only after the window check above.
  CSkedra* pCanvas = m_view.GetSkedra();
  pCanvas->ClearEtt(1, 0);
  if (m_pStd)
    pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  // A missing or unreadable picture leaves the view empty.
  const CString strPath = FindProgramFile("dxf\\Tierod.dxf");
  if (!strPath.IsEmpty())
    DxfIn(*pCanvas, strPath, nullptr);
  // The extents are worked out again after the read, so that ZoomAll fits the view to the new
  // content.
  pCanvas->SetCalcExtRect(nullptr, nullptr);
  m_view.ZoomAll();
}

// The catalogue is changed only here, so Cancel leaves its lists as they were.
void CDlgTieCableSelect::OnOK()
{
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  // Emptied first, so a popup used a second time does not answer the text of its earlier run when
  // nothing is ticked.
  m_strText.Empty();
  if (m_ticks.GetTickedRow() >= kTickFirstRow && pDB)
  {
    m_nChosenID = m_ticks.GetTickedId();
    pDB->SetDataAddBeamTieRod(m_nChosenID, 0);
    // An unknown mode still adds the cable to the catalogue but leaves the text empty. In mode 1,
    // for example, the column is 18 and the answer is the channel wale of the ticked row.
    if (const int nCol = GetResultColumn(m_nMode); nCol >= 0)
      m_strText = m_ticks.GetTickedText(nCol);
  }
  CUserDialog::OnOK();
}

void CDlgTieCableSelect::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

// The picture does not depend on the row: a change of row reads the same file again and fits the
// view anew.
void CDlgTieCableSelect::OnGridRowChanged(NMHDR*, LRESULT*)
{
  DrawPicture();
}
