// Writing the listing: the model part, then one block per stage ending in its node table.
#include "Output/ListingWriter.h"

#include "Analysis/WallUnits.h"
#include "Cp949.h"
#include "Output/OutputText.h"
#include "String.h"
#include "Units/LengthUnits.h"
#include "WallEngineErrors.h"

#include <algorithm>
#include <cmath>

namespace
{

// Whatever is neither hinge nor fix reads as "free".
const char* BottomWord(WallBottom b)
{
  return b == WallBottom::Hinge ? "hinge" : b == WallBottom::Fix ? "fix" : "free";
}

// Sections and layers store only their lower ends, so the upper end of each is carried over from
// the entry before. Numbers are printed 1-based, as the deck counts its members.
void WriteModel(std::string& out, const CWallAnalysis& analysis)
{
  const CWallDeck& deck = analysis.GetDeck();
  const CWallMesh& mesh = analysis.GetMesh();
  const WallUnitSystem unit = deck.m_nUnit;
  CString line;
  AppendOutputLine(out, "  Model");
  line.Format("    Wall length %8.3f m, division %.3f m, %d nodes, %d elements", deck.GetWallLength(),
              deck.m_dDivision, mesh.GetNodeCount(), mesh.GetElementCount());
  AppendOutputLine(out, line.str());
  // Sections ending at 12 and 18 m print as 0 to 12 and 12 to 18.
  double top = 0;
  int i = 0;
  for (const WallDeckSection& s : deck.m_arrSection)
  {
    line.Format(
        "    Section %3d  %7.3f to %7.3f m  E %.6g  I %.6g  w1 %.3f  w2 %.3f  w3 %.3f  EI per metre %.6g",
        ++i, top, s.m_dBottom, s.m_dModulus, s.m_dInertia, s.m_dWidth1, s.m_dWidth2, s.m_dWidth3,
        s.m_dModulus * s.m_dInertia / s.m_dWidth1);
    AppendOutputLine(out, line.str());
    top = s.m_dBottom;
  }
  // The layers start again at the wall top; without this reset the first would seem to begin at
  // the wall tip.
  top = 0;
  i = 0;
  for (const WallDeckLayer& l : deck.m_arrLayer)
  {
    // Soil indices are stored 0-based, hence the + 1 to match the numbers of the Soil lines below.
    line.Format(
        "    Layer   %3d  %7.3f to %7.3f m  soil %d on the retained side, soil %d on the excavation side",
        ++i, top, l.m_dDepth, l.m_nSoilRetained + 1, l.m_nSoilExcavation + 1);
    AppendOutputLine(out, line.str());
    top = l.m_dDepth;
  }
  i = 0;
  for (const WallDeckSoil& s : deck.m_arrSoil)
  {
    line.Format(
        "    Soil    %3d  gamma %.3f  gamma' %.3f  retained c %.3f phi %.2f Ks %.1f  excavation c %.3f "
        "phi %.2f Ks %.1f  ",
        ++i, s.m_dUnitWeight, s.m_dSubmergedWeight, s.m_dCohesion, s.m_dFriction, s.m_dKs, s.m_dCohesionExc,
        s.m_dFrictionExc, s.m_dKsExc);
    // The name is added as raw CP949 bytes after formatting, so it never passes through the format
    // string.
    AppendOutputLine(out, line.str() + DefuseListingText(s.m_strName));
  }
  // Taken from the analysis rather than the deck, since the stiffness per metre printed here is
  // not among the values of a deck entry.
  for (WallMemberKind kind : {WallMemberKind::Strut, WallMemberKind::Anchor})
    for (const CWallSupport& s : analysis.GetSupports(kind))
    {
      line.Format("    %-6s  %3d  at %7.3f m  angle %.2f deg  E %.6g  spacing %.3f m  k %.6g %s/m per m  "
                  "prestress %.4g %s per m",
                  GetWallMemberWord(kind), s.m_nNumber, s.m_dDepth, s.m_dAngle, s.m_dModulus, s.m_dSpacing,
                  s.m_dStiffness, GetForceUnitName(unit), s.m_dPrestress, GetForceUnitName(unit));
      AppendOutputLine(out, line.str());
    }
  // A modulus of 0, the deck's initial value, prints no line.
  if (deck.m_dMinKs > 0)
  {
    line.Format("    Smallest subgrade reaction modulus (MINKS) %.3f", deck.m_dMinKs);
    AppendOutputLine(out, line.str());
  }
  AppendOutputLine(out, "");
}

// The permanent slabs and walls in place, each with its horizontal force per metre of wall.
void WriteStructures(std::string& out, const CWallAnalysis& analysis, const CWallStageResult& r)
{
  const CWallDeck& deck = analysis.GetDeck();
  const char* force = GetForceUnitName(deck.m_nUnit);
  CString line;
  bool any = false;
  for (WallMemberKind kind : {WallMemberKind::Slab, WallMemberKind::Wall})
  {
    const std::vector<CWallSupportResult>& list = r.Of(kind);
    // The same index k serves the results and the deck entries, so both lists must keep the same
    // order and length. Members not in place are skipped but still counted: with slab 1 removed,
    // slab 2 is still printed as number 2.
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      if (!list[k].m_bActive)
        continue;
      // Written on the first member found, so a stage without permanent structures gets no
      // heading.
      if (!any)
        AppendOutputLine(out, "   Permanent structure in place : horizontal force per metre of wall");
      any = true;
      // The three values change meaning with the kind: value 1 is the depth of a slab but the top
      // of a wall, whose bottom is value 2.
      const WallDeckStructure& s = kind == WallMemberKind::Slab ? deck.m_arrSlab[k] : deck.m_arrWall[k];
      if (kind == WallMemberKind::Slab)
        line.Format("     SLAB   %3d at %7.3f m   per metre %12.3f %s/m", static_cast<int>(k) + 1,
                    s.m_dValue1, list[k].m_dForce, force);
      else
        line.Format("     WALL   %3d from %7.3f to %7.3f m   back-fill per metre %12.3f %s/m",
                    static_cast<int>(k) + 1, s.m_dValue1, s.m_dValue2, list[k].m_dForce, force);
      if (list[k].m_bLifted)
        line += "   lifted off (no tension)";
      AppendOutputLine(out, line.str());
    }
  }
}

