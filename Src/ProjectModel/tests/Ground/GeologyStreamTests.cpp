// The stored layouts of the geology records: exact bytes of every class, the older versions and
// the load policy (newer versions rejected, a cut stream leaves the target as it was).
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"

#include "Fixture/GroundFixture.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace {

// Used both to fill the objects and to build their expected bytes, so the two sides agree. The
// three coordinates differ, so a record that swapped two of them would not compare equal.
CVectorArray OnePoint()
{
  CVectorArray v;
  v.Add(CVector(1.0, 2.0, 3.0));
  return v;
}

// One class's record: a filled object, its expected bytes, and a fresh object to load into.
struct Case
{
  // More than a trace label: VersionOffset compares this text to find the version word, so
  // renaming a case can move the byte that the load test raises.
  const char* name;
  std::function<std::unique_ptr<CObject>()> make;     // a filled object
  // Takes the object that make returned, because the base record holds that object's own key and
  // cannot be written down in advance.
  std::function<Bytes(CObject&)> expected;            // its bytes, from its own keys
  // Called twice per case, once for the round trip and once for the newer-version load, so neither
  // load starts from the other's result.
  std::function<std::unique_ptr<CObject>()> makeFresh;
};

// Goes through a C string, so the text ends at its first null character.
Bytes Cp(const CString& s)
{
  return StrBytes(std::string(s.GetString()));
}

// Concat joins two pieces, so longer records are nested calls. The grouping has no effect on the
// result; the left-to-right order of the pieces is the order of the stored bytes.
std::vector<Case> Cases()
{
  std::vector<Case> cases;
  cases.push_back(
      {"stratum cell",
       [] {
         auto p = std::make_unique<CKsarGroundInfoStratumCell>();
         p->SetTypeStratum(2);
         p->SetKeyDataGroup("G");
         // The node is passed and stored as text, "3", while GetNode gives it back as a number.
         // One entry is enough here and leaves no question of map order.
         p->AddGeoColSecNode("C1", "3");
         p->SetVecArrShape(OnePoint());
         return std::unique_ptr<CObject>(std::move(p));
       },
       [](CObject& o) {
         auto& c = static_cast<CKsarGroundInfoStratumCell&>(o);
         // Order: base record, version 1, group key, stratum type 2, a 16-bit entry count with its
         // column and node texts, and last the shape, which version 1 added at the end.
         return Concat(Concat(Concat(Concat(SmartBaseBytes(c), Int32Bytes(1)), Concat(StrBytes("G"), Int32Bytes(2))),
                              Concat(WordBytes(1), Concat(StrBytes("C1"), StrBytes("3")))),
                       VectorsBytes(OnePoint()));
       },
       [] { return std::unique_ptr<CObject>(std::make_unique<CKsarGroundInfoStratumCell>()); }});
  cases.push_back(
      {"water cell",
       [] {
         auto p = std::make_unique<CKsarGroundInfoWaterCell>();
         p->SetKeyDataGroup("G");
         p->SetVecArrShape(OnePoint());
         p->AddGeoColSecPosition("C1", CVector(4.0, 5.0, 6.0));
         return std::unique_ptr<CObject>(std::move(p));
       },
       [](CObject& o) {
         auto& c = static_cast<CKsarGroundInfoWaterCell&>(o);
         // Here the shape stands between the group key and the positions, not at the end as in the
         // stratum cell, and the position count is a 32-bit word.
         return Concat(Concat(Concat(SmartBaseBytes(c), Int32Bytes(1)), Concat(StrBytes("G"), VectorsBytes(OnePoint()))),
                       Concat(Concat(Int32Bytes(1), StrBytes("C1")), DoublesBytes({4.0, 5.0, 6.0})));
       },
       [] { return std::unique_ptr<CObject>(std::make_unique<CKsarGroundInfoWaterCell>()); }});
  cases.push_back(
      {"stratum",
       [] {
         auto p = std::make_unique<CKsarStratum>();
         p->SetStratumName("Sand");
         p->SetIndexLevel(1);
         p->SetStratumType(3);
         p->SetKeyEtt("E");
         p->AddCellKey("K1");
         p->AddCellKey("K2");
         return std::unique_ptr<CObject>(std::move(p));
       },
       [](CObject& o) {
         auto& s = static_cast<CKsarStratum&>(o);
         // The version comes first and the base record near the end. The two empty texts are the
         // places where version 0 kept the key and the entity key, and the zero before the base
         // record is the count of the old cell map. The key list of version 2 closes the record,
         // K1 before K2.
         return Concat(Concat(Concat(Int32Bytes(2), StrBytes("")), Concat(StrBytes("Sand"), Int32Bytes(1))),
                       Concat(Concat(Concat(StrBytes(""), Int32Bytes(3)), Concat(Int32Bytes(0), SmartBaseBytes(s))),
                              Concat(WordBytes(2), Concat(StrBytes("K1"), StrBytes("K2")))));
       },
       [] { return std::unique_ptr<CObject>(std::make_unique<CKsarStratum>()); }});
  cases.push_back(
      {"ground-water level",
       [] {
         auto p = std::make_unique<CKsarGroundWaterLevel>();
         p->SetName("GWL");
         p->SetIndexLevel(2);
         p->AddCellKey("W1");
         return std::unique_ptr<CObject>(std::move(p));
       },
       [](CObject& o) {
         auto& w = static_cast<CKsarGroundWaterLevel&>(o);
         // This record has no base record, so the level's key is stored as a text right after the
         // version. The key list comes before the final zero, which is the count of the cell map.
         return Concat(Concat(Concat(Int32Bytes(1), Cp(w.GetKey())), Concat(StrBytes("GWL"), Int32Bytes(2))),
                       Concat(Concat(WordBytes(1), StrBytes("W1")), Int32Bytes(0)));
       },
       [] { return std::unique_ptr<CObject>(std::make_unique<CKsarGroundWaterLevel>()); }});
  cases.push_back(
      {"column group",
       [] {
         auto p = std::make_unique<CKsarGeologicColSecGroup>();
         p->SetName("G-1");
         p->SetVecArrShape(OnePoint());
         p->AddGeoColSecKey("C1");
         p->AddGeoColSecKey("C2");
         p->AddStratumCellKey("S1");
         p->AddWaterCellKey("W1");
         return std::unique_ptr<CObject>(std::move(p));
       },
       [](CObject& o) {
         auto& g = static_cast<CKsarGeologicColSecGroup&>(o);
         // Three lists in fixed order: column keys, stratum cell keys, water cell keys. Each has
         // its own 16-bit count, so the counts 2, 1, 1 also show where one list ends and the next
         // begins.
         const Bytes lists = Concat(Concat(Concat(WordBytes(2), Concat(StrBytes("C1"), StrBytes("C2"))),
                                           Concat(WordBytes(1), StrBytes("S1"))),
                                    Concat(WordBytes(1), StrBytes("W1")));
         // Version 2 puts the key lists between the shape and three 32-bit zero counts. Those
         // counts already closed the records of versions 0 and 1.
         return Concat(Concat(Concat(SmartBaseBytes(g), Int32Bytes(2)), Concat(StrBytes(""), VectorsBytes(OnePoint()))),
                       Concat(lists, Concat(Int32Bytes(0), Concat(Int32Bytes(0), Int32Bytes(0)))));
       },
       [] { return std::unique_ptr<CObject>(std::make_unique<CKsarGeologicColSecGroup>()); }});
  return cases;
}

