// The wale page: its template, the wale table of the current wall with its save, the wale
// recommendation and entities, the cut-back, one section for all wales and the connected wales.
#include "StructureLayout/InputLayoutWale.h"

#include "InputNumber.h"
#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "MemberTypeEntry.h"
#include "ProjectSetup/InputBasePlan.h"
#include "ProjectSetup/TemplateItem.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdActBase.h"
#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SmartMemberEntity.h"
#include "Commands/SupportLevelEntities.h"
#include "Commands/SupportPlacement.h"
#include "Commands/WaleEntity.h"
#include "Controls/ControlExchange.h"
#include "Controls/SpinButtonCtrl.h"
#include "Grid/GridNotify.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "VxHostProgressBar.h"
#include "SmartEntity.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
const CSize kPageSize{520, 220};
// Header and body rows share this height; SetDataInit applies it to the whole grid.
constexpr int kRowHeight = 20;
constexpr int kColsPerStretch = 6;
// Widths and headers are indexed by the kCol constants below. The narrow sixth column holds the
// select button.
constexpr int kStretchColWidths[kColsPerStretch] = {80, 80, 60, 80, 140, 16};
// The last two headers carry the same text on purpose: the type cell and its button share one
// merged header, and OnButtonClickGrid and OnButtonSameType recognise the column by the text
// "Type". Changing it here means changing both handlers.
constexpr const char* kStretchHeaders[kColsPerStretch] = {"이격(m)", "길이(m)", "단수", "간격(mm)", "Type", "Type"};
constexpr int kColStart = 0, kColLength = 1, kColLayers = 2, kColGap = 3, kColType = 4, kColButton = 5;
// Stands for a beam count of zero in the table; LayersText writes it and SetDataSave reads it back
// as 0.
constexpr const char* kNoLayers = "NONE";
constexpr LONG kActionMergeWale = 10061;
constexpr LONG kActionCreateWale = 10086;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutWale::IDD;
  t.strCaption = "띠장 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  const struct
  {
    UINT nID;
    DialogItemKind kind;
    const char* pszCaption;
    int cx;
  } top[] = {{IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", 100},
             {IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "", 10},
             {IDC_STATIC, DialogItemKind::StaticLeft, "흙막이벽", 35},
             {IDC_WALE_WALL, DialogItemKind::ComboBox, "", 80},
             {IDC_WALE_WALL_SPIN, DialogItemKind::Spin, "", 10}};
  // Running left edge: after an item is placed it moves on by the item's width plus the gap, so
  // changing one width shifts the items to its right.
  int nLeft = kTemplateMargin;
  for (const auto& item : top)
  {
    // The combo boxes need the list style and a scroll bar; the spins and the label take no extra
    // style.
    const DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
    layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
                 CRect(nLeft, nTop, nLeft + item.cx, nTop + kTemplateButtonHeight));
    nLeft += item.cx + kTemplateGap;
  }
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  // The button row is measured up from the bottom of the area, and the grid then takes the height
  // left between the top row and these buttons.
  const int nButtonsTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop + kTemplateButtonHeight + kTemplateGap, nRight,
                     nButtonsTop - kTemplateGap));
  const struct
  {
    UINT nID;
    const char* pszCaption;
    int cx;
  } buttons[] = {{IDC_WALE_RECOMMEND_WALL, "개별 흙막이벽 권고안", 80},
                 {IDC_WALE_SAME_TYPE, "강종 동일적용", 60},
                 {IDC_WALE_CUTBACK, "띠장 연결부 정리", 70},
                 {IDC_WALE_SHOW_CONNECTED, "연결된 띠장 확인", 70},
                 {IDC_WALE_SEPARATE, "연결된 띠장 분리", 70},
                 {IDC_WALE_AA, "띠장합치기(AA)", 60},
                 {IDC_INPUT_BUTTON_BB, "측면파일기준생성(BB)", 80}};
  nLeft = kTemplateMargin;
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nButtonsTop, nLeft + b.cx, nButtonsTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The catalogue section of the name; null for a name the catalogue does not know (its lookup then
// gives a section without depth).
const CDBMatBeam* FindSection(CKsarDBDefault* pDB, const CString& strName)
{
  const CDBMatBeam* pSection = pDB ? pDB->SetCalcData(0, strName) : nullptr;
  // A null result makes both callers leave the wale's present section as it is.
  return pSection && pSection->m_dH > 0.0 ? pSection : nullptr;
}

// A count of 2 gives "2"; zero or a negative count gives "NONE", so the text matches an entry of
// LayerChoices for counts up to 2.
CString LayersText(int nLayers)
{
  if (nLayers <= 0)
    return kNoLayers;
  CString s;
  s.Format("%d", nLayers);
  return s;
}

const CStringArray& LayerChoices()
{
  // Static because the grid cells are given the address of this array, which therefore has to
  // outlive the SetDataInit call that builds the table. It is filled once, on first use.
  static const CStringArray choices = []
  {
    CStringArray a;
    a.Add("1");
    a.Add("2");
    a.Add(kNoLayers);
    return a;
  }();
  return choices;
}

// The level's wales of the wall, by start distance.
std::vector<CString> WalesOfWall(const CKsarSppStep& step, const CString& strWall)
{
  // Keys without a wale and wales of another wall are dropped here, which is why SetDataInit can
  // use GetWale on a returned key without a null check.
  CStringList keys;
  step.GetSortedWaleKeyArray(keys, strWall);
  std::vector<CString> out;
  for (POSITION pos = keys.GetHeadPosition(); pos;)
  {
    const CString strKey = keys.GetNext(pos);
    if (const CKsarWale* pWale = step.GetWale(strKey); pWale && pWale->GetKeyRWall() == strWall)
      out.push_back(strKey);
  }
  return out;
}

} // namespace

