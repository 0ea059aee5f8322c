// CKsarDBDrawStd: the drawing entry object. A caller builds one for one drawing operation with the
// option object, the data root, the member-database root, the site index and three flags; it owns the
// seven drawing objects of the library and draws through its own snapshot of the option object, so
// entry objects never see each other's settings. It also holds the dimension and label helpers that
// the plans and sections share.
#pragma once

#include "Entry/PlanContext.h"
#include "PelmoOptionStd.h"
#include "Sections/DBMatBeam.h"
#include "Worker/ThreadWork.h"

#include "String.h"
#include "Types.h"

#include <memory>

class CDoubleArray;
class CDPoint;
class CDPointArray;
class CDrawKsarDBGeneral;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarDBDefault;
class CKsarDBHwata;
class CKsarDBPieceBracket;
class CKsarDBUBolt;
class CKsarDrawDBData;
class CKsarDrawDoubleStand;
class CKsarDrawGen;
class CKsarDrawMaterial;
class CKsarDrawSingleStand;
class CKsarDrawSoilWall;
class CKsarFigureCallLog;
class CKsarLine;
class CKsarObj;
class CKsarStrut;
class CSkedra;
class CVector;
class CVectorArray;
class CVxManage;
class CVxRenderWnd;

class CKsarDBDrawStd : public CThreadWork
{
public:
  // No option object (the default one), no roots, site 0, flags 1, 0, 1.
  CKsarDBDrawStd();
  // The member-database root is the data root's own (none without a data root). A null option object
  // gives the default one; the object is copied, the caller's is never read again.
  CKsarDBDrawStd(const CPelmoOptionStd* pOption, CKsarDataStd* pData, LONG nObj, int bFirst,
                 int bSimpleSupport, int bBoltDetail);
  CKsarDBDrawStd(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDBData, LONG nObj,
                 int bFirst, int bSimpleSupport, int bBoltDetail);
  // Deletes the drawing objects in the order they were made.
  ~CKsarDBDrawStd() override;
  CKsarDBDrawStd(const CKsarDBDrawStd&) = delete;
  CKsarDBDrawStd& operator=(const CKsarDBDrawStd&) = delete;

  // Creates the seven drawing objects and then gives each this object as its back pointer. The
  // constructors call it; a second call replaces the objects.
  void SetStd();
  // Deletes the drawing objects (the destructor's part); the pointers become null.
  void DeleteMember();

  // Runs Draw3D(1) and returns 0; no caller starts the worker thread.
  UINT DoWork() override;

  // --- 3-D support preview (lengths in millimetres) --------------------------------------------------
  // Rebuilds the support model of the current site in m_pManage under the wait cursor (restored also
  // when an exception leaves it): the manager's RemoveAllData with the flag, the window's display
  // lists dropped, then the horizontal bracing, with progress posted on the way. Nothing without a
  // manager, or when m_pManage is the render window's own model manager, which holds the project's
  // members and must never be emptied: the preview belongs in the window's preview manager.
  void Draw3D(int nFlag);
  // One beam per horizontal bracing in use with a section, per support level of the site, named
  // "브레이싱/지보단수<n>/수평브레이싱2" with the level's number, its second number the level's index.
  void Draw3DHBracing();
  // Shows only the beams of one layer number (property 102 of the render window); other entities keep
  // their state. Nothing without a manager or a window.
  void Draw3DShowOnLayer(LONG nLayer);
  // Exported and without effect.
  void Draw3DBearingBeam() {}
  void Draw3DMidStiffner() {}

