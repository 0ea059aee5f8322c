// The drawing-general page: its tree, the settings and title-block grids and the border.
#include "Pages/DrawingOptionCommon.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/OptionGridRows.h"
#include "Pages/OptionIds.h"
#include "Sheet/OptionSheetContext.h"

#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "DrawStd.h"
#include "Window/MessageMap.h"

namespace
{
// clang-format off
constexpr LPCTSTR kKeyTypeEL = "TYPE_EL";
constexpr LPCTSTR kKeyOutStd = "DOM_OUTSTD";
constexpr LPCTSTR kTypeELTexts[] = {"\tEL. 15.000", "\tEL.:15.000", "\tEL.=15.000"};
constexpr LPCTSTR kOutStdTexts[] = {"\t일반 출력", "\t표준도 출력"};
constexpr int kRowBorder = 1;
constexpr int kRowXRef = 2;
constexpr int kRowPrefix = 3;
constexpr int kColumnShift = 8; // column 0 narrower, column 1 wider by this many pixels
// clang-format on
} // namespace

const CMessageMap* CDrawingOptionCommon::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDrawingOptionCommon>(COptionBase::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_OPTION_GRID_COMMON, &CDrawingOptionCommon::OnSettingChanged)
          .Build();
  return &map;
}

CDrawingOptionCommon::CDrawingOptionCommon() : COptionBase(IDD_OPTION_COMMON, kPageIndex)
{
  RegisterOptionTemplate(IDD_OPTION_COMMON, "도면 일반", 350,
                         {{IDC_OPTION_TREE, DialogItemKind::Tree, 1, 2, 150, 322},
                          {IDC_OPTION_GRID_COMMON, DialogItemKind::Grid, 153, 2, 196, 56},
                          {IDC_OPTION_GRID_SECOND, DialogItemKind::Grid, 153, 60, 196, 264}});
}

void CDrawingOptionCommon::DoDataExchange(CDataExchange* pDX)
{
  COptionBase::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_OPTION_GRID_COMMON, m_GridSetting);
  DDX_GridControl(pDX, IDC_OPTION_GRID_SECOND, m_GridTitle);
}

CDrawZoraz* CDrawingOptionCommon::GetBorder() const
{
  return m_pContext && m_pContext->pDrawSet ? &m_pContext->pDrawSet->GetZoraz() : nullptr;
}

void CDrawingOptionCommon::InitTree()
{
  BeginTree();
  if (const CKsarOutDrawingOptionStd* pRoot = GetOptionStd())
  {
    AddGroup("도면 출력");
    AddFlagChecks(kCommonItems, pRoot->m_dwCommon);
    AddGroup("Elevation 표기 방법");
    for (int i = 0; i < static_cast<int>(std::size(kTypeELTexts)); ++i)
      AddRadio(kKeyTypeEL, kTypeELTexts[i], i, pRoot->m_nTypeEL);
    AddGroup("도면 출력방법");
    for (int i = 0; i < static_cast<int>(std::size(kOutStdTexts)); ++i)
      AddRadio(kKeyOutStd, kOutStdTexts[i], i, pRoot->m_nOutStd);
  }
  EndTree();
}

void CDrawingOptionCommon::TakeBorderTexts()
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  const CDrawZoraz* pBorder = GetBorder();
  if (!pRoot || !pBorder || !pBorder->HasAttributes())
    return;
  pRoot->m_arrZorazTag.Copy(pBorder->GetAttrNames());
  pRoot->m_arrZorazValue.Copy(pBorder->GetTexts());
}

void CDrawingOptionCommon::InitGrid()
{
  const CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  if (!pRoot)
  {
    m_GridSetting.DeleteAllItems();
    m_GridTitle.DeleteAllItems();
    return;
  }
  m_GridSetting.SetRedraw(FALSE);
  SetupGrid(m_GridSetting, 4, 2);
  m_fileCells.Clear();
  CRect client;
  m_GridSetting.GetClientRect(&client);
  m_GridSetting.SetColumnWidth(0, client.Width() / 2 - kColumnShift);
  m_GridSetting.SetColumnWidth(1, client.Width() - client.Width() / 2 + kColumnShift);
  m_GridSetting.AddCell(kRowBorder, 0, "도각 파일");
  m_fileCells.Add(m_GridSetting, kRowBorder, 1, pRoot->m_strZorazFile);
  m_GridSetting.AddCell(kRowXRef, 0, "외부 참조 도각 파일");
  m_fileCells.Add(m_GridSetting, kRowXRef, 1, pRoot->m_strXRefFile);
  m_GridSetting.AddCell(kRowPrefix, 0, "도면 번호 첫 머리 문자");
  m_GridSetting.AddCell(kRowPrefix, 1, pRoot->m_strDrawNumPrefix);
  m_GridSetting.UpdateData(FALSE);
  m_GridSetting.SetRedraw(TRUE);
  TakeBorderTexts();
  FillTitleGrid();
}

