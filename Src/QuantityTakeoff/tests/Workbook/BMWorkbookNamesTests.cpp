// The workbook's names: a node's sheet name from its title, names made unique in the output's list,
// the default file name of an output.
#include "Workbook/BMSheetNames.h"

#include "Cp949.h"

#include <gtest/gtest.h>

namespace
{

TEST(BMWorkbookNames, LongTitlesKeepTheirGroupTailAndWholeWords)
{
  struct Case
  {
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      // 52 bytes or fewer: the title itself.
      {"가시설1 - 흙막이공 산출근거", "가시설1 - 흙막이공 산출근거"},
      // 60 bytes: the site name cut after a whole word, the tail kept whole.
      {"서울특별시 강남 제2 지하철 공구 가시설 A - 흙막이공 산출근거",
       "서울특별시 강남 제2 지하철 공구 - 흙막이공 산출근거"},
      // A first word longer than the room is still taken.
      {"가나다라마바사아자차카타파하가나다라마바사아자 - 흙막이공 산출근거",
       "가나다라마바사아자차카타파하가나다라마바사아자 - 흙막이공 산출근거"},
  };
  for (const Case& c : cases)
  {
    const CString name = bm::GetNameSheet(c.title);
    EXPECT_EQ(name, c.name) << c.title;
  }
  const CString cut = bm::GetNameSheet(cases[1].title);
  EXPECT_EQ(Cp949ByteCount(cases[1].title), 60u);
  EXPECT_LE(Cp949ByteCount(cut.GetString()), bm::kSheetNameBytes);
}

TEST(BMWorkbookNames, TheLaterOfTwoEqualNamesGetsTheListLengthPlusOne)
{
  CStringArray names;
  names.Add("표지");
  names.Add("가시설1 - 총괄");
  names.Add("가시설1 - 총괄");
  bm::MakeSheetNamesUnique(names);
  EXPECT_EQ(names[1], "가시설1 - 총괄");
  EXPECT_EQ(names[2], "가시설1 - 총괄_4");
}

TEST(BMWorkbookNames, DefaultFileNames)
{
  struct Case
  {
    const char* project;
    const char* title;
    const char* kind;
    const char* path;
  };
  const Case cases[] = {
      {"/home/u/prj/현장.ksr", "현장", "총괄수량집계", "/home/u/prj/현장_총괄수량집계.xlsx"},
      {"", "제목없음", "토공_수량산출서", "/work/제목없음_토공_수량산출서.xlsx"},
      {"/home/u/v1.2/a.project", "a", "수량산출서_전체분", "/home/u/v1.2/a_수량산출서_전체분.xlsx"},
      {"/home/u/v1.2/noext", "noext", "강재집계_수량산출서", "/home/u/v1.2/noext_강재집계_수량산출서.xlsx"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bm::GetDefaultBMFileName(c.project, "/work", c.title, c.kind), c.path) << c.project;
}

} // namespace
