// Building the wall mesh: candidate depths from the deck, merged into nodes by priority (the wall's
// ends, then the depths the deck names, then the division grid), and the element properties.
#include "Analysis/WallMesh.h"

#include "Deck/DeckText.h"
#include "Deck/WallDeckException.h"

#include <algorithm>
#include <cmath>

namespace
{

// A proposed node depth. Where several fall within the merge tolerance, the lowest priority number
// decides which exact depth survives, so a grid point gives way to a depth the deck names.
struct Candidate
{
  double m_dDepth;
  int m_nPriority; // 0 the wall's ends, 1 a depth the deck names, 2 the division grid
};

// Drops depths at or beyond the wall's ends: both ends are already candidates, and no node may lie
// off the wall.
void AddNamed(std::vector<Candidate>& out, double depth, double length)
{
  if (depth > 0 && depth < length)
    out.push_back({depth, 1});
}

// The result is unsorted and may hold duplicates; the constructor sorts and merges it. Depths of
// every stage go into one list, so all stages share the same nodes and displacements can carry
// over from one to the next.
std::vector<Candidate> CollectDepths(const CWallDeck& deck, double length)
{
  std::vector<Candidate> out{{0.0, 0}, {length, 0}};
  // The grid is counted in whole divisions so that no rounding drift builds up along the wall.
  const double division = deck.m_dDivision;
  // The small addition saves a whole division lost to rounding: 0.3 / 0.1 comes out just under 3
  // and would floor to 2. A grid point that then lands on or past the tip is dropped by the test
  // in the loop.
  const double steps = std::floor(length / division + 1e-9);
  for (double k = 1; k <= steps; k += 1)
    if (k * division < length)
      out.push_back({k * division, 2});
  for (const WallDeckLayer& l : deck.m_arrLayer)
    AddNamed(out, l.m_dDepth, length);
  for (const WallDeckSection& s : deck.m_arrSection)
    AddNamed(out, s.m_dBottom, length);
  for (const WallDeckSupport& s : deck.m_arrStrut)
    AddNamed(out, s.m_dDepth, length);
  for (const WallDeckSupport& s : deck.m_arrAnchor)
    AddNamed(out, s.m_dDepth, length);
  for (const WallDeckStructure& s : deck.m_arrSlab)
    AddNamed(out, s.m_dValue1, length);
  for (const WallDeckStructure& s : deck.m_arrWall)
  {
    AddNamed(out, s.m_dValue1, length);
    AddNamed(out, s.m_dValue2, length);
  }
  for (const WallDeckStage& st : deck.m_arrStage)
  {
    if (st.m_dExcavation)
      AddNamed(out, *st.m_dExcavation, length);
    if (st.m_water)
    {
      AddNamed(out, st.m_water->m_dRetained, length);
      AddNamed(out, st.m_water->m_dExcavation, length);
    }
    for (const WallDeckLoad& load : st.m_arrLoad)
      AddNamed(out, load.m_dLevel, length);
    for (const auto* diagram : {&st.m_earthPressure, &st.m_waterPressure, &st.m_pressure})
      if (*diagram)
        for (const WallDeckPoint& p : (*diagram)->m_arrPoint)
          AddNamed(out, p.m_dX, length);
  }
  return out;
}

} // namespace

