// The middle-pile type pages: their two rows, template, grid, popup and preview.
#include "MemberType/Pile/InputDefMidPile.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

#include <iterator>

namespace
{
// clang-format off
const CMidPilePageRow kStrutRow = {
    CInputDefMidPile::IDD, &TMidPileTypeList, IDC_TYPE_NAME_LABEL,
    [](const CKsarDBDefault& db, LONG n) { return db.GetTMidPile(n); },
    [](const CKsarDBDefault& db) -> const CStringArray& { return db.m_sArrTMidPile; },
    FALSE, 3, 1};
// The deck page's popup adds to the deck list its grid offers.
const CMidPilePageRow kDeckRow = {
    CInputDefLMidPile::IDD, &LMidPileTypeList, IDC_TYPE_NAME_LABEL_ALT,
    [](const CKsarDBDefault& db, LONG n) { return db.GetLMidPile(n); },
    [](const CKsarDBDefault& db) -> const CStringArray& { return db.m_sArrLMidPile; },
    TRUE, 19, 2};
constexpr int kColumnWidths[] = {100, 150, 16, 130, 70, 150};
// The four views of the waterproofing detail, moved by (x s, y0 + y s); the titles' points.
constexpr double kViewY0 = 46000.0;
constexpr struct { double x, y; } kViewOffsets[] = {{80, 30}, {200, 30}, {95, -90}, {215, -90}};
constexpr struct { double x, y; const char* pszText; } kSectionTitles[] = {
    {95, -40, "단면 A-A"}, {215, -40, "단면 B-B"}};
constexpr double kTitleX = 150.0, kTitleY = 40.0;
constexpr int kTextEnv = 40;
constexpr double kTitleHeight = 6.0, kSectionTitleHeight = 5.0, kLineTypeScale = 10.0, kDetailScale = 8.0;
// clang-format on
} // namespace

const CMessageMap* CInputDefMidPile::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefMidPile>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefMidPile::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefMidPile::CInputDefMidPile(const CMidPilePageRow& row) : CTypeListPage(row.nIDD, row.pfnList()), m_row(row)
{
  CTypePageLayout layout{row.nIDD, "중간파일", {430, 150}, {IDC_INPUT_GRID}, {}};
  layout.nLabelId = row.nLabelId;
  RegisterTypePageTemplate(layout);
  List().SetGrids({&m_Grid});
}

CInputDefMidPile::CInputDefMidPile() : CInputDefMidPile(kStrutRow) {}

CInputDefLMidPile::CInputDefLMidPile() : CInputDefMidPile(kDeckRow) {}

void CInputDefMidPile::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefMidPile::SetPageResize()
{
  m_dlgSteelSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBMidPile* CInputDefMidPile::GetCurrentRecord() const
{
  const CKsarDBDefault* pDB = List().Catalogue();
  const LONG n = List().GetCurrent();
  return pDB && n >= 0 ? m_row.pfnRecord(*pDB, n) : nullptr;
}

void CInputDefMidPile::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBMidPile* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const int nCols = m_row.bDeckColumn ? 6 : 5;
  m_Grid.SetGridDefault(2, nCols, 1, 1);
  const char* titles[] = {"구분", "종류", "종류", "설치방법", "간격(m)", "복공용 설치방법"};
  for (int c = 0; c < nCols; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, 0, "중간파일");
  m_Grid.AddCell(1, 1, &pRec->m_pBeam->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &m_row.pfnChoices(*List().Catalogue()));
  m_Grid.AddCell(1, 2, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  static const CStringArray kInstall = Choices({"double버팀보 중앙", "single버팀보 측면", "버팀보와 무관"});
  m_Grid.AddCell(1, 3, &pRec->m_nInstallType, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                 GRID_KIND_COMBO, &kInstall);
  m_Grid.AddCell(1, 4, &pRec->m_dSpace);
  m_Grid.SetCellDec(3);
  if (m_row.bDeckColumn)
  {
    static const CStringArray kDeckInstall = Choices({"주형보에 간격 맞춤", "동일 간격으로 적용"});
    m_Grid.AddCell(1, 5, &pRec->m_nDeckInstallType, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                   GRID_KIND_COMBO,
                   &kDeckInstall);
  }
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefMidPile::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
}

void CInputDefMidPile::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefMidPile::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefMidPile::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  m_dlgSteelSelect.Prepare(m_row.nSelectKind, kMidPilePopupCaption,
                           m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn - 1));
}

void CInputDefMidPile::OnCursorChange(LONG nRow, LONG nCol)
{
  ShowCellAsCursor(*this, m_Grid, nRow, nCol);
}

void CInputDefMidPile::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  CKsarDBMidPile* pRec = GetCurrentRecord();
  if (view.pCanvas && !pRec)
    return; // no type at the current index: nothing drawn, not even the base's zoom
  if (view.pCanvas)
    DrawWaterproofing(view, *pRec);
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

void CInputDefMidPile::DrawWaterproofing(const CPreview& view, const CKsarDBMidPile& rec)
{
  view.pCanvas->SetLTScale(kLineTypeScale);
  CSkedra collector(view.pCanvas);
  CSkedra text(view.pCanvas);
  if (view.pOption)
    view.pOption->SetEnvType(&text, kTextEnv);
  const double s = collector.GetScaleDim();
  std::vector<CSkedra> details;
  details.reserve(std::size(kViewOffsets));
  for (int k = 0; k < static_cast<int>(std::size(kViewOffsets)); ++k)
  {
    CSkedra& detail = details.emplace_back(view.pCanvas);
    drawing_entry::DrawSangseMidPileWater(view.pOption, view.pData, view.pDB, &detail, List().GetCurrent(), k,
                                          kDetailScale, 0, m_row.nDrawKind);
    detail.Move(kViewOffsets[k].x * s, kViewY0 + kViewOffsets[k].y * s);
  }
  CString strTitle;
  strTitle.Format(CString(kMidPilePreviewTitle), rec.m_pBeam->m_strName.GetString());
  text.SetTextHeight(kTitleHeight);
  text.TextOut(kTitleX * s, kViewY0 + kTitleY * s, strTitle);
  collector << text;
  text.SetTextHeight(kSectionTitleHeight);
  for (const auto& t : kSectionTitles)
  {
    text.TextOut(t.x * s, kViewY0 + t.y * s, t.pszText);
    collector << text;
  }
  for (CSkedra& detail : details)
    collector << detail;
  *view.pCanvas << collector;
}
