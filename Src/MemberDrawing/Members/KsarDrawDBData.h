// CKsarDrawDBData: the figures of the members of the project's catalogue: steel sections of the section
// database, bolts, jacks, corner braces, brackets, strut views and plans, and the two-text leader most
// of them label with. It keeps nothing between calls but its back pointer.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

class CBasicConcInfo;
class CDBMatBeam;
class CDPointArray;
class CKsarDBDrawStd;
class CKsarDBRetainingWall;
class CSkedra;

class CKsarDrawDBData
{
public:
  CKsarDrawDBData() = default;
  // A copy shares the back pointer.
  CKsarDrawDBData(const CKsarDrawDBData&) = default;
  CKsarDrawDBData& operator=(const CKsarDrawDBData&) = default;
  virtual ~CKsarDrawDBData() = default;

  // A leader at (x, y) rising dLength with the upper and lower texts on a shelf as long as the wider
  // text measured on the canvas (the lower one's when equal). The shelf points backwards for codes 3-6
  // with side 0 and for any other code with a side other than 0. Drawn straight on the caller's
  // canvas in its current environment.
  void GiSiArrowExtend(CSkedra* pDom, double x, double y, double dLength, CString strUpper, CString strLower,
                       LONG nCode, int nSide);

  // --- section outlines from the section database (sizes × dScale, turned by dAngle degrees about
  // the point). Section id −1 or an unknown table kind reads nothing: the outline collapses onto the
  // point and is still merged.
  // H section (kind 0 "HSteel", 1 "HSteelPile") about its centre. Environment: switch 0 gives 58
  // unless bKeepEnv; another switch gives 31, 37 or 46 for the choice 0, 1 or 2 (none otherwise).
  void DrawDataBaseHSteel(CSkedra* pDom, LONG nKind, LONG nID, CDPoint point, double dAngle, int bKeepEnv,
                          double dScale, int nEnvSwitch, LONG nEnvChoice);
  // Channel with the middle of its back at the point, flanges towards +x; environment 58 unless kept.
  void DrawDataBaseCSteel(CSkedra* pDom, LONG nID, CDPoint point, double dAngle, int bKeepEnv, double dScale);
  // The H or channel section of one member on that member's layer (environment nEnv, one of
  // Entry/MemberLayers.h); the caller's canvas keeps its own environment.
  void DrawMemberHSteel(CSkedra* pDom, LONG nEnv, LONG nKind, LONG nID, CDPoint point, double dAngle,
                        double dScale);
  void DrawMemberCSteel(CSkedra* pDom, LONG nEnv, LONG nID, CDPoint point, double dAngle, double dScale);
  // I section about its centre, environment 4 (the int is not read).
  void DrawDataBaseISteel(CSkedra* pDom, LONG nID, CDPoint point, double dAngle, int nUnused, double dScale);
  // Angle (kind 0 "EqualAngles", 1 "UnequalAngles") with its heel at the point, leg B along +x and
  // leg A along +y, environment 4 (the int does not change it). With bBolt, one bolt through the
  // horizontal leg and a plate dPlate thick (unscaled) under it.
  void DrawDataBaseLSteel(CSkedra* pDom, LONG nKind, LONG nID, CDPoint point, double dAngle, int nUnused,
                          double dScale, int bBolt, double dPlate);

  // --- bolts (environment 50) -------------------------------------------------------------------
  // A bolt seen from the side with the middle of the head's bearing face at the centre: for form 0 the
  // axis is square to P1→P2 (head to its left), for any other form the axis towards the head is D.
  // The clamped plies are t1 and t2 thick (× s). The entry object's m_bBoltDetail 0 draws a wide bar
  // in line colour 4 instead of head, nut, thread and centre line.
  void DrawBolt(CSkedra* pDom, CDPoint centre, LONG nForm, CDPoint p1, CDPoint p2, CDPoint dir, double t1,
                double t2, double s);
  // A bolt seen along its axis: the circle of diameter d, the nut hexagon with corners at d − 1 and a
  // centre cross of 1.5d to each side.
  void DrawBoltFront(CSkedra* pDom, CDPoint centre, double d);
  // A U-bolt leg seen along its axis: the hexagon round the circle and a centre cross of 1.3d.
  void DrawUBoltFront(CSkedra* pDom, CDPoint centre, double d);
  // A hexagonal nut of size z in an oblique view about the base point: view 0 with all its edges, 1
  // with the bolt end standing out of it, any other without the back edge of its top face. Turned by
  // dAngle degrees about the base point; when a top edge of the unturned nut crosses Q1–Q2 (and Q1 ≠
  // Q2), the side nSide of the line is trimmed away (canvas rule: side > 0 removes the left of Q1→Q2).
  void DrawBolt3D(CSkedra* pDom, CDPoint base, double z, LONG nView, double dAngle, CDPoint q1, CDPoint q2,
                  LONG nSide);

  // --- jacks ------------------------------------------------------------------------------------
  // The jack assembly of strut type nStrut from the end face P1–P2 along the unit axis D: end plate
  // (tp > 0), flange plate, near body and screw, neck, collar, head with pin hole and lugs, the far
  // half, the far flange and plates (width dWf), all in environment 49 (sizes × s, the jack 500·s·L
  // half long). far1/far2 get the far corners on the P1 and P2 sides; bolts is emptied and gets the
  // four bolt centres (near P1, near P2, far P1, far P2) also when bBolt is 0. bLabel adds the leader
  // with the jack's type and capacity in the project's force unit. A strut index outside the
  // catalogue draws nothing and leaves the outputs alone.
  void DrawJack(CSkedra* pDom, LONG nStrut, CDPoint p1, CDPoint p2, CDPoint D, double dWf, LONG nUnused,
                CDPoint& far1, CDPoint& far2, CDPointArray& bolts, double tp, double tf, double s,
                double dBoltFallback, int bLabel, int bBolt);

  // The jack end of strut type nStrut in plan from the end face A–B (d along the strut away from the
  // wale, dAngle the strut's angle to the wale), environment 49: the jack-end plate (square end: one
  // plate; braced or skewed end: one or two plate lines), its two bolts with bDisplayZero, the offset
  // piece of the jack offset length (× f) less the axis point's distance to the face (rolled with its
  // web, or a pipe with collars), then the jack: DrawJack, or with bSimplified a box of the jack
  // length with both diagonals. out1/out2 get the corners where the strut continues. A strut index
  // outside the catalogue draws nothing and leaves the outputs alone.
  void DrawStrutJackPlan(CSkedra* pDom, LONG nStrut, LONG nJackEnd, CDPoint jackPoint, CDPoint A, CDPoint B,
                         CDPoint d, double dAngle, int bStart, int bBrace, int bSkewed, CDPoint& out1,
                         CDPoint& out2, int bDetail, int bSimplified, double f, int bDisplayZero);