// Where the version word sits: after the base record of the member records.
std::size_t VersionOffset(const char* name, CObject& o)
{
  const std::string s(name);
  // These two records open with their version. A new case with that layout has to be named here
  // too, or the test would raise a byte at the offset where a base record would have ended.
  if (s == "stratum" || s == "ground-water level")
    return 0;
  // The length is measured on the object itself, since the base record contains texts and its size
  // follows from them.
  return SmartBaseBytes(static_cast<CKsarSmartData&>(o)).size();
}

TEST(GeologyStream, ExactBytesRoundTripAndLoadPolicy)
{
  for (const Case& c : Cases())
  {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CObject> pObj = c.make();
    const Bytes stored = Stored(*pObj);
    // An ASSERT leaves the whole test, so after a wrong layout the remaining cases are not run.
    // The later steps all alter or reload these bytes and would mean little if they were wrong.
    ASSERT_EQ(stored, c.expected(*pObj));

    std::unique_ptr<CObject> pLoaded = c.makeFresh();
    LoadBytes(stored, [&](CArchive& ar) { pLoaded->Serialize(ar); });
    // Storing the loaded object again compares the whole record at once, including values for
    // which the test calls no getter.
    EXPECT_EQ(Stored(*pLoaded), stored) << "a loaded record stores the same bytes";

    // A record cut anywhere throws and leaves the loaded record as it was.
    ExpectTruncationsRejectedInto(*pLoaded, stored, TruncationCuts::Every);

    Bytes newer = stored;
    // Raises the low byte of the little-endian version word, for example 2 to 3 for the stratum.
    // The rest of the record stays valid, so the version is the one reason for the load to throw.
    newer[VersionOffset(c.name, *pObj)] += 1;
    std::unique_ptr<CObject> pTarget = c.makeFresh();
    EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { pTarget->Serialize(ar); }), CArchiveException);
  }
}

