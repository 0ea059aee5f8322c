// Working data of the quick (provisional) calculations around bridge piers ("교각"): a pier with
// its calculation sections, each with up to two elastic-analysis data sets, and a small record of
// section values. None of it is written to the project file.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Catalogue/OwnedObArray.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

// One elastic-analysis data set of a pier section side.
class CImSiCalcDataElastic : public CObject
{
public:
  CImSiCalcDataElastic();
  ~CImSiCalcDataElastic() override = default;

  CString m_strName;
  LONG m_nValue1 = 0;
  CString m_strOK = "OK";
  CString m_strNG = "NG";
  double m_dValue1 = 0; // 1500 in the pier defaults
  LONG m_nValue2 = 0;
  CDoubleArray m_arrLevel1; // first level list
  CDoubleArray m_arrLevel2; // second level list
  LONG m_nValue3 = 0;
  double m_dValue2 = 13000;
  CStringArray m_sArrText;
  CDoubleArray m_arrValues[8];
  CString m_strText;
  double m_dFactor[17] = {1.0, 4.0, 2.0, 1.5, 3.5, 36.0, 4.0, 2.0, 1.5, 3.5, 2.0, 1.5, 3.0, 10.5, 8.0, 20.0, 2.0};
  double m_dValue3 = 2.1;
  double m_dExtra[6] = {2.0, 5.0, 7.0, 0, 1.0, 0};
  LONG m_nFlag[4] = {};
  CString m_strGrade = "73/B";
  LONG m_nValue4 = 4;
  CDoubleArray m_arrDepth; // 0, 2, 5, 10
  CDoubleArray m_arrCount; // 5, 4, 6, 7
};

// One calculation section of a pier ("교각1-1", ...) with its support condition and sides.
class CImSiCalcDataDan02 : public CObject
{
public:
  CImSiCalcDataDan02() = default;
  CImSiCalcDataDan02(const CImSiCalcDataDan02&) = delete;
  CImSiCalcDataDan02& operator=(const CImSiCalcDataDan02&) = delete;
  ~CImSiCalcDataDan02() override = default;

  CString m_strName;
  LONG m_nValue2 = 0;
  double m_dDim[4] = {};
  LONG m_nValue7 = 0;
  LONG m_bFlagA = 0;
  LONG m_bLeftEnable = 0;
  LONG m_bRightEnable = 0;
  LONG m_nValue11 = 0;
  LONG m_nValue12 = 0;
  LONG m_bFlagB = 0;
  LONG m_bLeftUse = 0;
  LONG m_bRightUse = 0;
  LONG m_nValue16 = 0;
  LONG m_nValue17 = 0;
  LONG m_nValue18 = 0;
  CString m_strSupport; // "양면지보-D1", "일면지보-O1", "측면파일-23번↔측면파일-81번"
  LONG m_bFlagC = 0;
  COwnedObArray<CObject> m_arrList1;
  COwnedObArray<CObject> m_arrList2;
  LONG m_bLeftActive = 0;
  LONG m_bRightActive = 0;
  std::unique_ptr<CImSiCalcDataElastic> m_pLeft = std::make_unique<CImSiCalcDataElastic>();
  std::unique_ptr<CImSiCalcDataElastic> m_pRight = std::make_unique<CImSiCalcDataElastic>();
};

// One pier ("교각%d") with its calculation sections.
class CImSiCalcDataDan01 : public CObject
{
public:
  CImSiCalcDataDan01() = default;
  CImSiCalcDataDan01(const CImSiCalcDataDan01&) = delete;
  CImSiCalcDataDan01& operator=(const CImSiCalcDataDan01&) = delete;
  ~CImSiCalcDataDan01() override = default;

  // Mode 1: the four sections "교각1-1" ... "교각1-4" with their support texts and sides; any other
  // mode: the one section "교각1" with every flag set. Then each used and enabled side gets its
  // active data set named "%s-좌" or "%s-우" with the default levels.
  void SetDefaultCalc(LONG nMode);
  // Appends a section named "%s-%d" of the pier's name and the new number of sections.
  void AddCalcDefault();

  LONG GetCalcSize() const { return static_cast<LONG>(m_arrCalc.GetSize()); }
  CImSiCalcDataDan02* GetCalc(LONG nIndex) const { return m_arrCalc.GetAtOrNull(nIndex); }

  CString m_strName;
  COwnedObArray<CImSiCalcDataDan02> m_arrCalc;
  LONG m_nValue = 0;
};

// A small record of section values.
class CImSiCalcDataDan03 : public CObject
{
public:
  CImSiCalcDataDan03() = default;
  CImSiCalcDataDan03(const CImSiCalcDataDan03&) = default;
  CImSiCalcDataDan03& operator=(const CImSiCalcDataDan03&) = default;
  ~CImSiCalcDataDan03() override = default;

  CString m_strName;
  LONG m_nValue[3] = {};
  double m_dValue[5] = {270, 2.0, 0.3, 2.0, 2.0};
};
