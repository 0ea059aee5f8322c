// The anchor drilling tables (kind 6): the listing of a wall group's anchors split into tables of
// the option's row count, placed side by side, each with its one-row header; a wall's rows end with
// its sub-total, the last table with the total.
#include "General/AnchorDrillTables.h"

#include "General/GeneralScales.h"
#include "General/KsarPageGeneral.h"
#include "Ground/KsarGeologicColSec.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "PelmoOptionStd.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Table/GridSkedraEx.h"
#include "Units/AngleUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// clang-format off
constexpr LONG   kScaleKindPileTable = 6;
constexpr LONG   kEnvFrame    = 53; // the outline, as every sheet table draws it
// Three label columns, four ground classes in columns 3 to 6 and the sum in column 7. WriteLengths
// relies on this: a fifth class would run into the sum.
constexpr int    kColumns     = 8;
constexpr LONG   kDefaultRows = 40;
constexpr double kFirstX      = 2500.0; // drawing units, whatever the scale
constexpr double kTableGapX   = 500.0;
// clang-format on

// A line of the tables: an anchor row, a wall's sub-total or the total.
enum class ELine
{
  Anchor,
  SubTotal,
  Total
};

struct SLine
{
  ELine type;
  std::size_t nIndex; // the row (Anchor) or the wall (SubTotal)
};

// A sub-total is placed where the wall index changes, so the rows of one wall must be adjacent.
// Rows of walls 0, 0, 1 give anchor, anchor, sub-total 0, anchor, sub-total 1, total: six lines,
// matching the anchors + walls + 1 that SplitAnchorTables counts.
std::vector<SLine> Lines(const SAnchorDrillRows& rows)
{
  std::vector<SLine> lines;
  for (std::size_t i = 0; i < rows.rows.size(); ++i)
  {
    lines.push_back({ELine::Anchor, i});
    const bool bLastOfWall = i + 1 == rows.rows.size() || rows.rows[i + 1].nWall != rows.rows[i].nWall;
    if (bLastOfWall)
      lines.push_back({ELine::SubTotal, static_cast<std::size_t>(rows.rows[i].nWall)});
  }
  lines.push_back({ELine::Total, 0});
  return lines;
}

CString Fixed3(double value)
{
  CString text;
  text.Format("%.3f", value);
  return text;
}

// The sum is taken from the unrounded values and may differ from the printed figures: four lengths
// of 0.0004 print as 0.000 each, with a sum of 0.002.
void WriteLengths(CGridSkedraEx& grid, int row, const std::array<double, kAnchorGroundClasses>& v)
{
  double sum = 0.0;
  for (int k = 0; k < kAnchorGroundClasses; ++k)
  {
    grid.SetTextMatrix(row, 3 + k, Fixed3(v[static_cast<std::size_t>(k)]), 9);
    sum += v[static_cast<std::size_t>(k)];
  }
  grid.SetTextMatrix(row, 7, Fixed3(sum), 9);
}

// Header and body are separate grids, and they line up because both take their widths from here: 3
// x 15 + 5 x 30 = 195 units, times s.
void SetColumns(CGridSkedraEx& grid, double s)
{
  grid.SetColumnCount(kColumns);
  for (int c = 0; c < kColumns; ++c)
    grid.SetColumnWidth(c, (c < 3 ? 15.0 : 30.0) * s);
}

// Drawn with its upper-left corner at the origin, merged into the table canvas; its height.
double FinishGrid(const CPelmoOptionStd& env, CSkedra& canvas, CGridSkedraEx& grid, const CDPoint& origin)
{
  grid.SetGridLines(3);
  grid.SetBasePoint(origin);
  grid.Draw(1, 1);
  // The frame's settings are applied after the cells are drawn, so they affect the outline and not
  // the inner lines.
  env.SetEnvType(&grid, kEnvFrame, 0, -1);
  grid.DrawOutLine();
  double height = 0.0;
  for (int r = 0; r < grid.GetRowCount(); ++r)
    height += grid.GetRowHeight(r);
  canvas << grid;
  return height;
}
} // namespace

