// CKsarCalcToryoPan: the timber lagging check of one wall bit: a one-metre strip of board as a
// simple beam between the side-pile flanges under the largest earth pressure of the bit, its
// required thickness and stresses, the same per excavation stage (the table by depth), and the six
// chapter writers.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CKsarCalcStd;
class CXLFormatText;

class CKsarCalcToryoPan : public CObject
{
public:
  CKsarCalcToryoPan() = default;
  ~CKsarCalcToryoPan() override = default;

  // From the owner's side and bit m_strBitKey. Without a site, side, wall, record or result
  // manager the check has no result and an empty table.
  void CalculateAll();
  void ResetResults();
  // The governing values from the pressure W (pressure unit), the pile spacing L (m), the flange
  // width B (mm), the board thickness (m) and the timber's allowable bending and shear stresses
  // (stress unit), in the project's unit system. The table is left as it is.
  void CalculateFrom(double dLoad, double dCtc, double dFlangeB, double dBoard, double dAllowBend,
                     double dAllowShear, BOOL bSI);
  // Appends a table row of the excavation level dEL (m) with the stage's pressure w; the governing
  // row follows the largest pressure (the last on ties).
  void AddRow(double dEL, double dLoad);
  // The excavation depth of a row below the wall's top (m), the stage depth the analysis took.
  double GetRowDepth(INT_PTR nRow) const { return m_dTopEL - m_arrEL[nRow]; }

  BOOL HasResult() const { return m_bResult; }
  // Results that are not finite (an allowable stress of 0): no verdict passes, the chapters say so.
  BOOL IsRefused() const { return m_bRefused; }
  // The flange width (mm) of the side pile the span was taken off: the section the analysis has.
  double GetFlangeB() const { return m_dFlangeB; }
  INT_PTR GetRowCount() const { return m_arrEL.GetSize(); }
  // t > t_req, fba > σ, fva > τ; a check without result or refused fails.
  BOOL IsPassThick() const;
  BOOL IsPassBend() const;
  BOOL IsPassShear() const;
  // The same for a row of the table (FALSE outside it).
  BOOL IsPassThick(INT_PTR nRow) const;
  BOOL IsPassBend(INT_PTR nRow) const;
  BOOL IsPassShear(INT_PTR nRow) const;

  void WriteCalcAllowStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcDesignL(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcLoad(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcThick(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // Nothing without rows.
  void WriteCalcTable(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned; set by the dispatcher
  LONG m_nSideValue = 0;
  LONG m_nBitOrder = 0;
  double m_dAllowBend = 0;   // fba, stress unit
  double m_dAllowShear = 0;  // fva, stress unit
  double m_dSpan = 0;        // ℓ, m
  double m_dLoad = 0;        // W, pressure unit
  double m_dMmax = 0;        // moment unit per metre
  double m_dSmax = 0;        // force unit per metre
  double m_dThickReq = 0;    // cm
  double m_dThickUsed = 0;   // cm
  double m_dZ = 0;           // cm³ (m³ in SI)
  double m_dBendStress = 0;  // σ, stress unit
  double m_dShearStress = 0; // τ, stress unit
  CDoubleArray m_arrEL;      // per row: excavation level, m
  CDoubleArray m_arrLoad;
  CDoubleArray m_arrMmax;
  CDoubleArray m_arrSmax;
  CDoubleArray m_arrThickReq;
  CDoubleArray m_arrThickUsed;
  CDoubleArray m_arrBendStress;
  CDoubleArray m_arrShearStress;
  double m_dCtc = 0;      // side-pile spacing L, m
  double m_dTopEL = 0;    // the wall's top, the level the stage depths are measured from, m
  LONG m_nDesignRow = -1; // the governing row of the table; -1 without one
  CString m_strBitKey;

private:
  // The reason of a check without numbers; TRUE when one was written.
  BOOL WriteNoCheck(CXLFormatText& text) const;
  // The stage rows of the result manager over the bit (DAVOR stages).
  void BuildTable(double dTopEL, double dBitTopEL, double dBitBottomEL, double dFrom, double dTo);

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE;
  BOOL m_bSI = FALSE;
  double m_dFlangeB = 0; // mm
};
