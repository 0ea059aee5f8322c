// The bridge of the calculation tests: a driver on the analysable example section and its bridge,
// and the deck bytes it writes.
#pragma once

#include "Fem/KsarSectionFem.h"
#include "Fixture/CalcSection.h"

#include "Driver/KsarCalcStd.h"

#include <string>

namespace ksar::test
{

class CSectionFemRun
{
public:
  // A driver of side 0 of the fixture's section (unit system nUnit: 0 gravitational, 1 SI).
  explicit CSectionFemRun(CCalcSection& fx, LONG nUnit = 0);
  CKsarSectionFem& Fem() { return m_fem; }
  CKsarCalcStd& Calc() { return m_calc; }
  CTDM_Manager& Model(int nMode = 0);

private:
  CCalcSection& m_fx;
  CKsarCalcStd m_calc;
  CKsarSectionFem m_fem;
};

// The deck of the side written by MakeInputData into a temporary folder, as bytes; empty when no
// deck was written (the test fails then, with the bridge's messages).
std::string MakeDeck(CSectionFemRun& run, int nMode = 0);

// Compares deck bytes with data/<name>; a mismatch writes <stem>.out.<ext> beside it for review.
void ExpectDeckGolden(const std::string& bytes, const std::string& name);

// Stands 0, 1, 2 carry an earth anchor, a rock bolt and a soil nail of catalogue type 0 on the
// example's level, and a new stand at level 9.0 m (depth 1 m, the first level) a tie cable.
void UseAnchorKinds(CCalcSection& fx);

} // namespace ksar::test