const CMessageMap* CInputLayoutWale::GetThisMessageMap()
{
  // Built once on the first call and chained to the base dialog's map, so messages not listed here
  // still reach the base handlers.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutWale>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_WALE_WALL, &CInputLayoutWale::OnSelchangeWall)
          .OnNotify(UDN_DELTAPOS, IDC_WALE_WALL_SPIN, &CInputLayoutWale::OnDeltaposSpinWall)
          .OnNotify(GVN_BUTTONCLICK, IDC_INPUT_GRID, &CInputLayoutWale::OnButtonClickGrid)
          .OnBnClicked(IDC_WALE_RECOMMEND_WALL, &CInputLayoutWale::OnButtonRecommendWall)
          .OnBnClicked(IDC_WALE_SAME_TYPE, &CInputLayoutWale::OnButtonSameType)
          .OnBnClicked(IDC_WALE_CUTBACK, &CInputLayoutWale::OnButtonCutback)
          .OnBnClicked(IDC_WALE_SHOW_CONNECTED, &CInputLayoutWale::OnButtonShowConnected)
          .OnBnClicked(IDC_WALE_SEPARATE, &CInputLayoutWale::OnButtonSeparate)
          .OnBnClicked(IDC_WALE_AA, &CInputLayoutWale::ExecuteActionAA)
          .OnBnClicked(IDC_INPUT_BUTTON_BB, &CInputLayoutWale::ExecuteActionBB)
          .Build();
  return &map;
}

CInputLayoutWale::CInputLayoutWale() : CKsarInputBaseDlg(IDD)
{
  // The base constructor gets just the template's id; the template itself must be registered
  // before a window is created from that id.
  RegisterTemplate();
}

void CInputLayoutWale::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_WALE_WALL, m_cbWall);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

void CInputLayoutWale::OnPreInitDialog()
{
  // Tied to opposite corners, the grid absorbs a change of the page size, while the check box
  // keeps to the top right and the buttons to the bottom left.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_WALE_SAME_TYPE, IDC_WALE_CUTBACK, IDC_WALE_RECOMMEND_WALL, IDC_WALE_SHOW_CONNECTED,
                   IDC_WALE_SEPARATE, IDC_WALE_AA, IDC_INPUT_BUTTON_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  LoadPage();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
}

// Null without a site or when the index lies outside the wall list. That includes a site without
// walls, where index 0 is already past the end, so callers test the result.
CKsarRetainingWall* CInputLayoutWale::GetCurrentWall() const
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || m_nWallIndex < 0 || m_nWallIndex >= m_arrKeyWall.GetSize())
    return nullptr;
  return pSite->GetRetainingWall(m_arrKeyWall[m_nWallIndex]);
}

