// KsarDBDrawSheetWriter: writes the DXF sheet of each drawing topic into the folder given as its
// argument, <folder>/<topic>.dxf: the topic's figures at the sheet scale inside the A1 code border,
// with the symbol hatch patterns. The ezdxf check of the tests reads them back. With --png each sheet is
// also rendered to <folder>/<topic>.png for review.
#include "AnchorFigureList.h"
#include "AnchorDetailFigureList.h"
#include "NailBoltFigureList.h"
#include "SpliceFigureList.h"
#include "WallPlanFigureList.h"
#include "RakerFigureList.h"
#include "TieCableFigureList.h"
#include "StrutConnectionFigureList.h"
#include "WallDetailFigureList.h"
#include "WallFigureList.h"
#include "DeckDetailFigureList.h"
#include "CatalogueFigures.h"
#include "DeckFigureList.h"
#include "ElevationFigureList.h"
#include "EntryFigures.h"
#include "SectionFigures.h"
#include "EarthworkFigures.h"
#include "StageFigureList.h"
#include "PlanFigures.h"
#include "PlanLevelSite.h"
#include "PlanSequence.h"
#include "StrutFigures.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasRender.h"

#include "DrawZoraz.h"
#include "DxfWriter.h"
#include "QnBaseDrawStd.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// Lays the figures in rows from the top left of the drawing area (paper mm × scale), the tallest
// first, each in the first row with room left for it (a new row below otherwise), captioned below,
// and returns the sheet canvas.
CSkedra LayOutInBorder(std::vector<std::pair<CString, CSkedra>> figures, double S, const CString& title)
{
  const auto height = [](const CSkedra& c) { return c.GetExtRect().bottom - c.GetExtRect().top; };
  std::stable_sort(figures.begin(), figures.end(),
                   [&](const auto& a, const auto& b) { return height(a.second) > height(b.second); });
  CSkedra sheet;
  sheet.SetScaleDim(S);
  CDrawZoraz border;
  border.Add(&sheet, 1, S, "", "KSD-", title, 0, "", TRUE);
  // The drawing area of the A1 border: left of its title block, and wider above it.
  const double left = 40.0 * S, right = 640.0 * S, top = 560.0 * S;
  const double wideRight = 820.0 * S, titleTop = 160.0 * S;
  const double gap = 20.0 * S;
  struct SRow
  {
    double y, x, height;
  };
  std::vector<SRow> rows;
  CKsarDBDrawStd std;
  for (const auto& [name, figure] : figures)
  {
    CSkedra copy;
    copy = figure;
    const CDRect ext = copy.GetExtRect();
    const double w = ext.right - ext.left;
    const double h = ext.bottom - ext.top;
    CSkedra caption(&sheet);
    std.m_pPelmoOptionStd->SetEnvType(&caption, 40, 0, -1);
    const double width = std::max(w, caption.GetTextWidth(name, 0));
    const auto RightOf = [&](const SRow& r) { return r.y - r.height > titleTop ? wideRight : right; };
    auto row = std::find_if(rows.begin(), rows.end(), [&](const SRow& r) { return r.x + w <= RightOf(r); });
    if (row == rows.end())
    {
      const double y = rows.empty() ? top : rows.back().y - rows.back().height - 2.0 * gap;
      rows.push_back({y, left, h});
      row = rows.end() - 1;
    }
    copy.Move(row->x - ext.left, row->y - ext.bottom, 0.0);
    sheet << copy;
    caption.TextOut(row->x, row->y - h - 0.8 * gap, name);
    sheet << caption;
    row->x += width + gap;
  }
  return sheet;
}

// The rolled shapes, beam views and entry figures at 1:10.
CSkedra ShapesSheet()
{
  const double S = 10.0;
  CKsarDBDrawStd std;
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : EntryFigures())
  {
    CSkedra dom = DrawEntryFigure(std, figure);
    dom.RedrawByScale(S / kFigureScale, 1);
    figures.emplace_back(figure.pszName, std::move(dom));
  }
  return LayOutInBorder(figures, S, "강재 단면 형상도");
}

// The figures of a list, each drawn on its own canvas of the sheet's scale in the member environment
// (4), laid out in the border with the title.
CSkedra FiguresSheet(CKsarDBDrawStd& std, const std::vector<CEntryFigure>& list, double S,
                     const char* pszTitle)
{
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : list)
  {
    CSkedra dom;
    dom.SetScaleDim(S);
    std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    figure.draw(std, dom);
    figures.emplace_back(figure.pszName, std::move(dom));
  }
  return LayOutInBorder(figures, S, pszTitle);
}

