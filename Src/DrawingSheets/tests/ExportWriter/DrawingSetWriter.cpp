// KsarDrawingSetWriter <dir>: writes the fixture's drawing set in each variant as one PDF, one DXF per
// sheet and all sheets in one DXF, with the list of exported pages; and the review sheets (a DXF and a
// PNG of each) whose entity counts are pinned.
#include "Details/DetailSheetFixture.h"
#include "General/GeneralSheetFixture.h"
#include "Sections/SectionSheetFixture.h"
#include "Standard/StandardSheetFixture.h"
#include "SetVariants.h"

#include "CanvasRender.h"
#include "DxfPageSink.h"
#include "Exceptions.h"
#include "Pages/KsarPageInfo.h"
#include "PaperColours.h"
#include "PdfPageSink.h"
#include "Set/CategoryTitles.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace ksar::test;
namespace fs = std::filesystem;

namespace
{
// Keeps the sink's pages in order and forwards them to every sink.
class CFanOutSink : public IPageSink
{
public:
  explicit CFanOutSink(std::vector<IPageSink*> sinks) : m_sinks(std::move(sinks)) {}
  void Begin(const CPageSetInfo& info) override
  {
    for (IPageSink* p : m_sinks)
      p->Begin(info);
  }
  void Page(const CString& key, LONG seq, const CString& title, const CSkedraBase& canvas, double w, double h,
            double s) override
  {
    CString line;
    // The last field tells whether anything was drawn (pages whose site is missing may stay blank).
    line.Format("%d|%s|%s|%d\n", static_cast<int>(seq), title.GetString(), key.GetString(),
                canvas.GetEntities().empty() ? 0 : 1);
    m_strPages += line;
    for (IPageSink* p : m_sinks)
      p->Page(key, seq, title, canvas, w, h, s);
  }
  void End() override
  {
    for (IPageSink* p : m_sinks)
      p->End();
  }
  const CString& Pages() const { return m_strPages; }

private:
  std::vector<IPageSink*> m_sinks;
  CString m_strPages;
};

void WriteText(const fs::path& path, const CString& text)
{
  std::ofstream out(path, std::ios::binary);
  out << text.str();
}

// The whole set of the harness under root/<name>.
void WriteSet(const fs::path& root, const char* szName, CDrawingSetHarness& h)
{
  const fs::path dir = root / szName;
  fs::create_directories(dir / "sheets");
  fs::create_directories(dir / "all");
  CPdfPageSink pdf(CString((dir / "set.pdf").string().c_str()), MakePaperRenderOptions(CPrintSettings()));
  CDxfPageSink sheets(CString((dir / "sheets").string().c_str()), "KS-", FALSE);
  CDxfPageSink all(CString((dir / "all").string().c_str()), "KS-", TRUE);
  CFanOutSink sink({&pdf, &sheets, &all});
  h.set.ExportPages(sink, CDrawingExportScope());
  WriteText(dir / "pages.txt", sink.Pages());
}

// The variant's whole set; the default one with every category's pages.
void WriteVariant(const fs::path& root, const char* szVariant)
{
  const bool bDefaults = std::string(szVariant) == "defaults";
  WriteSet(root, szVariant, bDefaults ? *MakeWholeSetProject() : *MakeDrawingSetVariant(szVariant));
}

// One page of the harness drawn for output, as a DXF (unless bPngOnly) and a PNG named after the sheet.
void WriteReviewSheet(const fs::path& dir, CDrawingSetHarness& h, const char* szCategory, LONG k,
                      const char* szName, bool bPngOnly = false)
{
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k);
  if (!pInfo)
    throw CException("the review page does not exist");
  CDrawingExportScope scope;
  scope.kind = EDrawingExportKind::Page;
  scope.pages.push_back(pInfo->m_nPage);
  CRecordingPageSink recorded;
  h.set.ExportPages(recorded, scope);
  if (recorded.GetPages().size() != 1)
    throw CException("the review page was not drawn");
  const CRecordingPageSink::CPageRecord& page = recorded.GetPages().front();
  if (!bPngOnly)
  {
    CDxfPageSink dxf(CString(dir.string().c_str()), szName, TRUE);
    dxf.Begin(CPageSetInfo());
    dxf.Page(page.strKey, page.nSequence, page.strTitle, page.canvas, page.dPaperWidthMm, page.dPaperHeightMm,
             page.dSheetScale);
    dxf.End();
  }
  CRenderOptions png;
  png.nPixelWidth = 1600;
  png.dUnitsPerMm = page.dSheetScale;
  RenderPngFile(page.canvas, CString((dir / (std::string(szName) + ".png")).string().c_str()), png);
}

