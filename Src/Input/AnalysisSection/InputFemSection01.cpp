// The analysis-section page: its template, the section tabs, the grid of the current section and the
// buttons, check boxes and 3-D command that act on the sections of the current site.
#include "AnalysisSection/InputFemSection01.h"

#include "AnalysisSection/SectionSyncQueries.h"
#include "Ground/Services/SectionSurfaces.h"

#include "AnalysisOptions/DlgAnalysisOption.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Commands/DesignSectionAction.h"
#include "Commands/OutputSectionPiece.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "InputNumber.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "SiteAction.h"
#include "TakeOff/SiteLtItems.h"
#include "VxEttManage.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <memory>

namespace
{
// clang-format off
const CSize kPageSize{539, 157};
// The four zero widths hide columns 6 to 9, kColMesh to kColLength, whose cells are still created.
// A new column needs its width here at the same position.
constexpr int kColumnWidths[CInputFemSection01::kCols] = {100, 65, 80, 60, 100, 80, 0, 0, 0, 0, 100, 100};
// The position in each direction list is the stored flag: entry 0 goes with flag 0, entry 1 with
// flag 1. SetDataSave compares the cell text with entry 0, so reordering would swap the meaning of
// stored sections.
constexpr const char* kDeckDirections[] = {"복공방향", "복공직각방향"};
constexpr const char* kDirections[] = {"정방향", "역방향"};
constexpr const char* kNoWall = "없음";
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputFemSection01::IDD;
  t.strCaption = "";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nTop = layout.GetNextTop();
  int nLeft = kTemplateMargin;
  // Lays the controls of the top row side by side. It captures nLeft by reference and moves it
  // past the control just placed, so the order of the calls is the order on screen.
  const auto place = [&](CDialogItem item, int cx, int cy = kTemplateButtonHeight)
  {
    layout.Place(item, CRect(nLeft, nTop, nLeft + cx, nTop + cy));
    nLeft += cx + kTemplateGap;
  };
  place(TemplateItem(IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL), 100);
  place(TemplateItem(IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin), 10);
  place(TemplateItem(IDC_FEMSEC_SHOW_LINE, DialogItemKind::AutoCheckBox, "선형보기"), 40);
  place(TemplateItem(IDC_FEMSEC_RANGE_LABEL, DialogItemKind::StaticRight, "단면 설정시 최대설정 범위(mm)"),
        105);
  place(TemplateItem(IDC_FEMSEC_RANGE, DialogItemKind::Edit, "", ES_AUTOHSCROLL), 40, kTemplateRowHeight);
  place(TemplateItem(IDC_FEMSEC_DRAIN, DialogItemKind::AutoCheckBox, "배수구"), 35);
  place(TemplateItem(IDC_FEMSEC_DRAW_UTILITY, DialogItemKind::AutoCheckBox, "단면도에 지장물 표시"), 80);
  place(TemplateItem(IDC_FEMSEC_PLAN, DialogItemKind::AutoCheckBox, "위치도"), 35);
  place(TemplateItem(IDC_FEMSEC_ROCK, DialogItemKind::AutoCheckBox, "암선표시"), 40);

  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTabTop = nTop + kTemplateButtonHeight + kTemplateGap;
  const int nButtonTop = layout.GetAreaBottom() + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip),
               CRect(kTemplateMargin, nTabTop, nRight, nTabTop + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTabTop + kTemplateButtonHeight, nRight, nButtonTop - kTemplateGap));
  // The bottom row after "권고안(&D)" of the standard bar.
  nLeft = kTemplateMargin + kTemplateButtonWidth + kTemplateGap;
  const struct
  {
    UINT nID;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_FEMSEC_DELETE, "삭 제", 40},
                 {IDC_FEMSEC_OPTION, "해석옵션", 45},
                 {IDC_FEMSEC_SETTING, "단면 설정", 45},
                 {IDC_FEMSEC_EXCAV, "굴착저면 E.L 계산 (평면도출력용)", 115}};
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CStringArray ToArray(std::initializer_list<const char*> items)
{
  CStringArray arr;
  for (const char* psz : items)
    arr.Add(psz);
  return arr;
}

CString FormatFixed3(double d)
{
  CString s;
  s.Format("%.3f", d);
  return s;
}

} // namespace

const CMessageMap* CInputFemSection01::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputFemSection01>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_FEMSEC_DELETE, &CInputFemSection01::OnButtDel)
          .OnBnClicked(IDC_FEMSEC_OPTION, &CInputFemSection01::OnButtAnalysisOption)
          .OnBnClicked(IDC_FEMSEC_SETTING, &CInputFemSection01::OnButtAnalysisSetting)
          .OnBnClicked(IDC_FEMSEC_RECOMMEND, &CInputFemSection01::OnButtonRecommand)
          .OnBnClicked(IDC_FEMSEC_SHOW_LINE, &CInputFemSection01::OnCheckShowLine)
          .OnEnKillFocus(IDC_FEMSEC_RANGE, &CInputFemSection01::OnKillfocusEditSpan)
          .OnBnClicked(IDC_FEMSEC_DRAIN, &CInputFemSection01::OnCheckDrain)
          .OnBnClicked(IDC_FEMSEC_EXCAV, &CInputFemSection01::OnButExcav)
          .OnBnClicked(IDC_FEMSEC_PLAN, &CInputFemSection01::OnCheckPlan)
          .OnMessage(WM_XTP_TABSELCHANGE, &CInputFemSection01::OnTabSelchange)
          .OnBnClicked(IDC_FEMSEC_ROCK, &CInputFemSection01::OnCheckRock)
          .OnNotify(GVN_BUTTONCLICK, IDC_INPUT_GRID, &CInputFemSection01::OnCellButtonClick)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID, &CInputFemSection01::OnCellChangedData)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID, &CInputFemSection01::OnCellChangedRow)
          .OnBnClicked(IDC_FEMSEC_DRAW_UTILITY, &CInputFemSection01::OnClickedCheckDrawUtility)
          .Build();
  return &map;
}