// Changes made in this stage come first, then the supports in place with their forces, and last
// the permanent structure through WriteStructures.
void WriteSupports(std::string& out, const CWallAnalysis& analysis, const CWallStageResult& r)
{
  const WallUnitSystem unit = analysis.GetDeck().m_nUnit;
  CString line;
  // Pass 0 lists the installed members and pass 1 the removed ones; a pass with nothing to list
  // prints no line.
  for (int pass = 0; pass < 2; ++pass)
  {
    const auto& changed = pass == 0 ? r.m_arrInstalled : r.m_arrRemoved;
    if (changed.empty())
      continue;
    line = pass == 0 ? "   Installed in this stage :" : "   Removed in this stage :";
    for (const auto& [kind, number] : changed)
      line.AppendFormat(" %s %d", GetWallMemberWord(kind), number);
    AppendOutputLine(out, line.str());
  }
  bool any = false;
  for (WallMemberKind kind : {WallMemberKind::Strut, WallMemberKind::Anchor})
  {
    const std::vector<CWallSupportResult>& list =
        kind == WallMemberKind::Anchor ? r.m_arrAnchor : r.m_arrStrut;
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      if (!list[k].m_bActive)
        continue;
      if (!any)
        AppendOutputLine(
            out, "   Supports in place : force along the member, and horizontal force per metre of wall");
      any = true;
      // The result holds forces and states only; number, depth and the like come from the analysis
      // entry at the same index, so the two lists must stay parallel.
      const CWallSupport& s = analysis.GetSupports(kind)[k];
      // The two forces are different quantities: the first acts along one member, the second is
      // the horizontal share of one metre of wall. The displacement at installation is stored in m
      // and printed in mm.
      line.Format(
          "     %-6s %3d at %7.3f m   member %12.3f %s   per metre %12.3f %s/m   wall moved %.3f mm at "
          "installation",
          GetWallMemberWord(kind), s.m_nNumber, s.m_dDepth, list[k].m_dMemberForce, GetForceUnitName(unit),
          list[k].m_dForce, GetForceUnitName(unit), list[k].m_dInstallDisplacement * kMmPerM);
      // Each kind carries force in one direction only, an anchor tension and a strut compression,
      // so the reason for lifting off is worded by kind.
      if (list[k].m_bLifted)
        line += kind == WallMemberKind::Anchor ? "   lifted off (no compression in an anchor)"
                                               : "   lifted off (no tension in a strut)";
      AppendOutputLine(out, line.str());
    }
  }
  // Unlike the permanent structure, an empty set of supports is stated, so that a cantilever stage
  // reads as such.
  if (!any)
    AppendOutputLine(out, "   Supports in place : none");
  WriteStructures(out, analysis, r);
}

