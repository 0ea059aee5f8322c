// Assembly of the Hermite beam elements with their Gauss-point springs and loads, the banded
// solve, and the recovery of element end forces from the element equations.
#include "Solver/WallBeam.h"

#include "Solver/BandMatrix.h"

#include <cmath>

namespace
{

// clang-format off
constexpr double kGaussXi[WALL_GAUSS_POINTS] = {-0.8611363115940526, -0.3399810435848563,
                                                 0.3399810435848563, 0.8611363115940526};
constexpr double kGaussW[WALL_GAUSS_POINTS] = {0.3478548451374538, 0.6521451548625461,
                                                0.6521451548625461, 0.3478548451374538};
// clang-format on

// Pivots at or below this share of their diagonal mean the system is singular.
constexpr double kPivotTolerance = 1e-12;

using Matrix4 = std::array<std::array<double, 4>, 4>;
using Vector4 = std::array<double, 4>;

// Hermite shape functions at s in [0, 1] for an element of length L (DOFs u1, θ1, u2, θ2).
Vector4 Shape(double s, double L)
{
  const double s2 = s * s, s3 = s2 * s;
  return {1 - 3 * s2 + 2 * s3, L * (s - 2 * s2 + s3), 3 * s2 - 2 * s3, L * (s3 - s2)};
}

// Bending stiffness of element e.
Matrix4 BendingMatrix(const CWallBeamSystem& sys, int e)
{
  const double L =
      sys.m_arrDepth[static_cast<std::size_t>(e) + 1] - sys.m_arrDepth[static_cast<std::size_t>(e)];
  const double c = sys.m_arrEI[static_cast<std::size_t>(e)] / (L * L * L);
  // clang-format off
  return {{{12 * c,      6 * L * c,      -12 * c,     6 * L * c},
           {6 * L * c,   4 * L * L * c,  -6 * L * c,  2 * L * L * c},
           {-12 * c,     -6 * L * c,     12 * c,      -6 * L * c},
           {6 * L * c,   2 * L * L * c,  -6 * L * c,  4 * L * L * c}}};
  // clang-format on
}

// The DOFs (u1, θ1, u2, θ2) of element e in a solution.
Vector4 ElementDofs(const CWallBeamSolution& x, int e)
{
  const std::size_t i = static_cast<std::size_t>(e);
  return {x.m_arrU[i], x.m_arrTheta[i], x.m_arrU[i + 1], x.m_arrTheta[i + 1]};
}

// Element stiffness (bending and springs) and load vector.
void ElementMatrices(const CWallBeamSystem& sys, int e, Matrix4& k, Vector4& f)
{
  const double L =
      sys.m_arrDepth[static_cast<std::size_t>(e) + 1] - sys.m_arrDepth[static_cast<std::size_t>(e)];
  k = BendingMatrix(sys, e);
  f = {0, 0, 0, 0};
  const auto& spring = sys.m_arrSpring[static_cast<std::size_t>(e)];
  const auto& load = sys.m_arrLoad[static_cast<std::size_t>(e)];
  for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
  {
    const Vector4 n = Shape(GetWallGaussPosition(g), L);
    const double w = GetWallGaussWeight(g) * L;
    for (int a = 0; a < 4; ++a)
    {
      f[a] += w * load[g] * n[a];
      for (int b = 0; b < 4; ++b)
        k[a][b] += w * spring[g] * n[a] * n[b];
    }
  }
}

} // namespace

double GetWallGaussPosition(int g)
{
  return 0.5 * (kGaussXi[g] + 1.0);
}

double GetWallGaussWeight(int g)
{
  return 0.5 * kGaussW[g];
}

void CWallBeamSystem::Reset(const std::vector<double>& depths)
{
  m_arrDepth = depths;
  const std::size_t n = depths.size();
  const std::size_t e = n > 0 ? n - 1 : 0;
  m_arrEI.assign(e, 0.0);
  m_arrSpring.assign(e, {0, 0, 0, 0});
  m_arrLoad.assign(e, {0, 0, 0, 0});
  m_arrNodeSpring.assign(n, 0.0);
  m_arrNodeForce.assign(n, 0.0);
  m_arrNodeMoment.assign(n, 0.0);
}

double GetWallBendingWork(const CWallBeamSystem& sys, const CWallBeamSolution& x, const CWallBeamSolution& d)
{
  double work = 0;
  for (int e = 0; e + 1 < sys.GetNodeCount(); ++e)
  {
    const Matrix4 k = BendingMatrix(sys, e);
    const Vector4 xe = ElementDofs(x, e), de = ElementDofs(d, e);
    for (int a = 0; a < 4; ++a)
      for (int b = 0; b < 4; ++b)
        work += de[a] * k[a][b] * xe[b];
  }
  return work;
}

double CWallBeamSystem::GetGaussDepth(int e, int g) const
{
  const double top = m_arrDepth[static_cast<std::size_t>(e)];
  return top + GetWallGaussPosition(g) * (m_arrDepth[static_cast<std::size_t>(e) + 1] - top);
}

