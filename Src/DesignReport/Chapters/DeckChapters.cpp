// The deck chapters (deck plate, main girder, bearing beam, deck middle pile), the deck plate's and
// the main girder's with their template pictures and the dimension values under them, and the strut
// middle-pile chapter.
#include "Chapters/OutDesignWriter.h"

#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcMidPile.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Templates/BaseTemplatePictures.h"
#include "Units/LengthUnits.h"

#include <initializer_list>

namespace
{
// Turns a list index into a check, or null when the index is negative or past the end; with 3
// entries, 0 to 2 are valid. The cast is not checked at run time, so the list passed in must hold
// objects of type T.
template <class T> const T* CheckAt(const CObArray& arr, LONG nIndex)
{
  return nIndex >= 0 && nIndex < arr.GetSize() ? static_cast<const T*>(arr[nIndex]) : nullptr;
}

// A check whose governing input is missing: "검토 불가" with the reason after its design data, in
// place of numbers computed from zeros.
bool WriteIfNotJudged(CXLFormatText& text, LONG nCol, const CString& strReason)
{
  // An empty reason means the check was judged, and the chapter goes on. On true the callers stop
  // at once and record kNotJudged as their only verdict, so the routines for the later sections
  // are not run.
  if (strReason.IsEmpty())
    return false;
  // A row of -1 keeps the current row and moves only the column, so the line follows whatever the
  // design data has written.
  text.GoPosition(-1, nCol + 1);
  text.AddText("$h$n");
  WriteNotJudgedLine(text, strReason);
  return true;
}

// The template picture with its top left cell at (nRow, nCol), and under it one line a dimension
// it marks: the symbol, its value with the decimals given and the unit. The cursor is left on the
// row after the lines.
struct CFigureValue
{
  const char* szSymbol;
  double dValue;
  // Used twice in the value line: as the digit after the $f mark and as the precision of the
  // printed number.
  int nDecimals;
  const char* szUnit;
};
void FigureWithValues(CXLFormatText& text, LONG nRow, LONG nCol, const char* szPicture, LONG nFigureRows,
                      std::initializer_list<CFigureValue> values)
{
  text.GoPosition(nRow, nCol);
  text.AddFormatText("$p[%s]", szPicture);
  // The lines start nFigureRows below the top of the picture. With nRow 3 and a 9-row figure the
  // first one stands on row 12.
  text.GoPosition(nRow + nFigureRows, nCol);
  for (const CFigureValue& v : values)
  {
    // The $n that ends each line moves down a row, so the column has to be set again for every
    // value.
    text.GoPosition(-1, nCol + 2);
    // For {"L", 2.5, 3, "m"} the text becomes "$h$me1$cL$m+02$c=$m+01$me2$c$f32.500$m+03m$n": the
    // 3 after $f is the decimals, and 2.500 is the value.
    text.AddFormatText("$h$me1$c%s$m+02$c=$m+01$me2$c$f%d%.*f$m+03%s$n", v.szSymbol, v.nDecimals, v.nDecimals,
                       v.dValue, v.szUnit);
  }
}
} // namespace

// Writes six numbered sections, nSub to nSub + 5. With chapter 4 and nSub 1 they run from 4.1 to
// 4.6. The design section and analysis numbers are not used, since nIndex alone picks the check
// from the driver's list. The check's own routines write the section bodies, and this method sets
// headings, spacing and the picture.
void COutDesignWriter::SetExcelDeckPlate(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub,
                                         LONG nCol, LONG nIndex)
{
  const CKsarObj* pSite = Site();
  const CKsarCalcBokgong* pCheck =
      m_pCalcStd ? CheckAt<CKsarCalcBokgong>(m_pCalcStd->m_arrCalcBokgong, nIndex) : nullptr;
  // pDeck can be non-null only if the driver, the check and the site all are. Testing it below
  // therefore also covers the uses of m_pCalcStd and pCheck further down.
  const CKsarLinning* pDeck = pCheck && pSite ? pSite->GetLining(pCheck->m_strLinning) : nullptr;
  if (!pText || !pDeck)
    return;
  CXLFormatText& text = *pText;
  const CKsarDBDefault* pCatalogue = m_pCalcStd->GetDBDefault();
  // A plate missing from the catalogue costs the chapter only its picture and the two values under
  // it; the text is written all the same.
  const CKsarDBBokgong* pPlate = pCatalogue ? pCatalogue->GetBokgong(pDeck->GetIdxBokgong()) : nullptr;
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonBokgong(pText, nChapter, nSub, 1, nCol);
  // The plate beside its data, its length and width under it.
  if (pPlate)
    FigureWithValues(text, 3, 12, "bokgong_pan", kDeckPlateFigureRows,
                     {{"L", pPlate->m_dDim[1], 0, "mm"}, {"B", pPlate->m_dDim[0], 0, "mm"}});
  // A fixed row, because the picture block has moved the cursor. The text goes on from row 13
  // whether or not the picture was placed.
  text.GoPosition(13, nCol);
  // Comes after the design data and before the first computed section, so a check that was not
  // judged still shows its input.
  if (WriteIfNotJudged(text, nCol, pCheck->m_strReason))
    return AddVerdict(kNotJudged);
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정");
  pCheck->WriteCalcLoadBokgong(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$s+45");
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 2, "작용응력 산정");
  pCheck->WriteCalcStressBokgong(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 3, "허용응력 산정");
  pCheck->WriteCalcAllowStressBokgong(pText, nChapter, nSub + 3, 1, nCol);
  Section(text, nCol, nChapter, nSub + 4, "응력 검토");
  pCheck->WriteCalcStressCheckBokgong(pText, nChapter, nSub + 4, 1, nCol);
  Section(text, nCol, nChapter, nSub + 5, "처짐 검토");
  pCheck->WriteCalcDeltaCheckBokgong(pText, nChapter, nSub + 5, 1, nCol);
  // Reached only by a judged check, whose verdicts are added in the order the check lists them.
  for (const CString& strVerdict : pCheck->GetVerdicts())
    AddVerdict(strVerdict);
}

