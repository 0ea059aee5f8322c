// CKsarDrawMaterial: the outline of one rolled steel member (H section, channel, angle, steel pipe,
// sheet pile, plate) in plan between two points, standing vertically, or as its true section. Sizes
// come from the section record (mm); points are canvas millimetres. A null record draws nothing.
#pragma once

#include "Types.h"
#include "Values/DPoint.h"

class CDBMatBeam;
class CDBMatOBeam;
class CDBMatPlate;
class CDBMatSheetPile;
class CKsarDBDrawStd;
class CSkedra;

class CKsarDrawMaterial
{
public:
  CKsarDrawMaterial() = default;
  CKsarDrawMaterial(const CKsarDrawMaterial&) = default;
  CKsarDrawMaterial& operator=(const CKsarDrawMaterial&) = default;
  virtual ~CKsarDrawMaterial() = default;

  // --- plans ------------------------------------------------------------------------------------
  // Any beam in plan by its type: H (environment 58, square ends), angle, channel; I sections and H
  // piles draw nothing.
  void DrawBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, LONG nView);
  // An H member in plan. View 0: in the member's frame, the cut directions relative to its axis ((0, 1)
  // square), outline and web lines. Other views: in canvas coordinates, the cut directions canvas
  // directions, the flange edges at ±B/2 and, for view 1, the inner flange lines. A cut parallel to
  // the member is taken as a square cut. Environment: style flag set: kind 0 → 35, 1 → 47; else the
  // plain-layer flag → 58.
  void DrawHBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, LONG nView, CDPoint sttCut,
                       CDPoint endCut, int bPlainLayer, int bStyle, LONG nStyleKind);
  // A channel in plan with square ends: view 0 flange width across, view 1 depth across; other views
  // nothing. Environment: layer flag 0 → 58; else second flag 0 → 47.
  void DrawCBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, LONG nView, int bLayer,
                       LONG nLayer2);
  // An angle in plan, the second leg across. Environment: layer flag 0 → 58; else kind 0 → 47, 1 → 34.
  void DrawLBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, int bLayer,
                       LONG nLayerKind);
  // The flange edges of an H member in plan with cut ends; a cut parallel to the member is square.
  void DrawBearingBeam_Plane(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, CDPoint sttCut,
                             CDPoint endCut);

  // --- standing members (always hanging down from the top point, length |second − top|) -------------
  // View 0 flange face with the web lines (environment 59), view 1 the depth with the inner flange
  // faces; other views nothing. Environment: style flag → 31; else plain-layer flag → 58.
  void DrawHBeam_Vert(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint top, CDPoint second, LONG nView,
                      int bPlainLayer, int bStyle);
  // Environment 20; the section height across in view 0, the section width in any other.
  void DrawSheetHBeam_Vert(CSkedra* pDom, CDBMatSheetPile* pPile, CDPoint top, CDPoint second, LONG nView);
  // In the caller's environment; view 0 closed outline, view 1 the side, top and bottom lines; other
  // views nothing.
  void DrawOBeam_Vert(CSkedra* pDom, CDBMatOBeam* pPipe, CDPoint top, CDPoint second, LONG nView);
  // A side pile seen from the side (view 1) on the side piles' layer (environment 10): by its H section
  // for the pile kind kSidePileH, by its pipe for kSidePilePipe, nothing for another kind.
  void DrawSidePile_Vert(CSkedra* pDom, LONG nPileKind, CDBMatBeam* pBeam, CDBMatOBeam* pPipe, CDPoint top,
                         CDPoint toe);

  // --- true sections and end views -----------------------------------------------------------------
  // The H section with its root arcs, web along the direction (a zero direction counts as angle 0, +x).
  void DrawHBeam_Section(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint webDir);
  // The channel, flange tips along the direction. A record without sizes is read again by its name into
  // a local record; the caller's record and the catalogue stay as they are.
  void DrawCBeam_Section(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint flangeDir);
  // The angle of a horizontal stiffener end-on (environment 47), mirrored about its centre line with
  // bMirror; the second point is not read.
  void DrawLBeam_HStiffnerFront(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint centre, CDPoint second,
                                int bMirror);
  // The angle of a vertical stiffener end-on (environment 48), heel at the point, turned by the direction.
  void DrawLBeam_VStiffnerFront(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint heel, CDPoint direction);
  // The plate face: width B, height H (its first size) about the centre.
  void DrawPlate_Section(CSkedra* pDom, CDBMatPlate* pPlate, CDPoint centre);
  // The plate edge: thickness across, height H.
  void DrawPlate_Side(CSkedra* pDom, CDBMatPlate* pPlate, CDPoint centre);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
