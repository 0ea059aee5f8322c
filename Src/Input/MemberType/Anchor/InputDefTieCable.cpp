// The tie cable type page: template, the two grids, the designation and wale-form rules, popups and
// the preview.
#include "MemberType/Anchor/InputDefTieCable.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgPlateData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatPlate.h"

#include "Dialog/DataExchange.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

namespace
{
// clang-format off
const char* const kCableTitles[] = {"형식", "형식", "강선(mm)", "공칭경(mm)", "단면적(㎟)", "지압판천공경(mm)",
                                    "띠장사이간격(mm)"};
constexpr int kCableWidths[] = {100, 16, 80, 80, 80, 115, 115};
const char* const kFitTop[] = {"허용하중", "허용하중", "허용하중", "허용하중", "띠장권고안\n", "BEARING PLATE\n",
                               "BEARING PLATE\n", "띠장재\n", "띠장재\n"};
const char* const kFitBottom[] = {"항만", "지진시", "육상<영구>", "육상<가설>", "띠장권고안\n", "BEARING PLATE\n",
                                  "BEARING PLATE\n", "띠장재\n", "띠장재\n"};
constexpr int kFitWidths[] = {80, 80, 80, 80, 100, 150, 16, 150, 16};
constexpr int kLoads = 4;
constexpr UINT kFormatText = DT_RIGHT;
constexpr UINT kReadOnly = 3;
constexpr const char* kWaleH = "H형강";
constexpr const char* kWaleC = "ㄷ채널";
// The preview's figures: side view and plan detail points, and their fixed arguments.
constexpr double kSideX = -1000.0, kSideY = 0.0, kPlanX = 6500.0, kPlanY = 500.0;
// clang-format on

const CStringArray& WaleForms()
{
  static const CStringArray a = Choices({kWaleH, kWaleC});
  return a;
}
} // namespace

const CMessageMap* CInputDefTieCable::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefTieCable>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_TIE_FITTINGS_GRID, &CInputDefTieCable::OnCellChangedDataFittings)
          .OnNotify(GVN_CELLCLICK, IDC_TIE_FITTINGS_GRID, &CInputDefTieCable::OnCellChangedColFittings)
          .OnBnClicked(IDC_TIE_PLATE_DETAIL, &CInputDefTieCable::OnPlateDetail)
          .Build();
  return &map;
}

CInputDefTieCable::CInputDefTieCable() : CTypeListPage(IDD, TieRodTypeList())
{
  CTypePageLayout layout{IDD,  "타이케이블",           {496, 183}, {IDC_INPUT_GRID, IDC_TIE_FITTINGS_GRID},
                         {60}, IDC_TYPE_NAME_LABEL_ALT};
  layout.extras = {
      PageItem(IDC_TIE_PLATE_DETAIL, DialogItemKind::PushButton, "플레이트 상세설정", CRect(0, 2, 80, 16))};
  layout.nExtraHeight = 16;
  RegisterTypePageTemplate(layout);
  m_dlgAddPlate.m_nPlateKind = 1;
  List().SetGrids({&m_Grid, &m_GridFittings});
}

void CInputDefTieCable::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_TIE_FITTINGS_GRID, m_GridFittings);
}

void CInputDefTieCable::SetPageResize()
{
  m_dlgTieCableSelect.m_pStd = m_pStd;
  m_dlgSteelSelect.m_pStd = m_pStd;
  m_dlgAddPlate.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_TIE_FITTINGS_GRID, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_TIE_PLATE_DETAIL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

CKsarDBTieRod* CInputDefTieCable::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetTieRod);
}

void CInputDefTieCable::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  m_GridFittings.SetGridDefault(0, 0, 0, 0);
  if (CKsarDBTieRod* pRec = GetCurrentRecord())
  {
    SetGridCable(*pRec);
    SetGridFittings(*pRec);
  }
}