// Divides all lines, the sub-totals and the total included, into tables of R rows. 50 anchors on 2
// walls with R = 40 make 53 lines, split 40 and 13.
std::vector<LONG> SplitAnchorTables(LONG nAnchors, LONG nWalls, LONG R)
{
  const LONG h = nAnchors + nWalls + 1;
  R = std::max<LONG>(R, 1);
  // Fewer anchors than R keep everything in one table even if the extra lines exceed R: 39 anchors
  // on 3 walls with R = 40 give a single table of 43 rows.
  const LONG r = nAnchors < R || h < R ? h : R;
  std::vector<LONG> tables(static_cast<std::size_t>((h + r - 1) / r), r);
  // The last table takes the remainder, between 1 and r rows. As h is at least 1 for counts that
  // are not negative, the vector has an entry and back() is valid.
  tables.back() = h - static_cast<LONG>(tables.size() - 1) * r;
  return tables;
}

std::vector<LONG> SplitAnchorTables(const SAnchorDrillRows& rows, LONG nOptionRows)
{
  return SplitAnchorTables(rows.nAnchors, static_cast<LONG>(rows.walls.size()),
                           GetTableCount(nOptionRows, 1, kDefaultRows));
}

// Rows come out by wall, then by step, then by anchor in map order; Lines and the cell merges
// depend on that grouping. An absent data object or soil group gives an empty result.
SAnchorDrillRows CollectAnchorDrillRows(CKsarObj& site, LONG g)
{
  SAnchorDrillRows out;
  CKsarDataStd* pData = site.GetDataStd();
  CStringArray keys;
  if (!pData || !site.GetSoilGroup(g, &keys, FALSE))
    return out;
  for (INT_PTR w = 0; w < keys.GetSize(); ++w)
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(keys[w]);
    if (!pWall || !pWall->IsAnchor())
      continue;
    SAnchorDrillWall wall{keys[w], pWall->GetWallName(), {}};
    // This is the index the wall will have once it is appended after its rows. It stays right
    // because a wall is appended at most once per turn and one without anchors produces no rows.
    const LONG nWall = static_cast<LONG>(out.walls.size());
    LONG nWallAnchors = 0;
    for (const CMapStringToPtr::CPair* s = site.m_mapSppStep.PGetFirstAssoc(); s;
         s = site.m_mapSppStep.PGetNextAssoc(s))
    {
      CKsarSppStep* pStep = site.GetDataSppStepKey(s->key);
      if (!pStep)
        continue;
      LONG nNumber = 0;
      for (const CMapStringToPtr::CPair* a = pStep->m_mapEarthAnchor.PGetFirstAssoc(); a;
           a = pStep->m_mapEarthAnchor.PGetNextAssoc(a))
      {
        CKsarEarthAnchor* pAnchor = pStep->GetDataEarthAnchor(a->key);
        if (!pAnchor || pAnchor->GetKeyDataRWall() != keys[w])
          continue;
        // Counted before the position and ground checks, so nAnchors can exceed the number of
        // rows. Of five anchors with one lacking a ground column, nAnchors is 5 while four rows
        // are listed.
        ++nWallAnchors;
        CVector vHead, vTip;
        if (!pStep->GetVPosEarthAnchor(a->key, keys[w], vHead, vTip))
          continue;
        // This must come before the column is fetched, because the anchor's ground top is read in
        // that call.
        if (pAnchor->GetKeyGeoColEtt().IsEmpty())
          pData->SetGeoEttAtStand(&site, 3, s->key, a->key);
        const std::unique_ptr<CKsarGeologicColSec> pCol =
            pData->GetGeoColSecInfo(vHead, 1, pAnchor->GetGroundTopEL());
        if (!pCol)
          continue;
        // The bore in its vertical plane from the head down to the tip (model length, m).
        const double dLen = (vTip - vHead).GetLength();
        // The angle is turned to point downwards: 30 degrees becomes 330, so a 20 m bore ends
        // 17.32 m out and 10 m below the head.
        const double dTheta = ToRadian(360.0 - pAnchor->GetAngle());
        CDoubleArray values;
        pData->GetHeightSecDig(pCol.get(), CDPoint(0.0, vHead.z),
                               CDPoint(dLen * std::cos(dTheta), vHead.z + dLen * std::sin(dTheta)), &values);
        SAnchorDrillRow row;
        row.nWall = nWall;
        row.nLevel = pStep->GetStep();
        // Numbers restart at 1 for each step of a wall and advance only for listed rows, so a
        // skipped anchor leaves no gap.
        row.nNumber = ++nNumber;
        // Both limits matter: fewer values than classes leave the remaining lengths untouched, and
        // surplus values are ignored. The same unrounded figure goes into the row, the wall's sum
        // and the total, which keeps the three consistent.
        for (int k = 0; k < kAnchorGroundClasses && k < values.GetSize(); ++k)
        {
          const auto i = static_cast<std::size_t>(k);
          row.lengths[i] = values[k];
          wall.sums[i] += values[k];
          out.total[i] += values[k];
        }
        out.rows.push_back(row);
      }
    }
    if (nWallAnchors == 0)
      continue;
    out.nAnchors += nWallAnchors;
    out.walls.push_back(wall);
  }
  return out;
}

