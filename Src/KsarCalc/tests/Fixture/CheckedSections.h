// The two checked sections of the whole-section runs and the calculation benchmark, grown from the
// example design section: one braced by struts under the deck, one held by tension members behind
// a CIP wall. Each is analysable by the engine as it stands.
#pragma once

#include "Fixture/CalcSection.h"
#include "Fixture/SupportKindsSection.h"
#include "Wall/KsarCalcSoilWall.h"

class CKsarTMidPile;

namespace ksar::test
{

// An H-pile wall with timber lagging and its two side piles, the example's four strut levels under
// its deck, all four struts on one wale of H-300×300×10×15, a strut middle pile halfway across the 20 m cut
// (catalogue type 0 of H-300×300×10×15, from the ground 18 m down), and clay over soft rock under the
// excavation: fill to 3 m, clay ("점성토") to 12 m, soft rock ("연암") to 20 m.
// dLower (m) lowers the ground and every support level with it, for sections of other depths.
class CStrutDeckSection : public CCalcSection
{
public:
  explicit CStrutDeckSection(double dLower = 0);

  CKsarWale& Wale() { return *m_pWale; }
  CKsarTMidPile& MidPile() { return *m_pMidPile; }
  // Adds a deck middle pile (AddDeckMidPile) halfway across the example deck under its second
  // bearing beam, so that the deck step checks one.
  void AddHalfwayDeckMidPile();

private:
  CKsarWale* m_pWale = nullptr;
  CKsarTMidPile* m_pMidPile = nullptr;
};

// The grown example section (earth anchor, raker on its block, rock bolt and tie cable on one wale,
// given the catalogue's H-300×300×10×15)
// with a CIP wall of 0.5 m piles down to 3 m below the lagging's tip in place of the timber lagging,
// a soil nail (catalogue type 0,
// 6 m at 15°) in place of the first strut, and sand ("사질토") from 3 m to 20 m under the fill,
// with ground water 3 m below the wall's top.
// dLower (m) lowers the ground and every support level with it, for sections of other depths.
// Another wall kind than CIP makes the wall's record the catalogue's default type of that kind
// (earth wall, slurry wall or sheet pile, say), keeping the wall's tip.
class CAnchoredCipSection : public CSupportKindsSection
{
public:
  explicit CAnchoredCipSection(double dLower = 0, LONG nWallKind = CKsarCalcSoilWall::kCIP);

  static constexpr LONG kSoilNailStand = kStrutStand;
};

} // namespace ksar::test
