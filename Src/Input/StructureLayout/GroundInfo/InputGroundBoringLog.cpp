// The boring tool bar and the boring log of the ground-information page.
#include "StructureLayout/GroundInfo/InputGroundBoringLog.h"

#include "KsarInputStd.h"
#include "ProjectSetup/DlgBoringPattern.h"
#include "ProjectSetup/DlgGroundConstRef.h"
#include "ProjectSetup/TemplateItem.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdHistory.h"
#include "Command/CmdManage.h"
#include "Commands/ModifyMembers.h"
#include "Commands/GroundEntities.h"
#include "Commands/InputCommands.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "Ground/KsarGeologicColSec.h"
#include "MessageBox.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Root/UnitSlot.h"
#include "SoilNameTable.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <cmath>

namespace
{
// clang-format off
constexpr int kRowHeight = 20;
// Zero-based grid columns in the order of GetHeaders. The value columns follow at 6 to 12, so
// moving a column means changing the headers, these indexes and the 6 + k offset in SetGridData
// together.
constexpr int kColSoil = 2, kColN = 3, kColDepth = 4;
constexpr double kDefaultPhi = 27.0;   // degrees
constexpr double kDefaultN = 10.0;
// SetDataDefault multiplies this by the layer's one-based number, so three layers end at 5, 10 and
// 15 m, an increasing order that the depth check in SetDataSave accepts.
constexpr double kDefaultStep = 5.0;   // m of depth per layer
// The unit slot of each value column (6-12) and whether it is a per-layer array of the column.
constexpr UnitSlot kValueUnits[7] = {UnitSlot::Ton_M3, UnitSlot::Ton_M3, UnitSlot::Ton_M2, UnitSlot::Ton_M3,
                                     UnitSlot::Ton_M2, UnitSlot::Ton_M2, UnitSlot::Ton};
// clang-format on

// The stored (tonf-based) value shown in the project's units, and back.
double Shown(const CKsarDataStd& data, UnitSlot slot, double x)
{
  // Ton falls under default, as would any slot without its own case; a new kind of unit in
  // kValueUnits therefore needs a case both here and in Stored.
  switch (slot)
  {
  case UnitSlot::Ton_M3:
    return data.GetValueUnitTon_M3(x);
  case UnitSlot::Ton_M2:
    return data.GetValueUnitTon_M2(x);
  default:
    return data.GetValueUnitTon(x);
  }
}

// Must mirror Shown slot for slot: SetDataInit converts with one and SetDataSave with the other,
// so a mismatch would change a stored value on every save, even when the user edited another cell.
double Stored(const CKsarDataStd& data, UnitSlot slot, double x)
{
  switch (slot)
  {
  case UnitSlot::Ton_M3:
    return data.GetValueUnitSetTon_M3(x);
  case UnitSlot::Ton_M2:
    return data.GetValueUnitSetTon_M2(x);
  default:
    return data.GetValueUnitSetTon(x);
  }
}

// The place of value column k (0-6) in the layer or the column's per-layer lists.
double* ValueSlot(CKsarGeologicColSec& column, CBoringData& layer, INT_PTR i, int k)
{
  // The order matters: the default case below reaches these lists by position, for value columns
  // 1, 4, 5 and 6 in turn.
  CDoubleArray* lists[] = {&column.m_dArrGammaSub, &column.m_dArrFrictionResist, &column.m_dArrBondStress,
                           &column.m_dArrBearing};
  switch (k)
  {
  case 0:
    return &BoringSoilValue(layer, EBoringSoilValue::GammaT);
  case 2:
    return &BoringSoilValue(layer, EBoringSoilValue::Cohesion);
  case 3:
    return &BoringSoilValue(layer, EBoringSoilValue::Ks);
  default:
  {
    // Column 1 takes list 0 and columns 4 to 6 take lists 1 to 3; k = 5, for instance, gives 5 - 3
    // = 2, the bond stress. Columns 0, 2 and 3 have returned already, because their values live in
    // the layer itself.
    CDoubleArray* pList = lists[k == 1 ? 0 : k - 3];
    // A per-layer list may be shorter than the number of layers. Null tells the caller there is no
    // place for the value: SetDataInit then shows 0 and SetDataSave stores nothing.
    return i < pList->GetSize() ? &pList->ElementAt(i) : nullptr;
  }
  }
}

// The soil code of a name among the 37; -1 when none is equal.
LONG SoilCodeOfName(const CString& strName)
{
  // The code is the loop index, and the first equal name wins.
  for (LONG code = 0; code < kSoilCodeCount; ++code)
    if (GetSoilNameOfCode(code) == strName)
      return code;
  return -1;
}

} // namespace

