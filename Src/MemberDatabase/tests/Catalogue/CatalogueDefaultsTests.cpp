// Tests of the built-in catalogue: the lists and combo lists SetDBDefault gives, the section values
// of named entries (looked up again from the database, or from the plate rule), the sets that
// derive values from the named section, and the setters' index rules.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ksar::test;

namespace {

// Copying into a vector lets a test compare a whole combo list with one expected list, order and
// length included.
std::vector<CString> Names(const CStringArray& list)
{
  return std::vector<CString>(list.begin(), list.end());
}

// The section equals the database's row of that name, looked up now.
void ExpectSection(CKsarDBDefault& c, const CDBMatBeam& section, LONG kind, const char* name)
{
  SCOPED_TRACE(name);
  const CDBMatBeam row = *c.SetCalcData(kind, name);
  // A missing row must stop the check, since an unfilled section could otherwise match its default
  // values. ASSERT leaves this helper only; the calling test goes on.
  ASSERT_NE(row.m_nID, 0) << "the section database lacks the row";
  EXPECT_EQ(section.m_strName, name);
  EXPECT_EQ(section.m_nID, row.m_nID);
  // Exact comparison of doubles is right here, as both sides should come from the same row with no
  // arithmetic in between.
  EXPECT_EQ(section.m_dH, row.m_dH);
  EXPECT_EQ(section.m_dB, row.m_dB);
  EXPECT_EQ(section.m_dT1, row.m_dT1);
  EXPECT_EQ(section.m_dT2, row.m_dT2);
  EXPECT_EQ(section.m_dArea, row.m_dArea);
  EXPECT_EQ(section.m_dIx, row.m_dIx);
}

// The height comes before the width, the reverse of the order in a plate's name, so callers must
// swap the two.
void ExpectRectangle(const CDBMatPlate& plate, double h, double b)
{
  EXPECT_EQ(plate.m_dH, h);
  EXPECT_EQ(plate.m_dB, b);
  EXPECT_EQ(plate.m_dArea, h * b);
  // For the whole-number sides used in these tests the products are exact in a double and only the
  // division rounds, which is why equality holds without a tolerance. A plate of 270 by 145 gives
  // 145 * 270 * 270 * 270 / 12 = 237836250.
  EXPECT_EQ(plate.m_dIx, b * h * h * h / 12);
  EXPECT_EQ(plate.m_dIy, h * b * b * b / 12);
  EXPECT_EQ(plate.m_dZx, b * h * h / 6);
  EXPECT_EQ(plate.m_dZy, h * b * b / 6);
}

} // namespace

