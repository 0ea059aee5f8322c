// The records of the construction-stage model: base slabs and walls of the permanent structure,
// supports, the actions of a step and the action catalogue, and the ground-water and back-fill
// state of a step. Depths, levels and lengths in m unless a field says otherwise. The fields are
// read and written directly by the construction-stage page and the analysis deck writer.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <cstdint>

class CArchive;

class CConstructionSlab : public CObject
{
public:
  // 1  installation level
  // 0  depth, thickness, length, displacement
  void Serialize(CArchive& ar) override;

  double m_dDepth = 0.0;        // installation depth below the ground (m, GL)
  double m_dThick = 0.0;        // thickness (m)
  double m_dLength = 0.0;       // length (m)
  double m_dDisplacement = 0.0; // wall displacement at the slab's installation (mm)
  double m_dLevel = 0.0;        // installation level (m, EL)
};

class CConstructionWall : public CObject
{
public:
  // 1  top and bottom levels
  // 0  top and bottom depths, thickness, plastic resisting moment
  void Serialize(CArchive& ar) override;

  double m_dDepthTop = 0.0;    // m, GL
  double m_dDepthBottom = 0.0; // m, GL
  double m_dThick = 0.0;       // m
  double m_dMomentPlastic = 0.0; // as the page's heading "tonf/m": a moment per metre of wall; not read
  double m_dLevelTop = 0.0;    // m, EL
  double m_dLevelBottom = 0.0; // m, EL
};

// Support kinds of the construction-stage model (a stand's m_nType).
// clang-format off
enum class ConstructionStandKind : std::int32_t
{
  StrutOld = -1, // counted as a strut
  Strut    = 0,
  TieCable = 1,
  Anchor   = 2,
  Raker    = 3,
  RockBolt = 4,
  SoilNail = 5,
};
// clang-format on

class CConstructionStand : public CObject
{
public:
  CConstructionStand() = default;
  CConstructionStand(const CConstructionStand&) = delete;
  // Every stored field except the type text, the source key and the source number.
  CConstructionStand& operator=(const CConstructionStand& src);

  // 1  in-use flag
  // 0  kind, member index, eight values, from-section flag, type text, source key and number
  void Serialize(CArchive& ar) override;

  LONG m_nType = 0;           // support kind (ConstructionStandKind)
  LONG m_nIndexMember = 0;    // catalogue index of the member type
  double m_dDepth = 0.0;      // m
  double m_dArea = 0.0;       // m²
  double m_dLength = 0.0;     // m
  double m_dSpacing = 0.0;    // horizontal spacing (m)
  double m_dStressInit = 0.0; // initial force (tonf)
  double m_dLossRate = 0.0;   // %
  double m_dDisplacement = 0.0; // mm
  double m_dAngle = 0.0;      // degrees
  LONG m_nFromSection = 0;    // 1: made from a stand of the cross-section (listed first, read-only)
  CString m_strType;          // the analysis program's support keyword
  CString m_strKeySource;     // key of the cross-section stand it was made from
  LONG m_nNumberSource = 0;
  LONG m_nUse = 0;            // 1: added through the cross-section
};

class CConstructionOrder : public CObject
{
public:
  // 0  number, value, kind, index, removal, name, index copy
  void Serialize(CArchive& ar) override;

  LONG m_nNumber = 0;     // from 1 within the step
  LONG m_nValue = 0;
  LONG m_nType = 0;       // 0 slab, 1 wall, 2 support
  LONG m_nIndex = 0;      // index of the slab, wall or stand
  LONG m_nRemove = 0;     // 0 installation, 1 removal
  CString m_strName;
  LONG m_nIndexCopy = 0;  // the index again
};

class CConstructionStepData : public CObject
{
public:
  // 0  name, kind, index, removal, ordinal
  void Serialize(CArchive& ar) override;

  CString m_strName;
  LONG m_nType = 0;    // 0 slab, 1 wall, 2 support
  LONG m_nIndex = 0;
  LONG m_nRemove = 0;  // 0 installation, 1 removal
  LONG m_nOrdinal = 0; // running number among the struts or among the anchors, from 0
};

class CConstructionWater : public CObject
{
public:
  // 0  step number, nine values
  void Serialize(CArchive& ar) override;

  LONG m_nStep = 0;
  double m_dLevelBack = 0.0;  // water level behind the wall (m)
  double m_dLevelExcav = 0.0; // water level on the excavation side (m)
  double m_dUnitWeight = 0.0; // tonf/m³
  double m_dY1 = 0.0;         // m, as the other two depths
  double m_dY2 = 0.0;         // m
  double m_dY3 = 0.0;         // m
  double m_dP1 = 0.0; // tonf/m², the water pressure at each depth
  double m_dP2 = 0.0; // tonf/m²
  double m_dP3 = 0.0; // tonf/m²
};

class CConstructionHapWall : public CObject
{
public:
  // 0  step number, back-fill width, elastic modulus, merged flag
  void Serialize(CArchive& ar) override;

  LONG m_nStep = 0;
  LONG m_nHap = 1;            // merged (the row's check cell)
  double m_dWidth = 0.0;      // back-fill width (m)
  double m_dElastic = 0.0;    // tonf/m²: elastic modulus of the back-fill
};