void CInputLayoutWale::Repaint()
{
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

// ---- the table ------------------------------------------------------------------------------------

void CInputLayoutWale::SetGridData()
{
  // Keys and combo entries are refilled together in the same order: combo entry i is the wall
  // m_arrKeyWall[i]. GetCurrentWall relies on this when it uses the selected index on the key
  // array.
  const CKsarObj* pSite = GetCurrentSite();
  CInputBasePlan::GetArrKeyRetainingWallByName(pSite, this, m_arrKeyWall);
  m_cbWall.ResetContent();
  for (INT_PTR i = 0; pSite && i < m_arrKeyWall.GetSize(); ++i)
    m_cbWall.AddString(pSite->GetRetainingWall(m_arrKeyWall[i])->GetWallName());
  // The list may have become shorter since the last fill: with three walls left, index 3 falls
  // back to 0.
  if (m_nWallIndex >= m_arrKeyWall.GetSize())
    m_nWallIndex = 0;
  m_cbWall.SetCurSel(m_nWallIndex);
}

// Rebuilds the table from the stored wales, one row per level and six columns per stretch. The
// editable cells are bound to the entries of m_cells, which SetDataSave later writes back to the
// wales.
void CInputLayoutWale::SetDataInit()
{
  SetGridData();
  const CKsarObj* pSite = GetCurrentSite();
  const CKsarRetainingWall* pWall = GetCurrentWall();
  if (!pSite || !pWall)
    return;
  const CString strWall = pWall->GetKey();
  const std::vector<CKsarSppStep*> levels = GetLevelsInOrder(*pSite);
  std::vector<std::vector<CString>> wales;
  // The table is as wide as the larger of the wall's own block count and the highest number of
  // wales on a level. With a block count of 2 and levels holding 1 and 3 wales it gets 3
  // stretches, hence 3 * 6 + 2 = 20 columns.
  int nStretch = static_cast<int>(pWall->GetMaxWaleBlock());
  for (const CKsarSppStep* pStep : levels)
  {
    wales.push_back(WalesOfWall(*pStep, strWall));
    nStretch = std::max(nStretch, static_cast<int>(wales.back().size()));
  }
  m_cells.clear();
  // The grid keeps pointers into these entries, so the vector must not reallocate while rows are
  // added. Levels times stretches is the upper bound of the entries pushed below; raise it if more
  // are ever added.
  m_cells.reserve(levels.size() * static_cast<size_t>(nStretch));
  // Two header rows come first, so level i sits in row i + 2.
  const int nRows = static_cast<int>(levels.size()) + 2;
  const int nCols = kColsPerStretch * nStretch + 2;
  m_Grid.SetGridDefault(nRows, nCols, 2, 1, 1, 0);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  // The same text goes into both header rows so that the two cells can be merged into one further
  // down.
  m_Grid.AddCell(0, 0, "지보단수");
  m_Grid.AddCell(1, 0, "지보단수");
  m_Grid.AddCell(0, 1, "띠장구간");
  m_Grid.AddCell(1, 1, "띠장구간");
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, 80);
  for (int k = 0; k < nStretch; ++k)
  {
    CString strStretch;
    strStretch.Format("%d구간", k + 1);
    for (int j = 0; j < kColsPerStretch; ++j)
    {
      // Two leading columns, then six per stretch: the type (j = 4) of the second stretch (k = 1)
      // is column 2 + 6 + 4 = 12.
      const int c = 2 + kColsPerStretch * k + j;
      m_Grid.AddCell(0, c, strStretch);
      m_Grid.AddCell(1, c, kStretchHeaders[j]);
      m_Grid.SetColumnWidth(c, kStretchColWidths[j]);
    }
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (size_t i = 0; i < levels.size(); ++i)
  {
    const int r = static_cast<int>(i) + 2;
    const CKsarSppStep& step = *levels[i];
    CString s;
    // Steps count from zero but are shown from one.
    s.Format("%d단", static_cast<int>(step.GetStep() + 1));
    m_Grid.AddCell(r, 0, s);
    const LONG nWales = step.GetWaleSize(strWall);
    s.Format("%d", static_cast<int>(nWales));
    m_Grid.AddCell(r, 1, nWales > 0 ? s : CString(kNoLayers));
    m_Grid.SetItemState(r, 1, GVIS_READONLY);
    m_Grid.SetItemBkColour(r, 1, kTailColour);
    for (int k = 0; k < nStretch; ++k)
    {
      const int c = 2 + kColsPerStretch * k;
      // This level has fewer wales than the table has stretches. The six cells are blanked and
      // locked, and no m_cells entry is made, so the save has nothing to write for them.
      if (k >= static_cast<int>(wales[i].size()))
      {
        for (int j = 0; j < kColsPerStretch; ++j)
        {
          m_Grid.AddCell(r, c + j, CString());
          m_Grid.SetItemState(r, c + j, GVIS_READONLY);
          m_Grid.SetItemBkColour(r, c + j, kTailColour);
        }
        continue;
      }
      const CKsarWale* pWale = step.GetWale(wales[i][static_cast<size_t>(k)]);
      // The table shows a length where the wale holds two distances: a start of 2.0 and an end of
      // 7.5 give 5.5. The step and wale keys are kept along with the values so that the save can
      // find the wale again.
      m_cells.push_back({step.GetKey(), wales[i][static_cast<size_t>(k)], pWale->GetDistStt().x,
                         pWale->GetDistEnd().x - pWale->GetDistStt().x, LayersText(pWale->GetBeamCount()),
                         pWale->GetBeamSpace(), pWale->GetStrWaleType()});
      CWaleCell& cell = m_cells.back();
      // The cell gets the address of the value, not a copy; UpdateData(TRUE) in SetDataSave brings
      // the user's edits back through it.
      m_Grid.AddCell(r, c + kColStart, &cell.dStart);
      m_Grid.SetCellDec(3);
      m_Grid.AddCell(r, c + kColLength, &cell.dLength);
      m_Grid.SetCellDec(3);
      m_Grid.AddCell(r, c + kColLayers, &cell.strLayers, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                     &LayerChoices());
      m_Grid.AddCell(r, c + kColGap, &cell.dGap);
      m_Grid.SetCellDec(3);
      // A spacing has a meaning just between two beams, so for other counts the cell is locked.
      // Choosing 2 layers opens it, because OnCellChangedData rebuilds the table after the save.
      if (pWale->GetBeamCount() == 2)
        m_Grid.SetItemBkColour(r, c + kColGap, kEditColour);
      else
      {
        m_Grid.SetItemState(r, c + kColGap, GVIS_READONLY);
        m_Grid.SetItemBkColour(r, c + kColGap, kTailColour);
      }
      m_Grid.AddCell(r, c + kColType, &cell.strType);
      m_Grid.AddCell(r, c + kColButton, &m_strButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON);
    }
  }
  m_Grid.SetMergeRow(0, 1, 0);
  m_Grid.SetMergeRow(0, 1, 1);
  // The stretch title spans its six columns, and the type header covers the type cell and the
  // button beside it.
  for (int k = 0; k < nStretch; ++k)
  {
    const int c = 2 + kColsPerStretch * k;
    m_Grid.SetMergeCol(0, c, c + kColsPerStretch - 1);
    m_Grid.SetMergeCol(1, c + kColType, c + kColButton);
  }
  // Done after the cells are bound, to show the values of m_cells in them.
  m_Grid.UpdateData(FALSE);
  m_Grid.SetRedraw(TRUE);
}

// Takes the edits from the grid into m_cells, checks them, writes them to the wales and finally
// lets the wales with a new section be set on the wall face again.
void CInputLayoutWale::SetDataSave()
{
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  const CKsarObj* pSite = GetCurrentSite();
  CKsarDBDataStd* pDBStd = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = pDBStd ? pDBStd->m_pDBDefault.get() : nullptr;
  if (!pSite || !pDB || !GetCurrentWall())
    return;
  // The lengths are checked in a pass of their own before any wale is touched, so one length of
  // zero or less rejects the whole table and not half of it. SetDataInit then brings the stored
  // values back.
  for (const CWaleCell& cell : m_cells)
    if (cell.dLength <= 0.0)
    {
      AfxMessageBox(kLengthMessage, MB_OK | MB_ICONWARNING);
      RefuseSave();
      SetDataInit();
      return;
    }
  std::vector<CWaleSectionChange> changes;
  for (const CWaleCell& cell : m_cells)
  {
    // The wale is looked up again by its keys rather than through a kept pointer; an entry whose
    // level or wale no longer exists is skipped.
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(cell.strStep);
    CKsarWale* pWale = pStep ? pStep->GetWale(cell.strWale) : nullptr;
    if (!pWale)
      continue;
    // Only the distance along the wall is edited, so y and z come from the stored start. The end
    // is derived from the start and the length: 2.0 and 5.5 put it at 7.5, with the start's y and
    // z.
    CVector vStt = pWale->GetDistStt();
    vStt.x = cell.dStart;
    pWale->SetDistStt(vStt);
    pWale->SetLength(cell.dLength);
    pWale->SetDistEnd(CVector(vStt.x + cell.dLength, vStt.y, vStt.z));
    // Stays 0 for "NONE", which is the count that LayersText turns back into that word.
    LONG nLayers = 0;
    if (cell.strLayers != kNoLayers)
      ParseInputInteger(cell.strLayers, nLayers);
    pWale->SetBeamCount(static_cast<int>(nLayers));
    pWale->SetBeamSpace(cell.dGap);
    // A name that the catalogue does not know leaves the section alone and adds no change, while
    // the distances and layers of that entry are still saved.
    if (const CDBMatBeam* pSection = FindSection(pDB, cell.strType))
      changes.push_back(SetWaleSection(*pWale, *pSection));
  }
  // Called once after the loop, when the new sections are all in place, with the old depths
  // collected on the way.
  SetWalesOnFace(changes);
  CKsarInputBaseDlg::SetDataSave();
}

CWaleSectionChange CInputLayoutWale::SetWaleSection(CKsarWale& wale, const CDBMatBeam& section)
{
  // The old depth must be read before the next line overwrites the section. Going from a depth of
  // 300 to 350, the change holds 300 and the wale 350, and the face adjustment gets both.
  const CWaleSectionChange change{&wale, wale.GetDBMatBeam()->m_dH};
  *wale.GetDBMatBeam() = section;
  return change;
}

// The change of the members' data happens in SetWalesOnFaceAfterSectionChange, which returns the
// members affected. Their entities are then rebuilt here; without a command manager the data is
// still adjusted and just the rebuild is left out.
void CInputLayoutWale::SetWalesOnFace(const std::vector<CWaleSectionChange>& changes)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite)
    return;
  for (const CKsarSmartData* pMember : SetWalesOnFaceAfterSectionChange(*pSite, changes))
    if (auto* pEtt =
            pManage ? dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(pMember->GetKeyEtt())) : nullptr)
      RebuildFromMember(*pEtt);
}

