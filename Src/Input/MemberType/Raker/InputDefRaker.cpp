// The raker type page: template, the tab strip over the two lists, the four grids, their cell rules,
// the input tree and the preview.
#include "MemberType/Raker/InputDefRaker.h"

#include "Framework/DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"
#include "Sections/DBMatBeam.h"

#include "Dialog/DataExchange.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Tree/XTTreeCtrl.h"
#include "Window/MessageMap.h"

#include <algorithm>
#include <iterator>

namespace
{
// clang-format off
const char* const kRakerTitles[] = {"구분", "강종", "강종", "설치각도(˚)", "Plate", "Plate", "Raker간격"};
constexpr int kRakerWidths[] = {100, 150, 16, 100, 100, 0, 0}; // 0: the grid's default width
const char* const kJackTitles[] = {"구분", "스큐류잭", "선행하중잭", "잭위치(m)", "잭설치 최소길이(m)", "잭길이(m)"};
constexpr int kJackWidths[] = {100, 80, 80, 70, 125, 70};
const char* const kPileTitles[] = {"강종", "강종", "돌출높이(m)", "묻힘깊이(m)", "위치", "설치간격"};
constexpr int kPileWidths[] = {150, 16, 80, 80, 80, 150};
constexpr UINT kFormatText = DT_RIGHT;
constexpr int kRakerSectionColumn = 1;
constexpr int kRakerButtonColumn = 2;
constexpr int kPileSectionColumn = 0;
constexpr const char* kInputAnchor = "지보재 배치";
constexpr const char* kInputRaker = "래이커";
constexpr const char* kInputTypes = "래이커 형식명";
constexpr const char* kInputBases = "래이커 기초명";
// The preview: step moves (mm), the label canvas and the labels' row.
constexpr double kStepMove = 8000.0;
constexpr int kLabelEnv = 43;
constexpr double kLabelHeight = 10.0;
// clang-format on

const CStringArray& Arrangements()
{
  static const CStringArray a = Choices({"single", "double"});
  return a;
}
const CStringArray& BlockTypes()
{
  static const CStringArray a = Choices({"Type 1", "Type 2"});
  return a;
}
const CStringArray& PileArrangements()
{
  static const CStringArray a = Choices({"레이커 마다 1본", "레이커 설치간격당"});
  return a;
}


// The group of the preview's test length below the grids.
std::vector<CDialogItem> TestLengthItems()
{
  return {PageItem(14475, DialogItemKind::GroupBox, "※레이커보기(임시, 도면테스트용)", CRect(0, 0, 160, 26)),
          PageItem(14431, DialogItemKind::StaticLeft, "레이커 길이", CRect(8, 11, 50, 19)),
          PageItem(IDC_RAKER_LENGTH, DialogItemKind::Edit, "", CRect(54, 9, 104, 21))};
}

// The column widths; 0 keeps the grid's default width.
void SetColumns(CGridCtrlMng& g, const int* pWidths, int nColumns)
{
  for (int c = 0; c < nColumns; ++c)
    if (pWidths[c] > 0)
      g.SetColumnWidth(c, pWidths[c]);
}
} // namespace

const CMessageMap* CInputDefRaker::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefRaker>(CTabbedTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefRaker::OnCellChangedCol)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_RAKER_JACK_GRID, &CInputDefRaker::OnCellChangedDataJack)
          .OnEnChange(IDC_RAKER_LENGTH, &CInputDefRaker::OnLengthChanged)
          .Build();
  return &map;
}

CInputDefRaker::CInputDefRaker()
    : CTabbedTypeListPage(IDD, RakerTypeList(), {"레이커형식", "레이커블럭", "지지말뚝"}), m_baseList(RakerPileTypeList(), *this, m_Tree, m_strName)
{
  CTypePageLayout layout{
      IDD, "래이커", {580, 200}, {IDC_INPUT_GRID, IDC_RAKER_JACK_GRID}, {65}, IDC_TYPE_NAME_LABEL_ALT};
  layout.extras = TestLengthItems();
  layout.nExtraHeight = 26;
  layout.nTabId = IDC_INPUT_TAB;
  RegisterTypePageTemplate(layout);
  m_dlgAddPlate.m_nPlateKind = 3;
  RakerList().SetGrids({&m_Grid, &m_GridJack});
  m_baseList.SetGrids({&m_Grid, &m_GridJack});
}

void CInputDefRaker::DoDataExchange(CDataExchange* pDX)
{
  CTabbedTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_RAKER_JACK_GRID, m_GridJack);
  DDX_Text(pDX, IDC_RAKER_LENGTH, m_dRakerLength);
}

