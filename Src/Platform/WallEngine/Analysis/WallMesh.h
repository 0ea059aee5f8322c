// CWallMesh: the nodes and beam elements of the wall: nodes at the DIVISION spacing from the top
// (depth 0) to the tip, and also at every layer boundary, section change, support, slab, end of a
// permanent wall, excavation level, water level, load level and pressure-diagram point of the
// deck, so that every change of section, soil or load falls on a node.
#pragma once

#include "Deck/WallDeck.h"

#include <vector>

// Nodes of one wall at most: the result reader takes up to 5000 node lines per stage.
inline constexpr int MAX_WALL_NODES = 5000;
// Node lines over all stages at most: the result reader takes up to 200000 rows per listing.
inline constexpr int MAX_WALL_RESULT_ROWS = 200000;

struct CWallElement
{
  double m_dTop = 0;         // depth of the upper node (m)
  double m_dLength = 0;      // m
  int m_nSection = 0;        // index of the VWALL entry
  int m_nLayer = 0;          // index of the PROFILE entry
  double m_dEI = 0;          // bending stiffness per metre of wall: E I / w1
  double m_dLoadWidth = 1;   // below the excavation level: w3 / w1 (active load over w3)
  double m_dSpringWidth = 1; // below the excavation level: min(w2, w1) / w1 (resistance over w2)
};

class CWallMesh
{
public:
  // Builds the mesh of a checked deck. Depths closer than a millimetre (a quarter of the
  // division at most) share one node. Throws CWallDeckException on the DIVISION card when the
  // wall would have more than MAX_WALL_NODES nodes, or the stages more than MAX_WALL_RESULT_ROWS
  // node lines.
  explicit CWallMesh(const CWallDeck& deck);

  int GetNodeCount() const { return static_cast<int>(m_arrDepth.size()); }
  int GetElementCount() const { return static_cast<int>(m_arrElement.size()); }
  // The node nearest a depth.
  int GetNodeAt(double depth) const;

  std::vector<double> m_arrDepth; // increasing, first 0, last the wall tip
  std::vector<CWallElement> m_arrElement;
};
