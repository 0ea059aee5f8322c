// CKsarCalcJuHyeung: the main-girder check of one girder design record of a regular deck: a rolled
// beam simply supported between two bearing beams under its own weight, the deck plates, an extra
// dead load and the design truck with impact (wheel line with the adjacent wheels when the trucks
// run along the girder, the rear wheels of trucks side by side when they run across it), checked
// for bending, shear and live-load deflection.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CInfluenceLineData;
class CKsarCalcStd;
class CKsarDanmyun;
class CXLFormatText;

class CKsarCalcJuHyeung : public CObject
{
public:
  CKsarCalcJuHyeung();
  CKsarCalcJuHyeung(const CKsarCalcJuHyeung&) = delete;
  CKsarCalcJuHyeung& operator=(const CKsarCalcJuHyeung&) = delete;
  ~CKsarCalcJuHyeung() override;

  // Computes every result. A missing site, section, deck record, deck, deck girder, girder record
  // or negative girder index ends the check silently with the fields as they were. A span of 0
  // from the site is replaced by the section length less two side-pile widths and written into
  // the cross-section; a catalogue section without flange width (and "I-700x300x13x24" always) is
  // re-read by name into the catalogue record. A value that makes a formula undefined (span,
  // spacing, flange width, web area, Ix, Zx or E not positive, a non-finite input) sets "NG" with
  // the reason in m_strReason. The verdict only moves from "OK" to "NG".
  void CalculateAll();

  CKsarCalcStd* m_pCalcStd = nullptr; // owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  CString m_strJewon;                     // section name
  double m_dLength = 0;                   // span L (m)
  double m_dWeight = 0;                   // section weight per metre (kgf/m converted)
  double m_dAw = 0;                       // web area, mm²
  double m_dIx = 0;                       // mm⁴
  double m_dZx = 0;                       // mm³
  double m_dArea = 0;                     // mm²
  double m_dB = 0;                        // flange width, mm
  double m_dIy = 0;                       // mm⁴
  double m_dWBokgong = 0;                 // deck plates per metre of girder
  double m_dWGirder = 0;                  // girder self-weight per metre
  double m_dWEtc = 0;                     // other dead load per metre (the girder design record's)
  double m_dWd = 0;                       // total dead load per metre
  double m_dImpactCalc = 0;               // 15 / (40 + L)
  double m_dImpact = 0;                   // the same, at most 0.3
  double m_dPf = 0, m_dPr = 0;            // wheel loads without impact (across: m_dPf the DB-24 rear wheel)
  double m_dPfi = 0, m_dPri = 0;          // with impact
  double m_dRf = 0, m_dRr = 0;            // along: wheel loads on the girder with the adjacent wheels
  // Along: the adjacent-wheel factor, wheel line with the adjacent wheels over the design wheel
  // alone (1 + Σ class share × (s − d)/s), and its terms "%.2f / %.2f" or "w × %.2f / %.2f". The
  // bearing beam and the deck middle pile divide the girder's live shear by it.
  double m_dWheelFactor = 1;
  CStringArray m_sArrWheelFactorTerm;
  double m_dP1 = 0, m_dP2 = 0, m_dP3 = 0; // across: rear wheels with impact of the truck, DB-18, DB-13.5
  double m_dMd = 0, m_dMl = 0, m_dMmax = 0;
  double m_dSd = 0, m_dSl = 0, m_dSmax = 0; // m_dSl signed; m_dSmax = m_dSd + |m_dSl|
  double m_dFb = 0, m_dTau = 0;
  double m_dFba = 0, m_dTaua = 0;
  double m_dDelta = 0;                       // live-load deflection without impact, mm
  double m_dDeltaAllow = 0;                  // mm
  CStringArray m_sArrPfName, m_sArrPrName;   // adjacent-wheel terms by name
  CStringArray m_sArrPfValue, m_sArrPrValue; // by value
  std::unique_ptr<CInfluenceLineData> m_pInfluence;
  CString m_strResult = "OK";
  CString m_strLinning;    // deck key
  CString m_strMainGirder; // the girder's key in the deck
  LONG m_nGirder = 0;      // girder design record in the regular deck
  LONG m_nRegularLinning = 0;
  CString m_strReason; // why the check could not be computed; empty otherwise

  // Chapter writers (Deck/Report): a, b, c number the first heading "a.b.c", d is the report
  // column of the headings. They read the last run's results. The stress, allowable-stress and
  // stress-check writers write nothing when the driver's section has no deck or lacks the deck;
  // the section-data writer nothing without the check's own section.
  void WriteCalcJewonJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // Loads and section forces with the load figures and the influence-line figures; nothing without
  // the check's own section or deck.
  void WriteCalcLoadJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckStressJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckEtcJuHyeung(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The verdicts the two check writers put on the sheet, in their order: bending and shear (with
  // the driver's section), then the live-load deflection.
  std::vector<CString> GetVerdicts() const;

private:
  void Fail(const char* szReason);
  // The driver's current cross-section when it has a deck and holds this check's deck; else null.
  const CKsarDanmyun* FindDriverSection() const;
  // The girder spacing (mm) of the girder's catalogue record; 0 without it.
  double GirderSpacingMm() const;
  // Fills the wheel loads, the adjacent-wheel terms and the influence object's load train.
  void LoadsParallel(double s, LONG nVehicle);
  void LoadsPerpendicular(LONG nVehicle);
};
