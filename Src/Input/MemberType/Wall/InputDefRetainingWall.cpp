// The retaining-wall type page: template, the kind-dependent grid, the side-pile rules and save.
#include "MemberType/Wall/InputDefRetainingWall.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"
#include "MemberType/Wall/SidePileRules.h"
#include "MemberType/Wall/WallTypeLists.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "Root/KsarDataStd.h"
#include "DxfCanvasReader.h"
#include "PelmoOptionStd.h"
#include "ProgramFolders.h"
#include "Skedra/Skedra.h"
#include "Values/DPoint.h"
#include "Window/MessageMap.h"
#include "Units/LengthUnits.h"

namespace
{
// Edits the current retaining-wall type in a grid of two rows, titles above and bound cells below,
// whose columns depend on the wall kind. The cells are bound straight to fields of the record, so
// SetGridData has to run again whenever the type, its wall kind or its side-pile kind changes.
// OnCellChangedData takes an edit: it reads the grid into the record, saves, rebuilds the grid and
// redraws the preview. OnCellChangedCol takes a click on a popup button and fills in that popup's
// state. Both handlers recognise the column by its row 0 text, so the title constants below also
// serve as keys.
constexpr const char* kTitleKind = "Type";
constexpr const char* kTitleSidePile = "측면파일";
constexpr const char* kTitleStress = "응력재";
constexpr const char* kSectionTitle = "흙막이벽 단면상세";
constexpr int kTextEnv = 40;
constexpr double kTextHeight = 3.0;
// The corners of the preview's sample excavation (mm), in order; the last side closes it.
const CDPoint kExcavation[] = {
    {0, 0},           {-6449.5381, 0},        {-10294.3137, -5562.6687}, {-6449.5381, -11125.3373},
    {0, -11125.3373}, {3844.7756, -5562.6687}};
const CDPoint kSampleStart(-5000, -2600);
constexpr double kSampleTop = -2200;
const CDPoint kTextAt(-3200, -2600);

// The side-pile choices of a wall kind.
const CStringArray* SidePileChoices(const CKsarDBDefault& db, LONG nWallKind)
{
  // Kinds 4, 5 and 6 have a list of their own. Any other value, an unknown one included, falls
  // back to m_sArrSidePileH, so the result is never null.
  switch (nWallKind)
  {
  case 4:
    return &db.m_sArrSidePileScw;
  case 5:
    return &db.m_sArrSidePileSlurry;
  case 6:
    return &db.m_sArrSidePileSheet;
  default:
    return &db.m_sArrSidePileH;
  }
}

// The side pile's section name the choice cell binds, by side-pile kind.
CString* SidePileName(CKsarDBRetainingWall& wall)
{
  // The cases follow the kinds that ApplySidePileText gives. The address points into the record,
  // so a cell bound to it stays on that field after m_nSectionKind changes, until the grid is
  // rebuilt. For the pipe, sheet-pile and beam cases the section object must exist.
  switch (wall.m_nSectionKind)
  {
  case 1:
    return &wall.m_pPipe->m_strName;
  case 2:
    return &wall.m_pSheetPile->m_strName;
  case 3:
    return &wall.m_strSlurryName;
  default:
    return &wall.m_pBeam->m_strName;
  }
}
} // namespace

const CMessageMap* CInputDefRetainingWall::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefRetainingWall>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefRetainingWall::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefRetainingWall::CInputDefRetainingWall() : CTypeListPage(IDD, SoilWallTypeList())
{
  RegisterTypePageTemplate({IDD, "흙막이벽", {495, 150}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT});
  List().SetGrids({&m_Grid});
}

