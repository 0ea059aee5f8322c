// CKsarCalcBearingBeam: the check of one bearing-beam design record of a regular deck (one girder
// span between two bearing beams): the main girder's design shear turned back into the wheel
// reaction of one wheel line, the wheel lines spread over the first three girders on the bearing
// beam by the lever rule (P1-P3), and the bearing beams checked under them (CCalcArrayBearingBeam).
// A bearing beam between two spans carries the girder reactions of both: it is checked once, as
// the left part of the later span's check, under the sum of the two spans' P1-P3.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CCalcArrayBearingBeam;
class CKsarCalcStd;
class CKsarCalcJuHyeung;
class CXLFormatText;

class CKsarCalcBearingBeam : public CObject
{
public:
  CKsarCalcBearingBeam();
  CKsarCalcBearingBeam(const CKsarCalcBearingBeam&) = delete;
  CKsarCalcBearingBeam& operator=(const CKsarCalcBearingBeam&) = delete;
  ~CKsarCalcBearingBeam() override;

  // Computes P1-P3 and runs both parts; the left part under the previous span's P1-P3 as well when
  // m_pPrevious is set, with the larger of the two records' pile spacings and the smaller of their
  // bolt counts for the shared beam. A missing section, deck, design record or girder check on
  // the two bearing beams (CKsarCalcStd::GetMainGirderIndexAtBearing) ends the check silently with
  // zero results and the record's verdicts unchanged (a linked previous span's record then fails on
  // the shared beam). A previous span without girder reactions leaves the shared beam to this span's
  // reactions alone, and a next span without them leaves this span's right beam checked here.
  // Writes into the design record: pile spacings
  // 0 → 3.0, bolt counts 0 → twice the bracket's bolt rows, the stress verdict (m_strResult1) and
  // the bolt verdict (m_strResult2). A girder check or a part that could not be computed, or an
  // undefined girder spacing, gives "NG" in both with the reason in m_strReason; so does a previous
  // span that could not be computed. The previous span's record verdicts are written again with
  // the shared beam's result.
  void CalculateAll();

  // Links the checks of two consecutive spans of one deck when the earlier one's right bearing beam
  // is the later one's left: true when linked. Call before the later check runs.
  static bool LinkSpans(CKsarCalcBearingBeam& earlier, CKsarCalcBearingBeam& later);
  // The right part is checked here, not by the next span's check: there is no next span, or the
  // next span has no girder reactions, so that this span's own reactions are all the beam is
  // known to carry.
  bool IsRightPartChecked() const { return m_pNext == nullptr || !m_pNext->m_bReactions; }
  // The left part carries the previous span's girder reactions too: there is a previous span and
  // it has reactions.
  bool IsLeftPartShared() const { return m_pPrevious != nullptr && m_pPrevious->m_bReactions; }
  // The deck keys of the bearing beams this sheet judges: none when the check could not be
  // computed, else its left beam and, when the right part is checked here, its right beam.
  std::vector<CString> GetJudgedBeams() const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  LONG m_nBearing = 0;                          // bearing-beam design record in the regular deck
  double m_dSd = 0;                             // the girder's dead-load shear
  double m_dSl = 0;                             // the girder's governing live-load shear (signed)
  double m_dP24r = 0, m_dP18r = 0, m_dP13r = 0; // along: one wheel line without adjacent wheels
  CStringArray m_sArrReactTerm;                 // along: the terms of the girder's factor N
  double m_dPr = 0, m_dPf = 0;                  // across: rear and front axle
  double m_dP1 = 0, m_dP2 = 0, m_dP3 = 0;
  CStringArray m_sArrP1Name, m_sArrP1Value;
  CStringArray m_sArrP2Name, m_sArrP2Value;
  CStringArray m_sArrP3Name, m_sArrP3Value;
  std::unique_ptr<CCalcArrayBearingBeam> m_pArrayLeft;
  std::unique_ptr<CCalcArrayBearingBeam> m_pArrayRight;
  double m_dGirderSpace = 0; // mm
  CString m_strLinning;
  CString m_strBearingLeft, m_strBearingRight; // deck keys of the two bearing beams
  LONG m_nRegularLinning = 0;
  LONG m_nBearingNo = 0; // the record's number, for the titles
  double m_dFactorN = 0; // along: the adjacent-wheel factor N
  CString m_strReason;   // why the check could not be computed (its girder's or a part's); empty otherwise
  bool m_bReactions = false; // P1-P3 came from a computed girder check
  // The spans sharing this span's left and right bearing beams (LinkSpans; not owned).
  CKsarCalcBearingBeam* m_pPrevious = nullptr;
  const CKsarCalcBearingBeam* m_pNext = nullptr;

  // Chapter writers (Deck/Report): a.b.c numbers the first heading, d is the report column. They
  // read the last run's results. The section table of both parts; the girder reactions without
  // the adjacent wheels (nothing without the section's deck); P1-P3 with their wheel figure
  // (nothing without the regular deck, the deck, its bearing beams or the girder record); one
  // sub-chapter per part, a.b left and a.(b + 1) right, with the part's writers (nothing without
  // the regular deck or its design record m_nBearing); a left part shared with the previous span
  // prints the sum of both spans' reactions, a right part checked by the next span a line saying so.
  void WriteCalcJewonBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcReforceBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcReforceMaxCalcLiveLoad(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcArrayBearingBeam(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The verdicts WriteCalcArrayBearingBeam puts on the sheet: the left part's, then the right part's
  // when it is checked here.
  std::vector<CString> GetVerdicts() const;

private:
  // One wheel of a transverse train: position from the girder on the bearing beam, load, name.
  struct CWheel
  {
    double dPos;
    double dLoad;
    const char* szName;
  };
  struct CTerms
  {
    double dSum = 0;
    CStringArray arrName;
    CStringArray arrValue;
  };
  void ReactionsParallel(double s, const CKsarCalcJuHyeung& girder);
  void ReactionsPerpendicular(double s);
  // Adds wheel × dNumerator / s to the terms.
  static void AddTerm(CTerms& terms, const CWheel& wheel, double dNumerator, double s);
  // P2 (nGirder 1) or P3 (nGirder 2): the shares of the wheels within nGirder + 1 spacings.
  static CTerms FarGirder(const CWheel* pTrain, int nCount, double s, int nGirder);
  // Writes a P's sum and its texts: the names as " %s × y%d " (bSpaced) or "%s × y%d".
  void SetP(double& dP, CStringArray& arrName, CStringArray& arrValue, const CTerms& terms,
            bool bSpaced) const;
  void RunPart(CCalcArrayBearingBeam& part, bool bLeft, double dSpan, double dBolts);
  // The record's stress (m_strResult1) and bolt (m_strResult2) verdicts: its left part's and the
  // right part's, or the next span's left part where that checks the shared beam.
  void WriteRecordVerdicts() const;
};
