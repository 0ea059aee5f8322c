// The input pages' calls into the drawing library: each call has the arguments the drawing entry
// object takes; calls whose figures the library does not draw yet draw nothing. A test log, when one
// is set, gets one line per call (name, numbers, texts), so tests see what a page asked for.
#pragma once

#include "SeamLog.h"

#include "Sections/AnalysedWall.h"

#include "String.h"
#include "Types.h"

#include <map>
#include <vector>

class CDoubleArray;
class CDPoint;
class CDPointArray;
class CDRect;
class CKsarDataStd;
class CKsarDBDataStd;
class CSkedra;
class CPelmoOptionStd;
class CVxRenderWnd;

using CDrawingEntryCall = CSeamCall;

namespace drawing_entry
{
// Null (the default): calls are not recorded. The log is not owned.
void SetTestLog(std::vector<CDrawingEntryCall>* pLog);

// The project's members of a site drawn into the preview manager of the render window (a drawing
// entry object for option, data and site with the flags 1, 0, 1, then its Draw3D(0)); the window's
// model manager is left as it is. Nothing but the log for a null window.
void Draw3D(const CPelmoOptionStd* pOption, CKsarDataStd* pData, LONG nSite, CVxRenderWnd* pRenderWnd);
// A catalogue section's dimensioned figure into a child of the canvas, merged back (a drawing entry
// object for option, data and catalogue, site -1, flags 1, 0, 1): kind 0 and 1 an H-section of
// "HSteel" or "HSteelPile" at a tenth of the canvas's dimension scale, 2 and 3 an equal or unequal
// angle, 4 a channel; nRow is the table row. Another kind or a null canvas draws nothing.
void DrawCatalogueSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                          CSkedra* pCanvas, int nKind, LONG nRow);

// The dimensioned catalogue figures of the type pages' section lists and the material-database page,
// each through a drawing entry object as above, into the canvas (nothing for a null canvas); nRow is
// the table row ("Field1").
// Table 0 "HSteel", 1 "HSteelPile", the dimension scale from the figure's size.
void DrawDataBaseHSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nTable, LONG nRow);
// "ISteel".
void DrawDataBaseISteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow);
// Table 0 "EqualAngles", 1 "UnequalAngles".
void DrawDataBaseLSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nTable, LONG nRow);
// "Channels".
void DrawDataBaseCSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow);
// A steel shape of given dimensions (mm) as the add-section popup previews it, through a drawing
// entry object as above: shape kind 2 the I figure, 3 and 4 the angle (H the vertical leg, t1 its
// thickness), 5 the channel, any other kind the H figure; nothing unless the figure's main dimensions
// are all non-zero (H, B, t1 and, but for angles, t2), so nothing for pipes.
void DrawSteelShape(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, int nShapeKind, double H, double B, double t1, double t2, double r1,
                    double r2);
// "SheetPile".
void DrawSheetPile(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                   LONG nRow);
// Table 0 "SteelPile", 1 "HighSteelPile".
void DrawDataBaseOSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow, LONG nTable);
// A box-type sheet-pile wall (box type 1-3, row nRow of its table) from start to end along the unit
// direction, flags 0, 0: the drawing library's DrawSheetPileAnthorType.
void DrawSheetPileAnthorType(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, LONG nBoxType, LONG nRow, const CDPoint& start,
                             const CDPoint& end, const CDPoint& dir);
// One side of a wall in plan, from start to end along the unit direction, through a drawing entry
// object as above: the drawing library's DrawSoilWallPlan with an empty pile list and the same
// further arguments (nKind 0 a single wall type nIndex).
void DrawSoilWallPlan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas, LONG nKind, LONG nIndex, const CDPoint& start, const CDPoint& end,
                      const CDPoint& dir, int bDetail, double dScale, int nOpt1, LONG nOpt2, int nOpt3,
                      int nOpt4, int nOpt5, LONG nMember);
