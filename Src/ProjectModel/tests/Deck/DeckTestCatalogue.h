// Deck test helpers: catalogue values of known size for the deck layouts, and closed outlines.
#pragma once

#include "Arrays/VectorArray.h"
#include "Fixture/PointRows.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBMidPile.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace ksar::test
{

// Plate 750 x 1990 x 200; girder H-400x200x8x13 at 2000 spacing with stiffeners every 3000 (12
// thick); bearing beams H-300x300x10x15; deck pile H-300x300 at 3.0 m on a spacing; bracket 400 long.
inline void SetDeckCatalogue(CKsarDBDefault& db)
{
  if (db.GetBokgongSize() < 2)
    db.MakeTempBokgong(2);
  if (db.GetBearingSize() < 2)
    db.MakeTempBearing(2);
  ASSERT_GE(db.GetJuhyeungSize(), 1);
  ASSERT_GE(db.GetLMidPileSize(), 1);
  ASSERT_GE(db.GetPieceBracketSize(), 1);
  ASSERT_GE(db.GetBokBracingSize(), 1);
  for (LONG i = 0; i < 2; ++i)
  {
    double* dim = db.GetBokgong(i)->m_dDim;
    dim[0] = 750.0;
    dim[1] = 1990.0;
    dim[2] = 200.0;
    CDBMatBeam& b = *db.GetBearing(i)->m_pBeam;
    b.m_dH = 300.0;
    b.m_dB = 300.0;
    b.m_dT1 = 10.0;
    b.m_dT2 = 15.0;
  }
  CKsarDBMainGirder& g = *db.GetJuhyeung(0);
  g.m_pBeam->m_dH = 400.0;
  g.m_pBeam->m_dB = 200.0;
  g.m_pBeam->m_dT1 = 8.0;
  g.m_pBeam->m_dT2 = 13.0;
  g.m_dGirderSpace = 2000.0;
  g.m_dStiffSpace = 3000.0;
  g.m_dStiffThick = 12.0;
  CKsarDBMidPile& pile = *db.GetLMidPile(0);
  pile.m_pBeam->m_dH = 300.0;
  pile.m_pBeam->m_dB = 300.0;
  pile.m_dSpace = 3.0;
  pile.m_nDeckInstallType = 1;
  db.GetPieceBracket(0)->m_dLength = 400.0;
  db.GetPieceBracket(0)->m_bPieceFlag = 0;
  db.GetBokBracing(0)->m_pSection5->m_dB = 75.0;
}

} // namespace ksar::test
