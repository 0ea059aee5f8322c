// The canvases of a splice view and the drawing steps they share: model lengths laid off × s, chains
// whose texts show the model lengths, leaders, break lines and the merges into the drawing canvas.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"

#include <initializer_list>

class CKsarDBDrawStd;
class CKsarDrawDBData;

namespace KsarDraw
{

// The environments of the splice views.
inline constexpr LONG kSpliceMemberEnv = 4;
inline constexpr LONG kSpliceHiddenEnv = 5;
inline constexpr LONG kSpliceLabelEnv = 40;
inline constexpr LONG kSpliceBreakEnv = 56;
inline constexpr LONG kSplicePlateEnv = 57;
// Break lines stand out of the member by this much on each side (× s).
inline constexpr double kSpliceBreakOver = 50.0;

class CSpliceFrame
{
public:
  // The drawing canvas (environment 4), the dimension canvas and the label canvas (environment 40,
  // dimension scale 15·s unless bKeepScale).
  CSpliceFrame(CKsarDrawDBData& owner, const CKsarDBDrawStd* pStd, CSkedra* pDom, double s, int bKeepScale);

  CSkedra F; // drawing
  CSkedra D; // dimensions
  CSkedra L; // labels

  void Env(LONG nCode);
  // A line between model points.
  void Line(double x1, double y1, double x2, double y2);
  // The four sides of the rectangle between model corners.
  void Box(double x1, double y1, double x2, double y2);
  // A chain on the canvas from the model point: SetDirection(side), the move on the row, then one
  // step per model length (negative runs down or left), each labelled with its length.
  void Chain(CSkedra& C, const char* side, double x, double y, int row, std::initializer_list<double> steps);
  void Chain(CSkedra& C, const char* side, double x, double y, int row, const std::vector<double>& steps);
  // A leader of height h·s at the model point.
  void Leader(CSkedra& C, double x, double y, double h, const CString& upper, const CString& lower, LONG nDir);
  // A break line between model points in environment 56 (kind 0 across a vertical member, 1 across
  // a horizontal one); the drawing canvas goes back to the environment it had.
  void Break(double x1, double y1, double x2, double y2, int nKind);
  // Moves the canvas's entities into the drawing canvas.
  void MergeIntoDrawing(CSkedra& C);
  // Moves the drawing canvas into the caller's.
  void Finish();

  double S() const { return m_s; }

private:
  CKsarDrawDBData& m_owner;
  const CKsarDBDrawStd* m_pStd;
  CSkedra* m_pDom;
  double m_s;
  LONG m_nEnv = kSpliceMemberEnv;
};

} // namespace KsarDraw
