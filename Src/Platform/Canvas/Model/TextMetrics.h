// The text metric model of the canvas: advance widths per character in text heights, line pitch and
// the placed lines of a text. Widths, extents, tables, leader shelves and renderers all use it.
#pragma once

#include "String.h"

#include <cstdint>
#include <string_view>
#include <vector>

// One line of a placed text, relative to the text's anchor before its rotation.
struct CSkedraTextLine
{
  CString strText;
  double dLeft = 0.0;     // x of the line's left end
  double dBaseline = 0.0; // y of the line's baseline
  double dWidth = 0.0;
};

// The box of a placed text relative to its anchor, before rotation: left = smallest x,
// top = smallest y, right = largest x, bottom = largest y (the extent order).
struct CSkedraTextBox
{
  double dMinX = 0.0;
  double dMinY = 0.0;
  double dMaxX = 0.0;
  double dMaxY = 0.0;
};

class CSkedraTextMetrics
{
public:
  // Baseline-to-baseline distance of consecutive lines, in text heights.
  static constexpr double kLinePitch = 1.6;

  // Advance of one character in text heights: Hangul, CJK and full-width forms 1.0, Latin letters,
  // digits, punctuation and the drawing symbols from a fixed table, anything else 1.0.
  double GetAdvance(std::uint32_t codePoint) const;
  // Width of one line (no "\n") in drawing units.
  double GetLineWidth(std::string_view line, double height, double widthFactor) const;
  // Width of the widest line; 0 for a height of 0.
  double GetWidth(const CString& text, double height, double widthFactor) const;
  // Number of lines ("\n" starts a new one).
  int GetLineCount(const CString& text) const;
  // Height of the box of all lines: one height plus a pitch per further line.
  double GetBoxHeight(const CString& text, double height) const;

  // The lines of a text standing on its anchor. alignH 0 left, 1 centre, 2 right (each line on its
  // own); alignV 0 baseline (first line on the anchor), 1 bottom (last line on the anchor), 2 middle,
  // 3 top.
  std::vector<CSkedraTextLine> Layout(const CString& text, double height, double widthFactor, int alignH,
                                      int alignV) const;
  // The box of the laid-out lines, from each baseline to one height above it.
  CSkedraTextBox GetBox(const CString& text, double height, double widthFactor, int alignH, int alignV) const;
};
