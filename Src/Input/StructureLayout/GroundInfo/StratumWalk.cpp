// The stratum walk over the layers of a column group.
#include "StructureLayout/GroundInfo/StratumWalk.h"

#include "BoringData.h"
#include "Ground/AutoStratumCell.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Root/KsarDataStd.h"

namespace
{
using CCodes = std::vector<LONG>;

// Returns the layer count as a signed LONG, so the 1-based layer numbers below compare with it
// without signed/unsigned mixing.
LONG LayerCount(const CCodes& c)
{
  return static_cast<LONG>(c.size());
}

// Layer a of column A and layer b of column B (from 1) exist and have the same soil code.
bool Matches(const CCodes& a, LONG nA, const CCodes& b, LONG nB)
{
  // The range tests come before the element reads, so callers may ask for pY + 1 past the last
  // layer and simply get false.
  return nA >= 1 && nB >= 1 && nA <= LayerCount(a) && nB <= LayerCount(b) &&
         a[static_cast<std::size_t>(nA - 1)] == b[static_cast<std::size_t>(nB - 1)];
}

// The layer of Y linked to layer pX of X, moving Y's pointer on a match.
LONG LinkLayer(const CCodes& x, LONG pX, const CCodes& y, LONG& pY, bool bFirstPass)
{
  LONG nLinked = 0;
  // Both tests are taken before the pointer moves. With code 5 in X and Y = {5, 5}, pointer 1
  // links layer 1 and moves to 2.
  const bool bHere = Matches(x, pX, y, pY);
  const bool bNext = Matches(x, pX, y, pY + 1);
  // Without a match the link falls back to the layer before the pointer, which is 0 while the
  // pointer is still at 1. In later passes a pointer on the last layer links that layer itself.
  if (bHere)
    nLinked = pY;
  else if (bNext)
    nLinked = pY + 1;
  else if (bFirstPass || pY != LayerCount(y))
    nLinked = pY - 1;
  else
    nLinked = pY;
  if (nLinked > LayerCount(y))
    nLinked = LayerCount(y);
  // After a match at pY + 1 the pointer stands on the linked layer; after a match at pY it stands
  // one past it.
  if (bHere || bNext)
    ++pY;
  return nLinked;
}

// Walks column iX against iY and, when iZ >= 0, iZ, appending the cells.
void Walk(const std::vector<CCodes>& codes, std::vector<LONG>& ptr, int iX, int iY, int iZ, bool bFirstPass,
          std::vector<CStratumWalkCell>& cells)
{
  const CCodes& x = codes[static_cast<std::size_t>(iX)];
  const CCodes& y = codes[static_cast<std::size_t>(iY)];
  const CCodes* z = iZ >= 0 ? &codes[static_cast<std::size_t>(iZ)] : nullptr;
  // These are references into ptr, so where one pass leaves a column is where a later pass goes
  // on.
  LONG& pX = ptr[static_cast<std::size_t>(iX)];
  LONG& pY = ptr[static_cast<std::size_t>(iY)];
  LONG nZ = 0;
  LONG& pZ = iZ >= 0 ? ptr[static_cast<std::size_t>(iZ)] : nZ;
  const LONG n = LayerCount(x);
  // A bound on the steps, so that no combination of layers can keep the walk going.
  const LONG nMaxSteps = n + LayerCount(y) + (z ? LayerCount(*z) : 0) + 3;
  for (LONG nStep = 0; pX <= n && nStep < nMaxSteps; ++nStep)
  {
    // Taken before LinkLayer moves the pointers; the decision to advance X depends on the state at
    // the start of the step.
    const bool mY = Matches(x, pX, y, pY + 1);
    const bool mZ = z && Matches(x, pX, *z, pZ + 1);
    CStratumWalkCell cell;
    cell.emplace_back(iX, pX);
    const LONG oY = LinkLayer(x, pX, y, pY, bFirstPass);
    cell.emplace_back(iY, oY);
    if (z)
      cell.emplace_back(iZ, LinkLayer(x, pX, *z, pZ, bFirstPass));
    cells.push_back(std::move(cell));
    // X stays on its layer while another column's next layer has the same code. X = {5}, Y = {5,
    // 5} gives the cells (1, 1) and (1, 2).
    if (!mY && !mZ)
      ++pX;
  }
  // Later passes link against this column at its last layer, not one past it.
  pX = n;
}

} // namespace

std::vector<CStratumWalkCell> WalkStratumColumns(const std::vector<std::vector<LONG>>& codes, BOOL bLineMode)
{
  std::vector<CStratumWalkCell> cells;
  const std::size_t nNeeded = bLineMode ? 2 : 3;
  if (codes.size() < nNeeded)
    return cells;
  std::vector<LONG> ptr(nNeeded, 1);
  if (bLineMode)
  {
    Walk(codes, ptr, 0, 1, -1, true, cells);
    Walk(codes, ptr, 1, 0, -1, false, cells);
  }
  else
  {
    Walk(codes, ptr, 0, 1, 2, true, cells);
    Walk(codes, ptr, 1, 0, 2, false, cells);
    Walk(codes, ptr, 2, 0, 1, false, cells);
  }
  return cells;
}

std::vector<std::unique_ptr<CAutoStratumCell>> MakeAutoStratumCells(const CKsarDataStd& data,
                                                                    const CKsarGeologicColSecGroup& group)
{
  CStringArray keys;
  group.GetArrKeyGeoColSec(keys);
  // Columns without a boring are skipped, so the walk's column indices refer to this list and not
  // to keys.
  std::vector<CString> used;
  std::vector<std::vector<LONG>> codes;
  const std::size_t nNeeded = data.IsInputLineMode() ? 2 : 3;
  for (INT_PTR i = 0; i < keys.GetSize() && used.size() < nNeeded; ++i)
  {
    const CKsarGeologicColSec* pColumn = data.GetGeoColSec(keys[i]);
    const CBoringDataEx* pBoring = pColumn ? pColumn->GetBoringDataEx() : nullptr;
    if (!pBoring)
      continue;
    std::vector<LONG> column;
    for (INT_PTR k = 0; k < pBoring->GetBoringSize(); ++k)
      column.push_back(pBoring->GetBoringByIndex(k)->m_nSoilCode);
    used.push_back(keys[i]);
    codes.push_back(std::move(column));
  }
  std::vector<std::unique_ptr<CAutoStratumCell>> cells;
  for (const CStratumWalkCell& walked : WalkStratumColumns(codes, data.IsInputLineMode()))
  {
    auto pCell = std::make_unique<CAutoStratumCell>();
    for (const auto& [nColumn, nLayer] : walked)
      pCell->AddGeoColSecInfo(used[static_cast<std::size_t>(nColumn)], nLayer);
    cells.push_back(std::move(pCell));
  }
  return cells;
}