CWallMesh::CWallMesh(const CWallDeck& deck)
{
  const double length = deck.GetWallLength();
  // At most a quarter of the division, so that one cluster can never swallow two neighbouring grid
  // points: a division of 0.002 gives 0.0005, one of 0.5 gives 0.001.
  const double tolerance = std::min(0.001, deck.m_dDivision / 4.0);
  const int nLimit = MAX_WALL_NODES;
  // The grid alone may already be far too fine; refuse it before building it.
  if (length / deck.m_dDivision > nLimit)
  {
    CString problem;
    problem.Format("a division of %g m gives more than %d nodes on the %s m wall", deck.m_dDivision, nLimit,
                   GetShownDeckNumber(length, 2).c_str());
    throw CWallDeckException(deck.m_nDivisionLine, "DIVISION", problem,
                             deck.m_arrLine[deck.m_nDivisionLine - 1]);
  }
  std::vector<Candidate> candidates = CollectDepths(deck, length);
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.m_dDepth < b.m_dDepth; });
  // Clusters of depths within the tolerance of their first member give one node each.
  std::size_t i = 0;
  while (i < candidates.size())
  {
    std::size_t best = i, j = i;
    // Measured from the cluster's first depth, not from the previous one, so a chain of close
    // depths cannot grow without bound. With a tolerance of 0.001, a named 4.9995 and a grid 5.0
    // become one node at 4.9995.
    while (j < candidates.size() && candidates[j].m_dDepth - candidates[i].m_dDepth <= tolerance)
    {
      // Strictly less, so among equal priorities the shallowest depth is kept.
      if (candidates[j].m_nPriority < candidates[best].m_nPriority)
        best = j;
      ++j;
    }
    m_arrDepth.push_back(candidates[best].m_dDepth);
    i = j;
  }
  if (m_arrDepth.back() != length)
    m_arrDepth.back() = length; // the tip wins its cluster by priority; this only guards rounding
  const std::size_t stages = deck.m_arrStage.size();
  // Checked again after merging because named depths add nodes to the grid. The second limit is on
  // nodes times stages: 300 nodes over 20 stages make 6000 rows.
  if (m_arrDepth.size() > static_cast<std::size_t>(nLimit) ||
      m_arrDepth.size() * stages > static_cast<std::size_t>(MAX_WALL_RESULT_ROWS))
  {
    CString problem;
    problem.Format(
        "the wall has %d nodes; with %d stages the results would exceed %d nodes per stage or %d node lines",
        static_cast<int>(m_arrDepth.size()), static_cast<int>(stages), nLimit, MAX_WALL_RESULT_ROWS);
    throw CWallDeckException(deck.m_nDivisionLine, "DIVISION", problem,
                             deck.m_arrLine[deck.m_nDivisionLine - 1]);
  }

  for (std::size_t e = 0; e + 1 < m_arrDepth.size(); ++e)
  {
    CWallElement el;
    el.m_dTop = m_arrDepth[e];
    el.m_dLength = m_arrDepth[e + 1] - m_arrDepth[e];
    // The middle decides the section and layer, since merging may have shifted a node slightly off
    // the boundary it stands for. With layers down to 3 and 8, the element from 3.0 to 3.5 has its
    // middle at 3.25 and takes the second. This relies on both lists running downwards.
    const double middle = el.m_dTop + el.m_dLength / 2;
    const auto section = std::find_if(deck.m_arrSection.begin(), deck.m_arrSection.end(),
                                      [&](const WallDeckSection& s) { return s.m_dBottom > middle; });
    const auto layer = std::find_if(deck.m_arrLayer.begin(), deck.m_arrLayer.end(),
                                    [&](const WallDeckLayer& l) { return l.m_dDepth > middle; });
    // Below the last listed depth the last entry carries on; both lists must hold at least one
    // entry, or the index would wrap.
    el.m_nSection =
        static_cast<int>(section == deck.m_arrSection.end() ? deck.m_arrSection.size() - 1
                                                            : section - deck.m_arrSection.begin());
    el.m_nLayer = static_cast<int>(layer == deck.m_arrLayer.end() ? deck.m_arrLayer.size() - 1
                                                                  : layer - deck.m_arrLayer.begin());
    const WallDeckSection& s = deck.m_arrSection[static_cast<std::size_t>(el.m_nSection)];
    el.m_dEI = s.m_dModulus * s.m_dInertia / s.m_dWidth1;
    // Shares per metre of wall: widths 1, 2 and 3 of 2, 3 and 1 give a load share of 0.5 and a
    // spring share of 1, the cap.
    el.m_dLoadWidth = s.m_dWidth3 / s.m_dWidth1;
    el.m_dSpringWidth = std::min(s.m_dWidth2, s.m_dWidth1) / s.m_dWidth1;
    m_arrElement.push_back(el);
  }
}

// Finds the nearest node, the shallower one on a tie; depths off the wall go to the end node. With
// nodes at 0, 0.5 and 1, a depth of 0.75 gives node 1 and 0.8 gives node 2. A depth merged away in
// the constructor thus still finds a node.
int CWallMesh::GetNodeAt(double depth) const
{
  // The binary search needs the ascending order the constructor leaves; the two tests after it
  // keep the step back and the dereference inside the array.
  const auto it = std::lower_bound(m_arrDepth.begin(), m_arrDepth.end(), depth);
  if (it == m_arrDepth.begin())
    return 0;
  if (it == m_arrDepth.end())
    return GetNodeCount() - 1;
  const auto before = it - 1;
  return static_cast<int>((depth - *before <= *it - depth ? before : it) - m_arrDepth.begin());
}