// The lists have different entry types, so each table row pairs the common array base, used for
// the count, with a small function that reads the name. Only the count and the two end names are
// checked; an entry changed in the middle would pass here.
TEST(CatalogueDefaults, SetDBDefaultFillsTheBuiltInLists)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  struct Case
  {
    const char* name;
    // This is a reference into the catalogue, so the table must not outlive the DefaultCatalogue
    // declared above it.
    const CObArray& list;
    INT_PTR count;
    // The name is reached through a function because the field is not the same everywhere: tie
    // cables use m_sName, the others m_strName.
    std::function<CString(INT_PTR)> nameAt;
    const char* first;
    const char* last;
  };
  auto strutName = [&](INT_PTR i) { return c.m_arrStrut[i]->m_strName; };
  const Case cases[] = {
      {"Hwata", c.m_arrHwata, 2, [&](INT_PTR i) { return c.m_arrHwata[i]->m_strName; }, "single", "double"},
      {"Strut", c.m_arrStrut, 4, strutName, "single(Jack없음)", "double(Jack있음)"},
      {"MidPileStiffner", c.m_arrMidPileStiffner, 2,
       [&](INT_PTR i) { return c.m_arrMidPileStiffner[i]->m_strName; }, "대형", "소형"},
      {"StrutStiffHor", c.m_arrStrutStiffHor, 2,
       [&](INT_PTR i) { return c.m_arrStrutStiffHor[i]->m_strName; }, "대형", "소형"},
      {"StrutStiffVer", c.m_arrStrutStiffVer, 2,
       [&](INT_PTR i) { return c.m_arrStrutStiffVer[i]->m_strName; }, "대형", "소형"},
      {"StrutBracing", c.m_arrStrutBracing, 2, [&](INT_PTR i) { return c.m_arrStrutBracing[i]->m_strName; },
       "건축 Bracing", "토목 Bracing"},
      {"TMidPile", c.m_arrTMidPile, 2, [&](INT_PTR i) { return c.m_arrTMidPile[i]->m_strName; }, "대형",
       "소형"},
      {"LMidPile", c.m_arrLMidPile, 2, [&](INT_PTR i) { return c.m_arrLMidPile[i]->m_strName; }, "대형",
       "소형"},
      {"Raker", c.m_arrRaker, 2, [&](INT_PTR i) { return c.m_arrRaker[i]->m_strName; }, "single", "double"},
      {"PlateRaker", c.m_arrPlateRaker, 6, [&](INT_PTR i) { return c.m_arrPlateRaker[i]->m_strName; },
       "PL-240x240x19", "PL-400x300x36"},
      {"RakerPile", c.m_arrRakerPile, 2, [&](INT_PTR i) { return c.m_arrRakerPile[i]->m_strName; },
       "1.5 x 1.5", "2.0 x 2.0"},
      {"Anchor", c.m_arrAnchor, 2, [&](INT_PTR i) { return c.m_arrAnchor[i]->m_strName; }, "건축_4Set_30도",
       "토목_4Set_30도"},
      {"TieRod", c.m_arrTieRod, 3, [&](INT_PTR i) { return c.m_arrTieRod[i]->m_sName; }, "F100T", "F170T"},
      {"PlateTie", c.m_arrPlateTie, 6, [&](INT_PTR i) { return c.m_arrPlateTie[i]->m_strName; },
       "PL-240x240x19", "PL-400x300x36"},
      {"RockBolt", c.m_arrRockBolt, 1, [&](INT_PTR i) { return c.m_arrRockBolt[i]->m_strName; }, "록볼트1",
       "록볼트1"},
      {"PlateRockBolt", c.m_arrPlateRockBolt, 1,
       [&](INT_PTR i) { return c.m_arrPlateRockBolt[i]->m_strName; }, "PL-700x300x12", "PL-700x300x12"},
      {"SoilNail", c.m_arrSoilNail, 2, [&](INT_PTR i) { return c.m_arrSoilNail[i]->m_strName; }, "네일15",
       "네일20"},
      {"PlateSoilNail", c.m_arrPlateSoilNail, 1,
       [&](INT_PTR i) { return c.m_arrPlateSoilNail[i]->m_strName; }, "PL-200x200x12", "PL-200x200x12"},
      {"Bokgong", c.m_arrBokgong, 1, [&](INT_PTR i) { return c.m_arrBokgong[i]->m_strName; }, "B-1-750",
       "B-1-750"},
      {"Juhyeung", c.m_arrJuhyeung, 1, [&](INT_PTR i) { return c.m_arrJuhyeung[i]->m_strName; }, "I700",
       "I700"},
      {"BokBracing", c.m_arrBokBracing, 1, [&](INT_PTR i) { return c.m_arrBokBracing[i]->m_strName; },
       "주형 Bracing", "주형 Bracing"},
      {"Bearing", c.m_arrBearing, 1, [&](INT_PTR i) { return c.m_arrBearing[i]->m_strName; }, "받침보440",
       "받침보440"},
      {"PieceBracket", c.m_arrPieceBracket, 1, [&](INT_PTR i) { return c.m_arrPieceBracket[i]->m_strName; },
       "브라켓400", "브라켓400"},
      {"SoilWall", c.m_arrSoilWall, 7, [&](INT_PTR i) { return c.m_arrSoilWall[i]->m_strName; }, "토류판",
       "Sheet Pile"},
      {"SoilWallMix", c.m_arrSoilWallMix, 4, [&](INT_PTR i) { return c.m_arrSoilWallMix[i]->m_strName; },
       "토류판+토류벽", "토류판+토류벽+숏크리트"},
      {"Welding", c.m_arrWelding, 3, [&](INT_PTR i) { return c.m_arrWelding[i]->m_strName; }, "용접이음1",
       "용접이음3"},
      {"Bolting", c.m_arrBolting, 2, [&](INT_PTR i) { return c.m_arrBolting[i]->m_strName; }, "볼트이음1",
       "볼트이음2"},
      {"Bogeoli", c.m_arrBogeoli, 1, [&](INT_PTR i) { return c.m_arrBogeoli[i]->m_strName; }, "보걸이1",
       "보걸이1"},
      {"Grouting", c.m_arrGrouting, 5, [&](INT_PTR i) { return c.m_arrGrouting[i]->m_strName; }, "SGR", "LW"},
      {"GroutingSystem", c.m_arrGroutingSystem, 14,
       [&](INT_PTR i) { return c.m_arrGroutingSystem[i]->m_strName; }, "S.G.R", "S.Q.J"},
      {"UBolt", c.m_arrUBolt, 2, [&](INT_PTR i) { return c.m_arrUBolt[i]->m_strName; }, "U-볼트1", "U-볼트2"},
      {"Plate", c.m_arrPlate, 2, [&](INT_PTR i) { return c.m_arrPlate[i]->m_strName; }, "pl-12mm", "pl-14mm"},
      {"Bolt", c.m_arrBolt, 1, [&](INT_PTR i) { return c.m_arrBolt[i]->m_strName; }, "F8T M22", "F8T M22"},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    // The count has to be right before the names are read, as a short list would be indexed past
    // its end. A failure here ends the test, so the lists after it go unchecked.
    ASSERT_EQ(k.list.GetSize(), k.count);
    EXPECT_EQ(k.nameAt(0), k.first);
    // For a list with one entry this is index 0 again, which is why such rows give the same name
    // twice.
    EXPECT_EQ(k.nameAt(k.count - 1), k.last);
  }
  // The lists the document's set-up leaves to their pages, and the unused ones.
  for (const CObArray* empty : std::initializer_list<const CObArray*>{
           &c.m_arrMidPileBracing, &c.m_arrSidePileBracing, &c.m_arrStrutSpare1, &c.m_arrStrutSpare2,
           &c.m_arrStrutSpare3, &c.m_arrStrutSpare4, &c.m_arrImsi})
    EXPECT_EQ(empty->GetSize(), 0);
  // ASSERT is needed because the next two lines dereference the pointer.
  ASSERT_NE(c.GetPS2Wale(), nullptr);
  EXPECT_EQ(c.GetPS2Wale()->GetLength(), 9.0);
  EXPECT_EQ(c.GetPS2Wale()->m_pOwner, &c);
}