CInputFemSection01::CInputFemSection01() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
  m_bShowDetail = TRUE; // the grid is the page's input, always shown
  m_nCurrentItemIndex = 0;
}

// The two handlers hold a pointer to this page and could be called after its end if they stayed
// set. The popup is created without a parent that would destroy it, so its window is closed here.
CInputFemSection01::~CInputFemSection01()
{
  CCmdActDesignSec::SetHandlers({}, {});
  if (m_dlgSetting.GetSafeHwnd())
    m_dlgSetting.DestroyWindow();
}

void CInputFemSection01::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_INPUT_TAB, m_Tab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_FEMSEC_SHOW_LINE, m_bShowLine);
  DDX_Text(pDX, IDC_FEMSEC_RANGE, m_dMaxRange);
  DDX_Check(pDX, IDC_FEMSEC_DRAIN, m_bDrain);
  DDX_Check(pDX, IDC_FEMSEC_PLAN, m_bPlan);
  DDX_Check(pDX, IDC_FEMSEC_ROCK, m_bRock);
  DDX_Check(pDX, IDC_FEMSEC_DRAW_UTILITY, m_bDrawUtility);
}

BOOL CInputFemSection01::PreTranslateMessage(MSG* pMsg)
{
  // A double click on the section tabs opens the section setting popup of the current section.
  if (pMsg && pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == m_Tab.GetSafeHwnd() && GetCurrentSection())
  {
    // The popup reads the site through m_pStd, so this is set before ShowSection. Returning TRUE
    // keeps the double click from reaching the tab control.
    m_dlgSetting.m_pStd = m_pStd;
    m_dlgSetting.ShowSection(m_nCurrentItemIndex);
    return TRUE;
  }
  // A press in the grid (or any double click) opens the combo of the focus cell: its items first.
  if (pMsg && ((pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_Grid.GetSafeHwnd()) ||
               pMsg->message == WM_LBUTTONDBLCLK))
  {
    // The list is filled before the base class passes the click on, so the combo opens with the
    // site's present wall names. The cell is the one that had the focus before this click is
    // handled.
    const CCellID focus = m_Grid.GetFocusCell();
    if (focus.IsValid())
      SetGridComboItems(focus.row, focus.col);
  }
  return CKsarInputBaseDlg::PreTranslateMessage(pMsg);
}

// ---- set-up -------------------------------------------------------------------------------------

void CInputFemSection01::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_FEMSEC_DELETE, IDC_FEMSEC_OPTION, IDC_FEMSEC_SETTING, IDC_FEMSEC_EXCAV})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  // The 3-D command reaches the page through these two: the first gets a placed piece and answers
  // whether it is kept, the second gets the number added. Both capture this page and stay set
  // until the destructor clears them.
  CCmdActDesignSec::SetHandlers([this](CSmartPieceOutputSec& piece) { return OnDesignSectionPlaced(piece); },
                                [this](LONG nAdded) { OnDesignSectionsDone(nAdded); });
  InitRadio();
  // InitTabCtrl comes before the range box, the utility check and the grid because it brings
  // m_nCurrentItemIndex into range, and those read the section at that index. SetGridData lays out
  // only the frame; the section's values are filled in by SetDataInit.
  InitTabCtrl();
  InitEdit();
  InitCheck();
  InitCheckDraw();
  SetGridData();
  LoadPage();
}

void CInputFemSection01::InitRadio()
{
  if (const CKsarObj* pSite = GetCurrentSite())
    m_bShowLine = pSite->m_bShowLine ? 1 : 0;
  UpdateData(FALSE);
}

void CInputFemSection01::InitTabCtrl()
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!GetDataStd() || !pSite)
    return;
  m_Tab.DeleteAllItems();
  m_Tab.SetPadding(CSize(6, 6));
  for (LONG i = 0; i < pSite->GetDesignSecSize(); ++i)
    if (const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i))
      m_Tab.InsertItem(static_cast<int>(i), pSection->m_strSectionName);
  // After a deletion the index may lie past the end: with two sections left, index 2 becomes 1,
  // and with none left it becomes 0.
  if (m_nCurrentItemIndex >= pSite->GetDesignSecSize())
    m_nCurrentItemIndex = std::max<LONG>(pSite->GetDesignSecSize() - 1, 0);
  m_Tab.SetCurSel(m_nCurrentItemIndex);
}

