// Internal painter of the canvas renderer: draws the primitives of a canvas on an output target
// (cairo or a PDF page) through a view transform, resolving colours, line types and weights through
// the canvas's layer table.
#pragma once

#include "RenderOptions.h"
#include "RenderTarget.h"
#include "Skedra/SkedraBase.h"
#include "StrokeChains.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

// Owns a pango font map and context for one render, or for the pages one thread renders (renders on
// other threads use their own).
class CRenderFonts
{
public:
  // cr: the context whose surface's font options the shaping takes, or null for unhinted outlines
  // (as a PDF takes them).
  CRenderFonts(cairo_t* cr, const CRenderOptions& options);
  ~CRenderFonts();
  CRenderFonts(const CRenderFonts&) = delete;
  CRenderFonts& operator=(const CRenderFonts&) = delete;

  PangoContext* GetContext() const { return m_pContext; }
  // The family list of a font key.
  static const char* FamilyOf(const CString& fontKey);
  // Font size that makes the ascent of the key's font equal the height (device units); the ratio is
  // measured once per render, or once per run with the options' shared metrics.
  double GetSizeForAscent(const CString& fontKey, double height);
  // A line of text shaped in the key's font at the size (device units) every text is shaped at, with
  // its logical width, left bearing and baseline; shaped once per render for each distinct line.
  struct CShapedLine
  {
    PangoLayout* pLayout = nullptr;
    double dWidth = 0.0, dX = 0.0, dBaseline = 0.0;
  };
  const CShapedLine& GetShapedLine(const CString& fontKey, const CString& text, double shapingSize);
  // Whether renders with the options may go on with these fonts: the same font folder and shared
  // metrics, and not so many lines shaped that keeping them costs more than shaping again.
  bool ServeAlso(const CRenderOptions& options) const;

private:
  double MeasureAscentRatio(const CString& fontKey) const;

  CString m_strFontFolder;
  PangoFontMap* m_pFontMap = nullptr;
  PangoContext* m_pContext = nullptr;
  FcConfig* m_pConfig = nullptr;
  CRenderFontMetrics* m_pSharedMetrics = nullptr; // the run's, or null
  double m_dAscentRatio[3] = {0.0, 0.0, 0.0};
  std::map<std::pair<int, std::string>, CShapedLine> m_lines;
};

// The fonts for a render with the options on the calling thread: those the thread's earlier renders
// kept in fonts while they serve (CRenderFonts::ServeAlso), else new ones made with cr (see the
// constructor) and kept there.
CRenderFonts& KeepRenderFonts(std::unique_ptr<CRenderFonts>& fonts, cairo_t* cr,
                              const CRenderOptions& options);

class CCanvasPainter
{
public:
  // fonts: those of this render, or kept from earlier renders onto the same kind of output.
  CCanvasPainter(IRenderTarget& target, const CSkedraBase& canvas, const CRenderViewTransform& view,
                 const CRenderOptions& options, CRenderFonts& fonts);

  // Background (unless transparent), every entity inside the view, then the cursor marks.
  void PaintAll(bool fillBackground);

private:
  struct Pen
  {
    double r = 0.0, g = 0.0, b = 0.0;
    int nLineType = 0;
    double dLTScale = 1.0;
    double dWidth = 1.0; // device units
    double fillGrey = 0.0; // the grey of a solid fill in monochrome with grey fills
  };

