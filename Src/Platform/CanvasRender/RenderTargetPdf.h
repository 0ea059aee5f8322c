// The painter's output on a PDF page: paths in the painter's device space (y down, points) under
// the flip that puts the page's origin at its top left, the pen's state written only where it
// changes and only when something is painted with it, arcs as Bézier curves, texts as the glyphs of
// their shaped runs and pictures as images.
#pragma once

#include "PdfContent.h"
#include "RenderTarget.h"

#include <vector>

class CPdfTarget : public IRenderTarget
{
public:
  // Starts the page's content with the flip of its height.
  CPdfTarget(CPdfContent& content, double widthPt, double heightPt);

  void GetExtents(double& x1, double& y1, double& x2, double& y2) override;
  bool KeepsEveryPath() const override { return true; }

  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void ClosePath() override;
  void Rectangle(double x, double y, double w, double h) override;
  void Arc(double cx, double cy, double r, double a0, double a1) override;
  void EllipseArc(const cairo_matrix_t& unit, double a0, double a1) override;

  void Stroke() override;
  void Fill(bool evenOdd) override;
  void FillAndStroke(bool evenOdd, double outlineWidth) override;
  void Paint() override;
  void Clip(bool evenOdd) override;
  void Save() override;
  void Restore() override;

  void SetColour(double r, double g, double b) override;
  void SetLineWidth(double w) override { m_wanted.dWidth = w; }
  void SetLineCap(cairo_line_cap_t cap) override { m_wanted.nCap = cap; }
  void SetLineJoin(cairo_line_join_t join) override { m_wanted.nJoin = join; }
  void SetDash(const double* dashes, int count, double phase) override;

  void ShowLayout(PangoLayout* layout, const cairo_matrix_t& matrix, double x, double y) override;
  void ShowPicture(const CSkPicture& picture, const cairo_matrix_t& unit) override;

private:
  // The colours and line state, as cairo's defaults start them (wanted) and as PDF's start them
  // (written).
  struct CState
  {
    double colour[3] = {0.0, 0.0, 0.0};
    double fill[3] = {0.0, 0.0, 0.0}; // written only: the fill colour
    double dWidth = 2.0;
    int nCap = CAIRO_LINE_CAP_BUTT, nJoin = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dashes;
    double dPhase = 0.0;
  };
  struct CSegment
  {
    char kind; // m, l, c, h, r (a rectangle: x, y, w, h)
    double v[6];
  };
  // The pen's state the operation uses, written where it differs.
  void WriteStrokeState();
  void WriteFillColour();
  // The path built so far into the content (false when there is none).
  bool WritePath();
  // The unit circle's arc from a0 to a1 mapped by the matrix, as a new sub-path.
  void AddArc(const cairo_matrix_t& m, double a0, double a1);

  CPdfContent& m_content;
  double m_dWidth, m_dHeight;
  CState m_wanted;
  CState m_written;
  std::vector<std::pair<CState, CState>> m_saved; // (wanted, written) at each Save
  std::vector<CSegment> m_path;
};