// ---- boring tool bar -------------------------------------------------------------------------------

const std::array<const char*, 7> CInputGroundBarBoring::kFormulas = {
    "√12N + 15", "√12N + 20", "√12N + 25", "√15N + 15", "√20N + 15", " 0.3N + 27", "사용자 입력"};

const CMessageMap* CInputGroundBarBoring::GetThisMessageMap()
{
  // Built on the first call and kept for the life of the program; the base class's map is passed
  // in, so messages not listed here can still be handled there.
  static const CMessageMap map =
      CMessageMapBuilder<CInputGroundBarBoring>(CInputGroundChild::GetThisMessageMap())
          .OnCbnSelChange(IDC_GROUND_COLUMN, &CInputGroundBarBoring::OnSelchangeColumn)
          .OnCbnSelChange(IDC_GROUND_FORMULA, &CInputGroundBarBoring::OnSelchangeFormula)
          .OnBnClicked(IDC_GROUND_CONST_REF, &CInputGroundBarBoring::OnButtonGroundConstRef)
          .Build();
  return &map;
}

CInputGroundBarBoring::CInputGroundBarBoring() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(IDD, CSize(420, 20),
                              [](CTemplateLayout& layout)
                              {
                                // One entry per control from left to right, with its width last;
                                // the loop below turns the widths into positions, so a control can
                                // be added or resized without touching the others.
                                const struct
                                {
                                  UINT nID;
                                  DialogItemKind kind;
                                  const char* pszCaption;
                                  int cx;
                                } row[] = {{IDC_STATIC, DialogItemKind::StaticLeft, "주상도", 25},
                                           {IDC_GROUND_COLUMN, DialogItemKind::ComboBox, "", 70},
                                           {IDC_STATIC, DialogItemKind::StaticLeft, "내부마찰각(φ)", 50},
                                           {IDC_GROUND_FORMULA, DialogItemKind::ComboBox, "", 70},
                                           {IDC_GROUND_CONST_REF, DialogItemKind::PushButton,
                                            "지반정수 참고문헌 보기", 90}};
                                int nLeft = kTemplateMargin;
                                for (const auto& item : row)
                                {
                                  // The drop-down list style allows choosing but no typing, so the
                                  // selection index can stand directly for a column in m_arrKey or
                                  // for a formula number.
                                  const DWORD dwStyle = item.kind == DialogItemKind::ComboBox
                                                            ? CBS_DROPDOWNLIST | WS_VSCROLL
                                                            : 0;
                                  layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
                                               CRect(nLeft, 3, nLeft + item.cx, 3 + kTemplateButtonHeight));
                                  // The next control starts one gap after this one's right edge:
                                  // the first label is 25 wide, so the column combo begins at the
                                  // margin + 25 + the gap.
                                  nLeft += item.cx + kTemplateGap;
                                }
                              });
}

// Defined here, where the popup's class is complete: the header only declares it forward, and the
// unique_ptr member cannot destroy an incomplete type.
CInputGroundBarBoring::~CInputGroundBarBoring() = default;

void CInputGroundBarBoring::DoDataExchange(CDataExchange* pDX)
{
  CInputGroundChild::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GROUND_COLUMN, m_cbColumn);
  DDX_Control(pDX, IDC_GROUND_FORMULA, m_cbFormula);
}

// The steps depend on each other: the column combo must be filled before m_arrKey can give the
// host its key, and the formula is shown last because it is read from the host's current column.
void CInputGroundBarBoring::OnPreInitDialog()
{
  m_cbFormula.ResetContent();
  // The position in kFormulas is the formula number stored in the column as m_nPhiFormula, so
  // reordering the texts would change the meaning of stored columns.
  for (const char* psz : kFormulas)
    m_cbFormula.AddString(psz);
  FillColumnCombo();
  m_cbColumn.SetCurSel(m_nColumn);
  if (m_pHost)
    m_pHost->m_strKeyColSec =
        m_nColumn >= 0 && m_nColumn < m_arrKey.GetSize() ? m_arrKey[m_nColumn] : CString();
  ShowColumnFormula();
}

void CInputGroundBarBoring::SetDataDefault()
{
  if (!IsDefaultForwarded())
    return;
  // Just the formula number is set; SetCalcPhi is not called, unlike in OnSelchangeFormula, so the
  // layers' angles are not derived again here.
  if (CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr)
    pColumn->m_nPhiFormula = kFormulaDefault;
  m_cbFormula.SetCurSel(kFormulaDefault);
}

