// CKsarDrawGen: the elevation and section drawing object: the developed elevation of the walls, the
// cross sections of design sections, earthwork and stage sections and the deck load figures. Its
// position lists hold what one drawing pass measured for the dimension chains drawn after it.
#pragma once

#include "Sections/AnalysedWall.h"

#include "Arrays.h"
#include "Arrays/NumberArrays.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

#include <map>
#include <utility>
#include <vector>

class CDBMatBeam;
class CDPointArray;
class CKsarDBRetainingWall;
class CKsarRetainingWallBit;
class CKsarDBDrawStd;
class CKsarObj;
class CKsarTogongDanmyun;
class CSkedra;
class CTwinVectorArray;
class CVectorArray;

// Edge codes of the embossed frames (top has the larger y) and their styles.
inline constexpr ULONG kEmbossEdgeLeft = 10001;
inline constexpr ULONG kEmbossEdgeRight = 10003;
inline constexpr ULONG kEmbossEdgeTop = 10005;
inline constexpr ULONG kEmbossEdgeBottom = 10009;
inline constexpr ULONG kEmbossPlain = 10000;
inline constexpr ULONG kEmbossArcs = 10001;
inline constexpr ULONG kEmbossZigzag = 10003;

class CKsarDrawGen
{
public:
  CKsarDrawGen() = default;
  // The lists own their values, so destruction frees every element.
  virtual ~CKsarDrawGen() = default;
  CKsarDrawGen(const CKsarDrawGen&) = delete;
  CKsarDrawGen& operator=(const CKsarDrawGen&) = delete;

  // The cut length of the diagonal braces (mm): the standard sheets set it from their options before
  // they draw; no figure reads it.
  double m_dBraceCutLength = 3000.0;

  // One H member in a cross section: view 1 front (lying in the section plane, environment 58, inner
  // flange lines), 256 left side (environment 47) or 4096 right side (environment 40) as its true
  // section with the web along the direction, drawn only when start and end coincide within 0.001.
  // With bLabel, a leader at the middle (front) or the centre (side) carries the label. FALSE for a
  // null section (nothing drawn); TRUE otherwise, also when the view draws nothing.
  int DrawBeam(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, CDPoint webDir, ULONG nView,
               int bLabel, CString strLabel);

  // --- embossed frames and the NG mark, drawn straight on the canvas -----------------------------
  // One edge of a frame: the top and bottom edges run from left to right, the left and right edges
  // from the upper end down. Style 10000 is the straight line; 10001 count semicircles bulging
  // outwards; 10003 count teeth as high as their step with the apex at the step's integer half. A
  // count below 1 draws no arcs or teeth; any other style or edge draws nothing.
  void DrawEmbossingLine(CSkedra* pDom, CDPoint& p1, CDPoint& p2, ULONG nEdge, ULONG nStyle, int nCount);
  // The four edges (top, bottom, left, right) on a child in line colour 6: nCountTB along the top
  // and bottom, nCountLR along the sides.
  void DrawEmbossingRect(CSkedra* pDom, CDRect& rect, ULONG nStyle, int nCountTB, int nCountLR);
  void DrawEmbossingRect(CSkedra* pDom, double dLeft, double dRight, double dTop, double dBottom,
                         ULONG nStyle, int nCountTB, int nCountLR);
  // "N.G" at the rectangle's left top in text colour 4 (left set on the canvas), framed by teeth.
  void DrawNG(CSkedra* pDom, CDRect& rect);

  // --- horizontal-stiffener section chains ---------------------------------------------------------
  // Continues the caller's chain (its position and direction) on row nRow with the row's spacings
  // grouped ("%d@%s=%s" for repeated ones) and returns their texts concatenated; with bDraw 0 only
  // the texts.
  void DimDanmyun_HSfiffner(CSkedra* pDom, LONG& nRow, CVectorArray& points, CString& strText, int bDraw);
  // The automatic chain of the lengths from the start on the top side, turned by 90°.
  void DimDanmyun_HSfiffner(CSkedra* pDom, LONG& nRow, CDPoint start, CDoubleArray& lengths, int nUnused);
  // The deck on the developed wall elevation: draws nothing.
  void DrawBokgong_Exp(CSkedra* pDom, LONG nUnused, int bUnused);