// Two owners are in play: groutings and wall mixes point to the catalogue itself, while struts,
// deck girders and welding joints point to the root object. The test checks both the built-in
// records and ones added later.
TEST(CatalogueDefaults, OwnersAreSetWhereverRecordsAreMade)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  for (LONG i = 0; i < c.GetGroutingSize(); ++i)
    EXPECT_EQ(c.GetGrouting(i)->m_pOwner, &c);
  for (LONG i = 0; i < c.GetSoilWallMixSize(); ++i)
    EXPECT_EQ(c.GetSoilWallMix(i)->m_pOwner, &c);
  EXPECT_EQ(c.GetStrut(0)->m_pOwner, &d.root);
  EXPECT_EQ(c.GetJuhyeung(0)->m_pOwner, &d.root);
  EXPECT_EQ(c.GetWelding(2)->m_pOwner, &d.root);
  // The grouting defaults read the walls through the owner: every wall has its values.
  EXPECT_EQ(c.GetGrouting(0)->m_strSoilWall, "토류판");
  // The lookup goes through the owner to the catalogue's walls. "Sheet Pile" is the last of the
  // seven, so finding it shows the whole wall list was there.
  EXPECT_TRUE(c.GetGrouting(0)->IsExistRetWallInfo("Sheet Pile"));
  // The additions come last because they change the lists that the checks above read.
  EXPECT_EQ(c.AddTempGrouting(0)->m_pOwner, &c);
  EXPECT_EQ(c.AddTempSoilWallMix(c.GetSoilWallMixSize())->m_pOwner, &c);
  EXPECT_EQ(c.AddTempJuhyeung(c.GetJuhyeungSize())->m_pOwner, &d.root);
}