// Filling the box can change the model: a section without a positive range gets kDefaultRange. The
// negated test also catches a NaN, which a test for <= 0 would let through.
void CInputFemSection01::InitEdit()
{
  if (CKsarMapSoilAnalysis* pSection = GetCurrentSection())
  {
    if (!(pSection->m_dMaxRange > 0.0))
      pSection->m_dMaxRange = kDefaultRange;
    m_dMaxRange = pSection->m_dMaxRange;
  }
  UpdateData(FALSE);
}

void CInputFemSection01::OnKillfocusEditSpan()
{
  // A text that is no number is refused by the exchange; the section keeps its range.
  if (!UpdateData(TRUE))
    return;
  if (CKsarMapSoilAnalysis* pSection = GetCurrentSection())
  {
    // A zero or negative entry turns into the default, and the second UpdateData shows the value
    // really kept. The pile lists are not rebuilt here; the popup's RecommendPiles uses the range
    // the next time it runs.
    pSection->m_dMaxRange = m_dMaxRange > 0.0 ? m_dMaxRange : kDefaultRange;
    m_dMaxRange = pSection->m_dMaxRange;
    UpdateData(FALSE);
  }
}

void CInputFemSection01::InitCheck()
{
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_bDrain = pSite->m_bCheckDrain ? 1 : 0;
    m_bPlan = pSite->m_bCheckPlan ? 1 : 0;
    m_bRock = pSite->m_bCheckRock ? 1 : 0;
  }
  UpdateData(FALSE);
}

// The utility flag belongs to the section and the flags of InitCheck to the site, so a tab change
// calls only this one of the two. Without a cross-section the box keeps its last state.
void CInputFemSection01::InitCheckDraw()
{
  if (const CKsarDanmyun* pDanmyun = GetCurrentDanmyun())
    m_bDrawUtility = pDanmyun->IsDrawUtility() ? 1 : 0;
  UpdateData(FALSE);
}

// ---- model access -------------------------------------------------------------------------------

CKsarMapSoilAnalysis* CInputFemSection01::GetCurrentSection() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? pSite->GetDesingSec(m_nCurrentItemIndex) : nullptr;
}

// Also sets the cross-section's link to its site when it has none, so callers get an object that
// knows its site. Going through the section directly would skip this step.
CKsarDanmyun* CInputFemSection01::GetCurrentDanmyun() const
{
  CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (pDanmyun && !pDanmyun->GetTempObj())
    pDanmyun->SetTempObj(GetCurrentSite());
  return pDanmyun;
}

// Deck records whose lining the site no longer finds are left out. The result holds record
// numbers, not rows: if the lining of record 1 of three is gone, it is 0, 2. SetDataInit and
// SetDataSave both use this list, so row and record match in both directions.
std::vector<LONG> CInputFemSection01::GetShownDeckRecords(const CKsarDanmyun& danmyun) const
{
  std::vector<LONG> records;
  const CKsarObj* pSite = GetCurrentSite();
  for (LONG i = 0; pSite && i < danmyun.GetRegularLinningSize(); ++i)
    if (const CKsarDanmyunRegularLinning* pDeck = danmyun.GetRegularLinning(i);
        pDeck && pSite->GetLining(pDeck->m_strLinningKey))
      records.push_back(i);
  return records;
}

CStringArray CInputFemSection01::GetComboItems(int nCol) const
{
  if (nCol == kColDeckDir)
    return ToArray({kDeckDirections[0], kDeckDirections[1]});
  if (nCol == kColDirection)
    return ToArray({kDirections[0], kDirections[1]});
  CStringArray items;
  if (nCol != kColWall)
    return items;
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    CStringArray keys;
    pSite->GetSoilGroup(-1, &keys, FALSE);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]))
        items.Add(pWall->GetWallName());
  }
  // Having no wall is a regular choice at the end of the list, offered even when there is no site.
  // SetDataInit shows the same text for a side without a wall.
  items.Add(kNoWall);
  return items;
}

// Deck rows also have a wall column, but SetDataInit gives that cell the edit type, so the type
// test keeps them from getting a list of walls.
void CInputFemSection01::SetGridComboItems(int nRow, int nCol)
{
  if (nRow < kHeaderRows || m_Grid.GetCellType(nRow, nCol) != GRID_KIND_COMBO)
    return;
  m_Grid.SetComboString(nRow, nCol, GetComboItems(nCol));
}

// ---- the grid -----------------------------------------------------------------------------------

