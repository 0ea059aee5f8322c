// The joint type page: template, the tab strip over the welded and bolted lists, their grids and
// cell rules, the bolt popup and the four or three splice views.
#include "MemberType/Connection/InputDefJoint.h"

#include "Framework/DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"

#include "Dialog/DataExchange.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

#include <algorithm>
#include <iterator>

namespace
{
// clang-format off
const char* const kWeldTitles[] = {"구분", "길이(mm)", "폭(mm)", "두께(mm)", "적용강재", "적용부재"};
constexpr int kWeldWidths[] = {150, 80, 80, 80, 150, 100};
const char* const kBoltTitles[3][12] = {
    {"구분\n", "길이(mm)\n", "폭(mm)or\n지름(mm)\n", "두께(mm)\n", "두께(mm)\n", "적용강재\n", "적용부재\n",
     "이음적용\n길이(m)\n", "볼트간격", "볼트간격", "볼트간격", "볼트간격"},
    {"구분\n", "길이(mm)\n", "폭(mm)or\n지름(mm)\n", "두께(mm)\n", "두께(mm)\n", "적용강재\n", "적용부재\n",
     "이음적용\n길이(m)\n", "M1", "M1", "M2", "M2"},
    {"구분\n", "길이(mm)\n", "폭(mm)or\n지름(mm)\n", "두께(mm)\n", "두께(mm)\n", "적용강재\n", "적용부재\n",
     "이음적용\n길이(m)\n", "개수", "간격", "개수", "간격"}};
constexpr int kBoltWidths[] = {120, 70, 70, 70, 16, 130, 80, 80, 50, 50, 50, 50};
constexpr UINT kFormatText = DT_RIGHT;
constexpr UINT kReadOnly = GRID_ATTR_INDEX | GRID_ATTR_READONLY;
constexpr int kBoltColumns = 12;
constexpr int kBoltHeaderRows = 3;
// The cells with rules: the welded and bolted member kinds and the bolt button.
constexpr int kWeldKindRow = 1, kWeldKindColumn = 5;
constexpr int kBoltKindRow = 3, kBoltKindColumn = 6;
constexpr int kBoltButtonRow = 6, kBoltButtonColumn = 4;
constexpr double kViewScale = 10.0;
// clang-format on

const CStringArray& WeldMemberKinds()
{
  static const CStringArray a = Choices({"측면말뚝", "띠장", "중간파일"});
  return a;
}
const CStringArray& BoltMemberKinds()
{
  static const CStringArray a = Choices({"버팀보", "레이커"});
  return a;
}
} // namespace

