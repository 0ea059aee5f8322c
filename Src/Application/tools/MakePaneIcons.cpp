// Writes the icon strips of the navigation trees into the resource folder's "res/bitmap" at build
// time: 1140 (input and detail trees: five menu roots, then one page icon per page item) and 1166
// (drawing list: site, category, sheet). Each icon is 16 x 16 pixels on the mask colour.
#include "Panes/PaneIcons.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"

#include <exception>
#include <functional>
#include <iostream>
#include <vector>

namespace
{
constexpr double kIcon = kPaneIconSize;

// CAD colour indices of the icons.
constexpr int kInk = 250;    // outlines
constexpr int kPaper = 255;  // a sheet's face
constexpr int kFolder = 40;  // a folder's face
constexpr int kAccent = 150; // the blue lines of a sheet

using IconPainter = std::function<void(CSkedra&, double x)>;

void Outline(CSkedra& c, const std::vector<CDPoint>& points)
{
  for (std::size_t i = 0; i < points.size(); ++i)
    c.LineTo(points[i], points[(i + 1) % points.size()]);
}

void Folder(CSkedra& c, double x, int nFace)
{
  c.SetLineColor(nFace);
  c.RectSolid(x + 1.5, 2.5, x + 14.5, 11.5);
  c.RectSolid(x + 1.5, 11.5, x + 7.0, 13.5);
  c.SetLineColor(kInk);
  Outline(c, {{x + 1.5, 2.5}, {x + 14.5, 2.5}, {x + 14.5, 11.5}, {x + 7.5, 11.5}, {x + 6.5, 13.5},
              {x + 1.5, 13.5}});
}

void Sheet(CSkedra& c, double x, int nLines)
{
  c.SetLineColor(kPaper);
  c.RectSolid(x + 3.5, 1.5, x + 12.5, 11.5);
  c.RectSolid(x + 3.5, 11.5, x + 9.5, 14.5);
  c.Solid({x + 9.5, 11.5}, {x + 12.5, 11.5}, {x + 9.5, 14.5}, {x + 9.5, 11.5});
  c.SetLineColor(kInk);
  Outline(c, {{x + 3.5, 1.5}, {x + 12.5, 1.5}, {x + 12.5, 11.5}, {x + 9.5, 14.5}, {x + 3.5, 14.5}});
  c.LineTo(x + 9.5, 14.5, x + 9.5, 11.5);
  c.LineTo(x + 9.5, 11.5, x + 12.5, 11.5);
  c.SetLineColor(kAccent);
  for (int i = 0; i < nLines; ++i)
    c.LineTo(x + 5.0, 9.5 - 2.0 * i, x + 11.0, 9.5 - 2.0 * i);
}

// A sheet with a small plan on it (the drawing list's sheet).
void DrawingSheet(CSkedra& c, double x)
{
  Sheet(c, x, 0);
  c.SetLineColor(kAccent);
  c.Rectangle(x + 5.0, 3.5, x + 11.0, 9.0);
  c.LineTo(x + 5.0, 6.0, x + 11.0, 6.0);
}

void WriteStrip(const CString& strFolder, UINT nBitmap, const std::vector<IconPainter>& icons)
{
  CSkedra canvas;
  for (std::size_t i = 0; i < icons.size(); ++i)
    icons[i](canvas, kIcon * static_cast<double>(i));
  CRenderOptions options;
  options.nPixelWidth = static_cast<int>(kIcon * static_cast<double>(icons.size()));
  options.nPixelHeight = static_cast<int>(kIcon);
  options.bHasView = true;
  options.view = CDRect(0.0, kIcon, kIcon * static_cast<double>(icons.size()), 0.0);
  options.background = kPaneIconMask;
  CString strPath;
  strPath.Format("%s/%u.png", strFolder.GetString(), nBitmap);
  RenderPngFile(canvas, strPath, options);
}

std::vector<IconPainter> TreeIcons()
{
  std::vector<IconPainter> icons;
  const int faces[kPaneTreeRootIcons] = {kFolder, 30, 140, 84, 200};
  for (const int nFace : faces)
    icons.emplace_back([nFace](CSkedra& c, double x) { Folder(c, x, nFace); });
  for (int i = 0; i < kPaneTreePageIcons; ++i)
    icons.emplace_back([](CSkedra& c, double x) { Sheet(c, x, 3); });
  return icons;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakePaneIcons <bitmap folder>\n";
    return 2;
  }
  try
  {
    const CString strFolder = argv[1];
    WriteStrip(strFolder, kPaneTreeIconsBitmap, TreeIcons());
    WriteStrip(strFolder, kDrawingListIconsBitmap,
               {[](CSkedra& c, double x) { Folder(c, x, kFolder); },
                [](CSkedra& c, double x) { Folder(c, x, 150); }, DrawingSheet});
    return 0;
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakePaneIcons: " << e.what() << "\n";
    return 1;
  }
}
