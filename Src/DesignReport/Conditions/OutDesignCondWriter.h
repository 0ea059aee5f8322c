// COutDesignCondWriter: the writer of the chapters that do not belong to one member: the general
// items and allowable-stress tables of the design conditions, the section figure, ground tables and
// skin-friction basis of the section assumptions, and the section-force diagrams of every construction stage.
// Made on the stack for one chapter; it writes through the text cursor and changes no model data.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarOutDesignStd;
class CXLFormatText;

class COutDesignCondWriter
{
public:
  COutDesignCondWriter(CKsarOutDesignStd* pStd, CKsarCalcStd* pCalc) : m_pStd(pStd), m_pCalcStd(pCalc) {}

  // The wall parts ("토류판 H-300×200×9×14", …, joined by ",") and the excavation depth H (m).
  void SetExcelGeneral(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                       LONG nCol) const;
  // Increase and reduction factors, then the allowable-stress tables of the project's design code
  // (steel, sheet piles under a sheet-pile top part, concrete, rebar, bolts, timber under timber
  // lagging), every value converted into the project's stress unit. Nothing without a wall.
  void SetExcelAllowStress(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                           LONG nCol) const;
  // The cross section of the design section with its dimensions, then the borings over its extent
  // widened by 1000 on each side and, with the site's rock switch, the rock levels.
  void SetExcelSectionFigure(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                             LONG nCol) const;
  // The two tables of the analysed side's soil layers; with layers, the skin-friction basis.
  void SetExcelGroundInfo(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                          LONG nCol) const;
  // Where every layer's skin friction comes from: the reference table, then per boring layer the
  // user's value ("(사용자입력)") or the resistance formula.
  void SetExcelFrictionBasis(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                             LONG nCol) const;
  // One result diagram per construction stage of the side's results; nothing without results.
  void SetExcelSectionForce(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                            LONG nCol) const;

  // A coefficient of the steel formulas, given in N/mm², in the project's stress unit: as given in
  // SI, ten times in kgf/cm² ("1.3" -> "13").
  CString Coefficient(double dSI) const;

private:
  double Stress(double dKgfCm2) const;
  void WriteSteelTable(CXLFormatText* pText, LONG nCode, double f, double fb) const;
  void WriteGradeTable(CXLFormatText* pText, double f) const;
  void WriteSheetPileTable(CXLFormatText* pText) const;
  void WriteRebarTable(CXLFormatText* pText) const;
  void WriteBoltTable(CXLFormatText* pText, LONG nCode) const;
  void WriteTimberTable(CXLFormatText* pText, LONG nCode) const;

  CKsarOutDesignStd* m_pStd = nullptr;
  CKsarCalcStd* m_pCalcStd = nullptr;
};
