// Tests of the catalogue's section lookups against the generated section database (and a small
// fixture for the H-pile fallback): every kind code, the fallbacks, the box kinds, missing names
// that must not leave the previous lookup's values behind, and the tie-cable plates and wales.
#include "Catalogue/KsarDBDefault.h"

#include "CatalogueFolders.h"

#include "Numbers.h"

#include <gtest/gtest.h>

namespace {

class SectionLookupTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_catalogue.m_DBControl.IsOpenDB()); }

  CString Db(const char* table, const char* keyField, const CString& key, const char* field)
  {
    return m_catalogue.m_DBControl.GetDataOnFindDB(table, keyField, key, field, 0, "");
  }
  double DbNumber(const char* table, const char* keyField, const CString& key, const char* field)
  {
    return _ttof(Db(table, keyField, key, field));
  }

  ksar::test::CatalogueFolders m_folders;
  CKsarDBDefault m_catalogue;
};

void ExpectRolledCleared(const CDBMatBeam& b)
{
  EXPECT_EQ(b.m_nID, 0);
  for (double v : {b.m_dH, b.m_dB, b.m_dR1, b.m_dR2, b.m_dT1, b.m_dT2, b.m_dArea, b.m_dWeight, b.m_dIx, b.m_dIy,
                   b.m_dRx, b.m_dRy, b.m_dZx, b.m_dZy})
    EXPECT_EQ(v, 0.0);
}

TEST_F(SectionLookupTest, RolledSectionsByKindCode)
{
  struct Case
  {
    const char* name;
    LONG kind;
    const char* section;
    const char* table;
    LONG type;
    double h, b, t1, t2, r1, r2;
    int areaColumn; // where the table keeps A, W, Ix, Iy, ix, iy, Zx, Zy
  };
  const Case cases[] = {
      {"H section", 0, "H-300x300x10x15", "HSteel", 0, 300, 300, 10, 15, 18, 0, 7},
      {"equal angle takes t2 = t1", 1, "L-90x90x10x10", "EqualAngles", 2, 90, 90, 10, 10, 10, 7, 7},
      {"unequal angle", 2, "L-100x75x7x7", "UnequalAngles", 3, 100, 75, 7, 7, 10, 5, 7},
      {"channel", 3, "ㄷ-380x100x10.5x16", "Channels", 4, 380, 100, 10.5, 16, 18, 9, 8},
      {"I section", 4, "I-700x300x13x24", "ISteel", 1, 700, 300, 13, 24, 28, 0, 8},
      {"H pile", 5, "H-300x300x10x15", "HSteelPile", 6, 300, 300, 10, 15, 18, 0, 7},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDBMatBeam* b = m_catalogue.SetCalcData(c.kind, c.section);
    ASSERT_EQ(b, m_catalogue.m_pCalcBeam.get());
    EXPECT_EQ(b->m_strName, c.section);
    EXPECT_EQ(b->m_nType, c.type);
    const CString id = Db(c.table, "Field2", c.section, "Field1");
    ASSERT_FALSE(id.IsEmpty());
    EXPECT_EQ(b->m_nID, _ttoi(id));
    EXPECT_EQ(b->m_dH, c.h);
    EXPECT_EQ(b->m_dB, c.b);
    EXPECT_EQ(b->m_dT1, c.t1);
    EXPECT_EQ(b->m_dT2, c.t2);
    EXPECT_EQ(b->m_dR1, c.r1);
    EXPECT_EQ(b->m_dR2, c.r2);
    const double values[] = {b->m_dArea, b->m_dWeight, b->m_dIx, b->m_dIy, b->m_dRx, b->m_dRy, b->m_dZx, b->m_dZy};
    for (int i = 0; i < 8; ++i)
    {
      CString field;
      field.Format("Field%d", c.areaColumn + i);
      EXPECT_EQ(values[i], DbNumber(c.table, "Field1", id, field)) << field.GetString();
    }
  }
  EXPECT_EQ(m_catalogue.SetCalcData(0, "H-300x300x10x15")->m_dZx, 1360.0);
}

