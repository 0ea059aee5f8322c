// The standard-sheet page: its tree, the settings grid with the DXF files and the placement grid.
#include "Pages/DrawingOptionPyojun.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/OptionIds.h"

#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Text/CommaText.h"
#include "Window/MessageMap.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr LPCTSTR kSheetKeys[] = {
  "DESIGN", "PLAN", "DANMYUN", "DXFIN", "NOTES", "STEELBM", "ANCHORDIG", "PILEDIG", "MIDPILEDIG",
  "ANCHORTOTAL", "ANCHORBM",
};
constexpr int kFirstPathRow = 6;
constexpr int kPlaceColumns = 4;
// clang-format on

CString LevelKey(LONG i)
{
  CString key;
  key.Format("%d단", static_cast<int>(i) + 1);
  return key;
}

// The texts of rows 1 to nRows - 1, columns 1 to nCols - 1, of a grid.
std::vector<std::vector<CString>> CellTexts(const CGridCtrl& grid)
{
  std::vector<std::vector<CString>> texts;
  for (int r = 1; r < grid.GetRowCount(); ++r)
  {
    std::vector<CString>& row = texts.emplace_back();
    for (int c = 1; c < grid.GetColumnCount(); ++c)
      row.push_back(grid.GetTextMatrix(r, c));
  }
  return texts;
}

// Puts such texts back into the rows that still exist.
void RestoreCellTexts(CGridCtrl& grid, const std::vector<std::vector<CString>>& texts, int nLastRow)
{
  for (int r = 1; r <= nLastRow && r < grid.GetRowCount() && r <= static_cast<int>(texts.size()); ++r)
    for (int c = 1; c < grid.GetColumnCount() && c <= static_cast<int>(texts[r - 1].size()); ++c)
      grid.SetTextMatrix(r, c, texts[r - 1][c - 1]);
}
} // namespace

const CMessageMap* CDrawingOptionPyojun::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDrawingOptionPyojun>(COptionBase::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_OPTION_GRID, &CDrawingOptionPyojun::OnSettingChanged)
          .OnNotify(GVN_BEGINLABELEDIT, IDC_OPTION_GRID_SECOND, &CDrawingOptionPyojun::OnPlaceEditStart)
          .Build();
  return &map;
}

CDrawingOptionPyojun::CDrawingOptionPyojun() : COptionBase(IDD_OPTION_PYOJUN, kPageIndex)
{
  RegisterOptionTemplate(IDD_OPTION_PYOJUN, "표준도", 350,
                         {{IDC_OPTION_TREE, DialogItemKind::Tree, 1, 2, 123, 322},
                          {IDC_OPTION_GRID, DialogItemKind::Grid, 128, 2, 221, 162},
                          {IDC_OPTION_GRID_SECOND, DialogItemKind::Grid, 128, 169, 221, 155}});
}

void CDrawingOptionPyojun::DoDataExchange(CDataExchange* pDX)
{
  COptionBase::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_OPTION_GRID, m_GridSetting);
  DDX_GridControl(pDX, IDC_OPTION_GRID_SECOND, m_GridPlace);
}

void CDrawingOptionPyojun::OnStructureChanged()
{
  m_arrTarget.RemoveAll();
  m_arrTarget.Add("평면도");
  if (const CKsarObj* pSite = GetSite())
    for (LONG i = 0; i < pSite->GetDesignSecSize(); ++i)
      if (const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i))
        m_arrTarget.Add(pSection->m_strSectionName);
}

void CDrawingOptionPyojun::InitTree()
{
  BeginTree();
  if (COutDrawingOptionData* p = GetRecord())
  {
    AddGroup("도면 출력");
    AddFlagChecks(kStandardItems, p->m_dwStandard, kSheetKeys);
    AddGroup("평면도 출력옵션");
    const CKsarObj* pSite = GetSite();
    const LONG nLevels = pSite ? pSite->GetSizeDataSppStep() : 0;
    if (pSite && p->m_arrPlanLevel.GetSize() != nLevels)
    {
      p->m_arrPlanLevel.RemoveAll();
      for (LONG i = 0; i < nLevels; ++i)
        p->m_arrPlanLevel.Add(1.0);
    }
    for (INT_PTR i = 0; i < p->m_arrPlanLevel.GetSize(); ++i)
    {
      const CString key = LevelKey(static_cast<LONG>(i));
      AddCheck(key, "\t" + key, static_cast<int>(*p->m_arrPlanLevel[i]) != 0);
    }
  }
  EndTree();
}

