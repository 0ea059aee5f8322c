// CKsarDrawDBData: the figures of the members of the project's catalogue: steel sections of the section
// database, bolts, jacks, corner braces, brackets, strut views and plans, and the two-text leader most
// of them label with. It keeps nothing between calls but its back pointer.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;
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

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
};
