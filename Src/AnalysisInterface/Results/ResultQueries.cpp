// Queries over the results of the analysis model: nodal maxima and values by depth, the pile-force
// table and the force of the n-th support of each kind.
#include "Model/TDM_Manager.h"

#include "Model/WholeNumber.h"

#include <cmath>

namespace
{

// Kinds of the strut list and of the anchor list.
constexpr LONG kStrut = 0;
constexpr LONG kRaker = 1;
// Numbering restarts at 0 because anchors have their own list, so a kind identifies a support only
// together with bAnchor.
constexpr LONG kEarthAnchor = 0;
constexpr LONG kRockBolt = 1;
constexpr LONG kTieCable = 2;
constexpr LONG kSoilNail = 3;

// Nodal columns a query may ask for.
constexpr LONG kFirstValueColumn = 2;
constexpr LONG kLastValueColumn = 8;
// Column whose maximum keeps its sign (displacement-like values).
constexpr LONG kSignedColumn = 4;
// Nodes farther than this from the asked depth are not found.
constexpr double kNearestBound = 1000.0;

// Gives nullptr for a stage index out of range or an empty slot, so the stage queries need only
// one test. The pointer refers into the step and lasts no longer than it.
const CDMatrix* StepTable(const CTypedPtrArray<CObArray, CTDM_ResultStep*>& steps, LONG nStep)
{
  if (nStep < 0 || nStep >= steps.GetSize() || !steps[nStep])
    return nullptr;
  return &steps[nStep]->m_matResult;
}

// Row of the node nearest dDepth (strictly nearer replaces, so the first of equal rows wins), or -1.
int NearestRow(const CDMatrix& table, double dDepth)
{
  double bound = kNearestBound;
  int found = -1;
  for (int r = 0; r < table.m_nRows; ++r)
  {
    const double distance = std::fabs(table(r, 1) - dDepth);
    // A node exactly 1000 away is not found, and a NaN distance never compares as nearer.
    if (distance < bound)
    {
      bound = distance;
      found = r;
    }
  }
  return found;
}

// Returns 0 for a table without rows; std::fmax passes over NaN entries as long as the other
// operand is a number.
double ColumnMaxAbs(const CDMatrix& table, int column)
{
  double result = 0;
  for (int r = 0; r < table.m_nRows; ++r)
    result = std::fmax(result, std::fabs(table(r, column)));
  return result;
}

} // namespace

// Scans one nodal column of a stage for its maximum, optionally within a depth window. The window
// relies on rows in order of increasing depth, since the scan stops at the first row below the
// lower bound.
double CTDM_Manager::GetValueResultMax(LONG nStep, LONG nColumn, int bAbsolute, int bDepthLimit, double dTop,
                                       double dBottom) const
{
  const CDMatrix* table = StepTable(m_arrResultStep, nStep);
  if (!table || nColumn < kFirstValueColumn || nColumn > kLastValueColumn || nColumn >= table->m_nCols)
    return 0;
  const double dStageDepth = m_arrResultStep[nStep]->m_dExcavation;
  // The window never reaches below the excavation: with dBottom 12 and a stage depth of 8, rows
  // down to 8 count.
  const double dLower = std::fmin(dBottom, dStageDepth);
  double result = 0;
  for (int r = 0; r < table->m_nRows; ++r)
  {
    const double depth = (*table)(r, 1);
    if (bDepthLimit)
    {
      // A dBottom of 0 means no window was given: dTop is then ignored and the excavation depth
      // alone ends the scan.
      if (dBottom != 0)
      {
        if (depth < dTop)
          continue;
        if (depth > dLower)
          break;
      }
      else if (depth > dStageDepth)
        break;
    }
    const double value = (*table)(r, nColumn);
    // With bAbsolute the magnitude decides but the signed value is kept, so -7 replaces 5 and
    // stays -7.
    if (r == 0 || (bAbsolute && std::fabs(value) > std::fabs(result)) || (!bAbsolute && value > result))
      result = value;
  }
  // The sign is dropped only after the choice: without bAbsolute, -7 and -3 select -3, which is
  // returned as 3 outside the signed column.
  return nColumn == kSignedColumn ? result : std::fabs(result);
}

