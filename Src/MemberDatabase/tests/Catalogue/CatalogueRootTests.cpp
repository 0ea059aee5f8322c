// Tests of the member-database root and the catalogue's set-up: the owner link, the wall-kind
// names, a catalogue without its section database, hostile names through the lookups, and the
// list getters the member records use.
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "CatalogueFolders.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "ArchiveBytes.h"

#include "MessageBox.h"
#include "MessageBus.h"
#include "ProgramFolders.h"

#include <memory>

#include <gtest/gtest.h>

TEST(CatalogueRoot, OwnsItsCatalogueAndNamesTheWallKinds)
{
  // Declared before the root because the catalogue opens its section database while the root is
  // being constructed, so the folders have to be set by then.
  ksar::test::CatalogueFolders folders;
  CKsarDBDataStd root;
  ASSERT_NE(root.m_pDBDefault, nullptr);
  EXPECT_EQ(root.m_pDBDefault->m_pOwner, &root);
  EXPECT_TRUE(root.m_pDBDefault->m_DBControl.IsOpenDB());
  struct Case
  {
    LONG code;
    const char* name;
  };
  // Codes 0 to 6 have names; 7 and -1 sit just outside either end and give an empty string.
  const Case cases[] = {{0, "토류판"},      {1, "토류벽"}, {2, "숏크리트"}, {3, "C.I.P"}, {4, "S.C.W"},
                        {5, "Slurry_wall"}, {6, "Sheet Pile"}, {7, ""},     {-1, ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(root.GetStrSoilWall(c.code), c.name);
  }
  EXPECT_EQ(root.GetTypeSoilWall("Sheet Pile"), 6);
  EXPECT_EQ(root.GetTypeSoilWall("C.I.P"), 3);
  // An unknown name gives 0, which is also the code of the first kind, so the result alone can't
  // tell the two apart. Matching is case-sensitive: "sheet pile" gives 0, not 6.
  EXPECT_EQ(root.GetTypeSoilWall("no such kind"), 0);
  EXPECT_EQ(root.GetTypeSoilWall("sheet pile"), 0);
  // Both spellings of the slurry wall, the root's and the catalogue's, are kind 5 on both sides.
  for (const char* slurry : {"Slurry_wall", "Slurry_Wall"})
  {
    SCOPED_TRACE(slurry);
    EXPECT_EQ(root.GetTypeSoilWall(slurry), 5);
    EXPECT_EQ(CKsarDBDefault::GetSoilWallType(slurry), 5);
  }
}

TEST(CatalogueRoot, MissingDatabaseIsToldOnceAndLooksUpNothing)
{
  ksar::test::TempDir empty;
  SetResourceFolder(empty.Path().string().c_str());
  SetUserDataFolder(empty.Path().string().c_str());
  SetUiThread();
  auto box = std::make_unique<CRecordingMessageBox>();
  // The reference is taken before the move, since box can't be used to reach the recorder
  // afterwards.
  CRecordingMessageBox& messages = *box;
  CScopedMessageBoxService installed(std::move(box));
  {
    // The inner scope destroys the root while the message recorder is still installed and the
    // folders are still set.
    CKsarDBDataStd root;
    CKsarDBDefault& catalogue = *root.m_pDBDefault;
    EXPECT_FALSE(catalogue.m_DBControl.IsOpenDB());
    ASSERT_EQ(messages.Calls().size(), 1u);
    EXPECT_GE(messages.Texts()[0].Find("TempDBData.qndb"), 0);
    // Building, storing and loading the defaults carry on without a further message.
    catalogue.SetDBDefault();
    EXPECT_EQ(catalogue.GetStrutSize(), 4);
    EXPECT_EQ(catalogue.GetStrut(0)->GetBeam(0)->m_strName, "H-300x300x10x15");
    EXPECT_EQ(catalogue.GetStrut(0)->GetBeam(0)->m_dB, 0.0);
    const ksar::test::Bytes stored = ksar::test::StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
    ksar::test::LoadBytes(stored, [&](CArchive& ar) { root.Serialize(ar); });
    // The load goes into a root that is already filled, so a list that was appended to instead of
    // replaced would make the second store differ from the first.
    EXPECT_EQ(ksar::test::StoreBytes([&](CArchive& ar) { root.Serialize(ar); }), stored);
    EXPECT_EQ(messages.Calls().size(), 1u);
    // A failed lookup still returns a record carrying the requested name, so only the zero
    // dimensions show that no section was found.
    CDBMatBeam* beam = catalogue.SetCalcData(0, "H-300x300x10x15");
    EXPECT_EQ(beam->m_strName, "H-300x300x10x15");
    EXPECT_EQ(beam->m_dB, 0.0);
    EXPECT_EQ(catalogue.SetCalcDataTie("F100T", 0)->m_dTu, 0.0);
  }
  SetResourceFolder(nullptr);
  SetUserDataFolder(nullptr);
}

TEST(CatalogueRoot, HostileNamesFindNothingAndChangeNothing)
{
  ksar::test::CatalogueFolders folders;
  const std::string before = ksar::test::ReadAll(KSAR_SECTION_DB);
  CKsarDBDefault catalogue;
  // Each name holds quotes that could end a string literal if pasted into SQL. The second would
  // then read as a condition true for every row and return a real record instead of ID 0.
  const char* const names[] = {"'; DROP TABLE HSteel; --", "H-300x300x10x15' OR '1'='1", "\"H-300x300x10x15\"",
                               "U-'; DELETE FROM SheetPile; --", "M22'); DROP TABLE Bolt; --"};
  for (const char* name : names)
  {
    SCOPED_TRACE(name);
    EXPECT_EQ(catalogue.SetCalcData(0, name)->m_nID, 0);
    EXPECT_EQ(catalogue.SetCalcDataOBeam(name, 0)->m_nID, 0);
    EXPECT_EQ(catalogue.SetCalcDataWire(name)->m_nID, 0);
    EXPECT_EQ(catalogue.SetCalcDataSheetPile(name, 0, 0)->m_nID, 0);
    EXPECT_EQ(catalogue.SetCalcDataBolt(name)->m_nID, 0);
    EXPECT_EQ(catalogue.SetCalcDataTie(name, 0)->m_dTu, 0.0);
  }
  // Real names must still be found, which shows that the zeros above came from the names and not
  // from a closed database or a lost table.
  EXPECT_NE(catalogue.SetCalcData(0, "H-300x300x10x15")->m_nID, 0);
  EXPECT_NE(catalogue.SetCalcDataBolt("F8T M22")->m_nID, 0);
  EXPECT_EQ(ksar::test::ReadAll(KSAR_SECTION_DB), before);
}

TEST(CatalogueRoot, ListGetters)
{
  ksar::test::CatalogueFolders folders;
  CKsarDBDefault catalogue;
  // Clamping getters: nothing for a negative index or an empty list, the first entry past the end.
  EXPECT_EQ(catalogue.GetStrut(0), nullptr);
  // Two entries are needed to tell the rules apart: with size 2, index 7 gives entry 0, not the
  // last entry.
  catalogue.m_arrStrut.Add(new CKsarDBStrut);
  catalogue.m_arrStrut.Add(new CKsarDBStrut);
  EXPECT_EQ(catalogue.GetStrutSize(), 2);
  EXPECT_EQ(catalogue.GetStrut(1), catalogue.m_arrStrut[1]);
  EXPECT_EQ(catalogue.GetStrut(7), catalogue.m_arrStrut[0]);
  EXPECT_EQ(catalogue.GetStrut(-1), nullptr);
  catalogue.m_arrMidPileStiffner.Add(new CKsarDBStiffener);
  EXPECT_EQ(catalogue.GetMidPileStiffner(3), catalogue.m_arrMidPileStiffner[0]);
  // Strict getter: nothing outside the list.
  catalogue.m_arrPlateTie.Add(new CDBMatPlate);
  EXPECT_EQ(catalogue.GetPlateTieSize(), 1);
  EXPECT_NE(catalogue.GetPlateTie(0), nullptr);
  // Index 1 is one past the single entry and gives null, so a caller can detect the end here,
  // which a clamping getter doesn't allow.
  EXPECT_EQ(catalogue.GetPlateTie(1), nullptr);
  EXPECT_EQ(catalogue.GetPlateTie(-1), nullptr);
}