  // --- member solids in m_pManage (the preview manager: lengths in millimetres) -----------------------
  // Colours are colour values (red in the low byte); names are filed under their '/'-separated layer
  // path. Each returns 1 when built and 0 otherwise, leaving what was made before a failure in place.
  // One beam of the section from start to end: the section's profile for H, channel and angle
  // sections (none for I, U and H-pile sections), the orientation's x and y as its turn, the two
  // numbers (the second the layer), the user data, transparency and colour. 0 without a section.
  int MakeBeam(CDBMatBeam* pSection, CVector vStt, CVector vEnd, CVector vOrient, COLORREF colour,
               double dTrans, CString strName, LONG n1, LONG n2, LONG nUser1, LONG nUser2, int nFlag);
  // A plate of width × length around the centre, its length along the direction and its width
  // across it horizontally, rising by the thickness from the centre.
  int MakePlate(CVector vCentre, CVector vDir, double dWidth, double dLength, double dThick, COLORREF colour,
                double dTrans, CString strName);
  // A grey deck plate with its first corner at the origin, length along the direction, width across.
  int MakeBokgongPlate(CVector vOrigin, CVector vDir, double dWidth, double dLength, double dThick,
                       CString strName);
  // The end plate of the member from the first to the second point, at the first point (bAtFirst)
  // or the second, facing along the member and reaching the thickness inwards; its width lies towards
  // the third point (across the member horizontally when the third point gives no direction).
  int MakeTopOfPlate(CVector v1, CVector v2, CVector v3, double dWidth, double dHeight, double dThick,
                     CString strName, COLORREF colour, int bAtFirst);
  // A round end piece of the length and diameter at the first point (bAtFirst) or the second,
  // reaching towards the other.
  int MakeTopOfBeam(CVector v1, CVector v2, double dLength, double dDiameter, CString strName,
                    COLORREF colour, int bAtFirst);
  // A bearing beam along the first two points, the third point's x and y as the sections' turn: kind
  // 256 two beams side by side, kind 4096 one; any other kind builds nothing and gives 1. Without a
  // manager or a site it says so in a message box and gives 0; a beam that cannot be made is reported
  // as well.
  int MakeBearingBeam(CDBMatBeam* pSection, CVector v1, CVector v2, CVector v3, COLORREF colour, LONG n1,
                      LONG n2, CString strName, DWORD nKind);
  // A piece bracket hanging from the first point towards the second: its top plate (the bracket
  // section's width and depth, the record's top-plate thickness, turned along the third point's
  // direction) and below it the stub of the section, dStubLength long (the record's body length when
  // not positive). dPlateGap lowers both below the first point.
  int MakePicecBracket(CKsarDBPieceBracket* pBracket, CDBMatBeam* pSection, CVector v1, CVector v2,
                       CVector v3, double dPlateGap, COLORREF colour, double dStubLength, CString strName);
  // A strut from start to end (metres, drawn in millimetres): kind 16 a rolled beam in green, kind 256
  // a round pipe of the strut's pipe diameter. 1 when the solid was made.
  int Draw3DStrutEtt(LONG n1, LONG n2, DWORD nKind, CKsarStrut* pStrut, CVector vStt, CVector vEnd, int nFlag,
                     double dSize1, double dSize2, double dSize3, CString strName);
  // A screw jack between the first two points by the low 16 bits of the kind: 1 against a plate
  // (nothing is built, 0), 16 between two beams; any other kind 0. 0 also without the data root's
  // catalogue.
  int Draw3DJack(DWORD nKind, CVector v1, CVector v2, CVector v3, double dSize1, double dSize2,
                 CString strName, LONG n1, LONG n2);
  // The jack as coaxial pieces: from each end (after an end piece of 5 chosen by the high 16 bits of
  // the kind: 16 a plate, 256 a round piece) three pieces of 0.3, 0.15 and 0.05 of the length between
  // the ends less 30, each 0.7 times as thick as the one before, starting at half the two sizes. 0,
  // nothing built, when the points are 30 or less apart.
  int Draw3DJackToBeam(DWORD nKind, CVector v1, CVector v2, CVector v3, double dSize1, double dSize2,
                       CString strName, LONG n1, LONG n2);
  // Builds nothing; 0.
  int Draw3DJackToPlate(DWORD nKind, CVector v1, CVector v2, CVector v3, double dSize1, double dSize2,
                        CString strName, LONG n1, LONG n2);
  // The width of a piece bracket between two beams: 0.0 (no bracket is modelled).
  double Draw3DPieceBracket(LONG n1, LONG n2, CVector v1, CVector v2, double dSize);
  // A corner-brace wedge on the wale between where the lines through the two points along their
  // directions meet it (plan points lifted onto the wale): a right-angled block rising towards the
  // corner's side at the record's angle from the wale, its right angle at the first end (bApexAtFirst)
  // or the second, dSize high. Gives the distance between the ends and the ends. A missing record, a
  // missing meeting or a refused plate is shown in a message box and gives 0.
  int MakeHwata(CKsarDBHwata* pHwata, CDPoint corner, CKsarLine& wale, CVector vDir1, CDPoint pt1,
                CVector vDir2, CDPoint pt2, double dSize, int bApexAtFirst, COLORREF colour, CString strName,
                double& dLength, CVector& vEnd1, CVector& vEnd2);
  // A corner-brace wedge between two sides at the corner: each side leaves the corner at its own
  // line's plan angle plus the record's angle and ends on its opposite line (side 1: lines 1 and 2,
  // side 2: lines 3 and 4); the wedge joins the corner point and both ends, the side with the larger
  // angle between its lines first, dSize high. 1 without building when a side meets nothing.
  int MakeHwata(CKsarDBHwata* pHwata, CVector vCorner, CDPoint corner, CKsarLine& line1, CKsarLine& line2,
                CKsarLine& line3, CKsarLine& line4, double dSize, COLORREF colour, CString strName);
  // U-bolt rods to a pillar from each first point to the matching second point (metres, drawn in
  // millimetres) and, with two or more rods, the connecting angle from the first rod to the last, a
  // tenth drawn in at each end, half its size above the rods (host kind bit 0x1000) or below them
  // (bit 0x100). 0 for missing or unequal point lists or a record without its sections.
  int MakeUBoltPillarBeam(CKsarDBUBolt* pUBolt, DWORD nKind, CVectorArray& arrFirst, CVectorArray& arrSecond,
                          CString strName);
  // The two U-bolt ties of a member to a connecting beam, one per point pair: rods (record kind 0)
  // or short angles of a fifth of the pair's distance (kind 1), moved by half the rod's or angle's
  // size, down for host kind bit 0x1000 and up otherwise. 0 without a record, a kind, the points or
  // the record's sections, and for any other record kind.
  int MakeUBoltConnectBeam(CKsarDBUBolt* pUBolt, DWORD nKind, CVector* pFirst, CVector* pSecond,
                           CString strName);