void CInputFemSection01::SetGridData()
{
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  const CKsarDanmyun* pDanmyun = GetCurrentDanmyun();
  if (!pDanmyun)
  {
    // A site without a section says how to make one.
    const CKsarObj* pSite = GetCurrentSite();
    if (pSite && pSite->GetDesignSecSize() == 0)
    {
      m_Grid.SetGridDefault(1, 1, 0, 0);
      m_Grid.SetTextMatrix(0, 0, kNoSectionHint);
      m_Grid.SetColumnWidth(0, kHintWidth);
      m_Grid.SetRowHeight(0, kHintHeight);
    }
    else
      m_Grid.SetGridDefault(0, 0, 0, 0);
    return;
  }
  m_Grid.SetRedraw(FALSE);
  const int nData = static_cast<int>(pDanmyun->GetAnalysisSoilInfoSize() + pDanmyun->GetRegularLinningSize());
  m_Grid.SetGridDefault(kHeaderRows + nData, kCols, kHeaderRows, 0);
  for (int c = 0; c < kCols; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
  // clang-format off
  const struct { int r, c; const char* psz; } headers[] = {
      {0, 0, "단면명칭"}, {1, 0, "단면명칭"}, {0, 1, "도면"}, {1, 1, "단면도"},
      {0, 2, "탄소성 해석"}, {0, 3, "탄소성 해석"}, {0, 4, "탄소성 해석"}, {0, 5, "탄소성 해석"},
      {1, 2, "위치"}, {1, 3, "계산여부"}, {1, 4, "흙막이벽 번호"}, {1, 5, "위치(mm)"},
      {0, 6, "지반해석 2D Mesh 생성"}, {0, 7, "지반해석 2D Mesh 생성"}, {0, 8, "지반해석 2D Mesh 생성"},
      {0, 9, "지반해석 2D Mesh 생성"}, {1, 6, "저장"}, {1, 7, "좌측폭(m)"}, {1, 8, "우측폭(m)"}, {1, 9, "길이(m)"},
      {0, 10, "도면복공방향"}, {1, 10, "도면복공방향"}, {0, 11, "단면도방향"}, {1, 11, "단면도방향"}};
  // clang-format on
  for (const auto& h : headers)
    m_Grid.AddCell(h.r, h.c, h.psz);
  const CKsarObj* pSite = GetCurrentSite();
  const BOOL bGroundAnalysis = pSite && pSite->m_bGroundAnalysis;
  for (int r = kHeaderRows; r < kHeaderRows + nData; ++r)
  {
    for (int c = 0; c < kCols; ++c)
      m_Grid.AddCell(r, c, CString());
    m_Grid.SetCellType(r, kColDraw, GRID_TYPE_CHECK);
    m_Grid.SetCellType(r, kColCalc, GRID_TYPE_CHECK);
    m_Grid.SetCellType(r, kColWall, GRID_KIND_COMBO);
    m_Grid.SetTextMatrix(r, kColMesh, "▶");
    m_Grid.SetCellType(r, kColMesh, GRID_KIND_BUTTON);
    for (int c : {kColDeckDir, kColDirection})
    {
      // Both directions are one value per section and are edited in the first data row; the rows
      // below are locked.
      if (r == kHeaderRows)
        m_Grid.SetCellType(r, c, GRID_KIND_COMBO);
      else
      {
        m_Grid.SetItemState(r, c, GVIS_READONLY);
        m_Grid.SetItemBkColour(r, c, kReadOnlyColour);
      }
    }
    // The flag sits in the loop condition: with ground analysis on, the loop does not run and the
    // mesh columns stay open here; otherwise the columns from kColMesh to kColLength are locked.
    for (int c = kColMesh; !bGroundAnalysis && c <= kColLength; ++c)
    {
      m_Grid.SetItemState(r, c, GVIS_READONLY);
      m_Grid.SetItemBkColour(r, c, kReadOnlyColour);
    }
    m_Grid.SetRowHeight(r, 20);
  }
  m_Grid.SetRowHeight(0, 20);
  m_Grid.SetRowHeight(1, 20);
  for (int c : {kColName, kColDraw, kColDeckDir, kColDirection})
    m_Grid.SetMergeRow(0, 1, c);
  m_Grid.SetMergeCol(0, kColPlace, kColPos);
  m_Grid.SetMergeCol(0, kColMesh, kColLength);
  if (nData > 0)
  {
    // One name and one drawing flag for the whole section.
    m_Grid.SetMergeRow(kHeaderRows, kHeaderRows + nData - 1, kColName);
    m_Grid.SetMergeRow(kHeaderRows, kHeaderRows + nData - 1, kColDraw);
  }
  m_Grid.SetRedraw(TRUE);
}

// SetGridData must come first because it recreates the cells that are filled here. A section
// without wall sides shows only the frame. Since a cross-section was found, pSection needs no test
// of its own.
void CInputFemSection01::SetDataInit()
{
  if (!GetDataStd() || !GetCurrentSite())
    return;
  SetGridData();
  CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  CKsarDanmyun* pDanmyun = GetCurrentDanmyun();
  if (!pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() == 0)
    return;
  const CKsarObj* pSite = GetCurrentSite();
  m_Grid.SetTextMatrix(kHeaderRows, kColName, pSection->m_strSectionName);
  m_Grid.SetCheck(kHeaderRows, kColDraw, pSection->m_bOutSkedra ? TRUE : FALSE);
  // Rows run through the shown decks first and then the wall sides. SetDataSave counts the same
  // way, so a change of order must be made in both.
  int r = kHeaderRows;
  for (LONG i : GetShownDeckRecords(*pDanmyun))
  {
    const CKsarDanmyunRegularLinning* pDeck = pDanmyun->GetRegularLinning(i);
    m_Grid.SetTextMatrix(r, kColPlace, pDeck->m_strText);
    m_Grid.SetCheck(r, kColCalc, pDeck->m_bDesign ? TRUE : FALSE);
    for (int c : {kColPlace, kColWall, kColPos})
    {
      m_Grid.SetItemState(r, c, GVIS_READONLY);
      m_Grid.SetItemBkColour(r, c, kReadOnlyColour);
    }
    m_Grid.SetCellType(r, kColWall, GRID_KIND_EDIT);
    ++r;
  }
  for (LONG i = 0; i < pDanmyun->GetAnalysisSoilInfoSize(); ++i, ++r)
  {
    const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    CString strPlace;
    strPlace.Format("흙막이벽%d", static_cast<int>(i + 1));
    m_Grid.SetTextMatrix(r, kColPlace, strPlace);
    m_Grid.SetItemState(r, kColPlace, GVIS_READONLY);
    m_Grid.SetItemBkColour(r, kColPlace, kReadOnlyColour);
    m_Grid.SetCheck(r, kColCalc, pInfo->m_bAnalysis ? TRUE : FALSE);
    // A negative wall index means that no wall is assigned, and the key is then not looked up. A
    // key that finds no wall leads to the same text.
    const CKsarRetainingWall* pWall =
        pInfo->m_nIdxRetainingWall >= 0 ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
    m_Grid.SetTextMatrix(r, kColWall, pWall ? pWall->GetWallName() : CString(kNoWall));
    m_Grid.SetComboString(r, kColWall, GetComboItems(kColWall));
    m_Grid.SetTextMatrix(r, kColPos, FormatFixed3(pInfo->m_dDistOnWall));
  }
  m_Grid.SetTextMatrix(kHeaderRows, kColLeftWidth, FormatFixed3(pSection->m_dSetting2));
  m_Grid.SetTextMatrix(kHeaderRows, kColRightWidth, FormatFixed3(pSection->m_dSetting3));
  m_Grid.SetTextMatrix(kHeaderRows, kColLength, FormatFixed3(pSection->m_dSetting4));
  // Any flag other than 0 is shown as the second direction, so an odd value cannot index past the
  // array.
  m_Grid.SetTextMatrix(kHeaderRows, kColDeckDir, kDeckDirections[DeckDirectionFlag(*pDanmyun) == 0 ? 0 : 1]);
  m_Grid.SetComboString(kHeaderRows, kColDeckDir, GetComboItems(kColDeckDir));
  m_Grid.SetTextMatrix(kHeaderRows, kColDirection, kDirections[ReverseFlag(*pDanmyun) == 0 ? 0 : 1]);
  m_Grid.SetComboString(kHeaderRows, kColDirection, GetComboItems(kColDirection));
  for (int row = kHeaderRows + 1; row < m_Grid.GetRowCount(); ++row)
    for (int c = kColLeftWidth; c <= kColLength; ++c)
    {
      m_Grid.SetItemState(row, c, GVIS_READONLY);
      m_Grid.SetItemBkColour(row, c, kReadOnlyColour);
    }
}

// Stores only when there are a cross-section with wall sides and rows below the header, the state
// that SetDataInit fills in. The base save comes last, so it is not reached when a position was
// refused.
void CInputFemSection01::SetDataSave()
{
  CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  CKsarDanmyun* pDanmyun = GetCurrentDanmyun();
  if (!GetCurrentSite() || !pDanmyun || pDanmyun->GetAnalysisSoilInfoSize() == 0 ||
      m_Grid.GetRowCount() <= kHeaderRows)
    return;
  const CKsarObj* pSite = GetCurrentSite();
  // Positions first: a text that is no number refuses the whole save, nothing is stored.
  const std::vector<LONG> decks = GetShownDeckRecords(*pDanmyun);
  const int nFirstSide = kHeaderRows + static_cast<int>(decks.size());
  std::vector<double> positions;
  for (LONG i = 0; i < pDanmyun->GetAnalysisSoilInfoSize(); ++i)
  {
    double d = 0.0;
    if (!ParseInputNumber(m_Grid.GetTextMatrix(nFirstSide + static_cast<int>(i), kColPos), d))
    {
      RefuseCellEntry(m_Grid, nFirstSide + static_cast<int>(i), kColPos, "숫자를 입력하십시오.");
      return;
    }
    positions.push_back(d);
  }
  pSection->m_strSectionName = m_Grid.GetTextMatrix(kHeaderRows, kColName);
  pSection->m_bOutSkedra = m_Grid.GetCheck(kHeaderRows, kColDraw) ? 1 : 0;
  int r = kHeaderRows;
  for (LONG i : decks)
  {
    CKsarDanmyunRegularLinning* pDeck = pDanmyun->GetRegularLinning(i);
    pDeck->m_strText = m_Grid.GetTextMatrix(r, kColPlace);
    pDeck->m_bDesign = m_Grid.GetCheck(r, kColCalc) ? 1 : 0;
    ++r;
  }
  for (LONG i = 0; i < pDanmyun->GetAnalysisSoilInfoSize(); ++i, ++r)
  {
    CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(i);
    pInfo->m_bAnalysis = m_Grid.GetCheck(r, kColCalc) ? 1 : 0;
    // The combo hands over a wall name, so the key is looked up from it. The text for no wall
    // takes the same way.
    pInfo->SetGUID(pSite->GetRetainWallKeyAtAnalysis(m_Grid.GetTextMatrix(r, kColWall)));
    pInfo->m_dDistOnWall = positions[static_cast<std::size_t>(i)];
  }
  DeckDirectionFlag(*pDanmyun) = m_Grid.GetTextMatrix(kHeaderRows, kColDeckDir) == kDeckDirections[0] ? 0 : 1;
  ReverseFlag(*pDanmyun) = m_Grid.GetTextMatrix(kHeaderRows, kColDirection) == kDirections[0] ? 0 : 1;
  CKsarInputBaseDlg::SetDataSave();
}

void CInputFemSection01::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDanmyun* pDanmyun = GetCurrentDanmyun();
  // The old direction is read before SetDataSave overwrites it. It is needed to see whether the
  // direction really changed and to put it back.
  const LONG nOldReverse = pDanmyun ? ReverseFlag(*pDanmyun) : 0;
  SetDataSave();
  if (IsSaveRefused() || !pNotify)
    return;
  // RebuildCurrentSection stands last in the condition because it acts and may ask the user. It
  // runs only when the direction column was edited and the flag has a new value; picking the same
  // direction again asks nothing.
  if (pNotify->iColumn == kColDirection && pDanmyun && ReverseFlag(*pDanmyun) != nOldReverse &&
      !RebuildCurrentSection())
  {
    // Declined (or nothing to rebuild from): the old direction stays.
    ReverseFlag(*pDanmyun) = nOldReverse;
    SetDataInit();
  }
  else if (pNotify->iColumn == kColName)
  {
    InitTabCtrl();
    SetDataInit();
    if (CKsarMapSoilAnalysis* pSection = GetCurrentSection())
      pSection->SetChangeName();
  }
  if (pResult)
    *pResult = 0;
}