// The catalogue section figures, section outlines and bolts at 1:5, each drawn on a canvas of the
// sheet's scale (the catalogue figures size their dimensions from their own outlines).
CSkedra CatalogueSheet()
{
  return FiguresSheet(CatalogueDrawStd(), CatalogueFigures(), 5.0, "강재 단면 목록도");
}

// The strut figures in plan at 1:20.
CSkedra StrutPlanSheet()
{
  return FiguresSheet(StrutDrawStd(), StrutFigures(), 20.0, "버팀보 평면 상세도");
}

// The earth-anchor figures at 1:20.
CSkedra AnchorSheet()
{
  return FiguresSheet(AnchorDrawStd(), AnchorFigures(), 20.0, "어스앵커 상세도");
}

// The splice views at 1:10.
CSkedra SpliceSheet()
{
  return FiguresSheet(SpliceDrawStd(), SpliceFigures(), 10.0, "이음 상세도");
}

// The raker figures at 1:20.
CSkedra RakerSheet()
{
  return FiguresSheet(RakerDrawStd(), RakerFigures(), 20.0, "레이커 상세도");
}

// The tie-cable figures at 1:20.
CSkedra TieCableSheet()
{
  return FiguresSheet(TieCableDrawStd(), TieCableFigures(), 20.0, "타이케이블 상세도");
}

// The retaining-wall figures at 1:20.
CSkedra WallFigureSheet()
{
  return FiguresSheet(WallFigureDrawStd(), WallFigureList(), 20.0, "토류벽 상세도");
}

// The wall detail figures (box sheet piles, the CIP pile and its cap beam) at 1:20.
CSkedra WallDetailFigureSheet()
{
  return FiguresSheet(WallDetailDrawStd(), WallDetailFigureList(), 20.0, "C.I.P 및 강널말뚝 상세도");
}

// The soil-nail and rock-bolt figures at 1:10.
CSkedra NailBoltSheet()
{
  return FiguresSheet(NailBoltDrawStd(), NailBoltFigures(), 10.0, "쏘일네일 록볼트 상세도");
}

// The strut connection details at 1:10.
// The deck and middle-pile details at 1:10.
CSkedra DeckDetailSheet()
{
  return FiguresSheet(DeckDetailDrawStd(), DeckDetailFigures(), 10.0, "복공 및 중간말뚝 상세도");
}

CSkedra StrutConnectionSheet()
{
  return FiguresSheet(StrutConnectionDrawStd(), StrutConnectionFigures(), 10.0, "버팀보 연결 상세도");
}

// The retaining walls in plan, detail form, at 1:20.
CSkedra WallPlanSheet()
{
  const double S = 20.0;
  CKsarDBDrawStd& std = WallPlanDrawStd();
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : WallPlanFigures())
  {
    CSkedra dom;
    dom.SetScaleDim(S);
    figure.draw(std, dom);
    figures.emplace_back(figure.pszName, std::move(dom));
  }
  return LayOutInBorder(figures, S, "흙막이벽 평면 상세도");
}

// The deck load figures at 1:50 (their fixed layout, a member 5000 units long, does not fit A1 at a
// larger scale), and the deck section figures as details at 1:20 beside them.
CSkedra DeckFiguresSheet()
{
  const double S = 50.0, detail = 20.0;
  CKsarDBDrawStd std;
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : DeckFigures())
  {
    CSkedra dom;
    dom.SetScaleDim(S);
    std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    figure.draw(std, dom);
    figures.emplace_back(figure.pszName, std::move(dom));
  }
  CKsarDBDrawStd& sections = DeckSectionDrawStd();
  for (const CEntryFigure& figure : DeckSectionFigures())
  {
    CSkedra dom;
    dom.SetScaleDim(detail);
    sections.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    figure.draw(sections, dom);
    dom.RedrawByScale(S / detail, 1);
    figures.emplace_back(CString(figure.pszName) + " (1:20)", std::move(dom));
  }
  return LayOutInBorder(figures, S, "복공 검토 하중도 및 단면 상세");
}

// The deck plan of the drawing site at 1:200, in its sheet's order.
CSkedra DeckPlanSheet()
{
  const double S = 200.0;
  CSkedra dom;
  DrawDeckPlan(PlanDrawStd(), dom, S);
  std::vector<std::pair<CString, CSkedra>> figures;
  figures.emplace_back("DeckPlan-sheet-order", std::move(dom));
  return LayOutInBorder(figures, S, "복공 및 주형받침보 평면도");
}