TEST(GeologyStream, OlderVersionsLoadWithDefaults)
{
  // Stratum and water cells of version 0 have no shape.
  CKsarGroundInfoStratumCell cell;
  // Ends after the node entries, where version 1 goes on with the shape. The base record is taken
  // from cell, whose key is looked for after the load.
  const Bytes cell0 = Concat(Concat(Concat(SmartBaseBytes(cell), Int32Bytes(0)), Concat(StrBytes("G"), Int32Bytes(1))),
                             Concat(WordBytes(1), Concat(StrBytes("C1"), StrBytes("2"))));
  CKsarGroundInfoStratumCell loadedCell;
  // The target gets a shape first, so the size of 0 below shows that loading version 0 clears an
  // old shape and does not just leave it alone.
  loadedCell.SetVecArrShape(OnePoint());
  LoadBytes(cell0, [&](CArchive& ar) { loadedCell.Serialize(ar); });
  CVectorArray shape;
  loadedCell.GetVecArrShape(shape);
  EXPECT_EQ(shape.GetSize(), 0);
  EXPECT_EQ(loadedCell.GetNode("C1"), 2);
  EXPECT_EQ(loadedCell.GetNode("C9"), 0) << "a column without an entry is at its top";
  // The key travels in the base record: the loaded cell gives up the key it was created with and
  // takes that of the stored one.
  EXPECT_EQ(loadedCell.GetKey(), cell.GetKey());

  CKsarGroundInfoWaterCell water;
  // The position count follows the group key directly, with no shape between them. Reading a shape
  // here would take the count 1 and the text "C1" for vector data.
  const Bytes water0 = Concat(Concat(Concat(SmartBaseBytes(water), Int32Bytes(0)), StrBytes("G")),
                              Concat(Concat(Int32Bytes(1), StrBytes("C1")), DoublesBytes({1.0, 2.0, 3.0})));
  CKsarGroundInfoWaterCell loadedWater;
  LoadBytes(water0, [&](CArchive& ar) { loadedWater.Serialize(ar); });
  EXPECT_EQ(loadedWater.GetPosition("C1").z, 3.0);

  // A stratum of version 0 kept its key and entity key in its texts, its cells in its own map and
  // had no base record; version 1 adds the base record, still without a key list.
  CKsarGroundInfoStratumCell inStratum;
  // A map entry is the cell's key followed by its complete record. The nested record has its own
  // version word, so a cell in the current layout can sit inside a stratum of version 0.
  const Bytes cellMap = Concat(Concat(Int32Bytes(1), Cp(inStratum.GetKey())), Stored(inStratum));
  const Bytes stratum0 = Concat(Concat(Concat(Int32Bytes(0), StrBytes("OLDKEY")), Concat(StrBytes("Clay"), Int32Bytes(0))),
                                Concat(Concat(StrBytes("OLDETT"), Int32Bytes(1)), cellMap));
  CKsarStratum s0;
  LoadBytes(stratum0, [&](CArchive& ar) { s0.Serialize(ar); });
  EXPECT_EQ(s0.GetKey(), "OLDKEY");
  EXPECT_EQ(s0.GetKeyEtt(), "OLDETT");
  // GetName does not return the bare stored text "Clay" but the text with a number after it.
  EXPECT_EQ(s0.GetName(), "Clay1");
  EXPECT_EQ(s0.GetStratumType(), 1);
  ASSERT_EQ(s0.GetListKeyCell().GetCount(), 1);
  EXPECT_EQ(s0.GetListKeyCell().GetHead(), inStratum.GetKey()) << "the key list is rebuilt from the map";
  // The cell read from the old map stays with the stratum and is counted, besides giving its key
  // to the list.
  EXPECT_EQ(s0.GetLegacyCellCount(), 1);

  CKsarStratum base;
  // Both key texts are empty here, and the base record follows the cell map. The key must
  // therefore come from that base record, which the comparison with base checks.
  const Bytes stratum1 = Concat(Concat(Concat(Int32Bytes(1), StrBytes("")), Concat(StrBytes("Clay"), Int32Bytes(0))),
                                Concat(Concat(StrBytes(""), Int32Bytes(1)), Concat(cellMap, SmartBaseBytes(base))));
  CKsarStratum s1;
  LoadBytes(stratum1, [&](CArchive& ar) { s1.Serialize(ar); });
  EXPECT_EQ(s1.GetKey(), base.GetKey());
  EXPECT_EQ(s1.GetListKeyCell().GetCount(), 1);

  // A water level of version 0 has no key list.
  CKsarGroundInfoWaterCell inLevel;
  // Compared with the version 0 stratum there is no entity key and no type: the cell map follows
  // the index level directly.
  const Bytes level0 = Concat(Concat(Concat(Int32Bytes(0), StrBytes("LK")), Concat(StrBytes("GWL"), Int32Bytes(0))),
                              Concat(Concat(Int32Bytes(1), Cp(inLevel.GetKey())), Stored(inLevel)));
  CKsarGroundWaterLevel w0;
  LoadBytes(level0, [&](CArchive& ar) { w0.Serialize(ar); });
  EXPECT_EQ(w0.GetKey(), "LK");
  ASSERT_EQ(w0.GetListKeyCell().GetCount(), 1);
  EXPECT_EQ(w0.GetListKeyCell().GetHead(), inLevel.GetKey());

  // Groups of version 0 have no shape, of version 1 no key lists.
  CKsarGeologicColSecGroup group;
  // The three zero counts that end a group record in both of these versions.
  const Bytes empties = Concat(Int32Bytes(0), Concat(Int32Bytes(0), Int32Bytes(0)));
  const Bytes group0 = Concat(Concat(SmartBaseBytes(group), Int32Bytes(0)), Concat(StrBytes(""), empties));
  const Bytes group1 =
      Concat(Concat(SmartBaseBytes(group), Int32Bytes(1)), Concat(Concat(StrBytes(""), VectorsBytes(OnePoint())), empties));
  // Each pass loads into a new group, so the shape of one version cannot show up in the check of
  // the other.
  for (const Bytes* pBytes : {&group0, &group1})
  {
    CKsarGeologicColSecGroup loaded;
    LoadBytes(*pBytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    CVectorArray v;
    loaded.GetVecArrShape(v);
    // The address tells which record is being loaded: version 0 has to give no points, version 1
    // the single point stored in it.
    EXPECT_EQ(v.GetSize(), pBytes == &group0 ? 0 : 1);
    EXPECT_EQ(loaded.GetKey(), group.GetKey());
    EXPECT_TRUE(loaded.GetListKeyGeoColSec().IsEmpty());
  }
}

// A column keeps its friction-angle formula (version 1); a column of version 0 takes the default, and a
// formula outside the list is refused.
TEST(GeologyStream, AColumnKeepsItsFrictionAngleFormula)
{
  CKsarGeologicColSec column;
  column.MakeBoring(2);
  column.m_nPhiFormula = CKsarGeologicColSec::kPhiUserInput;
  const Bytes stored = Stored(column);
  CKsarGeologicColSec loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_nPhiFormula, CKsarGeologicColSec::kPhiUserInput);
  EXPECT_EQ(loaded.GetSizeBoring(), 2);

  // Version 0: the same record without the last word.
  const std::size_t nVersionAt = Stored(*column.GetBoringDataEx()).size() + SmartBaseBytes(column).size();
  // The formula is the last 32-bit word of the record, so dropping four bytes gives the layout
  // without it.
  Bytes older(stored.begin(), stored.end() - 4);
  // Guards the computed offset: the version word follows the boring data and the base record, and
  // its low byte must read 1 before it is overwritten with 0.
  ASSERT_EQ(older[nVersionAt], 1);
  older[nVersionAt] = 0;
  CKsarGeologicColSec old;
  // Set by hand, so the value checked after the load is not the one the constructor left.
  old.m_nPhiFormula = 0;
  LoadBytes(older, [&](CArchive& ar) { old.Serialize(ar); });
  EXPECT_EQ(old.m_nPhiFormula, CKsarGeologicColSec::kPhiFormulaDefault);

  Bytes bad = stored;
  // Changes the low byte of the formula word to 7, which is outside the list, and leaves
  // everything before it valid.
  bad[bad.size() - 4] = 7;
  CKsarGeologicColSec target;
  EXPECT_THROW(LoadBytes(bad, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
  // The formula is the last thing read, so by then the two layers have already passed through the
  // archive. The target must not have taken them over before the formula was accepted.
  EXPECT_EQ(target.GetSizeBoring(), 0) << "a refused record leaves the target as it was";
}

} // namespace