void CInputGroundBarBoring::ShowColumnFormula()
{
  const CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  m_cbFormula.SetCurSel(pColumn ? static_cast<int>(pColumn->m_nPhiFormula) : kFormulaDefault);
}

// Keeps m_arrKey and the combo items parallel, item i naming the column with key i. The other
// methods rely on this when they turn a selection into a key.
void CInputGroundBarBoring::FillColumnCombo()
{
  m_arrKey.RemoveAll();
  if (m_pHost)
    m_pHost->GetArrKeyGeoColSecSorted(m_arrKey);
  const CKsarDataStd* pData = GetDataStd();
  m_cbColumn.ResetContent();
  for (INT_PTR i = 0; pData && i < m_arrKey.GetSize(); ++i)
  {
    const CKsarGeologicColSec* pColumn = pData->GetGeoColSec(m_arrKey[i]);
    // A column that is not found or has no boring data still gets an item, with an empty text;
    // skipping it would shift the later names against their keys.
    m_cbColumn.AddString(pColumn && pColumn->GetBoringDataEx() ? pColumn->GetBoringDataEx()->m_strName
                                                               : CString());
  }
  // Emptying the combo dropped its selection, so the remembered index is applied again.
  m_cbColumn.SetCurSel(m_nColumn);
}

void CInputGroundBarBoring::SelectCurrentColumn()
{
  if (!m_pHost)
    return;
  // With keys A, B, C and host key B, m_nColumn becomes 1. If the host's key is not in the list,
  // an earlier selection of 0 stays and the assignment below moves the host to A.
  for (INT_PTR i = 0; i < m_arrKey.GetSize(); ++i)
    if (m_arrKey[i] == m_pHost->m_strKeyColSec)
      m_nColumn = static_cast<int>(i);
  m_cbColumn.SetCurSel(m_nColumn);
  // An index outside the list, as when there are no columns, leaves the host with an empty key.
  m_pHost->m_strKeyColSec =
      m_nColumn >= 0 && m_nColumn < m_arrKey.GetSize() ? m_arrKey[m_nColumn] : CString();
  ShowColumnFormula();
}

void CInputGroundBarBoring::OnSelchangeColumn()
{
  // The index is remembered before the checks below, so it may be negative when nothing is
  // selected; that is why the readers of m_arrKey test both bounds.
  m_nColumn = m_cbColumn.GetCurSel();
  RedrawAll();
  const CKsarDataStd* pData = GetDataStd();
  if (!m_pHost || !pData || m_nColumn < 0 || m_nColumn >= m_arrKey.GetSize() ||
      !pData->GetGeoColSec(m_arrKey[m_nColumn]))
    return;
  // The host's key has to change before the next two calls, since both the formula and the
  // refreshed page are taken from the host's current column.
  m_pHost->m_strKeyColSec = m_arrKey[m_nColumn];
  ShowColumnFormula();
  RefreshHost();
}

void CInputGroundBarBoring::OnSelchangeFormula()
{
  const int nFormula = m_cbFormula.GetCurSel();
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  if (!pColumn || nFormula < 0 || nFormula > kFormulaUser)
    return;
  // The chosen formula is the column's; choosing one derives every layer's angle from its N.
  pColumn->m_nPhiFormula = nFormula;
  // The angles change in the model and not in the grid, so the host is refreshed afterwards to
  // bring them into view.
  pColumn->SetCalcPhi(nFormula);
  RefreshHost();
}

void CInputGroundBarBoring::OnButtonGroundConstRef()
{
  CDlgGroundConstRef::ShowPopup(m_pRefPopup);
}

// ---- boring log ----------------------------------------------------------------------------------

CInputGroundBoringLog::CInputGroundBoringLog() : CInputGroundChild(IDD)
{
  RegisterGroundChildTemplate(
      IDD, CSize(420, 150),
      [](CTemplateLayout& layout)
      { layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid), CRect(0, 0, 420, 150)); });
}

// Defined here for the same reason as the tool bar's destructor: m_pPatternPopup holds a class
// that the header only declares forward.
CInputGroundBoringLog::~CInputGroundBoringLog() = default;

