// The piece bracket type page: template, grid, popup, input-tree items and preview.
#include "MemberType/Deck/InputDefPieceBracket.h"

#include "DrawingEntry.h"
#include "InputNumber.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Tree/XTTreeCtrl.h"
#include "Window/MessageMap.h"

namespace
{
constexpr int kColumns = 10;
constexpr int kSteelButton = 1;
constexpr int kBoltButton = 4;
constexpr int kSpaceModeHPile = 0;
// clang-format off
constexpr const char* kTitles[kColumns] = {"강종", "강종", "길이(mm)", "볼트제원", "볼트제원", "볼트설치열수",
                                           "볼트간격(mm)", "마감판 두께(mm)", "설치간격(m)", "설치간격(m)"};
constexpr int kWidths[kColumns] = {150, 16, 100, 150, 16, 100, 100, 120, 120, 100};
// clang-format on
constexpr int kTitleEnv = 43;
constexpr double kTitleHeight = 0.7;
constexpr double kViewOffset = 15.0; // view 1 and the title to the right of view 0, in page scales
constexpr double kTitleRaise = 5.0;

const CStringArray& BoltRowChoices()
{
  static const CStringArray a = []
  {
    CStringArray rows;
    for (int n = 1; n <= 10; ++n)
    {
      CString s;
      s.Format("%d열", n);
      rows.Add(s);
    }
    return rows;
  }();
  return a;
}

const CStringArray& SpaceModeChoices()
{
  static const CStringArray a = Choices({"H-PILE 간격", "사용자 입력"});
  return a;
}
} // namespace

const CMessageMap* CInputDefPieceBracket::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefPieceBracket>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefPieceBracket::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefPieceBracket::CInputDefPieceBracket() : CTypeListPage(IDD, PieceBracketTypeList())
{
  RegisterTypePageTemplate({IDD, "피스브라켓", {496, 183}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefPieceBracket::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefPieceBracket::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBPieceBracket* CInputDefPieceBracket::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetPieceBracket);
}

void CInputDefPieceBracket::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBPieceBracket* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const CKsarDBDefault& db = *List().Catalogue();
  m_Grid.SetGridDefault(2, kColumns, 1, 0, 1, 0);
  for (int c = 0; c < kColumns; ++c)
    m_Grid.AddCell(0, c, kTitles[c]);
  m_Grid.AddCell(1, 0, &pRec->m_nBeamIndex, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &db.m_sArrPieceBracket);
  // The first steel entry is the column's own section.
  pRec->m_bPieceFlag = pRec->m_nBeamIndex == 0 ? 1 : 0;
  m_Grid.AddCell(1, kSteelButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                 GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgSteelBolt);
  m_Grid.AddCell(1, 2, &pRec->m_dLength);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 3, &pRec->m_pBolt->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &db.m_sArrPieceBracketBolt);
  m_Grid.AddCell(1, kBoltButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                 GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgSteelBolt);
  m_Grid.AddCell(1, 5, &pRec->m_nBoltRows, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &BoltRowChoices());
  m_Grid.AddCell(1, 6, &pRec->m_dBoltSpace);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 7, &pRec->m_dEndPlateT);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 8, &pRec->m_nSpaceType, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &SpaceModeChoices());
  // The spacing of the H-piles is not entered.
  m_Grid.AddCell(1, 9, &pRec->m_dSpace, GRID_FORMAT_DEFAULT,
                 pRec->m_nSpaceType == kSpaceModeHPile ? GRID_ATTR_READONLY : 0);
  m_Grid.SetCellDec(3);
  m_Grid.SetRowHeight(0, 35);
  m_Grid.SetRowHeight(1, 20);
  for (int c = 0; c < kColumns; ++c)
    m_Grid.SetColumnWidth(c, kWidths[c]);
}

void CInputDefPieceBracket::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CInputDefPieceBracket::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefPieceBracket::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefPieceBracket::SetDlgDestoryData()
{
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pDB)
    return;
  for (LONG i = 0; i < pDB->GetBearingSize(); ++i)
    pDB->SetDataSaveBearing(i);
  for (LONG i = 0; i < pDB->GetPieceBracketSize(); ++i)
    pDB->SetDataSavePieceBracket(i);
}

void CInputDefPieceBracket::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!List().Catalogue() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelBolt.m_pStd = m_pStd;
  m_dlgSteelBolt.m_nSubKind = 5;
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  if (strTitle == kTitles[kSteelButton])
    m_dlgSteelBolt.m_nSelectKind = 0;
  else if (strTitle == kTitles[kBoltButton])
    m_dlgSteelBolt.m_nSelectKind = 2;
}

void CInputDefPieceBracket::SetTreeChildItem(_TREEITEM* pItem)
{
  CKsarInputStd* pStd = GetParentStd();
  if (!pStd || !pItem || !pStd->GetInputTreeCtrl() || pItem != pStd->GetTreeItemInput("피스브라켓 배치"))
    return;
  CTreeCtrl& tree = *pStd->GetInputTreeCtrl();
  for (const char* pszItem : kPieceBracketTreeItems)
    tree.InsertItem(pszItem, kTypeTreeImageRoot, kTypeTreeImageRoot, pItem);
}

LONG CInputDefPieceBracket::GetColumnSectionId(LONG nPositionKind) const
{
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pDB || nPositionKind < 0 || nPositionKind > 3)
    return 0;
  const BOOL bDeck = nPositionKind <= 1;
  const LONG nSize = bDeck ? pDB->GetLMidPileSize() : pDB->GetTMidPileSize();
  if (nSize == 0)
    return 0;
  const CKsarDBMidPile* pPile =
      bDeck ? pDB->GetLMidPile(pDB->m_nSelLMidPile) : pDB->GetTMidPile(pDB->m_nSelTMidPile);
  LONG nId = 0;
  ParseInputInteger(pDB->ReadDB("HSteel", "Field2", pPile->m_pBeam->m_strName, "Field1"), nId);
  return nId;
}

void CInputDefPieceBracket::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  CKsarDBPieceBracket* pRec = GetCurrentRecord();
  if (view.pCanvas && pRec)
  {
    const LONG nBracket = List().GetCurrent();
    const LONG nColumn = GetColumnSectionId(pRec->m_nPieceOpt2);
    CSkedra collector(view.pCanvas);
    CSkedra title(view.pCanvas);
    CSkedra front(view.pCanvas);
    CSkedra side(view.pCanvas);
    if (view.pOption)
      view.pOption->SetEnvType(&title, kTitleEnv);
    title.SetTextHeight(kTitleHeight);
    const double s = collector.GetScaleDim();
    drawing_entry::DrawSangsePieceBracket(view.pOption, view.pData, view.pDB, &front, nColumn, nBracket, 0);
    const LONG nKind = pRec->m_nPieceOpt2;
    title.TextOut(0.0, 0.0, nKind >= 0 && nKind < 4 ? kPieceBracketTitles[nKind] : "");
    title.Move(kViewOffset * s, kTitleRaise * s);
    drawing_entry::DrawSangsePieceBracket(view.pOption, view.pData, view.pDB, &side, nColumn, nBracket, 1);
    side.Move(kViewOffset * s, 0.0);
    collector << title;
    collector << front;
    collector << side;
    *view.pCanvas << collector;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