// The section detail of wall type nIndex at the point with strut type 0, scale 1.0, flag 0, and the
// wall's pictorial figure at the scale, flags 0, 0, 0, 0.0: the drawing library's figures.
void DrawSangseSoilWallSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                               CSkedra* pCanvas, LONG nIndex, const CDPoint& at);
void DrawExcelSoilWall(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nIndex, double dScale);
// The detail sheet of wale support bracket nBracket at factor dScale with bKeepScale: the drawing
// library's DrawSanseBogeoli.
void DrawSanseBogeoli(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas, LONG nBracket, double dScale, int bKeepScale);
// The strut type nStrut in plan between two wale (with bWall: wall) lines of the points, from start
// at dAngle degrees to the first line, through a drawing entry object as above (site −1): the
// drawing library's DrawPlan_Strut with the same arguments. Nothing for a null canvas.
void DrawPlan_Strut(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, const CDPointArray& points, const CDPoint& start, double dAngle,
                    LONG nStrut, LONG nMidPile, LONG nJackEnd, int bSimplified, int nUnused1,
                    const CDPoint& end, int bWall, int nUnused2);
// The shop detail of strut type nStrut's fabricated end (figure 0 the piece, any other the end with the
// rib cutting plan): the drawing library's DrawSangseStrutMaking. Returns the outlines' extent.
CDRect DrawSangseStrutMaking(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, LONG nStrut, LONG nIndex2, LONG nFigure, double dScale,
                             int bKeepScale);
// The prop-beam reinforcement of strut type nStrut in plan: DrawSangsePropBeamReinforce_Plan. Returns the
// strut plan's extent.
CDRect DrawSangsePropBeamReinforce_Plan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                        CSkedra* pCanvas, LONG nStrut, LONG nPlanIndex, LONG nIndex3,
                                        double dScale);
// The jack-to-wale connection of strut type nStrut on single or double wales (view 0 section, 1 plan):
// DrawSangseJackConnectSingleWale / DoubleWale with the strut's own section for the wales. Returns the
// members' extent; the section writes the left wale's centre into centre.
CDRect DrawSangseJackConnectSingleWale(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                       CSkedra* pCanvas, LONG nStrut, LONG nView, CDPoint& centre, double dScale,
                                       int bCompact, int bShort, int bInset);
CDRect DrawSangseJackConnectDoubleWale(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                       CSkedra* pCanvas, LONG nStrut, LONG nView, CDPoint& centre, double dScale,
                                       int bCompact, int bShort, int bInset);
// Figure nView (0-4) of corner-brace type nHwata at full size (bDouble for a double wedge):
// DrawSangseHwataConnect with scale 1 and keep 0.
void DrawSangseHwataConnect(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nHwata, int bDouble, LONG nView);
// The material table of corner-brace type nHwata: DrawBMTableHwata_Input.
void DrawBMTableHwata_Input(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nHwata, int bDouble);
// The fixed bolt figure: base point (0, 0), index 0, the points (100, 0) and (-100, 0), the direction
// (0, 1), diameter 20.0, 0.0 and scale 1.0.
void DrawBolt(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas);

// The anchor, tie cable, rock bolt and soil nail figures of the type pages' previews, each into the canvas
// with the routine's fixed arguments (each call is also logged for the tests).
// Earth anchor type nAnchor in side view at the point, with the bond, free and extra lengths (mm)
// and the flags 1, 1, 800.0, 1, 300.0, 0, 0, 0, 0, no section.
void DrawAnchorSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, double x, double y, LONG nAnchor, double dBond, double dFree,
                    double dExtra);
// The anchor seat detail sheet.
void DrawSangseAnchorNaeha(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas);
// The strand sections A-A, B-B, C-C at the scale, flags 0, 0.
void DrawSangseAnchorSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, double dScale);
// The head plate detail of the wale arrangement for type nAnchor, scale 1.5, flag 0.
void DrawSangseAnchorPlate(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nWaleType, LONG nAnchor);
// Tie cable type nTie in side view at the point, with the arguments 3, 3, 5000.0, 0, 1, 1.0, 0, 0.
void DrawTieFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                  double x, double y, LONG nTie);
// The plan detail sheet of tie cable type nTie at the point, with the arguments 3, 3, 5000.0, 1.0, 0.
void DrawTiePlanSangse(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, double x, double y, LONG nTie);
// The rock bolt detail sheet of type nRockBolt with the arguments 27, 0, 1.0, 0.
void DrawSangseRockBolt(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRockBolt);
// Soil nail type nNail in side view at the point with its angle (degrees) and the drawn length (mm),
// flags 0, 1, 1, 0, 0.
void DrawSoilNailFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nNail, double x, double y, double dAngle, double dLength);
// The soil nail socket detail sheet at scale 1.0, flag 0.
void DrawSangseSocket(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas);

