// The forces of a design section's earth anchors as the anchor check computes them: one check run
// per call, with the calculation root's state put back afterwards.
#pragma once

#include "String.h"
#include "Types.h"

#include "Driver/KsarCalcStd.h"

#include <functional>
#include <vector>

class CKsarOutDrawStd;

// Saves where the calculation root points and its construction setting, its section
// dispatcher's owner, indices and wale-load count; puts them back when it goes out of scope, on
// every exit, and drops the wale loads added meanwhile.
class CCalcStateScope
{
public:
  explicit CCalcStateScope(CKsarCalcStd& calc);
  ~CCalcStateScope();
  CCalcStateScope(const CCalcStateScope&) = delete;
  CCalcStateScope& operator=(const CCalcStateScope&) = delete;

private:
  CKsarCalcStd& m_calc;
  CKsarCalcStd::CPointing m_pointing;
  LONG m_bConstruction;
  INT_PTR m_nWaleLoads;
  CKsarCalcStd* m_pDispatchOwner = nullptr;
  LONG m_nDispatchSection = 0, m_nDispatchSite = 0, m_nDispatchSideFlag = 0, m_nDispatchWaleLoads = 0;
};

// One earth-anchor stand of a design section's cross-section.
struct CSectionAnchorForce
{
  LONG nStand = -1;      // index of the stand in the cross-section
  CString strStepKey;    // its support level
  CString strWallKey;    // its wall
  double dAxialForce = 0; // design axial force, the project's force unit
  double dJackForce = 0;  // jacking force of the check, the project's force unit, 0 when not listed
};

// The check run on a calculation root already pointed at the section's analysed side.
using AnchorCheckRun = std::function<void(CKsarCalcStd&)>;

// One entry per earth-anchor stand of design section nSec of the site, in stand order. The check
// runs once on the section's first analysed side (the dispatcher's anchor check with run, the real
// one when run is empty); the forces are read before the root's state is put back. Without a
// calculation root, an analysed side or when the check throws, the forces are 0 (a throw is told
// to the status pane). Empty without the site, the section or its cross-section.
std::vector<CSectionAnchorForce> CollectSectionAnchorForces(const CKsarOutDrawStd& set, LONG nSite, LONG nSec,
                                                            const AnchorCheckRun& run = {});
