// The U-bolt type page: template, grid, popup preparation and the connection sheet.
#include "MemberType/Connection/InputDefUBolt.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Dialog/DataExchange.h"
#include "DxfCanvasReader.h"
#include "PelmoOptionStd.h"
#include "ProgramFolders.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

#include <iterator>
#include <vector>

namespace
{
// clang-format off
const char* const kTitles[] = {"볼트", "볼트", "볼트연결", "L형강", "L형강"};
constexpr int kWidths[] = {80, 16, 100, 120, 16};
constexpr UINT kFormatText = DT_RIGHT;
constexpr int kCaptionEnv = 43;
constexpr double kCaptionHeight = 120.0;
constexpr double kSheetScale = 10.0;
struct CCaption { const char* pszText; double x; double y; };
const CCaption kCaptions[] = {{CInputDefUBolt::kDirectCaption, 10000.0, 50000.0},
                              {CInputDefUBolt::kAngleCaption, 50000.0, 50000.0}};
// clang-format on

const CStringArray& Connections()
{
  static const CStringArray a = Choices({"직접연결", "L형강연결"});
  return a;
}
} // namespace

const CMessageMap* CInputDefUBolt::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefUBolt>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefUBolt::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefUBolt::CInputDefUBolt() : CTypeListPage(IDD, UBoltTypeList())
{
  RegisterTypePageTemplate({IDD, "U-볼트", {420, 150}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT});
  List().SetGrids({&m_Grid});
}

void CInputDefUBolt::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefUBolt::SetPageResize()
{
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  m_dlgSteelSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBUBolt* CInputDefUBolt::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetUBolt);
}

void CInputDefUBolt::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBUBolt* pRec = GetCurrentRecord();
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pRec || !pDB)
    return;
  m_Grid.SetGridDefault(2, 5, 1, 0);
  for (int c = 0; c < 5; ++c)
    m_Grid.AddCell(0, c, kTitles[c]);
  const auto button = [&](int c, CUserDialog* pPopup)
  {
    m_Grid.AddCell(1, c, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                   &ButtonChoice(), pPopup);
  };
  m_Grid.AddCell(1, 0, &pRec->m_pBolt->m_strName);
  button(1, &m_dlgSteelBoltSelect);
  m_Grid.AddCell(1, 2, &pRec->m_nUBoltType, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &Connections());
  m_Grid.AddCell(1, 3, &pRec->m_pAngle->m_strName, kFormatText, 0, CString(), GRID_KIND_COMBO,
                 &pDB->m_sArrUBoltAngle);
  button(4, &m_dlgSteelSelect);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 5; ++c)
    m_Grid.SetColumnWidth(c, kWidths[c]);
}

void CInputDefUBolt::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  if (nCols > 0)
    m_Grid.MergeGrid(0, 0, 0, nCols - 1);
}

void CInputDefUBolt::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefUBolt::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefUBolt::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || !GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  if (strTitle == "볼트")
  {
    m_dlgSteelBoltSelect.m_nSelectKind = 2;
    m_dlgSteelBoltSelect.m_nSubKind = 10;
    m_dlgSteelBoltSelect.m_nTypeIndex = List().GetCurrent();
    m_dlgSteelBoltSelect.m_nPipeOption = 0;
  }
  else if (strTitle == "L형강")
  {
    m_dlgSteelSelect.m_nSelectKind = 9;
    m_dlgSteelSelect.m_nFamily = 2;
    m_dlgSteelSelect.m_strCaption = "U-볼트 L형강 데이터 추가";
  }
}

void CInputDefUBolt::DrawInputSkedraView(BOOL bZoom)
{
  if (CSkedra* pCanvas = GetVisiblePreviewCanvas(*this))
  {
    pCanvas->ClearEtt(1, 0);
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    pCanvas->SetScaleDim(kSheetScale);
    CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
    std::vector<CSkedra> captions;
    captions.reserve(std::size(kCaptions));
    for (const CCaption& c : kCaptions)
    {
      CSkedra& text = captions.emplace_back(pCanvas);
      if (pOption)
        pOption->SetEnvType(&text, kCaptionEnv);
      text.SetTextHeight(kCaptionHeight);
      text.TextOut(c.x, c.y, c.pszText);
    }
    // The sheet of the two variants; a missing or unreadable file leaves the captions alone.
    const CString strPath = FindProgramFile("dxf\\U-bolt.dxf");
    if (!strPath.IsEmpty())
      DxfIn(*pCanvas, strPath, nullptr);
    for (CSkedra& text : captions)
      *pCanvas << text;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