TEST_F(SectionLookupTest, MissingNamesClearWhatTheLookupOwns)
{
  // A found section first, so that nothing of it may survive the misses below.
  CDBMatBeam* b = m_catalogue.SetCalcData(3, "ㄷ-380x100x10.5x16");
  b->m_nWeldingIndex = 4;
  struct Case
  {
    const char* name;
    LONG kind;
    const char* section;
    LONG type;
  };
  const Case cases[] = {
      {"H name found nowhere takes the pile table's type", 0, "H-1x1x1x1", 6},
      {"angle not in its table", 1, "L-1x1x1x1", 2},
      {"empty name", 3, "", 4},
      {"kind beyond the tables keeps the type", 6, "H-300x300x10x15", 4},
      {"negative kind keeps the type", -1, "H-300x300x10x15", 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_catalogue.SetCalcData(3, "ㄷ-380x100x10.5x16");
    b = m_catalogue.SetCalcData(c.kind, c.section);
    EXPECT_EQ(b->m_strName, c.section);
    EXPECT_EQ(b->m_nType, c.type);
    ExpectRolledCleared(*b);
    // Values the lookups do not own stay.
    EXPECT_EQ(b->m_nWeldingIndex, 4);
  }
  // The callers' retry on a zero width keeps working: kind 0, then kind 5.
  b = m_catalogue.SetCalcData(0, "L-100x100x10x10");
  ASSERT_EQ(b->m_dB, 0.0);
  EXPECT_EQ(m_catalogue.SetCalcData(1, "L-100x100x10x10")->m_dB, 100.0);
}

TEST_F(SectionLookupTest, HPileFallbackOfKindZero)
{
  ASSERT_TRUE(m_catalogue.m_DBControl.OpenDBFile(KSAR_FIXTURE_DB));
  CDBMatBeam* b = m_catalogue.SetCalcData(0, "H-310x305x20x20");
  EXPECT_EQ(b->m_nType, 6);
  EXPECT_EQ(b->m_nID, _ttoi(Db("HSteelPile", "Field2", "H-310x305x20x20", "Field1")));
  EXPECT_EQ(b->m_dH, 310.0);
  EXPECT_EQ(b->m_dB, 305.0);
  EXPECT_EQ(b->m_dT2, 20.0);
  // A name in both tables is served by the rolled H table.
  b = m_catalogue.SetCalcData(0, "H-300x300x10x15");
  EXPECT_EQ(b->m_nType, 0);
  EXPECT_EQ(b->m_nID, _ttoi(Db("HSteel", "Field2", "H-300x300x10x15", "Field1")));
}

TEST_F(SectionLookupTest, NoDatabaseFindsNothing)
{
  m_catalogue.m_DBControl.CloseDBFile();
  CDBMatBeam* b = m_catalogue.SetCalcData(0, "H-300x300x10x15");
  EXPECT_EQ(b->m_strName, "H-300x300x10x15");
  EXPECT_EQ(b->m_nType, 6);
  ExpectRolledCleared(*b);
  EXPECT_EQ(m_catalogue.SetCalcDataBolt("F8T M22")->m_nID, 0);
  EXPECT_EQ(m_catalogue.SetCalcDataOBeam("O-508.0x9.0", 0)->m_dDia, 0.0);
}

TEST_F(SectionLookupTest, SteelPipes)
{
  CDBMatOBeam* p = m_catalogue.SetCalcDataOBeam("O-508.0x9.0", 0);
  EXPECT_EQ(p->m_nID, _ttoi(Db("SteelPile", "Field2", "O-508.0x9.0", "Field1")));
  EXPECT_EQ(p->m_dDia, 508.0);
  EXPECT_EQ(p->m_dThick, 9.0);
  EXPECT_EQ(p->m_dArea, 141.1);
  EXPECT_EQ(p->m_dI, 43900.0);
  EXPECT_EQ(p->m_dI2, p->m_dI);
  EXPECT_EQ(p->m_dZ, 1730.0);
  EXPECT_EQ(p->m_dZ2, p->m_dZ);
  EXPECT_EQ(p->m_dR, 17.6);
  // The high-strength table by the flag; a name it lacks gives a zero diameter and nothing else.
  p = m_catalogue.SetCalcDataOBeam("O-508.0x9.0", 1);
  EXPECT_EQ(p->m_nID, _ttoi(Db("HighSteelPile", "Field2", "O-508.0x9.0", "Field1")));
  EXPECT_NE(p->m_nID, 0);
  p = m_catalogue.SetCalcDataOBeam("O-318.5x6.9", 1);
  EXPECT_EQ(p->m_strName, "O-318.5x6.9");
  EXPECT_EQ(p->m_nID, 0);
  EXPECT_EQ(p->m_dDia, 0.0);
  EXPECT_EQ(p->m_dArea, 0.0);
  EXPECT_EQ(p->m_dI2, 0.0);
}

TEST_F(SectionLookupTest, WiresAndStrands)
{
  CDBMatWire* w = m_catalogue.SetCalcDataWire("12.7mm 7연선");
  EXPECT_EQ(w->m_nID, _ttoi(Db("PSSteelwire", "Field5", "12.7mm 7연선", "Field1")));
  EXPECT_EQ(w->m_nWireKind, 1);
  EXPECT_EQ(w->m_strName, "12.7mm 7연선");
  EXPECT_EQ(w->m_strNominal, "12.7mm 7연선");
  EXPECT_EQ(w->m_strStandard, "KS D 7002");
  EXPECT_EQ(w->m_strSymbol, "SWPC7B");
  EXPECT_EQ(w->m_dProofLoad, 156000.0);
  EXPECT_EQ(w->m_dTensileLoad, 183000.0);
  EXPECT_EQ(w->m_dElongation, 3.5);
  EXPECT_EQ(w->m_dRelaxNormal, 8.0);
  EXPECT_EQ(w->m_dRelaxLow, 2.5);
  EXPECT_EQ(w->m_dArea, 98.71);
  EXPECT_EQ(w->m_dWeight, 0.774);
  EXPECT_EQ(m_catalogue.SetCalcDataWire("5mm 강선")->m_nWireKind, 0);
  w = m_catalogue.SetCalcDataWire("99mm 7연선");
  EXPECT_EQ(w->m_nID, 0);
  for (double v : {w->m_dProofLoad, w->m_dTensileLoad, w->m_dElongation, w->m_dRelaxNormal, w->m_dRelaxLow,
                   w->m_dArea, w->m_dWeight})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(w->m_strStandard, "");
}

TEST_F(SectionLookupTest, SheetPilesAndBoxes)
{
  CDBMatSheetPile* s = m_catalogue.SetCalcDataSheetPile("U-400x150x13.1", 0, 0);
  EXPECT_EQ(s->m_nBoxType, 0);
  EXPECT_EQ(s->m_strSectionType, "SP-IIIA");
  EXPECT_EQ(s->m_dB, 400.0);
  EXPECT_EQ(s->m_dH, 150.0);
  EXPECT_EQ(s->m_dT, 13.1);
  EXPECT_EQ(s->m_dAreaPile, 74.40);
  EXPECT_EQ(s->m_dAreaWall, 186.0);
  EXPECT_EQ(s->m_dWeightPile, 58.4);
  EXPECT_EQ(s->m_dWeightWall, 146.0);
  EXPECT_EQ(s->m_dIPile, 2790.0);
  EXPECT_EQ(s->m_dIWall, 22800.0);
  EXPECT_EQ(s->m_dZPile, 250.0);
  EXPECT_EQ(s->m_dZWall, 1520.0);
  const LONG uId = s->m_nID;

  // Each box kind by its title: the pair's ids, the wall values and the six weights.
  struct Case
  {
    const char* name;
    const char* title;
    const char* table;
    int titleColumn, areaColumn, ratioColumn;
    LONG boxType;
  };
  const Case cases[] = {
      {"all box", "U_T2 400x150x13.1/400x100x10.5", "SheetPile_AllBoxType", 17, 8, 11, 1},
      {"alternate box", "U_T3 400x150x13.1/400x100x10.5", "SheetPile_AlternateBoxType", 15, 6, 9, 2},
      {"alternate double box", "U_T4 400x150x13.1", "SheetPile_AlternateDoubleBoxTyp", 14, 5, 8, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CString titleField, field;
    titleField.Format("Field%d", c.titleColumn);
    s = m_catalogue.SetCalcDataSheetPile(c.title, 0, 0);
    EXPECT_EQ(s->m_nBoxType, c.boxType);
    EXPECT_EQ(s->m_nID, _ttoi(Db(c.table, titleField, c.title, "Field1")));
    EXPECT_EQ(s->m_nLeft, uId);
    EXPECT_EQ(s->m_nRight, c.boxType == 3 ? uId : 1);
    field.Format("Field%d", c.areaColumn);
    EXPECT_EQ(s->m_dAreaWall, DbNumber(c.table, titleField, c.title, field));
    field.Format("Field%d", c.ratioColumn + 5);
    EXPECT_EQ(s->m_dWeightRatio[5], DbNumber(c.table, titleField, c.title, field));
    EXPECT_GT(s->m_dWeightRatio[0], s->m_dWeightRatio[5]);
    // Per-pile values belong to U piles only.
    EXPECT_EQ(s->m_dAreaPile, 0.0);
    EXPECT_EQ(s->m_strSectionType, "");
  }
  EXPECT_EQ(m_catalogue.SetCalcDataSheetPile("U_T2 400x150x13.1/400x100x10.5", 0, 0)->m_dH, 250.0);

  // A U pile after a box keeps nothing of the box.
  s = m_catalogue.SetCalcDataSheetPile("U-400x100x10.5", 0, 0);
  EXPECT_EQ(s->m_nBoxType, 0);
  EXPECT_EQ(s->m_nLeft, 0);
  EXPECT_EQ(s->m_nRight, 0);
  for (double weight : s->m_dWeightRatio)
    EXPECT_EQ(weight, 0.0);
  EXPECT_EQ(s->m_dAreaPile, 61.18);

  // An empty name is read by id from the kind's table; kind 7 finds no table.
  s = m_catalogue.SetCalcDataSheetPile("", 0, uId);
  EXPECT_EQ(s->m_strName, "U-400x150x13.1");
  EXPECT_EQ(s->m_dIWall, 22800.0);
  s = m_catalogue.SetCalcDataSheetPile("", 1, 1);
  EXPECT_EQ(s->m_strName, Db("SheetPile_AllBoxType", "Field1", "1", "Field17"));
  EXPECT_EQ(s->m_nBoxType, 1);
  s = m_catalogue.SetCalcDataSheetPile("", 7, 1);
  EXPECT_EQ(s->m_strName, "");
  EXPECT_EQ(s->m_nID, 0);
  EXPECT_EQ(s->m_dAreaWall, 0.0);

  // The first box code in the name decides; a title that no row has gives the kind alone.
  s = m_catalogue.SetCalcDataSheetPile("U_T4 and U_T2", 0, 0);
  EXPECT_EQ(s->m_nBoxType, 1);
  EXPECT_EQ(s->m_nID, 0);
  s = m_catalogue.SetCalcDataSheetPile("SP-III", 0, 0);
  EXPECT_EQ(s->m_strName, "SP-III");
  EXPECT_EQ(s->m_nID, 0);
  EXPECT_EQ(s->m_dAreaWall, 0.0);
}

TEST_F(SectionLookupTest, Bolts)
{
  CDBMatBolt* b = m_catalogue.SetCalcDataBolt("F8T M22");
  EXPECT_EQ(b->m_nID, _ttoi(Db("Bolt", "Field3", "F8T M22", "Field1")));
  EXPECT_NE(b->m_nID, 0);
  EXPECT_EQ(b->m_nKind, 0);
  EXPECT_EQ(b->m_dDia, 22.0);
  EXPECT_EQ(b->m_dAllowShear, DbNumber("Bolt", "Field3", "F8T M22", "Field6"));
  EXPECT_GT(b->m_dAllowShear, 0.0);
  b = m_catalogue.SetCalcDataBolt("M22");
  EXPECT_EQ(b->m_nID, 0);
  EXPECT_EQ(b->m_dDia, 22.0);
  EXPECT_EQ(b->m_dAllowShear, 0.0);
  EXPECT_EQ(m_catalogue.SetCalcDataBolt("24x80")->m_dDia, 24.0);
  EXPECT_EQ(m_catalogue.SetCalcDataBolt("Bolt")->m_dDia, 0.0);
}

TEST_F(SectionLookupTest, TieCablesWithTheirPlatesAndWales)
{
  // The PlateTie list as the catalogue's defaults make it, plus a second plate of a repeated name.
  const char* names[] = {"PL-240x240x19", "PL-280x280x22", "PL-290x290x25", "PL-300x200x28",
                         "PL-350x250x32", "PL-400x300x36", "PL-240x240x19"};
  ResizeObArray<CDBMatPlate>(m_catalogue.m_arrPlateTie, 7);
  for (LONG i = 0; i < 7; ++i)
  {
    m_catalogue.GetPlateTie(i)->m_strName = names[i];
    m_catalogue.GetPlateTie(i)->m_dT = 10 + i;
  }
  CDBMatBeam* scratch = m_catalogue.SetCalcData(0, "H-300x300x10x15");
  CKsarDBTieRod* t = m_catalogue.SetCalcDataTie("F100T", 0);
  EXPECT_EQ(t->m_strName, "F100T");
  EXPECT_EQ(t->m_strComposition, "15.2mm×4");
  EXPECT_EQ(t->m_dDia, 15.2);
  EXPECT_EQ(t->m_dArea, 554.8);
  EXPECT_EQ(t->m_dCableWeight, 4.9);
  EXPECT_EQ(t->m_dTu, 104.4);
  EXPECT_EQ(t->m_dTy, 88.8);
  EXPECT_EQ(t->m_dAllowLoad, 27.5);
  ASSERT_EQ(t->m_arrLoads.GetSize(), 4);
  EXPECT_EQ(t->m_arrLoads[0], 41.8);
  EXPECT_EQ(t->m_arrLoads[3], 2.0);
  EXPECT_EQ(t->m_dPlateC, 100.0);
  EXPECT_EQ(t->m_dPlateD, 150.0);
  // The first plate of a repeated name is taken, whole.
  EXPECT_EQ(t->m_strPlateH, "PL-240x240x19");
  EXPECT_EQ(t->m_nPlateHIdx, 0);
  EXPECT_EQ(t->m_pPlateH->m_dT, 10.0);
  EXPECT_EQ(t->m_strPlateC, "PL-300x200x28");
  EXPECT_EQ(t->m_nPlateCIdx, 3);
  EXPECT_EQ(t->m_pPlateC->m_strName, "PL-300x200x28");
  EXPECT_EQ(t->m_strWaleH, "2H-300x300x10x15");
  EXPECT_EQ(t->m_pWaleH->m_strName, "H-300x300x10x15");
  EXPECT_EQ(t->m_pWaleH->m_dZx, 1360.0);
  EXPECT_EQ(t->m_strWaleC, "2ㄷ-300x90x9x13");
  EXPECT_EQ(t->m_pWaleC->m_nType, 4);
  EXPECT_EQ(t->m_pWaleC->m_dH, 300.0);
  // The rolled-section scratch record now holds the channel wale.
  EXPECT_EQ(scratch->m_strName, "ㄷ-300x90x9x13");

  // A plate the list lacks leaves no plate behind; nor does a form the table lacks.
  m_catalogue.GetPlateTie(1)->m_strName = "PL-renamed";
  t->m_sName = "entry name";
  t->m_dTieSpace = 2.0;
  t = m_catalogue.SetCalcDataTie("F130T", 0);
  EXPECT_EQ(t->m_strPlateH, "PL-280x280x22");
  EXPECT_EQ(t->m_nPlateHIdx, -1);
  EXPECT_EQ(t->m_pPlateH->m_strName, "");
  EXPECT_EQ(t->m_pPlateH->m_dT, 0.0);
  EXPECT_EQ(t->m_nPlateCIdx, 4);
  t = m_catalogue.SetCalcDataTie("F999T", 0);
  EXPECT_EQ(t->m_strName, "F999T");
  EXPECT_EQ(t->m_dTu, 0.0);
  EXPECT_EQ(t->m_arrLoads.GetSize(), 0);
  EXPECT_EQ(t->m_nPlateHIdx, -1);
  EXPECT_EQ(t->m_nPlateCIdx, -1);
  EXPECT_EQ(t->m_pWaleH->m_dB, 0.0);
  EXPECT_EQ(t->m_strWaleC, "");
  // What the lookup does not own stays: the entry's name and spacing.
  EXPECT_EQ(t->m_sName, "entry name");
  EXPECT_EQ(t->m_dTieSpace, 2.0);
}

} // namespace
