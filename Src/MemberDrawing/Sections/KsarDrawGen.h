// CKsarDrawGen: the elevation and section drawing object: the developed elevation of the walls, the
// cross sections of design sections, earthwork and stage sections and the deck load figures. Its
// position lists hold what one drawing pass measured for the dimension chains drawn after it.
#pragma once

#include "Arrays.h"
#include "Arrays/NumberArrays.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CDBMatBeam;
class CKsarDBDrawStd;
class CSkedra;

class CKsarDrawGen
{
public:
  CKsarDrawGen() = default;
  // The lists own their values, so destruction frees every element.
  virtual ~CKsarDrawGen() = default;
  CKsarDrawGen(const CKsarDrawGen&) = delete;
  CKsarDrawGen& operator=(const CKsarDrawGen&) = delete;

  // One H member in a cross section: view 1 front (lying in the section plane, environment 58, inner
  // flange lines), 256 left side (environment 47) or 4096 right side (environment 40) as its true
  // section with the web along the direction, drawn only when start and end coincide within 0.001.
  // With bLabel, a leader at the middle (front) or the centre (side) carries the label. FALSE for a
  // null section (nothing drawn); TRUE otherwise, also when the view draws nothing.
  int DrawBeam(CSkedra* pDom, CDBMatBeam* pBeam, CDPoint stt, CDPoint end, CDPoint webDir, ULONG nView,
               int bLabel, CString strLabel);

  CKsarDBDrawStd* m_pDBDrawStd = nullptr; // the entry object that made this one, not owned
  CStringArray m_arrKeyRetWall;           // keys of the walls of the development group, in drawing order
  CDoubleArray m_arrDistSidePile;         // developed x (mm) of the side piles of the last pass
  CDoubleArray m_arrDistAnchor;           // developed x (mm) of the earth-anchor heads of the last pass
  double m_dELMaxSoilGroup = 0.0;         // highest wall top of the group (mm); 0 means not set

private:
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