TEST(CatalogueDefaults, StrutTypesTakeTheirValuesFromTheNamedSections)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  const CKsarDBStrut& single = *c.GetStrut(0);
  const CDBMatBeam& h300 = *single.GetBeam(0);
  ExpectSection(c, h300, 0, "H-300x300x10x15");
  // Stiffener plate between the flanges: H - 2 t2 by (B - t1) / 2, of plate pl-12mm.
  EXPECT_EQ(single.GetPlate(0)->m_dT, 12);
  // With H-300x300x10x15 this is 300 - 2 * 15 = 270 by (300 - 10) / 2 = 145.
  ExpectRectangle(*single.GetPlate(0), h300.m_dH - 2 * h300.m_dT2, (h300.m_dB - h300.m_dT1) / 2);
  // The literal is 270 * 145. The line above takes its sides from the section, so a wrong row
  // would shift both of its sides together; this number would catch that.
  EXPECT_EQ(single.GetPlate(0)->m_dArea, 39150);
  // End plate across the strut end: B by H - t2.
  EXPECT_EQ(single.m_pEndPlate->m_strName, "pl-14mm");
  // The flange width 300 is the plate's height here, and its width is 300 - 15 = 285.
  ExpectRectangle(*single.m_pEndPlate, 300, 285);
  EXPECT_EQ(single.GetBolt(0)->m_strName, "F8T M22");
  EXPECT_EQ(single.GetBolt(0)->m_dDia, 22);
  // An ID other than zero shows that the bolt was found in the database and not merely named.
  EXPECT_NE(single.GetBolt(0)->m_nID, 0);
  EXPECT_EQ(single.GetHwata(0)->m_strName, "single");
  // Choice 3 stands for no jack, the value for which SetJackCapacity leaves the capacity
  // untouched.
  EXPECT_EQ(single.m_nJackCapacityIndex, 3);
  ExpectSection(c, *single.m_pPushAngle, 1, "L-100x100x10x10");

  // The knee bracket is an equal angle, found in its own table.
  const CKsarDBBracket& bracket = *single.m_pBracket;
  ExpectSection(c, *bracket.m_pBeam, 1, "L-100x100x10x10");
  // Type 2 goes with kind 1: the row is looked up by kind, while the record carries the type.
  EXPECT_EQ(bracket.m_pBeam->m_nType, 2);
  // The stiffener rule applied to the angle gives 80 by 45, so the bracket's plate is sized from
  // the bracket's own section and not from the strut's.
  ExpectRectangle(*bracket.m_pPlate, 100 - 2 * 10, (100 - 10) / 2.0);

  // The jack struts of H-300x305x15x15 are 305 wide, as the name says.
  const CKsarDBStrut& jack = *c.GetStrut(2);
  ExpectSection(c, *jack.GetBeam(0), 0, "H-300x305x15x15");
  EXPECT_EQ(jack.GetBeam(0)->m_dB, 305);
  // The jack struts take the second listed plate, pl-14mm, where the single strut takes pl-12mm.
  EXPECT_EQ(jack.GetPlate(0)->m_dT, 14);
  EXPECT_EQ(jack.m_dJackCapacity, 100.0);
  EXPECT_EQ(c.GetStrut(3)->m_pBracket->m_bHwata, 1);
  EXPECT_EQ(c.GetStrut(3)->m_pBracket->m_pHwata->m_strName, "single");

  // An added strut gets the extra set, sized from its section too.
  const CKsarDBStrut& extra = *c.AddTempStrut(c.GetStrutSize(), -1);
  // The number in the name is the position counted from one: index 4 gives 5.
  EXPECT_EQ(extra.m_strName, "가시설5");
  ExpectSection(c, *extra.GetBeam(0), 0, "H-300x305x15x15");
  ExpectRectangle(*extra.GetPlate(0), 300 - 2 * 15, (305 - 15) / 2.0);
  // The extra set's bracket plate has the same 270 by 145 as the strut's stiffener, unlike the
  // built-in single strut, whose bracket is an angle.
  ExpectRectangle(*extra.m_pBracket->m_pPlate, 300 - 2 * 15, (305 - 15) / 2.0);
  ExpectRectangle(*extra.m_pEndPlate, 305, 285);
  EXPECT_EQ(extra.m_pEndPlate->m_strName, "pl-14mm");
}