void CInputGroundBoringLog::DoDataExchange(CDataExchange* pDX)
{
  CInputGroundChild::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputGroundBoringLog::OnPreInitDialog()
{
  // Tying the grid to both opposite corners makes it grow and shrink with the tab.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

std::array<CString, CInputGroundBoringLog::kColumns>
CInputGroundBoringLog::GetHeaders(const CKsarDataStd& data)
{
  const CString strWeight = data.GetUnitText(UnitSlot::Ton_M3);
  const CString strStress = data.GetUnitText(UnitSlot::Ton_M2);
  const CString strForce = data.GetUnitText(UnitSlot::Ton);
  // OnCellChangedData recognises an edited column by comparing with "N" and "보링 명칭", so those
  // texts must be changed in both places. The units in the last seven headers follow the order of
  // kValueUnits.
  return {"구분",
          "토층명",
          "보링 명칭",
          "N",
          "누적깊이(m)",
          "φ",
          "rt(" + strWeight + ")",
          "r'(" + strWeight + ")",
          "c(" + strStress + ")",
          "Ks(" + strWeight + ")",
          "마찰저항값(" + strStress + ")",
          "허용부착응력(" + strStress + ")",
          "극한지지력(" + strForce + ")"};
}

// Builds the grid for the current column's layers and ties its cells to the fields of m_rows. It
// fills in no layer values; SetDataInit does that, and needs the row count made here.
void CInputGroundBoringLog::SetGridData()
{
  m_rows.clear();
  // Created once and handed to every soil cell, so rebuilding the grid reuses the same popup.
  if (!m_pPatternPopup)
    m_pPatternPopup = std::make_unique<CDlgBoringPattern>();
  const CKsarDataStd* pData = GetDataStd();
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  const int nLayers = pBoring ? static_cast<int>(pBoring->GetBoringSize()) : 0;
  // Sized before any cell is added, because the cells receive addresses of fields in these rows.
  // Resizing m_rows later without rebuilding the grid would leave those addresses dangling.
  m_rows.resize(static_cast<std::size_t>(nLayers));
  m_Grid.SetGridDefault(nLayers + 1, kColumns, 1, 1);
  if (!pData)
    return;
  const auto headers = GetHeaders(*pData);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, headers[static_cast<std::size_t>(c)]);
    m_Grid.SetColumnWidth(c, c == 2 ? 120 : c == 4 ? 100 : c >= 10 ? 130 : 80);
  }
  for (int i = 0; i < nLayers; ++i)
  {
    const int r = i + 1;
    CRow& row = m_rows[static_cast<std::size_t>(i)];
    CString strNumber;
    strNumber.Format("%d", r);
    m_Grid.AddCell(r, 0, strNumber);
    m_Grid.AddCell(r, 1, CString(), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r, kColSoil, &row.strSoil, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                   m_pPatternPopup.get());
    double* values[] = {&row.dN, &row.dDepth, &row.dPhi};
    for (int c = 3; c <= 5; ++c)
    {
      m_Grid.AddCell(r, c, values[c - 3]);
      m_Grid.SetCellDec(3);
    }
    for (int k = 0; k < 7; ++k)
    {
      // Value column k sits in grid column 6 + k, from rt at 6 to the bearing value at 12.
      m_Grid.AddCell(r, 6 + k, &row.dValue[k]);
      m_Grid.SetCellDec(3);
    }
  }
  for (int r = 0; r <= nLayers; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  // The ground class follows the soil: shown, never typed.
  for (int r = 1; r <= nLayers; ++r)
  {
    m_Grid.SetItemState(r, 1, GVIS_READONLY);
    m_Grid.SetItemBkColour(r, 1, GRID_CLR_READONLY);
  }
}

void CInputGroundBoringLog::SetDataInit()
{
  const CKsarDataStd* pData = GetDataStd();
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  // The rows must match the layers one to one. When the layer count has changed since SetGridData
  // ran, the column is not read and the grid just shows what m_rows holds.
  if (!pData || !pBoring || static_cast<INT_PTR>(m_rows.size()) != pBoring->GetBoringSize())
  {
    m_Grid.UpdateData(FALSE);
    return;
  }
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
  {
    CBoringData& layer = *pBoring->GetBoringByIndex(i);
    CRow& row = m_rows[static_cast<std::size_t>(i)];
    // The type is derived from the soil code and written back to the layer, so showing the log
    // also brings the stored type into line with its soil.
    layer.m_nType = CKsarDataStd::GetBoringType(layer.m_nSoilCode);
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 1, CKsarDataStd::GetStrDigType(layer.m_nType, 0));
    row.strSoil = GetSoilNameOfCode(layer.m_nSoilCode);
    row.dN = static_cast<double>(layer.m_nNValue);
    row.dDepth = layer.m_dDepth;
    row.dPhi = layer.m_dFrictionAngle;
    for (int k = 0; k < 7; ++k)
    {
      const double* pValue = ValueSlot(*pColumn, layer, i, k);
      row.dValue[k] = pValue ? Shown(*pData, kValueUnits[k], *pValue) : 0.0;
    }
  }
  m_Grid.UpdateData(FALSE);
}

