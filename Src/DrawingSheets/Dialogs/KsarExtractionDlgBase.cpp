// The partial-plan and partial-section dialogs: templates, the page list, the record and legend
// grids, framing in the preview and the preview drawn by the general page class.
#include "Dialogs/KsarExtractionDlgBase.h"

#include "Dialogs/DialogItem.h"

#include "General/KsarPageGeneral.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"
#include "Set/CategoryTitles.h"
#include "Set/KsarOutDrawStd.h"

#include "Dialog/DataExchange.h"
#include "KsarMessages.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr int    kColourSelected = 2, kColourOther = 7;
// The height is in the canvas's own units, and DrawRectangles also offsets a record's name by half
// of it: a rectangle whose larger y is 900 gets its name at 1100.
constexpr double kRectTextHeight = 400.0;
// Row 2 of the record grid puts buttons in columns 0 to 3, so four columns are needed even on a
// page without records.
constexpr int    kMinColumns = 4;
// clang-format on

void RegisterTemplate(UINT nIDD, const char* szCaption)
{
  using D = CKsarExtractionDlgBase;
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.size = {520, 330};
  t.strCaption = szCaption;
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(DialogItem(D::IDC_COMBO, DialogItemKind::ComboBox), CRect(7, 7, 200, 100));
  layout.Place(DialogItem(D::IDC_SPIN, DialogItemKind::Spin), CRect(202, 7, 214, 21));
  layout.Place(DialogItem(D::IDC_LEGEND, DialogItemKind::Grid), CRect(360, 4, 513, 52));
  layout.Place(DialogItem(D::IDC_GRID, DialogItemKind::Grid), CRect(7, 26, 355, 64));
  CDialogItem view = DialogItem(D::IDC_VIEW, DialogItemKind::Custom);
  view.strClassName = "CSkedraView";
  layout.Place(view, CRect(7, 70, 513, 305));
  layout.Place(DialogItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(408, 310, 458, 324));
  layout.Place(DialogItem(IDCANCEL, DialogItemKind::PushButton, "취소"), CRect(463, 310, 513, 324));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A framed rectangle keeps its corners in click order, so either corner may hold the larger value.
// Clicks at (500, 300) and (100, 900) come out as left 100, top 300, right 500, bottom 900; top is
// the smaller y.
CDRect Normalised(const CDRect& r)
{
  return CDRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom));
}

// The manager's current page and the general page's site set to the previewed page's for the
// drawing, both restored on exit.
class CPreviewScope
{
public:
  // The old page and m_nTemp are saved in the initialiser list, before the body overwrites them.
  CPreviewScope(CKsarOutDrawStd& set, CKsarPageGeneral& general, const CKsarPageInfo& page)
      : m_set(set), m_general(general), m_nPage(set.m_nCurPage), m_nTemp(general.m_nTemp)
  {
    m_set.m_nCurPage = page.m_nPage;
    m_general.m_nTemp = page.m_nTemp;
  }
  // Restoring in the destructor also covers a drawing call that leaves by an exception.
  ~CPreviewScope()
  {
    m_set.m_nCurPage = m_nPage;
    m_general.m_nTemp = m_nTemp;
  }
  // A copy would restore the saved values a second time, at the end of its own life.
  CPreviewScope(const CPreviewScope&) = delete;
  CPreviewScope& operator=(const CPreviewScope&) = delete;

private:
  CKsarOutDrawStd& m_set;
  CKsarPageGeneral& m_general;
  LONG m_nPage;
  LONG m_nTemp;
};
} // namespace

// The pointer is stored before the click is passed on, because the owner's handling redraws the
// view and GetOverlay then reads m_cursor as the free corner of the band.
void CExtractionPreview::UserMouse(const CViewMouse& mouse)
{
  m_cursor = mouse.point;
  if (m_pOwner && mouse.eKind == EViewMouse::LeftDown)
    m_pOwner->OnPreviewClick(mouse.point);
}

// TRUE is returned only when Escape was used here. Escape drops a waiting first point but leaves
// the selected record and its rectangle as they are.
BOOL CExtractionPreview::UserKey(UINT nKey, UINT, BOOL bChar)
{
  if (bChar || nKey != VK_ESCAPE || !m_pOwner)
    return FALSE;
  m_pOwner->ClearClicks();
  return TRUE;
}