TEST(CatalogueDefaults, OtherTypesAndPlates)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // Plates "PL-BxHxT" have the sizes of their names, and every one the rectangle's values.
  struct PlateCase
  {
    const char* name;
    const CDBMatPlate* plate;
    // The sides stand in the order of the plate's name, width first: "PL-300x200x28" has b = 300,
    // h = 200 and t = 28.
    double b, h, t;
  };
  const PlateCase plates[] = {
      {"PL-240x240x19", c.GetPlateRaker(0), 240, 240, 19},
      {"PL-300x200x28", c.GetPlateRaker(3), 300, 200, 28},
      {"PL-350x250x32", c.GetPlateTie(4), 350, 250, 32},
      {"PL-700x300x12", c.GetPlateRockBolt(0), 700, 300, 12},
      {"PL-200x200x12", c.GetPlateSoilNail(0), 200, 200, 12},
  };
  for (const PlateCase& p : plates)
  {
    SCOPED_TRACE(p.name);
    ASSERT_NE(p.plate, nullptr);
    EXPECT_EQ(p.plate->m_strName, p.name);
    EXPECT_EQ(p.plate->m_dT, p.t);
    // The height goes first here, so the sides are passed in the reverse of the name's order. The
    // 300 by 200 plate would fail if the two were mixed up; the square ones would not.
    ExpectRectangle(*p.plate, p.h, p.b);
  }
  // The rock bolt's own plate must hold the values of the listed plate, 700 * 300 = 210000.
  EXPECT_EQ(c.GetRockBolt(0)->m_pPlate->m_dArea, 700 * 300);

  // Middle piles and stiffeners: sections of their names, angles from the angle tables.
  ExpectSection(c, *c.GetTMidPile(0)->m_pBeam, 0, "H-300x300x10x15");
  // The link counts from zero, so 2 means the third of the three welding joints, which is the
  // place of the middle piles among the welding member kinds.
  EXPECT_EQ(c.GetTMidPile(0)->m_pBeam->m_nWeldingIndex, 2);
  ExpectSection(c, *c.GetTMidPile(1)->m_pBeamSub, 1, "L-100x100x10x10");
  ExpectSection(c, *c.GetMidPileStiffner(1)->m_pAngleSub, 1, "L-90x90x10x10");
  ExpectSection(c, *c.GetStrutStiffHor(1)->m_pHorSmall, 1, "L-90x90x10x10");
  EXPECT_EQ(c.GetStrutStiffHor(1)->m_pVerSmall->m_strName, "");
  ExpectSection(c, *c.GetStrutStiffVer(0)->m_pVerBig, 0, "H-300x300x10x15");
  // The pile is added behind the two built-in ones, which makes it number 3 in its name.
  const CKsarDBMidPile& extraPile = *c.AddTempTMidPile(c.GetTMidPileSize());
  EXPECT_EQ(extraPile.m_strName, "중간파일3");
  ExpectSection(c, *extraPile.m_pBeam, 0, "H-300x300x10x15");

  // Deck, anchors and joints.
  ExpectSection(c, *c.GetJuhyeung(0)->m_pBeam, 4, "I-700x300x13x24");
  EXPECT_EQ(c.GetJuhyeung(0)->m_pBeam->m_nType, 1);
  ExpectSection(c, *c.GetBearing(0)->m_pBeam, 0, "H-440x300x11x18");
  ExpectSection(c, *c.GetBearing(0)->m_pAngle, 1, "L-90x90x10x10");
  const CKsarDBAnchor& anchor = *c.GetAnchor(0);
  EXPECT_EQ(anchor.m_pWire->m_strName, "12.7mm 7연선");
  // The expected value is about 15803.87. A tolerance is used because the catalogue may multiply
  // and divide in another order and so round differently in the last digits.
  EXPECT_NEAR(anchor.m_dFpy, 10 * 156000 / 98.71, 1e-9);
  EXPECT_NEAR(anchor.m_dFpu, 10 * 183000 / 98.71, 1e-9);
  EXPECT_EQ(anchor.m_nWaleType, 0);
  EXPECT_EQ(c.GetAnchor(1)->m_nWaleType, 1);
  const CKsarDBWeldingJoint& sidePileJoint = *c.GetWelding(0);
  EXPECT_EQ(sidePileJoint.m_sMemberSection, "H-250x250x9x14");
  // Both welding lengths come from the 250 sides of the named section: 250 - 40 = 210 for the
  // flange and 250 - 80 = 170 for the web.
  EXPECT_EQ(sidePileJoint.m_dFlangeW, 250 - 40);
  EXPECT_EQ(sidePileJoint.m_dWebW, 250 - 80);
  EXPECT_EQ(c.GetBolting(1)->m_sMemberSection, "H-300x300x10x15");
  EXPECT_EQ(c.GetBogeoli(0)->m_dWidth, 300.0);
  EXPECT_EQ(c.GetTieRod(0)->m_dTu, c.SetCalcDataTie("F100T", 0)->m_dTu);
  // The comparison above would also hold if neither side had found the cable and both were zero;
  // this line rules that out.
  EXPECT_NE(c.GetTieRod(0)->m_dTu, 0.0);
}