// The review sheets: the frame of a page without content (the material sheet of a site without a
// take-off), the first whole sheets: cover, drawing list, bird's-eye view and the four material
// sheets of a seeded take-off, the plan sheets of the general category, the section sheets, both
// standard sheets and the detail sheets.
void WriteReviewSheets(const fs::path& root)
{
  const fs::path dir = root / "review-sheets";
  fs::create_directories(dir);
  const fs::path pictures = root / "review-pictures";
  fs::create_directories(pictures);
  {
    const auto h = MakeDrawingSetVariant("defaults");
    WriteReviewSheet(dir, *h, kCategoryBM, 5, "set-frame");
  }
  const auto h = MakeDrawingSetVariant("defaults");
  SeedReviewContent(*h);
  WriteReviewSheet(dir, *h, kCategoryContents, 1, "cover");
  WriteReviewSheet(dir, *h, kCategoryContents, 2, "contents-list");
  WriteReviewSheet(dir, *h, kCategoryCubicEffect, 1, "birdseye");
  for (LONG k = 1; k <= 4; ++k)
  {
    CString name;
    name.Format("material-%d", static_cast<int>(k - 1));
    WriteReviewSheet(dir, *h, kCategoryBM, k, k == 1 ? "material-sheet" : name.GetString());
  }
  // The general sheets of the drawing site: a level plan, the girder, deck-plate and instrument plans.
  const auto g = MakeGeneralSheetSet();
  WriteReviewSheet(dir, *g, kCategoryGeneral, FindGeneralPage(*g, 0), "general-plan");
  WriteReviewSheet(dir, *g, kCategoryGeneral, FindGeneralPage(*g, 1), "general-girder");
  WriteReviewSheet(dir, *g, kCategoryGeneral, FindGeneralPage(*g, 8), "general-deck-plate");
  WriteReviewSheet(dir, *g, kCategoryGeneral, FindGeneralPage(*g, 2), "general-instrument");
  // The longitudinal section of a 200 m x 15 m site, stepped up to the scale at which it fits.
  const auto longSite = MakeRealSiteSet(200.0);
  WriteReviewSheet(pictures, *longSite, kCategoryGeneral, FindGeneralPage(*longSite, 3),
                   "general-profile-200m", true);
  // The section sheets of the drawing site: its design section and the first earthwork sheet.
  const auto sections = MakeSectionSheetSet();
  WriteReviewSheet(dir, *sections->h, kCategoryDanmyun, FindSectionPage(*sections->h, -1), "section-design");
  WriteReviewSheet(dir, *sections->h, kCategoryDanmyun, FindSectionPage(*sections->h, 7), "section-earthwork");
  // The first standard sheet of the drawing site, with its plan and section.
  const auto standard = MakeStandardSet();
  WriteReviewSheet(dir, *standard->h, kCategoryPyojun, FindCategoryPage(*standard->h, kCategoryPyojun, 0),
                   "standard-1");
  const auto anchored = MakeStandardAnchorSet();
  WriteReviewSheet(dir, *anchored, kCategoryPyojun, FindCategoryPage(*anchored, kCategoryPyojun, 1), "standard-2");
  // The pile drilling tables that do not fit the second sheet, on their own sheet.
  WriteReviewSheet(dir, *anchored, kCategoryPyojun, FindCategoryPage(*anchored, kCategoryPyojun, 2),
                   "standard-3");
  // Three design sections: two on the first standard sheet, the third on a sheet of its own.
  const auto sections3 = MakeStandardSet();
  AddSectionLike(*sections3, "B-B");
  AddSectionLike(*sections3, "C-C");
  sections3->h->set.MakePageInfo();
  WriteReviewSheet(pictures, *sections3->h, kCategoryPyojun,
                   FindCategoryPage(*sections3->h, kCategoryPyojun, 0), "standard-1-sections", true);
  WriteReviewSheet(pictures, *sections3->h, kCategoryPyojun,
                   FindCategoryPage(*sections3->h, kCategoryPyojun, 3), "standard-section-sheet", true);
  // The detail sheets: the strut and C.I.P sheets pinned, the other kinds' first sheets as pictures for
  // review.
  const auto d = MakeDetailSheetSet();
  AddDetailSheetData2(*d);
  AddCipWall(*d);
  d->set.MakePageInfo();
  WriteReviewSheet(dir, *d, kCategoryDetail, FindDetailPage(*d, "버팀보(1)"), "detail-strut");
  WriteReviewSheet(dir, *d, kCategoryDetail, FindDetailPage(*d, "CIP(1)"), "detail-cip");
  // clang-format off
  const std::pair<const char*, const char*> details[] = {
    {"화타쐐기(1)", "detail-hwata"}, {"중간파일(1)", "detail-midpile"}, {"레이커(1)", "detail-raker"},
    {"타이케이블(1)", "detail-tie"}, {"앵커(1)", "detail-anchor"},      {"록볼트(1)", "detail-rockbolt"},
    {"소일네일(1)", "detail-soilnail"}, {"보걸이(1)", "detail-bogeoli"},
    {"흙막이벽(1)", "detail-soilwall"}, {"용접이음(1)", "detail-weldjoint"}, {"볼트이음(1)", "detail-boltjoint"},
    {"주형브레이싱(1)", "detail-bracing"},
    {"주형받침보,복공피스브라켓(1)", "detail-bearing"}, {"U-볼트(1)", "detail-ubolt"}, {"복공판(1)", "detail-lining"},
  };
  // clang-format on
  for (const auto& [szTitle, szName] : details)
    WriteReviewSheet(pictures, *d, kCategoryDetail, FindDetailPage(*d, szTitle), szName, true);
  // The detail set whole, whose sheets' texts the PDF check looks for.
  WriteSet(root, "details", *d);
  // The longitudinal section with its ground block and key plan, and the pile drilling table under
  // the section whose piles its columns follow.
  const auto p = MakeGeneralSheetSet(0x780);
  p->Option(0).m_bDrawProPile = 1;
  WriteReviewSheet(dir, *p, kCategoryGeneral, FindGeneralPage(*p, 3), "general-profile");
  WriteReviewSheet(dir, *p, kCategoryGeneral, FindGeneralPage(*p, 4), "general-tables");
  // The anchor drilling table of anchors over the ground model, and a partial plan of three cut-outs.
  const auto a = MakeGeneralSheetSet(0x20801);
  AddAnchorPerWall(*a);
  for (const CDRect& rect :
       {CDRect(-2000, -2000, 9000, 9000), CDRect(9000, 0, 22000, 8000), CDRect(0, 8000, 22000, 17000)})
    Frame(*a, 0, 1, rect);
  a->set.MakePageInfo();
  WriteReviewSheet(dir, *a, kCategoryGeneral, FindGeneralPage(*a, 6), "general-anchor-table");
  WriteReviewSheet(dir, *a, kCategoryGeneral, FindGeneralPage(*a, 9), "general-partial-plan");
  // The middle-pile plan and its table, the deck's piles over the ground model.
  const auto m = MakeGeneralSheetSet(0x10001);
  AddGroundModel(m->project.Root());
  WriteReviewSheet(dir, *m, kCategoryGeneral, FindGeneralPage(*m, 5), "general-midpile");
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: KsarDrawingSetWriter <dir>\n";
    return 2;
  }
  try
  {
    const fs::path root(argv[1]);
    for (const char* szVariant : DrawingSetVariants())
      WriteVariant(root, szVariant);
    // Sites from 10 m to 200 m long, whose sheets the PDF check keeps inside their frames.
    for (const int nLength : {10, 40, 80, 200})
    {
      CString name;
      name.Format("site-%dm", nLength);
      WriteSet(root, name.GetString(), *MakeRealSiteSet(nLength));
    }
    WriteReviewSheets(root);
  }
  catch (const std::exception& e)
  {
    std::cerr << "KsarDrawingSetWriter: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
