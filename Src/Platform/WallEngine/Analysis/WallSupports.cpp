// Spring stiffness and prestress of the supports per metre of wall.
#include "Analysis/WallSupports.h"

#include "Analysis/WallUnits.h"

#include <cmath>
#include <numbers>

std::vector<CWallSupport> MakeWallSupports(const CWallDeck& deck, const CWallMesh& mesh, WallMemberKind kind)
{
  std::vector<CWallSupport> out;
  int number = 0;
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
    support.m_dCos = std::cos(support.m_dAngle * std::numbers::pi / 180.0);
    support.m_dSpacing = s.m_dSpacing;
    support.m_dModulus = s.m_dModulus > 0 ? s.m_dModulus : GetSteelModulus(deck.m_nUnit);
    support.m_dStiffness =
        support.m_dModulus * s.m_dArea * support.m_dCos * support.m_dCos / (s.m_dLength * s.m_dSpacing);
    support.m_dPrestress = s.m_dPrestress * (1.0 - s.m_dLossRate / 100.0) * support.m_dCos / s.m_dSpacing;
    out.push_back(support);
  }
  return out;
}