void CInputGroundBoringLog::SetDataSave()
{
  const CKsarDataStd* pData = GetDataStd();
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  if (!pData || !pBoring || static_cast<INT_PTR>(m_rows.size()) != pBoring->GetBoringSize())
    return;
  // Moves the cell texts into m_rows; when that fails, the save is refused before any entry
  // reaches the column.
  if (!m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  // Each layer's bottom lies below the column top and below the layer above; a depth out of order
  // is refused and the log shows the stored depths again.
  for (std::size_t i = 0; i < m_rows.size(); ++i)
    if (!(m_rows[i].dDepth > (i == 0 ? 0.0 : m_rows[i - 1].dDepth)))
    {
      // With depths 5, 10 and 8 the third layer fails, as 8 is not greater than 10, and grid row 3
      // is reported. Equal depths fail too. The check runs over all rows before the first layer is
      // written, so a refused edit is never half stored.
      SetDataInit();
      RefuseCellEntry(m_Grid, static_cast<int>(i) + 1, kColDepth, kDepthOutOfOrder);
      return;
    }
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
  {
    CBoringData& layer = *pBoring->GetBoringByIndex(i);
    const CRow& row = m_rows[static_cast<std::size_t>(i)];
    // A name that is none of the soil names keeps the layer's code.
    if (const LONG code = SoilCodeOfName(row.strSoil); code >= 0)
      layer.m_nSoilCode = code;
    layer.m_nType = CKsarDataStd::GetBoringType(layer.m_nSoilCode);
    // N is stored as a whole number with the fraction cut off, not rounded: 12.9 becomes 12.
    layer.m_nNValue = static_cast<LONG>(std::trunc(row.dN));
    layer.m_dDepth = row.dDepth;
    layer.m_dFrictionAngle = row.dPhi;
    // Every value is converted back from the shown units. A column without a place for this layer
    // is skipped, so the 0 shown for it is not stored.
    for (int k = 0; k < 7; ++k)
      if (double* pValue = ValueSlot(*pColumn, layer, i, k))
        *pValue = Stored(*pData, kValueUnits[k], row.dValue[k]);
  }
  // Reached after all layers are written; the early returns above leave the base class's save out
  // as well.
  CInputGroundChild::SetDataSave();
}

void CInputGroundBoringLog::SetDataDefault()
{
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
  // Two conditions must hold: the default has to be forwarded to this tab, and then it must be
  // either an explicit request or a column listed in m_setNewlyLayered. Otherwise a first entry
  // would overwrite layers that already hold data.
  if (!pBoring || !IsDefaultForwarded())
    return;
  // A first entry defaults only a column that was just given its first layer.
  if (!m_pHost->IsDefaultRequest() && !m_pHost->m_setNewlyLayered.count(pColumn->GetKey()))
    return;
  for (INT_PTR i = 0; i < pBoring->GetBoringSize(); ++i)
  {
    // Five fields are reset; the seven value columns, from rt to the bearing value, keep what they
    // hold.
    CBoringData& layer = *pBoring->GetBoringByIndex(i);
    layer.m_dFrictionAngle = kDefaultPhi;
    layer.m_nSoilCode = 0;
    layer.m_nType = CKsarDataStd::GetBoringType(0);
    layer.m_nNValue = static_cast<LONG>(kDefaultN);
    layer.m_dDepth = kDefaultStep * static_cast<double>(i + 1);
  }
}

void CInputGroundBoringLog::RebuildCurrentEntity() const
{
  RebuildColumnEntity(m_pHost ? m_pHost->GetCurGeoColSec() : nullptr);
}

void CInputGroundBoringLog::RebuildColumnEntity(CKsarGeologicColSec* pColumn) const
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // The result is null without a column or manager, or when the key leads to an entity of another
  // class; the view is redrawn in every case.
  if (auto* pEtt = pColumn && pManage
                       ? dynamic_cast<CSmartBeamGeologicColSec*>(pManage->GetEtt(pColumn->GetKeyEtt()))
                       : nullptr)
  {
    pEtt->Make();
    pEtt->RecreateCallList(-1);
  }
  RedrawAll();
}