  // --- the developed elevation of the wall-key list (Elevation/) --------------------------------
  // Developed coordinates: the walls of m_arrKeyRetWall laid one after another (a key without a wall
  // adds nothing), x = offset + 1000 × the plan distance from the wall's upper start, y the level (mm).
  // Every routine draws nothing without the site; the group only chooses the group top level.
  // The wales (environment 35): per wall, each wale in use of every level as an H member between the
  // feet of its ends on the wall line, single or double, with an H section beside each end that stops
  // more than the reference depth short of the wall's ends. Rebuilds the cut-out rectangles of this
  // drawing (one per member, over the flange width) and empties them when the wale switch is off, so
  // the walls and side piles drawn next are cut only by this drawing's wales.
  void DrawSideWale_Exp(CSkedra* pDom, LONG nGroup);
  // Each wall's segment outlines (environment 7) cut by that wall's rectangles.
  void DrawSoilWall_Exp(CSkedra* pDom, LONG nGroup, int bUnused);
  // "CGRECON" at the middle of the first four points (environment 45); nothing for fewer points.
  void DrawDetailConc_exp(CSkedra* pDom, CDPointArray* pPoints, int nUnused1, LONG nUnused2);
  // With the side-pile switch on: H piles with the wall end (recorded in the side-pile list), sheet
  // piles (recorded), CIP and SCW columns (environments 18, 19) and, on an H-pile wall longer than
  // 4 m, the lagging detail at its middle pile. Each wall's figures are cut by its rectangles. The
  // side-pile list is emptied at every call, switch off included, and ends sorted upward.
  void DrawSidePile_Exp(CSkedra* pDom, LONG nGroup, int bUnused);
  // The supports where they meet the walls, at the developed x of their heads: rakers, earth anchors
  // (environment 38, recorded in the anchor-position list, which is emptied at every call), rock bolts
  // (41) and soil nails (44) whose plan line crosses their wall line.
  void DrawSingleStand_Exp(CSkedra* pDom, LONG nGroup, int bFlag);
  void DrawRaker_Exp(CSkedra* pDom, LONG nGroup, int bUnused);
  void DrawEarthAnchor_Exp(CSkedra* pDom, LONG nGroup);
  void DrawRockBolt_Exp(CSkedra* pDom, LONG nGroup);
  void DrawSoilNail_Exp(CSkedra* pDom, LONG nGroup);
  // Environment 58 on the caller's canvas, then the struts at each of their walls in the list (a
  // double strut as two sections a gap apart) and the tie cables (42) at the first wall they use.
  void DrawDoubleStand_Exp(CSkedra* pDom, LONG nGroup, int bFlag);
  void DrawStrut_Exp(CSkedra* pDom, LONG nGroup, int bUnused);
  void DrawTieCable_Exp(CSkedra* pDom, LONG nGroup);
  // The grouting zones of walls in the list (environment 23): per zone, columns one span wide along
  // its developed boundaries (direct input every span from the start, tangent every pitch with one
  // more after a drawn last column), the top levelled to the higher corner and the bottom to the
  // lower, hatched "KHAT03" for lists of fewer than 10 walls. A zone without its type record, wall,
  // boundaries or a usable spacing draws no columns.
  void DrawGrouting(CSkedra* pDom, LONG nGroup);
  // The grouting texts of the sheet: draws nothing (kept for the callers).
  void DimTextGrouting(CSkedra* pDom, LONG nGroup);
  // The zones' labels and level marks (environment 40): in each zone at least 5 m long, the method,
  // diameter and spacing two thirds up a middle more than 1 m high, and "EL.%.3f m" marks at the
  // corner levels of its boundaries at their end stations; a zone starting where the previous marked
  // one ended does not repeat the marks there.
  void DimGroutingEL(CSkedra* pDom, LONG nGroup, LONG nUnused);
  // At each zone's start a "LEFT" chain through the wall toes, the zone's bottom and top and the wall
  // tops there, and the same "RIGHT" at its end when that lies within 50 of the elevation's end.
  void DimGroutingSide(CSkedra* pDom, LONG nGroup);
  // Each zone's length along the top and, at the leftmost and rightmost zone ends, their heights.
  void DimGrouting(CSkedra* pDom, LONG nGroup);
  // "SIDEPILE": the side-pile spacings in runs ("%d@%s=%s") on row nRow from the elevation's start
  // at the group top level, closed back to the start; nRow + 1 when drawn.
  void DimSidePile_Exp(CSkedra* pDom, LONG nGroup, LONG& nRow);
  // "ANCHOR": the same chain over the anchor-position list; nRow + 1 when drawn.
  void DimAnchor_Exp(CSkedra* pDom, LONG nGroup, LONG& nRow);
  // "흙막이벽" (0, 0, the wall lengths, 0) and "TOTAL" at the highest wall start level; nRow + 2.
  void DimSoilWall_ExpTop(CSkedra* pDom, LONG nGroup, LONG& nRow);
  // The wall names above the walls and each segment's type text at a quarter of its wall.
  void DimTextSoilWall_Exp(CSkedra* pDom, LONG nUnused1, LONG nUnused2, int bTypes, int bNames, int nUnused3);
  // "LEFT" level chains at each wall start but the last of several: the height divided at the wale
  // levels on the wall, the extension below, and on row 1 the whole height; from the second wall on
  // obliqued 30°.
  void DimSoilWale_ExpLeft(CSkedra* pDom, LONG nGroup, LONG nUnused);
  // The chain of the last wall at the end of the elevation; nothing without a wale level on it.
  void DimSoilWale_ExpRight(CSkedra* pDom, LONG nGroup);
  // Level marks at each wall's start corner, top (bTop) or bottom, and at the end of the last wall.
  void DimELSoilWall_Exp(CSkedra* pDom, LONG nUnused, int bTop, LONG nFormat);
  // The one-based number of each wall's first outline point in a circle 500 into the wall, in the
  // middle of dimension row nRow above the group top level; no circle for a wall off the outline.
  void DimTextSoilWallIP_Exp(CSkedra* pDom, LONG nGroup, LONG nRow);
  // The ground line of every wall (environment 6) with "지반선" level marks (environment 40) at its
  // vertices, kept at least 2000 apart across the walls, and a closing mark at the end of the last
  // key's wall. Levels are written by GetStrEL in nFormat.
  void DrawGround_Exp(CSkedra* pDom, LONG nGroup, LONG nFormat);
  // The stratum lines (environment 8) each wall's band cuts from the ground model, built for the
  // drawing (the walls' stored records are not changed), measured from the wall's upper end when the
  // wall before it in the list meets it there. A segment longer than 5.0 m in plan, and the first
  // segment on the first key's wall, gets a mark at its start with the stratum's name; the lines of
  // the last key's wall close with a mark. Nothing beyond 50 wall keys.
  void DrawGroundSoil_Exp(CSkedra* pDom, LONG nGroup, LONG nFormat);
  // The water lines (environment 15) the same way with "지하수", the first and last marks taken per
  // wall (its first and last water line).
  void DrawWater_Exp(CSkedra* pDom, LONG nGroup, LONG nFormat);
  // The "지반선" and "지하수" marks of ground-information record nGroundInfo: along development group
  // nGroup of several, else at the record's own (run, level) points summed from x = 0.
  void DimGroundWaterEL(CSkedra* pDom, LONG nGroundInfo, LONG nGroup, LONG nFormat);
  // The marks of the record's layer lines the same way, named by their soil entries' soil names;
  // a layer without its soil entry has none.
  void DimGroundSoilEL(CSkedra* pDom, LONG nGroundInfo, LONG nGroup, LONG nFormat);

