// The whole-set export into a sink that holds places: the drawing lists, whose drawing measures every
// sheet, are drawn after the sheets and land in their own places, with the pages an in-order export
// gives.
#include "SetVariants.h"

#include "Dump/SkedraDump.h"
#include "Pages/KsarPageInfo.h"
#include "Set/CategoryTitles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{
// Holds a place whenever asked and records each page by its place, and the order pages came in.
class CPlacingSink : public IPageSink
{
public:
  void Begin(const CPageSetInfo&) override {}
  void Page(const CString& key, LONG, const CString&, const CSkedraBase& canvas, double, double,
            double) override
  {
    Keep(m_nPlaces++, key, canvas);
  }
  int HoldPlace() override { return m_nPlaces++; }
  void PageAt(int place, const CString& key, LONG, const CString&, const CSkedraBase& canvas, double, double,
              double) override
  {
    Keep(place, key, canvas);
  }
  void End() override {}

  std::map<int, std::pair<std::string, std::string>> pages; // place: key and dump
  std::vector<std::string> arrival;                         // keys in the order they came

private:
  void Keep(int place, const CString& key, const CSkedraBase& canvas)
  {
    pages[place] = {key.str(), DumpSkedra(canvas).str()};
    arrival.push_back(key.str());
  }
  int m_nPlaces = 0;
};

TEST(DrawingSetExport, TheDrawingListsAreDrawnAfterTheSheetsAndKeepTheirPlaces)
{
  // Two fresh sets of one project: one exported in order, one into a sink that holds places.
  const std::unique_ptr<CDrawingSetHarness> inOrder = MakeWholeSetProject();
  CRecordingPageSink recorded;
  inOrder->set.ExportPages(recorded, CDrawingExportScope());
  const std::unique_ptr<CDrawingSetHarness> placed = MakeWholeSetProject();
  CPlacingSink sink;
  placed->set.ExportPages(sink, CDrawingExportScope());

  // The same pages, each in its place, drawn the same.
  ASSERT_EQ(sink.pages.size(), recorded.GetPages().size());
  std::vector<std::string> lists;
  for (LONG p = 1; p <= placed->set.GetCountTotalPage(); ++p)
    if (placed->set.IsDrawnAfterTheOthers(p))
      lists.push_back(placed->set.GetPageKey(p).str());
  // The project's sites each have a drawing list (the contents part's second page).
  ASSERT_FALSE(lists.empty());
  for (std::size_t i = 0; i < recorded.GetPages().size(); ++i)
  {
    const CRecordingPageSink::CPageRecord& page = recorded.GetPages()[i];
    const auto& [key, dump] = sink.pages[static_cast<int>(i)];
    EXPECT_EQ(key, page.strKey.str()) << "place " << i;
    EXPECT_EQ(dump, DumpSkedra(page.canvas).str()) << "page " << page.strKey.str();
  }
  // Every drawing list came after every sheet.
  ASSERT_GE(sink.arrival.size(), lists.size());
  const std::vector<std::string> last(sink.arrival.end() - static_cast<std::ptrdiff_t>(lists.size()),
                                      sink.arrival.end());
  EXPECT_EQ(last, lists);
}

TEST(DrawingSetExport, OnlyTheContentsPartsListsAreDrawnAfterTheOthers)
{
  const std::unique_ptr<CDrawingSetHarness> h = MakeWholeSetProject();
  h->set.MakePageInfo();
  int nLists = 0, nCovers = 0;
  for (LONG p = 1; p <= h->set.GetCountTotalPage(); ++p)
  {
    const CKsarPageInfo* pInfo = h->set.GetPageInfo(p);
    ASSERT_NE(pInfo, nullptr);
    const bool contents = h->set.GetTitleCategory(pInfo->m_nCategory) == kCategoryContents;
    EXPECT_EQ(h->set.IsDrawnAfterTheOthers(p) != FALSE, contents && pInfo->m_nSubPage == 1) << "page " << p;
    nLists += contents && pInfo->m_nSubPage == 1;
    nCovers += contents && pInfo->m_nSubPage == 0;
  }
  // One cover and one list per site.
  EXPECT_GT(nLists, 0);
  EXPECT_EQ(nLists, nCovers);
}
} // namespace
