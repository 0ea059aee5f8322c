// CQnBaseDrawStd: the rebar schedule and the unit weights of deformed bars.
#include "QnBaseDrawStd.h"

#include "Rebar.h"
#include "Table/GridSkedraEx.h"
#include "Text/CommaText.h"
#include "Rebar/RebarWeight.h"
#include "Units/LengthUnits.h"

namespace
{

// clang-format off
// Column titles and widths in paper mm.
struct Column { const char* pszTitle; double dWidth; };
// Computes the weights and totals of a bar list and lays them out as a grid. DrawRebarTable first
// drops null records, fills one RowValues per remaining record and sums into the output
// references; then, given a canvas, it writes those same numbers as text. The records and rows
// vectors run in parallel, so one index serves both. The grid is drawn by way of a holder canvas,
// which is added to the caller's at the end.
const Column kColumns[] = {
  {"MARK", 12}, {"DIA.", 12}, {"SHAPE", 12}, {"A", 16}, {"B", 16}, {"LENGTH", 18},
  {"EA", 12}, {"TOTAL(m)", 20}, {"U.W(kgf/m)", 20}, {"WEIGHT(kgf)", 22},
};
// clang-format on
constexpr int kColumnCount = static_cast<int>(sizeof(kColumns) / sizeof(kColumns[0]));
constexpr double kRowHeight = 7.0; // paper mm

} // namespace

double CQnBaseDrawStd::GetUnitWeightRebar(double diameter)
{
  return GetRebarUnitWeight(diameter);
}

void CQnBaseDrawStd::DrawRebarTable(CSkedraBase* canvas, int, int, const CDPoint& origin, double& totalCount,
                                    double& totalLength, double& totalWeight, double& totalWeightExtra,
                                    double& extraRate, const CTypedPtrArray<CObArray, CRebar*>& rebars,
                                    double fy, int, const CString&, const CBasicConcInfo*, int, int)
{
  // The totals are summed straight into the caller's variables, so they must start at zero; an
  // empty list then returns zeros as well.
  totalCount = totalLength = totalWeight = totalWeightExtra = 0.0;
  extraRate = kRebarExtraRate;

  std::vector<const CRebar*> records;
  for (INT_PTR i = 0; i < rebars.GetSize(); ++i)
    if (rebars.GetAt(i) != nullptr)
      records.push_back(rebars.GetAt(i));

  // One row per record: the values, then the totals; the records are only read.
  struct RowValues
  {
    double dOneBar, dTotal, dUnit, dWeight;
  };
  std::vector<RowValues> rows;
  for (const CRebar* r : records)
  {
    RowValues v;
    v.dOneBar = r->GetLengthOneBar();
    // The length of one bar is in mm and the total in metres: 10 bars of 3500 mm give 35 m.
    v.dTotal = r->m_dEa * v.dOneBar / kMmPerM;
    // A diameter without a listed unit weight gives 0, so its row still adds to the count and the
    // length but not to the weight.
    v.dUnit = GetUnitWeightRebar(r->m_dDia);
    v.dWeight = v.dTotal * v.dUnit;
    rows.push_back(v);
    totalCount += r->m_dEa;
    totalLength += v.dTotal;
    totalWeight += v.dWeight;
  }
  // With the rate at 0.03, a total of 1000 kgf becomes 1030 kgf.
  totalWeightExtra = totalWeight * (1.0 + extraRate);
  if (canvas == nullptr)
    return;

  CSkedra holder(canvas);
  CGridSkedraEx grid(&holder);
  // Row heights and column widths are kept in paper mm and multiplied by this scale: at 100, a 7
  // mm row is 700 drawing units high.
  const double s = grid.GetScaleDim();
  const int nRecords = static_cast<int>(records.size());
  // Title, column titles, records, total, total with the extra rate.
  grid.SetRowCount(nRecords + 4);
  grid.SetColumnCount(kColumnCount);
  for (int r = 0; r < grid.GetRowCount(); ++r)
    grid.SetRowHeight(r, kRowHeight * s);
  for (int c = 0; c < kColumnCount; ++c)
  {
    grid.SetColumnWidth(c, kColumns[c].dWidth * s);
    grid.SetTextMatrix(1, c, kColumns[c].pszTitle);
  }
  CString title;
  title.Format("REBAR SCHEDULE (fy = %s)", GetStringComma(fy).GetString());
  grid.SetMergeCol(0, 0, kColumnCount - 1);
  grid.SetTextMatrix(0, 0, title);
  for (int i = 0; i < nRecords; ++i)
  {
    const CRebar& r = *records[static_cast<std::size_t>(i)];
    const RowValues& v = rows[static_cast<std::size_t>(i)];
    // Rows 0 and 1 hold the title and the column titles. With 3 records, these take rows 2 to 4
    // and the two totals rows 5 and 6, which makes the 7 rows set above.
    const int row = i + 2;
    CString text;
    grid.SetTextMatrix(row, 0, r.m_sMark);
    text.Format("D%.0f", r.m_dDia);
    grid.SetTextMatrix(row, 1, text);
    text.Format("%d", r.m_nTypeRebar);
    grid.SetTextMatrix(row, 2, text);
    grid.SetTextMatrix(row, 3, GetStringComma(r.m_dLengthA));
    grid.SetTextMatrix(row, 4, r.m_dLengthB != 0.0 ? GetStringComma(r.m_dLengthB) : CString("-"));
    grid.SetTextMatrix(row, 5, GetStringComma(v.dOneBar));
    grid.SetTextMatrix(row, 6, GetStringComma(r.m_dEa));
    grid.SetTextMatrix(row, 7, GetStringComma(v.dTotal));
    grid.SetTextMatrix(row, 8, GetStringComma(v.dUnit));
    grid.SetTextMatrix(row, 9, GetStringComma(v.dWeight));
  }
  const int totalRow = nRecords + 2;
  // The merge ends at column 5 to leave the count in column 6 its own cell. Column 8 stays blank
  // because a sum of unit weights has no meaning.
  grid.SetMergeCol(totalRow, 0, 5);
  grid.SetTextMatrix(totalRow, 0, "TOTAL");
  grid.SetTextMatrix(totalRow, 6, GetStringComma(totalCount));
  grid.SetTextMatrix(totalRow, 7, GetStringComma(totalLength));
  grid.SetTextMatrix(totalRow, 9, GetStringComma(totalWeight));
  CString extra;
  extra.Format("TOTAL + %s%%", GetStringComma(extraRate * 100.0).GetString());
  // The extra rate applies to the weight alone, so the label spans every column before it.
  grid.SetMergeCol(totalRow + 1, 0, 8);
  grid.SetTextMatrix(totalRow + 1, 0, extra);
  grid.SetTextMatrix(totalRow + 1, 9, GetStringComma(totalWeightExtra));
  grid.SetBasePoint(origin);
  grid.Draw();
  grid.DrawOutLine();
  holder << grid;
  *canvas << holder;
}