  // The current site (GetTempObj of the data root for m_nObj), or null, also without a data root.
  CKsarObj* GetSite() const;
  // The member catalogue of the member-database root, or null.
  CKsarDBDefault* GetDBDefault() const;
  // The rolled sections of the catalogue's section database in a local record (see DetailSection.h).
  CDBMatBeam DetailSectionById(const char* table, LONG nID) const;
  CDBMatBeam DetailSectionByName(LONG nKind, const CString& strName) const;

  // The empty result table of one deck check on the canvas: four columns with their headings (the
  // stress unit by the project's unit system), the title above and a shaded outline. Kind 0/1
  // stresses and deflection, 2 bolts, 3 bearing capacity; mode 0 the section check, 1 the kind's own
  // check; a large-scale flag gives the dimension scale 150, else 20. Nothing for a site, design
  // section or deck the project lacks.
  void DrawBokgongCalcResultTable(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strDeckKey, LONG nKind,
                                  LONG nMode, LONG bLargeScale);

  // --- dimension and label helpers (all lengths in the unit of the points) ---------------------------
  // Sorts the row in place (by y for a row running straight up or down, else by x) and returns the
  // side of its chain, "TOP" or "BOTTOM", for the excavation direction; the angle (degrees) is that of
  // the sorted row. Fewer than two points: an empty text, nothing changed.
  CString GetDimDirection(CVectorArray* pPoints, CVector vDir, double& dAngle);
  // The side of a single direction: "BOTTOM" (side 1) or, for an angle in (90, 270], "TOP" (side -1)
  // with dAngle set to the direction's angle − 180; otherwise dAngle is left as given.
  CString GetDimDirection(CVector& vDir, LONG& nSide, double& dAngle);
  // The spacings of the row as (length, count) groups, lengths rounded half up at 3 decimals, zero
  // spacings left out; with bMerge, neighbouring equal lengths are counted together. The groups are
  // the list's own copies; its earlier elements are deleted.
  void GetSameValueCnt(CVectorArray* pPoints, CDPointArray* pGroups, int bMerge);
  // The same grouping for a list of values (every value, unrounded).
  void GetSamedArrValueCnt(CDoubleArray* pValues, CDPointArray* pGroups, int bMerge);
  // "EL.%.3f" (form 0), "EL.:%.3f" (1), "EL.=%.3f" (2) of the level; empty for any other form.
  CString GetStrEL(double dEL, LONG nForm);
  // Turns the canvas so that the line from the site's first reference point to its second lies along
  // +x, about the first. Nothing without a site, with an unset reference or one beyond the site's list.
  void RotatePlane(CSkedra* pDom);
  // The circle of radius dR touching the base circle (centre base, radius dR0) from outside where the
  // line toward the point meets it, shifted along the offset direction; writes the centre and draws
  // the circle, hatched in 12 sectors ("KHAT04", scale 500) with bHatch. A negative root (the radii
  // give no circle) draws nothing and leaves the centre argument.
  void DrawCircleByTangent(CSkedra* pDom, CDPoint base, CDPoint toward, CDPoint offsetDir, double dR0,
                           double dR, CDPoint& centre, int bHatch);

