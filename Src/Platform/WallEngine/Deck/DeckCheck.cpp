// Checks of a read deck, table by table and then stage by stage, each fault reported on its line.
#include "Deck/DeckCheck.h"

#include "Deck/DeckText.h"
#include "Deck/WallDeckException.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

namespace
{

// Depths closer than this count as equal (a support at the excavation level is above it).
constexpr double kDepthTolerance = 1e-6;

[[noreturn]] void Fail(const CWallDeck& deck, int nLine, const char* card, const CString& problem)
{
  const std::string raw = nLine > 0 && nLine <= static_cast<int>(deck.m_arrLine.size())
                              ? deck.m_arrLine[nLine - 1]
                              : std::string();
  throw CWallDeckException(nLine, card, problem, raw);
}

// Does nothing when ok holds, otherwise fails with the found value in the message. Arguments are
// evaluated before the test, so an optional must be known to hold a value before a call
// dereferences it.
void Require(const CWallDeck& deck, bool ok, int nLine, const char* card, const char* what, double value)
{
  if (ok)
    return;
  CString problem;
  problem.Format("%s (found %g)", what, value);
  Fail(deck, nLine, card, problem);
}

// Records a note and lets the check go on. Notes pile up in the order the checks run, which need
// not be the order of the deck, so CheckWallDeck sorts them at its end.
void Warn(CWallDeck& deck, int nLine, const char* card, const char* what)
{
  deck.m_arrWarning.push_back({nLine, CString(card) + ": " + what});
}

// Runs over the soils and stops at the first fault. Cohesion, friction and Ks may be 0, but the
// unit weight may not. A friction angle of 90 degrees is excluded because its tangent has no
// finite value.
void CheckSoils(const CWallDeck& deck)
{
  for (const WallDeckSoil& s : deck.m_arrSoil)
  {
    Require(deck, s.m_dUnitWeight > 0, s.m_nLine, "SOIL", "the unit weight must be greater than 0",
            s.m_dUnitWeight);
    Require(deck, s.m_dSubmergedWeight >= 0, s.m_nLine, "SOIL",
            "the submerged unit weight must not be negative", s.m_dSubmergedWeight);
    // The retained and the excavation side share one message, so the found value is what tells
    // them apart.
    for (double c : {s.m_dCohesion, s.m_dCohesionExc})
      Require(deck, c >= 0, s.m_nLine, "SOIL", "the cohesion must not be negative", c);
    for (double phi : {s.m_dFriction, s.m_dFrictionExc})
      Require(deck, phi >= 0 && phi < 90, s.m_nLine, "SOIL", "the friction angle must lie in [0, 90) degrees",
              phi);
    for (double ks : {s.m_dKs, s.m_dKsExc})
      Require(deck, ks >= 0, s.m_nLine, "SOIL", "the subgrade reaction modulus must not be negative", ks);
  }
}

void CheckLayers(CWallDeck& deck)
{
  double previous = 0;
  const int nSoil = static_cast<int>(deck.m_arrSoil.size());
  for (const WallDeckLayer& l : deck.m_arrLayer)
  {
    // The comparison is strict and starts from 0, so a first layer ending at 0 is refused, and so
    // are two equal depths: 3 then 8 passes, 3 then 3 fails.
    Require(deck, l.m_dDepth > previous, l.m_nLine, "PROFILE",
            "layer depths must increase downward from the wall top", l.m_dDepth);
    // Soil numbers are stored counting from 0, so 1 is added back for the message. With 2 soils, a
    // card that names soil 3 is stored as 2, fails 2 < 2 and is reported as 3.
    for (int soil : {l.m_nSoilRetained, l.m_nSoilExcavation})
      Require(deck, soil >= 0 && soil < nSoil, l.m_nLine, "PROFILE",
              "the soil number is not one of the SOIL entries", soil + 1);
    previous = l.m_dDepth;
  }
  // After the loop previous is the deepest layer bottom: bottoms at 4 and 10 m on a 12 m wall give
  // this note. Calling back() relies on CheckWallDeck having refused an empty layer table first.
  if (previous < deck.GetWallLength() - kDepthTolerance)
    Warn(deck, deck.m_arrLayer.back().m_nLine, "PROFILE",
         "the last layer ends above the wall tip and is taken down to it");
}

void CheckSections(const CWallDeck& deck)
{
  double previous = 0;
  for (const WallDeckSection& s : deck.m_arrSection)
  {
    // Strictly increasing bottoms, the first one below 0, leave no section without height.
    Require(deck, s.m_dBottom > previous, s.m_nLine, "VWALL",
            "section bottoms must increase downward from the wall top", s.m_dBottom);
    Require(deck, s.m_dArea >= 0, s.m_nLine, "VWALL", "the area must not be negative", s.m_dArea);
    // The second moment and the modulus must both be above 0 so that the bending stiffness E I /
    // w1 of an element is too. The area does not enter that formula and may be 0.
    Require(deck, s.m_dInertia > 0, s.m_nLine, "VWALL", "the second moment of area must be greater than 0",
            s.m_dInertia);
    Require(deck, s.m_dModulus > 0, s.m_nLine, "VWALL", "the elastic modulus must be greater than 0",
            s.m_dModulus);
    // The width w1 is a divisor in the stiffness and in both width ratios of CWallElement, so it
    // cannot be 0; w2 and w3 are held to the same rule.
    for (double w : {s.m_dWidth1, s.m_dWidth2, s.m_dWidth3})
      Require(deck, w > 0, s.m_nLine, "VWALL", "the widths w1, w2 and w3 must be greater than 0", w);
    previous = s.m_dBottom;
  }
}

// Serves struts and anchors, which share one record type. Slabs and walls use another record and
// go through CheckStructures.
void CheckSupports(const CWallDeck& deck, WallMemberKind kind)
{
  const char* card = GetWallMemberWord(kind);
  const double length = deck.GetWallLength();
  for (const WallDeckSupport& s : deck.GetSupports(kind))
  {
    // The tolerance applies at the tip, so a support meant to sit exactly there is not refused for
    // rounding.
    Require(deck, s.m_dDepth >= 0 && s.m_dDepth <= length + kDepthTolerance, s.m_nLine, card,
            "the depth must lie on the wall, between its top and its tip", s.m_dDepth);
    Require(deck, s.m_dArea > 0, s.m_nLine, card, "the area must be greater than 0", s.m_dArea);
    // Length and spacing are divisors in MakeWallSupports, and the area is a factor of the
    // stiffness, so none of the three may be 0.
    Require(deck, s.m_dLength > 0, s.m_nLine, card,
            "the length must be greater than 0 (a support of length 0 has no stiffness)", s.m_dLength);
    Require(deck, s.m_dSpacing > 0, s.m_nLine, card, "the horizontal spacing must be greater than 0",
            s.m_dSpacing);
    Require(deck, s.m_dPrestress >= 0, s.m_nLine, card, "the prestress must not be negative", s.m_dPrestress);
    // The prestress is multiplied by 1 - loss / 100, so a rate below 100 always keeps a positive
    // share of it: 10 percent keeps 0.9.
    Require(deck, s.m_dLossRate >= 0 && s.m_dLossRate < 100, s.m_nLine, card,
            "the loss rate must lie in [0, 100) percent", s.m_dLossRate);
    Require(deck, s.m_dModulus >= 0, s.m_nLine, card,
            "the elastic modulus must not be negative (0 takes steel)", s.m_dModulus);
    // An anchor's angle is measured from the horizontal, and at 90 degrees its cosine, a divisor
    // in GetMemberForce, would vanish. A raker's angle is measured from the vertical, so 90 is
    // allowed and means horizontal, while 0 is the mark of a plain strut.
    if (kind == WallMemberKind::Anchor)
      Require(deck, std::fabs(s.m_dAngle) < 90, s.m_nLine, card,
              "the inclination must lie within (-90, 90) degrees", s.m_dAngle);
    else
      Require(deck, s.m_dAngle >= 0 && s.m_dAngle <= 90, s.m_nLine, card,
              "the raker angle from the vertical must lie in [0, 90] degrees (0: a horizontal strut)",
              s.m_dAngle);
  }
}

// The permanent structure: slabs with a thickness and a span on the wall, walls with a height on it,
// and a back-fill between them and the retaining wall of a width and modulus that are not negative.
void CheckStructures(const CWallDeck& deck)
{
  const double length = deck.GetWallLength();
  for (const WallDeckStructure& s : deck.m_arrSlab)
  {
    Require(deck, s.m_dValue1 >= 0 && s.m_dValue1 <= length + kDepthTolerance, s.m_nLine, "SLAB",
            "the depth must lie on the wall, between its top and its tip", s.m_dValue1);
    Require(deck, s.m_dValue2 > 0, s.m_nLine, "SLAB", "the thickness must be greater than 0", s.m_dValue2);
    // The span divides the slab's stiffness in MakeWallSupports, hence the strict limit.
    Require(deck, s.m_dValue3 > 0, s.m_nLine, "SLAB",
            "the length must be greater than 0 (a slab of length 0 has no stiffness)", s.m_dValue3);
  }
  for (const WallDeckStructure& s : deck.m_arrWall)
  {
    Require(deck, s.m_dValue1 >= 0, s.m_nLine, "WALL", "the top must not lie above the wall top",
            s.m_dValue1);
    // The bottom must be below the top by more than the tolerance: a wall from 3 to 3.0000005 m
    // counts as having no height and is refused.
    Require(deck, s.m_dValue2 > s.m_dValue1 + kDepthTolerance, s.m_nLine, "WALL",
            "the bottom must lie below the top", s.m_dValue2);
    Require(deck, s.m_dValue2 <= length + kDepthTolerance, s.m_nLine, "WALL",
            "the bottom must not lie below the tip of the retaining wall", s.m_dValue2);
  }
  // The pair is present when the model part had a GAP or an EGAP card; the first value is the
  // width, the second the modulus. Zero is accepted for both.
  if (deck.m_gap)
  {
    Require(deck, deck.m_gap->m_dValue1 >= 0, deck.m_gap->m_nLine, "GAP",
            "the gap width must not be negative", deck.m_gap->m_dValue1);
    Require(deck, deck.m_gap->m_dValue2 >= 0, deck.m_gap->m_nLine, "EGAP",
            "the gap modulus must not be negative", deck.m_gap->m_dValue2);
  }
}

// Serves the three pressure diagrams of a stage. The flag is set for the earth pressure alone;
// water pressure and further pressure may be negative.
void CheckDiagram(const CWallDeck& deck, const WallDeckDiagram& d, const char* card,
                  bool bPressureNonNegative)
{
  double previous = 0;
  for (const WallDeckPoint& p : d.m_arrPoint)
  {
    // Equal depths are allowed, so a diagram can jump at one depth: (0, 0), (3, 10), (3, 20)
    // passes. Starting previous at 0 is what refuses a negative first depth.
    Require(deck, p.m_dX >= previous, d.m_nLine, card, "depths must not decrease (and not be negative)",
            p.m_dX);
    if (bPressureNonNegative)
      Require(deck, p.m_dY >= 0, d.m_nLine, card, "pressures must not be negative", p.m_dY);
    previous = p.m_dX;
  }
}

// Checks the level and the pairs of distance and load. An empty list of pairs passes here;
// CheckStages adds a note for it.
void CheckLoad(const CWallDeck& deck, const WallDeckLoad& load)
{
  Require(deck, load.m_dLevel >= 0, load.m_nLine, "LOAD", "the load level must not lie above the wall top",
          load.m_dLevel);
  double previous = 0;
  for (const WallDeckPoint& p : load.m_arrPoint)
  {
    // Two points may share a distance, which gives a step in the load.
    Require(deck, p.m_dX >= previous, load.m_nLine, "LOAD",
            "distances from the wall must not decrease (and not be negative)", p.m_dX);
    Require(deck, p.m_dY >= 0, load.m_nLine, "LOAD", "surface loads must not be negative", p.m_dY);
    previous = p.m_dX;
  }
}

// Whether each member of each kind (strut, anchor, slab, wall) is in place through the stages.
using InstalledMembers = std::array<std::vector<bool>, 4>;

// The depth a member of a kind is installed at (a wall's top).
double GetMemberDepth(const CWallDeck& deck, WallMemberKind kind, std::size_t k)
{
  // The index k must already be known to lie in the kind's list; CheckMemberRefs tests the number
  // before it calls this. Struts and anchors share the default branch because GetSupports picks
  // their list by kind.
  switch (kind)
  {
  case WallMemberKind::Slab:
    return deck.m_arrSlab[k].m_dValue1;
  case WallMemberKind::Wall:
    return deck.m_arrWall[k].m_dValue1;
  default:
    return deck.GetSupports(kind)[k].m_dDepth;
  }
}

// Applies one stage's member cards to the installed flags, which the caller carries from stage to
// stage. It therefore has to run once per stage and in stage order.
void CheckMemberRefs(CWallDeck& deck, const WallDeckStage& stage, double excavation,
                     InstalledMembers& installed)
{
  // All installations of the stage come before its removals, whatever order the cards had. A
  // member may thus be installed and removed in one stage, but one that stands already cannot be
  // removed and installed again in the same stage: the first pass finds it installed and fails.
  for (int pass = 0; pass < 2; ++pass)
  {
    const bool install = pass == 0;
    const char* card = install ? "CONSTRUCTION" : "REMOVE";
    for (const WallDeckMemberRef& ref : install ? stage.m_arrInstall : stage.m_arrRemove)
    {
      const std::size_t count = deck.GetMemberCount(ref.m_nKind);
      CString what;
      what.Format("no such %s entry", GetWallMemberWord(ref.m_nKind));
      // This test has to come before the number is turned into an index, since k and the flag
      // lookup below rely on it. Number 0 and count + 1 are both refused.
      Require(deck, ref.m_nNumber >= 1 && ref.m_nNumber <= static_cast<int>(count), ref.m_nLine, card,
              what.GetString(), ref.m_nNumber);
      const std::size_t k = static_cast<std::size_t>(ref.m_nNumber - 1);
      // A vector of bool hands out a proxy, not a bool reference; assigning to state writes
      // through to the stored flag.
      std::vector<bool>::reference state = installed[static_cast<std::size_t>(ref.m_nKind)][k];
      CString problem;
      if (install)
      {
        if (state)
        {
          problem.Format("%s %d is installed already", GetWallMemberWord(ref.m_nKind), ref.m_nNumber);
          Fail(deck, ref.m_nLine, card, problem);
        }
        const double depth = GetMemberDepth(deck, ref.m_nKind, k);
        // With an excavation at 3 m, a strut at 3 m raises no note and one at 3.5 m does.
        if (depth > excavation + kDepthTolerance)
        {
          // Unusual (the support is set in the ground) but possible to analyse: said, not refused.
          problem.Format("%s %d at %s m lies below the excavation level %s m; it is installed as given",
                         GetWallMemberWord(ref.m_nKind), ref.m_nNumber, GetShownDeckNumber(depth, 3).c_str(),
                         GetShownDeckNumber(excavation, 3).c_str());
          Warn(deck, ref.m_nLine, card, problem.GetString());
        }
        state = true;
      }
      else
      {
        if (!state)
        {
          problem.Format("%s %d is not installed", GetWallMemberWord(ref.m_nKind), ref.m_nNumber);
          Fail(deck, ref.m_nLine, card, problem);
        }
        state = false;
      }
    }
  }
}

// Walks the stages in order with two things carried over: the deepest excavation so far and the
// set of installed members. A stage without an EXCAVATION card keeps the level of the stage
// before.
void CheckStages(CWallDeck& deck)
{
  // The kind's numeric value is the index into the array, which has four places; a further kind
  // needs a larger array and an entry in this loop. The flags are sized from the deck's lists, one
  // per member.
  InstalledMembers installed;
  for (WallMemberKind kind :
       {WallMemberKind::Strut, WallMemberKind::Anchor, WallMemberKind::Slab, WallMemberKind::Wall})
    installed[static_cast<std::size_t>(kind)].assign(deck.GetMemberCount(kind), false);
  const double length = deck.GetWallLength();
  double excavation = 0;
  for (const WallDeckStage& stage : deck.m_arrStage)
  {
    if (stage.m_theory)
    {
      const WallDeckTheory& t = *stage.m_theory;
      Require(deck, t.m_dWallFriction >= 0 && t.m_dWallFriction < 90, t.m_nLine, "RANKINE/COULOMB",
              "the wall friction angle must lie in [0, 90) degrees", t.m_dWallFriction);
      // The first two values raise this note unless they are exactly 1 and 0.
      if (t.m_dValue1 != 1.0 || t.m_dValue2 != 0.0)
        Warn(deck, t.m_nLine, "RANKINE/COULOMB",
             "the first two values are not used (only the wall friction angle is)");
    }
    if (stage.m_dExcavation)
    {
      const double d = *stage.m_dExcavation;
      Require(deck, d >= 0 && d <= length + kDepthTolerance, stage.m_nExcavationLine, "EXCAVATION",
              "the excavation depth must lie between the wall top and its tip", d);
      // Going down or staying level is fine. After 5 m, a stage at 4 m is refused, while 4.9999995
      // m is within the tolerance and counts as 5 m.
      if (d < excavation - kDepthTolerance)
      {
        CString problem;
        problem.Format("the excavation depth %s m is shallower than the %s m reached before (refilling "
                       "is not modelled)",
                       GetShownDeckNumber(d, 3).c_str(), GetShownDeckNumber(excavation, 3).c_str());
        Fail(deck, stage.m_nExcavationLine, "EXCAVATION", problem);
      }
      // Taking the larger depth keeps small differences within the tolerance from adding up to a
      // slow rise over many stages.
      excavation = std::max(excavation, d);
    }
    if (stage.m_water)
    {
      const WallDeckWater& w = *stage.m_water;
      Require(deck, w.m_dRetained >= 0, w.m_nLine, "GWL", "the water level must not lie above the wall top",
              w.m_dRetained);
      Require(deck, w.m_dExcavation >= 0, w.m_nLine, "GWL", "the water level must not lie above the wall top",
              w.m_dExcavation);
      Require(deck, w.m_dUnitWeight >= 0, w.m_nLine, "GWL", "the unit weight of water must not be negative",
              w.m_dUnitWeight);
    }
    if (stage.m_surcharge)
    {
      Require(deck, stage.m_surcharge->m_dValue1 >= 0, stage.m_surcharge->m_nLine, "SURCHARGE",
              "the surcharge must not be negative", stage.m_surcharge->m_dValue1);
      if (stage.m_surcharge->m_dValue2 != 0)
        Warn(deck, stage.m_surcharge->m_nLine, "SURCHARGE",
             "the second value is not used; the surcharge acts from the wall on");
    }
    if (stage.m_slope)
    {
      Require(deck, stage.m_slope->m_dValue1 >= 0, stage.m_slope->m_nLine, "SLOPE",
              "the slope height must not be negative", stage.m_slope->m_dValue1);
      Require(deck, stage.m_slope->m_dValue2 >= 0, stage.m_slope->m_nLine, "SLOPE",
              "the slope length must not be negative", stage.m_slope->m_dValue2);
    }
    for (const WallDeckLoad& load : stage.m_arrLoad)
    {
      CheckLoad(deck, load);
      if (load.m_arrPoint.size() < 2)
        Warn(deck, load.m_nLine, "LOAD", "a load with fewer than two points has no width and no effect");
    }
    if (stage.m_earthPressure)
    {
      // A card without points is valid and gets a note. What it stands for differs between the
      // three diagram cards, so the texts differ too.
      CheckDiagram(deck, *stage.m_earthPressure, "EARTH PRESSURE", true);
      if (stage.m_earthPressure->m_arrPoint.empty())
        Warn(deck, stage.m_earthPressure->m_nLine, "EARTH PRESSURE",
             "no points: the computed earth pressure stays");
    }
    if (stage.m_waterPressure)
    {
      CheckDiagram(deck, *stage.m_waterPressure, "WATER PRESSURE", false);
      if (stage.m_waterPressure->m_arrPoint.empty())
        Warn(deck, stage.m_waterPressure->m_nLine, "WATER PRESSURE", "no points: the water pressure is zero");
    }
    if (stage.m_pressure)
    {
      CheckDiagram(deck, *stage.m_pressure, "PRESSURE", false);
      if (stage.m_pressure->m_arrPoint.empty())
        Warn(deck, stage.m_pressure->m_nLine, "PRESSURE", "no points: no further pressure acts");
    }
    if (stage.m_dMinimumActive)
      Require(deck, *stage.m_dMinimumActive >= 0, stage.m_nMinimumActiveLine, "MINIMUM - ACTIVE",
              "the smallest active pressure must not be negative", *stage.m_dMinimumActive);
    // Runs after the excavation level has been updated, so members are compared with the depth of
    // their own stage even when their card stands above the EXCAVATION card.
    CheckMemberRefs(deck, stage, excavation, installed);
    Require(deck, stage.m_dSettlementWidth >= 0, stage.m_nSettlementLine, "GROUND SETTLEMENT",
            "the excavation width must not be negative", stage.m_dSettlementWidth);
    // The reader sets the count and the tolerance from the same card, so testing the count is
    // enough before dereferencing both.
    if (stage.m_nIteration)
    {
      Require(deck, *stage.m_nIteration >= 1 && *stage.m_nIteration <= 10000, stage.m_nIterationLine,
              "ITERATION", "the iteration count must lie in [1, 10000]", *stage.m_nIteration);
      Require(deck, *stage.m_dIterationTolerance > 0, stage.m_nIterationLine, "ITERATION",
              "the tolerance must be greater than 0", *stage.m_dIterationTolerance);
    }
    if (stage.m_dGap)
      Require(deck, *stage.m_dGap >= 0, stage.m_nGapLine, "GAP", "the gap width must not be negative",
              *stage.m_dGap);
    if (stage.m_dEGap)
      Require(deck, *stage.m_dEGap >= 0, stage.m_nEGapLine, "EGAP", "the gap modulus must not be negative",
              *stage.m_dEGap);
    // Becomes true after the first PECK or PECK2 card of the stage. Later ones still have their
    // first two values checked, but are noted as not used.
    bool bApparent = false;
    for (const WallDeckPeck& peck : stage.m_arrPeck)
    {
      // PECK1 is skipped here because the reader has already given a note for it.
      if (peck.m_nCard == 1)
        continue;
      const char* card = peck.m_nCard == 0 ? "PECK" : "PECK2";
      Require(deck, peck.m_dValue[0] >= 0, peck.m_nLine, card, "the first value must not be negative",
              peck.m_dValue[0]);
      Require(deck, peck.m_dValue[1] >= 0, peck.m_nLine, card, "the second value must not be negative",
              peck.m_dValue[1]);
      if (bApparent)
        Warn(deck, peck.m_nLine, card, "a second apparent-pressure card in the stage; the first one is used");
      else if (std::any_of(peck.m_dValue + 2, peck.m_dValue + 6, [](double v) { return v != 0; }))
        Warn(deck, peck.m_nLine, card, "values 3 to 6 are not used");
      // Given for the first card only, because later ones are not used. The level is the one this
      // stage ends with, not the one it began with.
      if (!bApparent && excavation <= kDepthTolerance)
        Warn(deck, peck.m_nLine, card, "nothing is excavated yet: the apparent pressure has no height");
      bApparent = true;
    }
  }
}

} // namespace