void CInputLayoutWale::OnCellChangedData(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The reload follows even a refused save, so the table returns to the stored values. After a
  // successful one it updates the cells that depend on others, such as the lock on the spacing.
  SetDataSave();
  SetDataInit();
}

void CInputLayoutWale::OnButtonClickGrid(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // Row 1 holds the column headers, so the column is recognised in whichever stretch it lies.
  if (!pNotify || pNotify->iColumn < 1 || m_Grid.GetTextMatrix(1, pNotify->iColumn) != "Type")
    return;
  CString strName;
  if (member_type_entry::RunSteelBoltSelect(m_pStd, 3, strName) != IDOK || strName.IsEmpty())
    return;
  // The name belongs in the type cell left of the button: a click in column 7 of the first stretch
  // fills column 6. It is entered as an ended edit, not written to the wale here.
  if (!m_Grid.UserEndEdit(pNotify->iRow, pNotify->iColumn - 1, strName))
    return;
}

// ---- the recommendation and the entities --------------------------------------------------------

void CInputLayoutWale::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !m_pStd)
    return;
  const LONG nSite = m_pStd->m_nCurTempObj;
  // Outside the first visit to this site and a click on the default button, the existing wales are
  // kept.
  if (!IsFirst(nSite) && !IsClickDefaultButton(nSite))
    return;
  RecommendWale();
  Repaint();
  // Marked after the recommendation has run, since RecommendWaleOfWall asks IsFirst itself to
  // choose between creating and also modifying.
  pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
  SetDataInit();
}

