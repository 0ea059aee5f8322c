// The wall as an Euler-Bernoulli beam on springs: Hermite elements between the nodes (two degrees
// of freedom per node, displacement u towards the excavation and rotation du/dz, z downward),
// distributed springs and loads given at four Gauss points per element, concentrated springs,
// forces and moments at nodes, and the tip free, hinged or fixed. The solve assembles the banded
// equations (half-bandwidth 3), factorises them and recovers the section forces of every element.
//
// Section forces: M = -EI u'' (positive when the excavation-side face is in tension) and
// V = dM/dz.
#pragma once

#include "Deck/WallDeck.h"

#include <array>
#include <vector>

inline constexpr int WALL_GAUSS_POINTS = 4;

// Abscissa in [0, 1] along an element and weight (summing to 1) of Gauss point g.
double GetWallGaussPosition(int g);
double GetWallGaussWeight(int g);

struct CWallBeamSystem
{
  std::vector<double> m_arrDepth; // node depths (m), increasing
  std::vector<double> m_arrEI;    // per element
  // Per element and Gauss point: spring stiffness per unit length (force / length / displacement)
  // and load per unit length (force / length, positive towards the excavation).
  std::vector<std::array<double, WALL_GAUSS_POINTS>> m_arrSpring;
  std::vector<std::array<double, WALL_GAUSS_POINTS>> m_arrLoad;
  std::vector<double> m_arrNodeSpring; // concentrated springs (force / displacement)
  std::vector<double> m_arrNodeForce;  // concentrated forces, positive towards the excavation
  std::vector<double> m_arrNodeMoment; // concentrated moments, conjugate to du/dz
  WallBottom m_nBottom = WallBottom::Free;

  // Sizes every list for the node depths and zeroes the springs and loads.
  void Reset(const std::vector<double>& depths);
  int GetNodeCount() const { return static_cast<int>(m_arrDepth.size()); }
  // Depth of Gauss point g of element e.
  double GetGaussDepth(int e, int g) const;
};

struct CWallBeamSolution
{
  std::vector<double> m_arrU;     // displacement per node (m)
  std::vector<double> m_arrTheta; // rotation du/dz per node
  // Per element: shear and moment at its upper and lower end (V, M, V, M).
  std::vector<std::array<double, 4>> m_arrEnd;
  // Per element: the displacement at its Gauss points (m).
  std::vector<std::array<double, WALL_GAUSS_POINTS>> m_arrGaussU;
  double m_dTipForce = 0;  // force of the tip restraint on the wall, positive towards the excavation
  double m_dTipMoment = 0; // moment of the tip restraint (conjugate to du/dz)
  // Totals of the horizontal forces on the wall (positive towards the excavation): distributed
  // loads and nodal forces, distributed spring reactions and nodal spring reactions (both
  // resisting: their totals are subtracted).
  double m_dLoad = 0, m_dNodeForce = 0, m_dSpringReaction = 0, m_dNodeSpringReaction = 0;
  // Load + node force - spring reactions + tip force: zero to round-off.
  double GetResidual() const
  {
    return m_dLoad + m_dNodeForce - m_dSpringReaction - m_dNodeSpringReaction + m_dTipForce;
  }
};

// Solves the system. Returns FALSE when it is singular or not positive definite (the wall is
// free to move: too few springs, supports or restraints); *pFailedNode then names the node where
// the factorisation failed.
bool SolveWallBeam(const CWallBeamSystem& system, CWallBeamSolution& solution, int* pFailedNode = nullptr);
// The work of the bending stiffness alone along d at x: dᵀ K x over the displacements and
// rotations of both (sized for the system's nodes).
double GetWallBendingWork(const CWallBeamSystem& system, const CWallBeamSolution& x,
                          const CWallBeamSolution& d);