bool SolveWallBeam(const CWallBeamSystem& sys, CWallBeamSolution& sol, int* pFailedNode)
{
  const int nNodes = sys.GetNodeCount();
  const int nElements = nNodes - 1;
  const int nDof = 2 * nNodes;
  CBandMatrix k(nDof, 3);
  std::vector<double> f(static_cast<std::size_t>(nDof), 0.0);
  sol = CWallBeamSolution();
  for (int e = 0; e < nElements; ++e)
  {
    Matrix4 ke;
    Vector4 fe;
    ElementMatrices(sys, e, ke, fe);
    for (int a = 0; a < 4; ++a)
    {
      f[static_cast<std::size_t>(2 * e + a)] += fe[a];
      for (int b = 0; b <= a; ++b)
        k.Add(2 * e + a, 2 * e + b, ke[a][b]);
      sol.m_dLoad += a % 2 == 0 ? fe[a] : 0.0;
    }
  }
  for (int i = 0; i < nNodes; ++i)
  {
    k.Add(2 * i, 2 * i, sys.m_arrNodeSpring[static_cast<std::size_t>(i)]);
    f[static_cast<std::size_t>(2 * i)] += sys.m_arrNodeForce[static_cast<std::size_t>(i)];
    f[static_cast<std::size_t>(2 * i + 1)] += sys.m_arrNodeMoment[static_cast<std::size_t>(i)];
    sol.m_dNodeForce += sys.m_arrNodeForce[static_cast<std::size_t>(i)];
  }

  // The restrained degrees of freedom of the tip; the unconstrained matrix gives their reactions.
  const CBandMatrix unconstrained = k;
  const std::vector<double> unconstrainedLoad = f;
  std::vector<int> fixed;
  if (sys.m_nBottom != WallBottom::Free)
    fixed.push_back(nDof - 2);
  if (sys.m_nBottom == WallBottom::Fix)
    fixed.push_back(nDof - 1);
  for (int dof : fixed)
  {
    k.Constrain(dof);
    f[static_cast<std::size_t>(dof)] = 0.0;
  }
  const CBandMatrix constrained = k;
  if (!k.Factor(kPivotTolerance))
  {
    if (pFailedNode)
      *pFailedNode = k.GetFailedRow() / 2;
    return false;
  }
  std::vector<double> x = f;
  k.Solve(x);
  // One refinement on the residual in extended precision: the solution then holds to the
  // precision of its numbers rather than of the factorisation, so that two stages whose systems
  // differ only by a support at rest give the same wall to round-off.
  std::vector<double> correction;
  constrained.GetResidual(f, x, correction);
  k.Solve(correction);
  for (std::size_t i = 0; i < x.size(); ++i)
    x[i] += correction[i];
  for (double v : x)
    if (!std::isfinite(v))
      return false;

  sol.m_arrU.resize(static_cast<std::size_t>(nNodes));
  sol.m_arrTheta.resize(static_cast<std::size_t>(nNodes));
  for (int i = 0; i < nNodes; ++i)
  {
    sol.m_arrU[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(2 * i)];
    sol.m_arrTheta[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(2 * i + 1)];
  }
  // Reactions of the restraints: what the unconstrained equations leave unbalanced.
  std::vector<double> ku;
  unconstrained.Multiply(x, ku);
  for (int dof : fixed)
    (dof % 2 == 0 ? sol.m_dTipForce : sol.m_dTipMoment) =
        ku[static_cast<std::size_t>(dof)] - unconstrainedLoad[static_cast<std::size_t>(dof)];

  // Element end forces q = Ke ue - fe (forces of the nodes on the element), then V and M.
  sol.m_arrEnd.resize(static_cast<std::size_t>(nElements));
  sol.m_arrGaussU.resize(static_cast<std::size_t>(nElements));
  for (int e = 0; e < nElements; ++e)
  {
    Matrix4 ke;
    Vector4 fe;
    ElementMatrices(sys, e, ke, fe);
    Vector4 q{};
    for (int a = 0; a < 4; ++a)
    {
      q[a] = -fe[a];
      for (int b = 0; b < 4; ++b)
        q[a] += ke[a][b] * x[static_cast<std::size_t>(2 * e + b)];
    }
    sol.m_arrEnd[static_cast<std::size_t>(e)] = {-q[0], q[1], q[2], -q[3]};
    // The spring reaction of the element: ∫ k u dz at its Gauss points.
    const double L =
        sys.m_arrDepth[static_cast<std::size_t>(e) + 1] - sys.m_arrDepth[static_cast<std::size_t>(e)];
    const auto& spring = sys.m_arrSpring[static_cast<std::size_t>(e)];
    for (int g = 0; g < WALL_GAUSS_POINTS; ++g)
    {
      const Vector4 n = Shape(GetWallGaussPosition(g), L);
      double u = 0;
      for (int a = 0; a < 4; ++a)
        u += n[a] * x[static_cast<std::size_t>(2 * e + a)];
      sol.m_arrGaussU[static_cast<std::size_t>(e)][g] = u;
      sol.m_dSpringReaction += GetWallGaussWeight(g) * L * spring[g] * u;
    }
  }
  for (int i = 0; i < nNodes; ++i)
    sol.m_dNodeSpringReaction +=
        sys.m_arrNodeSpring[static_cast<std::size_t>(i)] * sol.m_arrU[static_cast<std::size_t>(i)];
  return true;
}