// Prints the conditions held in the stage result, not the cards of the STEP. A card may be absent
// because its quantity carries over from an earlier stage, so the deck record alone would not tell
// what applied.
void WriteConditions(std::string& out, const CWallStageResult& r)
{
  CString line;
  line.Format("   Tip %s, earth pressure by %s", BottomWord(r.m_nBottom),
              r.m_nTheory == WallTheory::Coulomb ? "Coulomb" : "Rankine");
  if (r.m_nTheory == WallTheory::Coulomb)
    line.AppendFormat(" with a wall friction of %.2f deg", r.m_dWallFriction);
  if (r.m_bEarthDiagram)
    line += ", the given earth-pressure diagram within its depths";
  AppendOutputLine(out, line.str());
  // Apparent pressure is a side check, and the line says so because the following stage does not
  // continue from the displacements printed here.
  if (r.m_bApparent)
  {
    line.Format("   Apparent earth pressure (%s) above the excavation level from a vertical stress of %.3f "
                "there; a check analysed from the undeformed wall with the supports in place, the next stage "
                "goes on from the stage before",
                r.m_nApparentCard == 0 ? "PECK, per layer" : "PECK2, soil averaged over the height",
                r.m_dApparentStress);
    AppendOutputLine(out, line.str());
  }
  // The order decides: a given diagram takes precedence over water levels, and levels are printed
  // only when no diagram is set.
  if (r.m_bWaterDiagram)
    line = "   Water pressure from the given diagram";
  else if (r.m_bWater)
    line.Format("   Water level %.3f m on the retained side, %.3f m on the excavation side, unit weight %.3f",
                r.m_dRetainedWater, r.m_dExcavationWater, r.m_dWaterUnitWeight);
  else
    line = "   No ground water";
  AppendOutputLine(out, line.str());
  line.Format("   Surcharge at the top %.3f, surface loads %d", r.m_dSurcharge, r.m_nLoads);
  AppendOutputLine(out, line.str());
}

// Readers take these fields by position: 4 bytes of node number, then widths 6, 8, 9, 9, 9, 9 and
// 12, together 66 bytes. Changing one width shifts every field after it, and the two heading lines
// must follow.
void WriteNodes(std::string& out, const CWallStageResult& r, WallUnitSystem unit)
{
  CString line;
  AppendOutputLine(out, "");
  AppendOutputLine(out, "  Node Depth Pressure   Displ.  Reaction    Shear   Moment       Water");
  line.Format("        (m) %-8s     (mm) %-8s %-8s %-10s %-8s", GetPressureUnitName(unit),
              GetPressureUnitName(unit), (CString(GetForceUnitName(unit)) + "/m").str(),
              (CString(GetMomentUnitName(unit)) + "/m").str(), GetPressureUnitName(unit));
  AppendOutputLine(out, line.str());
  for (std::size_t i = 0; i < r.m_arrNode.size(); ++i)
  {
    const CWallNodeResult& n = r.m_arrNode[i];
    std::string row;
    CString number;
    number.Format("%4d", static_cast<int>(i) + 1);
    row += number.str();
    // The node depth is passed a second time as the place to name should the value not fit.
    AppendOutputField(row, n.m_dDepth, 6, 2, r.m_nIndex, "depth", n.m_dDepth);
    AppendOutputField(row, n.m_dEarthPressure, 8, 3, r.m_nIndex, "earth pressure", n.m_dDepth);
    AppendOutputField(row, n.m_dDisplacement * kMmPerM, 9, 3, r.m_nIndex, "displacement (mm)", n.m_dDepth);
    AppendOutputField(row, n.m_dReaction, 9, 3, r.m_nIndex, "subgrade reaction", n.m_dDepth);
    // Shear and moment change sign for this listing, whereas the EXCAV listing prints the same
    // members unchanged. An engine moment of 12.5 appears here as -12.500; subtracting from 0.0
    // keeps a zero free of a minus sign.
    AppendOutputField(row, 0.0 - n.m_dShear, 9, 3, r.m_nIndex, "shear force", n.m_dDepth);
    AppendOutputField(row, 0.0 - n.m_dMoment, 9, 3, r.m_nIndex, "bending moment", n.m_dDepth);
    AppendOutputField(row, n.m_dWaterPressure, 12, 3, r.m_nIndex, "water pressure", n.m_dDepth);
    AppendOutputLine(out, row);
  }
}