void CInputDefTieCable::SetGridCable(CKsarDBTieRod& rec)
{
  CKsarDBDefault& db = *List().Catalogue();
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(2, 7, 1, 0, 1, 0);
  for (int c = 0; c < 7; ++c)
    g.AddCell(0, c, kCableTitles[c]);
  g.AddCell(1, 0, &rec.m_strName, kFormatText, 0, CString(), GRID_KIND_COMBO, &db.m_sArrTieRod);
  g.AddCell(1, 1, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgTieCableSelect);
  g.AddCell(1, 2, &rec.m_strComposition);
  int c = 3;
  for (double* p : {&rec.m_dDia, &rec.m_dArea, &rec.m_dPlateC, &rec.m_dPlateD})
  {
    g.AddCell(1, c++, p);
    g.SetCellDec(1);
  }
  for (int col = 0; col < 7; ++col)
    g.SetColumnWidth(col, kCableWidths[col]);
  for (int r = 0; r < 2; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefTieCable::SetGridFittings(CKsarDBTieRod& rec)
{
  CKsarDBDefault& db = *List().Catalogue();
  CGridCtrlMng& g = m_GridFittings;
  g.SetGridDefault(2, 1, 2, 0, 1, 0);
  for (int c = 0; c < 9; ++c)
  {
    g.AddCell(0, c, kFitTop[c]);
    g.AddCell(1, c, kFitBottom[c]);
  }
  // A cable row may give fewer than four loads: the missing ones are shown as dashes.
  for (int c = 0; c < kLoads; ++c)
  {
    if (c < rec.m_arrLoads.GetSize())
    {
      g.AddCell(2, c, &rec.m_arrLoads[c]);
      g.SetCellDec(1);
    }
    else
      g.AddCell(2, c, "-", GRID_FORMAT_DEFAULT, kReadOnly);
  }
  g.AddCell(2, 4, &rec.m_nWaleKind, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
            &WaleForms());
  m_arrPlateNames.RemoveAll();
  for (LONG i = 0; i < db.GetPlateTieSize(); ++i)
    m_arrPlateNames.Add(db.GetPlateTie(i)->m_strName);
  const BOOL bH = rec.m_nWaleKind == 0;
  g.AddCell(2, 5, bH ? &rec.m_nPlateHIdx : &rec.m_nPlateCIdx, kFormatText, GRID_ATTR_INDEX, 0, CString(),
            GRID_KIND_COMBO, &m_arrPlateNames);
  g.AddCell(2, 6, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgAddPlate);
  g.AddCell(2, 7, bH ? &rec.m_strWaleH : &rec.m_strWaleC, kFormatText, 0, CString(), GRID_KIND_COMBO,
            bH ? &db.m_sArrTieRodWaleH : &db.m_sArrTieRodWaleC);
  g.AddCell(2, 8, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgSteelSelect);
  for (int c = 0; c < 9; ++c)
    g.SetColumnWidth(c, kFitWidths[c]);
  for (int r = 0; r < 3; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefTieCable::SetDataInit()
{
  SetGridData();
  for (CGridCtrlMng* g : {&m_Grid, &m_GridFittings})
  {
    g->UpdateData(FALSE);
    int nRows = 0;
    int nCols = 0;
    g->GetCellCount(nRows, nCols);
    if (nCols > 0)
      g->MergeGrid(0, 1, 0, nCols - 1, TRUE, TRUE, 1, -1);
  }
}

void CInputDefTieCable::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  m_GridFittings.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefTieCable::ReloadDesignation(CKsarDBDefault& db, CKsarDBTieRod& rec)
{
  const CKsarDBTieRod* pTable = db.SetCalcDataTie(rec.m_strName, 0);
  if (!pTable)
    return;
  const CString strName = rec.m_sName;
  const LONG nWaleKind = rec.m_nWaleKind;
  const double dSpace = rec.m_dTieSpace;
  rec = *pTable;
  rec.m_sName = strName;
  rec.m_nWaleKind = nWaleKind;
  rec.m_dTieSpace = dSpace;
}

void CInputDefTieCable::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBTieRod* pRec = GetCurrentRecord();
  if (!pRec || !pNotify)
    return;
  SetDataSave();
  if (m_Grid.GetTextMatrix(0, pNotify->iColumn) == "형식")
  {
    ReloadDesignation(*List().Catalogue(), *pRec);
    SetDataSave();
  }
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefTieCable::OnCellChangedDataFittings(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBTieRod* pRec = GetCurrentRecord();
  if (pRec && pNotify)
  {
    // The store writes the form's own fields; the other form's are kept for a switch back.
    SetDataSave();
    SetDataInit();
    DrawInputSkedraView(TRUE);
  }
  if (pResult)
    *pResult = 0;
}

void CInputDefTieCable::OnCellChangedColFittings(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBTieRod* pRec = GetCurrentRecord();
  if (!pRec || !pNotify || !IsPopupButton(m_GridFittings, pNotify->iRow, pNotify->iColumn))
    return;
  // The wale button adds a double wale of the current form to the list the wale cell offers.
  if (pRec->m_nWaleKind == 0)
    m_dlgSteelSelect.Prepare(kWaleKindH, "H형강 띠장재 추가", CString());
  else
    m_dlgSteelSelect.Prepare(kWaleKindChannel, "ㄷ채널 띠장재 추가", CString());
  m_dlgAddPlate.m_nPlateKind = 1;
}

void CInputDefTieCable::OnPlateDetail()
{
  CKsarDBTieRod* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const LONG nPlate = pRec->m_nWaleKind == 0 ? pRec->m_nPlateHIdx : pRec->m_nPlateCIdx;
  if (RunPlateData(m_pStd, 1, nPlate, "타이케이블 플레이트 상세 설정"))
    SetDataSave();
}

BOOL CInputDefTieCable::DestroyWindow()
{
  const BOOL bDone = CTypeListPage::DestroyWindow();
  if (CKsarDBDefault* pDB = List().Catalogue())
    for (LONG i = 0; i < pDB->GetTieRodSize(); ++i)
      pDB->SetDataSaveTieRod(i);
  return bDone;
}

void CInputDefTieCable::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  if (pCanvas)
  {
    pCanvas->ClearEtt(1, 0);
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  }
  if (pCanvas && GetCurrentRecord())
  {
    const CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
    CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    const LONG n = List().GetCurrent();
    CSkedra side(pCanvas);
    CSkedra plan(pCanvas);
    drawing_entry::DrawTieFront(pOption, GetDataStd(), pDB, &side, kSideX, kSideY, n);
    drawing_entry::DrawTiePlanSangse(pOption, GetDataStd(), pDB, &plan, kPlanX, kPlanY, n);
    side << plan;
    *pCanvas << side;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
