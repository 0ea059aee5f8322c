// Writes the anchor-length picture "res/bitmap/14081.png" of the support placement page at build
// time: a section through the wall with an inclined anchor, the failure plane rising from the
// excavation bottom at 45° + φ/2, the free length split into the failure-plane and safety
// distances, the anchorage length beyond it and the extra length left at the head.
#include "StructureLayout/AnchorPicture.h"

#include "CanvasRender.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

namespace
{
// Drawing units are the picture's pixels, y upwards.
constexpr double kWidth = kAnchorPictureWidth;
constexpr double kHeight = kAnchorPictureHeight;
constexpr double kTextHeight = 13.0;
constexpr double kWallX = 110.0;     // the wall's ground-side face
constexpr double kGroundY = 350.0;   // the ground surface
constexpr double kBottomY = 90.0;    // the excavation bottom
constexpr double kHeadY = 290.0;     // the anchor head on the wale
constexpr double kAnchorDeg = 25.0;  // the anchor's inclination below the horizontal
constexpr double kFailureDeg = 60.0; // 45° + φ/2 for φ = 30°
constexpr double kSafe = 55.0;       // the safety distance along the anchor
constexpr double kBond = 170.0;      // the anchorage length along the anchor
constexpr double kExtra = 30.0;      // the extra length before the head
constexpr double kDimOffset = 26.0;  // the dimension lines off the anchor

struct CPt
{
  double x, y;
};

CPt Along(const CPt& p, const CPt& dir, double d)
{
  return {p.x + dir.x * d, p.y + dir.y * d};
}

void Line(CSkedra& canvas, const CPt& a, const CPt& b)
{
  canvas.LineTo(a.x, a.y, b.x, b.y);
}

// A dimension of the piece a-b of the anchor: the line beside it with ticks and the text above.
void Dimension(CSkedra& canvas, const CPt& a, const CPt& b, const CPt& normal, const CString& text)
{
  const CPt da = Along(a, normal, kDimOffset);
  const CPt db = Along(b, normal, kDimOffset);
  Line(canvas, da, db);
  Line(canvas, Along(a, normal, 6.0), Along(a, normal, kDimOffset + 6.0));
  Line(canvas, Along(b, normal, 6.0), Along(b, normal, kDimOffset + 6.0));
  canvas.SetTextAlignHorz(1);
  canvas.TextOut((da.x + db.x) / 2.0 + normal.x * 8.0, (da.y + db.y) / 2.0 + normal.y * 8.0, text);
}

void WriteAnchorPicture(const CString& strPath)
{
  CSkedra canvas;
  canvas.SetTextHeight(kTextHeight);
  // The ground, the excavation and the wall.
  canvas.LineTo(0.0, kGroundY, kWidth, kGroundY);
  canvas.LineTo(0.0, kBottomY, kWallX - 12.0, kBottomY);
  canvas.Rectangle(kWallX - 12.0, kBottomY - 50.0, kWallX, kGroundY);
  canvas.SetTextAlignHorz(0);
  canvas.TextOut(8.0, kBottomY + 6.0, "굴착저면");
  canvas.TextOut(kWallX + 8.0, kGroundY + 6.0, "지표면");
  // The failure plane from the wall's foot at the bottom.
  const double t = std::tan(ToRadianPiFirst(kFailureDeg));
  const CPt foot{kWallX, kBottomY};
  const CPt top{kWallX + (kGroundY - kBottomY) / t, kGroundY};
  Line(canvas, foot, top);
  canvas.TextOut(foot.x + 40.0, foot.y + 10.0, "45° + φ/2");
  // The anchor from the head into the ground.
  const double a = ToRadianPiFirst(kAnchorDeg);
  const CPt dir{std::cos(a), -std::sin(a)};
  const CPt normal{-dir.y, dir.x};
  const CPt head{kWallX, kHeadY};
  // The failure plane met by the anchor: x − wallX = (y − bottom) / t along the anchor.
  const double dFail = (kHeadY - kBottomY) / t / (dir.x - dir.y / t);
  const CPt fail = Along(head, dir, dFail);
  const CPt free = Along(head, dir, dFail + kSafe);
  const CPt tip = Along(free, dir, kBond);
  const CPt start = Along(head, dir, -kExtra);
  Line(canvas, start, tip);
  const CPt off{normal.x * 5.0, normal.y * 5.0};
  canvas.Rectangle(std::min(free.x, tip.x), std::min(tip.y, free.y) - off.y, std::max(free.x, tip.x),
                   std::max(tip.y, free.y) + off.y);
  Dimension(canvas, head, fail, normal, "파괴면거리");
  Dimension(canvas, fail, free, normal, "안전거리");
  Dimension(canvas, free, tip, normal, "정착장");
  Dimension(canvas, start, head, normal, "여유장");
  const CPt below{-normal.x, -normal.y};
  const CPt fb = Along(head, below, kDimOffset + 14.0);
  const CPt fe = Along(free, below, kDimOffset + 14.0);
  Line(canvas, fb, fe);
  Line(canvas, Along(head, below, 6.0), Along(head, below, kDimOffset + 20.0));
  Line(canvas, Along(free, below, 6.0), Along(free, below, kDimOffset + 20.0));
  canvas.SetTextAlignHorz(1);
  canvas.TextOut((fb.x + fe.x) / 2.0, (fb.y + fe.y) / 2.0 - 22.0, "자유장");

  CRenderOptions options;
  options.nPixelWidth = static_cast<int>(kWidth);
  options.nPixelHeight = static_cast<int>(kHeight);
  options.bHasView = true;
  options.view = CDRect(0.0, kHeight, kWidth, 0.0);
  RenderPngFile(canvas, strPath, options);
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeAnchorPicture <bitmap folder>\n";
    return 2;
  }
  try
  {
    CString strPath;
    strPath.Format("%s/%u.png", argv[1], kAnchorPictureBitmap);
    WriteAnchorPicture(strPath);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeAnchorPicture: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