void CheckWallDeck(CWallDeck& deck)
{
  if (!deck.m_bUnit)
    Fail(deck, 0, "UNIT", "the deck has no UNIT card (m or SI)");
  if (deck.m_arrSoil.empty())
    Fail(deck, 0, "SOIL", "the deck has no SOIL card");
  if (deck.m_arrLayer.empty())
    Fail(deck, 0, "PROFILE", "the deck has no PROFILE card");
  if (deck.m_arrSection.empty())
    Fail(deck, 0, "VWALL", "the deck has no VWALL card: there is no wall to analyse");
  if (deck.m_arrStage.empty())
    Fail(deck, 0, "STEP", "the deck has no STEP card: there is nothing to analyse");
  // A line number of 0 means that the card was not given, since the reader counts lines from 1.
  if (deck.m_nDivisionLine == 0)
    Fail(deck, 0, "DIVISION", "the deck has no DIVISION card");
  Require(deck, deck.m_dDivision > 0, deck.m_nDivisionLine, "DIVISION",
          "the element length must be greater than 0", deck.m_dDivision);
  Require(deck, deck.m_dMinKs >= 0, deck.m_nMinKsLine, "MINKS",
          "the smallest subgrade reaction modulus must not be negative", deck.m_dMinKs);
  CheckSoils(deck);
  CheckSections(deck);
  // Waits until the sections have been checked, because it compares with the wall length. An
  // element as long as the whole wall is still accepted.
  Require(deck, deck.m_dDivision <= deck.GetWallLength(), deck.m_nDivisionLine, "DIVISION",
          "the element length must not be longer than the wall", deck.m_dDivision);
  CheckLayers(deck);
  CheckSupports(deck, WallMemberKind::Strut);
  CheckSupports(deck, WallMemberKind::Anchor);
  CheckStructures(deck);
  // Last, because it looks members up in the strut, anchor, slab and wall lists and compares
  // depths with the wall length, all of which have been checked by now.
  CheckStages(deck);
  // In deck order; notes of the whole deck last.
  std::stable_sort(deck.m_arrWarning.begin(), deck.m_arrWarning.end(),
                   [](const WallDeckWarning& a, const WallDeckWarning& b)
                   { return (a.m_nLine > 0 ? a.m_nLine : INT_MAX) < (b.m_nLine > 0 ? b.m_nLine : INT_MAX); });
}