  // --- the earthwork sections (Earthwork/) -------------------------------------------------------
  // The label of earthwork section nIndex, "A - A" for 0 … "Z - Z" for 25, then the small letters
  // and "# - #" for 52 (the section letters of the plan); empty outside 0-52.
  CString GetTextEarthWorkSecNum(LONG nIndex) const;
  // The excavation bottom (designed surface, ground line 5) of earthwork section strKey of site nSite
  // between each pair of facing walls of its wall list, (0, 1), (2, 3) …: the line cut to the inner
  // faces of the two walls (each wall line moved by half its side pile's width), a point repeated
  // later in its row left out. An unpaired last wall or a pair without both side records draws none.
  void DrawTogongSection_LowerSoil(CSkedra* pDom, LONG nSite, const CString& strKey);
  // The bottom line through the points (environment 58). With the site's drain option on, a drain at
  // each end 150 beyond the end point and the line kept between p0.x + 650, joined to the left drain,
  // and q.x − 650 where it stops. Nothing without the site or a point.
  void DrawTogongSection_LowerSoil(CSkedra* pDom, CKsarObj* pSite, CDPointArray& points);

  // Section coordinates of an earthwork section: x (mm) the plan distance from the first wall of its
  // wall list, y the level (mm). Every routine ends silently without the site or the section.
  // Per wall of the list with its side record: the side pile the record names (H or pipe, once) and
  // each segment's material at the section point, CIP on the wall line and the other kinds at the
  // pile's inner face while the wall's first segment is lagging or shotcrete; stores the record's top
  // and toe section points (a wall without its named pile draws nothing and stores none). Then, with
  // bGroundInfo, the seven ground-information lines, and the excavation bottom (environment 58). An
  // empty wall list draws nothing at all.
  void DrawTogongSection(CSkedra* pDom, LONG nSite, const CString& strKey, BOOL bGroundInfo);
  // The chains of the section (environment 40, texts dScaleText times the canvas's height), read from
  // the section points DrawTogongSection stores: per side record its levels from the toe, "LEFT" for
  // the first and for those facing as it does, else "RIGHT"; along the top the span between the first
  // and the last record's tops, or with one record the width of the existing ground (line 4). Then the
  // earth symbols beyond the outer walls and the excavation lifts. A text scale that is 0 or not
  // finite draws nothing.
  void DimTogongSection(CSkedra* pDom, LONG nSite, const CString& strKey, double dScaleText);
  // The boring columns at the first side record's plan point, moved to xLeft, and at the last one's,
  // moved to xRight (with more than one record), their tops at the record's ground level (0: the
  // terrain). The option snapshot's text scale is dScaleText for the call and restored after it.
  void DrawTogongSection_Boring(CSkedra* pDom, LONG nSite, const CString& strKey, double xLeft, double xRight,
                                double dScaleText);
  // Each earthwork area's outline (environment 40) with its quantity text at its centre (58), texts
  // dScaleText times the canvas's height. Nothing without an area or with an unusable text scale.
  void DrawTogongSection_GroundInfoArea(CSkedra* pDom, CKsarTogongDanmyun* pSection, double dScaleText);
  // Ground-information line k (0-3 strata, 4 existing ground, 5 designed surface, 6 ground water) in
  // environment k, each line that has segments.
  void DrawTogongSection_GroundInfo(CSkedra* pDom, LONG nSite, const CString& strKey);
  // Beyond the first wall of the list, from the left end of the existing ground, and beyond the last
  // wall, from its right end: the ground line from the side pile out to 1800 with "CGEARTH" at its
  // middle (environment 45), drawn on the given canvas.
  void DrawMivarBlockTogongTopographic(CSkedra* pDom, CKsarObj* pSite, CKsarTogongDanmyun* pSection);
  // The excavation lifts of each pair of facing walls: the existing ground (line 4) and the designed
  // surface (line 5) cut to the pair's inner faces, then the lift marks between them.
  void DrawClacTypeEarthWork(CSkedra* pDom, LONG nSite, const CString& strKey);
  // Lift lines 60 paper mm wide about the centre of the upper lines, 4 m below their top and every
  // 2 m further while above the bottom of the lower lines, written "4M", then "2M", at both ends;
  // with the site's ordinary quantity basis ("일반수량") only the first. Nothing without a line.
  void DrawClacTypeEarthWork(CSkedra* pDom, CKsarObj* pSite, const CTwinVectorArray* pUpper,
                             const CTwinVectorArray* pLower);

