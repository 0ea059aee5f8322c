// CKsarDBEarthWall and CKsarDBSlurryWall: the reinforced-concrete data of a concrete wall between
// piles and of a slurry wall: strengths (kgf/cm2), lagging thickness, and diameter, covers and
// spacing (mm) of the main and distribution bars.
#pragma once

#include "Object.h"
#include "Types.h"

class CArchive;

class CKsarDBEarthWall : public CObject
{
public:
  CKsarDBEarthWall() = default;
  CKsarDBEarthWall(const CKsarDBEarthWall&) = default;
  CKsarDBEarthWall& operator=(const CKsarDBEarthWall&) = default;
  ~CKsarDBEarthWall() override = default;

  // 0  the eleven values
  void Serialize(CArchive& ar) override;

  double m_dFck = 210;        // concrete design strength
  double m_dFy = 3000;        // reinforcement yield strength
  double m_dThick = 0.06;     // lagging-board thickness
  double m_dMainDia = 16;     // main bar diameter
  double m_dCoverFront = 50;  // main bar front cover
  double m_dCoverBack = 50;   // main bar back cover
  double m_dMainCtc = 150;    // main bar spacing
  double m_dDistDia = 13;     // distribution bar diameter
  double m_dCoverLeft = 75;   // distribution bar left cover
  double m_dCoverRight = 75;  // distribution bar right cover
  double m_dDistCtc = 200;    // distribution bar spacing
};

class CKsarDBSlurryWall : public CObject
{
public:
  CKsarDBSlurryWall() = default;
  CKsarDBSlurryWall(const CKsarDBSlurryWall&) = default;
  CKsarDBSlurryWall& operator=(const CKsarDBSlurryWall&) = default;
  ~CKsarDBSlurryWall() override = default;

  // 0  the eleven values, the two integers, the modulus
  void Serialize(CArchive& ar) override;

  double m_dFck = 210;
  double m_dFy = 3000;
  double m_dThick = 0;
  double m_dMainDia = 16;
  double m_dCoverFront = 100;
  double m_dCoverBack = 100;
  double m_dMainCtc = 150;
  double m_dDistDia = 13;
  double m_dCoverLeft = 100;
  double m_dCoverRight = 100;
  double m_dDistCtc = 200;
  LONG m_nDivision = 8;  // divisions of the section check
  LONG m_nValue = 0;
  double m_dEc = 230000; // elastic modulus of the wall concrete, kgf/cm2
};
