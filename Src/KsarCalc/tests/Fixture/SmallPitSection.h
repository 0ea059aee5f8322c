// A small pit of its own for the checks that must print the member the analysis has: H-piles with
// timber lagging (the side's pile entered as H-300×300×10×15 over the wall type's H-piles), struts
// at 2.0 m and 4.5 m, an earth anchor at 6.0 m, a raker at 7.0 m on its block, the bottom at 7.5 m
// in clay, and ground water 3 m below the top.
#pragma once

#include "Fixture/CalcSection.h"

class CKsarWale;

namespace ksar::test
{

class CSmallPitSection : public CCalcSection
{
public:
  // Layers: fill to 3 m, sand to 6 m, clay ("점성토", N 6, c 3 tonf/m², φ 0) to 12 m, soft rock to
  // 20 m. The raker (type 0, 45°) stands 8.0 m long at 3.0 m spacing; the anchor (type 0) is 20 m
  // free at its stand (its own free length 8 m), the struts 20 m.
  CSmallPitSection();

  static constexpr LONG kStrutStand1 = 0;
  static constexpr LONG kStrutStand2 = 1;
  static constexpr LONG kRakerStand = 2;
  static constexpr LONG kAnchorStand = 3;
};

} // namespace ksar::test
