// Spring stiffness and prestress of the supports per metre of wall.
#include "Analysis/WallSupports.h"

#include "Analysis/WallUnits.h"
#include "Units/AngleUnits.h"

#include <cmath>

// Turns one kind of deck member into horizontal springs at mesh nodes, in deck order, with numbers
// starting at 1. Slabs and permanent walls have branches of their own; struts and anchors share
// the last loop. Each depth is moved to its nearest node, and the depth reported is that node's.
// The deck must have passed CheckWallDeck, because length, spacing and thickness are used here
// untested, some as divisors. An empty list gives an empty result.
std::vector<CWallSupport> MakeWallSupports(const CWallDeck& deck, const CWallMesh& mesh, WallMemberKind kind)
{
  std::vector<CWallSupport> out;
  int number = 0;
  if (kind == WallMemberKind::Slab)
  {
    for (const WallDeckStructure& s : deck.m_arrSlab)
    {
      CWallSupport support;
      support.m_nKind = kind;
      support.m_nNumber = ++number;
      support.m_nNode = mesh.GetNodeAt(s.m_dValue1);
      support.m_dDepth = mesh.m_arrDepth[static_cast<std::size_t>(support.m_nNode)];
      support.m_dModulus = GetConcreteModulus(deck.m_nUnit);
      support.m_dStiffness = support.m_dModulus * s.m_dValue2 / s.m_dValue3;
      out.push_back(support);
    }
    return out;
  }
  if (kind == WallMemberKind::Wall)
  {
    for (const WallDeckStructure& s : deck.m_arrWall)
    {
      ++number;
      const int top = mesh.GetNodeAt(s.m_dValue1), bottom = mesh.GetNodeAt(s.m_dValue2);
      // A wall from 2 m to 4 m on nodes 1 m apart gives springs of 0.5, 1 and 0.5 m, which add up
      // to its height of 2 m. Modulus and prestress stay 0 for these springs.
      for (int i = top; i <= bottom; ++i)
      {
        // Each node takes half of the elements beside it within the wall's height.
        const double above = i > top ? mesh.m_arrDepth[static_cast<std::size_t>(i)] -
                                           mesh.m_arrDepth[static_cast<std::size_t>(i - 1)]
                                     : 0.0;
        const double below = i < bottom ? mesh.m_arrDepth[static_cast<std::size_t>(i + 1)] -
                                              mesh.m_arrDepth[static_cast<std::size_t>(i)]
                                        : 0.0;
        CWallSupport support;
        support.m_nKind = kind;
        support.m_nNumber = number;
        support.m_nNode = i;
        support.m_dDepth = mesh.m_arrDepth[static_cast<std::size_t>(i)];
        support.m_dStiffness = (above + below) / 2;
        out.push_back(support);
      }
    }
    return out;
  }
  for (const WallDeckSupport& s : deck.GetSupports(kind))
  {
    CWallSupport support;
    support.m_nKind = kind;
    support.m_nNumber = ++number;
    support.m_nNode = mesh.GetNodeAt(s.m_dDepth);
    support.m_dDepth = mesh.m_arrDepth[static_cast<std::size_t>(support.m_nNode)];
    if (kind == WallMemberKind::Anchor)
      support.m_dAngle = s.m_dAngle;
    else
      support.m_dAngle = s.m_dAngle == 0 ? 0.0 : 90.0 - s.m_dAngle;
    support.m_dCos = std::cos(ToRadianPiFirst(support.m_dAngle));
    support.m_dSpacing = s.m_dSpacing;
    support.m_dModulus = s.m_dModulus > 0 ? s.m_dModulus : GetSteelModulus(deck.m_nUnit);
    support.m_dStiffness =
        support.m_dModulus * s.m_dArea * support.m_dCos * support.m_dCos / (s.m_dLength * s.m_dSpacing);
    // A prestress of 200 with a loss of 10 percent, a horizontal member and a spacing of 2 m gives
    // 200 x 0.9 x 1 / 2 = 90 per metre of wall.
    support.m_dPrestress = s.m_dPrestress * (1.0 - s.m_dLossRate / 100.0) * support.m_dCos / s.m_dSpacing;
    out.push_back(support);
  }
  return out;
}
