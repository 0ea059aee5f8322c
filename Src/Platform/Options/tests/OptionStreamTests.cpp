// The option stream: round trips, a table of another size, the corrupt-input table and the repair of
// empty and clashing layer names.
#include "PelmoOptionStd.h"

#include "ArchiveBytes.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

Bytes Store(const CPelmoOptionStd& option)
{
  // Serialize is not const because it also loads, so a const option is stored through a copy. The
  // copy shares the table and has the same stored fields.
  CPelmoOptionStd copy = option;
  return StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
}

CPelmoOptionStd Load(const Bytes& bytes)
{
  // The object starts with kind 0, so a kind of 5 after loading must have come from the stream.
  CPelmoOptionStd option(0);
  LoadBytes(bytes, [&](CArchive& ar) { option.Serialize(ar); });
  return option;
}

// A table of n entries made from the default one (names kept, so they stay clash-free).
CPelmoEnvTable TableOf(std::size_t n)
{
  const CPelmoOptionStd option;
  CPelmoEnvTable table = *option.GetEnvTable();
  // A smaller n drops entries from the end; a larger one, such as 1025, appends
  // default-constructed entries.
  table.resize(n);
  return table;
}

// Runs the untouched defaults and an object with changed table and print settings through the same
// checks, so a field missing from the stream shows as a difference.
TEST(OptionStream, DefaultAndEditedTablesRoundTrip)
{
  CPelmoOptionStd edited(5);
  CPelmoEnvDef def = *edited.GetEnv(43);
  def.strLayer = "KS-43-메모";
  def.nColour = 200;
  def.text.dHeight = 4.25;
  def.dim.eTerminator = ESkedraTerminator::Tick;
  ASSERT_TRUE(edited.SetEnv(43, def));
  CPrintSettings print;
  print.ePaper = EPrintPaper::A3;
  print.eFit = EPrintFit::FitToPaper;
  print.dMarginLeftMm = 5.0;
  print.nCopies = 2;
  ASSERT_TRUE(edited.SetPrintSettings(print));
  edited.SetScaleText(3.0); // not stored

  const CPelmoOptionStd fresh(5);
  for (const CPelmoOptionStd* original : {&fresh, static_cast<const CPelmoOptionStd*>(&edited)})
  {
    const CPelmoOptionStd& source = *original;
    const CPelmoOptionStd loaded = Load(Store(source));
    EXPECT_EQ(loaded.GetKind(), 5);
    EXPECT_EQ(*loaded.GetEnvTable(), *source.GetEnvTable());
    EXPECT_EQ(loaded.GetPrintSettings(), source.GetPrintSettings());
    // The edited source had 3.0; the loaded object keeps the default of a fresh one.
    EXPECT_EQ(loaded.GetScaleText(), 1.0);
    EXPECT_TRUE(loaded.GetLoadNotes().empty());
    // Storing the loaded object again must give the same bytes, which also covers fields that the
    // comparisons above might pass over.
    EXPECT_EQ(Store(loaded), Store(source));
  }
}

TEST(OptionStream, ATableOfSixtyKeepsSixty)
{
  CPelmoOptionStd option;
  ASSERT_TRUE(option.SetEnvTable(TableOf(60)));
  const CPelmoOptionStd loaded = Load(Store(option));
  EXPECT_EQ(loaded.GetEnvCount(), 60);
  // The count comes from the stream and is not filled up to 63, so code 62 has no entry.
  EXPECT_EQ(loaded.GetEnv(62), nullptr);
  EXPECT_FALSE(option.SetEnvTable(CPelmoEnvTable()));
  // 1025 is one more than the largest table allowed.
  EXPECT_FALSE(option.SetEnvTable(TableOf(1025)));
}

