// The earthwork page: its template, the sections along a line, the section and zone grids, the
// defaults of every site's sections, the quantity check and the preview.
#include "StructureLayout/Deck/InputLiningUtility.h"

#include "AlignmentLines.h"
#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "QuantityEntry.h"
#include "SiteAction.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/EarthWorkSection.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Grid/GridNotify.h"
#include "LineInfo.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "TakeOff/SiteLtItems.h"
#include "Text/Rounding.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <cmath>

namespace
{
const CSize kPageSize{420, 200};
// This text and the next pick the site's zones. The same one is passed when names are listed and
// when a zone is looked up by row, so both calls refer to the same set.
constexpr const char* kDrillZones = "천공진동구간";
constexpr const char* kEarthZones = "토공진동구간";
// Used in two ways: as a fraction of one step when stations are counted, and as the shortest
// usable direction vector in OnButtonCreate.
constexpr double kStationTol = 1e-9;
constexpr UINT kReadOnly = GRID_ATTR_READONLY;

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningUtility::IDD;
  t.strCaption = "토공 및 지장물 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nTop = layout.GetNextTop();
  const int nLeft = PlaceSiteDeckSelectors(layout, nTop, false) + kTemplateGap;
  PlaceTemplateRow(
      layout, nLeft, nTop,
      {{0, DialogItemKind::StaticLeft, "선형", 18}, {IDC_EARTHWORK_LINE, DialogItemKind::ComboBox, "", 90}});
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nTop,
                   {{0, DialogItemKind::StaticLeft, "시점Sta.(m)", 42},
                    {IDC_EARTHWORK_STA_START, DialogItemKind::Edit, "", 50},
                    {0, DialogItemKind::StaticLeft, "종점Sta.(m)", 42},
                    {IDC_EARTHWORK_STA_END, DialogItemKind::Edit, "", 50},
                    {0, DialogItemKind::StaticLeft, "토공간격(m)", 42},
                    {IDC_EARTHWORK_SPACING, DialogItemKind::Edit, "", 40},
                    {0, DialogItemKind::StaticLeft, "Width(m)", 32},
                    {IDC_EARTHWORK_WIDTH, DialogItemKind::Edit, "", 40}});
  nTop += kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nTop,
                   {{IDC_EARTHWORK_METHOD, DialogItemKind::ComboBox, "", 90},
                    {IDC_EARTHWORK_CREATE, DialogItemKind::PushButton, "선형기준 면 생성", 75}});
  nTop += kTemplateButtonHeight + kTemplateGap;
  // The section grid takes the left half of the page; the right half is split evenly between the
  // earthwork zones and the drilling zones.
  const int nMiddle = kPageSize.cx / 2;
  const int nQuarter = nMiddle + (nRight - nMiddle) / 2;
  const int nBottom = layout.GetAreaBottom();
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nMiddle - kTemplateGap, nBottom));
  layout.Place(TemplateItem(IDC_INPUT_GRID2, DialogItemKind::Grid),
               CRect(nMiddle, nTop, nQuarter - kTemplateGap, nBottom));
  layout.Place(TemplateItem(IDC_INPUT_GRID3, DialogItemKind::Grid), CRect(nQuarter, nTop, nRight, nBottom));
  layout.BottomBar();
  // Runs after all rows are placed, so that each edit field of the page is centred.
  for (CDialogItem& item : t.items)
    if (item.kind == DialogItemKind::Edit)
      item.dwStyle |= ES_CENTER;
  CResourceTable::Get().RegisterDialogTemplate(t);
}

} // namespace

// Stations run from dStart in whole steps and never go past dEnd by more than the tolerance. From
// 0 to 100 by 20 gives six, 0 to 100; from 0 to 90 by 20 gives five, ending at 80, as the end
// itself is not added. Equal start and end give one station. Unusable input gives an empty list,
// which makes OnButtonCreate's loop do nothing.
std::vector<double> GetEarthWorkStations(double dStart, double dEnd, double dSpacing)
{
  std::vector<double> stations;
  // Written as !(dSpacing > 0.0) so that zero and negative steps both fail; zero would divide by
  // zero below.
  if (!std::isfinite(dStart) || !std::isfinite(dEnd) || !std::isfinite(dSpacing) || !(dSpacing > 0.0) ||
      dStart > dEnd)
    return stations;
  // The tolerance saves a last station lost to rounding: 0.3 / 0.1 comes out just under 3 in
  // doubles, and floor alone would give 2 and drop the station at 0.3.
  const double dCount = std::floor((dEnd - dStart) / dSpacing + kStationTol) + 1.0;
  // A section every millimetre over a hundred kilometres is the most a site could want.
  if (dCount > 1e8)
    return stations;
  // The limit above has to be checked while the count is still a double, because converting an
  // oversized double to an integer is undefined.
  const auto n = static_cast<std::size_t>(dCount);
  stations.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    stations.push_back(dStart + static_cast<double>(i) * dSpacing);
  return stations;
}

