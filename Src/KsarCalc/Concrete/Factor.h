// CFactor: the material strengths of a concrete section check as stored in the catalogue.
#pragma once

class CFactor
{
public:
  CFactor() = default;
  // fy and fck in kgf/cm².
  CFactor(double dFy, double dFck) : m_dFy(dFy), m_dFck(dFck) {}

  double m_dFy = 0;  // rebar yield strength, kgf/cm²
  double m_dFck = 0; // concrete strength, kgf/cm²
};