  // --- deck load figures of the calculation workbook (LoadFigures/) -----------------------------
  // Each is laid out at a fixed size (the member 5000 units long, a girder spacing 2000 units wide);
  // the real values appear in the texts. A non-positive or non-finite governing length or spacing
  // draws nothing.
  // The girder's dead load, moving load and trucks: span (m), dead load, 1 girders across the
  // driving direction (five lanes at the span's scale), 0 along it (the two-truck picture).
  void DrawJuhyeungLoad(CSkedra* pDom, double dLength, double dDeadLoad, LONG bPerpendicular);
  // The wheels on one girder through the deck plates with the girder's influence line; spacing (mm).
  void DrawJuhyeungLiveLoad(CSkedra* pDom, double dSpacing);
  // The bearing beam between two side piles: girder spacing (mm), pile spacing (m), dead load in the
  // project's force unit.
  void DrawBearingBeamLoad(CSkedra* pDom, double dGirderSpacing, double dPileSpacing, double dDeadLoad);
  // The wheels across six girders for the largest girder reactions; girder spacing (mm).
  void DrawBearingBeamMaxAxialLoad(CSkedra* pDom, double dGirderSpacing, LONG bPerpendicular);
  // The girder over four supports with the wheels and reactions: three spans (mm), four reactions,
  // the last wheel (mm from the first support), mode 0 one truck, 1 four trucks side by side, any
  // other the girder and its supports. Fewer spans or reactions draw nothing; the arrays are read only.
  void DrawBokgongMidPile_LiveLoad(CSkedra* pDom, const CDoubleArray& spans, const CDoubleArray& reactions,
                                   double dLast, LONG nMode);
  // The deck across the bearing beam on two middle piles: girder and pile spacing (mm), mode 0
  // wheels across the deck, 1 along it.
  void DrawBokgongMidPile_MaxAxialLoad(CSkedra* pDom, double dGirderSpacing, double dPileSpacing, LONG nMode);
  // --- deck section figures (DeckSections/) ----------------------------------------------------
  // The catalogue piece bracket nIndex at the origin with the flange width and name of the section:
  // bolts, the bolt leader, its chains and the name leader. Nothing for a null section or an index
  // outside the catalogue. A bolt of diameter 0 is drawn as M19; the catalogue is not changed.
  void DrawPieceBracket(CSkedra* pDom, LONG nIndex, const CDBMatBeam* pSection);
  // The section of a deck bearing beam centred on the point, bolted to the girder above (hatched
  // flange pockets), on its piece bracket bolted to the pile beside it: under the right half (bMirror
  // 0) or the left half. nBracketId is the "HSteel" row of the bracket's section (−1 the bearing
  // beam's own); with bLabel the leaders with the names. Catalogue mode (bCatalogue) takes the selected
  // main girder and piece bracket and the bearing beam whose index the key holds. Otherwise site nSite
  // (−1 the current one) with design section nDesignSec, whose cross-section must hold a regular deck;
  // the deck of the key and its bearing beam of the same key. Nothing when any is missing. Nothing in
  // the catalogue is written.
  void DrawDanmyeonBokgongBearingBracket(CSkedra* pDom, LONG nDesignSec, const CString& strKey,
                                         LONG nBracketId, CDPoint centre, int bMirror, int bLabel, LONG nSite,
                                         int bCatalogue);
  // The same with the deck and its bearing beam under their own keys.
  void DrawDanmyeonBokgongBearingBracket(CSkedra* pDom, LONG nDesignSec, const CString& strDeckKey,
                                         const CString& strBearingKey, LONG nBracketId, CDPoint centre,
                                         int bMirror, int bLabel, LONG nSite, int bCatalogue);
  // The four U-bolts around the crossing of a middle pile's stiffener and a strut at the centre, their
  // seat angles and, for U-bolt type 1, the cross angles. Nothing without a site, a U-bolt entry, the
  // strut's first section or the stiffener's section.
  void DrawDanmyunVStiff_UBolt(CSkedra* pDom, CDPoint centre, LONG nUnused, LONG nStiffener, LONG nStrut,
                               LONG nUBolt);
  // --- instrument symbols in plan -----------------------------------------------------------------
  // The symbol of instrument type 0-9 centred at the point (mm) in environment 24, its radius R =
  // 100·a at the canvas's scale, turned by b degrees counter-clockwise (type 5 turns only its letter,
  // type 9 never turns). Another type, a site index naming no site (-1: the entry object's site) or a
  // dimension scale that is not positive and finite draws nothing.
  void DrawTelemeterShape(CSkedra* pDom, LONG nType, CDPoint point, double a, double b, LONG nSite);
  // The symbols of the site's instruments whose level key is exactly the key, at their plan positions
  // with their mark sizes, unturned.
  void DrawTelemeter(CSkedra* pDom, const CString& strLevelKey);