void CInputGroundBoringLog::AddEditToHistory(CKsarGeologicColSec& column, std::vector<BYTE> before)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CKsarDataStd* pData = GetDataStd();
  // Taken after the edit and compared with the earlier bytes, so an edit that ends in the same
  // stored state adds no step.
  std::vector<BYTE> after = StoreMemberBytes(column);
  if (!pManage || !pData || after == before)
    return;
  // The column is found again by its key: undo and redo act on the column the project holds then,
  // and the log shows it when it is the one on screen.
  auto restore = [this, pData, strKey = column.GetKey()](const std::vector<BYTE>& bytes)
  {
    CKsarGeologicColSec* pColumn = pData->GetGeoColSec(strKey);
    // If the column no longer exists or the bytes cannot be loaded, the entity and the page are
    // left as they are.
    if (!pColumn || !LoadMemberBytes(*pColumn, bytes))
      return;
    RebuildColumnEntity(pColumn);
    RefreshHost();
  };
  auto pStep = std::make_unique<CCmdHistoryStep>(kEditStepName);
  // The step receives both directions before it is handed to the history: the first action
  // restores the bytes from before the edit, the second those from after it.
  AddUndoableChange(
      *pStep, [restore, before = std::move(before)] { restore(before); },
      [restore, after = std::move(after)] { restore(after); });
  pManage->GetHistory().AddStep(std::move(pStep));
}

void CInputGroundBoringLog::OnButtonApply()
{
  // Nothing is rebuilt unless there is a current column and SaveIfLoaded succeeds, so the entity
  // is not remade on a failed save.
  if (!GetDataStd() || !m_pHost || !m_pHost->GetCurGeoColSec() || !SaveIfLoaded())
    return;
  RebuildCurrentEntity();
}

void CInputGroundBoringLog::OnButtonDefault()
{
  if (AfxMessageBox(kDefaultQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES || !m_pHost)
    return;
  CKsarGeologicColSec* pColumn = m_pHost->GetCurGeoColSec();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (CVxEntityObj* pEtt = pColumn && pManage ? pManage->GetEtt(pColumn->GetKeyEtt()) : nullptr)
  {
    // The entity is registered and the action started while the column still holds its old values;
    // RunDefaultRequest changes them afterwards. A column without an entity gets its defaults with
    // no action started.
    pManage->AddObjForNextAction(pEtt);
    pManage->StartAction(kCmdActionModify, "주상도 수정", 0);
  }
  m_pHost->RunDefaultRequest();
  RebuildCurrentEntity();
}

void CInputGroundBoringLog::OnCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const CString strHeader = pNotify ? m_Grid.GetTextMatrix(0, pNotify->iColumn) : CString();
  // Grid row 0 holds the headers, so layer indexes are one less than grid rows.
  CKsarGeologicColSec* pColumn = m_pHost ? m_pHost->GetCurGeoColSec() : nullptr;
  // The N of the edited layer before the save, so that only its angle follows the new N.
  const LONG nLayer = pNotify ? pNotify->iRow - 1 : -1;
  const CBoringData* pLayer =
      pColumn && pColumn->GetBoringDataEx() ? pColumn->GetBoringDataEx()->GetBoringByIndex(nLayer) : nullptr;
  // Copied out now because SetDataSave overwrites the layer's N. Changing 10 to 20 in the first
  // row gives FollowNOfLayer layer 0 and the old value 10.
  const LONG nOldN = pLayer ? pLayer->m_nNValue : 0;
  // The snapshot must also precede the save, otherwise both states of the undo step would be the
  // same and no step would be added.
  std::vector<BYTE> before = pColumn ? StoreMemberBytes(*pColumn) : std::vector<BYTE>();
  SetDataSave();
  if (strHeader == "N" && pColumn && pLayer)
  {
    // Runs after the save, when the layer already holds the new N, and before AddEditToHistory
    // takes its second snapshot, so undoing the edit restores N and the angle together.
    pColumn->FollowNOfLayer(nLayer, nOldN);
    RefreshHost();
  }
  else if (strHeader == "보링 명칭")
    RefreshHost();
  else
    SetDataInit(); // the stored values, in the log's format
  // One undo step per edit that changed the column (a refused entry changed nothing).
  if (pColumn)
    AddEditToHistory(*pColumn, std::move(before));
  if (pResult)
    *pResult = 0;
}