// The support-level plan of the drawing site's level with all its members, in the sheet's order, at 1:200.
CSkedra SupportLevelPlanSheet()
{
  const double S = 200.0;
  static CLevelSite site;
  CSkedra dom;
  dom.SetScaleDim(S);
  DrawSupportLevelPlan(site.std, dom, site.Level());
  std::vector<std::pair<CString, CSkedra>> figures;
  figures.emplace_back("plan-support-level", std::move(dom));
  return LayOutInBorder(figures, S, "지보재 평면도");
}

// Figures of the fixture's drawing section at 1:100 under the title.
CSkedra SectionSheet(const std::vector<CEntryFigure>& list, const CString& strTitle)
{
  const double S = kSectionScale;
  CKsarDBDrawStd& std = SectionDrawStd();
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : list)
  {
    CSkedra dom;
    dom.SetScaleDim(S);
    std.m_pPelmoOptionStd->SetEnvType(&dom, 4, 0, -1);
    figure.draw(std, dom);
    figures.emplace_back(figure.pszName, std::move(dom));
  }
  return LayOutInBorder(figures, S, strTitle);
}

// The anchor detail sheets at 1:10.
CSkedra AnchorRakerDetailSheet()
{
  return FiguresSheet(AnchorDrawStd(), AnchorDetailFigures(), 10.0, "어스앵커 레이커 상세도");
}

// The earthwork sections of the fixture at 1:100.
CSkedra EarthworkStageSheet()
{
  return FiguresSheet(EarthworkDrawStd(), EarthworkFigures(), kEarthworkScale, "토공 단면도");
}

// The developed elevation of the elevation site at 1:200: the sheet and its ground-grouting variant.
CSkedra DevelopedElevationSheet()
{
  const double S = 200.0;
  std::vector<std::pair<CString, CSkedra>> figures;
  for (const CEntryFigure& figure : ElevationFigures())
  {
    const CString name = figure.pszName;
    if (name != "elevation-sheet" && name != "elevation-grouting")
      continue;
    figures.emplace_back(name, DrawElevationFigure(ElevationDrawStd(), figure, S));
  }
  return LayOutInBorder(figures, S, "종단면도");
}

struct SheetBuilder
{
  const char* pszName;
  std::function<CSkedra()> build;
};

const SheetBuilder kSheets[] = {
    {"shapes", ShapesSheet},
    {"catalogue", CatalogueSheet},
    {"strut-plan", StrutPlanSheet},
    {"deck-figures", DeckFiguresSheet},
    {"deck-plan", DeckPlanSheet},
    {"section-walls", [] { return SectionSheet(SectionFigures(), "단면도 토류벽"); }},
    {"cross-section", [] { return SectionSheet(CrossSectionFigures(), "단면도"); }},
    {"stage-sections",
     [] { return FiguresSheet(StageDrawStd(), StageFigures(), kStageScale, "단계별 단면도"); }},
    {"support-level-plan", SupportLevelPlanSheet},
    {"anchors", AnchorSheet},
    {"nails-rockbolts", NailBoltSheet},
    {"wall-plans", WallPlanSheet},
    {"rakers", RakerSheet},
    {"tie-cables", TieCableSheet},
    {"splices-tables", SpliceSheet},
    {"strut-connections", StrutConnectionSheet},
    {"anchor-raker-sheets", AnchorRakerDetailSheet},
    {"wall-figures", WallFigureSheet},
    {"deck-details", DeckDetailSheet},
    {"wall-detail-figures", WallDetailFigureSheet},
    {"earthwork-stage", EarthworkStageSheet},
    {"developed-elevation", DevelopedElevationSheet},
};

} // namespace

int main(int argc, char** argv)
{
  const bool png = argc == 3 && std::string(argv[2]) == "--png";
  if (argc != 2 && !png)
  {
    std::cerr << "usage: KsarDBDrawSheetWriter <output folder> [--png]\n";
    return 2;
  }
  try
  {
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    CDxfWriteOptions options;
    options.pHatchPatterns = &CQnBaseDrawStd::GetHatchPatterns();
    for (const SheetBuilder& sheet : kSheets)
    {
      const std::filesystem::path path = folder / (std::string(sheet.pszName) + ".dxf");
      const CSkedra canvas = sheet.build();
      DxfWrite(canvas, CString(path.string()), options);
      std::cout << path.string() << "\n";
      if (png)
      {
        CRenderOptions render;
        render.nPixelWidth = 4000;
        render.pHatchPatterns = options.pHatchPatterns;
        render.dUnitsPerMm = canvas.GetScaleDim();
        render.bHasView = true;
        render.view = canvas.GetExtRect();
        std::filesystem::path image = path;
        RenderPngFile(canvas, CString(image.replace_extension(".png").string()), render);
      }
    }
  }
  catch (const std::exception& e)
  {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
