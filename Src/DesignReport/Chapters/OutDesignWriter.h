// COutDesignWriter: the bodies of the member chapters of the calculation workbook. The generator
// makes one per chapter sheet after writing the title, calls the chapter's method and drops it.
// A method finds the check the calculation driver filled for the side, writes the numbered section
// headings and fixed texts, places the member figure and hands every section to the check's own
// writing routine. A list index beyond its list or a missing model object writes nothing; a
// member whose catalogue data is missing writes one line saying it was not checked. The verdicts
// of the checks written are gathered in GetVerdicts.
#pragma once

#include "String.h"
#include "Types.h"

#include <functional>
#include <vector>

class CKsarCalcStd;
class CKsarCalcStrut;
class CKsarObj;
class CKsarOutDesignStd;
class CKsarRetainingWall;
class CKsarAnalysisSoilInfo;
class CKsarCalcSCW;
class CKsarCalcSoilWall;
class CSkedra;
class CKsarDBDrawStd;
class CKsarFigureCallLog;
class CXLFormatText;
struct CWallFigureForm;

class COutDesignWriter
{
public:
  COutDesignWriter(CKsarOutDesignStd* pStd, CKsarCalcStd* pCalcStd) : m_pStd(pStd), m_pCalcStd(pCalcStd) {}
  virtual ~COutDesignWriter() = default;
  COutDesignWriter(const COutDesignWriter&) = delete;
  COutDesignWriter& operator=(const COutDesignWriter&) = delete;

  // The log handed to every figure's drawing entry object, which records the figures called; none by
  // default.
  CKsarFigureCallLog* m_pFigureLog = nullptr;

  // ---- supports (StrutChapter.cpp, TensionChapters.cpp, RakerWaleChapters.cpp) ---------------
  void SetExcelStrut(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub, LONG nCol,
                     LONG nIndex);
  void SetExcelAnchor(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                      LONG nCol);
  void SetExcelTieCable(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                        LONG nCol);
  void SetExcelRockBolt(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                        LONG nCol);
  void SetExcelSoilNail(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                        LONG nCol, LONG nIndex);
  void SetExcelRaker(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub, LONG nCol,
                     LONG nIndex);
  void SetExcelRakerBlock(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                          LONG nCol, LONG nIndex);
  void SetExcelWale(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub, LONG nCol,
                    BOOL bContinuous);

  // ---- retaining-wall parts (WallChapters.cpp) ------------------------------------------------
  void SetExcelSidePile(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                        LONG nCol);
  void SetExcelLagging(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                       LONG nCol, const CString& szBitKey);
  void SetExcelEarthWall(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                         LONG nCol, const CString& szBitKey);
  void SetExcelCIP(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub, LONG nCol,
                   const CString& szBitKey);
  void SetExcelSCW(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub, LONG nCol,
                   const CString& szBitKey);
  void SetExcelSheetPile(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                         LONG nCol, const CString& szBitKey);
  void SetExcelSlurryWall(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                          LONG nCol, const CString& szBitKey);

  // ---- deck members and middle piles (DeckChapters.cpp) ---------------------------------------
  void SetExcelDeckPlate(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                         LONG nCol, LONG nIndex);
  // bVertical: the deck runs vertically (the "_Ver" template picture).
  void SetExcelMainGirder(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                          LONG nCol, LONG nIndex, BOOL bVertical = FALSE);
  void SetExcelBearingBeam(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                           LONG nCol, LONG nIndex);
  void SetExcelDeckMidPile(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                           LONG nCol, LONG nIndex);
  void SetExcelMidPile(CXLFormatText* pText, LONG nDesignSec, LONG nAnaly, LONG nChapter, LONG nSub,
                       LONG nCol, LONG nIndex);

  // The verdict texts of the checks written so far, in writing order.
  const std::vector<CString>& GetVerdicts() const { return m_arrVerdict; }

  // The sheet-pile chapter's note on the joint stiffness, with the project's ratio (0.6: 60%).
  static CString SheetPileNote(double dModulusRatio);
  // The SCW chapter's design strength F = 3 x the larger of the check's required strengths
  // freq(A) and freq(S); nothing for a check without them.
  static void WriteScwDesignStrength(CXLFormatText& text, LONG nCol, LONG nChapter, LONG nSection,
                                     const CKsarCalcSCW& check, const CString& strStress);
  // The strut's unit weight line value: the catalogue's kgf/m, ten times it in SI.
  static double UnitWeight(double dKgfPerM, BOOL bSI) { return bSI ? dKgfPerM * 10.0 : dKgfPerM; }

  CKsarOutDesignStd* m_pStd = nullptr; // not owned
  CKsarCalcStd* m_pCalcStd = nullptr;  // not owned

private:
  // ---- shared conventions (OutDesignWriter.cpp) -----------------------------------------------
  CKsarObj* Site() const;
  const CKsarAnalysisSoilInfo* SoilInfo(LONG nAnaly) const;
  CKsarRetainingWall* Wall(LONG nAnaly) const;
  // The wall-bit dispatcher of the part key among the side's report keys; null when the key is
  // not one of them or its part is of another wall type.
  CKsarCalcSoilWall* SoilWallOfKey(const CString& strKey, LONG nWallType) const;
  // GoPosition(-1, nCol) and the section heading "$h$a<chapter>.<section> <title>" + tail.
  static void Section(CXLFormatText& text, LONG nCol, LONG nChapter, LONG nSection, const char* szTitle,
                      const char* szTail = "$n$n");
  // The line of a member whose catalogue data is missing.
  static void WriteMissingData(CXLFormatText& text);
  // A member figure on a fresh canvas at the scale and line-type scale, drawn through a drawing
  // entry object made for it, placed over rows × columns.
  void InsertFigure(CXLFormatText& text, double dScale, double dLTScale, LONG nRows, int nColumns,
                    const std::function<void(CKsarDBDrawStd&, CSkedra&)>& fnDraw) const;
  // The pictorial figure of wall type nWall (catalogue index) in the chapter's form, at column nCol,
  // with the side's side-pile spacing; a form beside the text leaves the cursor on the figure's
  // first row.
  void InsertWallFigure(CXLFormatText& text, LONG nWall, LONG nCol, const CWallFigureForm& form,
                        double dSpacing) const;
  // The side-pile spacing (m) of the side: its analysis record's, else the wall's at the side's pile.
  double SidePileSpacing(LONG nAnaly) const;
  void AddVerdict(const CString& strVerdict) { m_arrVerdict.push_back(strVerdict); }
  void AddVerdictsOfStrut(const CKsarCalcStrut& strut);

  std::vector<CString> m_arrVerdict;
};