  // --- section wall material, detail marks and the drain -----------------------------------------
  // The material of one wall segment cut by a section, between its upper and lower points (mm), in
  // the caller's environment: kind 0 lagging boards 150 high stacked down from the upper point (the
  // last partial board left out), kind 2 one layer of thickness t, kinds 3-5 a band t wide centred on
  // the wall line; other kinds nothing. A non-zero facing puts boards and layer on the −x side.
  void DrawSoilDanmyun_Matrial(CSkedra* pDom, LONG nKind, double t, CDPoint upper, CDPoint lower,
                               int bFacing);
  // "DETAIL-A", "DETAIL-B", … over the design section's detail entries (null entries take no letter):
  // a circle of 15 paper mm (twice that when both kind flags are 1) with a 45° leader, environment 36.
  void DrawDanmyunDetailMark(CSkedra* pDom, LONG nDesignSec);
  // Merges an empty child when the design section has middle piles: nothing is drawn.
  void DrawDanmyunMidPile(CSkedra* pDom, LONG nDesignSec, LONG nUnused, int bUnused);
  // Empty bodies kept for the callers.
  void DrawDanmyun_MidPileStiff(CSkedra* pDom, LONG nUnused, int bUnused);
  void DimTextSoilWale_Exp(CSkedra* pDom, LONG nUnused1, LONG nUnused2);
  void DrawDanmyeonBokgong(CSkedra* pDom, LONG nUnused, int bUnused);
  void DrawDanmyun_DoubleStand(CSkedra* pDom, LONG nUnused1, ULONG nUnused2, int bUnused);
  // The perforated drain with its trench's upper left corner at the point (mm): the Φ250 pipe with
  // its hatched ring (environment 10), the trench open at the top with its gravel bands (45) and,
  // with bLeader, the leader "유공관 Φ250" from the pipe centre (40). Nothing without a site.
  void DrawDanDrain(CSkedra* pDom, CDPoint corner, BOOL bLeader);