// Same course as the deck plate chapter, but the picture comes first and the text follows below
// it. bVertical chooses the picture, its top row (2 or 3) and the spacing between some sections;
// the section numbers and the check's routines are the same for both forms.
void COutDesignWriter::SetExcelMainGirder(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub,
                                          LONG nCol, LONG nIndex, BOOL bVertical)
{
  const CKsarObj* pSite = Site();
  const CKsarCalcJuHyeung* pCheck =
      m_pCalcStd ? CheckAt<CKsarCalcJuHyeung>(m_pCalcStd->m_arrCalcJuHyeung, nIndex) : nullptr;
  // As in the deck plate chapter, a deck that is found implies a driver, a check and a site.
  const CKsarLinning* pDeck = pCheck && pSite ? pSite->GetLining(pCheck->m_strLinning) : nullptr;
  if (!pText || !pDeck)
    return;
  CXLFormatText& text = *pText;
  const CKsarDBDefault* pCatalogue = m_pCalcStd->GetDBDefault();
  const CKsarDBMainGirder* pGirder =
      pCatalogue ? pCatalogue->GetJuhyeung(pDeck->GetIdxMainGirder()) : nullptr;
  // The check's routines write one column to the right of the section headings, which stay at
  // nCol.
  const LONG c = nCol + 1;
  // The girder at the chapter's head, its span and depth under it.
  const double dDepth = pGirder && pGirder->m_pBeam ? pGirder->m_pBeam->m_dH / kMmPerM : 0.0;
  // The span comes from the check and is shown as it is, in metres. The depth comes from the
  // catalogue beam in millimetres and is divided first, so 700 mm prints as 0.700 m.
  FigureWithValues(text, bVertical ? 2 : 3, 3, bVertical ? "Juhyeung_Ver" : "Juhyeung_Hor",
                   kMainGirderFigureRows, {{"L", pCheck->m_dLength, 3, "m"}, {"H", dDepth, 3, "m"}});
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub, "설 계 제 원", "$n");
  pCheck->WriteCalcJewonJuHyeung(pText, nChapter, nSub, 1, c);
  if (WriteIfNotJudged(text, nCol, pCheck->m_strReason))
    return AddVerdict(kNotJudged);
  // The two forms need different spacing marks here and at two places below. A change for one form
  // should leave the other branch as it is.
  text.AddText(bVertical ? "$h$n" : "$h$n$n");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정", "$n");
  pCheck->WriteCalcLoadJuHyeung(pText, nChapter, nSub + 1, 1, c);
  text.AddText(bVertical ? "$s+45" : "$h$n$n");
  Section(text, nCol, nChapter, nSub + 2, "작용응력 산정", "$n");
  pCheck->WriteCalcStressJuHyeung(pText, nChapter, nSub + 2, 1, c);
  text.AddText("$h$n$n");
  Section(text, nCol, nChapter, nSub + 3, "허용응력 산정", "$n");
  pCheck->WriteCalcAllowStressJuHyeung(pText, nChapter, nSub + 3, 1, c);
  text.AddText(bVertical ? "$h$n$n" : "$s+45");
  Section(text, nCol, nChapter, nSub + 4, "응 력 검 토", "$n");
  pCheck->WriteCalcCheckStressJuHyeung(pText, nChapter, nSub + 4, 1, c);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 5, "충격하중을 제외한 활하중에 의한 처짐 검토", "$n");
  pCheck->WriteCalcCheckEtcJuHyeung(pText, nChapter, nSub + 5, 1, c);
  for (const CString& strVerdict : pCheck->GetVerdicts())
    AddVerdict(strVerdict);
}