void CInputFemSection01::OnCellChangedRow(NMHDR*, LRESULT*)
{
  m_nCurGridRow = m_Grid.GetFocusCell().row;
  m_dlgSetting.Refresh(m_nCurrentItemIndex);
}

void CInputFemSection01::SetDlgDestoryData()
{
  if (m_dlgSetting.GetSafeHwnd())
    m_dlgSetting.ShowWindow(SW_HIDE);
}

// SendMessage returns only after the popup has handled the store, so the base apply works with its
// values. A posted message could arrive after that apply.
void CInputFemSection01::OnButtonApply()
{
  if (m_dlgSetting.GetSafeHwnd())
    m_dlgSetting.SendMessage(WM_SECTION_SETTING_STORE, 0, 0);
  CKsarInputBaseDlg::OnButtonApply();
}

void CInputFemSection01::OnCellButtonClick(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const CKsarObj* pSite = GetCurrentSite();
  if (!pNotify || !pSite || pNotify->iRow < kHeaderRows || pNotify->iColumn != kColMesh)
    return;
  if (!pSite->m_bGroundAnalysis)
    AfxMessageBox(kGroundAnalysisMessage, MB_OK);
}

void CInputFemSection01::OnCursorChange(LONG nRow, LONG nCol)
{
  CKsarInputBaseDlg::OnCursorChange(nRow, nCol);
  // The section's name marks its drawing in the view.
  ShowCellAsCursor(*this, m_Grid, nRow, kColName);
}