// The embedment check after the stage's note: the moments from byte 28, then the closing line.
void WriteDepthCheck(std::string& out, const CWallStageResult& r, WallUnitSystem unit)
{
  // The level is that of the lowest support or of the wall toe, whichever the moments were taken
  // about; the heading names which one applies.
  const CWallDepthCheck& c = r.m_depthCheck;
  CString line;
  line.Format("   DEPTH CHECK : free-earth moments (%s-m/m) about the %s at %.3f m", GetForceUnitName(unit),
              c.m_bAboutSupport ? "lowest support" : "wall toe", c.m_dLevel);
  AppendOutputLine(out, line.str());
  const struct
  {
    const char* label;
    double value;
  } rows[] = {{"      Active moment", c.m_dActive}, {"      Passive moment", c.m_dPassive}};
  for (const auto& row : rows)
  {
    // Padding both labels to 28 bytes makes the two moments start in the same column although the
    // labels differ in length.
    line.Format("%-28s", row.label);
    std::string text = line.str();
    AppendOutputField(text, row.value, 14, 3, r.m_nIndex, "depth-check moment", c.m_dLevel);
    AppendOutputLine(out, text);
  }
  // The sign of the moments does not matter: passive -180 against active 120 gives 1.5. Without an
  // active moment the factor prints as 0 instead of dividing by zero.
  const double factor = c.m_dActive != 0 ? std::fabs(c.m_dPassive / c.m_dActive) : 0.0;
  line.Format("      Safety factor |Mp / Ma| = %.3f  (a factor of 1.2 is recommended)", factor);
  AppendOutputLine(out, line.str());
}

// The order of the parts is fixed: conditions and supports, the balance and iteration lines, the
// node table, settlement, the note and last the depth check. WriteNodes needs the unit system
// because a stage result is printed in the deck's own units.
void WriteStage(std::string& out, const CWallAnalysis& analysis, const CWallStageResult& r)
{
  const WallUnitSystem unit = analysis.GetDeck().m_nUnit;
  CString line;
  // Stage 3 gives 13 bytes and so 3 blanks before the title; stage 100 gives 14 and 2 blanks. At
  // least one blank remains however long the number grows.
  line.Format(" Step No.  %2d", r.m_nIndex);
  // The title starts in byte 16 (15 after the leading blank) whatever the stage number's width.
  AppendOutputLine(out, line.str() + std::string(std::max(1, 16 - line.GetLength()), ' ') + r.m_strTitle);
  // The label runs straight into a field of 8, so a depth of 12.5 prints as "DEPTH  12.500".
  line.Format("   EXCAVATION DEPTH%8.3f m", r.m_dExcavation);
  AppendOutputLine(out, line.str());
  WriteConditions(out, r);
  WriteSupports(out, analysis, r);
  // The parts of the horizontal balance are printed beside the residual, so that a large residual
  // can be traced to its share.
  line.Format("   Equilibrium per metre of wall (%s): retained side and water %.4f, excavation side %.4f, "
              "supports %.4f, "
              "tip %.4f, residual %.3g",
              GetForceUnitName(unit), r.m_dLoad, r.m_dReactionTotal, r.m_dSupportTotal, r.m_dTipForce,
              r.m_dResidual);
  AppendOutputLine(out, line.str());
  // Gives the iterations used next to the limit, which shows how near the stage came to it.
  line.Format("   Soil and support states settled in %d of at most %d iterations (tolerance %g)",
              r.m_nIterations, r.m_nIterationLimit, r.m_dIterationTolerance);
  AppendOutputLine(out, line.str());
  line.Format(
      "   Largest displacement %.3f mm at %.2f m; moment %.3f at %.2f m to %.3f at %.2f m; shear %.3f at "
      "%.2f m to %.3f at %.2f m",
      r.m_maxDisplacement.m_dValue * kMmPerM, r.m_maxDisplacement.m_dDepth, r.m_minMoment.m_dValue,
      r.m_minMoment.m_dDepth, r.m_maxMoment.m_dValue, r.m_maxMoment.m_dDepth, r.m_minShear.m_dValue,
      r.m_minShear.m_dDepth, r.m_maxShear.m_dValue, r.m_maxShear.m_dDepth);
  AppendOutputLine(out, line.str());
  WriteNodes(out, r, unit);
  // Written between the node table and the note, and only for a stage that carries a settlement
  // result.
  if (r.m_bSettlement)
    WriteWallSettlement(out, r);
  AppendOutputLine(
      out, " Note : per metre of wall; pressures are intensities; shear and moment are printed with the "
           "opposite sign of M = -EI u'' (excavation face in tension) and V = dM/dz");
  if (r.m_bDepthCheck)
    WriteDepthCheck(out, r, unit);
  AppendOutputLine(out, "");
}

} // namespace