// The deck is looked up only to make sure that it exists; nothing of it is read here. The chapter
// places no picture and starts its text at a fixed row.
void COutDesignWriter::SetExcelBearingBeam(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub,
                                           LONG nCol, LONG nIndex)
{
  const CKsarObj* pSite = Site();
  const CKsarCalcBearingBeam* pCheck =
      m_pCalcStd ? CheckAt<CKsarCalcBearingBeam>(m_pCalcStd->m_arrCalcBearingBeam, nIndex) : nullptr;
  if (!pText || !pCheck || !pSite || !pSite->GetLining(pCheck->m_strLinning))
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(17, nCol);
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonBearingBeam(pText, nChapter, nSub, 1, nCol);
  if (WriteIfNotJudged(text, nCol, pCheck->m_strReason))
    return AddVerdict(kNotJudged);
  // Returns to the heading column after the design data, whose routine may have left the cursor in
  // another one.
  text.GoPosition(-1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "인접바퀴 영향을 무시한 주형보 반력", "$n");
  pCheck->WriteCalcReforceBearingBeam(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$s+45");
  Section(text, nCol, nChapter, nSub + 2, "활하중 동시재하시 최대 반력 산정", "$n");
  pCheck->WriteCalcReforceMaxCalcLiveLoad(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$s+45");
  text.GoPosition(-1, nCol);
  // No heading is written here for this last part. The routine receives the number nSub + 3, and
  // the column is set just before the call because Section, which otherwise does so, is not used.
  pCheck->WriteCalcArrayBearingBeam(pText, nChapter, nSub + 3, 1, nCol);
  for (const CString& strVerdict : pCheck->GetVerdicts())
    AddVerdict(strVerdict);
}

// Needs more than the other deck chapters: without a catalogue, or without the deck's plate in it,
// nothing is written at all, not even the design data.
void COutDesignWriter::SetExcelDeckMidPile(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub,
                                           LONG nCol, LONG nIndex)
{
  const CKsarObj* pSite = Site();
  const CKsarCalcBokgongMid* pCheck =
      m_pCalcStd ? CheckAt<CKsarCalcBokgongMid>(m_pCalcStd->m_arrCalcBokgongMid, nIndex) : nullptr;
  const CKsarLinning* pDeck = pCheck && pSite ? pSite->GetLining(pCheck->m_strLinning) : nullptr;
  // Null whenever the deck is missing, so the single test of pCatalogue below also guards the use
  // of pDeck. That test must stay ahead of the GetBokgong call in the condition.
  const CKsarDBDefault* pCatalogue = pDeck ? m_pCalcStd->GetDBDefault() : nullptr;
  if (!pText || !pCatalogue || !pCatalogue->GetBokgong(pDeck->GetIdxBokgong()))
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(18, nCol);
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonBokgongMid(pText, nChapter, nSub, 1, nCol);
  if (WriteIfNotJudged(text, nCol, pCheck->m_strReason))
    return AddVerdict(kNotJudged);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정", "$n");
  pCheck->WriteCalcLoadBokgongMid(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$s+45");
  Section(text, nCol, nChapter, nSub + 2, "작용응력 및 허용응력 검토", "$n");
  pCheck->WriteCalcStressBokgongMid(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$s+45");
  Section(text, nCol, nChapter, nSub + 3, "지지력 검토", "$n");
  pCheck->WriteCalcQuBokgongMid(pText, nChapter, nSub + 3, 1, nCol);
  for (const CString& strVerdict : pCheck->GetVerdicts())
    AddVerdict(strVerdict);
}

// Depends only on the driver's list, with no deck, site or catalogue look-up. It sets no row of
// its own, so the text starts where the caller left the cursor.
void COutDesignWriter::SetExcelMidPile(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol,
                                       LONG nIndex)
{
  const CKsarCalcMidPile* pCheck =
      m_pCalcStd ? CheckAt<CKsarCalcMidPile>(m_pCalcStd->m_arrCalcMidPile, nIndex) : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonMid(pText, nChapter, nSub, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정", "$n");
  pCheck->WriteCalcLoadMid(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 2, "작용응력 및 허용응력 검토", "$n");
  pCheck->WriteCalcStressMid(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 3, "지지력 검토", "$n");
  pCheck->WriteCalcQuMid(pText, nChapter, nSub + 3, 1, nCol);
  // This check gives one verdict, taken from the bearing capacity result, instead of a list. A
  // pile that has not been checked adds none, although its sections are written.
  if (pCheck->IsChecked())
    AddVerdict(CKsarCalcMidPile::LimitJudge().GetVerdict(pCheck->IsBearingOk()));
}
