// Defaults of the analysis model records.
#include "Model/ModelData.h"

// Gives a new record a defined state before an Add operation or a caller fills it. Numbers start
// at 0, except the wall kind and the strut number, which start at -1, and two text members start
// with a padded label. The Add operations overwrite just the members they are given, so these
// defaults remain visible in the rest. The destructors are defaulted because the members release
// themselves.
CModelData_Soil::CModelData_Soil()
    : m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0), m_dValue7(0),
      m_dValue8(0), m_dValue9(0), m_dValue10(0), m_dValue11(0), m_dValue12(0), m_dValue13(0)
{
}

CModelData_Soil::~CModelData_Soil() = default;

// Soil numbers are 0-based, so an unfilled boundary refers to the first soil rather than to none.
CModelData_Profile::CModelData_Profile() : m_nLayer(0), m_dDepth(0), m_nSoil1(0), m_nSoil2(0) {}

CModelData_Profile::~CModelData_Profile() = default;

// Kind -1 matches none of the section kinds 1-5. AddVWall leaves it in place; AddVWall_Excav
// replaces it.
CModelData_VWall::CModelData_VWall()
    : m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0), m_dValue7(0),
      m_dValue8(0), m_nKind(-1), m_dExcavValue1(0), m_dExcavValue2(0), m_dExcavValue3(0), m_dExcavValue4(0),
      m_dExcavValue5(0), m_dExcavValue6(0), m_dExcavValue7(0), m_dExcavValue8(0)
{
}

CModelData_VWall::~CModelData_VWall() = default;

// The label is padded to 20 characters. AddStrut keeps it, while AddStrut_Excav puts its own name
// there.
CModelData_Strut::CModelData_Strut()
    : m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0), m_dValue7(0),
      m_dValue8(0), m_nNumber(-1), m_strName("          STRUT     "), m_dExcavValue1(0), m_dExcavValue2(0),
      m_dExcavValue3(0), m_dExcavValue4(0), m_dExcavValue5(0), m_nExcavNumber(0), m_nNumber2(0), m_nKind(0),
      m_nFlag(0)
{
}

CModelData_Strut::~CModelData_Strut() = default;

// AddAnchor_Excav sets no kind and relies on the 0 given here, which means an earth anchor.
CModelData_Anchor::CModelData_Anchor()
    : m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0), m_dValue7(0),
      m_dValue8(0), m_strLabel("        EARTH ANCHOR"), m_dExcavValue1(0), m_dExcavValue2(0),
      m_dExcavValue3(0), m_dExcavValue4(0), m_dExcavValue5(0), m_nKind(0), m_nSpare(0)
{
}

CModelData_Anchor::~CModelData_Anchor() = default;

CModelData_Slab::CModelData_Slab() : m_dValue1(0), m_dValue2(0), m_dValue3(0) {}

CModelData_Slab::~CModelData_Slab() = default;

// The empty braces set all 22 slots to 0; without them the array would hold indeterminate values.
CModelData_Wall::CModelData_Wall() : m_dValue1(0), m_dValue2(0), m_nKind(0), m_nNumber2(0), m_dSlot{} {}

CModelData_Wall::~CModelData_Wall() = default;

CModelData_TieCable::CModelData_TieCable()
    : m_nNumber1(0), m_dValue1(0), m_dSpare1(0), m_dSpare2(0), m_dValue4(0), m_nNumber2(0), m_dValue3(0),
      m_dValue2(0)
{
}

CModelData_TieCable::~CModelData_TieCable() = default;

CModelData_Nail::CModelData_Nail()
    : m_nNumber1(0), m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0),
      m_dValue7(0), m_nNumber3(0), m_nNumber2(0)
{
}

CModelData_Nail::~CModelData_Nail() = default;

CModelData_Point::CModelData_Point() = default;

CModelData_Point::~CModelData_Point() = default;
