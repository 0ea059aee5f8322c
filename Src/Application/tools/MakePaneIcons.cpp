// Writes the icon strips of the navigation panes into the resource folder's "res/bitmap" at build
// time: 1140 (input and detail trees: five menu roots, then one page icon per page item), 1166
// (drawing list: site, category, sheet), 1138 (start pane links) and 14041 (member-type trees: a type,
// the root). Each icon is 16 x 16 pixels on its strip's mask colour.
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
// The member-type trees' strip: a type, then the root, on red (the input library's mask colour).
constexpr UINT kTypeTreeIconsBitmap = 14041;
constexpr COLORREF kTypeTreeIconMask = RGB(255, 0, 0);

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

// A new sheet with a gold star at its corner.
void NewSheet(CSkedra& c, double x)
{
  Sheet(c, x, 2);
  c.SetLineColor(kFolder);
  c.Circle(x + 12.0, 12.5, 2.5, 1);
  c.SetLineColor(kInk);
  c.Circle(x + 12.0, 12.5, 2.5);
}

// An open folder: the back face and a front flap tilted towards the viewer.
void OpenFolder(CSkedra& c, double x)
{
  Folder(c, x, kFolder);
  c.SetLineColor(50);
  c.Solid({x + 3.5, 2.5}, {x + 15.5, 2.5}, {x + 13.5, 9.0}, {x + 1.5, 9.0});
  c.SetLineColor(kInk);
  Outline(c, {{x + 3.5, 2.5}, {x + 15.5, 2.5}, {x + 13.5, 9.0}, {x + 1.5, 9.0}});
}

// A house: a red roof over a white wall with a door.
void House(CSkedra& c, double x)
{
  c.SetLineColor(kPaper);
  c.RectSolid(x + 3.5, 1.5, x + 12.5, 8.5);
  c.SetLineColor(1);
  c.Solid({x + 1.5, 8.5}, {x + 14.5, 8.5}, {x + 8.0, 14.5}, {x + 1.5, 8.5});
  c.SetLineColor(kInk);
  Outline(c, {{x + 3.5, 1.5}, {x + 12.5, 1.5}, {x + 12.5, 8.5}, {x + 3.5, 8.5}});
  Outline(c, {{x + 1.5, 8.5}, {x + 14.5, 8.5}, {x + 8.0, 14.5}});
  c.SetLineColor(kAccent);
  c.RectSolid(x + 6.5, 1.5, x + 9.5, 5.5);
}

// A speech balloon with a question mark.
void Balloon(CSkedra& c, double x)
{
  c.SetLineColor(kPaper);
  c.RectSolid(x + 1.5, 5.5, x + 14.5, 14.5);
  c.Solid({x + 4.0, 5.5}, {x + 8.0, 5.5}, {x + 3.0, 1.5}, {x + 4.0, 5.5});
  c.SetLineColor(kInk);
  Outline(c, {{x + 1.5, 5.5}, {x + 4.0, 5.5}, {x + 3.0, 1.5}, {x + 8.0, 5.5}, {x + 14.5, 5.5}, {x + 14.5, 14.5},
              {x + 1.5, 14.5}});
  c.SetLineColor(kAccent);
  c.Arc(x + 8.0, 11.0, 2.0, -90.0, 270.0);
  c.LineTo(x + 8.0, 9.0, x + 8.0, 8.0);
  c.LineTo(x + 8.0, 7.0, x + 8.0, 6.5);
}

// Two green arrows turning round: the update.
void Update(CSkedra& c, double x)
{
  c.SetLineColor(3);
  c.Arc(x + 8.0, 8.0, 5.5, 20.0, 140.0);
  c.Arc(x + 8.0, 8.0, 5.5, 200.0, 140.0);
  c.Solid({x + 1.0, 8.5}, {x + 5.5, 8.5}, {x + 3.2, 5.5}, {x + 1.0, 8.5});
  c.Solid({x + 10.5, 7.5}, {x + 15.0, 7.5}, {x + 12.8, 10.5}, {x + 10.5, 7.5});
}

// A steel member seen end on: an H section (the member-type trees' type items).
void HSection(CSkedra& c, double x)
{
  c.SetLineColor(kAccent);
  c.RectSolid(x + 2.5, 1.5, x + 13.5, 4.0);
  c.RectSolid(x + 2.5, 12.0, x + 13.5, 14.5);
  c.RectSolid(x + 6.8, 4.0, x + 9.2, 12.0);
  c.SetLineColor(kInk);
  Outline(c, {{x + 2.5, 1.5},
              {x + 13.5, 1.5},
              {x + 13.5, 4.0},
              {x + 9.2, 4.0},
              {x + 9.2, 12.0},
              {x + 13.5, 12.0},
              {x + 13.5, 14.5},
              {x + 2.5, 14.5},
              {x + 2.5, 12.0},
              {x + 6.8, 12.0},
              {x + 6.8, 4.0},
              {x + 2.5, 4.0}});
}

void WriteStrip(const CString& strFolder, UINT nBitmap, const std::vector<IconPainter>& icons,
                COLORREF mask = kPaneIconMask)
{
  CSkedra canvas;
  for (std::size_t i = 0; i < icons.size(); ++i)
    icons[i](canvas, kIcon * static_cast<double>(i));
  CRenderOptions options;
  options.nPixelWidth = static_cast<int>(kIcon * static_cast<double>(icons.size()));
  options.nPixelHeight = static_cast<int>(kIcon);
  options.bHasView = true;
  options.view = CDRect(0.0, kIcon, kIcon * static_cast<double>(icons.size()), 0.0);
  options.background = mask;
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
    WriteStrip(strFolder, kStartPaneIconsBitmap,
               {NewSheet, OpenFolder, [](CSkedra& c, double x) { Sheet(c, x, 3); },
                [](CSkedra& c, double x) { Sheet(c, x, 3); }, [](CSkedra& c, double x) { Sheet(c, x, 3); },
                [](CSkedra& c, double x) { Sheet(c, x, 3); }, House, Balloon, Update});
    WriteStrip(strFolder, kTypeTreeIconsBitmap,
               {HSection, [](CSkedra& c, double x) { Folder(c, x, kFolder); }}, kTypeTreeIconMask);
    return 0;
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakePaneIcons: " << e.what() << "\n";
    return 1;
  }
}
