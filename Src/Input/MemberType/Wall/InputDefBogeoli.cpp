// The wale support bracket type page: template, grid, popup, refresh and the save on destroy.
#include "MemberType/Wall/InputDefBogeoli.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"
#include "MemberType/Wall/WallTypeLists.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

namespace
{
// Edits one wale bracket type in a single grid row whose cells are bound straight to the catalogue
// record. SetGridData chooses the columns from the record's material and support kind, SetDataInit
// shows the values and SetDataSave reads them back. OnCellChangedData chains these after an edit
// and then redraws the preview. It recognises a column by its header text, so these two titles are
// shared between the layout and the handler and must stay distinct from the other titles.
constexpr const char* kTitleMaterial = "사용재료";
constexpr const char* kTitleSupport = "적용위치";

// The wale sections offered for a support kind; null for a kind without a list.
const CStringArray* WaleChoices(const CKsarDBDefault& db, LONG nSupportKind)
{
  switch (nSupportKind)
  {
  case 0:
    return &db.m_sArrBogeoliAnchor;
  case 1:
    return &db.m_sArrBogeoliStrut;
  case 2:
    return &db.m_sArrBogeoliRaker;
  // Null makes SetGridData leave the wale section column out altogether.
  default:
    return nullptr;
  }
}
} // namespace

const CMessageMap* CInputDefBogeoli::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefBogeoli>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefBogeoli::OnCellChangedCol)
          .OnDestroy(&CInputDefBogeoli::OnDestroyPage)
          .OnMessage(WM_KSAR_BOGEOLI_REFRESH, &CInputDefBogeoli::OnRefresh)
          .Build();
  return &map;
}

CInputDefBogeoli::CInputDefBogeoli() : CTypeListPage(IDD, BogeoliTypeList())
{
  RegisterTypePageTemplate({IDD, "보걸이", {495, 150}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT});
  List().SetGrids({&m_Grid});
}

void CInputDefBogeoli::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefBogeoli::SetPageResize()
{
  m_dlgSteelBolt.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  if (CKsarDBDefault* pDB = List().Catalogue())
    pDB->SetInputComboBracket();
}

CKsarDBBogeoli* CInputDefBogeoli::Current() const
{
  return CurrentRecord(List(), [](CKsarDBDefault& db, LONG n) { return db.GetBogeoli(n); });
}

