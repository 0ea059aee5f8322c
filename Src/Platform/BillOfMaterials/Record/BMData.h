// CBMData: one quantity record of the bill of materials: its work item and classes, size
// lines, unit, formulas, remarks and quantity, and the area-shape fields of an earthwork record.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <utility>
#include <vector>

class CArchive;

class CBMData : public CObject
{
public:
  static constexpr int kSizeLines = 4;
  static constexpr int kShapeDimensions = 8;
  // Calculation kind of an earthwork area shape: the quantity is the shape's area.
  static constexpr int kCalcAreaShape = 4;
  // Shape kinds of an area shape (dimensions in m): rectangle w = dim 0, h = dim 1; trapezoid
  // w = dim 0, h1 = dim 1, h2 = dim 2; triangle w = dim 0, h = dim 1.
  static constexpr int kShapeRectangle = 0;
  static constexpr int kShapeTrapezoid = 1;
  static constexpr int kShapeTriangle = 2;

  CBMData() = default;
  CBMData(const CBMData& src) = default;
  // Copies every field, the quantity, the formula error and the merge terms.
  CBMData& operator=(const CBMData& src) = default;
  ~CBMData() override = default;

  // A copy of the same class, owned by the caller (the merge keeps the records' own class).
  virtual CBMData* Clone() const { return new CBMData(*this); }
  // What a derived record adds to the "same item" test of a record-list merge; the base adds nothing.
  virtual bool IsSameItemExtra(const CBMData& /*other*/) const { return true; }

  // 1  the user's mark
  // 0  every field of the record (the stream of the user-quantity editor's copies and the tests)
  void Serialize(CArchive& ar) override;

  void SetResult(double dResult) { m_dResult = dResult; }
  double GetResult() const { return m_dResult; }
  // Sets the quantity: the area of the shape for calculation kind 4; else the value of the
  // calculation formula when it is not empty and evaluates; else the multiplier. A formula that
  // does not evaluate leaves the quantity at the multiplier and keeps the message
  // (GetFormulaError); a later successful calculation clears it. Never throws.
  void CalculateResult();
  // The evaluator's message of the last CalculateResult; empty when the formula evaluated.
  const CString& GetFormulaError() const { return m_strFormulaError; }
  // Area (m²) of the area shape from its kind and dimensions; 0 for an unknown kind.
  double GetShapeArea() const;

  // The shown formula of a merged record is rebuilt from its contributions: each term is a shown
  // formula with the number of consecutive records that had it.
  using FormulaTerm = std::pair<CString, int>;
  // Adds the other record's contributions after this record's and rewrites the shown formula:
  // equal consecutive formulas read "<formula> x <n>", different ones join with " + ", cut after
  // the last whole term with " + ..." past 1000 characters.
  void AppendFormulaTerms(const CBMData& other);

  // clang-format off
  int m_nLevelTotal = 0;       // subtotal rule of the basis lines: 0 none, 2 per small class, 4 per item index with a total
  int m_nIdxHead = 0;          // heading index
  int m_nLevelMerge = 0;       // size lines that tell items apart when lists are merged (0: all four)
  int m_nCode = -1;            // work-item code
  int m_nIdxMidClass = 0;      // middle class index (a drilling-vibration zone, ...)
  CString m_strMidClass;       // middle class text
  int m_nIdxSmallClass = 0;    // small class index (a length class, a soil class, ...)
  int m_nKindMember = 0;       // member kind of a steel take-off line
  int m_nIdxItem = 0;          // item index (the earthwork depth band)
  CString m_strBigClass;       // work item text
  CString m_strSize[kSizeLines]; // size lines 1 to 4
  int m_nUnitCode = 0;         // 1 ㎡, 2 TON and ㎥, 3 본 and 개소, 5 m
  CString m_strUnit;
  CString m_strPartName;
  CString m_strPartName2;
  CString m_strCalcFormula;    // the formula the quantity is computed from
  CString m_strShowFormula;    // the formula the basis sheet shows
  CString m_strRemark;
  CString m_strRemarkEx;
  int m_nFormulaFlag = 0;
  double m_dMultiplier = 1.0;
  int m_nResultType = 0;
  // Area shape of an earthwork record.
  int m_nShapeNo = 0;
  int m_nShapeKind = -1;
  double m_dElevLeftTop = 0.0, m_dElevLeftBottom = 0.0; // m
  double m_dShapeDim[kShapeDimensions] = {};            // m
  int m_nCalcKind = 0;
  BOOL m_bUser = FALSE;        // entered or changed by the user in the user-quantity editor
  // clang-format on

private:
  void RebuildShowFormula();

  double m_dResult = 0.0;
  CString m_strFormulaError;
  std::vector<FormulaTerm> m_terms; // empty until the record takes part in a merge
};