  CKsarDataStd* m_pDataStd = nullptr;     // the project data root, not owned
  CKsarDBDataStd* m_pDBDataStd = nullptr; // the member-database root, not owned

  std::unique_ptr<CDrawKsarDBGeneral> m_pDrawDBGeneral;
  std::unique_ptr<CKsarDrawGen> m_pDrawGen;
  std::unique_ptr<CKsarDrawDBData> m_pDrawDBData;
  std::unique_ptr<CKsarDrawSoilWall> m_pDrawSoilWall;
  std::unique_ptr<CKsarDrawSingleStand> m_pDrawSingleStand;
  std::unique_ptr<CKsarDrawDoubleStand> m_pDrawDoubleStand;
  std::unique_ptr<CKsarDrawMaterial> m_pDrawMaterial;

  LONG m_nObj = 0;                      // index of the current site; -1 none
  int m_bFirstFlag = 1;                 // stored, read by nothing
  int m_bSimpleSupport = 0;             // 1: struts and tie cables in their simplified figures
  int m_bBoltDetail = 1;                // 1: bolts with their full outline, 0: as symbols
  int m_bStandardSection = 0;           // 1 in the standard sheets' cross sections; read by nothing
  CVxManage* m_pManage = nullptr;       // the 3-D entity manager, not owned
  CVxRenderWnd* m_pRenderWnd = nullptr; // the 3-D render window, not owned

  // This object's snapshot of the caller's option object, and the pointer every routine selects its
  // environments through (always &m_option).
  CPelmoOptionStd m_option;
  CPelmoOptionStd* m_pPelmoOptionStd = &m_option;

  // The outline and lower-member lists of this operation's plans; the plan sheets empty them where a
  // plan starts (ClearLevel, ClearSite).
  CKsarPlanContext m_PlanContext;

  // The log of the figures called through another figure; null (no log) unless a test installs one.
  CKsarFigureCallLog* m_pFigureLog = nullptr;
};