void CKsarPageGeneral::DrawAnchorDigSheet(CSkedra* pDom, LONG g)
{
  CKsarObj* pSite = GetSite();
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pDom || !pSite || !pOpt)
    return;
  CKsarOutDrawStd& set = *GetSet();
  const SAnchorDrillRows rows = CollectAnchorDrillRows(*pSite, g);
  // The split would still yield one table for the total line, so a group without anchor walls has
  // to leave here to draw nothing.
  if (rows.walls.empty())
    return;
  const std::vector<LONG> tables = SplitAnchorTables(rows, pOpt->m_nAnchorTableRows);
  const double S = GetScaleByKind(kScaleKindSheet);
  const double s = GetScaleByKind(kScaleKindPileTable);
  // The first table's label column 10 mm inside the frame, as the pile drilling table's: the fixed
  // offset alone lies on the frame's line at 1/100 and outside it at larger scales.
  double X = std::max(kFirstX, (kZorazFrameLeft + 10.0) * S);
  LONG nFrom = 0;
  for (std::size_t t = 0; t < tables.size(); ++t)
  {
    // A table is drawn at the origin in its own scale s and then brought to the sheet scale S;
    // with S = 100 and s = 50 the ratio is 2.
    CSkedra table = NewPieceCanvas(*pDom, s);
    const CDPoint p = DrawAnchorDigHeader(&table, CDPoint(0.0, 0.0));
    const LONG n = tables[t];
    DrawAnchorDigBody(&table, rows, nFrom, n, p);
    nFrom += n;
    table.RedrawByScale(S / s, 1);
    // The extent is recalculated after the rescaling, because the move below is worked out from
    // the final edges.
    table.SetCalcExtRect();
    const CDRect e = table.GetExtRect();
    const CDRect placed = PlaceMovedPiece(set, *pDom, table, CDPoint(X - e.left, 500.0 * S - e.bottom),
                                          10150 + static_cast<LONG>(t), "앵커천공표");
    // The next table starts from the rectangle the placement returned: a right edge at 21985.6
    // gives 22485.
    X = std::floor(placed.right) + kTableGapX;
  }
}

// The returned point lies at the header's lower-left corner and is passed to DrawAnchorDigBody as
// its origin, so the two grids join without a gap.
CDPoint CKsarPageGeneral::DrawAnchorDigHeader(CSkedra* pDom, const CDPoint& origin)
{
  return DrawAnchorDrillHeader(*GetSet()->m_pPelmoOptionStd, *pDom, origin);
}

CDPoint CKsarPageGeneral::DrawAnchorDigBody(CSkedra* pDom, const SAnchorDrillRows& rows, LONG nFrom,
                                            LONG nRows, const CDPoint& origin)
{
  return pDom ? DrawAnchorDrillBody(*GetSet()->m_pPelmoOptionStd, *pDom, rows, nFrom, nRows, origin) : origin;
}

CDPoint DrawAnchorDrillHeader(const CPelmoOptionStd& env, CSkedra& table, const CDPoint& origin,
                              LONG nEnvTable)
{
  CGridSkedraEx grid(&table);
  // The settings are applied before GetScaleDim is read, as row heights and column widths are
  // multiples of that scale.
  env.SetEnvType(&grid, nEnvTable, 0, -1);
  const double s = grid.GetScaleDim();
  grid.SetRowCount(1);
  grid.SetRowHeight(0, 10.0 * s);
  SetColumns(grid, s);
  const char* const texts[kColumns] = {"구분", "", "", "토사", "풍화암", "연암", "경암", "계"};
  for (int c = 0; c < kColumns; ++c)
    grid.SetTextMatrix(0, c, texts[c], 9);
  grid.SetMergeCol(0, 0, 2, 1);
  const double height = FinishGrid(env, table, grid, origin);
  return CDPoint(origin.x, origin.y - height);
}

