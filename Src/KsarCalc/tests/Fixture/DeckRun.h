// The example section made into a deck between two walls for the deck-check tests: a second,
// unanalysed side record puts the far wall so that the girder span is the given one, and the
// catalogue's girder, bearing-beam and bracket types get the values a case needs.
#pragma once

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "Types.h"

class CKsarCalcBearingBeam;
class CKsarCalcJuHyeung;
class CKsarDBMainGirder;
class CKsarDBPieceBracket;
class CKsarDBBearingBeam;
class CKsarDanmyunRegularLinning;
class CKsarLinning;
class CKsarLMidPile;

namespace ksar::test
{

struct CDeckRun
{
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};

  // SI or gravitational units, trucks along (0) or across (1) the girders, girder span L (m),
  // girder spacing s (m); new steel.
  CDeckRun(bool bSI, LONG nDirection, double dSpan, double dSpacing);
  // The same in the first site of a project the caller owns.
  CDeckRun(CTinyProject& project, bool bSI, LONG nDirection, double dSpan, double dSpacing);

  CKsarLinning& Deck();
  CKsarDanmyunRegularLinning& Record();
  CKsarDBMainGirder& Girder();
  CKsarDBBearingBeam& Bearing();
  CKsarDBPieceBracket& Bracket();
  // Puts the far wall so that the girders span dSpan.
  void SetSpan(double dSpan);
  // A girder check of design record k, filled as the driver fills it (not run).
  void Fill(CKsarCalcJuHyeung& check, LONG k = 0);
  // The driver's girder checks of both girder design records, run, as the deck step leaves them.
  void RunGirders();
  // A bearing-beam check of design record k, filled as the driver fills it (not run).
  void Fill(CKsarCalcBearingBeam& check, LONG k = 0);
  // The units, direction, span and spacing of the constructors.
  void Prepare(bool bSI, LONG nDirection, double dSpan, double dSpacing);
  // The section's deck middle pile (CCalcSection::AddDeckMidPile) at x (m) under the deck record's
  // bearing beam nBearing.
  CKsarLMidPile* AddMidPile(double x, LONG nBearing);
};

// The example deck and a second regular deck over the same cut, for the whole deck step: the second
// deck carries the plate of the first, bearing beams at 0, 5, 10, 15 and 20 m with a girder on each
// of its four spans (four girder and four bearing-beam design records), and three middle piles
// under its inner bearing beams. The example deck keeps its two girders and two bearing-beam
// records.
struct CTwoDeckRun : CDeckRun
{
  CTwoDeckRun(bool bSI, LONG nDirection);
  CTwoDeckRun(CTinyProject& project, bool bSI, LONG nDirection);

  CKsarLinning& SecondDeck() { return *m_pSecond; }
  CKsarDanmyunRegularLinning& SecondRecord() { return *m_pSecondRecord; }

private:
  void AddSecondDeck();

  CKsarLinning* m_pSecond = nullptr;
  CKsarDanmyunRegularLinning* m_pSecondRecord = nullptr;
};

} // namespace ksar::test
