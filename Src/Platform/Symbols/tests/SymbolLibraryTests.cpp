// Tests of the symbol blocks and their library: inserts at scale and angle, missing names, the
// exploded form without blocks, overrides from a symbol file and installing the process's library.
#include "SymbolLibrary.h"

#include "DxfWriter.h"
#include "Dump/SkedraDump.h"
#include "Geometry/Explode.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "PelmoOptionStd.h"
#include "QnBaseDrawStd.h"
#include "SymbolBlocks.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

// Inserts blocks at known scales and angles, compares extents and dumps with values worked out
// separately, and feeds the library good and broken files. A library built locally stands alone,
// but the installed one is shared by the whole process and is what InsertMivarBlock and
// GetMivarSymbolDom use. The tests that install a library therefore reset it first and again at
// the end, so that they neither depend on earlier tests nor affect later ones.
constexpr double kTol = 1e-9;

// The canvas holds nothing but this insert, so its extent is that of the block. A block that is
// not found fails the test here and does not pass as an empty extent.
CDRect ExtentOfInsert(const CString& name, const CDPoint& at, double scale, double angle)
{
  CSkedra canvas;
  EXPECT_NE(CQnBaseDrawStd::InsertMivarBlock(&canvas, name, at, scale, angle), nullptr);
  return canvas.GetExtRect();
}

void ExpectRectNear(const CDRect& a, const CDRect& b)
{
  EXPECT_NEAR(a.left, b.left, kTol);
  EXPECT_NEAR(a.top, b.top, kTol);
  EXPECT_NEAR(a.right, b.right, kTol);
  EXPECT_NEAR(a.bottom, b.bottom, kTol);
}

} // namespace

TEST(SymbolBlocks, BuiltInsAreDrawnByBlock)
{
  const CSymbolLibrary library;
  for (const CString& name : GetBuiltInSymbolNames())
  {
    SCOPED_TRACE(name.GetString());
    const CSkedraBlockDef* def = library.FindBlock(name);
    ASSERT_NE(def, nullptr);
    ASSERT_FALSE(def->entities.empty());
    for (const CSkedraEntity& e : def->entities)
    {
      // Layer 0 and the by-block colour are what let an insert take the layer and colour current
      // where it is placed. A fixed layer or colour in one entity would ignore them.
      EXPECT_EQ(e.attr.strLayer, CString("0"));
      EXPECT_EQ(e.attr.nColour, kSkedraColourByBlock);
    }
  }
}

TEST(SymbolBlocks, InsertExtentFollowsScaleAndAngle)
{
  const CDPoint at(1000.0, -250.0);
  for (const CString& name : GetBuiltInSymbolNames())
  {
    SCOPED_TRACE(name.GetString());
    const CDRect one = ExtentOfInsert(name, CDPoint(), 1.0, 0.0);
    // Needs a block with real width, since a point at the base would satisfy the scaling check
    // below at any scale.
    ASSERT_LT(one.left, one.right);

    // Scale 3 about the base point: every side three times as far.
    const CDRect three = ExtentOfInsert(name, at, 3.0, 0.0);
    // The block's own coordinates are tripled first and then moved to the base point: a left side
    // at -0.5 would land at 1000 - 1.5 = 998.5.
    ExpectRectNear(
        three, CDRect(at.x + 3 * one.left, at.y + 3 * one.top, at.x + 3 * one.right, at.y + 3 * one.bottom));

    // 30 degrees: the same as the unturned insert turned about the base point.
    CSkedra turned;
    // Goes by the code and not the name: this canvas gets the insert at 0 degrees, and the one
    // called reference gets it at 30. The first is exploded and turned by hand below.
    CQnBaseDrawStd::InsertMivarBlock(&turned, name, at, 1.0, 0.0);
    CSkedra reference;
    CQnBaseDrawStd::InsertMivarBlock(&reference, name, at, 1.0, 30.0);
    std::vector<CSkedraEntity> parts;
    ExplodeInsert(turned.GetObj(0), turned.GetBlocks(), parts);
    CSkedra explodedTurned;
    for (const CSkedraEntity& e : parts)
      explodedTurned.AddEntity(e);
    // Rotate takes radians while InsertMivarBlock takes degrees, hence the conversion of 30 to
    // about 0.5236.
    explodedTurned.Rotate(30.0 * std::numbers::pi / 180.0, at.x, at.y);
    ExpectRectNear(reference.GetExtRect(), explodedTurned.GetExtRect());
  }
}

TEST(SymbolBlocks, BarSectionDotHasUnitDiameter)
{
  const CDRect dot = ExtentOfInsert("CSBSEC1", CDPoint(10.0, 20.0), 25.0, 0.0);
  // At scale 25 the dot reaches 12.5 to each side of its centre, so its diameter equals the scale.
  // The bar dots rely on this when they pass the bar diameter as scale.
  ExpectRectNear(dot, CDRect(10.0 - 12.5, 20.0 - 12.5, 10.0 + 12.5, 20.0 + 12.5));
}