const CMessageMap* CInputLiningUtility::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningUtility>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_EARTHWORK_METHOD, &CInputLiningUtility::OnSelchangeMethod)
          .OnCbnSelChange(IDC_EARTHWORK_LINE, &CInputLiningUtility::OnSelchangeLine)
          .OnBnClicked(IDC_EARTHWORK_CREATE, &CInputLiningUtility::OnButtonCreate)
          .OnNotify(GVN_SELCHANGING, IDC_INPUT_GRID, &CInputLiningUtility::OnSectionSelChanging)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID, &CInputLiningUtility::OnSectionRowChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID2, &CInputLiningUtility::OnEarthZoneChangedData)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID2, &CInputLiningUtility::OnEarthZoneRowChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID3, &CInputLiningUtility::OnDrillZoneChangedData)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID3, &CInputLiningUtility::OnDrillZoneRowChanged)
          .Build();
  return &map;
}

CInputLiningUtility::CInputLiningUtility() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLiningUtility::DoDataExchange(CDataExchange* pDX)
{
  // The base exchange runs first. The four numbers are in metres, while the line object works in
  // millimetres, hence the kMmPerM factors elsewhere on the page.
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_EARTHWORK_LINE, m_cbLine);
  DDX_Control(pDX, IDC_EARTHWORK_METHOD, m_cbMethod);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_INPUT_GRID2, m_GridEarth);
  DDX_GridControl(pDX, IDC_INPUT_GRID3, m_GridDrill);
  DDX_Text(pDX, IDC_EARTHWORK_STA_START, m_dStaStart);
  DDX_Text(pDX, IDC_EARTHWORK_STA_END, m_dStaEnd);
  DDX_Text(pDX, IDC_EARTHWORK_SPACING, m_dSpacing);
  DDX_Text(pDX, IDC_EARTHWORK_WIDTH, m_dWidth);
}

void CInputLiningUtility::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_CENTER);
  SetResize(IDC_INPUT_GRID2, SZ_TOP_CENTER, SZ_BOTTOM_CENTER);
  SetResize(IDC_INPUT_GRID3, SZ_TOP_CENTER, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  // The order of the two entries is their meaning: the index is stored as m_nTypeCalcBM, and
  // SetSectionGrid takes 1 as the occupied-length method.
  m_cbMethod.ResetContent();
  m_cbMethod.AddString("양단 평균법 적용");
  m_cbMethod.AddString("단면 점유길이 적용");
  if (const CKsarObj* pSite = GetCurrentSite())
    m_cbMethod.SetCurSel(static_cast<int>(pSite->m_nTypeCalcBM));
  FillAlignmentLineCombo(m_cbLine, GetDataStd(), m_nLine);
  // Fills the station fields from the line chosen in m_nLine and writes them to the controls.
  SetControlLineInfo();
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

// ---- line, method and the sections along the line ---------------------------------------------------

void CInputLiningUtility::SetControlLineInfo()
{
  if (const CLineInfo* pLine = GetAlignmentLineAt(GetDataStd(), m_nLine))
  {
    m_dStaStart = pLine->GetStationStt() / kMmPerM;
    // Three decimals of a metre are whole millimetres: a line ending at 123456.7 mm shows 123.457.
    m_dStaEnd = RoundHalfUp(pLine->GetStationEpLine() / kMmPerM, 3);
  }
  // Also runs when no line is found; the fields then keep the values they had.
  UpdateData(FALSE);
}

void CInputLiningUtility::OnSelchangeLine()
{
  // Only the station range follows the line. Sections are not made or moved until the create
  // button is pressed.
  m_nLine = m_cbLine.GetCurSel();
  SetControlLineInfo();
}

void CInputLiningUtility::OnSelchangeMethod()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // Stored in the site at once. The grid is rebuilt because both the heading of column 3 and the
  // link order cells depend on the method.
  pSite->m_nTypeCalcBM = m_cbMethod.GetCurSel();
  SetSectionGrid();
}