// The raker figures of the raker type page: step nStep (0, 1, 2) of the construction sequence of
// raker type nRaker on raker base nBase at scale 1.0, flag 0, on the wall section H-300x300x10x15
// (logged with the page's section id 26).
void DrawSangseRakerSigong(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nRaker, LONG nBase, LONG nStep);
// Detail A (0) or B (1) of the raker on its base, with 26, scale 2.0, flag 0.
void DrawSangseRakerDetail(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nRaker, LONG nBase, LONG nDetail);
// The quantity table of raker type nIndex (kind 0) or raker base nIndex (kind 1).
void DrawBMTableRaker_Input(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nIndex, LONG nKind);

// The joint views of the joint type page: the splice of the welded (nJointKind 0) or
// bolted (1) joint type nIndex, scale 1.0, flag 0; side view, front view, section and 3-D view.
void DrawSangseJointBeamSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, LONG nJointKind, LONG nIndex);
void DrawSangseJointBeamFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                              CSkedra* pCanvas, LONG nJointKind, LONG nIndex);
void DrawSangseJointSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nJointKind, LONG nIndex);
void DrawSangseJoint3D(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nJointKind, LONG nIndex);

// The middle-pile and deck figures of the type pages' previews, each into the canvas with the
// routine's fixed arguments (the deck figures in catalogue mode: the catalogue's current types).
// View nView (0-3) of middle-pile type nMidPile through a waterproofed base slab at the scale;
// nKind 1 the support system's middle piles, 2 the deck's.
void DrawSangseMidPileWater(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nMidPile, LONG nView, double dScale, LONG nFlag, LONG nKind);
// The bearing beam in side or front view on the outer (nSide 0) or inner (1) deck side, scale 1.0,
// the types taken from the catalogue's current indexes (last argument 1).
void DrawSangseBearingBeamSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                               CSkedra* pCanvas, LONG nSide);
void DrawSangseBearingBeamFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                CSkedra* pCanvas, LONG nSide);
// The girder bracing detail of the first angle, scale 1.0, the current types (last argument 1).
void DrawSangseJuhyungBracing(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                              CSkedra* pCanvas);
// View nView (0, 1) of piece-bracket type nBracket on the column of section nColumnSectionId
// ("HSteel" Field1; 0 draws no column), scale 1.0, flag 0.
void DrawSangsePieceBracket(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nColumnSectionId, LONG nBracket, LONG nView);
// The earthwork section of the key into the canvas: its earthwork areas, the section (with its
// ground-information lines when nNoQuantity is 1: the site has no quantity object), its dimensions,
// then its borings 3000 mm beyond the canvas extent on both sides, all at text scale 1.0. Nothing
// without the canvas, the site or the section.
void DrawTogongSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nSite, const CString& strKey, LONG nNoQuantity);

// The analysis-section page's figures of design section nSection of site nSite, through a drawing
// entry object for option and data (flags 1, 0, 1) with environment 40 on the canvas. The cross
// section: DrawCrossSection and DimCrossSection, then the borings from 1500 left of the drawing to
// 3000 right of it (5000 with bRock) and, with bRock, the rock lines to 3000 right of it.
// analysedWalls (by wall key) gives walls drawn and dimensioned as analysed (SetAnalysedWalls).
void DrawAnalysisCrossSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                              LONG nSite, LONG nSection, int bRock,
                              const std::map<CString, CAnalysedWall>& analysedWalls = {});
// The location plan: every wall of the site (the simple outline above 30 walls, else the wall with
// environment 58 and its wales) at the first support level, the middle piles and the section's cut
// marks.
void DrawAnalysisLocationPlan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                              LONG nSite, LONG nSection);

// The analysis-stage section of analysed side nAna of site nSite after order nOrder of step nStep
// (−1, −1: the end of excavation; order −1: the whole step), through a drawing entry object for option
// and data with site nSite current (flags 1, 0, 1).
void DrawBackAnalysisSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                             LONG nSite, LONG nAna, LONG nStep, LONG nOrder);
// The construction-stage page's preview of the side: the works of the installed and removed lists of
// step-data indices (the lists are read only).
void DrawBackAnalysisPreView(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                             LONG nSite, LONG nAna, const CDoubleArray& installed,
                             const CDoubleArray& removed);
// The boring columns of design section nSection of site nSite between dLeft and dRight (mm), through
// a drawing entry object for option and data (flags 1, 0, 1): the columns beside a result figure.
void DrawCrossSectionBoring(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas, LONG nSite,
                            LONG nSection, double dLeft, double dRight);
} // namespace drawing_entry