// Unlike GetValueResultMax, this compares the absolute depth, ignores the excavation depth and
// visits every row, so row order does not matter. Both ends of the range are included.
double CTDM_Manager::GetValueResultMaxInRange(LONG nStep, LONG nColumn, int bAbsolute, double dTop,
                                              double dBottom) const
{
  const CDMatrix* table = StepTable(m_arrResultStep, nStep);
  if (!table || nColumn < kFirstValueColumn || nColumn > kLastValueColumn || nColumn >= table->m_nCols)
    return 0;
  double result = 0;
  bool found = false;
  for (int r = 0; r < table->m_nRows; ++r)
  {
    const double depth = std::fabs((*table)(r, 1));
    if (depth < dTop || depth > dBottom)
      continue;
    const double value = (*table)(r, nColumn);
    // The first row inside the range seeds the result, so a range holding only -5 and -2 selects
    // -2 and not the initial 0.
    if (!found || (bAbsolute && std::fabs(value) > std::fabs(result)) || (!bAbsolute && value > result))
      result = value;
    found = true;
  }
  return nColumn == kSignedColumn ? result : std::fabs(result);
}

LONG CTDM_Manager::GetNumberNodeByDepth(LONG nStep, double dDepth) const
{
  const CDMatrix* table = StepTable(m_arrResultStep, nStep);
  if (!table)
    return -1;
  const int row = NearestRow(*table, dDepth);
  // The node number comes from column 0 and can differ from the row index, as the reader passes
  // over some lines.
  return row < 0 ? -1 : TruncateToLong((*table)(row, 0));
}

// Takes the value at the node nearest dDepth without interpolating, and keeps its sign in every
// column, unlike the maxima. 0 is also the answer when there is no stage, column or near node.
double CTDM_Manager::GetValueResult(LONG nStep, double dDepth, LONG nColumn) const
{
  const CDMatrix* table = StepTable(m_arrResultStep, nStep);
  if (!table || nColumn < kFirstValueColumn || nColumn > kLastValueColumn || nColumn >= table->m_nCols)
    return 0;
  const int row = NearestRow(*table, dDepth);
  return row < 0 ? 0 : (*table)(row, nColumn);
}

double CTDM_Manager::GetValuePileForce(LONG nRow, LONG nColumn) const
{
  // The column is checked against the fixed range and the table's actual width, so an empty or
  // narrower table gives 0.
  if (nColumn < 2 || nColumn > 9 || nColumn >= m_matPileForce.m_nCols || nRow < 0 ||
      nRow >= m_matPileForce.m_nRows)
    return 0;
  return m_matPileForce(nRow, nColumn);
}

// Largest magnitude over all rows; columns 0 and 1 are accepted here, though GetValuePileForce
// refuses them.
double CTDM_Manager::GetValuePileForceMax(LONG /*nIgnored*/, LONG nColumn) const
{
  if (nColumn < 0 || nColumn >= m_matPileForce.m_nCols)
    return 0;
  return ColumnMaxAbs(m_matPileForce, nColumn);
}

// Turns the zero-based n-th support of one kind into its column in the force table. A list mixes
// kinds, and the column follows the position in the whole list, so the tables must keep their
// support columns in list order, starting at column 2.
int CTDM_Manager::GetColumnSupportForce(BOOL bAnchor, LONG nKind, LONG n) const
{
  if (n < 0)
    return -1;
  LONG seen = 0;
  const INT_PTR count = bAnchor ? m_arrAnchor.GetSize() : m_arrStrut.GetSize();
  for (INT_PTR i = 0; i < count; ++i)
  {
    const LONG kind = bAnchor ? m_arrAnchor[i]->m_nKind : m_arrStrut[i]->m_nKind;
    // seen advances only when the kind matches. For kinds 0, 1, 0 with nKind 0 and n 1, the entry
    // at i = 2 matches and column 4 is returned.
    if (kind == nKind && seen++ == n)
      return static_cast<int>(2 + i);
  }
  return -1;
}

