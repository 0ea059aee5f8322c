// Tests of the named cards: each field of a card, given a value of its own, lands in the place the
// deck prints for it (the deck orders of the SOIL, VWALL, STRUT and ANCHOR lines and of the
// LAYER/, HPILE/, ANCHOR/ and STEP/ cards), and a DAVOR support record reads back as its card.
#include "Model/TDM_Manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Pairs a card with the record it should produce: each case adds one card to an empty manager,
// reads the record's fields in deck order and compares the list with the expected numbers. Since
// the card's fields hold different numbers, two swapped fields change the list, and a zero marks a
// place no card field feeds. A second test goes the other way and turns strut and anchor records
// back into cards. Record fields have numbers instead of meanings, so these lists are where the
// mapping is pinned down.
struct CardCase
{
  const char* name;
  // Adds one card whose fields hold 1, 2, 3, … and reads back, in the order the deck prints them,
  // the record values that carry them.
  std::function<std::vector<double>(CTDM_Manager&)> addAndRead;
  std::vector<double> printed; // 0 where the card has no field
};

TEST(AnalysisModelCards, EveryFieldLandsWhereTheDeckPrintsIt)
{
  // clang-format off
  const CardCase cases[] = {
      {"soil: γt, γ', c, φ, Ks, then c, φ, Ks again for the excavation side",
       [](CTDM_Manager& m)
       {
         // Five fields fill eight places: cohesion, friction angle and Ks are stored twice, in
         // values 3 to 5 and again in 6 to 8, which is why 3, 4, 5 repeats in the expected list.
         m.Add(CSoilCard{.strName = "S", .dGammaT = 1, .dGammaSub = 2, .dCohesion = 3, .dPhi = 4, .dKs = 5});
         const CModelData_Soil& r = *m.m_arrSoil[0];
         EXPECT_EQ(r.m_strName, "S");
         return std::vector<double>{r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4,
                                    r.m_dValue5, r.m_dValue6, r.m_dValue7, r.m_dValue8};
       },
       {1, 2, 3, 4, 5, 3, 4, 5}},
      {"wall section: bottom, A, I, E, spacing, resisting and loaded widths, 0",
       [](CTDM_Manager& m)
       {
         // The card has seven fields, so the eighth value must stay at zero.
         m.Add(CWallSectionCard{.dBottom = 1, .dArea = 2, .dInertia = 3, .dModulus = 4, .dSpacing = 5,
                                   .dWidthResisting = 6, .dWidthLoaded = 7});
         const CModelData_VWall& r = *m.m_arrVWall[0];
         return std::vector<double>{r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4,
                                    r.m_dValue5, r.m_dValue6, r.m_dValue7, r.m_dValue8};
       },
       {1, 2, 3, 4, 5, 6, 7, 0}},
      {"strut: depth, A, length, spacing, prestress, loss, E, angle; kind, catalogue index, deck flag",
       [](CTDM_Manager& m)
       {
         // The deck flag is FALSE here and reads as 0, which a field never written might also
         // give; the read-back test below uses TRUE to cover the other value.
         m.Add(CStrutCard{.dDepth = 1, .dArea = 2, .dLength = 3, .dSpacing = 4, .dPrestress = 5, .dLossRate = 6,
                          .dModulus = 7, .dAngle = 8, .nKind = 1, .nCatalogue = 12, .bDeck = FALSE});
         const CModelData_Strut& r = *m.m_arrStrut[0];
         return std::vector<double>{r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4,
                                    r.m_dValue5, r.m_dValue6, r.m_dValue7, r.m_dValue8,
                                    static_cast<double>(r.m_nKind), static_cast<double>(r.m_nNumber2),
                                    static_cast<double>(r.m_nFlag)};
       },
       {1, 2, 3, 4, 5, 6, 7, 8, 1, 12, 0}},
      {"anchor: depth, A, inclination, length, spacing, prestress, loss, E; kind",
       [](CTDM_Manager& m)
       {
         // The angle comes third for an anchor but eighth for a strut, so the two records cannot
         // be read with the same list of meanings.
         m.Add(CAnchorCard{.dDepth = 1, .dArea = 2, .dAngle = 3, .dLength = 4, .dSpacing = 5, .dPrestress = 6,
                           .dLossRate = 7, .dModulus = 8, .nKind = 3, .strName = "A"});
         const CModelData_Anchor& r = *m.m_arrAnchor[0];
         EXPECT_EQ(r.m_strName, "A");
         return std::vector<double>{r.m_dValue1, r.m_dValue2, r.m_dValue3, r.m_dValue4, r.m_dValue5,
                                    r.m_dValue6, r.m_dValue7, r.m_dValue8, static_cast<double>(r.m_nKind)};
       },
       {1, 2, 3, 4, 5, 6, 7, 8, 3}},
      {"layer row: top, bottom, γt, N, c, φ, the integer 0, skin friction, Ks",
       [](CTDM_Manager& m)
       {
         // Uses the same record type as the soil card. Unit weight, cohesion, friction angle and
         // Ks go to the same values 1, 3, 4 and 5, while top, bottom, N and skin friction have
         // values from 9 upward. Value 12 gets nothing from the card.
         m.Add(CLayerCard{.dTop = 1, .dBottom = 2, .dGammaT = 3, .dN = 4, .dCohesion = 5, .dPhi = 6, .dFriction = 7,
                          .dKs = 8});
         const CModelData_Soil& r = *m.m_arrSoil[0];
         return std::vector<double>{r.m_dValue9, r.m_dValue10, r.m_dValue1,  r.m_dValue11, r.m_dValue3,
                                    r.m_dValue4, r.m_dValue12, r.m_dValue13, r.m_dValue5};
       },
       {1, 2, 3, 4, 5, 6, 0, 7, 8}},
      {"HPILE/ lines: H, B, tw, tf, 0, spacing; E, A, I, Z, rx, ry; the wall's length kept",
       [](CTDM_Manager& m)
       {
         // Spacing, modulus, area, inertia and bottom share values 5, 4, 2, 3 and 1 with the plain
         // wall-section card; the rest goes to the Excav values. The fifth printed place has no
         // card field. The bottom is checked last because it is kept on the record without being
         // part of these lines.
         m.Add(CExcavWallSectionCard{.nKind = 4, .strName = "W", .dHeight = 1, .dWidth = 2, .dWebThick = 3,
                                     .dFlangeThick = 4, .dSpacing = 5, .dModulus = 6, .dArea = 7, .dInertia = 8,
                                     .dSectionModulus = 9, .dRadiusX = 10, .dRadiusY = 11, .dBottom = 12});
         const CModelData_VWall& r = *m.m_arrVWall[0];
         EXPECT_EQ(r.m_strName, "W");
         return std::vector<double>{static_cast<double>(r.m_nKind),
                                    r.m_dExcavValue1, r.m_dExcavValue2, r.m_dExcavValue3, r.m_dExcavValue4,
                                    r.m_dExcavValue5, r.m_dValue5,      r.m_dValue4,      r.m_dValue2,
                                    r.m_dValue3,      r.m_dExcavValue6, r.m_dExcavValue7, r.m_dExcavValue8,
                                    r.m_dValue1};
       },
       {4, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"anchor row: E, A, length, inclination, 0, 0; the kind on the record",
       [](CTDM_Manager& m)
       {
         // Only the area goes to a value shared with the other anchor card. This card has no
         // depth, spacing or prestress; those belong to the support row.
         m.Add(CExcavAnchorCard{.dModulus = 1, .dArea = 2, .dLength = 3, .dAngle = 4, .nKind = 2});
         const CModelData_Anchor& r = *m.m_arrAnchor[0];
         return std::vector<double>{r.m_dExcavValue1, r.m_dValue2,      r.m_dExcavValue2,
                                    r.m_dExcavValue3, r.m_dExcavValue4, r.m_dExcavValue5,
                                    static_cast<double>(r.m_nKind)};
       },
       {1, 2, 3, 4, 0, 0, 2}},
      {"strut row: angle, E, A, 0, length, 0; number, kind, catalogue index",
       [](CTDM_Manager& m)
       {
         // The fourth and sixth places have no card field and stay zero. The strut's own number is
         // stored apart from its kind and its catalogue index, so the three get different numbers
         // here.
         m.Add(CExcavStrutCard{.strName = "S", .dAngle = 1, .dModulus = 2, .dArea = 3, .dLength = 4, .nNumber = 5,
                               .nKind = 1, .nCatalogue = 7});
         const CModelData_Strut& r = *m.m_arrStrut[0];
         EXPECT_EQ(r.m_strName, "S");
         return std::vector<double>{r.m_dExcavValue1,
                                    r.m_dExcavValue2,
                                    r.m_dValue2,
                                    r.m_dExcavValue3,
                                    r.m_dExcavValue4,
                                    r.m_dExcavValue5,
                                    static_cast<double>(r.m_nExcavNumber),
                                    static_cast<double>(r.m_nKind),
                                    static_cast<double>(r.m_nNumber2)};
       },
       {1, 2, 3, 0, 4, 0, 5, 1, 7}},
      {"support row: number, depth, spacing, prestress, loss, 0, installation, removal, 0",
       [](CTDM_Manager& m)
       {
         // Carries what the anchor and strut rows leave out: where the support sits, how it is
         // prestressed, and the stages in which it is installed and removed. Values 5 and 6 have
         // no card field.
         m.Add(CExcavSupportCard{.nNumber = 1, .dDepth = 2, .dSpacing = 3, .dPrestress = 4, .dLossRate = 5,
                                 .nInstallStage = 6, .nRemoveStage = 7});
         const CAnalysisData_AnchorStrut& r = *m.m_arrAnchorStrut[0];
         return std::vector<double>{static_cast<double>(r.m_nNumber1), r.m_dValue1, r.m_dValue2,
                                    r.m_dValue3, r.m_dValue4, r.m_dValue5, static_cast<double>(r.m_nNumber2),
                                    static_cast<double>(r.m_nNumber3), r.m_dValue6};
       },
       {1, 2, 3, 4, 5, 0, 6, 7, 0}},
      {"stage: STEP/ number 1 the stage, number 2 the theory, value 1 the wall friction; its depth",
       [](CTDM_Manager& m)
       {
         // The depth is part of the card but is stored apart from the numbered values. Number 3
         // and value 2 have no card field and stay zero.
         m.Add(CExcavStageCard{.nStage = 1, .dExcavation = 2, .nTheory = 3, .dWallFriction = 4});
         const CStepData_EXCAV& r = *m.m_arrStepEXCAV[0];
         return std::vector<double>{static_cast<double>(r.m_nNumber1), r.m_dExcavation,
                                    static_cast<double>(r.m_nNumber2), r.m_dValue1,
                                    static_cast<double>(r.m_nNumber3), r.m_dValue2};
       },
       {1, 2, 3, 4, 0, 0}},
  };
  // clang-format on
  for (const CardCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new manager for each case, because the readers look at index 0 and would otherwise find
    // the record of an earlier case.
    CTDM_Manager m;
    // Exact comparison works because small whole numbers are stored in a double without error; a
    // list of the wrong length fails as well.
    EXPECT_EQ(c.addAndRead(m), c.printed);
  }
}

// The first test shows where the fields land; this one shows that nothing is lost on the way back.
// Swapping two values in both directions would pass here, so it does not replace the first test.
TEST(AnalysisModelCards, DavorSupportRecordsReadBackAsTheirCards)
{
  CTDM_Manager m;
  m.Add(CStrutCard{.dDepth = 1,
                   .dArea = 2,
                   .dLength = 3,
                   .dSpacing = 4,
                   .dPrestress = 5,
                   .dLossRate = 6,
                   .dModulus = 7,
                   .dAngle = 8,
                   .nKind = 1,
                   .nCatalogue = 12,
                   .bDeck = TRUE});
  m.Add(CAnchorCard{.dDepth = 1,
                    .dArea = 2,
                    .dAngle = 3,
                    .dLength = 4,
                    .dSpacing = 5,
                    .dPrestress = 6,
                    .dLossRate = 7,
                    .dModulus = 8,
                    .nKind = 3,
                    .strName = "앵커 A"});

  // Struts and anchors are counted separately, so index 0 names the first of each although both
  // are in one manager.
  const CStrutCard s = m.GetStrutCard(0);
  // The extra parentheses are needed because the preprocessor splits macro arguments at commas
  // inside braces.
  EXPECT_EQ((std::vector<double>{s.dDepth, s.dArea, s.dLength, s.dSpacing, s.dPrestress, s.dLossRate,
                                 s.dModulus, s.dAngle}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(s.nKind, 1);
  EXPECT_EQ(s.nCatalogue, 12);
  EXPECT_TRUE(s.bDeck);

  const CAnchorCard a = m.GetAnchorCard(0);
  EXPECT_EQ((std::vector<double>{a.dDepth, a.dArea, a.dAngle, a.dLength, a.dSpacing, a.dPrestress,
                                 a.dLossRate, a.dModulus}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(a.nKind, 3);
  // The name comes back in full, Korean letters and blank included.
  EXPECT_EQ(a.strName, "앵커 A");
}

} // namespace