// Makes the section command current on the current site and gives it its limits, window and line.
// It returns null if the command could not be started or the current action is of another type. A
// caller that wants the command closed must call FinishAction itself.
CCmdActEarthWorkSec* CInputLiningUtility::StartEarthWorkSec()
{
  CCmdManage* pManage = StartActionOnSite(m_pStd, GetCurrentSite(), kCmdActionEarthWorkSec, "EarthWorkSec");
  auto* pAction = pManage ? dynamic_cast<CCmdActEarthWorkSec*>(pManage->GetCurAction()) : nullptr;
  if (!pAction)
    return nullptr;
  // The vertical range reaches 2 above the highest ground and 20 below the lowest design level:
  // with 50 and 30 the limits are 52 and 10.
  pAction->SetUpperLimit(GetMaxElevationOnToporaphic() + 2.0);
  pAction->SetLowerLimit(GetMinElevationOnDesigned() - 20.0);
  pAction->SetRenderWnd(m_pStd->GetRenderWnd());
  pAction->SetStationLine(GetAlignmentLineAt(GetDataStd(), m_nLine));
  return pAction;
}

void CInputLiningUtility::OnButtonCreate()
{
  if (ShowMessageBox(kCreateQuestion, kCreateCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
    return;
  // A field that cannot be read stops the work here, before a command is started with stale
  // numbers.
  if (!UpdateData(TRUE))
    return;
  // Line and site are checked before StartEarthWorkSec so that leaving early does not leave a
  // started command behind.
  const CLineInfo* pLine = GetAlignmentLineAt(GetDataStd(), m_nLine);
  if (!pLine || !GetCurrentSite())
    return;
  CCmdActEarthWorkSec* pAction = StartEarthWorkSec();
  if (!pAction)
    return;
  // Takes a station in millimetres and returns the point on the line in metres, with the planned
  // elevation as its z.
  const auto at = [pLine](double s)
  {
    const CDPoint xy = pLine->GetXyLine(s);
    return CVector(xy.x, xy.y, pLine->GetElevationPlanEl(s)) / kMmPerM;
  };
  std::vector<std::pair<CVector, CVector>> segments;
  std::vector<double> stations;
  // An unusable range or spacing yields no stations, so the loop body can rely on a positive
  // m_dSpacing.
  for (double dStation : GetEarthWorkStations(m_dStaStart, m_dStaEnd, m_dSpacing))
  {
    const double s = dStation * kMmPerM;
    const CVector p = at(s);
    // The direction of the line is taken from the chord to the point one spacing ahead. Its cross
    // product with the vertical is horizontal and at right angles to it: a line running along +x
    // gives a vector along -y, the right-hand side. A slope in the chord has no effect on the
    // result.
    CVector across = (at(s + m_dSpacing * kMmPerM) - p).Cross(CVector(0.0, 0.0, 1.0));
    // A chord without horizontal length gives no direction and could not be normalised. The
    // station is left out of both lists, so they stay paired.
    if (across.GetLength() < kStationTol)
      continue;
    // m_dWidth is measured to each side of the line: a value of 10 gives a segment 20 long.
    across = across.Normalized() * m_dWidth;
    segments.emplace_back(p + across, p - across);
    stations.push_back(dStation);
  }
  // segments[i] belongs to stations[i]; the two lists must have equal length and order.
  pAction->CreatePieceEarthWorkSec(segments, stations);
  pAction->FinishAction();
  // The grids are refilled after the command has finished, so that the new sections appear in
  // them.
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// ---- the grids ------------------------------------------------------------------------------------

void CInputLiningUtility::SetDataInit()
{
  SetSectionGrid();
  SetZoneGrid(m_GridEarth, kEarthZones, "토공 진동 구간명");
  SetZoneGrid(m_GridDrill, kDrillZones, "천공 진동 구간명");
}

void CInputLiningUtility::SetSectionGrid()
{
  // Without a site keys stays empty, n is 0 and only the heading row is made; the loops that use
  // pSite then do not run.
  CKsarObj* pSite = GetCurrentSite();
  CStringArray keys;
  if (pSite)
    pSite->GetArrKeyEarthWorkByIdx(keys);
  const bool bOccupied = pSite && pSite->m_nTypeCalcBM == 1;
  const int n = static_cast<int>(keys.GetSize());
  // The combo cells are given the address of this list, so it has to be a member that outlives the
  // call. It follows the order of keys, so a link order of 2 shows the name of the third section.
  m_arrSectionNames.RemoveAll();
  for (int i = 0; i < n; ++i)
    m_arrSectionNames.Add(pSite->GetTogong(keys[i])->m_strName);
  m_Grid.SetGridDefault(n + 1, 6, 1, 1);
  const char* kHeaders[] = {"No.",      "단면이름", "STA.(m)", bOccupied ? "단면점유폭" : "단면간격",
                            "연결순서", "Key"};
  // Column 5 has width 0: it hides each section's key, which GetSelectedSectionKey reads back to
  // find the section of a row.
  const int kWidths[] = {35, 70, 60, 60, 70, 0};
  for (int c = 0; c < 6; ++c)
  {
    m_Grid.AddCell(0, c, kHeaders[c]);
    m_Grid.SetColumnWidth(c, kWidths[c]);
  }
  for (int i = 0; i < n; ++i)
  {
    CKsarTogongDanmyun* pSec = pSite->GetTogong(keys[i]);
    const int r = i + 1;
    CString strNo;
    strNo.Format("%d", r);
    m_Grid.AddCell(r, 0, strNo);
    // The name, station and interval cells receive the addresses of the section's own fields, so
    // m_Grid.UpdateData(TRUE) writes edits straight into the section. The grid must be rebuilt
    // whenever sections are replaced.
    m_Grid.AddCell(r, 1, &pSec->m_strName);
    m_Grid.AddCell(r, 2, &pSec->m_dStation);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(r, 3, &pSec->m_dInterval);
    m_Grid.SetCellDec(3);
    // There is nothing to choose under the occupied-length method or for a section with a negative
    // link order; such a cell shows a dash instead of the combo.
    if (bOccupied || pSec->m_nLinkOrder < 0)
      m_Grid.AddCell(r, 4, CString("-"), GRID_FORMAT_DEFAULT, kReadOnly);
    else
      m_Grid.AddCell(r, 4, &pSec->m_nLinkOrder, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                     GRID_KIND_COMBO, &m_arrSectionNames);
    m_Grid.AddCell(r, 5, keys[i]);
  }
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  m_Grid.UpdateData(FALSE);
  // Done after SetGridEdit and UpdateData so that the dash cells end up read-only whatever those
  // calls set. The bit is added to the existing state, which keeps the other flags.
  for (int r = 1; r <= n; ++r)
    m_Grid.SetItemState(r, 4,
                        m_Grid.GetItemState(r, 4) | (m_Grid.GetTextMatrix(r, 4) == "-" ? GVIS_READONLY : 0));
  m_Grid.SetRedraw(TRUE);
}

void CInputLiningUtility::SetZoneGrid(CGridCtrlMng& grid, const char* pszItem, const char* pszHeader)
{
  const CKsarObj* pSite = GetCurrentSite();
  CStringArray names;
  // With no site or no zone list the grid is left as it is, not emptied.
  if (!pSite || !pSite->GetUsableZoneNames(pszItem, names))
    return;
  grid.SetGridDefault(static_cast<int>(names.GetSize()) + 1, 1, 1, 0);
  grid.AddCell(0, 0, pszHeader);
  grid.SetColumnWidth(0, 130);
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    grid.AddCell(static_cast<int>(i) + 1, 0, names[i]);
  grid.SetRedraw(TRUE);
}

// Gives the key of the focus row, or that of the first section when the focus is on the heading or
// outside the rows. The result is empty only if the grid has no section rows or the key cell read
// is itself empty.
CString CInputLiningUtility::GetSelectedSectionKey() const
{
  const int nRow = m_Grid.GetFocusCell().row;
  CString strKey = nRow >= 1 && nRow < m_Grid.GetRowCount() ? m_Grid.GetTextMatrix(nRow, 5) : CString();
  if (strKey.IsEmpty() && m_Grid.GetRowCount() > 1)
    strKey = m_Grid.GetTextMatrix(1, 5);
  return strKey;
}

CKsarTogongDanmyun* CInputLiningUtility::GetSelectedSection() const
{
  const CKsarObj* pSite = GetCurrentSite();
  // The result can be null, so callers test it before use.
  return pSite ? pSite->GetTogong(GetSelectedSectionKey()) : nullptr;
}

void CInputLiningUtility::SelectAndRedraw(CVxEntityObj* pEtt)
{
  // A null entity is accepted: nothing is selected, but the window is still redrawn, which also
  // shows an earlier deselection.
  if (pEtt)
    pEtt->SetSelection(TRUE);
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateWnd();
}

void CInputLiningUtility::OnSectionSelChanging(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // Takes the section at the focus cell as it stands when the notice arrives and deselects its
  // entity. OnSectionRowChanged then selects the one at the new row and redraws, so no redraw is
  // needed here.
  const CKsarTogongDanmyun* pSec = GetSelectedSection();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (CVxEntityObj* pEtt = pSec && pManage ? pManage->GetEtt(pSec->GetKeyEttEarthWork()) : nullptr)
    pEtt->SetSelection(FALSE);
}

void CInputLiningUtility::OnSectionRowChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const CKsarTogongDanmyun* pSec = GetSelectedSection();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (pSec && pManage && m_pStd->GetRenderWnd())
    SelectAndRedraw(pManage->GetEtt(pSec->GetKeyEttEarthWork()));
  // The preview shows the selected section, so it has to follow the row even when there is no
  // render window.
  DrawInputSkedraView(TRUE);
}

void CInputLiningUtility::OnCellChangedData(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // If the grid rejects the input, nothing is saved, renamed or redrawn.
  if (!m_Grid.UpdateData(TRUE))
    return;
  CKsarInputBaseDlg::SetDataSave();
  if (m_bRedrawOnCellChange)
    DrawInputSkedraView(TRUE);
  const CKsarTogongDanmyun* pSec = GetSelectedSection();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (CVxEntityObj* pEtt = pSec && pManage ? pManage->GetEtt(pSec->GetKeyEttEarthWork()) : nullptr)
  {
    // The name is kept twice, in the section and on its drawn entity; an edit in the grid reaches
    // the section first and is copied to the entity here.
    pEtt->SetLtName(pSec->m_strName);
    SelectAndRedraw(pEtt);
  }
  // Rebuilding renews m_arrSectionNames, so the link order combos offer a changed name.
  if (m_bShowDetail)
    SetSectionGrid();
}

CVxEntityObj* CInputLiningUtility::GetFocusZone(const CGridCtrlMng& grid, const char* pszItem) const
{
  const CKsarObj* pSite = GetCurrentSite();
  CPtrArray items;
  // Row 0 is the heading, so row 1 is item 0; a focus on the heading or nowhere gives a negative
  // index and a null result. The lookup relies on zone items coming in the same order as the names
  // shown by SetZoneGrid.
  const int nIndex = grid.GetFocusCell().row - 1;
  if (!pSite || !pSite->GetUsableZoneItems(pszItem, items) || nIndex < 0 || nIndex >= items.GetSize())
    return nullptr;
  return static_cast<CVxLtEntityItem*>(items[nIndex])->GetEntity();
}

void CInputLiningUtility::OnZoneChangedData(CGridCtrlMng& grid, const char* pszItem)
{
  CVxEntityObj* pEtt = GetFocusZone(grid, pszItem);
  if (!pEtt)
    return;
  const CString strName = grid.GetTextMatrix(grid.GetFocusCell().row, 0);
  // A name that cannot be stored is reported and the cell goes back to the entity's present name,
  // so grid and entity keep agreeing.
  if (const CString strRefused = UnstorableTextMessage(strName); !strRefused.IsEmpty())
  {
    AfxMessageBox(strRefused, MB_OK | MB_ICONWARNING);
    grid.SetTextMatrix(grid.GetFocusCell().row, 0, pEtt->GetLtName());
    return;
  }
  pEtt->SetLtName(strName);
  SelectAndRedraw(pEtt);
}

void CInputLiningUtility::OnZoneRowChanged(CGridCtrlMng& grid, const char* pszItem)
{
  // GetFocusZone may return null for the new row; SelectAndRedraw then only redraws.
  if (m_pStd && m_pStd->GetRenderWnd())
    SelectAndRedraw(GetFocusZone(grid, pszItem));
  DrawInputSkedraView(TRUE);
}

void CInputLiningUtility::OnEarthZoneChangedData(NMHDR*, LRESULT* pResult)
{
  OnZoneChangedData(m_GridEarth, kEarthZones);
  if (pResult)
    *pResult = 0;
}

void CInputLiningUtility::OnEarthZoneRowChanged(NMHDR*, LRESULT* pResult)
{
  OnZoneRowChanged(m_GridEarth, kEarthZones);
  if (pResult)
    *pResult = 0;
}

void CInputLiningUtility::OnDrillZoneChangedData(NMHDR*, LRESULT* pResult)
{
  OnZoneChangedData(m_GridDrill, kDrillZones);
  if (pResult)
    *pResult = 0;
}

void CInputLiningUtility::OnDrillZoneRowChanged(NMHDR*, LRESULT* pResult)
{
  OnZoneRowChanged(m_GridDrill, kDrillZones);
  if (pResult)
    *pResult = 0;
}

// ---- defaults and the quantity check ---------------------------------------------------------------------

void CInputLiningUtility::SetDataDefault()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // The loop points the manager at one site after another, so its present target is kept here and
  // put back after the loop.
  CObject* pTempBefore = pManage ? pManage->GetTemp() : nullptr;
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
  {
    CKsarObj* pSite = pData->GetTempObj(i);
    const BOOL bFirst = IsFirst(static_cast<LONG>(i));
    // The soil names and the sections' ground data are made on the site's first entry and on
    // Default only, so names the user changed survive every other opening.
    if (!pSite || (!bFirst && !m_bDefaultClicked))
      continue;
    // Comes before the section checks below, so a site without sections also gets its soil names
    // and is marked as entered, and its next opening is not taken as the first.
    pSite->SetDataDefaultSoilName();
    if (bFirst)
      pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
    CVxLtEntityItem* pItem = pSite->GetLtItemAt(kLtItemEarthWorkSection);
    // Defaulting needs sections, a manager to run the command and the tree item that holds the
    // section pieces.
    if (pSite->GetTogongSize() == 0 || !pManage || !pItem)
      continue;
    // Each site's sections are defaulted by a command on that site.
    pManage->SetTemp(pSite);
    pManage->StartAction(kCmdActionEarthWorkSec, "EarthWorkSec", 0);
    // The cast tells whether the section command really became current; if not, the site is
    // skipped.
    auto* pAction = dynamic_cast<CCmdActEarthWorkSec*>(pManage->GetCurAction());
    if (!pAction)
      continue;
    pAction->SetRenderWnd(m_pStd->GetRenderWnd());
    // Walks the pieces below the tree item. Children of another type or kind, and pieces whose key
    // finds no section, are passed over.
    for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
    {
      auto* pPiece = dynamic_cast<CSmartPieceEarthWorkSec*>(pChild);
      CKsarTogongDanmyun* pSec = pPiece && pPiece->GetEttKind() == kEttKindEarthworkSection
                                     ? pSite->GetTogong(pPiece->GetKeyData())
                                     : nullptr;
      if (!pSec)
        continue;
      // The section takes over the outline of its drawn piece before the ground data is matched to
      // that piece.
      pSec->SetBoundary(pPiece->GetBoundary());
      pAction->SyncAnalysisGroundInfo(*pPiece);
      CStringArray names;
      CVectorArray points;
      // A base point within 0.1 of the origin counts as not set and takes the first data point;
      // one at (5, 0, 0) is kept. The count test ensures there is a first point to read.
      if (pSec->GetDataInfo(names, points) > 0 && pSec->m_vBasePoint.GetLength() <= 0.1)
        pSec->m_vBasePoint = points.GetAt(0);
    }
    // Link numbers are given once all pieces of the site have been handled, as they concern the
    // sections as a set.
    pAction->SetLinkNumAll();
    pAction->FinishAction();
  }
  if (pManage)
    pManage->SetTemp(pTempBefore);
  if (CKsarOutBMStd* pOutBM = m_pStd ? m_pStd->GetOutBMStd() : nullptr)
  {
    // CheckBMData returns without doing anything if the current site has no quantity object, so
    // the objects are made before it is called.
    if (quantity_entry::GetTempOutBMObjSize(pOutBM) == 0)
      quantity_entry::MakeTmpOutBMObj(pOutBM);
    // Zero suppresses the closing message, since the user did not ask for this check.
    CheckBMData(0);
  }
}

// Makes the missing quantity data for the current site, one section at a time, with a progress
// bar. It does nothing without a site, a quantity object or sections in need; a nonzero
// bShowMessage reports the number at the end.
void CInputLiningUtility::CheckBMData(int bShowMessage)
{
  CKsarObj* pSite = GetCurrentSite();
  CKsarOutBMObj* pOutBMObj =
      pSite ? quantity_entry::GetTempOutBMObj(m_pStd->GetOutBMStd(), m_pStd->m_nCurTempObj) : nullptr;
  if (!pOutBMObj)
    return;
  CStringArray keys;
  const INT_PTR n = pSite->GetNeedClacBMData(keys);
  // Leaves before the progress bar is started, and keeps n out of the division below when it is 0.
  if (n == 0)
    return;
  CVxHostProgressBar progress;
  progress.Start("수량 데이터 생성 중...");
  // Counts from 1 so that the bar ends at 100: three sections give 33, 66 and 100. The key index
  // is therefore i - 1.
  for (INT_PTR i = 1; i <= n; ++i)
  {
    if (CKsarTogongDanmyun* pSec = pSite->GetTogong(keys[i - 1]))
      quantity_entry::CheckBMData(pOutBMObj, pSec);
    CString strText;
    strText.Format("수량 데이터 생성 중...[%d/%d]", static_cast<int>(i), static_cast<int>(n));
    progress.SetPos(static_cast<LONG>(i * 100 / n), strText);
  }
  progress.Stop();
  if (bShowMessage)
  {
    CString strMessage;
    strMessage.Format("%d 토공단면이 추가 되었습니다.  그룹트리의 [토공단면]에서 확인할 수 있습니다.",
                      static_cast<int>(n));
    AfxMessageBox(strMessage, MB_OK);
  }
}

// ---- commands, Apply and the preview ---------------------------------------------------------------------

void CInputLiningUtility::ExecuteActionAA()
{
  // Unlike OnButtonCreate and OnButtonApply, this leaves the command running after it has been
  // started.
  StartEarthWorkSec();
}

BOOL CInputLiningUtility::IsValidCommandBB() const
{
  // The command needs the tree item for earthwork zones; a site without it, or no site, makes the
  // command unavailable.
  const CKsarObj* pSite = GetCurrentSite();
  return pSite && pSite->GetLtItemAt(kLtItemEarthZone) ? TRUE : FALSE;
}

BOOL CInputLiningUtility::IsValidCommandCC() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite && pSite->GetLtItemAt(kLtItemDrillZone) ? TRUE : FALSE;
}