TEST(SymbolBlocks, InsertCopiesTheDefinitionOnceAndSkipsMissingNames)
{
  CSkedra canvas;
  EXPECT_NE(CQnBaseDrawStd::InsertMivarBlock(&canvas, "CGEARTH", CDPoint(), 1.0, 0.0), nullptr);
  // Block names are matched without regard to case, so this finds the definition copied by the
  // first insert: two objects but still one definition.
  EXPECT_NE(CQnBaseDrawStd::InsertMivarBlock(&canvas, "cgearth", CDPoint(5.0, 0.0), 2.0, 0.0), nullptr);
  EXPECT_EQ(canvas.GetBlocks().GetCount(), 1);
  EXPECT_EQ(canvas.GetObjCount(), 2);

  // A missing name or a null canvas gives null, and the counts below show that the canvas keeps
  // neither an insert nor a definition from the attempt.
  EXPECT_EQ(CQnBaseDrawStd::InsertMivarBlock(&canvas, "NOSUCHBLOCK", CDPoint(), 1.0, 0.0), nullptr);
  EXPECT_EQ(CQnBaseDrawStd::InsertMivarBlock(nullptr, "CGEARTH", CDPoint(), 1.0, 0.0), nullptr);
  EXPECT_EQ(canvas.GetObjCount(), 2);
  EXPECT_EQ(canvas.GetBlocks().GetCount(), 1);
}

TEST(SymbolBlocks, UseBlocksOffDrawsTheExplodedInsertInTheCurrentLook)
{
  CSkedraLook look;
  look.strLayer = "KS-36-CENTER";
  look.nColour = 3;
  look.nEnvCode = 36;
  for (const CString& name : GetBuiltInSymbolNames())
  {
    SCOPED_TRACE(name.GetString());
    CPelmoOptionStd blocksOff;
    blocksOff.SetUseMivarBlock(FALSE);
    CSkedra exploded;
    exploded.SetScaleDim(50.0);
    // The look has to be set before the insert, because the exploded entities take it over as they
    // are drawn.
    exploded.SetLook(look);
    // Null is the normal result here and no sign of failure: the entities are drawn, but there is
    // no insert to return.
    EXPECT_EQ(CQnBaseDrawStd::InsertMivarBlock(&exploded, name, CDPoint(3.0, 4.0), 50.0, 30.0, 0, &blocksOff),
              nullptr);
    EXPECT_EQ(exploded.GetBlocks().GetCount(), 0) << "no block definition without blocks";

    CPelmoOptionStd blocksOn;
    CSkedra inserted;
    inserted.SetScaleDim(50.0);
    inserted.SetLook(look);
    ASSERT_NE(CQnBaseDrawStd::InsertMivarBlock(&inserted, name, CDPoint(3.0, 4.0), 50.0, 30.0, 0, &blocksOn),
              nullptr);
    std::vector<CSkedraEntity> parts;
    ExplodeInsert(inserted.GetObj(0), inserted.GetBlocks(), parts);
    CSkedra reference;
    reference.SetScaleDim(50.0);
    for (const CSkedraEntity& e : parts)
      reference.AddEntity(e);
    // The reference gets no look of its own, since the entities from ExplodeInsert already carry
    // the resolved layer and colour. Equal dumps mean that both ways draw the same.
    EXPECT_EQ(DumpSkedra(exploded), DumpSkedra(reference));
    for (const CSkedraEntity& e : exploded.GetEntities())
      EXPECT_EQ(e.attr.strLayer, look.strLayer) << "layer 0 entities take the current layer";
  }
}

TEST(SymbolLibrary, OverrideFileReplacesExactlyTheBlocksItNames)
{
  ksar::test::TempDir dir;
  CSkedra file;
  CSkedra square;
  square.Rectangle(-2.0, -2.0, 2.0, 2.0);
  file.AddBlockDef("CGEARTH", square, CDPoint());
  // A name that is not built in. The library must leave it out, so it neither appears in the list
  // of overrides nor raises the block count.
  file.AddBlockDef("SOMETHINGELSE", square, CDPoint());
  const CString path = dir.File("Mivar_Symbol.dxf").c_str();
  DxfWrite(file, path);

  CSymbolLibrary library;
  // An untouched library to compare with, as the blocks not named in the file must stay equal to
  // these.
  const CSymbolLibrary builtIn;
  ASSERT_TRUE(library.LoadOverrides(path)) << library.GetLastMessage().GetString();
  EXPECT_TRUE(library.GetLastMessage().IsEmpty());
  ASSERT_EQ(library.GetOverridden().size(), 1u);
  EXPECT_EQ(library.GetOverridden()[0], CString("CGEARTH"));
  EXPECT_FALSE(*library.FindBlock("CGEARTH") == *builtIn.FindBlock("CGEARTH"));
  for (const CString& name : GetBuiltInSymbolNames())
  {
    if (name != "CGEARTH")
    {
      EXPECT_TRUE(*library.FindBlock(name) == *builtIn.FindBlock(name)) << name.GetString();
    }
  }
  EXPECT_EQ(library.FindBlock("SOMETHINGELSE"), nullptr);
  EXPECT_EQ(library.GetCanvas().GetBlocks().GetCount(), static_cast<int>(GetBuiltInSymbolNames().size()));
}

