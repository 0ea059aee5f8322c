// CWallDeck: the content of one wall-analysis input deck as read, card by card, in the deck's own
// unit system: the model cards (soils, profile, wall sections, supports, slabs, walls, options)
// and one record per STEP card. Texts (title, soil names, stage titles) keep their CP949 bytes.
#pragma once

#include "String.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Unit system of a deck (UNIT card): "m" is tonf and m, "SI" is kN and m.
enum class WallUnitSystem : std::int32_t
{
  TonfMetre = 0,
  SI = 1,
};

// Restraint of the wall tip (BOTTOM card).
enum class WallBottom : std::int32_t
{
  Free = 0,
  Hinge = 1,
  Fix = 2,
};

// Earth-pressure theory of the retained side (RANKINE or COULOMB card).
enum class WallTheory : std::int32_t
{
  Rankine = 0,
  Coulomb = 1,
};

// Kind of a support or structure named by CONSTRUCTION and REMOVE.
enum class WallMemberKind : std::int32_t
{
  Strut = 0,
  Anchor = 1,
  Slab = 2,
  Wall = 3,
};

// One SOIL entry: values 1-5 for the retained side, 6-8 for the excavation side.
struct WallDeckSoil
{
  std::string m_strName;         // CP949 bytes
  double m_dUnitWeight = 0;      // γt
  double m_dSubmergedWeight = 0; // γ'
  double m_dCohesion = 0;        // c, retained side
  double m_dFriction = 0;        // φ (degrees), retained side
  double m_dKs = 0;              // subgrade reaction modulus, retained side
  double m_dCohesionExc = 0;     // c, excavation side
  double m_dFrictionExc = 0;     // φ (degrees), excavation side
  double m_dKsExc = 0;           // subgrade reaction modulus, excavation side
  int m_nLine = 0;               // deck line of the values
};

// One PROFILE entry: the layer from the previous entry's depth (0 for the first) down to m_dDepth.
struct WallDeckLayer
{
  double m_dDepth = 0;       // bottom of the layer below the wall top (m)
  int m_nSoilRetained = 0;   // 0-based soil of the retained side
  int m_nSoilExcavation = 0; // 0-based soil of the excavation side
  int m_nLine = 0;
};

// One VWALL entry: the wall section from the previous entry's bottom down to m_dBottom.
struct WallDeckSection
{
  double m_dBottom = 0;  // m below the wall top; the last one is the wall tip
  double m_dArea = 0;    // m², per pile (H-pile walls) or per metre
  double m_dInertia = 0; // m⁴, per pile or per metre
  double m_dModulus = 0; // in the deck's units (tonf/m² or kN/m²)
  double m_dWidth1 = 1;  // pile spacing (m); 1 for continuous walls
  double m_dWidth2 = 1;  // width resisting below the excavation level (3B)
  double m_dWidth3 = 1;  // width loaded below the excavation level (B)
  double m_dValue8 = 0;  // written as 0; not used
  int m_nLine = 0;
};

// One STRUT or ANCHOR entry. STRUT values: depth, area, length, spacing, prestress, loss rate,
// modulus (0: steel), angle from the vertical of a raker (0: a horizontal strut). ANCHOR values:
// depth, area, inclination from the horizontal, length, spacing, prestress, loss rate, modulus.
struct WallDeckSupport
{
  WallMemberKind m_nKind = WallMemberKind::Strut; // Strut or Anchor
  double m_dDepth = 0;                            // m below the wall top
  double m_dArea = 0;                             // m²
  double m_dLength = 0;                           // m
  double m_dSpacing = 0;                          // horizontal spacing (m)
  double m_dPrestress = 0;                        // per member, deck force unit
  double m_dLossRate = 0;                         // percent
  double m_dModulus = 0;                          // deck units; 0 takes the modulus of steel
  double m_dAngle = 0;                            // degrees, as the card gives it (see above)
  int m_nLine = 0;
};

// The back-fill modulus (EGAP) when the deck gives none, in the deck's units.
inline constexpr double WALL_DEFAULT_GAP_MODULUS = 1000.0;

// One SLAB entry (depth, thickness, length; m) or WALL entry (top and bottom depth; m) of the
// permanent structure.
struct WallDeckStructure
{
  double m_dValue1 = 0, m_dValue2 = 0, m_dValue3 = 0;
  int m_nLine = 0;
};

struct WallDeckPoint
{
  double m_dX = 0; // depth (m) of a pressure diagram, or distance from the wall (m) of a load
  double m_dY = 0; // pressure or surface load
};

// One LOAD card: a surface load q(x) along the distance from the wall, linear between its points,
// acting at m_dLevel below the wall top.
struct WallDeckLoad
{
  double m_dLevel = 0;
  std::vector<WallDeckPoint> m_arrPoint;
  int m_nLine = 0;
};

// One CONSTRUCTION or REMOVE entry: 1-based number of the member of its kind.
struct WallDeckMemberRef
{
  WallMemberKind m_nKind = WallMemberKind::Strut;
  int m_nNumber = 0;
  int m_nLine = 0;
};

struct WallDeckTheory
{
  WallTheory m_nTheory = WallTheory::Rankine;
  double m_dValue1 = 1.0, m_dValue2 = 0.0;
  double m_dWallFriction = 0; // degrees (third value)
  int m_nLine = 0;
};

struct WallDeckWater
{
  double m_dRetained = 0;   // water level of the retained side below the wall top (m)
  double m_dExcavation = 0; // water level of the excavation side below the wall top (m)
  double m_dUnitWeight = 0; // 0 takes the unit weight of water of the unit system
  int m_nLine = 0;
};