  // --- corner braces -----------------------------------------------------------------------------
  // The corner brace of strut type nStrut in plan, environment 37: its axis from A (on the wale face
  // W0–W1) along the unit D for the brace length, its sides w apart (the section's width, for a double
  // strut twice the member width and the gap) cut at the brace's angles on the end plate's face, the
  // chamfer, the bolts at edge distance and pitch along the plate and the end plate overhanging by 60.
  // Source 0 is the strut's brace (its end plate when the strut has braces, else the strut's own end
  // plate), 1 the brace of the strut's bracket; another source draws nothing. Appends to bracePoints
  // {F+, F−, first plate corner, the bolt centres, second plate corner} and to walePoints the sides'
  // points on the plate face from the −w/2 side (two, four with a chamfer). No bolts with bNoBolts,
  // a pitch that is not usable or more than 99 of them.
  void DrawHwata_R(CSkedra* pDom, LONG nStrut, CDPoint D, CDPoint A, CDPoint W0, CDPoint W1,
                   CDPointArray& bracePoints, CDPointArray& walePoints, int bDouble, double dGap,
                   LONG nSource, int bNoBolts, double s);

  // The corner brace on the detail sheets at full size (P the unit wale direction, D the axis, A on the
  // wale start–end): the axis from a plate thickness off the wale (hidden for a double strut with
  // bHiddenAxis), the "화타길이" text, the sides cut at the brace's angles on the plate face, the bolts
  // along P, the end plate and the far-edge plate (environment 25) and the strut web hidden under the
  // brace (environment 59; the −w/2 side for a double strut only). nBraceIndex −1 is the strut's own
  // brace. farPlus/farMinus get the sides' far ends, points the wale-side points (appended).
  void DrawHwata(CSkedra* pDom, LONG nStrut, CDPoint P, CDPoint D, CDPoint A, CDPoint waleStart,
                 CDPoint waleEnd, CDPoint& farPlus, CDPoint& farMinus, CDPointArray& points, int bDouble,
                 double dGap, LONG nSource, int bNoBolts, int bHiddenAxis, LONG nBraceIndex);
  // The chains of that detail from the far ends F1 (−w/2) and F2 (+w/2) and the wale-side points
  // DrawHwata returned (a copy): the sides' heights right and left, in mode 1 also the length and the
  // top offset, and along the bottom the distances to the flanges and overall. Nothing for a brace or
  // strut index outside the catalogue or fewer than two points.
  void DrawHwata_Dim(CSkedra* pDom, LONG nMode, LONG nBraceIndex, LONG nStrut, CDPoint D, CDPoint F1,
                     CDPoint F2, CDPointArray points);

  // --- brackets and struts in plan -------------------------------------------------------------
  // The knee braces of strut type nStrut at the strut end A (on the wale, B the unit axis into the
  // strut), environment 32. waleLines holds the two wale lines (0–1 and 2–3; the one nearer A is used),
  // strutFeet the strut's long sides where they meet those wales (0, 1 on the first, 2, 3 on the
  // second). Each bracket meets its strut side at the bracket length from the wale and leaves the
  // wale at the bracket angle, turned by CRebarPlacing::RotateXy; it ends on a plate on the flange
  // with four bolts and, unless the angle lies in the brace's omit band, a corner brace. nSide 1 takes
  // the side right of B first, 0 the one left of it; nEnd 0 draws the first only, 1 the second, any
  // other value both. bDetailOff leaves out bolts and corner braces. A bracket angle of 0 or 180, an
  // index outside the catalogue or a bracket reaching more than 100000 from its wale point draws
  // nothing more. The arrays are copies, emptied before the routine returns.
  void DrawBracket(CSkedra* pDom, LONG nStrut, CDPoint A, CDPoint B, CDPointArray waleLines,
                   CDPointArray strutFeet, int bDetailOff, int nSide, LONG nEnd, double s);

  // The member of strut type nStrut in plan between its end faces E0–E1 (start) and E2–E3 (far, E0
  // and E2 on one long side), environment 37: the long sides, the web, the filler plates at a braced
  // end opposite the jack, the jack end's stiffener plates, the brackets (end angles above 70°), or
  // the pipe with its collars, shading and centre line (environment 36); with bDetail the "CORNER
  // STRUT" leader, the plate label and the bolts (environment 40 for texts). Returns the extent of
  // the member lines before the labels join them; zero for an index outside the catalogue or fewer
  // than four points.
  CDRect DrawStrutPlan(CSkedra* pDom, LONG nStrut, LONG nJackEnd, int bBrace, CDPointArray walePoints,
                       CDPointArray faceCorners, CDPoint start, CDPoint end, CDPoint dir, CDPoint dirBack,
                       double dAngleStart, double dAngleEnd, int bBraceStart, int bBraceEnd, int bDetail,
                       int bSimplified, double f, int nBracketStyle, int bBracketOrientation);

  // One end connection of strut type nStrut in plan at thisPoint on the wale A–B (inward the unit
  // axis into the strut): with bBrace the corner brace, else the end plate (plain at a square jack
  // end: nothing drawn), skewed at a skewed jack end, or ordinary with 60 overhang outside 80°–90°,
  // its bolts with bDisplayZero; the push-prevention angle for a brace angle below 80° or above 110°;
  // with bDetail the leaders, the bolt chain at the far end and the section mark "B" at the start.
  // corner1/corner2 get the end face's corners, marker (1, 1) at a skewed start jack end and (0, 0) at
  // a skewed far one. An index outside the catalogue draws nothing and leaves the outputs alone.
  // bBraceElsewhere: the brace itself is drawn by another call (the double strut's other member,
  // whose brace spans both), so only its outline is taken; its push-prevention angle and texts stay.
  void DrawStrutHWataPlan(CSkedra* pDom, int bStart, LONG nStrut, LONG nJackEnd, int bBrace,
                          CDPoint thisPoint, CDPoint otherPoint, CDPoint waleA, CDPoint waleB, CDPoint inward,
                          CDPoint inward2, double dAngleOffset, double dBraceAngle, double dAlpha,
                          double dBeta, CDPoint& corner1, CDPoint& corner2, CDPoint& marker, int bDetail,
                          int bSimplified, double f, int bDisplayZero, int bBraceElsewhere = 0);