void CInputDefRaker::SetPageResize()
{
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  m_dlgAddPlate.m_pStd = m_pStd;
  CTabbedTypeListPage::SetPageResize();
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_RAKER_JACK_GRID, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {14475u, 14431u, IDC_RAKER_LENGTH})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

CKsarDBRaker* CInputDefRaker::GetRaker() const
{
  return CurrentRecord(RakerList(), &CKsarDBDefault::GetRaker);
}

CKsarDBRakerPile* CInputDefRaker::GetRakerPile() const
{
  return CurrentRecord(m_baseList, &CKsarDBDefault::GetRakerPile);
}

void CInputDefRaker::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  m_GridJack.SetGridDefault(0, 0, 0, 0);
  if (GetTab() == 0)
  {
    if (CKsarDBRaker* pRec = GetRaker())
    {
      SetGridDataRaker(*pRec);
      SetGridDataJack(*pRec);
    }
  }
  else if (CKsarDBRakerPile* pRec = GetRakerPile())
  {
    if (GetTab() == 1)
      SetGridDataBlock(*pRec);
    else
      SetGridDataPile(*pRec);
  }
}

void CInputDefRaker::SetGridDataRaker(CKsarDBRaker& rec)
{
  CKsarDBDefault& db = *RakerList().Catalogue();
  CopyWithNone(db.m_sArrRaker, m_arrRakerSections);
  m_arrPlateNames.RemoveAll();
  for (LONG i = 0; i < db.GetPlateRakerSize(); ++i)
    m_arrPlateNames.Add(db.GetPlateRaker(i)->m_strName);
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(2, 1, 1, 0, 1, 0);
  for (int c = 0; c < static_cast<int>(std::size(kRakerTitles)); ++c)
    g.AddCell(0, c, kRakerTitles[c]);
  g.AddCell(1, 0, &rec.m_nRakerType, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
            &Arrangements());
  g.AddCell(1, kRakerSectionColumn, rec.m_bBeam ? &rec.m_pBeam->m_strName : &m_strNone, kFormatText, 0,
            CString(), GRID_KIND_COMBO, &m_arrRakerSections);
  g.AddCell(1, kRakerButtonColumn, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
            &ButtonChoice(), &m_dlgSteelBoltSelect);
  g.AddCell(1, 3, &rec.m_dAngle);
  g.SetCellDec(3);
  g.AddCell(1, 4, &rec.m_nPlateIndex, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
            &m_arrPlateNames);
  g.AddCell(1, 5, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgAddPlate);
  // The spacing between the two rakers of a double raker.
  g.AddCell(1, 6, &rec.m_dSpace, GRID_FORMAT_DEFAULT, rec.IsSingle() ? GRID_ATTR_READONLY : 0);
  g.SetCellDec(3);
  SetColumns(g, kRakerWidths, static_cast<int>(std::size(kRakerWidths)));
  for (int r = 0; r < 2; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefRaker::SetGridDataJack(CKsarDBRaker& rec)
{
  CGridCtrlMng& g = m_GridJack;
  g.SetGridDefault(2, 1, 1, 1, 1, 0);
  for (int c = 0; c < static_cast<int>(std::size(kJackTitles)); ++c)
    g.AddCell(0, c, kJackTitles[c]);
  AddJackCells(g, rec.m_nJackType, rec.m_nJackCapacityIndex, nullptr, rec.m_dJackPosition, rec.m_dJackMinLength,
               rec.m_dJackLength);
  SetColumns(g, kJackWidths, static_cast<int>(std::size(kJackWidths)));
  g.SetRowHeight(0, 35);
  g.SetRowHeight(1, 20);
}

void CInputDefRaker::SetGridDataBlock(CKsarDBRakerPile& rec)
{
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(2, 1, 2, 0, 1, 0);
  struct CColumn
  {
    const char* pszTitle;
    double* pValue;
    int nDecimals;
    int nWidth;
    UINT nAttribute;
  };
  const BOOL bChamfer = rec.m_nBlockType == 1;
  std::vector<CColumn> columns = {{"단면폭(m)", &rec.m_dBlockWidth, 3, 100, 0},
                                  {"단면높이(m)", &rec.m_dBlockHeight, 3, 100, 0},
                                  {"길    이(m)", &rec.m_dBlockLength, 3, 80, 0}};
  if (bChamfer)
  {
    columns.push_back({"모따기폭(m)", &rec.m_dChamferWidth, 3, 100, 0});
    columns.push_back({"모따기높이(m)", &rec.m_dChamferHeight, 3, 100, GRID_ATTR_READONLY});
  }
  columns.push_back({"콘크리트강도", &rec.m_dFck, 0, 100, 0});
  columns.push_back({"굵은골재최대치수(mm)", &rec.m_dAggregate, 0, 150, 0});
  columns.push_back({"슬럼프(cm)", &rec.m_dSlump, 0, 100, 0});
  g.AddCell(0, 0, "Raker Block");
  g.AddCell(1, 0, "타입");
  g.AddCell(2, 0, &rec.m_nBlockType, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
            &BlockTypes());
  g.SetColumnWidth(0, 80);
  int c = 1;
  for (const CColumn& col : columns)
  {
    g.AddCell(0, c, "Raker Block");
    g.AddCell(1, c, col.pszTitle);
    g.AddCell(2, c, col.pValue, GRID_FORMAT_DEFAULT, col.nAttribute);
    g.SetCellDec(col.nDecimals);
    g.SetColumnWidth(c, col.nWidth);
    ++c;
  }
  for (int r = 0; r < 3; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefRaker::SetGridDataPile(CKsarDBRakerPile& rec)
{
  CKsarDBDefault& db = *m_baseList.Catalogue();
  CopyWithNone(db.m_sArrRakerPile, m_arrPileSections);
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(2, 1, 2, 0, 1, 0);
  for (int c = 0; c < static_cast<int>(std::size(kPileTitles)); ++c)
  {
    g.AddCell(0, c, "지지말뚝");
    g.AddCell(1, c, kPileTitles[c]);
  }
  g.AddCell(2, kPileSectionColumn, rec.m_bBeam ? &rec.m_pBeam->m_strName : &m_strNone, kFormatText, 0,
            CString(), GRID_KIND_COMBO, &m_arrPileSections);
  g.AddCell(2, 1, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgSteelBoltSelect);
  for (auto [c, p] : {std::pair{2, &rec.m_dProtrude}, {3, &rec.m_dEmbed}, {4, &rec.m_dPosition}})
  {
    g.AddCell(2, c, p);
    g.SetCellDec(3);
  }
  g.AddCell(2, 5, &rec.m_nSpaceType, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
            &PileArrangements());
  SetColumns(g, kPileWidths, static_cast<int>(std::size(kPileWidths)));
  for (int r = 0; r < 3; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefRaker::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_GridJack.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  if (nCols > 0)
    m_Grid.MergeGrid(0, GetTab() == 0 ? 0 : 1, 0, nCols - 1);
}

void CInputDefRaker::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  m_GridJack.UpdateData(TRUE);
  // A switched-off choice cell stores into the placeholder, never into a record.
  m_strNone = kNone;
  CTypeListPage::SetDataSave();
}

void CInputDefRaker::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify)
    return;
  const CString strValue = m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn);
  if (GetTab() == 0)
  {
    CKsarDBRaker* pRec = GetRaker();
    if (!pRec)
      return;
    m_Grid.UpdateData(TRUE);
    if (m_Grid.GetTextMatrix(0, pNotify->iColumn) == "강종" && pNotify->iColumn == kRakerSectionColumn)
    {
      // "None_" switches the section off; a section name switches it on under that name.
      pRec->m_bBeam = strValue != kNone ? 1 : 0;
      pRec->m_pBeam->m_strName = strValue;
    }
  }
  else if (GetTab() == 2)
  {
    CKsarDBRakerPile* pRec = GetRakerPile();
    if (!pRec)
      return;
    m_Grid.UpdateData(TRUE);
    if (pNotify->iColumn == kPileSectionColumn)
    {
      pRec->m_bBeam = strValue != kNone ? 1 : 0;
      pRec->m_pBeam->m_strName = strValue;
    }
  }
  else if (!GetRakerPile())
    return;
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefRaker::OnCellChangedDataJack(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  if (GetTab() != 0 || !GetRaker())
    return;
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefRaker::OnCellChangedCol(NMHDR*, LRESULT*)
{
  // Before a button's popup opens: a section goes to the raker (kind 2) or supporting-pile (3) list.
  m_dlgSteelBoltSelect.m_nSelectKind = 0;
  m_dlgSteelBoltSelect.m_nSubKind = GetTab() == 0 ? 2 : 3;
  m_dlgSteelBoltSelect.m_nPipeOption = 0;
  m_dlgAddPlate.m_nPlateKind = 3;
}

void CInputDefRaker::OnLengthChanged()
{
  if (ReadEditNumber(*this, IDC_RAKER_LENGTH, m_dRakerLength))
    DrawInputSkedraView(TRUE);
}

void CInputDefRaker::SetTreeChildItem(_TREEITEM* pItem)
{
  if (!m_pStd || !pItem || !m_pStd->GetInputTreeCtrl() || pItem != m_pStd->GetTreeItemInput(kInputAnchor))
    return;
  const HTREEITEM hRaker =
      m_pStd->GetInputTreeCtrl()->InsertItem(kInputRaker, kTypeTreeImageRoot, kTypeTreeImageRoot, pItem);
  RakerList().InsertInputTreeItems(hRaker, kInputTypes);
  m_baseList.InsertInputTreeItems(hRaker, kInputBases);
}

LONG CInputDefRaker::GetParentIdxSelectItem(_TREEITEM*& pItem) const
{
  CXTTreeCtrl* pTree = m_pStd ? m_pStd->GetInputTreeCtrl() : nullptr;
  for (HTREEITEM h = pTree ? pItem : nullptr; h; h = pTree->GetParentItem(h))
  {
    const CString strText = pTree->GetItemText(h);
    if (strText == kInputTypes)
      return 0;
    if (strText == kInputBases)
      return 1;
  }
  return -1;
}

const char* CInputDefRaker::GetDragPrototype(LONG& nValue) const
{
  LONG nParent = -1;
  LONG nIndex = 0;
  GetSelectItem(nParent, nIndex);
  nValue = nIndex;
  return nParent == 1 ? "CSmartBeamRakerBase" : "CSmartBeamRaker";
}

void CInputDefRaker::GetSmartEtt(CMapStringToPtr& map)
{
  std::array<VxEttKind, 3> kinds = {kEttKindRaker, VxEttKind{}, VxEttKind{}};
  if (GetTab() == 1)
    kinds = {kEttKindRakerBlock, VxEttKind{}};
  else if (GetTab() == 2)
    kinds = {kEttKindRakerPile1, kEttKindRakerPile2};
  List().GetSmartEtt(map, kinds);
}

std::array<CDPoint, 4> CInputDefRaker::GetDetailMoves(double w, double h, double k)
{
  return {CDPoint(0.1 * w, -15.0 * k), CDPoint(2.4 * w, -0.9 * h), CDPoint(0.1 * w, -30.0 * k),
          CDPoint(2.4 * w, -30.0 * k)};
}

void CInputDefRaker::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  CKsarDBDefault* pCatalogue = RakerList().Catalogue();
  if (pCanvas)
    pCanvas->ClearEtt(1, 0);
  if (pCanvas && pCatalogue && pCatalogue->GetRakerSize() > 0 && pCatalogue->GetRakerPileSize() > 0)
  {
    CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
    CKsarDataStd* pData = GetDataStd();
    CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    const LONG r = RakerList().GetCurrent();
    const LONG b = m_baseList.GetCurrent();
    CSkedra all(pCanvas);
    std::vector<CSkedra> steps;
    steps.reserve(3);
    for (LONG nStep = 0; nStep < 3; ++nStep)
    {
      CSkedra& step = steps.emplace_back(pCanvas);
      drawing_entry::DrawSangseRakerSigong(pOption, pData, pDB, &step, r, b, nStep);
    }
    // The details and tables sit by the extent of the first step.
    const CSkedraExtent& extent = steps[0].GetExtent();
    const double w = extent.GetWidth();
    const double h = extent.GetHeight();
    for (std::size_t i = 0; i < steps.size(); ++i)
      steps[i].Move(kStepMove * static_cast<double>(i), 0.0);
    CSkedra detailA(pCanvas);
    CSkedra detailB(pCanvas);
    CSkedra tableRaker(pCanvas);
    CSkedra tableBase(pCanvas);
    drawing_entry::DrawSangseRakerDetail(pOption, pData, pDB, &detailA, r, b, 0);
    drawing_entry::DrawSangseRakerDetail(pOption, pData, pDB, &detailB, r, b, 1);
    drawing_entry::DrawBMTableRaker_Input(pOption, pData, pDB, &tableRaker, r, 0);
    drawing_entry::DrawBMTableRaker_Input(pOption, pData, pDB, &tableBase, b, 1);
    const auto moves = GetDetailMoves(w, h, pCanvas->GetScaleDim());
    CSkedra* placed[] = {&detailA, &detailB, &tableRaker, &tableBase};
    for (std::size_t i = 0; i < std::size(placed); ++i)
      placed[i]->Move(moves[i].x, moves[i].y);
    CSkedra labels(pCanvas);
    if (pOption)
      pOption->SetEnvType(&labels, kLabelEnv);
    labels.SetTextHeight(kLabelHeight);
    labels.TextOut(w + 1000.0, 1000.0 - 0.6 * h, kDetailA);
    labels.TextOut(2.0 * w + 1000.0, 1000.0 - 0.6 * h, kDetailB);
    for (CSkedra& step : steps)
      all << step;
    for (CSkedra* p : placed)
      all << *p;
    all << labels;
    *pCanvas << all;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