struct WallDeckPair
{
  double m_dValue1 = 0, m_dValue2 = 0;
  int m_nLine = 0;
};

struct WallDeckDiagram
{
  std::vector<WallDeckPoint> m_arrPoint; // (depth, pressure), depths not decreasing
  int m_nLine = 0;
};

// One PECK, PECK1 or PECK2 card. PECK (per layer) and PECK2 (soil averaged over the excavated
// height) make the stage an apparent-pressure check: value 1 multiplies the active pressure at the
// excavation level (0.65 for sand), value 2 times the vertical stress there is the least pressure
// of a cohesive layer (0.2).
struct WallDeckPeck
{
  int m_nCard = 0; // 0 PECK, 1 PECK1, 2 PECK2
  double m_dValue[6] = {0, 0, 0, 0, 0, 0};
  int m_nLine = 0;
};

// A card read but not used, or used in a way worth saying; m_nLine 0 for a note of the whole deck.
struct WallDeckWarning
{
  int m_nLine = 0;
  CString m_strText; // "CARD: what" (UTF-8)

  // "line <n>: CARD: what", or the text alone without a line.
  CString GetText() const;
};

// One STEP card with the cards that follow it. A card that is absent leaves the quantity as the
// previous stage had it.
struct WallDeckStage
{
  int m_nNumber = 0;      // as the deck numbers it
  std::string m_strTitle; // CP949 bytes
  int m_nLine = 0;
  std::optional<int> m_nOutput;
  std::optional<WallBottom> m_nBottom;
  int m_nBottomLine = 0;
  std::optional<WallDeckTheory> m_theory;
  std::optional<double> m_dExcavation; // cumulative depth below the wall top (m)
  int m_nExcavationLine = 0;
  std::optional<WallDeckWater> m_water;
  std::optional<WallDeckPair> m_surcharge; // q, second value
  std::optional<WallDeckPair> m_slope;     // height, horizontal length
  std::vector<WallDeckLoad> m_arrLoad;     // the LOAD cards of this stage (replace earlier ones)
  std::optional<WallDeckDiagram> m_earthPressure;
  std::optional<WallDeckDiagram> m_waterPressure;
  std::optional<WallDeckDiagram> m_pressure; // PRESSURE: a further lateral pressure on the wall
  std::optional<double> m_dMinimumActive;    // MINIMUM - ACTIVE: least active pressure (intensity)
  int m_nMinimumActiveLine = 0;
  std::vector<WallDeckMemberRef> m_arrInstall;
  std::vector<WallDeckMemberRef> m_arrRemove;
  std::optional<double> m_dGap, m_dEGap; // for the WALL entries installed from this stage on
  int m_nGapLine = 0, m_nEGapLine = 0;
  std::optional<int> m_nIteration;
  std::optional<double> m_dIterationTolerance;
  int m_nIterationLine = 0;
  std::vector<WallDeckPeck> m_arrPeck;
  BOOL m_bDepthCheck = FALSE;
  BOOL m_bGroundSettlement = FALSE;
  double m_dSettlementWidth = 0; // GROUND SETTLEMENT's excavation width B (m); 0 when it gives none
  int m_nSettlementLine = 0;
};

class CWallDeck
{
public:
  std::string m_strTitle; // PROJECT, CP949 bytes
  WallUnitSystem m_nUnit = WallUnitSystem::TonfMetre;
  BOOL m_bUnit = FALSE; // a UNIT card was read
  int m_nUnitLine = 0;
  std::vector<WallDeckSoil> m_arrSoil;
  std::vector<WallDeckLayer> m_arrLayer;
  std::vector<WallDeckSection> m_arrSection;
  std::vector<WallDeckSupport> m_arrStrut;
  std::vector<WallDeckSupport> m_arrAnchor;
  std::vector<WallDeckStructure> m_arrSlab;
  std::vector<WallDeckStructure> m_arrWall;
  std::optional<WallDeckPair> m_gap; // model GAP (back-fill width, m) and EGAP (its modulus)
  double m_dDivision = 0;
  int m_nDivisionLine = 0;
  double m_dMinKs = 0;
  int m_nMinKsLine = 0;
  BOOL m_bPointPlusAll = FALSE;
  BOOL m_bNoEcho = FALSE;
  int m_nOutput = 0;
  std::vector<WallDeckStage> m_arrStage;
  std::vector<std::string> m_arrLine;        // the deck's lines (CP949, without line ends) for the echo
  std::vector<WallDeckWarning> m_arrWarning; // in deck order once CheckWallDeck has run

  // The wall tip: the bottom of the last wall section (0 without sections).
  double GetWallLength() const { return m_arrSection.empty() ? 0.0 : m_arrSection.back().m_dBottom; }
  // The supports of a kind (Strut or Anchor).
  const std::vector<WallDeckSupport>& GetSupports(WallMemberKind kind) const
  {
    return kind == WallMemberKind::Anchor ? m_arrAnchor : m_arrStrut;
  }
  // The number of entries of a kind.
  std::size_t GetMemberCount(WallMemberKind kind) const
  {
    return kind == WallMemberKind::Slab   ? m_arrSlab.size()
           : kind == WallMemberKind::Wall ? m_arrWall.size()
                                          : GetSupports(kind).size();
  }
};

// The deck word of a member kind: "STRUT", "ANCHOR", "SLAB" or "WALL".
const char* GetWallMemberWord(WallMemberKind kind);