CViewOverlay CExtractionPreview::GetOverlay() const
{
  CViewOverlay overlay;
  if (m_pOwner && m_pOwner->IsFirstPointTaken())
  {
    // The fixed corner is converted from model coordinates on each call, so it stays on the same
    // spot of the drawing after the view's mapping changes.
    overlay.bRubberRect = TRUE;
    overlay.rubberFrom = m_pOwner->GetFirstClient();
    overlay.cursor = m_cursor;
    overlay.colour = RGB(255, 0, 0);
  }
  return overlay;
}

const CMessageMap* CKsarExtractionDlgBase::GetThisMessageMap()
{
  // The map is built on the first call and then shared by the plan and section dialogs, which add
  // no handlers of their own.
  static const CMessageMap map = []
  {
    return CMessageMapBuilder<CKsarExtractionDlgBase>(CUserDialog::GetThisMessageMap())
        .OnCbnSelChange(IDC_COMBO, &CKsarExtractionDlgBase::OnSelchangeCombo)
        .OnNotify(UDN_DELTAPOS, IDC_SPIN, &CKsarExtractionDlgBase::OnDeltaposSpin)
        .OnNotify(GVN_BUTTONCLICK, IDC_GRID, &CKsarExtractionDlgBase::OnGridButton)
        .OnNotify(GVN_CELLCLICK, IDC_GRID, &CKsarExtractionDlgBase::OnGridClick)
        .Build();
  }();
  return &map;
}

CKsarExtractionDlgBase::CKsarExtractionDlgBase(UINT nIDD, const SExtractionTexts& texts, CKsarOutDrawStd& set)
    : CUserDialog(nIDD), m_texts(texts), m_set(set)
{
  // Registering here puts the template in the resource table before the caller reaches DoModal.
  RegisterTemplate(nIDD, texts.szCaption);
  m_view.m_pOwner = this;
}

// The initialiser follows the field order of SExtractionTexts, so reordering that struct would
// silently swap captions. The struct is copied but its strings are held as pointers, which is why
// they must be literals or otherwise outlive the dialog.
CKsarExtractionPlanDlg::CKsarExtractionPlanDlg(CKsarOutDrawStd& set)
    : CKsarExtractionDlgBase(IDD,
                             {0, "부분평면도 설정", "부분평면도 설정", "평면도에 추가", "부분평면도",
                              "부분평면도로 내보내기", "평면도가 존재하지 않습니다."},
                             set)
{
}

// Page kind 3 does more than filter the page list: DrawPreview tests the same value to choose the
// profile drawing over the plan drawing.
CKsarExtractionLongDlg::CKsarExtractionLongDlg(CKsarOutDrawStd& set)
    : CKsarExtractionDlgBase(IDD,
                             {3, "종단면도 설정", "종단면도 설정", "종단면도에 추가", "부분종단면도",
                              "부분종단면도로 내보내기", "종단면도가 존재하지 않습니다."},
                             set)
{
}

void CKsarExtractionDlgBase::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COMBO, m_combo);
  DDX_Control(pDX, IDC_SPIN, m_spin);
  DDX_GridControl(pDX, IDC_GRID, m_grid);
  DDX_GridControl(pDX, IDC_LEGEND, m_legend);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