  Pen PenOf(const CSkedraEntity& e) const;
  // The pen that paints a solid area: its grey in monochrome with grey fills, else the pen itself.
  Pen FillPenOf(const Pen& pen) const;
  // The canvas's layer of the name; the last name looked up is remembered (entities come in runs).
  const CSkedraLayerDef* LayerOf(const CString& name) const;
  // Sets the colour unless the target already holds it.
  void SetColour(const Pen& pen);
  // Starts the pending stroke of the pen, or continues it when the pen is the pending one: a run of
  // consecutive strokes of one pen is one path and one stroke, and stroke state the target already
  // holds is not set again (a PDF holds each stroke and each state change). The path follows.
  void BeginStroke(const Pen& pen);
  // Strokes the pending path: before anything else is painted, and at the end.
  void FlushStroke();
  // After code that set the target's colour, width or dash itself.
  void ForgetState()
  {
    m_bColourKnown = false;
    m_bLineKnown = false;
  }
  void MoveTo(const CDPoint& p)
  {
    const CDPoint d = Device(p);
    m_target.MoveTo(d.x, d.y);
  }
  void LineTo(const CDPoint& p)
  {
    const CDPoint d = Device(p);
    m_target.LineTo(d.x, d.y);
  }
  // Path of a stroke: a segment that starts where the pending path of a continuous pen ends continues
  // that sub-path instead of starting one (a PDF holds each point once; the corner is joined). On a
  // PDF the straight polylines of a continuous pen are kept until the stroke and joined wherever their
  // ends meet, and so are those of a dashed pen too short to reach the end of its pattern's first dash
  // (each draws solid, as the pattern starts afresh on every sub-path).
  void StrokeFrom(const CDPoint& p)
  {
    const CDPoint d = Device(p);
    if (m_bJoinEnds && m_bContinuous)
      m_chains.Start(d);
    else if (m_bJoinEnds)
    {
      EndDashedPiece();
      m_piece.push_back(d);
    }
    else if (!m_bAtEnd || !m_bContinuous || d.x != m_end.x || d.y != m_end.y)
      m_target.MoveTo(d.x, d.y);
  }
  void StrokeTo(const CDPoint& p)
  {
    m_end = Device(p);
    m_bAtEnd = true;
    if (m_bJoinEnds && m_bContinuous)
      m_chains.Extend(m_end);
    else if (m_bJoinEnds)
      m_piece.push_back(m_end);
    else
      m_target.LineTo(m_end.x, m_end.y);
  }
  // The dashed pen's polyline built so far: into the path, or among the pen's solid pieces.
  void EndDashedPiece();
  // The chains of m_chains into the path.
  void AddChains();
  CDPoint Device(const CDPoint& p) const
  {
    return CDPoint((p.x - m_view.dOriginX) * m_view.dScale, (m_view.dOriginY - p.y) * m_view.dScale);
  }

  void PaintPrimitive(const CSkedraEntity& e);
  void PaintPolyline(const CSkPolyline& g, const Pen& pen);
  void PaintArc(const CSkArc& g, const Pen& pen);
  void PaintEllipse(const CSkEllipse& g, const Pen& pen);
  void PaintPolygon(const CDPoint* points, int count, const Pen& pen, bool fill);
  void PaintHatch(const CSkHatch& g, const Pen& pen); // RenderHatch.cpp
  void PaintText(const CSkText& g, const Pen& pen);   // RenderText.cpp
  // A shaped line shown through its transform from the point.
  struct CShownLine
  {
    PangoLayout* pLayout = nullptr;
    cairo_matrix_t matrix;
    double x = 0.0, y = 0.0;
  };
  void PaintPicture(const CSkPicture& g); // RenderPicture.cpp
  void PaintCursorMarks();

  IRenderTarget& m_target;
  const CSkedraBase& m_canvas;
  CRenderViewTransform m_view;
  const CRenderOptions& m_options;
  CSkedraHatchPatternTable m_defaultPatterns;
  CRenderFonts& m_fonts;
  double m_viewMinX = 0.0, m_viewMinY = 0.0, m_viewMaxX = 0.0, m_viewMaxY = 0.0;
  bool m_bDarkBackground = false;
  bool m_bJoinEnds = false;      // the output is a PDF: the painter joins a stroke's polylines itself
  CStrokeChains m_chains;        // the pending stroke's straight polylines (a dashed pen's solid pieces)
  std::vector<CDPoint> m_piece;  // the dashed pen's polyline being built, when it joins them
  double m_dFirstDash = 0.0;     // the dashed pen's first dash (device units)
  bool m_bCurvesPending = false; // the pending path holds arcs
  // Lines of texts in the pending stroke's colour, when it joins them: shown after the stroke (one
  // colour paints the same in either order), so that the stroke goes on past them.
  std::vector<CShownLine> m_texts;
  bool m_bColourKnown = false, m_bLineKnown = false, m_bStrokePending = false;
  bool m_bContinuous = false; // the line state the target holds draws without dashes
  bool m_bAtEnd = false;      // the pending path ends at m_end after a straight segment
  CDPoint m_end;
  Pen m_applied; // the colour and the line state the target holds, where known
  mutable CString m_strLastLayer;
  mutable const CSkedraLayerDef* m_pLastLayer = nullptr;
  mutable bool m_bLastLayerKnown = false;
};
