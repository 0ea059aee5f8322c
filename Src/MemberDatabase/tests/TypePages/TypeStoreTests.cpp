// Tests of the store steps of the member-type pages: sections re-read under the names the user
// picked, plates and bolts from the lists, jack capacities, wall section kinds, mixed-wall
// components and the joint links.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// A section of the name with every value spoiled, so that a re-read shows.
void Spoil(CDBMatBeam& section, const char* name)
{
  section.m_strName = name;
  section.m_dH = section.m_dB = section.m_dT1 = section.m_dT2 = section.m_dArea = 1;
}

} // namespace

TEST(TypeStore, StrutReReadsItsSectionsAndSizesItsPlates)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBStrut& strut = *c.GetStrut(0);
  ResizeObArray<CDBMatBeam>(strut.m_arrBeam, 3);
  Spoil(*strut.GetBeam(0), "H-300x300x10x15");
  strut.GetBeam(0)->m_nWeldingIndex = 2; // a joint link the joint page wrote
  strut.m_nPlateIndex = 1;
  strut.m_pEndPlate->m_strName = "pl-12mm";
  strut.m_nJackType = 1;
  strut.m_nJackCapacityIndex = 2;
  strut.m_nHwataIndex = c.GetHwataSize();
  strut.GetHwata(0)->m_dLength = 1;
  strut.GetBolt(0)->m_nID = 0;
  strut.GetBolt(0)->m_dDia = 0;
  Spoil(*strut.m_pBeamPiece, "H-300x300x10x15");
  c.SetDataSaveStrut(0);

  ASSERT_EQ(strut.GetBeamSize(), 1);
  const CDBMatBeam& main = *strut.GetBeam(0);
  const CDBMatBeam row = *c.SetCalcData(0, "H-300x300x10x15");
  EXPECT_EQ(main.m_dArea, row.m_dArea);
  EXPECT_EQ(main.m_nWeldingIndex, 2);
  EXPECT_EQ(strut.m_pBeamPiece->m_dArea, row.m_dArea);
  // Stiffener plate of Plate entry 1 (14 mm), sized H - 2 t2 by (B - t1) / 2.
  const CDBMatPlate& stiffener = *strut.GetPlate(0);
  EXPECT_EQ(stiffener.m_dT, 14);
  EXPECT_EQ(stiffener.m_dH, 270);
  EXPECT_EQ(stiffener.m_dB, 145);
  EXPECT_EQ(stiffener.m_dArea, 39150);
  // End plate taken from the Plate list by its name, then sized B by H - t2.
  EXPECT_EQ(strut.m_pEndPlate->m_dT, 12);
  EXPECT_EQ(strut.m_pEndPlate->m_dH, 300);
  EXPECT_EQ(strut.m_pEndPlate->m_dB, 285);
  EXPECT_EQ(strut.m_pEndPlate->m_dIx, 300.0 * 300 * 300 * 285 / 12);
  EXPECT_EQ(strut.m_dJackCapacity, 200.0);
  // A corner-brace index equal to the count is pulled back to the last corner brace.
  EXPECT_EQ(strut.m_nHwataIndex, c.GetHwataSize() - 1);
  EXPECT_EQ(strut.GetHwata(0)->m_strName, "double");
  EXPECT_EQ(strut.GetBolt(0)->m_dDia, 22);
  EXPECT_EQ(strut.GetBolt(0)->m_nID, c.ReadRowID("Bolt", "Field3", "F8T M22"));
}

TEST(TypeStore, JackCapacityByKindAndChoice)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  struct Case
  {
    LONG jackType, choice;
    double capacity;
  };
  const Case cases[] = {{0, 0, 50},  {0, 1, 100}, {0, 2, 150}, {1, 0, 100},
                        {1, 2, 200}, {5, 1, 150}, {0, 3, 77},  {1, -1, 77}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(testing::Message() << k.jackType << "/" << k.choice);
    CKsarDBRaker& raker = *c.GetRaker(0);
    raker.m_nJackType = k.jackType;
    raker.m_nJackCapacityIndex = k.choice;
    raker.m_dJackCapacity = 77;
    c.SetDataSaveRaker(raker.m_strName);
    EXPECT_EQ(raker.m_dJackCapacity, k.capacity);
    CKsarDBStrut& strut = *c.GetStrut(1);
    strut.m_nJackType = k.jackType;
    strut.m_nJackCapacityIndex = k.choice;
    strut.m_dJackCapacity = 77;
    c.SetDataSaveStrut(1);
    EXPECT_EQ(strut.m_dJackCapacity, k.capacity);
  }
}

