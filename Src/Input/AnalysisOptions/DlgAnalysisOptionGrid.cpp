// The grid of the analysis options popup: its rows (labels, choices, numbers, units), filling it
// from the working copy, reading it back and the cell states.
#include "AnalysisOptions/DlgAnalysisOption.h"

#include "InputNumber.h"

#include "Root/KsarDataStd.h"
#include "Root/UnitSlot.h"

#include "Dialog/EntryCheck.h"
#include "MessageBox.h"
#include "Model/TDM_Manager.h"

#include <algorithm>
#include <vector>

namespace
{
using V = CAnalysisOptionValues;

// clang-format off
constexpr int kWidths[CDlgAnalysisOption::kColumns] = {120, 135, 170, 16, 180, 18, 70};
constexpr int kRowHeight = 20;
// Columns 3 to 5 form one value cell in the ordinary rows. The solver rows use them separately as
// radio, folder and button.
constexpr int kValueCol = 3;
constexpr int kFolderCol = 4;
constexpr int kButtonCol = 5;
// Besides unit texts this column holds the factors of rows 4, 5, 11 and 14, which SetDataSave
// reads back as numbers.
constexpr int kUnitCol = 6;
constexpr int kChartRow = 13;
constexpr int kAnchorRow = 14;
constexpr int kEmbedmentRow = 18;
constexpr int kTimberRow = 33;
constexpr COLORREF kEditableColour = RGB(253, 250, 255);
constexpr COLORREF kReadOnlyColour = RGB(255, 242, 200);

// AddLabels fills a null part with the item text, so that neighbouring cells carry equal texts and
// are merged. Row 6 shows one label across three columns, while row 19 has a different text in
// each.
struct CLabelRow
{
  const char* pszGroup; // nullptr: the label spans the group column too
  const char* pszItem;
  const char* pszCase;  // nullptr: the item spans the case column
};

// The index is the grid row. The choice and number tables and the row constants address rows by
// number, so a label inserted here means renumbering all of them.
const CLabelRow kLabels[CDlgAnalysisOption::kRows] = {
  {"구분", "구분", "구분"},
  {"탄소성해석솔버", "SUNNEX", nullptr},
  {"탄소성해석솔버", "EXCAV", nullptr},
  {"강재의 허용응력", "설계기준", nullptr},
  {"강재의 허용응력", "허용응력 증가계수", nullptr},
  {"강재의 허용응력", "허용응력 감소계수", nullptr},
  {nullptr, "강선의 허용인장 응력(철노반p.213)", nullptr},
  {"콘코리트 허용응력", "허용 압축응력 0.00×fck", nullptr},
  {"콘코리트 허용응력", "허용 전단응력 0.00×√fck", nullptr},
  {"철근의 허용응력", "허용 인장응력 0.00×fy", nullptr},
  {"철근의 허용응력", "허용 압축응력 0.00×fy", nullptr},
  {"흙막이 벽", "허용수평 변위(철노반p.204)", nullptr},
  {"흙막이 벽", "침하량 허용치", nullptr},
  {"흙막이 벽", "침하량 허용치 평가시 허용 각변위 선택(Deg)", nullptr},
  {"안전율", "Earth Anchor 극한인발력(철노반p.212)", nullptr},
  {"안전율", "Rock Bolt", nullptr},
  {"안전율", "Soil Nail", nullptr},
  {"안전율", "말뚝", nullptr},
  {"안전율", "흙막이벽 근입장", nullptr},
  {"안전율", "히빙(철노반p.203)", "굴착폭大 (H/B > 1)"},
  {"안전율", "히빙(철노반p.203)", "굴착폭小 (H/B ≤ 1)"},
  {"안전율", "보일링(철노반p.203)", "배면의 수두손실고려"},
  {"안전율", "보일링(철노반p.203)", "배면의 수두손실무시"},
  {"안전율", "레이커기초 활동 안전율", nullptr},
  {"안전율", "레이커기초 전도 안전율", nullptr},
  {"안전율", "레이커기초 지지력 안전율", nullptr},
  {"띠장검토시", "앵커 Jacking Force", nullptr},
  {"띠장검토시", "Strut 평면각도 고려", nullptr},
  {nullptr, "지보재에 대한 온도하중 고려", nullptr},
  {nullptr, "강널말뚝 단위m당 응력,휨계산에  단면계수 이용비율(도로설계요령 p681)", nullptr},
  {nullptr, "배수구가 있을시 굴착깊이에 배수구 깊이 포함여부", nullptr},
  {nullptr, "콘크리트 벽체 설계시 토압 증가계수", nullptr},
  {nullptr, "Davor 실행시 수직벽의 분할간격", nullptr},
  {nullptr, "목재의 허용응력", nullptr},
  {nullptr, "설계검토시 역해석 적용여부", nullptr},
};

// A choice row: its texts in code order (row 3 takes the design-code names) and its code.
struct CChoiceRow
{
  int nRow;
  // The position of a text is the code stored for it, so texts may be appended but not reordered.
  std::vector<const char*> texts;
  int V::* pCode;
};

const char* const kApply[] = {"적용", "비적용"};
// SetDataSave finds the code by comparing the cell with these texts, so they must differ within a
// row. Some are repeated literally in kFixedFactors and in SetDataSave; a changed wording has to
// be changed there too.
const std::vector<CChoiceRow> kChoiceRows = {
  {3, {}, &V::m_nDesignStandard},
  {4, {"설계기준에 따라 자동적용", "사용자 정의"}, &V::m_nCoffIncrease},
  {5, {"구 강재 적용(0.9)", "신 강재 적용(1.0)"}, &V::m_nCoffDecrease},
  {6, {"일시,2년 미만", "영구,상시,2년 이상", "영구,지진시,2년 이상"}, &V::m_nAllowStressSteel},
  {11, {"사용자 입력(mm)", "총 굴착 깊이 × 0.2%", "검토안함"}, &V::m_nAllowDisplace},
  {14, {"일시앵커 : 2년미만 (1.5)", "영구앵커 : 상시 (2.5)", "영구앵커 : 지진시 (2.0)", "사용자 입력"}, &V::m_nAnchorSF},
  {26, {kApply[0], kApply[1]}, &V::m_nJackForceWale},
  {27, {kApply[0], kApply[1]}, &V::m_nStrutPlaneAngle},
  {28, {kApply[0], kApply[1]}, &V::m_nTempLoadStand},
  {30, {"포함", "포함하지 않음"}, &V::m_nDigDepthDrain},
  {34, {kApply[0], kApply[1]}, &V::m_nBackAnalysis},
};

// The number rows: value in the value cell.
struct CNumberRow
{
  int nRow;
  double V::* pValue;
};

// Each cell is tied to its member of the working copy. The user factors of rows 4, 11 and 14 are
// absent because they are typed into the unit column.
const CNumberRow kNumberRows[] = {
  {7, &V::m_dFckCompress}, {8, &V::m_dFckShear}, {9, &V::m_dFyTension}, {10, &V::m_dFyCompress},
  {12, &V::m_dAllowSettle}, {13, &V::m_dAllowAngle}, {15, &V::m_dRockBoltSF}, {16, &V::m_dSoilNailSF},
  {17, &V::m_dPileSF}, {18, &V::m_dSoilWallDepthSF}, {19, &V::m_dHeavingBigSF}, {20, &V::m_dHeavingSmallSF},
  {21, &V::m_dBoilingSFWithLoss}, {22, &V::m_dBoilingSFNoLoss}, {23, &V::m_dRakerSlideSF},
  {24, &V::m_dRakerOverturnSF}, {25, &V::m_dRakerBearingSF}, {29, &V::m_dSheetPileZ},
  {31, &V::m_dWallEarthPressureFactor}, {32, &V::m_dDavorDivision},
};

// Texts of a fixed choice that write their factor into the unit column; "" clears it.
struct CFixedFactor
{
  const char* pszChoice;
  const char* pszFactor;
};
// The texts must equal those of kChoiceRows to the character, or picking the choice leaves the old
// factor standing. Picking "신 강재 적용(1.0)" puts "1.0" into the unit cell of its row.
const CFixedFactor kFixedFactors[] = {
  {"설계기준에 따라 자동적용", ""}, {"총 굴착 깊이 × 0.2%", ""},
  {"구 강재 적용(0.9)", "0.9"}, {"신 강재 적용(1.0)", "1.0"},
  {"일시앵커 : 2년미만 (1.5)", "1.5"}, {"영구앵커 : 상시 (2.5)", "2.5"}, {"영구앵커 : 지진시 (2.0)", "2.0"},
};
// The common part of "사용자 정의", "사용자 입력(mm)" and "사용자 입력", so one search recognises the user choice
// in rows 4, 11 and 14.
constexpr char kUserMark[] = "사용자";
// clang-format on

CString Number(double dValue)
{
  // Drops trailing zeros: 2.5 gives "2.5" and 2.0 gives "2".
  CString strText;
  strText.Format("%g", dValue);
  return strText;
}

std::vector<CString> ChoiceTexts(const CChoiceRow& row, const CStringArray& designNames)
{
  // An empty list marks the design-code row, whose names come from the dialog's array. The order
  // is that of the codes in both cases.
  if (!row.texts.empty())
    return {row.texts.begin(), row.texts.end()};
  return {designNames.GetData(), designNames.GetData() + designNames.GetSize()};
}
} // namespace

