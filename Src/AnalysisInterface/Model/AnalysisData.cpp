// Defaults and operations of the EXCAV records of the analysis model.
#include "Model/AnalysisData.h"

#include <algorithm>

CAnalysisData_Load::CAnalysisData_Load() = default;

CAnalysisData_Load::~CAnalysisData_Load() = default;

// Adding to all four lists in one call keeps them equally long, so one index names one load.
void CAnalysisData_Load::AddLoad(double a, double b, double c, double d)
{
  m_arrValue1.Add(a);
  m_arrValue2.Add(b);
  m_arrValue3.Add(c);
  m_arrValue4.Add(d);
}

LONG CAnalysisData_Load::GetSizeLoad() const
{
  // The lists are public and can be filled separately. Sizes 3, 3, 2 and 3 count as 2 loads, which
  // keeps the deck writer's loop inside every list.
  const INT_PTR size =
      std::min({m_arrValue1.GetSize(), m_arrValue2.GetSize(), m_arrValue3.GetSize(), m_arrValue4.GetSize()});
  return static_cast<LONG>(size);
}

void CAnalysisData_Load::RemoveAll()
{
  m_arrValue1.RemoveAll();
  m_arrValue2.RemoveAll();
  m_arrValue3.RemoveAll();
  m_arrValue4.RemoveAll();
}

CAnalysisData_Wale::CAnalysisData_Wale()
    : m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_dValue6(0), m_dValue7(0),
      m_dValue8(0)
{
}

CAnalysisData_Wale::~CAnalysisData_Wale() = default;

// The doubles are compared without a tolerance, so values that differ only by rounding make two
// wales different, and a NaN makes a wale unequal even to itself.
bool CAnalysisData_Wale::operator==(const CAnalysisData_Wale& other) const
{
  return m_strName == other.m_strName && m_dValue1 == other.m_dValue1 && m_dValue2 == other.m_dValue2 &&
         m_dValue3 == other.m_dValue3 && m_dValue4 == other.m_dValue4 && m_dValue5 == other.m_dValue5 &&
         m_dValue6 == other.m_dValue6 && m_dValue7 == other.m_dValue7 && m_dValue8 == other.m_dValue8;
}

// The first number starts at -1, not 0, and is printed like that if nobody sets it.
CAnalysisData_WaleConst::CAnalysisData_WaleConst()
    : m_nNumber1(-1), m_nNumber2(0), m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0)
{
}

CAnalysisData_WaleConst::~CAnalysisData_WaleConst() = default;

// The third number starts at -1, the same default as nRemoveStage in CExcavSupportCard, where it
// means never removed.
CAnalysisData_AnchorStrut::CAnalysisData_AnchorStrut()
    : m_nNumber1(0), m_dValue1(0), m_dValue2(0), m_dValue3(0), m_dValue4(0), m_dValue5(0), m_nNumber2(0),
      m_nNumber3(-1), m_dValue6(0)
{
}

CAnalysisData_AnchorStrut::~CAnalysisData_AnchorStrut() = default;
