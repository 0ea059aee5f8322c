// CKsarCalcHeaving: the heaving check of the excavation bottom of one analysed section side at its
// final stage: a bearing-capacity method (Terzaghi-Peck or Tschebotarioff for a shallow, Bjerrum &
// Eide for a deep excavation) and the moment method of the embedment, when soft clay lies below the
// bottom and rock below the wall toe; and its chapter.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "Types.h"

#include <vector>

class CKsarCalcStd;
class CXLFormatText;

// One soil layer as the check reads it: its bottom depth below the ground (m), unit weight
// (tonf/m³), cohesion (tonf/m²), friction angle (degrees) and kind.
struct CHeavingLayer
{
  double m_dDepth = 0;
  double m_dGamma = 0;
  double m_dCohesion = 0;
  double m_dPhi = 0;
  BOOL m_bClay = FALSE;
  BOOL m_bRock = FALSE;
};

// The geometry and loads of the check (m, tonf/m²).
struct CHeavingCase
{
  double m_dH = 0;         // final excavation depth
  double m_dB = 0;         // excavation width
  double m_dEmbed = 0;     // d, embedment
  double m_dToe = 0;       // depth of the wall's tip
  double m_dSurcharge = 0; // q
  BOOL m_bLength = FALSE;  // the excavation length is taken into account
  double m_dLength = 0;    // L
};

class CKsarCalcHeaving : public CObject
{
public:
  CKsarCalcHeaving() = default;
  explicit CKsarCalcHeaving(CKsarCalcStd* pCalcStd) : m_pCalcStd(pCalcStd) {}
  ~CKsarCalcHeaving() override = default;

  // From the owner's side: the input's layers with the kinds and friction angles of the
  // geological column at the side (the nearest column where none encloses it), the final depth,
  // the embedment, the width between the walls, the surcharge and the wall's tip. Without a site,
  // section, side, input or result manager the check has no result.
  void CalculateAll();
  void ResetResults();
  // The check from the layers (in order of depth; the last reaches without end) and the case.
  void CalculateFrom(const std::vector<CHeavingLayer>& layers, const CHeavingCase& data);

  BOOL HasResult() const { return m_bResult; }
  // The methods were computed: clay below the bottom, rock below the toe, finite numbers.
  BOOL IsChecked() const { return m_bResult && m_bClay && m_bFirm && !m_bRefused; }
  // H/B ≥ 1: Bjerrum & Eide.
  BOOL IsDeep() const { return m_dH >= m_dB; }
  // The moment method applies: the toe lies below the bottom.
  BOOL HasMomentMethod() const { return IsChecked() && m_dToeDepth > m_dH; }
  double GetSafetyBearing() const;   // Bjerrum & Eide or Qu / Q
  double GetSafetyMoment() const;    // Mr / Md
  double GetRequiredBearing() const; // by the method: deep or shallow
  double GetRequiredMoment() const;
  // SF ≥ the required factor; a check not needed passes, one that could not be made fails.
  BOOL IsPassBearing() const;
  BOOL IsPassMoment() const;

  // Sections a.c and a.(c+1) from column d + 1; the one-line reason where no check is needed.
  void WriteCalcHeaving(CXLFormatText* pText, LONG a, LONG c, LONG d) const;

  CKsarCalcStd* m_pCalcStd = nullptr; // owner, not owned
  double m_dD = 0;                    // depth of the firm layer's top below the bottom, m
  double m_dQu = 0;                   // tonf/m
  double m_dQ = 0;                    // tonf/m
  double m_dMr = 0;                   // tonf·m
  double m_dMd = 0;                   // tonf·m
  double m_dToeDepth = 0;             // m
  double m_dB1 = 0;                   // m
  double m_dSigma = 0;                // tonf/m²
  double m_dCavg = 0;                 // tonf/m²
  double m_dPhiAvg = 0;               // degrees
  double m_dGammaAvg = 0;             // tonf/m³
  double m_dSu = 0;                   // tonf/m²
  double m_dSavg = 0;                 // tonf/m²
  double m_dCu = 0;                   // tonf/m²
  double m_dPhi = 0;                  // degrees
  double m_dH = 0;                    // m
  double m_dB = 0;                    // m
  double m_dEmbed = 0;                // m
  BOOL m_bClay = FALSE;
  BOOL m_bFirm = FALSE;
  CStringArray m_arrSigma;    // terms γi×ti of σ
  CStringArray m_arrCohesion; // terms ci×ti of C_avg
  CStringArray m_arrPhi;      // terms φi×ti of φavg
  CStringArray m_arrGamma;    // terms γi×ti of γ
  double m_dSurcharge = 0;    // q, tonf/m²
  double m_dNc = 0;

private:
  // Thickness-weighted sum of a layer value from the surface to dDepth, the last layer reaching
  // without end; the terms "value×thickness" (the value times dDisplay, its factor into the
  // project's units) go to arrTerms.
  static double SumOverDepth(const std::vector<CHeavingLayer>& layers, double dDepth,
                             double CHeavingLayer::*pValue, double dDisplay, CStringArray& arrTerms);
  void WriteBearing(CXLFormatText& text, int na, int nc, LONG d) const;
  void WriteMoment(CXLFormatText& text, int na, int nc, LONG d) const;

  BOOL m_bResult = FALSE;
  BOOL m_bRefused = FALSE; // no depth, no width or numbers that are not finite
  BOOL m_bLength = FALSE;
  double m_dLength = 0;
};
