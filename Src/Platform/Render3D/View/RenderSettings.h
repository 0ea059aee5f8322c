// CVxRenderSettings: the render window's settings that the settings pane edits (lights, materials,
// navigation factors, background, scene aids, hover, fast rendering, mouse gestures), with their
// defaults, their valid ranges and their storage in the profile section "Render Settings".
#pragma once

#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

class CWinApp;

// The two mouse-gesture texts the settings pane offers.
inline constexpr const char* kGestureWheelDrag = "휠 클릭 드래그";
inline constexpr const char* kGestureShiftWheelDrag = "쉬프트 + 휠 클릭 드래그";
inline constexpr const char* kGestureCtrlWheelDrag = "컨트롤 + 휠 클릭 드래그";

struct CVxRenderSettings
{
  // Light levels of lights 0 and 1 and material levels (fractions 0-1), shininess (0-128).
  double m_dLightAmbient = 0.3;
  double m_dLightDiffuse = 0.7;
  double m_dLightSpecular = 0.3;
  double m_dMatAmbient = 0.6;
  double m_dMatDiffuse = 0.8;
  double m_dMatSpecular = 0.2;
  double m_dShininess = 32.0;
  // Perspective navigation: the move factor (a walking step is the eye distance times the factor
  // times 100), the rotation in degrees per pixel and the wheel factor (share of the eye distance
  // per wheel notch).
  double m_dPerspMove = 0.001;
  double m_dPerspRotate = 0.5;
  double m_dPerspWheel = 0.1;
  // Lights 0 and 1: on or off and their positions relative to the scene centre (m).
  BOOL m_bUseLight[2] = {TRUE, TRUE};
  CVector m_vLightPos[2] = {CVector(-500.0, -800.0, 1000.0), CVector(700.0, 500.0, 400.0)};
  // The background gradient.
  COLORREF m_clrTop = RGB(38, 56, 96);
  COLORREF m_clrBottom = RGB(176, 192, 216);
  // Scene aids.
  BOOL m_bSphere = TRUE;
  int m_nSphereSlices = 24;
  int m_nSphereStacks = 12;
  BOOL m_bReferenceLine = TRUE;
  // The object-snap marker: size and line width in pixels, colour.
  int m_nOsnapSize = 12;
  int m_nOsnapLineWidth = 2;
  COLORREF m_clrOsnap = RGB(255, 220, 0);
  // Vertex numbers of selected faces and wires: shown or not, text height in pixels, font name.
  BOOL m_bIndexNumber = FALSE;
  int m_nIndexSize = 12;
  CString m_strIndexFont = "Sans";
  // Opacity of the entity under the pointer (0-1).
  double m_dHoverTrans = 0.5;
  BOOL m_bAssistanceLine = FALSE;
  // "Use DblClick of Wheel Button": a middle double-click zooms to all.
  BOOL m_bWheelDblClk = TRUE;
  // While a navigation drag runs, entities smaller than the factor (pixels) are left out.
  BOOL m_bFastRendering = FALSE;
  int m_nFastFactor = 1;
  static constexpr int kMaxFastFactor = 10;
  // Mouse gestures of pan and of rotation (the texts above; never both the plain wheel drag).
  CString m_strPanGesture = kGestureWheelDrag;
  CString m_strRotateGesture = kGestureCtrlWheelDrag;
  // Rotations turn about the centre of the selection.
  BOOL m_bRotateSelected = FALSE;

  // Puts every value into its valid range (the nearest valid value; a non-finite number or an
  // unknown gesture text takes the default).
  void Clamp();
  // Reads every entry of "Render Settings"; a missing or unreadable entry keeps the current value;
  // then Clamp. Writes every value, numbers with round-trip precision; FALSE when a write failed.
  void Load(CWinApp& app);
  BOOL Save(CWinApp& app) const;

  static const char* const kSection;
};