// One record and one combo list are edited before the second SetDBDefault. The record must keep
// its edit, while the combo list must return to its built-in texts.
TEST(CatalogueDefaults, SetDBDefaultOnAFullCatalogueOnlyRebuildsTheComboLists)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  c.GetRaker(0)->m_strName = "edited";
  c.m_sArrRaker.Add("H-400x400x13x21");
  // The snapshot is taken after both edits, so it holds the state that the second call has to
  // preserve.
  const Bytes before = StoredCatalogue(c);
  c.SetDBDefault();
  EXPECT_EQ(c.GetRaker(0)->m_strName, "edited");
  EXPECT_EQ(c.GetRakerSize(), 2);
  EXPECT_EQ(Names(c.m_sArrRaker), (std::vector<CString>{"H-300x300x10x15", "H-300x305x15x15"}));
  // The rebuild removed the added text. Putting it back cancels the one expected difference, and
  // the byte comparison then proves that nothing else has changed.
  c.m_sArrRaker.Add("H-400x400x13x21");
  EXPECT_EQ(StoredCatalogue(c), before);
}

TEST(CatalogueDefaults, ComboLists)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  using Texts = std::vector<CString>;
  EXPECT_EQ(Names(c.m_sArrStrut), (Texts{"H-300x300x10x15", "H-300x305x15x15"}));
  EXPECT_EQ(Names(c.m_sArrKneeBrace), (Texts{"버팀보와 동일강재 적용", "L-100x100x10x10"}));
  EXPECT_EQ(Names(c.m_sArrPushAngle), (Texts{"L-100x100x10x10"}));
  // The kind array runs parallel to the push-angle texts, one kind for each text; 1 is the
  // equal-angle table.
  ASSERT_EQ(c.m_arrPushAngleKind.GetSize(), 1);
  EXPECT_EQ(c.m_arrPushAngleKind[0], 1);
  EXPECT_TRUE(Names(c.m_sArrSpare3).empty());
  EXPECT_EQ(c.m_sArrPlate.GetSize(), 6);
  EXPECT_EQ(c.m_sArrGroundKind.GetSize(), 4);
  EXPECT_EQ(Names(c.m_sArrWeldingSidePile), (Texts{"H-250x250x9x14", "H-298x201x9x14"}));
  EXPECT_EQ(Names(c.m_sArrWeldingWale), (Texts{"H-300x300x10x15", "H-300x305x15x15"}));
  EXPECT_EQ(Names(c.m_sArrWeldingMidPile), (Texts{"H-300x300x10x15"}));
  EXPECT_EQ(Names(c.m_sArrBoltingStrut), Names(c.m_sArrWeldingWale));
  // The two built-in rakers give a single text, so a section used more than once is listed once.
  EXPECT_EQ(Names(c.m_sArrBoltingRaker), (Texts{"H-300x300x10x15"}));
  EXPECT_EQ(Names(c.m_sArrBogeoliAnchor), (Texts{"H-300x300x10x15"}));
  EXPECT_EQ(Names(c.m_sArrBogeoliStrut), Names(c.m_sArrWeldingWale));
  EXPECT_EQ(Names(c.m_sArrBogeoliRaker), (Texts{"H-300x300x10x15"}));
  EXPECT_EQ(Names(c.m_sArrSidePileSlurry), (Texts{"Slurry_Wall"}));
  // The only text is the one at position 0, for which StorePieceBracket leaves the bracket's
  // section alone.
  EXPECT_EQ(Names(c.m_sArrPieceBracket), (Texts{"기둥강재와 동일적용"}));
  // A raker whose section is an angle is no bolted-joint member.
  *c.GetRaker(1)->m_pBeam = *c.SetCalcData(1, "L-90x90x10x10");
  *c.GetRaker(0)->m_pBeam = *c.SetCalcData(1, "L-90x90x10x10");
  // The list is rebuilt from the rakers as they now stand. Both had to be changed, because one
  // remaining H section would still put a text in the list.
  c.SetInputComboJoint();
  EXPECT_TRUE(Names(c.m_sArrBoltingRaker).empty());
}