  // One strut of strut type nStrut in plan between the wale lines W0–W1 (start) and W2–W3 (far), its
  // direction the start wale's turned by dAngleOffset degrees: the end connections, the jack at
  // nJackEnd (0 start, 1 far; none for jack kind 3 or a strut not longer than the record's minimum),
  // the member and, with bDetail, the section mark "A". bWall turns wall plan points into wall-side
  // points first and moves the axis ends onto the wale lines. Returns the member's extent; zero, with
  // nothing drawn, for fewer than four points or an index outside the catalogue. The unnamed integers
  // are accepted and not read.
  CDRect DrawPlan_Strut_Single(CSkedra* pDom, CDPointArray walePoints, CDPoint start, double dAngleOffset,
                               LONG nStrut, LONG nMidPile, LONG nJackEnd, int bSimplified, int nUnused1,
                               double f, int bDetail, CDPoint end, int bWall, int nUnused2);
  // The double strut: its two members (spacing + B) / 2 either side of the axis, the second drawn
  // from the far wale back, the jack always at the start end of each. Also nothing without an L
  // middle-pile entry nMidPile.
  CDRect DrawPlan_Strut_Double(CSkedra* pDom, CDPointArray walePoints, CDPoint start, double dAngleOffset,
                               LONG nStrut, LONG nMidPile, LONG nJackEnd, int bSimplified, int nUnused1,
                               double f, int bDetail, CDPoint end, int bWall, int nUnused2);
  // The plans' entry: the single or double form by the record, at size factor 1 without detail marks,
  // merged into the canvas (an empty child for an index outside the catalogue).
  void DrawPlan_Strut(CSkedra* pDom, CDPointArray walePoints, CDPoint start, double dAngleOffset, LONG nStrut,
                      LONG nMidPile, LONG nJackEnd, int bSimplified, int nUnused1, CDPoint end, int bWall,
                      int nUnused2);

  // --- strut front views on the cross section (Members/KsarDrawDBDataStrutFront.cpp) -------------
  // Strut type nStrut seen from the side between the wall faces A1–A2 (left) and B1–B2 (right) at
  // the level of P (mm): both wales in section (pWale, or the strut's main section when null) with
  // their wale support brackets (bBracket to both), the jack at the left (nJackSide 0, bJackLabel
  // handed to it) or the right end, or with bSimpleJack a crossed box of the jack length in
  // environment 10 and no bolt anywhere; the H body or the pipe with its tapers, ribs, rings and
  // shading; the end bolts. dRightLevel, when not 0, is the right end's level. A face the level
  // does not cross gives its vertical through its top, else (0, 0). An index beyond the catalogue
  // draws the last type; a negative index or an empty catalogue draws nothing.
  void DrawStrutFront(CSkedra* pDom, CDPoint P, CDPoint A1, CDPoint A2, CDPoint B1, CDPoint B2, LONG nStrut,
                      int bJackLabel, LONG nJackSide, int bSimpleJack, int bBracket, CDBMatBeam* pWale,
                      double dRightLevel);
  // A corner strut of type nStrut from the wall face A1–A2 at P's level, running dLength (signed,
  // mm) across the section: the wale with its bracket (side 1 for a negative length), at the wall
  // the end plate (nAlternate not 0) or the jack, the body cut by a break line at its far end (a
  // pipe's far taper and ring stand there; no wale, so no wale bolts). An index outside the
  // catalogue draws nothing.
  void DrawConerStrutFront(CSkedra* pDom, CDPoint P, CDPoint A1, CDPoint A2, double dLength, LONG nStrut,
                           int nUnused, LONG nAlternate, int bSimpleJack, int bBracket, CDBMatBeam* pWale);

  // An earth anchor of anchor type nAnchor in side view from its head point: bond, free and head
  // lengths (mm, 0 for the type's defaults), pointing right with bRight; pBeam the wale section or
  // null for the type's. The civil style for a double wale, the construction style for a single
  // wale, nothing for another arrangement or an index outside the catalogue (its call is logged).
  void DrawAnchorSide(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond, double dFree, double dHead,
                      int bLengthDim, int bRight, double dAux, int bDetail, double dWall, int bStage,
                      int bScaled, int bLarge, int bKeepDimScale, CDBMatBeam* pBeam);
  // The raker detail of raker type nRaker on foundation type nBase with the H section of id
  // nSectionId, step 0 the foot ("A"), 1 the head ("B"), at factor dScale; bSheet for a drawing
  // sheet (size texts, no circle outline). Each step is cut to its detail circle; other steps draw
  // the whole raker uncut. Nothing without both records or for an unusable scale.
  void DrawSangseRakerDetail(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nSectionId, LONG nStep,
                             double dScale, int bSheet);

  // --- wale support bracket ----------------------------------------------------------------------
  // Bracket type nIndex of the catalogue seen from the side with its top against the wall at P,
  // projecting to +x (side 1 mirrors it about x = P.x, texts kept readable), its top member at
  // dTheta degrees, sizes × s. Bent bar (material 0): the label "D%.0f L=%.3f" with the bar length of
  // CKsarDBBogeoli::GetBarLength and "BRACKET" when bDim or bLabel is set, the diagonal's chain with
  // bDim. Angles: the post, top member and diagonal with their labels by bAngleLabel; a vertical top
  // member (θ = ±90°) leaves out the top member and the diagonal. bLabel 0 draws labels and chain at
  // dimension scale 15 × s, otherwise at the caller's. An index outside the catalogue draws nothing;
  // the catalogue is never written.
  void DrawBogeoli(CSkedra* pDom, LONG nIndex, CDPoint P, LONG nSide, double dTheta, int bDim, double s,
                   int bLabel, int bAngleLabel);