// Runs on every refill and lays the grid out from nothing, so texts not yet read into the working
// copy are gone afterwards.
void CDlgAnalysisOption::InitGrid()
{
  m_Grid.SetRedraw(FALSE);
  m_Grid.SetGridDefault(kRows, kColumns, 1, 3);
  m_Grid.SetRowResize(FALSE);
  m_Grid.SetColumnResize(FALSE);
  for (int c = 0; c < kColumns; ++c)
    m_Grid.SetColumnWidth(c, kWidths[c]);
  for (int r = 0; r < kRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  AddLabels();
  AddValueCells();
  m_Grid.SetRedraw(TRUE);
}

void CDlgAnalysisOption::AddLabels()
{
  for (int r = 0; r < kRows; ++r)
  {
    const CLabelRow& label = kLabels[r];
    const char* pszItem = label.pszItem;
    m_Grid.AddCell(r, 0, label.pszGroup ? label.pszGroup : pszItem);
    m_Grid.AddCell(r, 1, pszItem);
    m_Grid.AddCell(r, 2, label.pszCase ? label.pszCase : pszItem);
  }
  // The same heading in columns 3 to 5 lets the merge of row 0 join them into one.
  m_Grid.AddCell(0, 3, "설정값");
  m_Grid.AddCell(0, 4, "설정값");
  m_Grid.AddCell(0, 5, "설정값");
  m_Grid.AddCell(0, kUnitCol, "단위");
  m_Grid.MergeGrid(0, 0, 0, kColumns - 1);
  m_Grid.MergeGrid(1, kRows - 1, 0, 2);
}

void CDlgAnalysisOption::AddValueCells()
{
  for (int r = 1; r < kRows; ++r)
  {
    m_Grid.AddCell(r, kUnitCol, "");
    // The solver rows and the two popup rows need column 5 for a button of their own, so they are
    // left out of the merge over columns 3 to 5.
    if (r > 2 && r != kChartRow && r != kTimberRow)
    {
      for (int c = kValueCol; c <= kButtonCol; ++c)
        m_Grid.AddCell(r, c, "");
      m_Grid.SetMergeCol(r, kValueCol, kButtonCol);
    }
  }
  // The solver rows: radio, folder, folder button.
  for (int r = 1; r <= 2; ++r)
  {
    m_Grid.AddCell(r, kValueCol, "");
    m_Grid.SetCellType(r, kValueCol, GRID_KIND_RADIO);
    m_Grid.AddCell(r, kFolderCol, "", DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_Grid.AddCell(r, kButtonCol, "...");
    m_Grid.SetCellType(r, kButtonCol, GRID_KIND_BUTTON);
  }
  // Makes the radio cells of rows 1 and 2 one group, so that one solver is chosen at a time.
  m_Grid.SetLastCellRangeOfRadio(1, kValueCol, 2, kValueCol);
  CStringArray choices;
  for (const CChoiceRow& row : kChoiceRows)
  {
    choices.RemoveAll();
    for (const CString& strText : ChoiceTexts(row, m_sArrDesignStandard))
      choices.Add(strText);
    m_Grid.SetCellType(row.nRow, kValueCol, GRID_KIND_COMBO);
    m_Grid.SetComboString(row.nRow, kValueCol, choices);
  }
  // Number cells are bound to the copy, so that a text that is no number is refused as it is typed.
  for (const CNumberRow& row : kNumberRows)
    m_Grid.AddCell(row.nRow, kValueCol, &(m_values.*row.pValue), GRID_FORMAT_DEFAULT,
                   row.nRow == kEmbedmentRow ? GRID_ATTR_READONLY : 0);
  // Merged only up to the folder column, which keeps the button cell beside the angle free.
  m_Grid.SetMergeCol(kChartRow, kValueCol, kFolderCol);
  // The cell refers to a string and a popup that are members of the dialog, so they exist as long
  // as the grid does.
  m_Grid.AddCell(kChartRow, kButtonCol, &m_strChartButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_EDIT,
                 nullptr, &m_dlgChart);
  // Not bound to a value: the text comes from ShowTimberStress, and SetDataSave does not read this
  // row.
  m_Grid.AddCell(kTimberRow, kValueCol, "");
  m_Grid.AddCell(kTimberRow, kFolderCol, "");
  m_Grid.SetMergeCol(kTimberRow, kValueCol, kFolderCol);
  m_Grid.AddCell(kTimberRow, kButtonCol, &m_strTimberButton, GRID_FORMAT_DEFAULT, 0, CString(),
                 GRID_KIND_EDIT, nullptr, &m_dlgTimber);
}

void CDlgAnalysisOption::SetGridData()
{
  InitGrid();
  // InitGrid has switched redrawing on again at its end, so it is switched off a second time for
  // the filling.
  m_Grid.SetRedraw(FALSE);
  m_Grid.SetCheck(1, kValueCol, m_values.m_nSolver == CTDM_Manager::kSolverDavor);
  m_Grid.SetCheck(2, kValueCol, m_values.m_nSolver == CTDM_Manager::kSolverExcav);
  m_Grid.SetTextMatrix(1, kFolderCol, m_values.m_strDavorDir);
  m_Grid.SetTextMatrix(2, kFolderCol, m_values.m_strExcavDir);
  for (const CChoiceRow& row : kChoiceRows)
  {
    const std::vector<CString> texts = ChoiceTexts(row, m_sArrDesignStandard);
    // A code from a file or the registry may lie outside the list; its cell then stays empty.
    // SetDataSave finds no match for an empty text and keeps the code, except in the anchor row,
    // where it becomes 3.
    const int nCode = m_values.*row.pCode;
    if (nCode >= 0 && nCode < static_cast<int>(texts.size()))
      m_Grid.SetTextMatrix(row.nRow, kValueCol, texts[static_cast<std::size_t>(nCode)]);
  }
  if (m_values.m_nCoffIncrease == 1)
    m_Grid.SetTextMatrix(4, kUnitCol, Number(m_values.m_dCoffIncrease));
  // The factor shown follows from the choice and not from m_dCoffDecrease. SetDataSave reads this
  // cell back, so after saving with choice 0 the member holds 0.9.
  m_Grid.SetTextMatrix(5, kUnitCol, m_values.m_nCoffDecrease == 0 ? "0.9" : "1.0");
  if (m_values.m_nAllowDisplace == 0)
    m_Grid.SetTextMatrix(11, kUnitCol, Number(m_values.m_dAllowDisplace));
  const char* const kAnchorFactors[] = {"1.5", "2.5", "2.0"};
  const int nAnchor = m_values.m_nAnchorSF;
  // Codes 0 to 2 show their fixed factor, so code 1 gives "2.5"; code 3 shows the user's own
  // value.
  m_Grid.SetTextMatrix(kAnchorRow, kUnitCol,
                       nAnchor >= 0 && nAnchor < 3 ? CString(kAnchorFactors[nAnchor])
                                                   : Number(m_values.m_dAnchorSF));
  // Brings the bound number cells up to date with the working copy; the texts set above are not
  // bound.
  m_Grid.UpdateData(FALSE);
  ShowTimberStress();
  m_Grid.SetRedraw(TRUE);
}

// The stresses come from the project root, not from the working copy, since the timber popup
// stores them there. Bending 12 and shear 1.05 read "휨:12.000 , 전단:1.050".
void CDlgAnalysisOption::ShowTimberStress()
{
  if (const CKsarDataStd* pRoot = Root())
  {
    CString strTimber;
    strTimber.Format("휨:%.3f , 전단:%.3f", pRoot->m_dUserTimberBending, pRoot->m_dUserTimberShear);
    m_Grid.SetTextMatrix(kTimberRow, kValueCol, strTimber);
  }
}

BOOL CDlgAnalysisOption::SetDataSave()
{
  // The user values are read first, so that a refused one leaves the whole copy as it was.
  const auto userValue = [&](int nRow, double& dValue)
  {
    // Parses into the caller's local. On a refusal the focus goes to the cell in question, so the
    // user sees which row the message means.
    if (ParseInputNumber(m_Grid.GetTextMatrix(nRow, kUnitCol), dValue))
      return TRUE;
    AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
    m_Grid.SetFocusCell(nRow, kUnitCol);
    return FALSE;
  };
  // These two texts decide whether the unit cell holds a number at all: with a fixed choice row 4
  // is blank and row 11 may show "mm", and parsing either would be refused. Rows 5 and 14 show a
  // factor for every choice and are read without a condition.
  const CString strIncrease = m_Grid.GetTextMatrix(4, kValueCol);
  const CString strDisplace = m_Grid.GetTextMatrix(11, kValueCol);
  // Start from the present values, so a factor that is not read below is written back unchanged.
  double dIncrease = m_values.m_dCoffIncrease;
  double dDecrease = m_values.m_dCoffDecrease;
  double dDisplace = m_values.m_dAllowDisplace;
  double dAnchor = m_values.m_dAnchorSF;
  // The chain stops at the first refusal, so only one message appears. The grid's own UpdateData
  // stands last because it writes straight into the bound members of m_values, while the four
  // factors are still in locals.
  if ((strIncrease == "사용자 정의" && !userValue(4, dIncrease)) || !userValue(5, dDecrease) ||
      (strDisplace == "사용자 입력(mm)" && !userValue(11, dDisplace)) || !userValue(kAnchorRow, dAnchor) ||
      !m_Grid.UpdateData(TRUE))
    return FALSE;
  m_values.m_dCoffIncrease = dIncrease;
  m_values.m_dCoffDecrease = dDecrease;
  m_values.m_dAllowDisplace = dDisplace;
  m_values.m_dAnchorSF = dAnchor;

  // Only the second radio is asked; with neither set the result is kSolverDavor.
  m_values.m_nSolver =
      m_Grid.GetCheck(2, kValueCol) ? CTDM_Manager::kSolverExcav : CTDM_Manager::kSolverDavor;
  m_values.m_strDavorDir = m_Grid.GetTextMatrix(1, kFolderCol);
  m_values.m_strExcavDir = m_Grid.GetTextMatrix(2, kFolderCol);
  for (const CChoiceRow& row : kChoiceRows)
  {
    const std::vector<CString> texts = ChoiceTexts(row, m_sArrDesignStandard);
    // The position found is the code: "영구앵커 : 지진시 (2.0)" stands at index 2 and stores 2. A text
    // that is not in the list leaves the code alone, but in the anchor row it counts as a user
    // value, code 3.
    const auto it = std::find(texts.begin(), texts.end(), m_Grid.GetTextMatrix(row.nRow, kValueCol));
    if (it != texts.end())
      m_values.*row.pCode = static_cast<int>(it - texts.begin());
    else if (row.nRow == kAnchorRow)
      m_values.m_nAnchorSF = 3;
  }
  return TRUE;
}

void CDlgAnalysisOption::SetCellState(BOOL bUnit)
{
  for (int r = 1; r < kRows; ++r)
  {
    // The state depends on the text shown and not on the working copy, so it is right even for a
    // choice that has not been saved yet.
    const BOOL bUser = m_Grid.GetTextMatrix(r, kValueCol).Find(kUserMark) >= 0;
    m_Grid.SetItemState(r, kUnitCol, bUser ? 0 : GVIS_READONLY);
    m_Grid.SetItemBkColour(r, kUnitCol, bUser ? kEditableColour : kReadOnlyColour);
  }
  // The loop above touches the unit column only; the embedment value itself is shown but not
  // edited.
  m_Grid.SetItemState(kEmbedmentRow, kValueCol, GVIS_READONLY);
  // After an edit only the states are renewed. The unit texts are written on a refill, when the
  // cells have just been made.
  if (!bUnit)
    return;
  const CKsarDataStd* pRoot = Root();
  // Without a project the stress unit comes from the fixed unit table instead of the project's own
  // setting.
  const CString strStress = pRoot ? pRoot->GetUnitText(UnitSlot::Kg_Cm2) : CString(kUnitSlotCgs[5]);
  for (int r = 7; r <= 10; ++r)
    m_Grid.SetTextMatrix(r, kUnitCol, strStress);
  // With code 0 this cell holds the user's limit, which "mm" would overwrite. The test uses the
  // working copy, which the grid matches right after SetGridData.
  if (m_values.m_nAllowDisplace == 1)
    m_Grid.SetTextMatrix(11, kUnitCol, "mm");
  m_Grid.SetTextMatrix(12, kUnitCol, "mm");
  m_Grid.SetTextMatrix(29, kUnitCol, "m");
}

void CDlgAnalysisOption::OnGridEndEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const int nRow = pGrid->iRow;
  const CString strText = m_Grid.GetTextMatrix(nRow, pGrid->iColumn);
  // A fixed choice replaces the factor beside it. A user choice leaves the cell alone, so changing
  // the anchor row from "영구앵커 : 상시 (2.5)" to the user value starts with 2.5 there.
  if (strText.Find(kUserMark) < 0)
    for (const CFixedFactor& fixed : kFixedFactors)
      if (strText == fixed.pszChoice)
        m_Grid.SetTextMatrix(nRow, kUnitCol, fixed.pszFactor);
  // The timber popup stored its stresses into the project: show them. Only that cell is refilled,
  // so that values typed into other rows since the last fill stay.
  if (nRow == kTimberRow)
    ShowTimberStress();
  // Comes after the texts are settled: switching to or from a user choice opens or locks the unit
  // cell of that row.
  SetCellState(FALSE);
  *pResult = 0;
}
