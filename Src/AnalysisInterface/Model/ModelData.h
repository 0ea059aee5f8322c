// Records of the analysis model: soils and layers, the ground profile, wall sections, struts,
// anchors, slabs, permanent walls, EXCAV tie cables and soil nails, and a point list.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

// One DAVOR soil (values 1-8) or one EXCAV layer (values 1, 3, 4, 5 and 9-13, see AddLayer).
class CModelData_Soil : public CObject
{
public:
  CModelData_Soil();
  ~CModelData_Soil() override;

  CString m_strName;
  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7, m_dValue8;
  double m_dValue9, m_dValue10, m_dValue11, m_dValue12, m_dValue13;
};

// One boundary of the ground profile; layer and soil numbers are 0-based.
class CModelData_Profile : public CObject
{
public:
  CModelData_Profile();
  ~CModelData_Profile() override;

  LONG m_nLayer;
  double m_dDepth; // m
  LONG m_nSoil1;
  LONG m_nSoil2;
};

// One retaining-wall section. DAVOR uses values 1-8 (value 1 is the bottom depth of the section,
// m); EXCAV the kind (1 H-pile, 2 rail, 3 and 5 concrete, 4 sheet pile), the name and the EXCAV
// values, see CTDM_Manager::AddVWall_Excav.
class CModelData_VWall : public CObject
{
public:
  CModelData_VWall();
  ~CModelData_VWall() override;

  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7, m_dValue8;
  CString m_strName;
  LONG m_nKind;
  double m_dExcavValue1, m_dExcavValue2, m_dExcavValue3, m_dExcavValue4;
  double m_dExcavValue5, m_dExcavValue6, m_dExcavValue7, m_dExcavValue8;
};

// One strut (kind 0) or raker (kind 1). The name is printed by the EXCAV deck.
class CModelData_Strut : public CObject
{
public:
  CModelData_Strut();
  ~CModelData_Strut() override;

  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7, m_dValue8;
  LONG m_nNumber;
  CString m_strName;
  double m_dExcavValue1, m_dExcavValue2, m_dExcavValue3, m_dExcavValue4, m_dExcavValue5;
  LONG m_nExcavNumber;
  LONG m_nNumber2;
  LONG m_nKind; // 0 strut, 1 raker
  LONG m_nFlag;
};

// One earth anchor (kind 0), rock bolt (1), tie cable (2) or soil nail (3).
class CModelData_Anchor : public CObject
{
public:
  CModelData_Anchor();
  ~CModelData_Anchor() override;

  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7, m_dValue8;
  CString m_strLabel;
  double m_dExcavValue1, m_dExcavValue2, m_dExcavValue3, m_dExcavValue4, m_dExcavValue5;
  LONG m_nKind; // 0 anchor, 1 rock bolt, 2 tie cable, 3 soil nail
  LONG m_nSpare;
  CString m_strName;
};

// One slab of the construction-stage analysis.
class CModelData_Slab : public CObject
{
public:
  CModelData_Slab();
  ~CModelData_Slab() override;

  double m_dValue1, m_dValue2, m_dValue3;
};

// One permanent wall of the construction-stage analysis. Slot k (1-22) is m_dSlot[k - 1]; the
// slots feed the EXCAV "WALL/" card by kind.
class CModelData_Wall : public CObject
{
public:
  static constexpr int SLOT_COUNT = 22;

  CModelData_Wall();
  ~CModelData_Wall() override;

  double m_dValue1, m_dValue2;
  LONG m_nKind;
  LONG m_nNumber2;
  CString m_strName;
  double m_dSlot[SLOT_COUNT];
};

// One EXCAV tie cable.
class CModelData_TieCable : public CObject
{
public:
  CModelData_TieCable();
  ~CModelData_TieCable() override;

  LONG m_nNumber1;
  CString m_strName;
  double m_dValue1;
  double m_dSpare1, m_dSpare2;
  double m_dValue4;
  LONG m_nNumber2;
  double m_dValue3;
  double m_dValue2;
};

// One EXCAV soil nail.
class CModelData_Nail : public CObject
{
public:
  CModelData_Nail();
  ~CModelData_Nail() override;

  LONG m_nNumber1;
  CString m_strName;
  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7;
  LONG m_nNumber3;
  LONG m_nNumber2;
};

// Two lists of values held together; no list of the manager holds it.
class CModelData_Point : public CObject
{
public:
  CModelData_Point();
  ~CModelData_Point() override;

  CDoubleArray m_arrValue1;
  CDoubleArray m_arrValue2;
};