BOOL CKsarExtractionDlgBase::OnInitDialog()
{
  // The base call comes first because the combo, the grids and the view are used right after it.
  CUserDialog::OnInitDialog();
  SetWindowText(m_texts.szCaption);
  m_pages.clear();
  // Page positions count from 1 and the walk ends at the first null. With kinds 0, 3, 0 the plan
  // dialog lists the first and third page.
  for (LONG k = 1; const CKsarPageInfo* p = m_set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
    if (p->m_nKind == m_texts.nPageKind)
    {
      // The page number and the title are added in step, so a combo index is also an index into
      // m_pages; this holds while the combo keeps insertion order.
      m_pages.push_back(p->m_nPage);
      m_combo.AddString(p->m_strTitle);
    }
  FillLegend();
  SetPage(0);
  return TRUE;
}

// The range test also covers an empty list, where m_nPage is 0 but there is no entry to read. The
// page is looked up by number each time, so no page pointer is kept between calls.
CKsarPageInfo* CKsarExtractionDlgBase::GetCurrentPage() const
{
  return m_nPage >= 0 && m_nPage < GetPageCount()
             ? m_set.GetPageInfo(m_pages[static_cast<std::size_t>(m_nPage)])
             : nullptr;
}

// The set is asked afresh on each call, so added and removed records show up at the next one. The
// result is a separate list of pointers, which lets the delete button remove records while looping
// over it.
std::vector<CKsarExtraction*> CKsarExtractionDlgBase::PageRecords() const
{
  std::vector<CKsarExtraction*> records;
  if (const CKsarPageInfo* pPage = GetCurrentPage())
  {
    CPtrArray found;
    m_set.GetArrExtraction(found, pPage->m_nTemp, pPage->m_nCategory, pPage->m_nSubPage);
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
      records.push_back(static_cast<CKsarExtraction*>(found[i]));
  }
  return records;
}

// The selection is kept as a name and resolved here, so it survives a grid refill and holds no
// pointer to a removed record. An empty name means no selection; among records with equal names
// the first one is returned.
CKsarExtraction* CKsarExtractionDlgBase::GetSelected() const
{
  for (CKsarExtraction* p : PageRecords())
    if (!m_strSelected.IsEmpty() && p->GetName() == m_strSelected)
      return p;
  return nullptr;
}

void CKsarExtractionDlgBase::SetPage(int nPage)
{
  // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp needs bounds
  // in order. With three pages, 5 becomes 2 and -1 becomes 0, so the spin stops at the ends and a
  // combo without a selection shows the first page.
  m_nPage = std::clamp(nPage, 0, std::max(GetPageCount() - 1, 0));
  if (GetPageCount() > 0)
    m_combo.SetCurSel(m_nPage);
  // The name is dropped before the refill, since a record of the new page could bear the same one
  // and would appear selected.
  m_strSelected.Empty();
  ClearClicks();
  FillRecordGrid();
  DrawPreview();
}

void CKsarExtractionDlgBase::OnSelchangeCombo()
{
  SetPage(m_combo.GetCurSel());
}

void CKsarExtractionDlgBase::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  // One notification moves one page, whatever the size of iDelta; zero or negative goes forward.
  if (pUpDown && GetPageCount() > 0)
    SetPage(pUpDown->iDelta <= 0 ? m_nPage + 1 : m_nPage - 1);
}

void CKsarExtractionDlgBase::FillLegend()
{
  // Row r describes mode r, the same index that picks the colour from kModeColours here and in
  // FillRecordGrid, so the three orders must change together.
  const char* const texts[3] = {m_texts.szMode0, m_texts.szLegend1, "개별도면"};
  m_legend.SetRowCount(3);
  m_legend.SetColumnCount(2);
  m_legend.SetColumnWidth(0, 100);
  m_legend.SetColumnWidth(1, 60);
  for (int r = 0; r < 3; ++r)
  {
    m_legend.SetRowHeight(r, 20);
    m_legend.SetTextMatrix(r, 0, texts[r]);
    m_legend.SetItemBkColour(r, 1, kModeColours[r]);
  }
}