TEST(TypeStore, KneeBracketAndPushAngle)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBStrut& strut = *c.GetStrut(0);
  strut.m_bBracket = 1;
  CKsarDBBracket& bracket = *strut.m_pBracket;
  bracket.m_bSameAsStrut = 0;
  struct Case
  {
    const char* name;
    const char* section;
    LONG type;
  };
  // The name up to a note in parentheses, whatever blanks stand before it.
  const Case cases[] = {{"H-300x300x10x15 (버팀보와 동일강재 적용)", "H-300x300x10x15", 0},
                        {"L-90x90x10x10(note)", "L-90x90x10x10", 2},
                        {"L-100x75x7x7", "L-100x75x7x7", 3},
                        {"ㄷ-300x90x9x13  (c)", "ㄷ-300x90x9x13", 4}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    bracket.m_strName = k.name;
    Spoil(*bracket.m_pBeam, "junk");
    c.SetDataSaveStrut(0);
    EXPECT_EQ(bracket.m_pBeam->m_strName, k.section);
    EXPECT_EQ(bracket.m_pBeam->m_nType, k.type);
    EXPECT_NE(bracket.m_pBeam->m_nID, 0);
  }
  // Taking the strut's own section.
  bracket.m_bSameAsStrut = 1;
  c.SetDataSaveStrut(0);
  EXPECT_EQ(bracket.m_pBeam->m_strName, "H-300x300x10x15");

  // A push-prevention angle without a recorded kind keeps its values; a recorded one is re-read.
  Spoil(*strut.m_pPushAngle, "L-90x90x10x10");
  c.SetDataSaveStrut(0);
  EXPECT_EQ(strut.m_pPushAngle->m_dArea, 1);
  Spoil(*strut.m_pPushAngle, "L-100x100x10x10");
  c.SetDataSaveStrut(0);
  EXPECT_EQ(strut.m_pPushAngle->m_dArea, c.SetCalcData(1, "L-100x100x10x10")->m_dArea);
}

TEST(TypeStore, EntryRulesOfTheStiffenerAndBracingSteps)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  c.AddTempStrutStiffHor(2);
  c.GetStrutStiffHor(2)->m_strName = "소형";
  Spoil(*c.GetStrutStiffHor(1)->m_pHorSmall, "L-100x75x7x7");
  Spoil(*c.GetStrutStiffHor(2)->m_pHorSmall, "L-100x75x7x7");
  c.SetDataSaveStrutStiffHor("소형");
  const CDBMatBeam& refreshed = *c.GetStrutStiffHor(1)->m_pHorSmall;
  EXPECT_EQ(refreshed.m_nType, 3);
  EXPECT_EQ(refreshed.m_dB, 75);
  EXPECT_EQ(refreshed.m_dT2, refreshed.m_dT1);
  EXPECT_EQ(c.GetStrutStiffHor(2)->m_pHorSmall->m_dB, 1); // only the first of the name
  const Bytes before = StoredCatalogue(c);
  c.SetDataSaveStrutStiffHor("none");
  c.SetDataSaveStrutStiffVer("none");
  c.SetDataSaveTMidPile("none");
  c.SetDataSaveTieRod("none");
  c.SetDataSaveStrutBracing("");
  c.SetDataSaveBogeoli("보걸이1");
  c.SetDataSaveBokgong("B-1-750");
  c.SetDataSaveGrouting("SGR");
  EXPECT_EQ(StoredCatalogue(c), before);
  // The shared rule: a name no entry has refreshes the first entry.
  Spoil(*c.GetStrutBracing(0)->m_pSection1, "L-90x90x10x10");
  c.SetDataSaveStrutBracing("none");
  EXPECT_EQ(c.GetStrutBracing(0)->m_pSection1->m_dArea, c.SetCalcData(1, "L-90x90x10x10")->m_dArea);
}

TEST(TypeStore, DeckSectionsByTheirNames)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBMainGirder& girder = *c.GetJuhyeung(0);
  struct Case
  {
    const char* name;
    LONG type;
  };
  const Case cases[] = {{"ㄷ-380x100x10.5x16", 4}, {"I-700x300x13x24", 1}, {"H-440x300x11x18", 0}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    Spoil(*girder.m_pBeam, k.name);
    c.SetDataSaveJuhyeng("I700");
    EXPECT_EQ(girder.m_pBeam->m_nType, k.type);
    EXPECT_NE(girder.m_pBeam->m_nID, 0);
    EXPECT_NE(girder.m_pBeam->m_dArea, 1);
  }
  CKsarDBBracing& bracing = *c.GetBokBracing(0);
  Spoil(*bracing.m_pSection5, "L-100x75x7x7");
  Spoil(*bracing.m_pSection6, "H-200x200x8x12");
  c.SetDataSaveBokBracing("주형 Bracing");
  EXPECT_EQ(bracing.m_pSection5->m_nType, 3);
  EXPECT_EQ(bracing.m_pSection6->m_nType, 0);
  EXPECT_EQ(bracing.m_pSection6->m_dB, 200);

  // Piece bracket: the combo position names its section; position 0 leaves it alone.
  CKsarDBPieceBracket& bracket = *c.GetPieceBracket(0);
  c.m_sArrPieceBracket.Add("H-250x250x9x14");
  bracket.m_nBeamIndex = 1;
  c.SetDataSavePieceBracket("브라켓400");
  EXPECT_EQ(bracket.m_pBeam->m_strName, "H-250x250x9x14");
  EXPECT_EQ(bracket.m_pBeam->m_dB, 250);
  bracket.m_nBeamIndex = 0;
  Spoil(*bracket.m_pBeam, "H-250x250x9x14");
  c.SetDataSavePieceBracket("브라켓400");
  EXPECT_EQ(bracket.m_pBeam->m_dB, 1);
  EXPECT_EQ(bracket.m_pBolt->m_dDia, 24);
}

