// Round trip of a whole member catalogue through its root's stream: every stored list, record by
// record and field by field, every stored combo list and option value; the piece brackets' combo
// positions are recomputed after the load. And the reviewed list's catalogue rows are exact: each
// names a field that a field check of its class names as not stored.
#include "RoundTrip/RecordFields.h"

#include "DefaultCatalogue.h"
#include "Records/ConnectionSamples.h"
#include "Records/DeckSamples.h"
#include "Records/RakerAnchorSamples.h"
#include "Records/StrutSamples.h"
#include "Records/WallSamples.h"

#include "UnstoredFields.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace ksar::test;

namespace {

// Every list holds entries, the spare ones included, with Korean names in a few.
void FillWholeCatalogue(CKsarDBDefault& c)
{
  c.MakeTempMidPileBracingDefault();
  c.MakeTempSidePileBracingDefault();
  int seed = 100;
  for (COwnedObArray<CKsarDBStrut>* spare :
       {&c.m_arrStrutSpare1, &c.m_arrStrutSpare2, &c.m_arrStrutSpare3, &c.m_arrStrutSpare4})
  {
    auto strut = std::make_unique<CKsarDBStrut>();
    FillStrut(*strut, seed += 50);
    spare->Add(strut.release());
  }
  for (CStringArray* spare : {&c.m_sArrSpare1, &c.m_sArrSpare2, &c.m_sArrSpare3})
    spare->Add("예비 목록");
  c.GetStrut(1)->m_strName = "사용자 버팀보";
  c.GetRetainingWall(0, 0)->m_strName = "토류판 벽체";
  c.m_nOption1 = 5;
  c.m_nOption4 = 7;
  c.m_bCapBeam = 1;
  c.GetPS2Wale()->SetLength(11.0);
}

} // namespace

TEST(CatalogueRoundTrip, EveryStoredItemReloadsAndPiecePositionsAreRecomputed)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  FillWholeCatalogue(a);
  ASSERT_GE(a.GetPieceBracketSize(), 1);
  a.m_sArrPieceBracket.Add("H-300x300x10x15");
  a.m_sArrPieceBracket.Add("H-350x350x12x19");
  CKsarDBPieceBracket& bracket = *a.GetPieceBracket(0);
  bracket.m_pBeam->m_strName = a.m_sArrPieceBracket[2];
  bracket.m_nBeamIndex = 2;
  const Bytes stored = Stored(source.root);

  DefaultCatalogue target;
  CKsarDBDefault& b = target.c;
  b.GetPieceBracket(0)->m_nBeamIndex = 0;
  LoadBytes(stored, [&](CArchive& ar) { target.root.Serialize(ar); });
  EXPECT_EQ(Stored(target.root), stored);
  CheckFields(FieldCheck::Reloaded, source.root, target.root);
  EXPECT_EQ(b.GetPieceBracket(0)->m_nBeamIndex, 2);
}

// Each check of a class walks all its fields; the catalogue rows it meets as not stored are the
// rows the list must hold, no more and no fewer.
TEST(CatalogueRoundTrip, ListedCatalogueRowsNameFieldsOfTheirClasses)
{
  auto walk = [](const auto& record) { CheckFields(FieldCheck::Reloaded, record, record); };
  DefaultCatalogue catalogue(false);
  walk(catalogue.root);
  // clang-format off
  walk(CDBMatBeam()); walk(CDBMatOBeam()); walk(CDBMatPlate()); walk(CDBMatBolt()); walk(CDBMatWire());
  walk(CDBMatSheetPile()); walk(CVolumnBM()); walk(CKsarDBStrut()); walk(CKsarDBJack()); walk(CKsarDBBracket());
  walk(CKsarDBConnectShear()); walk(CKsarDBHwata()); walk(CKsarDBStiffener()); walk(CKsarDBMidPile());
  walk(CKsarDBBracing()); walk(CKsarDBRaker()); walk(CKsarDBRakerPile()); walk(CKsarDBAnchor());
  walk(CKsarDBTieRod()); walk(CKsarDBRockBolt()); walk(CKsarDBSoilNail()); walk(CKsarDBPS2Wale());
  walk(CKsarDBWeldingJoint()); walk(CKsarDBBoltingJoint()); walk(CKsarDBBogeoli()); walk(CKsarDBPieceBracket());
  walk(CKsarDBUBolt()); walk(CKsarDBMainGirder()); walk(CKsarDBBearingBeam()); walk(CKsarDBBokgong());
  walk(CKsarDBEarthWall()); walk(CKsarDBSlurryWall()); walk(CKsarDBCIP()); walk(CKsarDBRetainingWall());
  walk(CKsarDBMixSoilWallDB()); walk(CKsarDBGrouting()); walk(CDBGroutingSystem());
  // clang-format on
  const auto& met = ConsultedUnstoredRows();
  for (const UnstoredField& row : GetUnstoredFields())
  {
    const std::string_view cls = row.m_szClass;
    if (!cls.starts_with("CKsarDB") && !cls.starts_with("CDB"))
      continue;
    EXPECT_TRUE(met.contains({row.m_szClass, row.m_szField}))
        << row.m_szClass << "::" << row.m_szField << " is listed but no field check names it";
  }
}