void CInputDefRetainingWall::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefRetainingWall::SetPageResize()
{
  m_dlgSteelBolt.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBRetainingWall* CInputDefRetainingWall::Current() const
{
  return CurrentRecord(List(), [](CKsarDBDefault& db, LONG n) { return db.GetRetainingWall(n, 0); });
}

void CInputDefRetainingWall::SetGridData()
{
  // Emptied before the checks, so that without a catalogue or a current type no cell stays bound
  // to a former record.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBDefault* pDB = List().Catalogue();
  CKsarDBRetainingWall* pWall = Current();
  if (!pDB || !pWall)
    return;
  CKsarDBRetainingWall& wall = *pWall;
  const LONG nKind = wall.m_nWallKind;
  // Sixteen columns are more than any kind fills, and SetColumnCount(c) at the end cuts the grid
  // to those used. Kind 3 fills the most, nine; kind 6 fills four.
  m_Grid.SetGridDefault(2, 16, 1, 0);
  int c = 0;
  // Adds the title of the next column with its width; the caller adds its row-1 cell at c - 1.
  auto column = [&](const CString& strTitle, int nWidth)
  {
    m_Grid.AddCell(0, c, strTitle);
    // A width of 0 leaves the column width untouched, as for the last two columns of kind 3.
    if (nWidth > 0)
      m_Grid.SetColumnWidth(c, nWidth);
    return c++;
  };
  // A button repeats the title of the column before it, because OnCellChangedCol picks the popup
  // by title; IsPopupButton tells the two cells apart. The buttons share m_nButton, which is no
  // part of the record.
  auto button = [&](const char* pszTitle, CUserDialog* pPopup)
  {
    const int k = column(pszTitle, 16);
    m_Grid.AddCell(1, k, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
                   pPopup);
  };
  int k = column(kTitleKind, 120);
  // Static, so that the address handed to the cell stays valid after this method returns; the same
  // goes for the conversions list below.
  static const CStringArray noKinds;
  // The cell stores the index of the choice, so the order of m_sArrSoilWallKind must match the
  // kind numbers tested in this method.
  m_Grid.AddCell(1, k, &wall.m_nWallKind, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 pDB->m_pOwner ? &pDB->m_pOwner->m_sArrSoilWallKind : &noKinds);
  if (nKind == 1 || nKind == 3)
    button(kTitleKind, &m_dlgRebar);
  k = column(kTitleSidePile, 150);
  m_Grid.AddCell(1, k, SidePileName(wall), GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 SidePileChoices(*pDB, nKind));
  button(kTitleSidePile, &m_dlgPile);
  // Of the kinds 0 to 6 only 6 goes without spacing and thickness; it gets the guide-pile spacing
  // instead.
  if (nKind >= 0 && nKind <= 5)
  {
    k = column("설치간격(m)", 80);
    m_Grid.AddCell(1, k, &wall.m_dSpace);
    // SetCellDec and SetCellUnit name no cell. They refer to the one added last, so they must
    // directly follow its AddCell.
    m_Grid.SetCellDec(3);
    k = column("두께or직경(m)", 100);
    m_Grid.AddCell(1, k, &wall.m_dThick);
    m_Grid.SetCellDec(3);
  }
  if (nKind == 4)
  {
    k = column(kTitleStress, 130);
    m_Grid.AddCell(1, k, &wall.m_pStressBeam->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                   &pDB->m_sArrScwCore);
    button(kTitleStress, &m_dlgSteelBolt);
  }
  if (nKind == 6)
  {
    k = column("GuidePile설치간격(m)", 150);
    m_Grid.AddCell(1, k, &wall.m_dGuideSpace);
    m_Grid.SetCellDec(3);
  }
  if (nKind == 5)
  {
    k = column("단면검토시 분할갯수", 150);
    m_Grid.AddCell(1, k, &wall.m_nDivision);
  }
  if (nKind == 3)
  {
    static const CStringArray conversions = Choices({"강재로 환산", "Con'c로 환산"});
    k = column("합성단면적", 150);
    m_Grid.AddCell(1, k, &wall.m_nConvertType, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(),
                   GRID_KIND_COMBO, &conversions);
    const CKsarDataStd* pData = GetDataStd();
    const CString strUnit = pData ? pData->GetStringUnitType("kgf/cm²", 0) : CString("kgf/cm²");
    CString strTitle;
    strTitle.Format("C.I.P Ec(%s)", strUnit.GetString());
    k = column(strTitle, 0);
    m_Grid.AddCell(1, k, &wall.m_dEc);
    // The record keeps kgf/cm² while the cell shows strUnit, the unit named in the title. Without
    // project data both are kgf/cm².
    m_Grid.SetCellUnit("kgf/cm²", strUnit);
    m_Grid.SetCellDec(1);
    k = column("CAP BEAM", 0);
    // Bound to the catalogue and not to the wall, so this check box is one setting shared by the
    // wall types.
    m_Grid.AddCell(1, k, &pDB->m_bCapBeam, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  }
  m_Grid.SetColumnCount(c);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CInputDefRetainingWall::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  // Without a current type the grid has no columns and the last index would be -1, so the merge is
  // skipped.
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
}

void CInputDefRetainingWall::SetDataSave()
{
  // The cells go into the record first; the base save would otherwise work on the values from
  // before the edit.
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefRetainingWall::SetDataSaveSidePileSection(const CString& strOld, const CString& strNew)
{
  if (CKsarDataStd* pData = GetDataStd())
    PassSidePileSection(*pData, Current(), strOld, strNew);
}

void CInputDefRetainingWall::OnKindChosen()
{
  // The save reads the new index into m_nWallKind through the old columns. Only then can
  // SetDataInit lay out the columns of the new kind.
  SetDataSave();
  SetDataInit();
}

void CInputDefRetainingWall::OnSidePileChosen(const CString& strOld, const CString& strText)
{
  CKsarDBRetainingWall* pWall = Current();
  if (!pWall)
    return;
  // The cell wrote the text into the field of the old side-pile kind; the kind follows the text.
  LONG nKind = pWall->m_nSectionKind;
  // Works on copies that start from the present values, since the box type is set only for sheet
  // piles. With "U_T3" chosen on a wall of kind 0, nKind becomes 2 and nBox 2, and the text then
  // goes to m_pSheetPile->m_strName, because SidePileName is asked after the kind is stored.
  LONG nBox = pWall->m_nSheetBoxType;
  if (ApplySidePileText(strText, nKind, nBox))
  {
    pWall->m_nSectionKind = nKind;
    pWall->m_nSheetBoxType = nBox;
    *SidePileName(*pWall) = strText;
  }
  // The base save is called directly, as the caller has already read the grid and its name cell is
  // still bound to the field of the old kind. SetDataInit then binds that cell to the new field,
  // before OnCellChangedData saves through the grid again.
  CTypeListPage::SetDataSave();
  SetDataInit();
  SetDataSaveSidePileSection(strOld, pWall->GetSidePileBeamSection());
}

void CInputDefRetainingWall::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBRetainingWall* pWall = Current();
  if (!pWall || !pNotify || pNotify->iRow != 1)
    return;
  // Both texts are copied before anything rebuilds the grid, since a rebuild can move or drop the
  // column of the notification.
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  const CString strText = m_Grid.GetTextMatrix(1, pNotify->iColumn);
  if (strTitle == kTitleKind)
    OnKindChosen();
  else if (strTitle == kTitleSidePile && !IsPopupButton(m_Grid, 1, pNotify->iColumn))
  {
    // Must be read before UpdateData(TRUE) overwrites the name: the piles of the placed walls are
    // found by this old section.
    const CString strOld = pWall->GetSidePileBeamSection();
    m_Grid.UpdateData(TRUE);
    OnSidePileChosen(strOld, strText);
  }
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(FALSE);
}

// The popups are attached to their buttons in SetGridData and are not opened here. Their fields
// are set at each click, because the current type or its kind may have changed since the last one.
void CInputDefRetainingWall::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  if (strTitle == kTitleKind)
  {
    CKsarDBRetainingWall* pWall = Current();
    m_dlgRebar.m_pStd = m_pStd;
    m_dlgRebar.m_nTypeIndex = List().GetCurrent();
    // The button exists for kinds 1 and 3 only, so with a current type everything but kind 3 means
    // kind 1 here.
    m_dlgRebar.m_nMode = pWall && pWall->m_nWallKind == 3 ? CDlgRebarCIP::kCIP : CDlgRebarCIP::kEarthWall;
  }
  if (strTitle == kTitleSidePile)
  {
    const CKsarDBRetainingWall* pWall = Current();
    m_dlgPile.m_pStd = m_pStd;
    m_dlgPile.m_nWallKind = pWall ? static_cast<int>(pWall->m_nWallKind) : 0;
    m_dlgPile.m_nTypeIndex = List().GetCurrent();
  }
  if (strTitle == kTitleStress)
  {
    m_dlgSteelBolt.m_pStd = m_pStd;
    m_dlgSteelBolt.m_nSelectKind = 0;
    m_dlgSteelBolt.m_nSubKind = 6;
    m_dlgSteelBolt.m_nPipeOption = 0;
  }
}

void CInputDefRetainingWall::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  const CKsarDBRetainingWall* pWall = Current();
  // Without a canvas or a current type nothing is drawn here, but the base call at the end still
  // runs.
  if (view.pCanvas && pWall)
  {
    const LONG t = List().GetCurrent();
    CSkedra plan(view.pCanvas);
    CSkedra sample(view.pCanvas);
    CSkedra section(view.pCanvas);
    CSkedra text(view.pCanvas);
    CSkedra figure(view.pCanvas);
    CSkedra spare(view.pCanvas);
    if (view.pOption)
      view.pOption->SetEnvType(&text, kTextEnv);
    text.SetTextHeight(kTextHeight);
    // The gaps between the parts below are multiples of k, so they follow the scale of the
    // drawing.
    const double k = plan.GetScaleDim();
    const int nCorners = static_cast<int>(std::size(kExcavation));
    for (int i = 0; i < nCorners; ++i)
    {
      const CDPoint& start = kExcavation[i];
      // The index wraps round: for i = 5 the end is corner (5 + 1) % 6 = 0, which closes the ring
      // without repeating the first corner in the table.
      const CDPoint& end = kExcavation[(i + 1) % nCorners];
      drawing_entry::DrawSoilWallPlan(view.pOption, view.pData, view.pDB, &plan, 0, t, start, end,
                                      (end - start).GetUnitVector(), 0, 1.0, 0, 0, 0, 0, 1, 0);
    }
    for (int i = 0; i < nCorners; ++i)
      plan.LineTo(kExcavation[i], kExcavation[(i + 1) % nCorners]);
    // The piece spans one pile spacing in x, turned from metres into mm: 1.8 m ends at -5000 +
    // 1800 = -3200. Its ends differ by 400 in y, so the direction vector has a length even with a
    // spacing of 0.
    const CDPoint sampleEnd(kSampleStart.x + kMmPerM * pWall->m_dSpace, kSampleTop);
    drawing_entry::DrawSoilWallPlan(view.pOption, view.pData, view.pDB, &sample, 0, t, kSampleStart,
                                    sampleEnd, (sampleEnd - kSampleStart).GetUnitVector(), 1,
                                    pWall->m_nWallKind == 1 ? 2.0 : 1.0, 0, 0, 1, 0, 1, 0);
    text.TextOut(kTextAt.x, kTextAt.y + 20.0 * k, pWall->m_strName);
    plan << text;
    text.TextOut(kTextAt.x, kTextAt.y + 20.0 * k, kSectionTitle);
    drawing_entry::DrawSangseSoilWallSection(view.pOption, view.pData, view.pDB, &section, t, kSampleStart);
    const BOOL bSheetPile = pWall->m_nWallKind == 6;
    if (bSheetPile)
    {
      // A missing picture leaves the figure empty, without a message.
      if (const CString strPath = FindProgramFile("dxf\\SheetPile.dxf"); !strPath.IsEmpty())
        DxfIn(figure, strPath, nullptr);
    }
    else
      drawing_entry::DrawExcelSoilWall(view.pOption, view.pData, view.pDB, &figure, t,
                                       pWall->m_nWallKind == 5 ? 0.8 : 2.0);
    section.Move(0, -20.0 * k);
    text.Move(0, -35.0 * k);
    if (bSheetPile)
      figure.Move(-35.0 * k, -120.0 * k);
    else
      figure.Move(-20.0 * k, -70.0 * k);
    for (CSkedra* pChild : {&text, &sample, &section, &spare, &figure})
      plan << *pChild;
    *view.pCanvas << plan;
  }
  CTypeListPage::DrawInputSkedraView(bZoom);
}
