// The example design section with analysis results whose support forces the test chooses, and
// strut catalogue types of known section values, for the support checks.
#pragma once

#include "Fixture/CalcSection.h"

#include "Driver/KsarCalcStd.h"

#include <vector>

class CDBMatBeam;
class CKsarDBStrut;
class CKsarStrut;

namespace ksar::test
{

// Section values of H-300×300×10×15 (cm², cm, cm³; flange width in mm).
void SetH300(CDBMatBeam& beam);
// The project options of the strut closed forms: road-bridge standard, new steel, temperature
// force applied, in the unit system asked for.
void SetStrutOptions(CKsarDataStd& root, bool bSI);
// Makes the strut type a steel pipe of outer diameter D and wall t (mm) with its section values.
void MakePipe(CKsarDBStrut& record, double D, double t);

class CSupportSection
{
public:
  CSupportSection();

  CCalcSection& Fx() { return m_fx; }
  CKsarDataStd& Root() { return m_fx.Root(); }
  // The analysis results of the side: one strut-table column per strut or raker of the digging
  // data and one anchor-table column per anchor kind, each holding the force given for its stand
  // (by stand index; 0 for a stand not listed), over two stages with the sign flipped in the first.
  void SetForces(const std::vector<double>& arrStandForce);
  // The strut of stand i and the catalogue strut type nType (the catalogue grows to hold it).
  CKsarStrut& Strut(LONG nStand);
  CKsarDBStrut& StrutType(LONG nType);
  // A driver on the side, the way the analysis page sets it up.
  CKsarCalcStd& Calc() { return m_calc; }
  // The stored bytes of the site's support levels and of the section's stands: what the support
  // checks must never write (the deck step writes its own results into the design records).
  std::vector<unsigned char> StoreSupportRecords();

private:
  CCalcSection m_fx;
  CKsarCalcStd m_calc;
};

} // namespace ksar::test
