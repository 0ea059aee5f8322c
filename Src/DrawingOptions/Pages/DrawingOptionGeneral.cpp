// The general-sheet page: its tables and the plan-rotation grid.
#include "Pages/DrawingOptionGeneral.h"

#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/OptionIds.h"

#include "Dialog/DataExchange.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"

namespace
{
using DataItem = COptionFieldItem<COutDrawingOptionData>;

// clang-format off
constexpr LPCTSTR kSheetKeys[] = {
  "PLAN", "JUPLAN", "TELPLAN", "NOTE1", "NOTE2", "TABLE", "TABLETEL", "PROFILE", "KEYPLAN",
  "GROUTING", "PILETABLE", "MIDPILETABLE", "ANCHORTABLE", "JUTABLE", "CONORDER", "EXTRACTION PLAN",
  "EXTRACTION PROFILE",
};
// "DRAWPROPILE" is shown from its field; writing it back also sets bit 0x8000 of m_dwGeneral.
constexpr DataItem kGeneralFields[] = {
  {"DRAWGROUND",     "\t전개도에 암선표시",          &COutDrawingOptionData::m_bDrawGround},
  {"OPTION_LAYER",   "\t지보그룹 출력 옵션 적용",    &COutDrawingOptionData::m_bOptionLayer},
  {"DRAWPROPILE",    "\t파일천공표에 종단면도 표시", &COutDrawingOptionData::m_bDrawProPile},
  {"DRAWUBOLT",      "\t평면도에 U-볼트 표시",       &COutDrawingOptionData::m_bDrawUBolt},
  {"JONGSGR",        "\t종단면도 지반선 같이 표현",  &COutDrawingOptionData::m_bJongSGr},
  {"ROTATEPLAN",     "\t평면도 회전",                &COutDrawingOptionData::m_bRotatePlan},
  {"OPTION_PROFILE", "\t종단그룹 출력 옵션 적용",    &COutDrawingOptionData::m_bOptionProfile},
  {"DRAWKEYSTAND",   "\tKEYPLAN 지보재 출력",        &COutDrawingOptionData::m_bDrawKeyStand},
  {"GROUTINGHATCH",  "\tGrouting Hatch 효과",        &COutDrawingOptionData::m_bGroutingHatch},
};
constexpr LPCTSTR kRotateStart = "시점";
constexpr LPCTSTR kRotateEnd = "종점";
// clang-format on
} // namespace

const CMessageMap* CDrawingOptionGeneral::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDrawingOptionGeneral>(COptionTablePage::GetThisMessageMap())
          .OnNotify(GVN_BEGINLABELEDIT, IDC_OPTION_GRID_SECOND, &CDrawingOptionGeneral::OnRotateEditStart)
          .Build();
  return &map;
}

CDrawingOptionGeneral::CDrawingOptionGeneral() : COptionTablePage(IDD_OPTION_GENERAL, kPageIndex)
{
  RegisterOptionTemplate(IDD_OPTION_GENERAL, "일반도", 350,
                         {{IDC_OPTION_TREE, DialogItemKind::Tree, 1, 2, 150, 322},
                          {IDC_OPTION_GRID, DialogItemKind::Grid, 153, 2, 196, 256},
                          {IDC_OPTION_GRID_SECOND, DialogItemKind::Grid, 153, 260, 196, 64}});
}

void CDrawingOptionGeneral::DoDataExchange(CDataExchange* pDX)
{
  COptionTablePage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_OPTION_GRID_SECOND, m_GridRotate);
}

void CDrawingOptionGeneral::AddTreeItems()
{
  const COutDrawingOptionData& r = *GetRecord();
  AddGroup("도면 출력");
  AddFlagChecks(kGeneralItems, r.m_dwGeneral, kSheetKeys);
  AddGroup("출력 옵션");
  AddFieldChecks<COutDrawingOptionData>(kGeneralFields, r);
}

void CDrawingOptionGeneral::SaveTree()
{
  COutDrawingOptionData& r = *GetRecord();
  // The "DRAWPROPILE" item of the options group gives bit 0x8000 here and its field below.
  r.m_dwGeneral = TickedFlags(kGeneralItems);
  SaveFieldChecks<COutDrawingOptionData>(kGeneralFields, r);
}

