// The sheet border: the code border as fallback, the ".dgk" round trip, the order of Add, AddTitle and
// the extended texts, the xref insert and the drawing number, and the golden dump of the default border.
#include "FakeDrawSet.h"
#include "ZorazBorder.h"

#include "DxfWriter.h"
#include "Dump/SkedraDump.h"
#include "Geometry/Explode.h"
#include "GoldenFile.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ksar::test;

namespace
{

const CSkInsert* FindInsert(const CSkedraBase& canvas, const char* block)
{
  for (const CSkedraEntity& e : canvas.GetEntities())
    if (const CSkInsert* insert = e.As<CSkInsert>(); insert && insert->strBlock.CompareNoCase(block) == 0)
      return insert;
  return nullptr;
}

CString Attribute(const CSkInsert& insert, const char* tag)
{
  for (const CSkAttribute& a : insert.attributes)
    if (a.strTag.CompareNoCase(tag) == 0)
      return a.strValue;
  return "<none>";
}

TEST(Border, MissingCorruptOrFramelessFilesKeepTheCodeBorderWithOneMessage)
{
  TempDir dir;
  const std::string junk = dir.File("junk.dgk");
  std::ofstream(junk, std::ios::binary) << std::string("\x00\x01garbage\xff", 11);
  const std::string frameless = dir.File("frameless.dgk");
  {
    CSkedra canvas;
    CSkedra content;
    content.LineTo(0.0, 0.0, 10.0, 10.0);
    canvas.AddBlockDef("NOFRAME", content, CDPoint());
    DxfWrite(canvas, frameless.c_str());
  }
  struct Case
  {
    const char* name;
    CString path;
  };
  const Case cases[] = {{"missing file", dir.File("none.dgk").c_str()},
                        {"corrupt file", junk.c_str()},
                        {"no frame block", frameless.c_str()}};
  SetUiThread();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    auto box = std::make_unique<CRecordingMessageBox>();
    CRecordingMessageBox* seen = box.get();
    CScopedMessageBoxService scoped(std::move(box));
    CDrawZoraz border;
    EXPECT_FALSE(border.Initialize(1, c.path, "", 1));
    EXPECT_TRUE(border.IsCodeBorder());
    EXPECT_EQ(seen->Calls().size(), 1U);
    EXPECT_FALSE(border.GetLastMessage().IsEmpty());
    EXPECT_EQ(border.GetPaperWidthMm(), 841.0);
    EXPECT_EQ(border.GetPaperHeightMm(), 594.0);
    EXPECT_EQ(border.GetAttrCount(), 5);
  }
  // An empty name is the code border without a message.
  auto box = std::make_unique<CRecordingMessageBox>();
  CRecordingMessageBox* seen = box.get();
  CScopedMessageBoxService scoped(std::move(box));
  CDrawZoraz border;
  EXPECT_FALSE(border.Initialize(1, "", "", 1));
  EXPECT_TRUE(seen->Calls().empty());
}

TEST(Border, DgkFileRoundTripsWithItsAttributes)
{
  TempDir dir;
  const CString path = dir.File("RtvBLKA1-A.dgk").c_str();
  WriteBorderFile(MakeCodeBorderA1(), path);
  CDrawZoraz border;
  ASSERT_TRUE(border.Initialize(1, path, "A-", 1)) << border.GetLastMessage().GetString();
  EXPECT_FALSE(border.IsCodeBorder());
  EXPECT_TRUE(border.HasAttributes());
  EXPECT_TRUE(border.IsTextFlag());
  ASSERT_EQ(border.GetAttrCount(), 5);
  EXPECT_EQ(border.GetAttrNames()[0], "설계");
  EXPECT_EQ(border.GetAttrTags()[4], "DATE");
  EXPECT_EQ(border.GetTexts().GetSize(), 5);
  EXPECT_NEAR(border.GetPaperWidthMm(), 841.0, 1e-9);
  EXPECT_NEAR(border.GetPaperHeightMm(), 594.0, 1e-9);
  EXPECT_EQ(border.GetBorder().attributes.size(), MakeCodeBorderA1().attributes.size());
  // The drawing set takes the title-block texts with the border.
  CDrawStd set;
  CStringArray texts;
  texts.Add("김설계");
  texts.Add("이작도");
  EXPECT_TRUE(set.SetInitZoraz(path, "A-", &texts));
  EXPECT_EQ(set.GetZoraz().GetTexts()[1], "이작도");
  EXPECT_EQ(set.GetZoraz().GetTexts()[2], "");
  // A Windows-style name with '\' finds the same file.
  CString windows = path;
  windows.Replace('/', '\\');
  CDrawZoraz again;
  EXPECT_TRUE(again.Initialize(1, windows, "", 1));
}