void CInputLayoutWale::RecommendWale()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // One action is opened around the loop and closed after it, so the create and modify actions of
  // the single walls are started inside it.
  pManage->StartAction(kCmdActionRecommend, "띠장 권고안", 0);
  CStringArray walls;
  pSite->GetArrKeyRetWall(walls);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    RecommendWaleOfWall(walls[i]);
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
}

// Does for the current wall what RecommendWale does for the whole site, then reloads the table
// because wales may have been added or removed.
void CInputLayoutWale::OnButtonRecommendWall()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CKsarRetainingWall* pWall = GetCurrentWall();
  if (!pManage || !pWall)
    return;
  pManage->StartAction(kCmdActionRecommend, "띠장 권고안", 0);
  RecommendWaleOfWall(pWall->GetKey());
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
  SetDataInit();
  Repaint();
}

// The data comes first: wales are created or removed per level, and then entities are made for
// those without one. Beyond the first visit, existing wales are also reset to their defaults and
// redrawn. Site, m_pStd and the command manager are used unchecked here, so the caller must have
// tested them.
void CInputLayoutWale::RecommendWaleOfWall(const CString& strWall)
{
  CKsarObj* pSite = GetCurrentSite();
  for (CKsarSppStep* pStep : GetLevelsInOrder(*pSite))
    pStep->CreateOrRemoveWaleByDefault(strWall);
  CreateWaleEtt(strWall);
  if (!IsFirst(m_pStd->m_nCurTempObj))
  {
    ModifyWaleEtt(strWall);
    RefreshWaleEtt(strWall);
  }
}