std::vector<COptionGridRow> CDrawingOptionPyojun::GetSettingRows()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return {};
  return {ScaleRow("기본 스케일", p->m_dScaleStandard, "%.f"),
          ScaleRow("평면도 스케일", p->m_dScaleStdPlan, "%.f"),
          ScaleRow("단면도 스케일", p->m_dScaleStdSection, "%.f"),
          RealRow("사보강재절단길이(mm)", p->m_dBraceCutLength, "%.f")};
}

void CDrawingOptionPyojun::InitGrid()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
  {
    m_GridSetting.DeleteAllItems();
    m_GridPlace.DeleteAllItems();
    return;
  }
  const int n = static_cast<int>(p->m_arrDxfPath.GetSize());
  m_GridSetting.SetRedraw(FALSE);
  SetupGrid(m_GridSetting, n + kFirstPathRow, 2);
  m_fileCells.Clear();
  CRect client;
  m_GridSetting.GetClientRect(&client);
  m_GridSetting.SetColumnWidth(0, client.Width() * 4 / 10);
  m_GridSetting.SetColumnWidth(1, client.Width() - client.Width() * 4 / 10);
  FillOptionRows(m_GridSetting, GetSettingRows());
  CString count;
  count.Format("%d", n);
  m_GridSetting.AddCell(kRowFileCount, 0, "외부 Dxf파일 수");
  m_GridSetting.AddCell(kRowFileCount, 1, count);
  for (int k = 0; k < n; ++k)
  {
    CString label;
    label.Format("Dxf File Path-%d", k + 1);
    m_GridSetting.AddCell(kFirstPathRow + k, 0, label);
    m_fileCells.Add(m_GridSetting, kFirstPathRow + k, 1, p->m_arrDxfPath[k]);
  }
  m_GridSetting.UpdateData(FALSE);
  m_GridSetting.SetRedraw(TRUE);
  FillPlaceGrid();
}

void CDrawingOptionPyojun::FillPlaceGrid()
{
  COutDrawingOptionData& r = *GetRecord();
  r.m_arrDxfPos.Resize(r.m_arrDxfPath.GetSize());
  const int nCount = static_cast<int>(r.m_arrDxfPos.GetSize());
  m_GridPlace.SetRedraw(FALSE);
  SetupGrid(m_GridPlace, nCount + 1, kPlaceColumns, FALSE);
  CRect client;
  m_GridPlace.GetClientRect(&client);
  const int cxFirst = client.Width() / 10;
  m_GridPlace.SetColumnWidth(0, cxFirst);
  for (int c = 1; c < kPlaceColumns; ++c)
    m_GridPlace.SetColumnWidth(c, client.Width() * 3 / 10);
  const LPCTSTR headings[kPlaceColumns] = {"NO.", "위치", "x", "y"};
  for (int c = 0; c < kPlaceColumns; ++c)
    m_GridPlace.AddCell(0, c, headings[c]);
  for (int i = 1; i <= nCount; ++i)
  {
    const CVector& pos = *r.m_arrDxfPos[i - 1];
    const int z = static_cast<int>(pos.z);
    m_GridPlace.AddCell(i, 0, GetStringComma(i));
    m_GridPlace.AddCell(i, 1, z >= 0 && z < m_arrTarget.GetSize() ? m_arrTarget[z] : CString());
    m_GridPlace.SetCellType(i, 1, GRID_KIND_COMBO);
    CString x, y;
    x.Format("%.3f", pos.x);
    y.Format("%.3f", pos.y);
    m_GridPlace.AddCell(i, 2, x);
    m_GridPlace.AddCell(i, 3, y);
  }
  m_GridPlace.SetRedraw(TRUE);
}

void CDrawingOptionPyojun::OnPlaceEditStart(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (pNotify->iColumn == 1 && pNotify->iRow > 0)
    m_GridPlace.SetComboString(pNotify->iRow, 1, m_arrTarget);
  *pResult = 0;
}

