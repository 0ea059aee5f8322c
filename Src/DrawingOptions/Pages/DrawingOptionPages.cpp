// The tables of the section, detail, whole-output detail and steel pages.
#include "Pages/DrawingOptionPages.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/OptionIds.h"

#include <iterator>

namespace
{
using DataItem = COptionFieldItem<COutDrawingOptionData>;
using RootItem = COptionFieldItem<CKsarOutDrawingOptionStd>;

// clang-format off
constexpr DataItem kSectionFields[] = {
  {"DRAWKEY", "\tKEYPLAN 지보재 출력", &COutDrawingOptionData::m_bDrawKey},
  {"ANCHOR",  "\tAnchor 간략 표시",    &COutDrawingOptionData::m_bAnchorSimple},
};
constexpr DataItem kDetailFields[] = {
  {"DRAW", "\t부재별로 출력",           &COutDrawingOptionData::m_bDrawByMember},
  {"BOLT", "\t버팀보 수량에 볼트 추가", &COutDrawingOptionData::m_bAddStrutBolt},
};
constexpr RootItem kDetailTotalFields[] = {
  {"DRAW",   "\t부재별로 출력",           &CKsarOutDrawingOptionStd::m_bDrawByMember},
  {"BOLT",   "\t버팀보 수량에 볼트 추가", &CKsarOutDrawingOptionStd::m_bAddStrutBolt},
  {"DETAIL", "\t상세도 가시설당 출력",    &CKsarOutDrawingOptionStd::m_bDetailPerStructure},
};

// The detail pages' scale rows: label, and the slot of the root's whole-output scales.
struct CDetailScaleRow
{
  LPCTSTR m_szLabel;
  int m_nTotalSlot;
};
constexpr CDetailScaleRow kDetailScaleRows[] = {
  {"기본 스케일",             15},
  {"버팀보 스케일",            0},
  {"화타쐐기 스케일",          1},
  {"까치발 스케일",            2},
  {"중간파일방수처리 스케일",  3},
  {"레이커 스케일",            4},
  {"타이케이블 스케일",        5},
  {"앵커 스케일",              6},
  {"록볼트 스케일",            7},
  {"소일네일 스케일",          8},
  {"흙막이벽 스케일",         10},
  {"용접이음 스케일",         11},
  {"볼트이음 스케일",         12},
  {"보걸이 스케일",           13},
  {"주형브레이싱 스케일",     17},
  {"주형받침보 스케일",       18},
  {"U-볼트 스케일",           20},
  {"복공판 스케일",           21},
  {"CIP 스케일",              22},
  {"테이블",                  16},
};
// clang-format on

// The record's detail scales in the order of the rows above.
std::vector<double*> DetailScales(COutDrawingOptionData& r)
{
  return {&r.m_dScaleDetail,    &r.m_dScaleStrut,    &r.m_dScaleHwata,     &r.m_dScaleBracket,
          &r.m_dScaleMidPile,   &r.m_dScaleRaker,    &r.m_dScaleTie,       &r.m_dScaleAnchor,
          &r.m_dScaleRockBolt,  &r.m_dScaleSoilNail, &r.m_dScaleSoilWall,  &r.m_dScaleWeldJoint,
          &r.m_dScaleBoltJoint, &r.m_dScaleBogeoli,  &r.m_dScaleJuBracing, &r.m_dScaleBearingBeam,
          &r.m_dScaleUBolt,     &r.m_dScaleLining,   &r.m_dScaleCIP,       &r.m_dScaleDetailTable};
}
// A page of one tree (from nTreeTop) and one grid, cx by 325 dialog units.
void RegisterTablePageTemplate(UINT nIDD, LPCTSTR caption, int cx, int nTreeTop)
{
  RegisterOptionTemplate(nIDD, caption, cx,
                         {{IDC_OPTION_TREE, DialogItemKind::Tree, 1, nTreeTop, 150, 322},
                          {IDC_OPTION_GRID, DialogItemKind::Grid, 153, 2, 196, 322}});
}
} // namespace

// ---- sections ----------------------------------------------------------------------------------

CDrawingOptingDanmyeon::CDrawingOptingDanmyeon() : COptionTablePage(IDD_OPTION_DANMYEON, kPageIndex)
{
  RegisterTablePageTemplate(IDD_OPTION_DANMYEON, "단면도", 350, 2);
}

void CDrawingOptingDanmyeon::AddTreeItems()
{
  const COutDrawingOptionData& r = *GetRecord();
  AddGroup("도면 출력");
  AddFlagChecks(kSectionItems, r.m_dwSection);
  AddGroup("출력 옵션");
  AddFieldChecks<COutDrawingOptionData>(kSectionFields, r);
}

void CDrawingOptingDanmyeon::SaveTree()
{
  COutDrawingOptionData& r = *GetRecord();
  r.m_dwSection = TickedFlags(kSectionItems);
  r.m_bTogongKeyPlan = IsTicked("TOGONG_PLAN") ? TRUE : FALSE;
  SaveFieldChecks<COutDrawingOptionData>(kSectionFields, r);
}

std::vector<COptionGridRow> CDrawingOptingDanmyeon::GetGridRows()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return {};
  return {ScaleRow("기본 스케일", p->m_dScaleSection, "%g"),
          ScaleRow("단면도 스케일", p->m_dScaleSectionDraw, "%g"),
          ScaleRow("상세 스케일", p->m_dScaleSectionDetail, "%g"),
          ScaleRow("KEY PLAN 스케일", p->m_dScaleSectionKeyPlan, "%g"),
          ScaleRow("테이블", p->m_dScaleSectionTable, "%g"),
          WholeRow("토공 단면도 스케일", p->m_dScaleTogong, "%.f"),
          CountRow("페이지 당 토공 단면 출력 수", p->m_nTogongPerPage, "%g", 1, kMaxTogongPerPage)};
}