// ---- tabs and site ------------------------------------------------------------------------------

LRESULT CInputFemSection01::OnTabSelchange(WPARAM, LPARAM)
{
  // An open cell edit is closed while m_nCurrentItemIndex still points to the old section. If it
  // ended later, SetDataSave would write the old grid into the newly chosen section.
  EndOpenCellEdits();
  m_nCurrentItemIndex = std::max(m_Tab.GetCurSel(), 0);
  InitEdit();
  InitCheckDraw();
  SetDataInit();
  InitRadio();
  DrawInputSkedraView(FALSE);
  RenderTxtOnlySelect();
  return 0;
}

void CInputFemSection01::RenderTxtOnlySelect()
{
  const CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSection || !pManage)
    return;
  // The section's GUID is the key of its 3-D piece, which is how the entity is found. A section
  // with a different GUID would not be highlighted.
  CVxEntityObj* pEtt = pManage->GetEtt(pSection->GetGUID());
  if (!pEtt)
    return;
  if (m_pSelectedEtt && m_pSelectedEtt != pEtt && pManage->GetEtt(m_pSelectedEtt->GetKey()) == m_pSelectedEtt)
    m_pSelectedEtt->SetSelection(FALSE);
  pEtt->SetSelection(TRUE);
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
  m_pSelectedEtt = pEtt;
}