void CDrawingOptionPyojun::OnSettingChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
  *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  COutDrawingOptionData* p = GetRecord();
  if (!p || pNotify->iRow != kRowFileCount)
    return;
  const COptionRowRule rule{"외부 Dxf파일 수", OptionRowKind::Count, 0, kMaxDxfFiles};
  double value = 0.0;
  CString message;
  if (!CheckOptionRow(rule, m_GridSetting.GetTextMatrix(kRowFileCount, 1), value, message))
    return; // refused when the page is left
  // The path list takes the new count at once, from the paths as typed; the other typed
  // entries are shown again as they were.
  const auto settings = CellTexts(m_GridSetting);
  const auto places = CellTexts(m_GridPlace);
  const int nOld = static_cast<int>(p->m_arrDxfPath.GetSize());
  const int nNew = static_cast<int>(value);
  CStringArray paths;
  for (int k = 0; k < nNew; ++k)
    paths.Add(k < nOld ? m_GridSetting.GetTextMatrix(kFirstPathRow + k, 1) : CString());
  p->m_arrDxfPath.Copy(paths);
  InitGrid();
  RestoreCellTexts(m_GridSetting, settings, kRowFileCount - 1);
  RestoreCellTexts(m_GridPlace, places, std::min(nOld, nNew));
}

BOOL CDrawingOptionPyojun::CheckEntries()
{
  if (!GetRecord())
    return TRUE;
  if (!CheckOptionRows(m_GridSetting, GetSettingRows()))
    return FALSE;
  double value = 0.0;
  CString message;
  const COptionRowRule countRule{"외부 Dxf파일 수", OptionRowKind::Count, 0, kMaxDxfFiles};
  if (!CheckOptionRow(countRule, m_GridSetting.GetTextMatrix(kRowFileCount, 1), value, message))
    return RefuseOptionCell(m_GridSetting, kRowFileCount, 1, message);
  for (int r = kFirstPathRow; r < m_GridSetting.GetRowCount(); ++r)
  {
    message = UnstorableTextMessage(m_GridSetting.GetTextMatrix(r, 1));
    if (!message.IsEmpty())
      return RefuseOptionCell(m_GridSetting, r, 1, message);
  }
  const COptionRowRule offsetRule{"x, y", OptionRowKind::Real};
  for (int r = 1; r < m_GridPlace.GetRowCount(); ++r)
    for (int c : {2, 3})
      if (!CheckOptionRow(offsetRule, m_GridPlace.GetTextMatrix(r, c), value, message))
        return RefuseOptionCell(m_GridPlace, r, c, message);
  return TRUE;
}

void CDrawingOptionPyojun::SetDataSave()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return;
  p->m_dwStandard = TickedFlags(kStandardItems);
  p->m_arrPlanLevel.RemoveAll();
  if (const CKsarObj* pSite = GetSite())
    for (LONG i = 0; i < pSite->GetSizeDataSppStep(); ++i)
      p->m_arrPlanLevel.Add(IsTicked(LevelKey(i)) ? 1.0 : 0.0);
  SaveOptionRows(m_GridSetting, GetSettingRows());
  p->m_arrDxfPath.RemoveAll();
  for (int r = kFirstPathRow; r < m_GridSetting.GetRowCount(); ++r)
    p->m_arrDxfPath.Add(m_GridSetting.GetTextMatrix(r, 1));
  p->m_arrDxfPos.RemoveAll();
  for (int r = 1; r < m_GridPlace.GetRowCount(); ++r)
  {
    INT_PTR z = 0;
    while (z < m_arrTarget.GetSize() && m_arrTarget[z] != m_GridPlace.GetTextMatrix(r, 1))
      ++z;
    CVector pos;
    CheckRealEntry(m_GridPlace.GetTextMatrix(r, 2), pos.x);
    CheckRealEntry(m_GridPlace.GetTextMatrix(r, 3), pos.y);
    pos.z = static_cast<double>(z);
    p->m_arrDxfPos.Add(pos);
  }
}

void CDrawingOptionPyojun::OnDefault()
{
  if (COutDrawingOptionData* p = GetRecord())
    p->DefaultDrawingOptionPyojun();
}