void CInputDefBogeoli::SetGridData()
{
  // Emptying the grid first means that the early return below leaves no cells bound to a record
  // shown before.
  m_Grid.SetGridDefault(0, 0, 0, 0, 1, 0);
  CKsarDBDefault* pDB = List().Catalogue();
  CKsarDBBogeoli* pBracket = Current();
  if (!pDB || !pBracket)
    return;
  CKsarDBBogeoli& rec = *pBracket;
  m_Grid.SetGridDefault(2, 9, 1, 0, 1, 0);
  int c = 0;
  // Titles the next free column and returns its index; the post-increment moves c on afterwards.
  // After the last call c equals the number of columns, which sets the final column count.
  auto title = [&](const char* pszTitle, int nWidth)
  {
    m_Grid.AddCell(0, c, pszTitle);
    m_Grid.SetColumnWidth(c, nWidth);
    return c++;
  };
  for (const auto& [pszTitle, pValue] : {std::pair{"가로(mm)", &rec.m_dWidth},
                                         {"세로(mm)", &rec.m_dHeight},
                                         {"사재위치(mm)", &rec.m_dDiagPos}})
  {
    // The width is worked out before title() advances c, so c == 2 picks the third size column,
    // which gets 100 while the first two get 70.
    const int k = title(pszTitle, c == 2 ? 100 : 70);
    m_Grid.AddCell(1, k, pValue);
    m_Grid.SetCellDec(1);
  }
  static const CStringArray materials = Choices({"철근", "L형강"});
  int k = title(kTitleMaterial, 80);
  m_Grid.AddCell(1, k, &rec.m_nMaterial, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &materials);
  // Material index 1 is the angle. It decides what columns 4 and 5 hold: the angle name with its
  // popup button, or the bar diameter with a blank.
  const BOOL bAngle = rec.m_nMaterial == 1;
  k = title(kTitleMaterial, bAngle ? 130 : 50);
  if (bAngle)
    m_Grid.AddCell(1, k, &rec.m_pBeam->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                   &pDB->m_sArrBogeoliAngle);
  else
    m_Grid.AddCell(1, k, &rec.m_dRebarDia, GRID_FORMAT_DEFAULT, 0, "지름", GRID_KIND_REBAR);
  // With a bar this column stays as a read-only cell of width 0, so the columns after it keep the
  // same indexes for both materials.
  k = title(kTitleMaterial, bAngle ? 16 : 0);
  if (bAngle)
    m_Grid.AddCell(1, k, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
                   &m_dlgSteelBolt);
  else
    m_Grid.AddCell(1, k, m_strBlank, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  if (const CStringArray* pWales = WaleChoices(*pDB, rec.m_nMemberKind))
  {
    k = title("적용띠장", 130);
    m_Grid.AddCell(1, k, &rec.m_sMemberSection, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, pWales);
  }
  k = title("적용수량(m당)", 100);
  m_Grid.AddCell(1, k, &rec.m_dPerMetre);
  m_Grid.SetCellDec(3);
  static const CStringArray supports = Choices({"앵커", "버팀보", "레이커"});
  k = title(kTitleSupport, 80);
  m_Grid.AddCell(1, k, &rec.m_nMemberKind, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &supports);
  // The count is 9 with the wale section column (three sizes, three for the material, section,
  // quantity, support) and 8 without it.
  m_Grid.SetColumnCount(c);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CInputDefBogeoli::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CInputDefBogeoli::SetDataSave()
{
  // Without a current type no cell is bound to a record, so both the grid read and the base save
  // are skipped.
  if (!Current())
    return;
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefBogeoli::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBDefault* pDB = List().Catalogue();
  CKsarDBBogeoli* pBracket = Current();
  if (!pDB || !pBracket || !pNotify || pNotify->iRow != 1)
    return;
  // The title is compared instead of the index because the support column is 8 or 7, depending on
  // whether the wale section column is present.
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  if (strTitle == kTitleSupport)
  {
    const CString strText = m_Grid.GetTextMatrix(1, pNotify->iColumn);
    // The kind is taken from the text shown, in the same order as the combo's entries: 0, 1, and 2
    // for whatever is left. These numbers must agree with the cases of WaleChoices.
    const LONG nKind = strText == "앵커" ? 0 : strText == "버팀보" ? 1 : 2;
    pDB->SetBogeoliModify(nKind, pBracket->m_strName);
    SetDataInit();
  }
  else if (strTitle == kTitleMaterial && pNotify->iColumn != 4)
  {
    // The new material must be in the record before the rebuild, since SetGridData reads it there
    // to choose columns 4 and 5.
    SetDataSave();
    SetDataInit();
  }
  // This save runs for every edit of the data row; for a size or the quantity it is the only one.
  SetDataSave();
  DrawInputSkedraView(TRUE);
}

// Only prepares the popup. The dialog itself is attached to the button cell in SetGridData, so
// nothing is opened here.
void CInputDefBogeoli::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelBolt.m_pStd = m_pStd;
  m_dlgSteelBolt.m_nSelectKind = 1;
  m_dlgSteelBolt.m_nSubKind = 9;
  m_dlgSteelBolt.m_nPipeOption = 0;
}

void CInputDefBogeoli::OnDestroyPage()
{
  CTypeListPage::OnDestroy();
  // Storing goes over the bracket list and not just the type on screen, so it needs the catalogue
  // but no current type.
  if (CKsarDBDefault* pDB = List().Catalogue())
    StoreEveryBogeoli(*pDB);
}

LRESULT CInputDefBogeoli::OnRefresh(WPARAM, LPARAM)
{
  // The tree comes first because the grid and the preview both work on the list's current type.
  List().InitTree();
  SetDataInit();
  DrawInputSkedraView(FALSE);
  return 0;
}

void CInputDefBogeoli::DrawInputSkedraView(BOOL bZoom)
{
  constexpr double kDetailScale = 10.0;
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  if (view.pCanvas)
  {
    view.pCanvas->SetScaleDim(kDetailScale);
    view.pCanvas->SetLTScale(kDetailScale);
    // An empty list draws nothing, not even the base's zoom.
    if (!Current())
      return;
    // The detail is collected in a child drawing, created after the scales are set on the canvas,
    // and then added to the canvas as a whole. The drawing call takes the type's list index, not
    // its record.
    CSkedra child(view.pCanvas);
    drawing_entry::DrawSanseBogeoli(view.pOption, view.pData, view.pDB, &child, List().GetCurrent(), 1.0, 0);
    *view.pCanvas << child;
  }
  CTypeListPage::DrawInputSkedraView(bZoom);
}