  // --- the cross section of a design section: walls, grouting, ground ----------------------------
  // Section coordinates: x (mm) the plan distance from the first side's point, y the level (mm).
  // Every routine ends silently without the site, the design section or its cross section, and
  // passes over a side without its record or wall.
  // Per side: the side pile once (H or pipe, its label once), every wall segment's material at the
  // section point in the environment of its wall kind with one label per kind group, and at the first
  // and the last side the ground line with "CGEARTH". Stores each side's top and toe section points
  // (the one write of a drawing into the model: recomputed the same on every pass), then draws the
  // grouting zones. nPass is handed to the grouting routine.
  void DrawCrossSection_RetainingWall(CSkedra* pDom, LONG nSite, LONG nDesignSec, LONG nPass);
  // The walls the cross sections of this object draw and dimension instead of the laid-out ones, by
  // wall key: the side pile (or, without one, the lowest segment) runs to the analysed tip, and the
  // side's chains end there, with the final excavation the embedment above it. The stored section
  // points stay those of the laid-out wall.
  void SetAnalysedWalls(std::map<CString, CAnalysedWall> walls) { m_mapAnalysedWall = std::move(walls); }
  // The grouting zones of each side's wall as hatched column bands beside the side pile, each zone
  // with its own crossings, diameter and texts (environment 23).
  void DrawCrossSection_Grouting(CSkedra* pDom, LONG nSite, LONG nDesignSec, LONG nUnused);
  // With the site's drain flag: the drain at the left end of the excavation-bottom line with its
  // leader and, for a section of more than one side, at the right end without it (environment 8).
  void DrawCrossSection_LowerSoil(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The boring columns beside the first and the last side at xLeft and xRight (twice xLeft and 20
  // paper mm beyond xRight with the site's rock-line flag), with "CGWELEV" at the wall when the column
  // has ground water.
  void DrawCrossSection_Boring(CSkedra* pDom, LONG nSite, LONG nDesignSec, double xLeft, double xRight);
  // With the site's rock-line flag: beside the first and the last side, a line at the top of every
  // layer of the column from the wall outwards with "%s N=%d" and "EL.%.3f", in the environment of
  // the layer's rock name (연암 13, 경암 14, 풍화암 11, other 9).
  void DrawCrossSection_Rock(CSkedra* pDom, LONG nSite, LONG nDesignSec, double xLeft, double xRight);
  // The struts (highest level first; of equal levels the later stand first) between the faces of the
  // section's sides at their levels, corner struts meeting one side with two thirds of their length,
  // then the tie cables; the regular, corner-left and corner-right struts each alternate their jack
  // side. One "STRUT" leader per section name (struts and tie cables counted apart); a member without
  // its 3-D beam is drawn unlabelled. Stands without their level, member, wale or sides are skipped.
  // Reads the section points the wall routine stores, so it runs after it.
  void DrawCrossSection_DoubleStand(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The single stands in four passes, each in list order: earth anchors, rakers, soil nails, rock
  // bolts. Each starts at its wall's section x (its plan distance from the section's origin) moved by
  // the wall's side-pile half width: anchors, nails and bolts to +x with their direction flag set
  // (−x without), rakers the other way; anchors at their level, the others at their stand's start
  // level. A raker takes its type's angle when the stand gives none. Stands without their level,
  // member, wale, side, wall or catalogue type are skipped.
  void DrawCrossSection_SingleStand(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The horizontal stiffeners (environment 47) at their stands' section positions, H/2 above with
  // beam cardinal point 2 and H/2 below otherwise: an H section in side view, an angle end-on (mirrored
  // with a beta angle), a channel facing away from the end nearer to the cut; other section kinds are
  // only labelled. One "수평보강재" leader per level at its middle stiffener. The section's kind comes
  // from its name on a local copy. Stands without their level, stiffener, section or 3-D beam are
  // skipped.
  void DrawCrossSection_HStiff(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The vertical stiffeners (environment 48) as bands of the section's width between their stands'
  // section points, with one "수직보강재" leader per level that has at least two, at its middle one.
  void DrawCrossSection_VStiff(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The section's utilities (environment 51) at their section points: a pipe of more than two points
  // as lines between its points paired by proximity (worked out on a copy: the stored order stays),
  // a drawn outline as its polyline hatched through its first four distinct corners, a drawn
  // two-point utility as its line hatched against the first other utility sharing one of its ends.
  void DrawCrossSection_Utility(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // --- the deck, middle piles and middle zone on the cross section ---------------------------------
  // The regular deck deckKey as the section cuts it (environments 30 and 28): each bearing beam at
  // its bearing point, one borne by a wall beside the wall (with both leaders when the wall lies on
  // its smaller-x side), one borne by a middle pile once per crossed plan line on either side of the
  // pile; the girders with the nearer end first (at negative x when the reference point lies between
  // the ends); the deck's middle piles. Nothing of the deck when its flag vectors and bearing keys
  // differ in number; a wall-borne beam whose side cannot be found is skipped.
  void DrawCrossSection_RegularLinning(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strDeckKey);
  // One bearing beam cut across with its centre at the point: the H or channel section, the flange
  // compartments (a channel's left one outlined only), the bolts through the girder, the piece bracket
  // on the support's side (nSide 1: the support lies at smaller x) bolted through the support's
  // flange dThick thick; with bLabel the "주형받침보" and "PieceBracket" leaders.
  void DrawCrossSection_BearingBeam(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strDeckKey,
                                    CString strBearingKey, CDPoint centre, double dThick, int bLabel,
                                    int nSide);
  // One main girder in side view between its axis ends (section mm) with its stiffener marks at the
  // catalogue spacing, the deck plates on it with their joints and the labels "주형보 %s" and
  // "복공판 …". A spacing or plate width that is not positive and finite draws no marks or joints.
  void DrawCrossSection_MainGirder(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strDeckKey,
                                   CString strGirderKey, CDPoint first, CDPoint second);
  // Mode 0: the middle piles of the deck strKey; any other mode: the support system's middle piles,
  // then the middle-pile stiffeners (one "수평보강재" leader per level) and bracing of the section,
  // each on the side away from the nearest pile of the whole section (support and deck piles). The
  // stiffeners are drawn once per section, by the support-system call.
  void DrawCrossSection_MidPile(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strKey, LONG nMode);
  // The members the section meets away from the walls, at their stored section positions: struts
  // ("버팀보" on the first drawn), vertical and horizontal stiffeners (one leader each on the first
  // drawn) and middle piles (each with its text).
  void DrawCrossSection_MiddleZone(CSkedra* pDom, LONG nSite, LONG nDesignSec);

  // --- detail sections of one support (the entry object's site) -----------------------------------
  // The detail of stand nStand of the design section: an earth anchor's head or a strut's jack
  // connection; other stand types draw nothing.
  void DrawDetailDanmyeon(CSkedra* pDom, LONG nDesignSec, LONG nStand);
  // The anchor's head cut out by a circle of 55 paper mm with the H section of its type, the break
  // lines and the tendon's break line across the anchor.
  void DrawDetailDanmyeonAnchor(CSkedra* pDom, LONG nDesignSec, LONG nStand);
  // The strut's jack connection to its wale cut out by a circle of 50 paper mm about its point.
  void DrawDetailDanmyeonStrut(CSkedra* pDom, LONG nDesignSec, LONG nStand);
  // The raker detail of detail record nDetail (kind 1) with the H 300×300 section; nothing for an
  // index outside the records.
  void DrawDetailDanmyeonRaker(CSkedra* pDom, LONG nDesignSec, LONG nDetail);

  // The whole cross section on a child, later parts over earlier ones: walls and grouting, the
  // regular decks in record order, the double stands, the single stands, the lower soil, the
  // horizontal and vertical stiffeners, the support system's middle piles with the middle-pile
  // stiffeners and bracing, the utilities when the section shows them, the middle zone. Nothing
  // without the site, the design section or its cross section. Borings and rock are the caller's,
  // placed from the extent drawn.
  void DrawCrossSection(CSkedra* pDom, LONG nSite, LONG nDesignSec);
  // The section's chains in environment 40, read from the section points the drawing stores (so
  // drawn after it): per side, "LEFT" at side 0 and "RIGHT" at the others, the levels of its wall from
  // the toe up on row 4 and the pile's levels from the toe raised by its embedment on row 5 (a span
  // too small to write joins its neighbour, so every tick stays at its level); along the top from the
  // first side at the highest wall top, the horizontal-stiffener spans in runs on row 0, the middle
  // piles (deck and support, one mark per position) on row 1 and the section's length on the next row.
  // Nothing without a side.
  void DimCrossSection(CSkedra* pDom, LONG nSite, LONG nDesignSec);

  // --- where the sections are taken, on the site's plan (environment 40) ------------------------
  // The section-cut mark of design section nDesignSec of the entry object's site, or of every one
  // for a negative index: across the pit from the first side's wall top to the last side's with the
  // line between and the section's name at its middle, or 3500 long at a section meeting one wall.
  // The letter is GetSectionLetter's, the index's number past it. The marks are drawn at twice the
  // inherited dimension scale for fewer than 10 walls, four times for 10-19 and eight times from 20.
  void DrawMakingPlanDanmyeon(CSkedra* pDom, LONG nDesignSec);
  // The cut lines of earthwork sections nFirst up to (not including) nEnd of site nSite, at the
  // inherited scale, between the crossing points of the first and the last wall of each.
  void DrawSliceLineToTogong(CSkedra* pDom, LONG nSite, LONG nFirst, LONG nEnd);

  // --- the analysis-stage sections of an analysed side (Stage/) ---------------------------------
  // Stage coordinates (mm): x across the pit from the analysed wall's line (x = 0), positive into the
  // pit, y the level; the opposite face at 15000 − w (w the side pile's half width), the supports cut
  // at x = 7500. nAna counts the analysed sides of site nSite over its design sections. A stage is
  // step nStep after its order nOrder: nOrder −1 takes every order of the step, nStep −1 counts no
  // step (every support but the user's, no slab or wall). Missing records draw nothing, silently.
  // The wall, the supports and the slabs and walls of the stage, through an entry object of its own
  // made from this one's option snapshot and figure log, with site nSite current.
  void DrawBackAnalysisSection(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder);
  // The analysed wall at x = 0 (environment 58): its side pile once, each segment's material at the
  // section point (CIP and SCW on the wall line, other kinds on the pile's inner flange after a
  // lagging or shotcrete segment), and the ground line (45) from −w to −1800 with "CGEARTH" at −900.
  void DrawBackAnalysisSection_RetainingWall(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder);
  // The supports standing at the stage (environment 58) by their construction-stand type, with the
  // break line (56) at x = 7500; struts, tie cables and girders are cut there. A support removed by a
  // counted removal order is absent; one the model installs by an order stands once that order is
  // counted; a user support only through a counted installing order.
  void DrawBackAnalysisSection_Stand(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder);
  // User support nStand (it has no member) at its depth below the side pile's top, with the first
  // wale of the model's struts and tie cables; nJackSide alternates after a strut. The user anchor's
  // free length is min(4500, its length) and its anchorage the rest, at least 1 mm.
  void DrawBackAnalysisSection_Stand_User(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder,
                                          LONG nStand, LONG& nJackSide);
  // The slabs (to x = 7500) and walls cast by the counted installing orders (environment 4), hatched
  // "KHAT02": from w/2 + g in the stage's own step and w + g for earlier steps (g the back-fill width
  // of a non-merged structure).
  void DrawBackAnalysisSection_SlabWall(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder);
  // The preview of the construction-stage page: the wall, the supports at their stands' depths below
  // the wall top (struts level) and the slabs and walls of the installing step-data records. The
  // lists hold step-data indices (fractions cut): installed records first, removed records second.
  void DrawBackAnalysisPreView(CSkedra* pDom, LONG nSite, LONG nAna, const CDoubleArray& installed,
                               const CDoubleArray& removed);
  // Every support not removed by a kind-2 record of the removed list; a user support only when a
  // kind-2 record of the installed list names it.
  void DrawBackAnalysisPreView_Stand(CSkedra* pDom, LONG nSite, LONG nAna, const CDoubleArray& installed,
                                     const CDoubleArray& removed);
  // The slabs and walls of the installed list in list order, all from w/2 + g (a record listed twice
  // is drawn twice); the removed list is not read.
  void DrawBackAnalysisPreView_SlabWall(CSkedra* pDom, LONG nSite, LONG nAna, const CDoubleArray& installed,
                                        const CDoubleArray& removed);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
  CStringArray m_arrKeyRetWall;           // keys of the walls of the development group, in drawing order
  CDoubleArray m_arrDistSidePile;         // developed x (mm) of the side piles of the last pass
  CDoubleArray m_arrDistAnchor;           // developed x (mm) of the earth-anchor heads of the last pass
  double m_dELMaxSoilGroup = 0.0;         // highest wall top of the group (mm); 0 means not set
  // The cut-out rectangles of the wales of the current drawing, by wall key (developed mm).
  std::map<CString, std::vector<CDRect>> m_mapCutOut;
  std::map<CString, CAnalysedWall> m_mapAnalysedWall; // SetAnalysedWalls

private:
  // Cuts the child by the wall's rectangles of this drawing.
  void TrimByCutOuts(CSkedra& child, const CString& strWallKey) const;
  // The lagging boards between the middle pile and its neighbours inside a circle, with the leader
  // "토류판" on the text child.
  void DrawLaggingDetail(CSkedra* pDom, CSkedra& lagging, CSkedra& text, CDoubleArray& piles,
                         const CKsarRetainingWallBit& bit, const CKsarDBRetainingWall& record,
                         const CDBMatBeam* pSection, double dScaleDim);
  // A spacing chain over sorted positions, titled, from the start and closed back to it.
  void DimPositionChain(CSkedra* pDom, LONG nGroup, LONG& nRow, const CDoubleArray& positions,
                        const CString& strTitle);
  void DrawBeam_Front(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, int bLabel,
                      const CString& strLabel);
  void DrawBeam_Left(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir, int bLabel,
                     const CString& strLabel);
  void DrawBeam_Right(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir, int bLabel,
                      const CString& strLabel);
  // The side view in the environment of its side.
  void DrawBeam_Side(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir, int bLabel,
                     const CString& strLabel, LONG nEnv);
};