// Row 0 is the merged header, row 1 holds add, delete and then the record names, and row 2 the
// mode buttons. Record i stands in column i + 2, which is why OnGridClick ignores columns below 2.
void CKsarExtractionDlgBase::FillRecordGrid()
{
  m_grid.DeleteAllItems();
  if (!GetCurrentPage())
  {
    m_grid.SetRowCount(1);
    m_grid.SetColumnCount(1);
    m_grid.SetTextMatrix(0, 0, m_texts.szEmpty);
    m_grid.SetColumnWidth(0, 300);
    m_grid.SetRowHeight(0, 50);
    return;
  }
  const std::vector<CKsarExtraction*> records = PageRecords();
  // Three records give five columns; none or one gives the minimum of four, leaving blank name
  // cells.
  const int d = std::max(static_cast<int>(records.size()) + 2, kMinColumns);
  m_grid.SetRowCount(3);
  m_grid.SetColumnCount(d);
  for (int c = 0; c < d; ++c)
  {
    m_grid.SetColumnWidth(c, c < 2 ? 80 : 160);
    m_grid.SetTextMatrix(0, c, m_texts.szGridHeader);
    m_grid.SetTextMatrix(1, c, "");
    m_grid.SetTextMatrix(2, c, "-");
  }
  m_grid.SetMergeCol(0, 0, d - 1);
  m_grid.SetTextMatrix(1, 0, "추가");
  m_grid.SetTextMatrix(1, 1, "삭제");
  for (std::size_t i = 0; i < records.size(); ++i)
  {
    const int c = static_cast<int>(i) + 2;
    m_grid.SetTextMatrix(1, c, records[i]->GetName());
    // The clamp keeps the colour index inside the array: a stored mode of 5 is shown with colour
    // 2, and the record itself is not changed.
    m_grid.SetItemBkColour(1, c, kModeColours[std::clamp<LONG>(records[i]->m_nMode, 0, 2)]);
  }
  // Both cells of the merged button carry the caption, so OnGridButton reads the same text
  // whichever of the two columns is reported.
  m_grid.SetTextMatrix(2, 0, m_texts.szMode0);
  m_grid.SetTextMatrix(2, 1, m_texts.szMode0);
  m_grid.SetMergeCol(2, 0, 1);
  m_grid.SetTextMatrix(2, 2, m_texts.szExport1);
  m_grid.SetTextMatrix(2, 3, "개별도면으로 내보내기");
  for (int c = 0; c < 2; ++c)
    m_grid.SetCellType(1, c, GRID_KIND_BUTTON);
  for (int c = 0; c < 4; ++c)
    m_grid.SetCellType(2, c, GRID_KIND_BUTTON);
  for (int r = 0; r < 3; ++r)
    m_grid.SetRowHeight(r, 20);
}

void CKsarExtractionDlgBase::OnGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || pNotify->iRow != 1 || pNotify->iColumn < 2)
    return;
  // A blank filler cell yields an empty name, so clicking one clears the selection.
  m_strSelected = m_grid.GetTextMatrix(1, pNotify->iColumn);
  DrawRectangles();
}

void CKsarExtractionDlgBase::OnGridButton(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarPageInfo* pPage = GetCurrentPage();
  if (!pNotify || !pPage)
    return;
  // Buttons are told apart by their caption, not their position, so the texts compared below must
  // stay identical to those FillRecordGrid writes.
  const CString text = m_grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn);
  CKsarExtraction* pSelected = GetSelected();
  if (text == "추가")
  {
    CKsarExtraction* pRecord = m_set.AddExtraction(*pPage, static_cast<LONG>(EExtractionMode::MarkOnPage));
    // A waiting first click becomes both corners of the new record. The click stays pending and
    // the record becomes the selected one, so the next preview click completes its rectangle.
    pRecord->m_rect = m_bFirst ? CDRect(m_first.x, m_first.y, m_first.x, m_first.y) : CDRect();
    m_strSelected = pRecord->GetName();
  }
  else if (text == "삭제")
  {
    // Every record of the page with the selected name goes, and no page record keeps it.
    for (CKsarExtraction* p : PageRecords())
      if (!m_strSelected.IsEmpty() && p->GetName() == m_strSelected)
        m_set.RemoveExtraction(p);
    m_strSelected.Empty();
  }
  else if (pSelected && text == m_texts.szMode0)
    pSelected->m_nMode = static_cast<LONG>(EExtractionMode::MarkOnPage);
  else if (pSelected && text == m_texts.szExport1)
    pSelected->m_nMode = static_cast<LONG>(EExtractionMode::Partial);
  else if (pSelected && text == "개별도면으로 내보내기")
    pSelected->m_nMode = static_cast<LONG>(EExtractionMode::Individual);
  else
    return;
  m_set.NotifyDocumentModified();
  FillRecordGrid();
  DrawRectangles();
}