void CDrawingOptingDanmyeon::OnDefault()
{
  if (COutDrawingOptionData* p = GetRecord())
    p->DefaultDrawingOptionDanmyeon();
}

// ---- details -----------------------------------------------------------------------------------

CDrawingOptionDetail::CDrawingOptionDetail() : COptionTablePage(IDD_OPTION_DETAIL, kPageIndex)
{
  RegisterTablePageTemplate(IDD_OPTION_DETAIL, "상세도", 350, 2);
}

void CDrawingOptionDetail::AddTreeItems()
{
  const COutDrawingOptionData& r = *GetRecord();
  AddGroup("도면 출력");
  AddFlagChecks(kDetailItems, r.m_dwDetail);
  AddGroup("출력 옵션");
  AddFieldChecks<COutDrawingOptionData>(kDetailFields, r);
}

void CDrawingOptionDetail::SaveTree()
{
  COutDrawingOptionData& r = *GetRecord();
  r.m_dwDetail = TickedFlags(kDetailItems);
  SaveFieldChecks<COutDrawingOptionData>(kDetailFields, r);
}

std::vector<COptionGridRow> CDrawingOptionDetail::GetGridRows()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return {};
  std::vector<COptionGridRow> rows;
  const std::vector<double*> scales = DetailScales(*p);
  for (std::size_t i = 0; i < std::size(kDetailScaleRows); ++i)
    rows.push_back(ScaleRow(kDetailScaleRows[i].m_szLabel, *scales[i], "%.f"));
  return rows;
}

void CDrawingOptionDetail::OnDefault()
{
  if (COutDrawingOptionData* p = GetRecord())
    p->DefaultDrawingOptionDetail();
}

// ---- details of the whole-project output -------------------------------------------------------

CDrawingOptionDetailTotal::CDrawingOptionDetailTotal() : COptionTablePage(IDD_OPTION_DETAIL_TOTAL, kPageIndex)
{
  RegisterTablePageTemplate(IDD_OPTION_DETAIL_TOTAL, "상세도(전체출력시)", 351, 0);
}

void CDrawingOptionDetailTotal::AddTreeItems()
{
  const CKsarOutDrawingOptionStd& root = *GetOptionStd();
  AddGroup("도면 출력");
  AddFlagChecks(std::span(kDetailItems).first(kDetailTotalItemCount), root.m_dwDetailTotal);
  AddGroup("출력 옵션");
  AddFieldChecks<CKsarOutDrawingOptionStd>(kDetailTotalFields, root);
}

void CDrawingOptionDetailTotal::SaveTree()
{
  CKsarOutDrawingOptionStd& root = *GetOptionStd();
  // Rebuilt from the items alone: the bits without an item (0x800, the stiffener details) end up
  // 0, which no drawing sheet reads.
  root.m_dwDetailTotal = TickedFlags(std::span(kDetailItems).first(kDetailTotalItemCount));
  SaveFieldChecks<CKsarOutDrawingOptionStd>(kDetailTotalFields, root);
}

std::vector<COptionGridRow> CDrawingOptionDetailTotal::GetGridRows()
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  if (!pRoot)
    return {};
  std::vector<COptionGridRow> rows;
  for (const CDetailScaleRow& row : kDetailScaleRows)
    rows.push_back(ScaleRow(row.m_szLabel, pRoot->m_dScaleTotal[row.m_nTotalSlot], "%.f"));
  return rows;
}

void CDrawingOptionDetailTotal::OnDefault()
{
  if (CKsarOutDrawingOptionStd* pRoot = GetOptionStd())
    pRoot->DefaultDrawingOptionDetail_Total();
}

// ---- steel materials ---------------------------------------------------------------------------

CDrawingOptionSteel::CDrawingOptionSteel() : COptionTablePage(IDD_OPTION_STEEL, kPageIndex)
{
  RegisterTablePageTemplate(IDD_OPTION_STEEL, "강재재료", 350, 2);
}

void CDrawingOptionSteel::AddTreeItems()
{
  AddGroup("도면 출력");
  AddFlagChecks(kSteelItems, GetRecord()->m_dwSteel);
}

void CDrawingOptionSteel::SaveTree()
{
  GetRecord()->m_dwSteel = TickedFlags(kSteelItems);
}

std::vector<COptionGridRow> CDrawingOptionSteel::GetGridRows()
{
  COutDrawingOptionData* p = GetRecord();
  if (!p)
    return {};
  return {CountRow("제원목록표 열수(row)", p->m_nIndicatorRows, "%g"),
          CountRow("부재집계 열수(row)", p->m_nBujeRows, "%g"),
          CountRow("규격집계 열수(row)", p->m_nJewonRows, "%g"),
          CountRow("길이그룹 집계 열수(row)", p->m_nLengthRows, "%g"),
          ScaleRow("기본 스케일", p->m_dScaleSteel, "%g"),
          ScaleRow("표 높이", p->m_dSteelTableHeight, "%g")};
}

void CDrawingOptionSteel::OnDefault()
{
  if (COutDrawingOptionData* p = GetRecord())
    p->DefaultDrawingOptionSteel();
}
