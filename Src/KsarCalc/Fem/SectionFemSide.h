// What every step of the analysis-model bridge reads of one section side, looked up once per build.
#pragma once

#include "Fem/KsarSectionFem.h"

#include "Arrays/DPointArray.h"

class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarDataStd;
class CKsarMainGirder;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarRetainingWall;

struct CKsarSectionFem::CSide
{
  CKsarDataStd* pStd = nullptr;
  CKsarObj* pSite = nullptr;
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarDanmyun* pDanmyun = nullptr;
  CKsarAnalysisSoilInfo* pInfo = nullptr;
  CKsarSoilElasticAnalySis* pInput = nullptr;
  CTDM_Manager* pModel = nullptr;
  CKsarRetainingWall* pWall = nullptr;
  LONG nSection = -1;      // the driver's section index
  LONG nSideNumber = 0;    // the side's number within its design section
  LONG nSectionNumber = 0; // the design section's number among the site's sections
  BOOL bSI = FALSE;
  // The boring record at the side: ground level and water level (m), whether water was found.
  BOOL bBoring = FALSE;
  double dBoringTop = 0.0;
  BOOL bWater = FALSE;
  double dWaterLevel = 0.0;
  // One datum, the wall top: depths given below the ground at the side are shifted by this (mm).
  double dDatumShift = 0.0;
  // The wall of the side from its top to its tip (mm).
  double dHeight = 0.0;
  CDPointArray arrDigging; // (stand index or -1 for the deck, depth below the wall top in mm)
  const CKsarMainGirder* pDeckGirder = nullptr; // the deck strut's girder, or null

  // Stored tonf-based values in the project's units: soil values (tonf/m² family, x 10 in SI),
  // forces (tonf), pressures and unit weights through the root's unit slots.
  double Soil(double d) const;
  double Force(double d) const;
  double Pressure(double d) const;
  double UnitWeight(double d) const;
};