CDPoint DrawAnchorDrillBody(const CPelmoOptionStd& env, CSkedra& table, const SAnchorDrillRows& rows,
                            LONG nFrom, LONG nRows, const CDPoint& origin, LONG nEnvTable)
{
  if (nRows <= 0)
    return origin;
  CGridSkedraEx grid(&table);
  env.SetEnvType(&grid, nEnvTable, 0, -1);
  const double s = grid.GetScaleDim();
  grid.SetRowCount(static_cast<int>(nRows));
  for (int r = 0; r < nRows; ++r)
    grid.SetRowHeight(r, 10.0 * s);
  SetColumns(grid, s);

  // The whole list is rebuilt for each table, and nFrom is an index into it, not into rows.rows.
  const std::vector<SLine> lines = Lines(rows);
  // The wall and level of a line, for the merges: -1 for the total.
  auto wallOf = [&](const SLine& line)
  {
    return line.type == ELine::Anchor     ? rows.rows[line.nIndex].nWall
           : line.type == ELine::SubTotal ? static_cast<LONG>(line.nIndex)
                                          : -1;
  };
  // These are the first rows of the open wall and level merges. They start at 0 in each table, so
  // a wall or level continued from the previous table gets its label again.
  int wallStart = 0;
  int levelStart = 0;
  // The table may ask for more rows than there are lines left, since anchors without a row are
  // still counted in the split; the surplus rows stay blank.
  const int count = static_cast<int>(std::min<LONG>(nRows, static_cast<LONG>(lines.size()) - nFrom));
  for (int j = 0; j < count; ++j)
  {
    const SLine& line = lines[static_cast<std::size_t>(nFrom + j)];
    // Null on the last line of this table, not just at the end of the list, which closes open
    // merges at a table break.
    const SLine* pNext = j + 1 < count ? &lines[static_cast<std::size_t>(nFrom + j + 1)] : nullptr;
    const LONG nWall = wallOf(line);
    if (line.type == ELine::Anchor)
    {
      const SAnchorDrillRow& row = rows.rows[line.nIndex];
      CString number;
      number.Format("%d", static_cast<int>(row.nNumber));
      grid.SetTextMatrix(j, 2, number, 9);
      WriteLengths(grid, j, row.lengths);
      const bool bLevelEnds = !pNext || pNext->type != ELine::Anchor ||
                              rows.rows[pNext->nIndex].nLevel != row.nLevel || wallOf(*pNext) != nWall;
      if (bLevelEnds)
      {
        CString level;
        level.Format("%d단", static_cast<int>(row.nLevel + 1));
        // The label goes into the top cell of the merged range. Lines with levels 0, 0, 1 and then
        // a sub-total merge rows 0 and 1 as the first level and leave row 2 for the second.
        grid.SetTextMatrix(levelStart, 1, level, 9);
        grid.SetMergeRow(levelStart, j, 1, 1);
        levelStart = j + 1;
      }
    }
    else if (line.type == ELine::SubTotal)
    {
      grid.SetTextMatrix(j, 1, "소계", 9);
      grid.SetMergeCol(j, 1, 2, 1);
      WriteLengths(grid, j, rows.walls[line.nIndex].sums);
      // The sub-total uses column 1 for its own label, so the next level merge must start below
      // it.
      levelStart = j + 1;
    }
    else
    {
      grid.SetTextMatrix(j, 0, "합계", 9);
      grid.SetMergeCol(j, 0, 2, 1);
      WriteLengths(grid, j, rows.total);
    }
    // The total has wall -1 and is kept out, as that value cannot index rows.walls and column 0
    // already holds its label.
    if (nWall >= 0 && (!pNext || wallOf(*pNext) != nWall))
    {
      grid.SetTextMatrix(wallStart, 0, rows.walls[static_cast<std::size_t>(nWall)].strName, 9);
      grid.SetMergeRow(wallStart, j, 0, 1);
    }
    if (!pNext || wallOf(*pNext) != nWall)
      wallStart = levelStart = j + 1;
  }
  const double height = FinishGrid(env, table, grid, origin);
  return CDPoint(origin.x, origin.y - height);
}