const CMessageMap* CInputDefJoint::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefJoint>(CTabbedTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefJoint::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefJoint::CInputDefJoint()
    : CTabbedTypeListPage(IDD, WeldingTypeList(), {"용접이음", "볼트이음"}), m_boltList(BoltingTypeList(), *this, m_Tree, m_strName)
{
  CTypePageLayout layout{IDD, "이음", {560, 190}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT};
  layout.nTabId = IDC_INPUT_TAB;
  RegisterTypePageTemplate(layout);
  WeldingList().SetGrids({&m_Grid});
  m_boltList.SetGrids({&m_Grid});
}

void CInputDefJoint::DoDataExchange(CDataExchange* pDX)
{
  CTabbedTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefJoint::SetPageResize()
{
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  m_dlgSteelSelect.m_pStd = m_pStd;
  CTabbedTypeListPage::SetPageResize();
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

void CInputDefJoint::OnPreInitDialog()
{
  if (CKsarDBDefault* pDB = WeldingList().Catalogue())
    pDB->SetInputComboJoint();
  CTabbedTypeListPage::OnPreInitDialog();
}

CKsarDBWeldingJoint* CInputDefJoint::GetWelding() const
{
  return CurrentRecord(FirstList(), &CKsarDBDefault::GetWelding);
}

CKsarDBBoltingJoint* CInputDefJoint::GetBolting() const
{
  return CurrentRecord(m_boltList, &CKsarDBDefault::GetBolting);
}

void CInputDefJoint::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  if (GetTab() == 0)
  {
    if (CKsarDBWeldingJoint* pRec = GetWelding())
      SetGridDataWelding(*pRec);
  }
  else if (CKsarDBBoltingJoint* pRec = GetBolting())
    SetGridDataBolting(*pRec);
}

void CInputDefJoint::SetGridDataWelding(CKsarDBWeldingJoint& rec)
{
  const CKsarDBDefault& db = *FirstList().Catalogue();
  const CStringArray* sections[] = {&db.m_sArrWeldingSidePile, &db.m_sArrWeldingWale,
                                    &db.m_sArrWeldingMidPile};
  const CStringArray& list = *sections[std::clamp<LONG>(rec.m_nMemberKind, 0, 2)];
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(3, 6, 1, 1);
  for (int c = 0; c < 6; ++c)
    g.AddCell(0, c, kWeldTitles[c]);
  const auto plate = [&](int r, const char* pszTitle, double* pL, double* pW, double* pT)
  {
    g.AddCell(r, 0, pszTitle);
    for (auto [c, p] : {std::pair{1, pL}, {2, pW}, {3, pT}})
    {
      g.AddCell(r, c, p);
      g.SetCellDec(1);
    }
  };
  plate(1, "플랜지 이음판", &rec.m_dFlangeL, &rec.m_dFlangeW, &rec.m_dFlangeT);
  plate(2, "웨브 이음판", &rec.m_dWebL, &rec.m_dWebW, &rec.m_dWebT);
  g.AddCell(1, 4, &rec.m_sMemberSection, kFormatText, 0, CString(), GRID_KIND_COMBO, &list);
  g.AddCell(kWeldKindRow, kWeldKindColumn, &rec.m_nMemberKind, kFormatText, GRID_ATTR_INDEX, 0, CString(),
            GRID_KIND_COMBO, &WeldMemberKinds());
  g.AddCell(2, 4, "", GRID_FORMAT_DEFAULT, kReadOnly);
  g.AddCell(2, 5, "", GRID_FORMAT_DEFAULT, kReadOnly);
  for (int r = 0; r < 3; ++r)
    g.SetRowHeight(r, 20);
  for (int c = 0; c < 6; ++c)
    g.SetColumnWidth(c, kWeldWidths[c]);
}

void CInputDefJoint::SetGridDataBolting(CKsarDBBoltingJoint& rec)
{
  const CKsarDBDefault& db = *m_boltList.Catalogue();
  const CStringArray& list = rec.m_nMemberKind == 0 ? db.m_sArrBoltingStrut : db.m_sArrBoltingRaker;
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(7, kBoltColumns, kBoltHeaderRows, 1);
  for (int r = 0; r < kBoltHeaderRows; ++r)
    for (int c = 0; c < kBoltColumns; ++c)
      g.AddCell(r, c, kBoltTitles[r][c]);
  const auto blank = [&](int r, int c) { g.AddCell(r, c, "", GRID_FORMAT_DEFAULT, kReadOnly); };
  const auto number = [&](int r, int c, double* p, int nDecimals)
  {
    g.AddCell(r, c, p);
    g.SetCellDec(nDecimals);
  };
  // A plate row: its three sizes, the thickness again under the merge (shown, never stored, so an
  // edit of the thickness is not overwritten), blank further cells.
  const auto plate = [&](int r, const char* pszTitle, double* pL, double* pW, double* pT, bool bBlankMember)
  {
    g.AddCell(r, 0, pszTitle);
    number(r, 1, pL, 1);
    number(r, 2, pW, 1);
    number(r, 3, pT, 1);
    CString strThickness;
    strThickness.Format("%.1f", *pT);
    g.AddCell(r, 4, strThickness, GRID_FORMAT_DEFAULT, kReadOnly);
    for (int c = bBlankMember ? 5 : 8; c < kBoltColumns; ++c)
      blank(r, c);
  };
  plate(3, "플랜지 이음판", &rec.m_dFlangeL, &rec.m_dFlangeW, &rec.m_dFlangeT, false);
  g.AddCell(3, 5, &rec.m_sMemberSection, kFormatText, 0, CString(), GRID_KIND_COMBO, &list);
  g.AddCell(kBoltKindRow, kBoltKindColumn, &rec.m_nMemberKind, kFormatText, GRID_ATTR_INDEX, 0, CString(),
            GRID_KIND_COMBO, &BoltMemberKinds());
  number(3, 7, &rec.m_dJointLength, 3);
  plate(4, "마감판", &rec.m_dEndL, &rec.m_dEndW, &rec.m_dEndT, true);
  plate(5, "보강판", &rec.m_dStiffL, &rec.m_dStiffW, &rec.m_dStiffT, true);
  g.AddCell(6, 0, "볼트");
  number(6, 1, &rec.m_dBoltL, 1);
  number(6, 2, &rec.m_dBoltDia, 0);
  g.AddCell(6, 3, &rec.m_pBolt->m_strName);
  g.AddCell(kBoltButtonRow, kBoltButtonColumn, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(),
            GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgSteelBoltSelect);
  for (int c = 5; c < 8; ++c)
    blank(6, c);
  g.AddCell(6, 8, &rec.m_nBoltCount1);
  number(6, 9, &rec.m_dBoltPitch1, 1);
  g.AddCell(6, 10, &rec.m_nBoltCount2);
  number(6, 11, &rec.m_dBoltPitch2, 1);
  for (int r = 0; r < 7; ++r)
    g.SetRowHeight(r, 20);
  g.SetRowHeight(0, 15);
  g.SetRowHeight(1, 15);
  for (int c = 0; c < kBoltColumns; ++c)
    g.SetColumnWidth(c, kBoltWidths[c]);
}

void CInputDefJoint::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  if (nCols == 0)
    return;
  if (GetTab() == 0)
  {
    m_Grid.MergeGrid(0, 0, 0, nCols - 1);
    return;
  }
  m_Grid.MergeGrid(0, kBoltHeaderRows - 1, 0, nCols - 1);
  // Each plate thickness shows once over its two columns (the bolt row keeps its button).
  for (int r = kBoltHeaderRows; r < kBoltButtonRow; ++r)
    m_Grid.SetMergeCol(r, 3, 4);
}

void CInputDefJoint::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefJoint::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBDefault* pDB = List().Catalogue();
  const LONG n = List().GetCurrent();
  if (!pNotify || !pDB || n < 0)
    return;
  const CString strValue = m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn);
  const CString strName = List().GetName(n);
  if (GetTab() == 0 && pNotify->iRow == kWeldKindRow && pNotify->iColumn == kWeldKindColumn)
  {
    // The member kind takes the first section of its list.
    const LONG nKind = strValue == "측면말뚝" ? 0 : (strValue == "띠장" ? 1 : 2);
    pDB->SetJointModify(0, strName, nKind);
    SetDataInit();
  }
  else if (GetTab() == 1 && pNotify->iRow == kBoltKindRow && pNotify->iColumn == kBoltKindColumn)
  {
    pDB->SetJointModify(1, strName, strValue == "버팀보" ? 0 : 1);
    SetDataInit();
  }
  else if (GetTab() == 1 && pNotify->iRow == kBoltButtonRow && pNotify->iColumn == kBoltButtonColumn)
    SetDataInit(); // the chosen bolt's name
  SetDataSave();
  DrawInputSkedraView(TRUE);
}