void CKsarExtractionDlgBase::OnPreviewClick(const CPoint& client)
{
  // Points are kept in model coordinates, so the two clicks may be made at different zooms.
  const CDPoint p = m_view.ClientToModel(CDPoint(client.x, client.y));
  if (!std::isfinite(p.x) || !std::isfinite(p.y))
    return;
  if (!m_bFirst)
  {
    m_bFirst = TRUE;
    m_first = p;
    m_view.RedrawAll();
    return;
  }
  // Without a selected record the second click changes no data, and the pair is simply dropped by
  // ClearClicks below.
  if (CKsarExtraction* pSelected = GetSelected())
  {
    pSelected->m_rect = CDRect(m_first.x, m_first.y, p.x, p.y);
    m_set.NotifyDocumentModified();
  }
  ClearClicks();
  DrawRectangles();
}

void CKsarExtractionDlgBase::ClearClicks()
{
  m_bFirst = FALSE;
  m_first = CDPoint();
  m_view.RedrawAll();
}

CPoint CKsarExtractionDlgBase::GetFirstClient() const
{
  const CDPoint p = m_view.ModelToClient(m_first);
  // Rounding to the nearest pixel, 100.6 to 101, avoids the shift towards zero that a plain cast
  // would give.
  return CPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

void CKsarExtractionDlgBase::DrawPreview()
{
  // The cached figure is emptied first, so a page without a general page object shows a blank
  // preview, not the previous page's drawing.
  m_figure = CSkedra();
  CKsarPageInfo* pPage = GetCurrentPage();
  auto* pGeneral =
      pPage ? dynamic_cast<CKsarPageGeneral*>(m_set.GetPageMng().GetPage(pPage->m_nCategory)) : nullptr;
  if (pPage && pGeneral)
  {
    // The scope must stay alive through the drawing call below; it ends with this block, before
    // the rectangles are drawn.
    const CPreviewScope scope(m_set, *pGeneral, *pPage);
    CSkedra child(&m_figure);
    if (m_texts.nPageKind == 3)
    {
      CDRect rc;
      pGeneral->DrawProfile(rc, &child, 0, pPage->m_nIndex, *pPage);
    }
    else
      pGeneral->DrawGeneralPlan(&child, *pPage);
    m_figure << child;
  }
  DrawRectangles();
  // Zooming is done here and not in DrawRectangles, so selecting, framing or changing a mode keeps
  // the user's current view.
  m_view.ZoomAll();
}

void CKsarExtractionDlgBase::DrawRectangles()
{
  CSkedra& canvas = *m_view.GetSkedra();
  canvas.ClearEtt();
  // A copy is merged, so m_figure stays intact for the next redraw whatever the merge does to its
  // source.
  CSkedra figure = m_figure;
  canvas << figure;
  const CKsarExtraction* pSelected = GetSelected();
  for (const CKsarExtraction* p : PageRecords())
  {
    const CDRect r = Normalised(p->GetRect());
    // A record that has not been framed yet has zero width and gets neither outline nor name.
    if (r.right - r.left <= 0.0)
      continue;
    const int colour = p == pSelected ? kColourSelected : kColourOther;
    // The setters hand back the previous colours, which are put back after each record so they do
    // not carry over to later drawing.
    const int line = canvas.SetLineColor(colour);
    const int text = canvas.SetTextColor(colour);
    canvas.SetTextHeight(kRectTextHeight);
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);
    canvas.TextOut(r.left, r.bottom + kRectTextHeight * 0.5, p->GetName());
    canvas.SetLineColor(line);
    canvas.SetTextColor(text);
  }
  m_view.RedrawAll();
}

// Clicks and buttons write to the records as they happen, so there is nothing to copy here.
// SendMessage returns after the main window has handled each message, so its tree and pages are
// updated while the dialog still exists.
void CKsarExtractionDlgBase::OnOK()
{
  m_set.SetModifiedAll(TRUE);
  const HWND hMain = GetMainWindow();
  ::SendMessage(hMain, WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0);
  ::SendMessage(hMain, WM_KSAR_UPDATE_DRAWING_PAGES, 0, 0);
  CUserDialog::OnOK();
}

void CKsarOutDrawStd::ShowExtractionPlan()
{
  CKsarExtractionPlanDlg dlg(*this);
  dlg.DoModal();
}

void CKsarOutDrawStd::ShowExtractionLong()
{
  CKsarExtractionLongDlg dlg(*this);
  dlg.DoModal();
}
