// The example design section of the model fixture, made ready for the analysis: the calculation
// tests build their analysis models and decks from it.
#pragma once

#include "Fixture/DesignSectionFixture.h"
#include "Fixture/TinyProject.h"

#include "Types.h"

class CKsarAnalysisSoilInfo;
class CKsarDanmyun;
class CKsarObj;
class CKsarSidePile;
class CKsarSoilElasticAnalySis;

namespace ksar::test
{

// The tiny project with one site holding the example design section, made analysable:
// - its wall gets one timber-lagging segment (catalogue record 0, H-piles) over its whole height
//   (10 m down to 0), two side piles 2 m apart (the first at the side's crossing, both embedded
//   2.5 m) and a wall line, so the wall has a section to write;
// - its strut stands get the length 20.0 m (stand lengths are metres);
// - its input gets two soil layers: fill ("매립토") to 3 m and weathered soil ("풍화토") to 15 m.
class CCalcSection
{
public:
  CCalcSection();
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

private:
  CTinyProject m_project{1};
  CExampleDesignSection m_example;
  CKsarSidePile* m_pSidePile = nullptr;
  LONG m_nSide = -1;
};

} // namespace ksar::test