void CInputFemSection01::OnSelchangeComboTemp()
{
  if (!m_pStd || m_cbSite.GetCurSel() == m_pStd->m_nCurTempObj)
    return;
  // Site and section index are set before the Init calls, which read the model through them. The
  // section index restarts at 0 because the old one belongs to the other site.
  m_pStd->m_nCurTempObj = m_cbSite.GetCurSel();
  m_nCurrentItemIndex = 0;
  InitTabCtrl();
  InitEdit();
  InitCheck();
  InitCheckDraw();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// ---- buttons ------------------------------------------------------------------------------------

BOOL CInputFemSection01::ConfirmRebuild(const CKsarMapSoilAnalysis& section) const
{
  // The question is put only when the section has elastic analyses; otherwise the rebuild goes
  // ahead unasked.
  if (section.GetElasticAnalySisSize() == 0)
    return TRUE;
  return ShowMessageBox(kRebuildQuestion, kSettingCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Makes the section anew from its own outline. Four corners are needed, and this is tested before
// ConfirmRebuild so that the user is not asked about a rebuild that cannot happen. FALSE covers
// both cases, nothing to rebuild from and a declined question.
BOOL CInputFemSection01::RebuildCurrentSection()
{
  CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  CKsarDanmyun* pDanmyun = GetCurrentDanmyun();
  if (!pSection || !pDanmyun || pDanmyun->m_arrVecPoint.GetSize() <= 3 || !ConfirmRebuild(*pSection))
    return FALSE;
  const CVectorArray& corners = pDanmyun->m_arrVecPoint;
  // The piece lives only during this call. It carries the corners, the site and the section key
  // into SyncAnalysisData, which OnDesignSectionPlaced also calls for a drawn piece; here the
  // index names the existing section instead of -1.
  CSmartPieceOutputSec piece;
  piece.SetRectangle(corners[0], corners[1], corners[2], corners[3]);
  piece.SetTempObj(GetCurrentSite());
  piece.SetKeyDataEarthWork(pSection->GetKey());
  // The rebuilt section keeps the key of its own 3-D piece, not of this stand-in.
  const CString strGUID = pSection->GetGUID();
  SyncAnalysisData(&piece, m_nCurrentItemIndex);
  // pSection is used again after SyncAnalysisData, so that function must update the section in
  // place and not replace the object.
  pSection->SetGUID(strGUID);
  return TRUE;
}

void CInputFemSection01::OnButtAnalysisSetting()
{
  if (!GetCurrentSection())
  {
    ShowMessageBox(kNoSectionMessage, kSettingCaption, MB_OK);
    return;
  }
  if (!RebuildCurrentSection())
    return;
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputFemSection01::OnButtonRecommand()
{
  m_bDefaultClicked = TRUE;
  SetDataDefault(m_pStd ? m_pStd->m_nCurTempObj : 0);
  DrawInputSkedraView(TRUE);
  m_bDefaultClicked = FALSE;
  m_dlgSetting.Refresh(m_nCurrentItemIndex);
}

void CInputFemSection01::SetDataDefault(LONG nSite)
{
  CKsarDataStd* pData = GetDataStd();
  CKsarObj* pSite = pData ? pData->GetTempObj(nSite) : nullptr;
  if (!pSite || ShowMessageBox(kDefaultQuestion, kSettingCaption, MB_YESNO | MB_ICONQUESTION) != IDYES ||
      pSite->GetDesignSecSize() == 0)
    return;
  // Sections of the site's output-section pieces that lost their owner map are put back.
  const CVxLtEntityItem* pItem = pSite->GetLtItemAt(kLtItemOutputSection);
  // Each child of the group is followed to its section by the key kept in its piece. Children that
  // are no output-section piece give null in the cast and are passed over, as are sections that
  // still have a parent.
  for (const CVxLtEntityItem* p = pItem ? pItem->GetChildItem() : nullptr; p; p = p->GetNextSiblingItem())
  {
    const auto* pPiece = dynamic_cast<const CSmartPieceOutputSec*>(p->GetEntity());
    CKsarMapSoilAnalysis* pSection = pPiece ? pSite->GetDesingSec(pPiece->GetKeyDataEarthWork()) : nullptr;
    if (pSection && !pSection->GetMapParent())
      pSection->SetMapParent(&pSite->m_mapDesignSec, pSection->GetKey());
  }
}

void CInputFemSection01::OnButtDel()
{
  CKsarObj* pSite = GetCurrentSite();
  const CKsarMapSoilAnalysis* pSection = GetCurrentSection();
  if (!pSite || !pSection)
    return;
  // The name is copied because pSection must not be used after RemoveDesignSec, and the tree item
  // is looked up by that name afterwards.
  const CString strName = pSection->m_strSectionName;
  CString strQuestion;
  strQuestion.Format(CString(kDeleteQuestion), static_cast<const char*>(strName));
  if (ShowMessageBox(strQuestion, kSettingCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  pSite->RemoveDesignSec(pSection->GetKey());
  CVxLtEntityItem* pGroup = pSite->GetLtItemAt(kLtItemOutputSection);
  if (CVxLtEntityItem* pItem = pGroup ? pGroup->GetChildItem(strName) : nullptr)
  {
    // The item's entity may be the selected one. The pointer is cleared before pRemoved destroys
    // the item at the end of this block, so RenderTxtOnlySelect does not follow it to a deleted
    // object.
    m_pSelectedEtt = nullptr;
    std::unique_ptr<CVxLtEntityItem> pRemoved(pGroup->ReleaseLtEtt(pItem));
  }
  // The index is corrected before SetDataInit reads the current section: deleting the last of
  // three sections moves it from 2 to 1.
  if (m_nCurrentItemIndex >= pSite->GetDesignSecSize())
    m_nCurrentItemIndex = std::max<LONG>(pSite->GetDesignSecSize() - 1, 0);
  SetDataInit();
  InitTabCtrl();
  DrawInputSkedraView(TRUE);
  CKsarInputBaseDlg::SetDataSave();
}

void CInputFemSection01::OnButtAnalysisOption()
{
  CDlgAnalysisOption dlg(nullptr);
  dlg.m_pStd = m_pStd;
  if (dlg.DoModal() == IDOK)
    CKsarInputBaseDlg::SetDataSave();
}

void CInputFemSection01::OnButExcav()
{
  CKsarObj* pSite = GetCurrentSite();
  const CKsarDataStd* pData = GetDataStd();
  if (!pSite || !pData)
    return;
  const CSectionSurfaces designed(pData, FALSE);
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]);
    if (!pWall)
      continue;
    CVectorArray& points = pWall->GetArrExcavePoint();
    // The points are cleared before the length test, so those of an earlier run do not pile up,
    // and a wall shorter than 10 in plan ends with none.
    points.RemoveAll();
    const CVector vStt = pWall->GetIPUpper(1);
    const CVector vEnd = pWall->GetIPUpper(0);
    const CVector vPlan(vEnd.x - vStt.x, vEnd.y - vStt.y, 0.0);
    const double dLength = vPlan.GetLength();
    if (dLength < 10.0)
      continue;
    const CVector u = vPlan * (1.0 / dLength);
    const CDPoint e = pWall->GetExcavateDir();
    for (int j = 1; j <= 2; ++j)
    {
      // The two sample points lie at one and two thirds of the wall, shifted along the excavation
      // direction by a fifth of its length. A wall from (0, 0) to (30, 0) with direction (0, 1)
      // gives (10, 6) and (20, 6).
      const CVector p(vStt.x + u.x * (j * dLength / 3.0) + e.x * 0.2 * dLength,
                      vStt.y + u.y * (j * dLength / 3.0) + e.y * 0.2 * dLength, 0.0);
      CVector vCross;
      if (designed.FirstCrossing(p, CVector(0, 0, -1), vCross))
        points.Add(vCross);
    }
  }
  CKsarInputBaseDlg::SetDataSave();
}

// ---- check boxes --------------------------------------------------------------------------------

void CInputFemSection01::OnCheckShowLine()
{
  // The four check boxes for the site work alike: read the box, store the flag in the site,
  // redraw. Without a site nothing is stored or drawn.
  UpdateData(TRUE);
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->m_bShowLine = m_bShowLine;
    DrawInputSkedraView(TRUE);
  }
}

void CInputFemSection01::OnCheckDrain()
{
  UpdateData(TRUE);
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->m_bCheckDrain = m_bDrain;
    DrawInputSkedraView(TRUE);
  }
}

void CInputFemSection01::OnCheckPlan()
{
  UpdateData(TRUE);
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->m_bCheckPlan = m_bPlan;
    DrawInputSkedraView(TRUE);
  }
}