TEST(TypeStore, WallSectionKinds)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBRetainingWall& sheet = *c.m_arrSoilWall[6];
  sheet.m_nSectionKind = 0;
  sheet.m_nSheetBoxType = 2;
  c.SetDataSaveSoilWall("Sheet Pile");
  EXPECT_EQ(sheet.m_nSectionKind, 2);
  EXPECT_EQ(sheet.m_pSheetPile->m_strName, "U-400x150x13.1");
  EXPECT_EQ(sheet.m_nSheetBoxType, 0);
  EXPECT_NE(sheet.m_pSheetPile->m_nID, 0);

  CKsarDBRetainingWall& shotcrete = *c.m_arrSoilWall[2];
  shotcrete.m_nSectionKind = 1;
  c.SetDataSaveSoilWall("숏크리트");
  EXPECT_EQ(shotcrete.m_nSectionKind, 0);
  EXPECT_EQ(shotcrete.m_pBeam->m_strName, "H-250x250x9x14");
  EXPECT_EQ(shotcrete.m_pBeam->m_dB, 250);

  CKsarDBRetainingWall& slurry = *c.m_arrSoilWall[5];
  slurry.m_nSectionKind = 0;
  slurry.m_pSlurryWall->m_dThick = 0.7;
  slurry.m_pSlurryWall->m_dEc = 250000;
  slurry.m_pSlurryWall->m_dMainDia = 32;
  c.SetDataSaveSoilWall("Slurry_Wall");
  EXPECT_EQ(slurry.m_nSectionKind, 3);
  EXPECT_EQ(slurry.m_dSpace, 5.0);
  EXPECT_EQ(slurry.m_pSlurryWall->m_dMainDia, 16);
  EXPECT_EQ(slurry.m_pSlurryWall->m_dThick, 0.7);
  EXPECT_EQ(slurry.m_pSlurryWall->m_dEc, 250000);

  // An empty name stores the first wall.
  Spoil(*c.m_arrSoilWall[0]->m_pBeam, "H-298x201x9x14");
  c.SetDataSaveSoilWall("");
  EXPECT_EQ(c.m_arrSoilWall[0]->m_pBeam->m_dB, 201);
}

TEST(TypeStore, MixedWallComponentsAndJointLinks)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBMixSoilWallDB& mix = *c.GetSoilWallMix(0);
  mix.GetRetainingWall(1)->m_strName = "no such wall";
  c.m_arrSoilWall[0]->m_dSpace = 1.25;
  c.SetDataSaveSoilWallMix("토류판+토류벽");
  EXPECT_EQ(mix.GetRetainingWall(0)->m_dSpace, 1.25);
  EXPECT_EQ(mix.GetRetainingWall(1)->m_strName, "토류판");
  // The layer count rules the number of components.
  mix.m_nLayerCount = 3;
  c.SetDataSaveSoilWallMix("토류판+토류벽");
  EXPECT_EQ(mix.GetSoilWallSize(), 3);

  // Two welded joints naming the same wale section: the later one's index stays.
  c.MakeTempWelding(3);
  for (LONG i = 0; i < 3; ++i)
  {
    c.GetWelding(i)->m_nMemberKind = 1;
    c.GetWelding(i)->m_sMemberSection = i == 2 ? "H-300x305x15x15" : "H-300x300x10x15";
  }
  c.SetWeldingSave();
  EXPECT_EQ(c.GetStrut(0)->GetBeam(0)->m_nWeldingIndex, 1);
  EXPECT_EQ(c.GetStrut(1)->GetBeam(0)->m_nWeldingIndex, 0); // only the first section of the name
  EXPECT_EQ(c.GetStrut(2)->GetBeam(0)->m_nWeldingIndex, 2);
  c.GetRaker(0)->m_pBeam->m_nBoltingIndex = 7;
  c.GetBolting(1)->m_sMemberSection = "H-300x300x10x15";
  c.SetBoltingSave();
  EXPECT_EQ(c.GetRaker(0)->m_pBeam->m_nBoltingIndex, 1);
  c.AddTempBogeoli(1);
  c.GetBogeoli(1)->m_nMemberKind = 0;
  c.GetBogeoli(1)->m_sMemberSection = "H-300x300x10x15";
  c.SetBogeoliSave();
  EXPECT_EQ(c.GetAnchor(0)->m_pWale->m_nBogeoliIndex, 1);
  // The links survive the type page's store step.
  c.SetDataSaveStrut(0);
  EXPECT_EQ(c.GetStrut(0)->GetBeam(0)->m_nWeldingIndex, 1);
}
