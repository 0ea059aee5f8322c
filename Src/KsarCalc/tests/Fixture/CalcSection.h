// The example design section of the model fixture, made ready for the analysis: the calculation
// tests build their analysis models and decks from it.
#pragma once

#include "Fixture/DesignSectionFixture.h"
#include "Fixture/TinyProject.h"

#include "Types.h"

#include <memory>
#include <vector>

class CKsarAnalysisSoilInfo;
class CKsarDanmyunRegularLinning;
class CKsarLMidPile;
class CKsarLinning;
class CKsarDanmyun;
class CKsarObj;
class CKsarSidePile;
class CKsarSmartData;
class CKsarSoilElasticAnalySis;
class CKsarWale;
class CSmartEntity;
class CVector;

namespace ksar::test
{

// The tiny project with one site holding the example design section, made analysable:
// - its wall gets one timber-lagging segment (catalogue record 0, H-piles) over its whole height
//   (10 m down to 0), two side piles 2 m apart (the first at the side's crossing, both embedded
//   2.5 m) and a wall line, so the wall has a section to write;
// - its strut stands get the length 20.0 m (stand lengths are metres);
// - its input gets two soil layers: fill ("매립토") to 3 m and weathered soil ("풍화토") to 15 m.
// One soil layer of the section's input, down to dDepth (m below the top).
struct CSoilLayer
{
  const char* szName;
  double dN, dDepth, dGammaT, dGammaSub, dCohesion, dPhi, dKs, dFriction;
};

// The example's two layers: fill ("매립토") to 3 m and weathered soil ("풍화토") to 15 m.
std::vector<CSoilLayer> ExampleSoilLayers();
// Replaces the input's soil layers.
void SetSoilLayers(CKsarSoilElasticAnalySis& input, const std::vector<CSoilLayer>& layers);

class CCalcSection
{
public:
  CCalcSection();
  // The example section in the first site of a project the caller owns (one wired to the input
  // manager, say).
  explicit CCalcSection(CTinyProject& project);
  CCalcSection(const CCalcSection&) = delete;
  CCalcSection& operator=(const CCalcSection&) = delete;

  CTinyProject& Project() { return m_project; }
  CKsarDataStd& Root() { return m_project.Root(); }
  CKsarObj& Site() { return *m_project.Site(0); }
  const CExampleDesignSection& Example() const { return m_example; }
  CKsarDanmyun& Danmyun();
  CKsarAnalysisSoilInfo& Side();
  CKsarSoilElasticAnalySis& Input();
  CKsarSidePile& SidePile() { return *m_pSidePile; }
  // Index of the analysed side (the section index of the calculation).
  LONG SideIndex() const { return m_nSide; }

  // Replaces the input's soil layers.
  void SetLayers(const std::vector<CSoilLayer>& layers);
  // The tiny project's ground model under the side, with its water at level z (m): the wall top is
  // at 10 m and its tip at 0.
  void SetWaterAt(double z);
  // One wale of H-300×300 along the wall on the example's support level, its entity referring to
  // the wall's; members hung on it with HangOnWale find it, as the shell links them.
  CKsarWale& AddWale();
  // The member's beam from the wall at the level to vEnd, referring to the wale's (AddWale first).
  void HangOnWale(CKsarSmartData* pMember, const CVector& vEnd);
  // A deck middle pile 15 m long of H-300x300x10x15 at x (m) on deck `deck` under the bearing beam
  // nBearing of design record `record`, listed in the record: spacing 5 m, n 1.5, buckling lengths
  // 3 m and 2 m, spans 10 m entered, a user ultimate capacity of 1000 tonf. It has no catalogue
  // type, so the support step leaves its entered data as they are.
  CKsarLMidPile* AddDeckMidPile(CKsarLinning& deck, CKsarDanmyunRegularLinning& record, double x,
                                LONG nBearing);

private:
  void Build();

  std::unique_ptr<CTinyProject> m_pOwnProject;
  CTinyProject& m_project;
  CExampleDesignSection m_example;
  CKsarSidePile* m_pSidePile = nullptr;
  CSmartEntity* m_pWaleEtt = nullptr;
  LONG m_nSide = -1;
};

} // namespace ksar::test