TEST(Border, AddAddTitleAndExtendedTextsInOrder)
{
  CFakeDrawSet set;
  set.GetPageMng().AddOnePage(new CFakePage(3, 100.0, 0), "일반도", &set);
  set.GetPageMng().AssignStartPages();
  CDrawZoraz& border = set.GetZoraz();
  border.GetTexts()[0] = "홍길동";

  CSkedra child;
  const CDPoint origin = border.Add(&child, 2, 100.0, CString(), "KS-", "평면도", 0, CString(), TRUE);
  EXPECT_EQ(origin, CDPoint(0.0, 0.0));
  const CSkInsert* insert = FindInsert(child, "ZORAZ_A1");
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->dScaleX, 100.0);
  EXPECT_EQ(Attribute(*insert, "DWGNO"), "KS-002");
  EXPECT_EQ(Attribute(*insert, "TITLE"), "평면도");
  EXPECT_EQ(Attribute(*insert, "SCALE"), "1/100");
  EXPECT_EQ(Attribute(*insert, "DESIGNED"), "홍길동");
  EXPECT_EQ(Attribute(*insert, "EXT1"), "");
  const CDRect extent = child.GetExtRect();
  EXPECT_EQ(extent.left, 0.0);
  EXPECT_EQ(extent.top, 0.0);
  EXPECT_NEAR(extent.right, 84100.0, 1e-6);
  EXPECT_NEAR(extent.bottom, 59400.0, 1e-6);

  border.AddTitle(&child, CString(), "평면도 (1)", TRUE);
  EXPECT_EQ(Attribute(*FindInsert(child, "ZORAZ_A1"), "TITLE"), "평면도 (1)");
  border.SetMivarExtendedData("사업", "가시설 1", "설계사", "시공사", "현장", "");
  insert = FindInsert(child, "ZORAZ_A1");
  EXPECT_EQ(Attribute(*insert, "EXT1"), "사업");
  EXPECT_EQ(Attribute(*insert, "EXT2"), "가시설 1");
  EXPECT_EQ(Attribute(*insert, "EXT5"), "현장");

  // The plain title style: the attribute is emptied and a text stands at its place.
  border.AddTitle(&child, CString(), "평면도 (2)", FALSE);
  EXPECT_EQ(Attribute(*FindInsert(child, "ZORAZ_A1"), "TITLE"), "");
  bool found = false;
  for (const CSkedraEntity& e : child.GetEntities())
    if (const CSkText* t = e.As<CSkText>(); t && t->strText == "평면도 (2)")
      found = t->dHeight == 500.0;
  EXPECT_TRUE(found);
}

TEST(Border, NoStaleProjectTextsOnTheNextPage)
{
  CFakeDrawSet set;
  set.GetPageMng().AddOnePage(new CFakePage(3, 100.0, 0), "일반도", &set);
  set.GetPageMng().AssignStartPages();
  CDrawZoraz& border = set.GetZoraz();
  CSkedra page1;
  CSkedra child(&page1);
  border.Add(&child, 1, 100.0, CString(), "", "A", 0, CString(), TRUE);
  border.SetMivarExtendedData("사업", "가시설", "", "", "", "");
  page1 << child;
  // The insert left its canvas: the texts reach nothing.
  border.SetMivarExtendedData("늦은", "텍스트", "", "", "", "");
  EXPECT_EQ(Attribute(*FindInsert(page1, "ZORAZ_A1"), "EXT1"), "사업");
  EXPECT_EQ(child.GetObjCount(), 0);

  CSkedra page2;
  border.Add(&page2, 2, 100.0, CString(), "", "B", 0, CString(), TRUE);
  EXPECT_EQ(Attribute(*FindInsert(page2, "ZORAZ_A1"), "EXT1"), "");
  EXPECT_EQ(Attribute(*FindInsert(page2, "ZORAZ_A1"), "EXT2"), "");
}

TEST(Border, XrefInsertOnlyWithDxfOutAndNumberFromTheSequence)
{
  CFakeDrawSet set;
  set.bReverse = true;
  CFakePage* part = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(5, 100.0, 0), "일반도", &set));
  part->m_strXref = "xref/border.dwg";
  set.GetPageMng().AssignStartPages();
  struct Case
  {
    const char* name;
    DWORD flags;
    bool xref;
  };
  const Case cases[] = {{"screen", 0, false}, {"dxf", kDrawPageDxfOut, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSkedra target;
    ASSERT_TRUE(set.DrawPageTo(1, target, c.flags));
    EXPECT_EQ(FindInsert(target, "ZORAZ_XREF") != nullptr, c.xref);
    EXPECT_EQ(Attribute(*FindInsert(target, "ZORAZ_A1"), "DWGNO"), "KS-005");
  }
}

TEST(Border, DefaultBorderAtSheetScale100MatchesItsGolden)
{
  CFakeDrawSet set;
  CSkedra canvas;
  set.GetZoraz().Add(&canvas, 1, 100.0, CString(), "KS-", "가시설 평면도", 0, CString(), TRUE);
  CSkedra exploded;
  std::vector<CSkedraEntity> parts;
  ExplodeInsert(canvas.GetObj(0), canvas.GetBlocks(), parts);
  for (CSkedraEntity& e : parts)
    exploded.AddEntity(std::move(e));
  const GoldenResult result =
      CompareWithGolden(KSAR_TEST_DATA_DIR, "default_border_s100_dump.txt", DumpSkedra(exploded).GetString());
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

} // namespace