void CInputDefJoint::OnCellChangedCol(NMHDR*, LRESULT*)
{
  if (GetTab() != 1 || m_boltList.GetCount() == 0)
    return;
  // The chosen bolt goes to the selected bolted joint.
  m_dlgSteelBoltSelect.m_nSelectKind = 2;
  m_dlgSteelBoltSelect.m_nSubKind = 8;
  m_dlgSteelBoltSelect.m_nTypeIndex = std::max<LONG>(0, m_boltList.GetCurrent());
  m_dlgSteelBoltSelect.m_nPipeOption = 0;
}

std::array<CDPoint, 3> CInputDefJoint::GetViewMoves(LONG nJointKind, LONG nMemberKind, double s,
                                                    double dFlangeLength)
{
  if (nJointKind == 1)
    return {CDPoint(0.0, -70.0 * s), CDPoint(0.0, 0.0), CDPoint(250.0 * s, -30.0 * s)};
  if (nMemberKind == 1)
    return {CDPoint(0.0, -70.0 * s), CDPoint(0.0, -140.0 * s), CDPoint(200.0 * s, -60.0 * s)};
  return {CDPoint(70.0 * s, 0.0), CDPoint(140.0 * s, 0.8 * dFlangeLength), CDPoint(210.0 * s, dFlangeLength)};
}

void CInputDefJoint::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  if (pCanvas)
  {
    pCanvas->ClearEtt(1, 0);
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    pCanvas->SetScaleDim(kViewScale);
  }
  const LONG nJointKind = GetTab() == 0 ? 0 : 1;
  const LONG n = List().GetCurrent();
  if (pCanvas && n >= 0)
  {
    const CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
    CKsarDataStd* pData = GetDataStd();
    CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    CSkedra side(pCanvas);
    CSkedra front(pCanvas);
    CSkedra section(pCanvas);
    CSkedra view3D(pCanvas);
    drawing_entry::DrawSangseJointBeamSide(pOption, pData, pDB, &side, nJointKind, n);
    drawing_entry::DrawSangseJointBeamFront(pOption, pData, pDB, &front, nJointKind, n);
    if (nJointKind == 0)
      drawing_entry::DrawSangseJointSection(pOption, pData, pDB, &section, nJointKind, n);
    drawing_entry::DrawSangseJoint3D(pOption, pData, pDB, &view3D, nJointKind, n);
    const CKsarDBWeldingJoint* pWeld = nJointKind == 0 ? GetWelding() : nullptr;
    const auto moves = GetViewMoves(nJointKind, pWeld ? pWeld->m_nMemberKind : 0, side.GetScaleDim(),
                                    pWeld ? pWeld->m_dFlangeL : 0.0);
    front.Move(moves[0].x, moves[0].y);
    section.Move(moves[1].x, moves[1].y);
    view3D.Move(moves[2].x, moves[2].y);
    CSkedra all(pCanvas);
    all << view3D;
    all << section;
    all << side;
    all << front;
    *pCanvas << all;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
