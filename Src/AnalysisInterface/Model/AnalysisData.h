// EXCAV records of the analysis model: surface loads, wales, wale connections and support rows.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

// Surface loads: load i is entry i of each of the four lists.
class CAnalysisData_Load : public CObject
{
public:
  CAnalysisData_Load();
  ~CAnalysisData_Load() override;

  // Appends one value to each list.
  void AddLoad(double a, double b, double c, double d);
  // Number of whole loads: the smallest of the four list sizes.
  LONG GetSizeLoad() const;
  // Empties the four lists.
  void RemoveAll();

  CDoubleArray m_arrValue1;
  CDoubleArray m_arrValue2;
  CDoubleArray m_arrValue3;
  CDoubleArray m_arrValue4;
};

// One wale.
class CAnalysisData_Wale : public CObject
{
public:
  CAnalysisData_Wale();
  ~CAnalysisData_Wale() override;

  // Same name (byte for byte) and exactly the same eight values.
  bool operator==(const CAnalysisData_Wale& other) const;

  CString m_strName;
  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5, m_dValue6, m_dValue7, m_dValue8;
};

// One wale connection row.
class CAnalysisData_WaleConst : public CObject
{
public:
  CAnalysisData_WaleConst();
  ~CAnalysisData_WaleConst() override;

  LONG m_nNumber1;
  LONG m_nNumber2;
  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5;
};

// One support row of the "ANCHOR/" card.
class CAnalysisData_AnchorStrut : public CObject
{
public:
  CAnalysisData_AnchorStrut();
  ~CAnalysisData_AnchorStrut() override;

  LONG m_nNumber1;
  double m_dValue1, m_dValue2, m_dValue3, m_dValue4, m_dValue5;
  LONG m_nNumber2;
  LONG m_nNumber3;
  double m_dValue6;
};