std::vector<COptionGridRow> CDrawingOptionGeneral::GetGridRows()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return {};
  return {ScaleRow("기본 스케일", p->m_dScaleGeneral, "%.f"),
          ScaleRow("일반 평면도 스케일", p->m_dScaleGenPlan, "%.f"),
          ScaleRow("주형보 평면도 스케일", p->m_dScaleJuPlan, "%.f"),
          ScaleRow("계측기 평면도 스케일", p->m_dScaleTelPlan, "%.f"),
          ScaleRow("종단면도 스케일", p->m_dScaleProfile, "%.f"),
          ScaleRow("지반그라우팅 스케일", p->m_dScaleGrouting, "%.f"),
          ScaleRow("중간파일 평면도 스케일", p->m_dScaleMidPilePlan, "%.f"),
          ScaleRow("시공순서도 스케일", p->m_dScaleConOrder, "%.f"),
          ScaleRow("KEY PLAN", p->m_dScaleKeyPlan, "%.f"),
          ScaleRow("파일 천공표", p->m_dScalePileTable, "%.f"),
          ScaleRow("테이블", p->m_dScaleGenTable, "%.f"),
          CountRow("파일천공표 횡수(col)", p->m_nPileTableCols, "%g", kMinPileTableCols),
          CountRow("중간파일천공표 횡수(col)", p->m_nMidPileTableCols, "%g", kMinPileTableCols),
          CountRow("앵커천공표 열수(row)", p->m_nAnchorTableRows, "%g")};
}

void CDrawingOptionGeneral::InitGrid()
{
  COptionTablePage::InitGrid();
  const COutDrawingOptionData* p = GetRecord();
  if (!p)
  {
    m_GridRotate.DeleteAllItems();
    return;
  }
  m_GridRotate.SetRedraw(FALSE);
  SetupGrid(m_GridRotate, 3, 2, FALSE);
  CRect client;
  m_GridRotate.GetClientRect(&client);
  m_GridRotate.SetColumnWidth(0, client.Width() * 2 / 3);
  m_GridRotate.SetColumnWidth(1, client.Width() - client.Width() * 2 / 3);
  m_GridRotate.AddCell(0, 0, "평면도 회전정보");
  m_GridRotate.AddCell(0, 1, "평면도 회전정보");
  m_GridRotate.SetMergeCol(0, 0, 1);
  const CKsarObj* pSite = GetSite();
  m_GridRotate.AddCell(1, 0, "기준흙막이벽");
  m_GridRotate.AddCell(1, 1, pSite ? pSite->GetKeyRetWallByCombo(p->m_nRotateWall, 0) : CString());
  m_GridRotate.SetCellType(1, 1, GRID_KIND_COMBO);
  m_GridRotate.AddCell(2, 0, "기준위치");
  m_GridRotate.AddCell(2, 1, p->m_nRotateBase ? kRotateEnd : kRotateStart);
  m_GridRotate.SetCellType(2, 1, GRID_KIND_COMBO);
  m_GridRotate.SetRedraw(TRUE);
}

void CDrawingOptionGeneral::OnRotateEditStart(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CStringArray choices;
  if (pNotify->iRow == 1)
  {
    if (const CKsarObj* pSite = GetSite())
      pSite->GetKeyRetWallByName(choices, 0);
  }
  else if (pNotify->iRow == 2)
  {
    choices.Add(kRotateStart);
    choices.Add(kRotateEnd);
  }
  if (pNotify->iRow == 1 || pNotify->iRow == 2)
    m_GridRotate.SetComboString(pNotify->iRow, 1, choices);
  *pResult = 0;
}

void CDrawingOptionGeneral::SetDataSave()
{
  COptionTablePage::SetDataSave();
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return;
  const CKsarObj* pSite = GetSite();
  p->m_nRotateWall = pSite ? pSite->GetReWallComboByString(m_GridRotate.GetTextMatrix(1, 1)) : -1;
  p->m_nRotateBase = m_GridRotate.GetTextMatrix(2, 1) == kRotateStart ? 0 : 1;
  if (pSite)
    p->m_nTogongCount = static_cast<LONG>(pSite->m_arrTogongSoilName.GetSize());
}

void CDrawingOptionGeneral::OnDefault()
{
  if (COutDrawingOptionData* p = GetRecord())
    p->DefaultDrawingOptionGeneral();
}