TEST(CatalogueDefaults, SetterIndexRules)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // An index past the end names no strut: neither the dispatcher nor the extra set writes the
  // defaults over entry 0.
  c.GetStrut(0)->m_dCtc = 99;
  const Bytes before = StoredCatalogue(c);
  c.SetStrutDefault(7);
  c.SetStrutDefaultExtra(7);
  // The count itself is the first index without an entry, so these calls test the edge of the
  // range, while 7 lies well past it and -1 below it.
  c.SetRakerDefault(c.GetRakerSize());
  c.SetSoilWallDefault(c.GetSoilWallSize());
  c.SetSoilWallMixDefault(c.GetSoilWallMixSize());
  c.SetHwataDefault(-1);
  c.SetStrutBracingDefault(c.GetStrutBracingSize());
  // One comparison covers all seven calls, so a failure does not tell which setter wrote
  // something.
  EXPECT_EQ(StoredCatalogue(c), before);

  // An empty Strut list is built before the set is applied.
  c.MakeTempStrut(0);
  c.SetStrutDefault(2);
  EXPECT_EQ(c.GetStrutSize(), 4);
  EXPECT_EQ(c.GetStrut(2)->m_strName, "single(Jack있음)");

  // Plates: default thickness 2k + 12 unless given; a name only when there is none.
  c.MakeTempPlate(4);
  // A thickness of zero counts as not given, so entry 3 gets 2 * 3 + 12 = 18.
  c.GetPlate(3)->m_dT = 0;
  c.GetPlate(3)->m_strName.Empty();
  c.SetPlateDefault(3);
  EXPECT_EQ(c.GetPlate(3)->m_dT, 18);
  EXPECT_EQ(c.GetPlate(3)->m_strName, "pl-18mm");
  c.GetPlate(3)->m_dT = 20;
  // With the name cleared and the thickness kept at 20, the new name must follow the given
  // thickness and not the default of 18.
  c.GetPlate(3)->m_strName.Empty();
  c.SetPlateDefault(3);
  EXPECT_EQ(c.GetPlate(3)->m_strName, "pl-20mm");
  c.GetPlate(3)->m_strName = "mine";
  c.SetPlateDefault(3);
  EXPECT_EQ(c.GetPlate(3)->m_strName, "mine");

  // Setters of the other kinds.
  c.MakeTempAnchor(4);
  // The angle depends on the entry: index 3 gets 35 degrees and index 2 below gets 30. The name
  // counts from one, so index 3 becomes number 4.
  c.SetAnchorDefault(3);
  EXPECT_EQ(c.GetAnchor(3)->m_dAngle, 35.0);
  EXPECT_EQ(c.GetAnchor(3)->m_strName, "앵커4");
  c.SetAnchorDefault(2);
  EXPECT_EQ(c.GetAnchor(2)->m_dAngle, 30.0);
  c.MakeTempSoilNail(2);
  c.SetSoilNailDefault(1);
  EXPECT_EQ(c.GetSoilNail(1)->m_strName, "네트20");
  EXPECT_EQ(c.GetSoilNail(1)->m_dAngle, 15.0);
  c.SetDefaultGrouting(2, 4);
  c.SetGroutingDefault(2);
  // Groutings are numbered by their index, so entry 2 is "Grouting2", whereas the anchor at index
  // 3 is named with a 4.
  EXPECT_EQ(c.GetGrouting(2)->m_strName, "Grouting2");
  EXPECT_EQ(c.GetGrouting(2)->m_strMethod, "S.G.R");
  // Method 0 is the position of "S.G.R", the first entry in the list of grouting systems.
  EXPECT_EQ(c.GetGrouting(2)->m_nMethod, 0);
  // An extra stiffener keeps its name.
  c.GetStrutStiffHor(1)->m_strName = "mine";
  c.SetStrutStiffHorDefaultExtra(1);
  EXPECT_EQ(c.GetStrutStiffHor(1)->m_strName, "mine");
  EXPECT_EQ(c.GetStrutStiffHor(1)->m_nHorSize, 0);

  // A raker owns its base plate.
  c.AddTempRaker(c.GetRakerSize());
  // If the raker shared the listed plate, writing 99 here would show up in the plate list, which
  // must still have 19.
  c.GetRaker(2)->m_pPlate->m_dT = 99;
  EXPECT_EQ(c.GetPlateRaker(0)->m_dT, 19);
  EXPECT_EQ(c.GetRaker(2)->m_strName, "single3");
}

// The catalogue starts without its built-in lists and gets a single strut. The single set needs
// listed plates for the stiffener and the end plate, so it has to create both of them itself.
TEST(CatalogueDefaults, EmptyPlateListIsMadeBeforeAStrutSetUsesIt)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  c.MakeTempStrut(1);
  c.SetStrutDefaultSingle();
  ASSERT_EQ(c.GetPlateSize(), 2);
  EXPECT_EQ(c.GetPlate(0)->m_strName, "pl-12mm");
  EXPECT_EQ(c.GetPlate(1)->m_strName, "pl-14mm");
  EXPECT_EQ(c.GetStrut(0)->GetPlate(0)->m_dT, 12);
  // A fixed set on a list shorter than its number reaches entry 0.
  c.SetStrutDefaultDouble();
  EXPECT_EQ(c.GetStrut(0)->m_nStrutType, 1);
  EXPECT_EQ(c.GetStrut(0)->m_dCtc, 5.0);
}