void CInputFemSection01::OnCheckRock()
{
  UpdateData(TRUE);
  if (CKsarObj* pSite = GetCurrentSite())
  {
    pSite->m_bCheckRock = m_bRock;
    DrawInputSkedraView(TRUE);
  }
}

void CInputFemSection01::OnClickedCheckDrawUtility()
{
  // This flag goes to the current section's cross-section and not to the site, and no redraw
  // follows here.
  UpdateData(TRUE);
  if (CKsarDanmyun* pDanmyun = GetCurrentDanmyun())
    pDanmyun->SetDrawUtility(m_bDrawUtility);
}

// ---- the 3-D command ----------------------------------------------------------------------------

void CInputFemSection01::ExecuteActionAA()
{
  CCmdManage* pManage =
      GetDataStd() ? StartActionOnSite(m_pStd, GetCurrentSite(), kCmdActionDesignSec, "DesignSec") : nullptr;
  // The action can be fetched only after StartActionOnSite, and the cast leaves any other current
  // action alone. The range handed over reaches 2 above the highest ground and 20 below the lowest
  // designed level: 35 and -5 give 37 and -25.
  if (auto* pAction = pManage ? dynamic_cast<CCmdActDesignSec*>(pManage->GetCurAction()) : nullptr)
    pAction->SetElevations(GetMaxElevationOnToporaphic() + 2.0, GetMinElevationOnDesigned() - 20.0);
}

BOOL CInputFemSection01::OnDesignSectionPlaced(CSmartPieceOutputSec& piece)
{
  // Index -1 stands for a new section, which is then expected as the last one of the site. If the
  // last one does not carry the piece's key, no section was added for it and the piece is left as
  // it is.
  SyncAnalysisData(&piece, -1);
  CKsarObj* pSite = GetCurrentSite();
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(pSite->GetDesignSecSize() - 1) : nullptr;
  if (!pSection || pSection->GetGUID() != piece.GetKey())
    return TRUE;
  // A section that crosses no retaining wall has no side to analyse: it is not made.
  if (!pSection->GetDanmyun() || pSection->GetDanmyun()->GetAnalysisSoilInfoSize() == 0)
  {
    // The wall sides are known only after the sync, so the section is made first and taken out
    // again here. FALSE tells the command that the piece was not accepted.
    pSite->RemoveDesignSec(pSection->GetKey());
    AfxMessageBox(kCrossesNoWallMessage, MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  // The piece gets the section's name, the name by which OnButtDel looks up the tree item.
  piece.SetLtName(pSection->m_strSectionName);
  return TRUE;
}

void CInputFemSection01::OnDesignSectionsDone(LONG nAdded)
{
  if (nAdded != 0)
  {
    CString strMessage;
    strMessage.Format(CString(kAddedMessage), static_cast<int>(nAdded));
    AfxMessageBox(strMessage, MB_OK);
  }
  CheckCreateData(0);
}

void CInputFemSection01::CheckCreateData(int)
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || !GetCurrentSite() || !(m_pStd && m_pStd->GetManage()))
    return;
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
  // InitTabCtrl brings the section index into range before SetDataInit reads that section.
  InitTabCtrl();
  SetDataInit();
}
