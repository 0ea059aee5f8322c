// CWallSupport: one strut, raker or anchor as the wall sees it: a horizontal spring per metre of
// wall, k = E A cos²α / (L s), and its prestress per metre, P (1 - loss) cos α / s, at its node.
// α is measured from the horizontal: 0 for a strut (card angle 0), 90° - the card's angle for a
// raker (the card gives its angle from the vertical), the card's inclination for an anchor.
// A permanent slab is a strut of concrete, k = Ec t / L per metre. A permanent wall bears on the
// retaining wall through its back-fill: one spring per node between its top and bottom, of the
// node's share of the wall's height, times the back-fill's modulus per area when it is installed.
#pragma once

#include "Analysis/WallMesh.h"
#include "Deck/WallDeck.h"

#include <vector>

struct CWallSupport
{
  WallMemberKind m_nKind = WallMemberKind::Strut;
  int m_nNumber = 0; // 1-based within its kind
  int m_nNode = 0;
  double m_dDepth = 0;     // m
  double m_dAngle = 0;     // α, degrees from the horizontal
  double m_dCos = 1;       // cos α
  double m_dSpacing = 1;   // m
  double m_dModulus = 0;   // as used (the steel default when the deck gives 0)
  double m_dStiffness = 0; // horizontal, per metre of wall; of a WALL spring its height (m)
  double m_dPrestress = 0; // horizontal, per metre of wall, after the loss

  // The force along the member of a horizontal force per metre of wall: F s / cos α.
  double GetMemberForce(double perMetre) const { return perMetre * m_dSpacing / m_dCos; }
};

// The supports of one kind of a checked deck, in deck order (for WALL the springs of every entry,
// each carrying its entry's number).
std::vector<CWallSupport> MakeWallSupports(const CWallDeck& deck, const CWallMesh& mesh, WallMemberKind kind);