void CInputLiningUtility::ExecuteActionBB()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionEarthVibration, "EarthWorkOscillation");
}

void CInputLiningUtility::ExecuteActionCC()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionDrillVibration, "PunchingOscillation");
}

void CInputLiningUtility::OnButtonApply()
{
  // The command is started and finished at once, with no pieces created in between. The base Apply
  // runs even if it could not be started.
  if (CCmdActEarthWorkSec* pAction = StartEarthWorkSec())
    pAction->FinishAction();
  CKsarInputBaseDlg::OnButtonApply();
}

void CInputLiningUtility::DrawInputSkedraView(BOOL bZoom)
{
  if (!m_pStd || !m_pView || !m_pView->GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_pView->GetSkedra();
  // Cleared before the site is checked, so a site without sections leaves an empty preview and not
  // the previous drawing.
  pCanvas->ClearEtt(1, 0);
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite || pSite->GetTogongSize() == 0)
    return;
  const CString strKey = GetSelectedSectionKey();
  // A hidden view or an empty key skips only the drawing of the section; the base call at the end
  // still runs.
  if (m_pView->IsWindowVisible() && !strKey.IsEmpty())
  {
    pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    // Becomes 1 when the current site has no quantity object, telling the drawing call that there
    // are no quantities to use.
    const LONG nNoQuantity =
        quantity_entry::GetTempOutBMObj(m_pStd->GetOutBMStd(), m_pStd->m_nCurTempObj) ? 0 : 1;
    // The section is drawn on a child canvas and then added to the main one, whose dimension scale
    // has been set beforehand.
    CSkedra child(pCanvas);
    drawing_entry::DrawTogongSection(m_pStd->GetOptionStd(), GetDataStd(), m_pStd->GetDBDataStd(), &child,
                                     m_pStd->m_nCurTempObj, strKey, nNoQuantity);
    *pCanvas << child;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