// The settlement profile after the node table: six distances from byte 17 and six settlements
// from byte 16, each in a field of 8 that starts with a blank.
void WriteWallSettlement(std::string& out, const CWallStageResult& r)
{
  // Used by this listing and by the EXCAV listing, so a change of layout here reaches both. It
  // reads the settlement without testing m_bSettlement; callers must do that first.
  const CWallSettlement& s = r.m_settlement;
  AppendOutputLine(out, "");
  AppendOutputLine(out, "   GROUND SETTLEMENT behind the wall (for structures see FOUNDATION ANALYSIS)");
  CString line;
  const CSettlementInfluence& d = s.m_influence;
  // The formula is only text, the value comes ready from the result. As a check by hand, Vs 0.06
  // m2 and D 15 m give 3 x 0.06 / 15 = 0.012 m, printed as 12.000 mm.
  line.Format("   Settlement at wall Sw = 3 Vs / D = %.3f mm; deflection area Vs of the final stage %.6f m2, "
              "influence distance D %.3f m",
              s.m_dWall * kMmPerM, s.m_dArea, d.m_dDistance);
  AppendOutputLine(out, line.str());
  // With H 10 m, B 20 m and phi 30 deg, Hp is 0.5 x 20 x tan 60 = 17.32 m and D is 27.32 x tan 30
  // = 15.77 m. For phi 0, Hp is the full width of 20 m.
  line.Format("   D = (H + Hp) tan(45 - phi/2) = %.3f m, Hp = 0.5 B tan(45 + phi/2) (B for phi 0)",
              d.m_dDistance);
  AppendOutputLine(out, line.str());
  line.Format("   excavation depth H %.3f m, width B %.3f m, mean friction angle phi %.2f deg, Hp %.3f m",
              d.m_dDepth, d.m_dWidth, d.m_dFriction, d.m_dPlastic);
  AppendOutputLine(out, line.str());
  // The lengths of these two labels, 17 and 16 bytes, set where the fields begin; rewording one
  // moves its whole row.
  std::string distances = "   Distance ( m )";
  std::string values = " Settlement(mm) ";
  // Both rows are filled in one pass, so a distance and its settlement always come from the same
  // index. Settlements are converted to mm, distances stay in m.
  for (int k = 0; k < WALL_SETTLEMENT_POINTS; ++k)
  {
    AppendOutputField(distances, s.m_arrDistance[static_cast<std::size_t>(k)], 8, 3, r.m_nIndex,
                      "settlement distance", 0.0);
    AppendOutputField(values, s.m_arrValue[static_cast<std::size_t>(k)] * kMmPerM, 8, 3, r.m_nIndex,
                      "settlement (mm)", 0.0);
  }
  AppendOutputLine(out, distances);
  AppendOutputLine(out, values);
}

// Puts the listing together in memory: heading, model, warnings, input echo, then the stages. With
// no results it still returns the model and input parts, where WriteExcavListing throws.
std::string WriteWallListing(const CWallAnalysis& analysis, const std::vector<CWallStageResult>& results,
                             const std::function<bool()>& isCancelled)
{
  const CWallDeck& deck = analysis.GetDeck();
  std::string out;
  AppendOutputLine(out, "  SXR - staged analysis of a retaining wall as a beam on elastic supports");
  AppendOutputLine(out, "  Project      : " + DefuseListingText(deck.m_strTitle));
  AppendOutputLine(out, GetOutputUnitLine(deck.m_nUnit));
  AppendOutputLine(out, "");
  WriteModel(out, analysis);
  if (!deck.m_arrWarning.empty())
  {
    AppendOutputLine(out, "  Warnings");
    // Warnings are held in UTF-8 and must become CP949 before they join the other text; title and
    // echoed lines are CP949 as read and need no conversion.
    for (const WallDeckWarning& w : deck.m_arrWarning)
      AppendOutputLine(out, "    " + DefuseListingText(Utf8ToCp949(w.GetText().str())));
    AppendOutputLine(out, "");
  }
  // The deck can switch the echo off; the rest of the listing does not depend on it.
  if (!deck.m_bNoEcho)
  {
    AppendOutputLine(out, "  Input");
    for (const std::string& l : deck.m_arrLine)
      AppendOutputLine(out, "   | " + DefuseListingText(l));
    AppendOutputLine(out, "");
  }
  for (const CWallStageResult& r : results)
  {
    // Asked before each stage, so a cancelled run stops at a stage boundary and the text built so
    // far is dropped with the exception.
    if (isCancelled && isCancelled())
      throw CWallCancelledException();
    WriteStage(out, analysis, r);
  }
  AppendOutputLine(out, "  End of the listing");
  return out;
}
