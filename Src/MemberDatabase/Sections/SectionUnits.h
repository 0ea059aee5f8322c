// The section values of the catalogue in the units the analysis and the checks use. The catalogue keeps
// a section's dimensions in mm, its area in cm², moduli in cm³, moments of inertia in cm⁴ and radii of
// gyration in cm; the readers here name the unit they return, so that no caller converts them by hand.
// Each reader multiplies by its factor, as the checks always have, so their printed values stay put.
#pragma once

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Units/CentimetreUnits.h"
#include "Units/LengthUnits.h"

// A rolled section's area, second moments, modulus and radii of gyration.
inline double AreaM2(const CDBMatBeam& s)
{
  return s.m_dArea * kM2PerCm2;
}
inline double AreaMm2(const CDBMatBeam& s)
{
  return s.m_dArea * kMm2PerCm2;
}
inline double InertiaXM4(const CDBMatBeam& s)
{
  return s.m_dIx * kM4PerCm4;
}
inline double InertiaXMm4(const CDBMatBeam& s)
{
  return s.m_dIx * kMm4PerCm4;
}
inline double InertiaYMm4(const CDBMatBeam& s)
{
  return s.m_dIy * kMm4PerCm4;
}
inline double ModulusXMm3(const CDBMatBeam& s)
{
  return s.m_dZx * kMm3PerCm3;
}
inline double RadiusXMm(const CDBMatBeam& s)
{
  return s.m_dRx * kMmPerCm;
}
inline double RadiusYMm(const CDBMatBeam& s)
{
  return s.m_dRy * kMmPerCm;
}
// The flange width B (mm in the catalogue) in cm, as the bending check's ℓ/B takes it.
inline double FlangeWidthCm(const CDBMatBeam& s)
{
  return s.m_dB * kCmPerMm;
}

// A pipe's area, its outside and inside radii and its wall thickness in cm (the catalogue's diameter and
// thickness are in mm).
inline double AreaM2(const CDBMatOBeam& p)
{
  return p.m_dArea * kM2PerCm2;
}
inline double OuterRadiusCm(const CDBMatOBeam& p)
{
  return p.m_dDia * (0.5 * kCmPerMm);
}
inline double InnerRadiusCm(const CDBMatOBeam& p)
{
  return (p.m_dDia - 2 * p.m_dThick) * (0.5 * kCmPerMm);
}
inline double ThicknessCm(const CDBMatOBeam& p)
{
  return p.m_dThick * kCmPerMm;
}

// The slenderness ℓ/r of a member of the given length (m) over a radius of gyration or width in cm.
inline double Slenderness(double dLengthM, double dRadiusCm)
{
  return dLengthM * kCmPerM / dRadiusCm;
}