  // --- retaining walls in plan (Members/WallPlans/) ---------------------------------------------
  // One straight segment of a wall from start to end (mm) along the unit direction dir, drawn by the
  // routine of the record's wall type (0-6; another type draws nothing). Pile list entries are
  // (distance along the segment, angle). bDetail 0 is the plan form (turned onto the direction at
  // scale 1), otherwise the detail form along +x at dScale. The options by type: o1 hatch-off, o2 the
  // short-segment rule of the earth pan and shotcrete, o3 grout columns, o4 no-piles, o5 the side.
  // The call is also recorded in the entry object's figure log: {start, end, direction, bDetail,
  // dScale, o1-o5, the pile count and points} and the record's name.
  void DrawSoilWallDBPlan(CSkedra* pDom, const CKsarDBRetainingWall* pRecord, CDPoint start, CDPoint end,
                          CDPoint dir, CDPointArray piles, int bDetail, double dScale, int nOpt1, LONG nOpt2,
                          int nOpt3, int nOpt4, int nOpt5);
  // The same for the wall named by its place in the catalogue: nKind 0 a wall type (nMember picks a
  // mixed wall's member there), otherwise a mixed wall drawn by its plan wall, on its side 1. The
  // record is looked up once; nothing for a missing entry.
  void DrawSoilWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end, CDPoint dir,
                        CDPointArray piles, int bDetail, double dScale, int nOpt1, LONG nOpt2, int nOpt3,
                        int nOpt4, int nOpt5, LONG nMember);

  // The record forms. Earth pan: H-piles at the spacing, lagging boards against the inner flange face
  // (right of the run, left with nSide in the plan form); the detail form (two segment lengths) adds
  // the leaders, the label, the grout columns (bGrout, hatched unless bHatchOff) and two chains.
  // Short-segment rule: a segment shorter than one spacing gets its start pile for rules 0 and 1.
  void DrawSoilWallEarthPanPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                                CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                LONG nShortRule, int bGrout, int bNoPiles, int nSide, LONG nUnused);
  // Earth wall: H-piles and concrete bays with the hatched lagging panel, the cage and its bar dots;
  // the detail form labels the first full bay.
  void DrawSoilWallEarthWallPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                                 CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                 LONG nUnused, int bNoPiles);
  // Shotcrete: H-piles with a hatched band against the inner flange face; rules 0 and 2 also put a
  // pile at the end of a segment that is not a whole number of spacings.
  void DrawSoilWallShotcretePlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                                 CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                 LONG nShortRule, int bNoPiles, int nSide);
  // CIP: touching piles, an H-pile at the start and every spacing, cages with bar dots in the others,
  // grout columns with bGrout; the detail form (2.5 spacings) adds the leader and the wale band.
  void DrawSoilWallCIPPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                           CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                           int bGrout, int bNoPiles);
  // SCW: overlapping soil-cement columns with H-piles; the detail form (two spacings) adds the grout
  // columns, the wale band and "S.C.W".
  void DrawSoilWallSCWPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                           CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                           int bGrout, int bNoPiles);
  // Slurry wall: panels with half-circle ends, one cage with its bar dots per panel, at scale 1 in the
  // plan form and at dScale in the detail form. The two integers have no effect.
  void DrawSoilWallSlurryWallPlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start,
                                  CDPoint end, CDPoint dir, int bDetail, double dScale, int bHatchOff,
                                  int bNoPiles);
  // Sheet piles turned up and down alternately along the segment (eight widths in the detail form),
  // or the box-type wall of a record with a box type; the record is not written. bNoPiles has no
  // effect; nBoxOption goes to the box-type routine.
  void DrawSoilWallSheetPilePlan(CSkedra* pDom, const CKsarDBRetainingWall* pWall, CDPoint start, CDPoint end,
                                 CDPoint dir, int bDetail, double dScale, int bNoPiles, int nBoxOption);

  // The catalogue-index forms of the seven record forms: the record of the wall named by nKind and
  // nIndex (member nMember for the earth pan, 0 for the others), then the record form.
  void DrawSoilWallEarthPanPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                LONG nShortRule, int bGrout, int bNoPiles, int nSide, LONG nMember);
  void DrawSoilWallEarthWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                 CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                 LONG nUnused, int bNoPiles);
  void DrawSoilWallShotcretePlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                 CDPoint dir, CDPointArray piles, int bDetail, double dScale, int bHatchOff,
                                 LONG nShortRule, int bNoPiles, int nSide);
  void DrawSoilWallCIPPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end, CDPoint dir,
                           CDPointArray piles, int bDetail, double dScale, int bHatchOff, int bGrout,
                           int bNoPiles);
  void DrawSoilWallSCWPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end, CDPoint dir,
                           CDPointArray piles, int bDetail, double dScale, int bHatchOff, int bGrout,
                           int bNoPiles);
  void DrawSoilWallSlurryWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                  CDPoint dir, int bDetail, double dScale, int bHatchOff, int bNoPiles);
  void DrawSoilWallSheetPilePlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                 CDPoint dir, int bDetail, double dScale, int bNoPiles, int nBoxOption);

  // One U sheet pile of the "SheetPile" row nSection (width and height from the row) about the
  // centre, open downward, turned by dAngle degrees; a missing row collapses onto the centre.
  void DrawSheetPile(CSkedra* pDom, LONG nSection, CDPoint centre, double dAngle);

  // --- box-type and U sheet piles in plan (Members/WallPlans/SheetPileBox.cpp) -------------------
  // Both record their calls in the entry object's figure log.
  // The box-type wall of type nBoxType (1 all box, 2 alternate box, 3 alternate double box) of box row
  // nSection from start to end: one position per pile width W (one more for a rest above 0.2·W), the
  // piles A and B of the box row placed by type, running towards −x for a direction with a negative x
  // unless bStraight. bDetail adds the "A"/"B" leaders (and W and H on type 1) and leaves the figure
  // unturned; otherwise it is turned onto the direction. bStraight adds the two reference lines at H
  // and 3H. Nothing for another type, a missing box or pile row, W 0 or values that are not finite.
  void DrawSheetPileAnthorType(CSkedra* pDom, LONG nBoxType, LONG nSection, CDPoint start, CDPoint end,
                               CDPoint dir, int bDetail, int bStraight);
  // One U sheet pile from the root's profile template (SetCalcSheetPileData fills it): the left half
  // from half the width left of the centre along the template, its last outer segment ending at the
  // flange level centre.y + height 0.1·width further in, the half mirrored about the centre and the
  // flange line across; the inner lines (thickness below) and the second flange line unless the root's
  // sheet-pile drawing option (the simplified outline) is set. Turned by dAngle degrees about the
  // centre. Nothing without a template or for values that are not finite.
  void DrawSheetPileDom(CSkedra* pDom, double dWidth, double dHeight, double dThick, CDPoint centre,
                        double dAngle);

  // --- tie cables (Members/TieCables/) ------------------------------------------------------------
  // Every tie figure records its call in the entry object's figure log, reads the wale and plate of
  // the record's wale kind and the anchorage of its type name, and draws nothing for a negative
  // index, a missing record or a non-finite value.
  // A tie cable of tie-rod type nTie in side view through two walls: P the left wall's outer face on
  // the cable axis, the span between the walls' outer faces (× dScale). At each wall the double wale
  // with its bracket, the passage, the bearing plate, the nut and the projecting cable end (none for
  // an anchorage without length); bNameOnly or bWalls add the left leaders. bWalls draws the walls
  // named by nWall1 and nWall2 (plain wall entries only), the strand leader, the twisted middle third
  // and, unless bReport, the title and the two chains (the right steps with the second wall).
  // bKeepScales 0 sets the line-type scale 5 and the annotation's dimension scale 50·dScale; bReport
  // also sets that dimension scale and ends the walls a quarter span below the axis.
  void DrawTieFront(CSkedra* pDom, CDPoint point, LONG nTie, LONG nWall1, LONG nWall2, double dSpan,
                    int bNameOnly, int bWalls, double dScale, int bKeepScales, int bReport);
  // A tie cable of tie-rod type nTieRod seen from above, all mm at full size. A span (dValue ≠ 0)
  // runs it along +x from start; span 0 runs it from start to end with the wall directions found in
  // the outline waleRow at both ends (a direction not found is square to the cable); coincident
  // ends draw nothing. bSimplified draws outlines for the links, loops and middle and no hatch.
  // dWallThick is not read. The call is logged as {row count, row points, nTieRod, dValue, start,
  // end, bSimplified, dWallThick}.
  void DrawTiePlanCable(CSkedra* pDom, CDPointArray waleRow, LONG nTieRod, double dValue, CDPoint start,
                        CDPoint end, int bSimplified, double dWallThick);
  // The plan detail of two tie cables of type nTie between the wales dSpan apart (P the upper end of
  // the left wale's outer face): wales with cut marks, the walls nWall1 and nWall2 in two halves each,
  // the cables at the tie spacing, the chains, the title and the strand leader. bKeepScales 0 sets the
  // annotation's dimension scale 50·dScale and the line-type scale 5.
  void DrawTiePlanSangse(CSkedra* pDom, CDPoint pt, LONG nTie, LONG nWall1, LONG nWall2, double dSpan,
                         double dScale, int bKeepScales);

  // --- soil nails (Members/SoilNails/) -------------------------------------------------------------
  // The fixing socket, 150 long from S along V (its length scales the figure) and 90 wide, in the
  // caller's current environment.
  void DrawSoilNailSocket(CSkedra* pDom, CDPoint S, CDPoint V);
  // A soil nail of nail type nNail in side view from the wall-face point P, dAngle degrees below the
  // horizontal, dLength mm long, towards −x with bSide (the mirror image, texts kept readable): bar,
  // threads, pipe band, sockets, bore hole, hose, plate and nut. bLabel adds the angle mark, leaders
  // and dimensions, bFacing the shotcrete facing, bPlain leaves out threads, sockets and the plate
  // hatch; bKeepScale 0 sets the annotation's dimension scale to 20. A thread line that misses the
  // bar's lower edge is left out; without a usable cos dAngle the bar, band, bore and hose are left
  // out. Nothing for a missing record or a non-finite value.
  void DrawSoilNailFront(CSkedra* pDom, LONG nNail, CDPoint P, double dAngle, double dLength, int bSide,
                         int bLabel, int bFacing, int bPlain, int bKeepScale);
  // A soil nail in plan from the head point A along B (not normalised) dLength mm long: bar, threads,
  // pipe band with its sockets from the inner end, bore hole, mouth, plate and nut; bPlain leaves out
  // threads, sockets and the plate hatch. The int is not read.
  void DrawSoilNailPlan(CSkedra* pDom, LONG nNail, CDPoint A, CDPoint B, double dLength, int nUnused,
                        int bPlain);
  // The socket detail at 5·dScale its size: its cross-section with the size leaders (the first nail
  // record's grade letter, "D" without a record) and the hose, the lengthwise view with its chains.
  // bKeepScale 0 sets the annotation's dimension scale to 10·dScale.
  void DrawSangseSocket(CSkedra* pDom, double dScale, int bKeepScale);

  // --- rock bolts (Members/RockBolts/) ------------------------------------------------------------
  // A rock bolt of bolt type nBolt on a cross section from the wall-face point P, dLength mm long,
  // towards −x with bSide: the hatched plate and the plain bar (bThread is not drawn differently).
  void DrawRockBoltDanmyeon(CSkedra* pDom, LONG nBolt, CDPoint P, double dLength, int bSide, int bThread);
  // A rock bolt in plan at P: the plate along the wall, the two bolts 50 outside the flanges of the
  // side pile's H section nSectionId, their nuts, turned so the bolts run along dir.
  void DrawRockBolt(CSkedra* pDom, LONG nBolt, LONG nSectionId, CDPoint P, CDPoint dir, double dLength,
                    int bThread);
  // The rock anchor detail on the side pile's H section nSectionId, view 0 front, 1 section, 2 plan
  // (others draw nothing), sizes × dScale; bKeep 0 sets the annotation's dimension scale to
  // 10·dScale and the line-type scale to 15.
  void DrawSangseRockBolt(CSkedra* pDom, LONG nBolt, LONG nSectionId, LONG nView, double dScale, int bKeep);

  // --- earth anchors (Members/Anchors/) ----------------------------------------------------------
  // The side view of a double-wale anchor (arguments as DrawAnchorSide, lengths as given): bore hole,
  // tendons and hose, bond units, both wales with the bracket, plate, wedge, filler, bolts, block,
  // strand ends and cone; the detail form adds the wall, angle mark, lengths, section marks A-C and
  // the leaders ①-⑤. pBeam, when given, is the wale section. The −x figure mirrors the +x one.
  void DrawAnchorSideCivil(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond, double dFree, double dHead,
                           int bLengthDim, int bRight, double dAux, int bDetail, double dWall, int bStage,
                           int bScaled, int bLarge, int bKeepDimScale, CDBMatBeam* pBeam);
  // The side view of a single-wale anchor: bore hole, tendons, bond units, looped strand ends, the
  // wale box on its hatched wedge bracket, head extension and cone. dAux and pBeam are not read.
  void DrawAnchorSideConStruction(CSkedra* pDom, CDPoint pt, LONG nAnchor, double dBond, double dFree,
                                  double dHead, int bLengthDim, int bRight, double dAux, int bDetail,
                                  double dWall, int bStage, int bScaled, int bLarge, int bKeepDimScale,
                                  CDBMatBeam* pBeam);
  // The load-bearing unit (105 lines, 350 mm nominal) from O along d (used unnormalised), in the
  // caller's current environment.
  void DrawAnchorNaeha(CSkedra* pDom, CDPoint O, CDPoint d);
  // The P.C cone with its plate's front face centred at O facing +d, every size a fraction of S (mm),
  // environment 38.
  void DrawAnchorPcCone(CSkedra* pDom, CDPoint O, CDPoint d, double S);
  // An earth anchor of type nAnchor in plan from pt along the unit dir: the bore hole band of plan
  // length (bond + free)·cos A, its axis, the head strands behind pt and the cone dWaleGap + H (or
  // H + B/2 for 0) behind pt, all mm; bPlain leaves out axis and cone, bAux is not read. Nothing for
  // an index outside the catalogue.
  void DrawAnchorPlan(CSkedra* pDom, CDPoint pt, CDPoint dir, LONG nAnchor, double dBond, double dFree,
                      double dHead, int bAux, double dWaleGap, int bPlain);

  // --- anchor detail sheets (Members/AnchorDetails/) -----------------------------------------------
  // The load-bearing unit at full size (mm, nose at the origin, along +x), environment 58; the same
  // outline whatever the catalogue or the canvas.
  void DrawSangseAnchorNaeha(CSkedra* pDom);
  // The head plates of anchor type nAnchor on a single (nWaleType 0) or double (1) wale, m times
  // their size with true sizes in the texts; bSheet 0 for the type page (dimension scale 20). Any
  // other arrangement draws nothing; so do a missing record and an unusable scale or magnification.
  void DrawSangseAnchorPlate(CSkedra* pDom, LONG nWaleType, LONG nAnchor, double m, int bSheet);
  // Sections A-A, B-B and C-C of a strand anchor in units of d, stacked downwards (nArrange 0) or side
  // by side; bSheet 0 for the type page.
  void DrawSangseAnchorSection(CSkedra* pDom, double d, int nArrange, int bSheet);

  // --- rakers (Members/Rakers/) ----------------------------------------------------------------
  // A raker of raker type nRaker on foundation type nBase in side view from the wale face point pt
  // (the wall-side face at the wale's mid-height), reaching dReach (mm) to the pile axis at dAngle
  // degrees (0: the type's), towards −x with bSide, bearing on the "HSteel" wale section of id
  // nWaleID: the wale with its bracket and bolts, the corner brace (a type angle of 0 has none), the
  // raker with its jack (a box with bSimple), the end plate, and with bFoot the foot section, the
  // pile and the block (rectangular for block type 0, chamfered otherwise). dDrop is the drop to the
  // block top (0: computed from the reach). Leaders with bDetail, bShortLabel or bSectionLabel; the
  // plate leader and the block's dimensions with bDetail. An index past the list draws the first
  // type; a missing type or foundation draws nothing. A raker at 90° stops at its brace. Nothing in
  // the catalogue is written (the drawn chamfer height is not stored).
  void DrawRaker(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nWaleID, CDPoint pt, double dReach,
                 double dAngle, int bSide, int bShortLabel, int bFoot, int bDetail, double dScale,
                 int bLeaderPos, int bRecordAngle, int bSimple, int bSectionLabel, double dDrop);
  // The corner brace at the raker's upper end between the wale's front-face corners F1 (top) and F2,
  // the raker running along the unit u: the brace 500·s long on the axis with its bearing plate,
  // end plates and bolts, environment 46. O1/O2 get the upper and lower edge points where the raker
  // goes on; an index outside the raker list draws nothing and leaves them as given.
  void DrawHwataRaker(CSkedra* pDom, LONG nRaker, CDPoint u, CDPoint F1, CDPoint F2, CDPoint& O1, CDPoint& O2,
                      int bSide, double s);
  // The raker of type nRaker in plan from S (the wale end, mm) to E: one H section, or for a double
  // raker two a flange width either side of the axis, with the jack at its plan position (a crossed
  // box with bSimpleJack) and the hidden web lines. Nothing without the type.
  void DrawRakerPlan(CSkedra* pDom, LONG nRaker, CDPoint S, CDPoint E, int bSimpleJack);
  // The raker block of foundation type nBase: mode 0 its section with the sizes in metres and an
  // oblique view of its length, any other mode the loads on it (weight, earth pressures and the
  // raker's forces). Both the raker type nRaker and the foundation are needed.
  void DrawRakerBlockJewonDo(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nMode);
  // One panel (nStep 0-3) of the raker construction sequence with the wall and wale section of id
  // nSectionId at factor s; bSheet 0 for the type page (the panel fixes its own scales). A missing
  // type or foundation draws nothing; the raker type is not written.
  void DrawSangseRakerSigong(CSkedra* pDom, LONG nRaker, LONG nBase, LONG nSectionId, LONG nStep, double s,
                             int bSheet);

  // --- splices (Members/Splices/) -----------------------------------------------------------------
  // The views of a splice type about the joint at the origin: nType 0 the welded list, any other the
  // bolted list, at nIndex (an index outside the list draws nothing). Every model length × dScale, the
  // texts the model values; bKeepScale 0 gives the dimension and label canvases the scale 15·dScale.
  // The side view looks at a flange, the front view at the web; the section view is drawn for a
  // welded splice only (a bolted one merges an empty canvas).
  void DrawSangseJointBeamSide(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale);
  void DrawSangseJointBeamFront(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale);
  void DrawSangseJointSection(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale);
  // The same splice as a pictorial view: a welded vertical member or wale, or a bolted splice, with
  // leaders naming the section and every plate ("H-PILE" or "WALE" over the section name).
  void DrawSangseJoint3D(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale);
  // The splice table: an empty child, merged (it reads no record).
  void DrawSangseJointTable(CSkedra* pDom, LONG nType, LONG nIndex);

  // --- corner-brace connections (Members/Connections/) ----------------------------------------------
  // One figure of corner-brace type nHwata on the strut type FindHwataStrut gives for bDouble (nothing
  // without one or for an index outside the list): 0 the front view, 1 the brace with its chains (its
  // working plate-size texts emptied first), 2 the bolt plan, 3 the section and 4 the side view at the
  // foot; another type merges empty canvases. Unless bKeepScale the dimensions get the scale 25·s and
  // the labels the text height 50·s/k; the bolt plan and the section always set them.
  void DrawSangseHwataConnect(CSkedra* pDom, LONG nHwata, int bDouble, LONG nType, double dScale,
                              int bKeepScale);
  // The front view at full size on the strut type FindHwataStrut gives for bDouble.
  void DrawSangseHwataConnect_Front(CSkedra* pDom, LONG nHwata, int bDouble, int bKeepScale);
  // The foot of the brace on strut type nStrut: kind 0 the bolt plan, 1 the section, 2 the side view.
  // Nothing when an index lies outside its list or the brace outline lacks its foot corners; a step
  // of the foot chain whose centre line does not meet the foot is left out.
  void DrawSangseHwataConnectDetail(CSkedra* pDom, LONG nHwata, LONG nStrut, LONG nKind, double dScale,
                                    int bKeepScale);

  // --- member quantity tables (Members/Quantities/) ----------------------------------------------
  // The fabrication items from nFirst as a grid with its top-left corner at the origin, dimension
  // scale dScale (environment 55 for texts, 53 for the outline): the header, at most nRows − 1 item
  // rows and the total row when the list ends in the table, the shade with bShade and the title
  // under the right end when not empty. Returns the first item not shown; 0 with nothing drawn for an
  // empty list or a negative nFirst. The info and the last long are not read.
  LONG DrawBMTable(CSkedra* pDom, LONG nFirst, LONG nRows, CDPoint origin, const CVolumnBMArray& items,
                   int bShade, CString strTitle, CBasicConcInfo* pUnused1, LONG nUnused2, double dScale);
  // The member-type pages' tables: each rebuilds the record's own item list (which the page shows)
  // at steel density 7850 and draws it. The corner brace on the strut type FindHwataStrut gives
  // (nothing without one), the L middle pile at nMidPile, the raker at nRaker for nPile 0 (a raker
  // pile, nPile ≠ 0, merges an empty canvas).
  void DrawBMTableHwata_Input(CSkedra* pDom, LONG nHwata, int bDouble);
  void DrawBMTableMidPile_Input(CSkedra* pDom, LONG nMidPile);
  void DrawBMTableRaker_Input(CSkedra* pDom, LONG nRaker, LONG nPile);
  // --- strut connection details (Members/StrutConnections/) --------------------------------------
  // The jack end of strut type nStrut on single wales (pWale, or null for the strut's section): view 0
  // the section, 1 the plan, any other view nothing and an empty rectangle. Sizes × dScale, texts the
  // stored values; bCompact the design report's reduced figure, bShort the shorter span, bInset the
  // inset of a cross section. The section writes the left wale's centre into centre (the plan leaves
  // it). Returns the extent of the members before the labels and chains join them; an empty rectangle,
  // nothing drawn and centre untouched for an index outside the catalogue, a strut without section 0,
  // bolt 0 or its general plate, or a factor that is not finite and positive. The call is recorded in
  // the entry object's figure log; the catalogue is never written (a stored bolt diameter of 0 is drawn
  // as 19).
  CDRect DrawSangseJackConnectSingleWale(CSkedra* pDom, LONG nStrut, LONG nView, CDPoint& centre,
                                         double dScale, int bCompact, int bShort, int bInset,
                                         CDBMatBeam* pWale);
  CDRect DrawSangseJackConnectSingleWale_Plan(CSkedra* pDom, LONG nStrut, CDPoint& centre, double dScale,
                                              int bCompact, int bShort, int bInset, CDBMatBeam* pWale);
  CDRect DrawSangseJackConnectSingleWale_Sect(CSkedra* pDom, LONG nStrut, CDPoint& centre, double dScale,
                                              int bCompact, int bShort, int bInset, CDBMatBeam* pWale);
  // The same connection for a strut type with doubled wales: the strut type's second section stands as
  // a piece against both wales at each end. The plan shows two struts when the type's name contains
  // "double" (case-sensitive), the upper one's jack at the right; the section always one strut and
  // writes the lower left wale's centre into centre. Refusals as the single-wale form, and also for a
  // strut type without a second section.
  CDRect DrawSangseJackConnectDoubleWale(CSkedra* pDom, LONG nStrut, LONG nView, CDPoint& centre,
                                         double dScale, int bCompact, int bShort, int bInset,
                                         CDBMatBeam* pWale);
  CDRect DrawSangseJackConnectDoubleWale_Plan(CSkedra* pDom, LONG nStrut, CDPoint& centre, double dScale,
                                              int bCompact, int bShort, int bInset, CDBMatBeam* pWale);
  CDRect DrawSangseJackConnectDoubleWale_Sect(CSkedra* pDom, LONG nStrut, CDPoint& centre, double dScale,
                                              int bCompact, int bShort, int bInset, CDBMatBeam* pWale);
  // The detail sheet of wale support bracket nBracket at factor dScale: the H-pile of its applied wale
  // section between break lines, the bracket on the pile's right face, the wale resting on it in true
  // section and the bracket's chains. bKeepScale reaches the bracket figure for a rebar bracket only
  // (an angle bracket always gets 0). Nothing for a bracket index outside the catalogue or a factor that
  // is not finite and positive; the catalogue's working section is not used.
  void DrawSanseBogeoli(CSkedra* pDom, LONG nBracket, double dScale, int bKeepScale);
  // The bracket table: an empty child in environment 4, merged.
  void DrawSanseBogeoliTable(CSkedra* pDom, LONG nUnused);
  // The shop detail of strut type nStrut's fabricated end at factor dScale: figure 0 a piece 6·H long
  // with closing plates and ribs at both ends and the plate's end view with four bolts; any other
  // figure one end 4·H long broken off on the left, with the plate's chain and the ribs' cutting plan
  // at twice the scale. bKeepScale 0 sets line-type scale 15·s, text height 25·s and dimension scale
  // 25·s. nIndex2 is not read. Returns the outlines' extent before chains, leaders and texts join
  // them; an empty rectangle and nothing drawn for an index outside the catalogue, a strut without
  // section 0, bolt 0, its general plate or end plate, or a factor that is not finite and positive.
  CDRect DrawSangseStrutMaking(CSkedra* pDom, LONG nStrut, LONG nIndex2, LONG nFigure, double dScale,
                               int bKeepScale);
  // The prop-beam reinforcement of strut type nStrut in plan: the corner detail, then the strut (single
  // or double by the type) against the two member faces from 700·s (single) or 1400·s (double) above
  // the corner, at 135°, with nPlanIndex handed to the strut plan. Returns the strut plan's rectangle;
  // empty, with nothing drawn, for an index outside the catalogue or a strut without section 0.
  // nIndex3 is not read.
  CDRect DrawSangsePropBeamReinforce_Plan(CSkedra* pDom, LONG nStrut, LONG nPlanIndex, LONG nIndex3,
                                          double dScale);
  // The corner detail: member V (along y, 3500·s) with its bolted end plate, member W (along x) lying on
  // it, the stiffeners, the bolt chain and section mark "C". Writes P1 (V's right face at its foot), P2
  // (where that face meets W's lower face) and P3 (W's far end); nothing for a refused strut type.
  void DrawSangsePropBeamReinforce_Plan_Wale(CSkedra* pDom, CDPoint& p1, CDPoint& p2, CDPoint& p3, LONG nStrut,
                                             double dScale);
  // Section C through the end plate (view 0 only): the H section, the plate, four bolts, the TOP and
  // RIGHT chains and the drilling note. Nothing for another view or a refused strut type or bolt.
  void DrawSangsePropBeamSection(CSkedra* pDom, LONG nStrut, LONG nView, double dScale);

  // --- retaining-wall figures (Members/WallFigures/) --------------------------------------------
  // The outline of "HSteel" row nId in the oblique view of dAngle degrees about base, sizes × dScale,
  // in the caller's look. Nothing for an angle whose cosine is 0; a missing row collapses onto base.
  void DrawHSteelSlide(CSkedra* pDom, LONG nId, CDPoint base, double dAngle, double dScale);
  // The vertical section of wall type nWall at a support level in a frame of 3500·s from base (its
  // top-left corner): the wall member, its infill band, the wale of strut type nStrut's section on its
  // bracket, the jack and the strut to the frame. bKeepScale 0 sets the annotation scale 30·s and the
  // line-type scale 5. Nothing without the wall, the strut, its section or the jack's plate.
  void DrawSangseSoilWallSection(CSkedra* pDom, LONG nWall, LONG nStrut, CDPoint base, double dScale,
                                 int bKeepScale);
  // The pictorial figure of wall type nWall at scale dScale: two H-piles with lagging, concrete or
  // shotcrete between them, or the CIP row; SCW and slurry walls through DrawExcelSoilWallTwo. bReport
  // the workbook's form (smaller texts and symbols, no body hatch), bPileEmphasis swaps the pile and
  // body looks, bSectionSpacing writes dSectionSpacing (m) as the spacing. Nothing without the entry.
  void DrawExcelSoilWall(CSkedra* pDom, LONG nWall, double dScale, int bReport, int bPileEmphasis,
                         int bSectionSpacing, double dSectionSpacing);
  // The SCW columns or the slurry panel of wall type nWall; other types merge empty canvases.
  void DrawExcelSoilWallTwo(CSkedra* pDom, LONG nWall, double dScale);
  // Two side piles of "HSteel" row nId dSpacing mm apart (not scaled) with the lagging board between
  // them, sizes × dScale, the first corner at the origin.
  void DrawExcelSoilWallSidePile(CSkedra* pDom, LONG nId, double dSpacing, double dScale);

  // --- deck and middle-pile details (Members/DeckDetails/) ------------------------------------------
  // The piece bracket nPieceBracket: kind 0 the front view, 1 the side view with the plan of its top
  // plate, sizes × dScale, texts the stored values. Its section: its own, else for nMode 0 section 0 of
  // strut type idA, else the "HSteel" row idA. nMode 0 is the type page (dimension scale 10·s, short
  // leaders). Nothing for an index outside the list, another kind or a missing section; the catalogue is
  // never written (a bolt of diameter 0 is drawn as 19).
  void DrawSangsePieceBracket(CSkedra* pDom, LONG idA, LONG nPieceBracket, LONG nKind, double dScale,
                              int nMode);
  // The middle pile of type nPileType (nKind 2 the deck's list, 1 the support system's) through the
  // waterproofed base slab: views 0 and 1 the elevations across the flanges and along the web, 2 the
  // plan at the water-stop plates, any other the pocket plan. bKeepScale 0 sets the line-type scale,
  // the dimension scales and the text height. Nothing for another kind or a missing record.
  void DrawSangseMidPileWater(CSkedra* pDom, LONG nPileType, LONG nView, double dScale, int bKeepScale,
                              LONG nKind);
  // The girder bracing between two main girders of the deck strDeckKey of site nSite, or with
  // bCatalogue of the selected deck types; nVariant 0 the first bracing angle and the full-height
  // stiffeners, any other the second angle and the half-width ones. The fourth argument is not read.
  // Nothing without the site, the deck or a record.
  void DrawSangseJuhyungBracing(CSkedra* pDom, LONG nSite, const CString& strDeckKey, LONG nUnused,
                                LONG nVariant, double dScale, int bCatalogue);
  // The main girder in section with its two retaining angles, records as the bracing's; the type and
  // the side are not read.
  void DrawSangseJuhyeungAngle(CSkedra* pDom, LONG nSite, const CString& strDeckKey, LONG nType, LONG nSide,
                               double dScale, int bCatalogue);

  // The bearing beam of the deck strDeckKey of site nSite (type nType, outer side for nVariant 0, inner
  // otherwise), or with bCatalogue of the selected types: the side view across the pile with the
  // bracket, the girder, the deck plates and (outer side) the supporting angle; the front view along
  // the beam with two girders at the girder spacing, the piles and their supports. Nothing when a
  // record of the chain is missing (see DeckRecords.h).
  void DrawSangseBearingBeamSide(CSkedra* pDom, LONG nSite, const CString& strDeckKey, LONG nType,
                                 LONG nVariant, double dScale, int bCatalogue);
  void DrawSangseBearingBeamFront(CSkedra* pDom, LONG nSite, const CString& strDeckKey, LONG nType,
                                  LONG nVariant, double dScale, int bCatalogue);
  // The connection of strut type nStrut's bracket to a middle pile: a piece of the strut 6H long cut
  // at both ends. The entry draws the civil style for a single strut and for a double strut whose L
  // middle pile nMidPile has its style flag set, else the construction style; both draw the same.
  // Nothing for a strut index outside the list or without the middle-pile type.
  void DrawSangseBracketConnect(CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale);
  void DrawSangseBracketConnectCivil(CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale);
  void DrawSangseBracketConnectConStru(CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale);

  // View nView (0 plan, 1 side view, 2 section across the strut) of U-bolt detail nDetail of site nSite:
  // the strut, the angle on it (large stiffener) or under it (small), the stiffener, the legs with
  // threads and nuts, labels and chains; sizes × dScale, texts in mm; bKeepScale 0 sets the
  // annotation's dimension scale 15·s. Nothing for another view, a detail that is not a U-bolt detail
  // or a missing record.
  void DrawSangseUBolt(CSkedra* pDom, LONG nSite, LONG nView, LONG nDetail, double dScale, int bKeepScale);

  // --- the CIP pile and its cap beam (Members/WallFigures/CipPile.cpp, CipCap.cpp, CipCapRebars.cpp)
  // Wall type nWall (its first part for a mixed entry) with its CIP record, every length × f (the
  // detail sheet passes 1), texts the true sizes. Nothing without the wall, its CIP record, a finite
  // positive diameter or a finite positive f; a tie spacing of 0 or less leaves the ties out; a cover
  // that leaves no room inside leaves the bars out.
  // The pile in plan about the origin: outline (environment 4), tie square (bar layout 0) or circle
  // (layout 1) with the main-bar dots (10), the "C" and "S" marks and the right chain (40).
  void DrawCIP_Plan(CSkedra* pDom, LONG nWall, double f);
  // A length H = 2c + 600f + 14s of the pile from its lower-left corner: outline, the two main bars
  // running the projection past the top and 15 ties (18), the bottom and right chains and the marks (40).
  void DrawCIP_Section(CSkedra* pDom, LONG nWall, double f);
  // The bar shapes of the main bar "C" (straight) and of the tie "S" (closed rectangle for layout 0,
  // closed circle for layout 1) with their size texts, from records made for the drawing.
  void DrawCIPRebar_Main(CSkedra* pDom, LONG nWall);
  void DrawCIPRebar_Tie(CSkedra* pDom, LONG nWall);
  // The cap beam on the piles of wall type nWall, sized by the take-off options of site nSite (cap
  // width and height, the cap bar diameters). Nothing also without the site or a finite positive cap;
  // a cap of width or height not above twice the cover shows its outline without bars.
  // The cross section about the middle of the cap's top face, with the pile below to a break line.
  void DrawCIPCapSide(CSkedra* pDom, LONG nSite, LONG nWall, double f);
  // The longitudinal section and the plan over four pile spacings (S), the chains "C.T.C" + S and
  // the bar marks "1" and "2". Nothing for a spacing that is not finite and positive.
  void DrawCIPCapSection(CSkedra* pDom, LONG nSite, LONG nWall, double f);
  void DrawCIPCapPlan(CSkedra* pDom, LONG nSite, LONG nWall, double f);
  // The bar shapes of the cap main bar "1" and the cap tie "2" and the schedule of both (main bar
  // first), all from MakeCipCapRebars: the catalogue's records are never written.
  void DrawCIPCapRebar_Main(CSkedra* pDom, LONG nSite, LONG nWall);
  void DrawCIPCapRebar_Tie(CSkedra* pDom, LONG nSite, LONG nWall);
  void DrawCIPCAPRebar_BOM(CSkedra* pDom, LONG nSite, LONG nWall);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned

private:
  // One block of the cap, one pile spacing long from the origin; bLast leaves out the tie at the
  // block's far end. Each returns the extent of what it drew.
  CDRect DrawCIPCapSectionOneBlock(CSkedra* pDom, LONG nSite, LONG nWall, double f, CDPoint origin,
                                   int bLast);
  CDRect DrawCIPCapPlan_OneBlock(CSkedra* pDom, LONG nSite, LONG nWall, double f, CDPoint origin, int bLast);
};
