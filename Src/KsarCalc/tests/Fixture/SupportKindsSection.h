// The example design section grown for the support checks: a wale on its support level, and
// besides the strut of the first stand an earth anchor, a raker with its block and a rock bolt on
// the other stands and a tie cable on a stand of its own, each member under its stand's key, so
// the analysis and every check find them. The strut, the anchor, the raker and the tie cable hang
// on the wale through their beams, as the shell links them, so the strut has real buckling lengths
// and each gives a wale load.
#pragma once

#include "Fixture/CalcSection.h"

class CKsarWale;

namespace ksar::test
{

class CSupportKindsSection : public CCalcSection
{
public:
  // Stand 0 stays a strut; stand 1 becomes an earth anchor (catalogue type 0, Lf 8 m, Lb 6 m),
  // stand 2 a raker (raker type 0 on raker-block type 0) and stand 3 a rock bolt (type 0); stand 4
  // is a tie cable 3 m below the top (20 m long, 2.5 m apart). The level gets one wale of
  // H-300×300 along the wall.
  CSupportKindsSection();

  CKsarWale& Wale() { return *m_pWale; }

  static constexpr LONG kStrutStand = 0;
  static constexpr LONG kAnchorStand = 1;
  static constexpr LONG kRakerStand = 2;
  static constexpr LONG kRockBoltStand = 3;
  static constexpr LONG kTieCableStand = 4;

private:
  CKsarWale* m_pWale = nullptr;
};

} // namespace ksar::test