TEST(SymbolLibrary, UnusableFilesKeepTheBuiltInsWithOneMessage)
{
  ksar::test::TempDir dir;
  struct Case
  {
    const char* name;
    // Null and an empty string are different cases: null writes no file, while an empty string
    // writes a file without content.
    const char* content; // null: no file at all
  };
  const Case cases[] = {
      {"missing file", nullptr},
      {"empty file", ""},
      {"not a DXF", "hello\nworld\n"},
      {"truncated section", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nCGEARTH\n"},
      {"binary garbage", "\xff\xfe\x00\x01\x02"},
  };
  const CSymbolLibrary builtIn;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string file = dir.File(std::string(c.name) + ".dxf");
    if (c.content != nullptr)
      ksar::test::WriteAll(file, c.content);
    // A new library for each case, so a message left by one file cannot satisfy the check for the
    // next.
    CSymbolLibrary library;
    EXPECT_FALSE(library.LoadOverrides(file.c_str()));
    EXPECT_FALSE(library.GetLastMessage().IsEmpty());
    EXPECT_TRUE(library.GetOverridden().empty());
    // Compares the complete block tables, so a block taken over from a file before the reading
    // failed would be noticed. The truncated case names CGEARTH for this reason.
    EXPECT_TRUE(library.GetCanvas().GetBlocks() == builtIn.GetCanvas().GetBlocks());
  }
}

TEST(SymbolLibrary, InstallIsRefusedOnceDrawingHasStarted)
{
  ksar::test::ResetSymbolLibraryForTests();
  auto custom = std::make_shared<CSymbolLibrary>();
  const CSymbolLibrary* expected = custom.get();
  // The refused null must not use up the installation, as the next call still has to succeed.
  EXPECT_FALSE(CSymbolLibrary::Install(nullptr));
  EXPECT_TRUE(CSymbolLibrary::Install(custom));
  EXPECT_EQ(&CSymbolLibrary::GetInstalled(), expected);
  EXPECT_EQ(CQnBaseDrawStd::GetMivarSymbolDom(), &expected->GetCanvas());
  // The library has been fetched by now, so a replacement is refused. Otherwise a pointer such as
  // the one from GetMivarSymbolDom could outlive its library.
  EXPECT_FALSE(CSymbolLibrary::Install(std::make_shared<CSymbolLibrary>())) << "drawing has started";
  EXPECT_EQ(&CSymbolLibrary::GetInstalled(), expected);

  ksar::test::ResetSymbolLibraryForTests();
  // With nothing installed after the reset, the first request has to provide a library with just
  // the built-in blocks.
  const CSkedra* builtIn = CQnBaseDrawStd::GetMivarSymbolDom();
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->GetBlocks().GetCount(), static_cast<int>(GetBuiltInSymbolNames().size()));
  ksar::test::ResetSymbolLibraryForTests();
}

TEST(SymbolLibrary, StartUpInstallFromAMissingFileShowsOneMessageAndKeepsTheBuiltIns)
{
  ksar::test::ResetSymbolLibraryForTests();
  SetUiThread();
  auto recording = std::make_unique<CRecordingMessageBox>();
  // The plain pointer is taken before the move, as recording is null afterwards. It is used only
  // while scoped is alive.
  CRecordingMessageBox* messages = recording.get();
  CScopedMessageBoxService scoped(std::move(recording));
  ksar::test::TempDir dir;
  // The new folder has no DXF subfolder, so the file cannot exist. The call reports this through
  // the message box service and returns false, and drawing goes on with the built-in blocks.
  EXPECT_FALSE(CSymbolLibrary::InstallFromFile(dir.File("DXF/Mivar_Symbol.dxf").c_str()));
  EXPECT_EQ(messages->Calls().size(), 1u);
  EXPECT_EQ(CQnBaseDrawStd::GetMivarSymbolDom()->GetBlocks().GetCount(),
            static_cast<int>(GetBuiltInSymbolNames().size()));
  ksar::test::ResetSymbolLibraryForTests();
}