void CInputLayoutWale::CreateWaleEtt(const CString& strWall)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd->GetManage();
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWall);
  if (!pWall)
    return;
  for (CKsarSppStep* pStep : GetLevelsInOrder(*pSite))
  {
    CStringList keys;
    pStep->GetWaleKeyArray(keys, strWall);
    for (POSITION pos = keys.GetHeadPosition(); pos;)
    {
      CKsarWale* pWale = pStep->GetWale(keys.GetNext(pos));
      // A wale that already has its entity is passed over, so a repeated run adds entities just
      // for the new ones.
      if (!pWale || pManage->GetEtt(pWale->GetKeyEtt()))
        continue;
      auto* pEtt = new CSmartBeamWale;
      pEtt->SetKeyEttRetWall(pWall->GetKeyEtt());
      FileSupportEtt(pEtt, *pSite, *pManage, *pStep, *pWale);
      pEtt->Create();
      // The entities are queued during the loops and committed by the one action below; with
      // nothing queued, no action is started.
      pManage->AddObjForNextAction(pEtt);
    }
  }
  if (pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionCommit, "띠장 생성", 0);
}

// Gives the entities in level order. Wales without an entity are left out, and the result is empty
// without a site or a command manager.
std::vector<CVxEntityObj*> CInputLayoutWale::GetWaleEtts(const CString& strWall) const
{
  std::vector<CVxEntityObj*> etts;
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return etts;
  for (CKsarSppStep* pStep : GetLevelsInOrder(*pSite))
  {
    CStringList keys;
    pStep->GetWaleKeyArray(keys, strWall);
    for (POSITION pos = keys.GetHeadPosition(); pos;)
      if (const CKsarWale* pWale = pStep->GetWale(keys.GetNext(pos)))
        if (CVxEntityObj* pEtt = pManage->GetEtt(pWale->GetKeyEtt()))
          etts.push_back(pEtt);
  }
  return etts;
}

void CInputLayoutWale::ModifyWaleEtt(const CString& strWall)
{
  CCmdManage* pManage = m_pStd->GetManage();
  // The entities are handed to the modify action before ModifyWaleByDefault changes their wales,
  // so the action starts while the old values are still in place. Keep this order.
  for (CVxEntityObj* pEtt : GetWaleEtts(strWall))
    pManage->AddObjForNextAction(pEtt);
  if (pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionModify, "띠장 수정", 0);
  for (CKsarSppStep* pStep : GetLevelsInOrder(*GetCurrentSite()))
    pStep->ModifyWaleByDefault(strWall);
}

void CInputLayoutWale::RefreshWaleEtt(const CString& strWall)
{
  for (CVxEntityObj* pEtt : GetWaleEtts(strWall))
    if (auto* pWaleEtt = dynamic_cast<CSmartBeamWale*>(pEtt))
    {
      // The entity is made anew from its wale first, and its draw list is recreated from that
      // result.
      pWaleEtt->Make();
      pWaleEtt->RecreateCallList(-1);
    }
}

