// CKsarDBRetainingWall: one retaining-wall type ("단일벽체"): the wall kind, the side-pile section
// (rolled, pipe, sheet pile or slurry wall), spacing and thickness, and its slurry-wall, earth-wall
// and CIP data; it answers the side-pile values of the wall checks, the composite CIP values and
// the CIP rebar positions of the wall drawings.
#pragma once

#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"
#include "Values/DRect.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBRetainingWall : public CObject
{
public:
  CKsarDBRetainingWall() = default;
  CKsarDBRetainingWall(const CKsarDBRetainingWall&) = delete;
  // Copies every stored field, the name and the sub-records included.
  CKsarDBRetainingWall& operator=(const CKsarDBRetainingWall& src);
  ~CKsarDBRetainingWall() override = default;

  // 0  kinds, spacing, thickness, the seven sub-records, name, two integers, guide spacing,
  //    divisions, conversion, Ec
  void Serialize(CArchive& ar) override;

  // Side-pile values by side-pile kind (0 rolled, 1 pipe, 2 sheet pile, 3 slurry wall; any other
  // kind gives 0), in the section units (cm2, cm4, cm3, cm; the slurry wall by its thickness in m).
  // nVariant 0 takes a sheet pile's per-pile value, otherwise its per-wall value; nAxis 0 the
  // strong axis. The nUnused arguments have no effect.
  double GetSidePileArea(LONG nUnused, LONG nVariant) const;
  double GetSidePileMoment(LONG nAxis, LONG nUnused, LONG nVariant) const;
  double GetSidePileZxy(LONG nAxis, LONG nUnused, LONG nVariant) const;
  // Radius of gyration (rolled or pipe), times 0.01 when nUnit is 1.
  double GetSidePileRadius(LONG nAxis, LONG nUnit) const;
  // Depth, width, web and flange thickness of a rolled side pile; other kinds leave them as given.
  void GetSidePileJewon(double& dH, double& dB, double& dT1, double& dT2) const;
  // Unit weight of a rolled side pile or pipe; 0 otherwise.
  double GetSidePileWeight(LONG nUnused) const;
  // The side pile's section name by kind (the slurry-wall text for kind 3); empty otherwise.
  CString GetSidePileBeamSection() const;

  // Composite value per metre of a CIP wall, areas (nKind 0, m2/m) or second moments (m4/m),
  // converted to steel (conversion 0: the concrete's part times Ec / dModulus) or to concrete
  // (1: the steel's part times dModulus / Ec), dModulus being the steel's. 0 when the spacing,
  // the diameter or a modulus is 0.
  double GetAreaOrMomentCIP(LONG nKind, double dModulus) const;
  // The modular ratio the composite section converts with (Ec / Es to steel, Es / Ec to concrete)
  // and the modulus the section then has (Es or Ec), for the steel modulus dModulus; 0 without a
  // modulus.
  double GetModularRatioCIP(double dModulus) const;
  double GetModulusCIP(double dModulus) const;
  // Main bar positions in a rectangle moved inwards by the cover: the four corners (bottom-left,
  // bottom-right, top-left, top-right), for 6 or more bars the mid-points of the bottom and top
  // edges, for exactly 8 those of the left and right edges. The result is emptied first.
  void GetPosMainRebarRect(const CDRect& rect, LONG nCount, double dCover, CDPointArray& result) const;
  // Main bars of the CIP record on a circle about the centre (mm), radius D/2 - cover - 11.25, at
  // whole-degree steps of 360 / count starting half a step in. The result is emptied first.
  void GetPosMainRebarCircle(const CDPoint& centre, CDPointArray& result) const;
  // The square inscribed in the circle of radius D/2 - cover about the centre (mm).
  CDRect GetCIPTieRebarRectangle(const CDPoint& centre) const;

  CString m_strName;
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>();   // rolled side pile
  std::unique_ptr<CDBMatOBeam> m_pPipe = std::make_unique<CDBMatOBeam>(); // pipe side pile
  std::unique_ptr<CDBMatSheetPile> m_pSheetPile = std::make_unique<CDBMatSheetPile>();
  std::unique_ptr<CKsarDBSlurryWall> m_pSlurryWall = std::make_unique<CKsarDBSlurryWall>();
  std::unique_ptr<CKsarDBEarthWall> m_pEarthWall = std::make_unique<CKsarDBEarthWall>();
  std::unique_ptr<CKsarDBCIP> m_pCIP = std::make_unique<CKsarDBCIP>();
  std::unique_ptr<CDBMatBeam> m_pStressBeam = std::make_unique<CDBMatBeam>(); // "응력재" of an S.C.W wall
  LONG m_nWallKind = 0;    // 0 "토류판", 1 "토류벽", 2 "숏크리트", 3 "C.I.P", 4 "S.C.W", 5 "Slurry_Wall", 6 "Sheet Pile"
  LONG m_nSectionKind = 0; // side pile: 0 rolled ("H-"), 1 pipe ("O-"), 2 sheet pile, 3 slurry wall
  double m_dSpace = 0;     // side-pile spacing, m
  double m_dThick = 0;     // thickness or diameter, m
  double m_dGuideSpace = 300; // guide-pile spacing of a sheet-pile wall
  CString m_strSlurryName = "Slurry_Wall"; // section text of side-pile kind 3; not stored
  LONG m_nSheetBoxType = 0; // box kind 0-3 of the sheet pile
  LONG m_nWallNo = 0;       // wall number
  LONG m_nDivision = 6;     // divisions of the section check
  LONG m_nConvertType = 0;  // composite section: 0 "강재로 환산", 1 "Con'c로 환산"
  double m_dEc = 210000;    // elastic modulus of the CIP concrete

private:
  CKsarDBRetainingWall& operator=(CKsarDBRetainingWall&&) noexcept = default;
};