double CTDM_Manager::GetValueSupportForce(BOOL bAnchor, LONG nKind, LONG nRow, LONG n, BOOL* pbExist) const
{
  const CDMatrix& table = bAnchor ? m_matAnchorForce : m_matStrutForce;
  const int column = GetColumnSupportForce(bAnchor, nKind, n);
  // The support lists and the force table can differ in size, so a support that is in the model
  // may still have no column here.
  const bool exist = column >= 0 && column < table.m_nCols && nRow >= 0 && nRow < table.m_nRows;
  // Tells a missing support or row from a true force of 0; callers that don't need this may pass
  // null.
  if (pbExist)
    *pbExist = exist ? TRUE : FALSE;
  return exist ? table(nRow, column) : 0;
}

double CTDM_Manager::GetValueSupportForceMax(BOOL bAnchor, LONG nKind, LONG n, BOOL* pbExist) const
{
  const CDMatrix& table = bAnchor ? m_matAnchorForce : m_matStrutForce;
  const int column = GetColumnSupportForce(bAnchor, nKind, n);
  // A table without rows counts as not existing, so its 0 is not reported as a maximum.
  const bool exist = column >= 0 && column < table.m_nCols && table.m_nRows > 0;
  if (pbExist)
    *pbExist = exist ? TRUE : FALSE;
  return exist ? ColumnMaxAbs(table, column) : 0;
}

// clang-format off
double CTDM_Manager::GetValueStrutForce(LONG nRow, LONG n, BOOL* pbExist) const    { return GetValueSupportForce(FALSE, kStrut, nRow, n, pbExist); }
double CTDM_Manager::GetValueStrutForceMax(LONG n, BOOL* pbExist) const            { return GetValueSupportForceMax(FALSE, kStrut, n, pbExist); }
// Rakers share the strut list and the strut force table, hence FALSE with their own kind.
double CTDM_Manager::GetValueRakerForce(LONG nRow, LONG n, BOOL* pbExist) const    { return GetValueSupportForce(FALSE, kRaker, nRow, n, pbExist); }
double CTDM_Manager::GetValueRakerForceMax(LONG n, BOOL* pbExist) const            { return GetValueSupportForceMax(FALSE, kRaker, n, pbExist); }
double CTDM_Manager::GetValueAnchorForce(LONG nRow, LONG n, BOOL* pbExist) const   { return GetValueSupportForce(TRUE, kEarthAnchor, nRow, n, pbExist); }
double CTDM_Manager::GetValueAnchorForceMax(LONG n, BOOL* pbExist) const           { return GetValueSupportForceMax(TRUE, kEarthAnchor, n, pbExist); }
// Rock bolts, tie cables and soil nails are counted within the anchor list; n runs separately for
// each kind.
double CTDM_Manager::GetValueRockForce(LONG nRow, LONG n, BOOL* pbExist) const     { return GetValueSupportForce(TRUE, kRockBolt, nRow, n, pbExist); }
double CTDM_Manager::GetValueRockForceMax(LONG n, BOOL* pbExist) const             { return GetValueSupportForceMax(TRUE, kRockBolt, n, pbExist); }
double CTDM_Manager::GetValueTieForce(LONG nRow, LONG n, BOOL* pbExist) const      { return GetValueSupportForce(TRUE, kTieCable, nRow, n, pbExist); }
double CTDM_Manager::GetValueTieForceMax(LONG n, BOOL* pbExist) const              { return GetValueSupportForceMax(TRUE, kTieCable, n, pbExist); }
double CTDM_Manager::GetValueSoilNailForce(LONG nRow, LONG n, BOOL* pbExist) const { return GetValueSupportForce(TRUE, kSoilNail, nRow, n, pbExist); }
double CTDM_Manager::GetValueSoilNailForceMax(LONG n, BOOL* pbExist) const         { return GetValueSupportForceMax(TRUE, kSoilNail, n, pbExist); }
// clang-format on