void CInputLayoutWale::ApplyCutbackWale()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  CVxHostProgressBar progress;
  progress.Start("Cutback Objects.....");
  CStringArray walls;
  pSite->GetArrKeyRetWall(walls);
  // Collected over all walls before the work starts, because the progress text needs the total.
  std::vector<CSmartBeamWale*> etts;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    const CKsarRetainingWall* pWall = pSite->GetRetainingWall(walls[i]);
    // An entity is taken just when its first reference is the entity of the wall being visited.
    for (CVxEntityObj* pEtt : GetWaleEtts(walls[i]))
      if (auto* pWaleEtt = dynamic_cast<CSmartBeamWale*>(pEtt);
          pWaleEtt && pWall && pWaleEtt->GetEttKeyRefFirst() == pWall->GetKeyEtt())
        etts.push_back(pWaleEtt);
  }
  const int nTotal = static_cast<int>(etts.size());
  for (int i = 0; i < nTotal; ++i)
  {
    CString strText;
    strText.Format("Cutback... [%d/%d]", i, nTotal);
    // Whole-number percentage, multiplied before dividing: item 2 of 8 gives 25, the last one (7)
    // gives 87. With no entities the loop does not run, so there is no division by zero.
    progress.SetPos(static_cast<LONG>(i * 100 / nTotal), strText);
    etts[static_cast<size_t>(i)]->SetCutbackData();
    etts[static_cast<size_t>(i)]->RecreateCallList(-1);
  }
  progress.Stop();
}

void CInputLayoutWale::OnButtonCutback()
{
  ApplyCutbackWale();
  Repaint();
}

void CInputLayoutWale::OnButtonApply()
{
  const CKsarRetainingWall* pWall = GetCurrentWall();
  // A refused save ends here, so the entities are not redrawn from a rejected table.
  if (!pWall || !SaveIfLoaded())
    return;
  RefreshWaleEtt(pWall->GetKey());
  Repaint();
}

// ---- one section for all wales, connected wales ---------------------------------------------------