// The damaged streams fail at different stages of Serialize: version, count, entry values or the
// end of the data. Members are assigned after all reading, so none of them may change.
TEST(OptionStream, CorruptInputThrowsAndLeavesTheObject)
{
  const Bytes good = Store(CPelmoOptionStd(5));
  Bytes negative = good;
  const Bytes negCount = Int32Bytes(-1);
  // The count starts at byte 8, after four bytes of version and four of kind.
  std::copy(negCount.begin(), negCount.end(), negative.begin() + 8);
  Bytes beyond = good;
  const Bytes bigCount = Int32Bytes(1000);
  // 1000 is within the limit of 1024, but at 82 bytes or more per entry it needs at least 82000
  // bytes, far more than a stream of 63 entries holds.
  std::copy(bigCount.begin(), bigCount.end(), beyond.begin() + 8);
  Bytes tooMany = Concat(Concat(Int32Bytes(1), Int32Bytes(5)), Int32Bytes(5000));
  // 5000 entries of 90 bytes give 450000, above the minimum of 5000 x 82 = 410000. The data is
  // long enough, so the table limit has to refuse the count.
  tooMany.resize(tooMany.size() + 5000 * 90);
  Bytes newer = good;
  // The lowest byte of the version comes first, so the version reads as 2, above the supported 1.
  newer[0] = 2;
  Bytes zero = Concat(Concat(Int32Bytes(1), Int32Bytes(5)), Int32Bytes(0));
  Bytes badColour = good;
  // The first entry: name "KS-00-GROUND" (1 + 12 bytes) then the colour.
  const Bytes colour = Int32Bytes(999);
  // 12 bytes of version, kind and count plus 13 of the name put the colour at byte 25.
  std::copy(colour.begin(), colour.end(), badColour.begin() + 12 + 13);

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
    {"empty", Bytes()},
    {"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
    {"negative count", negative},
    {"count beyond the end", beyond},
    {"count over the table bound", tooMany},
    {"no environments", zero},
    {"newer version", newer},
    {"colour out of range", badColour},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Kind 7 differs from the 5 in the streams, so a kind taken over too early would be seen.
    CPelmoOptionStd option(7);
    const auto table = option.GetEnvTable();
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { option.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(option.GetKind(), 7);
    // A load that took over its table would have installed a new pointer.
    EXPECT_EQ(option.GetEnvTable(), table);
  }
}

TEST(OptionStream, InvalidCodePageBytesInANameSurvive)
{
  Bytes bytes = Store(CPelmoOptionStd(5));
  // The first name's first byte becomes 0xFF, which is no CP949 lead byte.
  bytes[13] = 0xFF;
  // Byte 13 follows the 12 header bytes and the length byte of the name, so the length stays right
  // and only a character changes.
  const CPelmoOptionStd loaded = Load(bytes);
  EXPECT_EQ(loaded.GetEnvCount(), 63);
  // Equal bytes show that the odd name was neither converted nor replaced by the repair.
  EXPECT_EQ(Store(loaded), bytes);
}

TEST(OptionStream, EmptyAndClashingLayerNamesAreRepaired)
{
  CPelmoEnvTable table = TableOf(63);
  const CString name40 = table[40].strLayer;
  const CString name41 = table[41].strLayer;
  const CString name42 = table[42].strLayer;
  table[4].strLayer = "";
  table[41].strLayer = name40;                // duplicate
  table[42].strLayer = "X" + name40;          // ends with an earlier name
  // The store writes what it holds, bypassing the checks of SetEnvTable.
  const Bytes bytes = StoreBytes([&](CArchive& ar) {
    // The three LONGs are the header that Serialize expects: version 1, kind 5 and 63 entries.
    ar << LONG(1) << LONG(5) << LONG(63);
    for (const CPelmoEnvDef& def : table)
      def.Store(ar);
    CPrintSettings print;
    print.Serialize(ar);
  });
  const CPelmoOptionStd loaded = Load(bytes);
  // An empty name counts as a clash, so entry 4 gets the default name of its code.
  EXPECT_EQ(loaded.GetEnv(4)->strLayer, CPelmoOptionStd().GetEnv(4)->strLayer);
  // Entry 40 keeps its name because the repair compares an entry with earlier ones only; the later
  // holder gives way.
  EXPECT_EQ(loaded.GetEnv(40)->strLayer, name40);
  EXPECT_EQ(loaded.GetEnv(41)->strLayer, name41);
  // "X" plus the name of entry 40 ends with that name, which is a clash although the two texts
  // differ.
  EXPECT_EQ(loaded.GetEnv(42)->strLayer, name42);
  // One note each for entries 4, 41 and 42.
  EXPECT_EQ(loaded.GetLoadNotes().size(), 3U);
  EXPECT_TRUE(IsValidEnvTable(*loaded.GetEnvTable()));
}

} // namespace