// The root's arrays were taken from the border just before (TakeBorderTexts).
void CDrawingOptionCommon::FillTitleGrid()
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  const CDrawZoraz* pBorder = GetBorder();
  if (!pRoot || !pBorder || !pBorder->HasAttributes())
  {
    m_GridTitle.DeleteAllItems();
    return;
  }
  m_GridTitle.SetRedraw(FALSE);
  const int nRows = pBorder->GetAttrCount() + 1;
  SetupGrid(m_GridTitle, nRows, 2);
  CRect client;
  m_GridTitle.GetClientRect(&client);
  m_GridTitle.SetColumnWidth(0, client.Width() / 2 - kColumnShift);
  m_GridTitle.SetColumnWidth(1, client.Width() / 2 - kColumnShift);
  for (INT_PTR i = 0; i < pRoot->m_arrZorazTag.GetSize() && i + 1 < nRows; ++i)
  {
    const int nRow = static_cast<int>(i) + 1;
    m_GridTitle.AddCell(nRow, 0, pRoot->m_arrZorazTag[i]);
    m_GridTitle.AddCell(nRow, 1,
                        i < pRoot->m_arrZorazValue.GetSize() ? pRoot->m_arrZorazValue[i] : CString());
  }
  m_GridTitle.SetRedraw(TRUE);
}

void CDrawingOptionCommon::OnSettingChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
  *pResult = 0;
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pRoot || pNotify->iRow != kRowBorder)
    return;
  const CString file = m_GridSetting.GetTextMatrix(kRowBorder, 1);
  if (!IsStorableText(file))
    return; // refused when the page is left
  pRoot->m_strZorazFile = file;
  InitializeOptionBorder(*m_pContext);
  TakeBorderTexts();
  FillTitleGrid();
}

BOOL CDrawingOptionCommon::CheckEntries()
{
  for (int nRow : {kRowBorder, kRowXRef, kRowPrefix})
  {
    const CString message = UnstorableTextMessage(m_GridSetting.GetTextMatrix(nRow, 1));
    if (!message.IsEmpty())
      return RefuseOptionCell(m_GridSetting, nRow, 1, message);
  }
  for (int nRow = 1; nRow < m_GridTitle.GetRowCount(); ++nRow)
  {
    const CString message = UnstorableTextMessage(m_GridTitle.GetTextMatrix(nRow, 1));
    if (!message.IsEmpty())
      return RefuseOptionCell(m_GridTitle, nRow, 1, message);
  }
  return TRUE;
}

void CDrawingOptionCommon::SetDataSave()
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  if (!pRoot)
    return;
  // The symbol-block switch is the stored bit 0x4 alone; the drawing set reads it at every draw.
  pRoot->m_dwCommon = TickedFlags(kCommonItems);
  pRoot->m_nTypeEL = m_options.GetValue(kKeyTypeEL);
  pRoot->m_nOutStd = m_options.GetValue(kKeyOutStd);
  pRoot->m_strZorazFile = m_GridSetting.GetTextMatrix(kRowBorder, 1);
  pRoot->m_strXRefFile = m_GridSetting.GetTextMatrix(kRowXRef, 1);
  pRoot->m_strDrawNumPrefix = m_GridSetting.GetTextMatrix(kRowPrefix, 1);
  InitializeOptionBorder(*m_pContext);
  CDrawZoraz* pBorder = GetBorder();
  if (!pBorder || !pBorder->HasAttributes())
    return;
  CStringArray& texts = pBorder->GetTexts();
  for (int i = 0; i < pBorder->GetAttrCount(); ++i)
  {
    const CString text = m_GridTitle.GetTextMatrix(i + 1, 1);
    pRoot->m_arrZorazValue.SetAtGrow(i, text);
    texts.SetAtGrow(i, text);
  }
}

void CDrawingOptionCommon::OnDefault()
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  if (!pRoot)
    return;
  pRoot->DefaultDrawingOptionCommon();
  InitializeOptionBorder(*m_pContext);
}