void CInputLayoutWale::OnButtonSameType()
{
  // Takes the section name from the focused type cell and, once confirmed, gives it to the wales
  // of the current wall on its levels, not just to the row in focus.
  CKsarObj* pSite = GetCurrentSite();
  CKsarRetainingWall* pWall = GetCurrentWall();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pWall || !pManage)
    return;
  const CCellID focus = m_Grid.GetFocusCell();
  // Rows 0 and 1 are headers, so a type can be picked from row 2 on; otherwise the text stays
  // empty and the message below appears.
  const CString strType =
      focus.col >= 0 && focus.row >= 2 ? m_Grid.GetTextMatrix(focus.row, focus.col) : CString();
  if (focus.col < 0 || m_Grid.GetTextMatrix(1, focus.col) != "Type" || strType.IsEmpty())
  {
    AfxMessageBox(kSelectTypeMessage, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (AfxMessageBox(strType + kSameTypeQuestionTail, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CMapStringToString wales;
  // The map leads from wale key to step key; both are needed, as a wale is reached through its
  // level.
  pWall->GetWaleArray(wales);
  CKsarDBDataStd* pDBStd = m_pStd->GetDBDataStd();
  const CDBMatBeam* pSection = FindSection(pDBStd ? pDBStd->m_pDBDefault.get() : nullptr, strType);
  // Two passes: the first collects the wales and queues their entities, the second changes the
  // sections. The modify action starts between them, while the old sections are still in place.
  std::vector<CKsarWale*> changed;
  for (POSITION pos = wales.GetStartPosition(); pos;)
  {
    CString strWale, strStep;
    wales.GetNextAssoc(pos, strWale, strStep);
    const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strStep);
    if (CKsarWale* pWale = pStep ? pStep->GetWale(strWale) : nullptr)
    {
      changed.push_back(pWale);
      if (CVxEntityObj* pEtt = pManage->GetEtt(pWale->GetKeyEtt()))
        pManage->AddObjForNextAction(pEtt);
    }
  }
  if (pManage->GetObjForNextActionCount() > 0)
    pManage->StartAction(kCmdActionModify, "띠장강종 변경", 0);
  std::vector<CWaleSectionChange> changes;
  for (CKsarWale* pWale : changed)
    if (pSection)
      changes.push_back(SetWaleSection(*pWale, *pSection));
  SetWalesOnFace(changes);
  // The cells still hold the former names, so the table is reloaded before the entities are
  // redrawn.
  SetDataInit();
  RefreshWaleEtt(pWall->GetKey());
  Repaint();
}

void CInputLayoutWale::OnButtonShowConnected()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxEntityObj* pSelected = pManage ? pManage->GetLastSelectedObj() : nullptr;
  if (!pSelected)
  {
    AfxMessageBox(kSelectToShow, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CPtrList connected;
  pSelected->GetListConnectedObj(connected);
  if (connected.IsEmpty())
  {
    AfxMessageBox(kNoConnected, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // The selected entity is added to its own connections; the selection is cleared next, and
  // without this it would lose its highlight.
  connected.AddTail(pSelected);
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->ResetSelection(1, 1);
  for (POSITION pos = connected.GetHeadPosition(); pos;)
    static_cast<CVxEntityObj*>(connected.GetNext(pos))->SetSelection(TRUE);
  Repaint();
}

void CInputLayoutWale::OnButtonSeparate()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxEntityObj* pSelected = pManage ? pManage->GetLastSelectedObj() : nullptr;
  if (!pSelected)
  {
    AfxMessageBox(kSelectToSeparate, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CPtrList listed;
  pSelected->GetListConnectedObj(listed);
  listed.AddTail(pSelected);
  // The smart entities are gathered from the manager's map first, and the links are removed in a
  // second pass, so the map is not being walked while entities change.
  std::vector<CSmartEntity*> all;
  const CMapStringToPtr& items = pManage->GetMapItem();
  for (POSITION pos = items.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pItem = nullptr;
    items.GetNextAssoc(pos, strKey, pItem);
    // The map stores void pointers, on which dynamic_cast cannot work, so the pointer goes back to
    // the item type first. Items that are not smart entities give null and are skipped.
    if (auto* p = dynamic_cast<CSmartEntity*>(static_cast<CVxLtEntityItem*>(pItem)))
      all.push_back(p);
  }
  // A link may be held by either side, so the listed entities are removed from the connections of
  // all smart entities, not just from the selected one. With 200 entities and 3 listed that makes
  // 600 calls.
  for (CSmartEntity* pEtt : all)
    for (POSITION pos = listed.GetHeadPosition(); pos;)
      pEtt->RemoveConnectedObj(static_cast<const CVxEntityObj*>(listed.GetNext(pos)));
  Repaint();
}

// ---- wall selection, tree and the interactive commands ------------------------------------------

void CInputLayoutWale::OnSelchangeWall()
{
  // GetCurSel gives -1 when nothing is selected; that becomes the first wall.
  m_nWallIndex = std::max(0, m_cbWall.GetCurSel());
  SetDataInit();
}

void CInputLayoutWale::OnDeltaposSpinWall(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // An empty list must stop here: the last index would be -1 and std::clamp needs its lower bound
  // not to exceed the upper.
  if (!pNMHDR || m_arrKeyWall.GetSize() == 0)
    return;
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  const int nLast = static_cast<int>(m_arrKeyWall.GetSize()) - 1;
  // A positive delta goes to the previous wall, zero or a negative one to the next, without
  // wrapping. With three walls, a further step from index 2 stays at 2 and returns below without a
  // reload.
  const int nNew = std::clamp(pUpDown->iDelta <= 0 ? m_nWallIndex + 1 : m_nWallIndex - 1, 0, nLast);
  if (nNew == m_nWallIndex)
    return;
  m_nWallIndex = nNew;
  // SetCurSel does not send a selection message, so OnSelchangeWall will not run and the table is
  // reloaded here directly.
  m_cbWall.SetCurSel(m_nWallIndex);
  SetDataInit();
}

void CInputLayoutWale::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

void CInputLayoutWale::ExecuteActionAA()
{
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
  {
    // The site is handed over before the action starts, so that it is already set when the merge
    // command begins.
    pManage->SetTemp(GetCurrentSite());
    pManage->StartAction(kActionMergeWale, "띠장 합치기", 0);
  }
}

void CInputLayoutWale::ExecuteActionBB()
{
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
  {
    // Same order as for the merge: the site first, then the command.
    pManage->SetTemp(GetCurrentSite());
    pManage->StartAction(kActionCreateWale, "띠장 생성", 0);
  }
}
