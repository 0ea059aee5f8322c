// CCalcArrayBearingBeam: one part (left or right) of a bearing beam: a simple span between two
// piles under the reactions P1-P3 of three main girders at the girder spacing moved over it as a
// load train, checked for bending and shear, and the bolts of the piece bracket joining it to the
// pile checked against the design shear.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>
#include <vector>

class CDBMatBeam;
class CInfluenceLineData;
class CKsarBearingBeam;
class CKsarCalcStd;
class CXLFormatText;

class CCalcArrayBearingBeam : public CObject
{
public:
  CCalcArrayBearingBeam();
  CCalcArrayBearingBeam(const CCalcArrayBearingBeam&) = delete;
  CCalcArrayBearingBeam& operator=(const CCalcArrayBearingBeam&) = delete;
  ~CCalcArrayBearingBeam() override;

  // Computes every result from the inputs the bearing-beam check sets. A span of 0 is taken as
  // 3.0 m. A missing section, deck record, deck, bearing beam, girder or catalogue record ends the
  // check silently with zero results. A bracket bolt without database id is looked up by name and
  // re-read into the bracket record. m_dBoltUse 0 becomes twice the bracket's bolt rows (the
  // caller stores it back). A value that makes a formula undefined (span, spacing, flange width,
  // web area, Zx or bolt diameter not positive, a bolt grade without an allowable shear stress
  // (F8T 150, F10T 190 N/mm² before the increase 1.5), a non-finite input) sets
  // m_strReason and leaves the results 0.
  void CalculateAll();

  CKsarCalcStd* m_pCalcStd = nullptr; // owning driver; not owned
  LONG m_nSection = 0;
  LONG m_nSide = 0; // not read
  LONG m_nTempObj = 0;
  LONG m_nType = 0; // type number of the part from the design record; kept for the caller
  LONG m_nRegularLinning = 0;
  CString m_strTitle;
  CString m_strJewon; // bearing-beam section name
  CString m_strName;  // "주형받침보%d"
  double m_dP1 = 0, m_dP2 = 0, m_dP3 = 0;
  double m_dMmax = 0;
  double m_dSmax = 0; // dead-load shear + |governing live shear|
  double m_dFb = 0, m_dTau = 0;
  double m_dFba = 0, m_dTaua = 0;
  double m_dBoltTaua = 0;               // allowable shear stress of one bolt
  double m_dBoltReq = 0;                // required number of bolts
  double m_dBoltUse = 0;                // bolts used (input: the design record's count; 0 = from the bracket)
  double m_dBoltAllow = 0;              // allowable shear stress of the bolt's grade, project units
  double m_dBoltFactor = 0;             // the unit constant c of Nreq = Smax / (c · τa · π d² / 4)
  double m_dBoltDia = 0;                // bolt diameter used: m in SI, cm otherwise
  std::unique_ptr<CDBMatBeam> m_pJewon; // copy of the bearing beam's section
  double m_dLength = 0;                 // span (pile spacing), m
  double m_dGirderSpace = 0;            // mm
  std::unique_ptr<CInfluenceLineData> m_pInfluence;
  CString m_strBearing; // deck key of the bearing beam
  CString m_strLinning; // deck key
  CString m_strReason;  // why the part could not be computed; empty otherwise

  // The part passes its stresses (fba ≥ fb, τa ≥ τ) and its bolts (Nuse ≥ Nreq); both false when
  // the part could not be computed.
  bool IsStressOK() const;
  bool IsBoltOK() const;

  // Chapter writers (Deck/Report): d is the report column; the sub-headings are numbered from 1 (a,
  // b and c are not used). Nothing is written when the driver's section lacks the deck or the
  // bearing beam (the bolt writer also without the bracket type).
  void WriteCalcStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcAllowStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcCheckStress(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  void WriteCalcBolt(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG d) const;
  // The verdicts the stress and bolt writers put on the sheet: bending and shear, then the bolts
  // when the bearing has its piece bracket; none without the bearing.
  std::vector<CString> GetVerdicts() const;

private:
  // The bearing beam of the driver's current section's deck; null when the section has no deck or
  // lacks the deck or the beam.
  const CKsarBearingBeam* FindDriverBearing() const;
};
