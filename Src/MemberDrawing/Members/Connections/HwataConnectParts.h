// The sizes the corner-brace connection figures read from a corner-brace type and the strut type
// that carries it, the canvases they draw on and the edge distance of their bolt lines.
#pragma once

#include "Skedra/Skedra.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;
class CKsarDrawDBData;
class CKsarDBHwata;
class CKsarDBStrut;

namespace KsarDraw
{

// The brace axis and the two directions along its end face.
inline const CDPoint kHwataAxis(-0.7071067811865475, 0.7071067811865476);
inline const CDPoint kHwataFace(0.7071067811865476, 0.7071067811865475);

// The stored sizes (mm) of a corner brace on its strut type.
struct SHwataConnectParts
{
  CKsarDBHwata* pBrace = nullptr;
  const CKsarDBStrut* pStrut = nullptr;
  bool bDouble = false;                // the strut type has two beams side by side
  double H = 0, B = 0, tw = 0, tf = 0; // the strut's first section
  CString strSection;                  // its name
  LONG nSectionId = 0;                 // its id
  double ts = 0;                       // the strut's own plate
  double tm = 0, tp = 0, tc = 0;       // the brace's end plate, plate and stiffener
  double d = 0;                        // the bolt diameter the drawings use
  CString strBolt;                     // the bolt's name
  double e1 = 0, p = 0, e3 = 0;        // first bolt, pitch, bolt-note offset
  LONG nLayout = 0;                    // stiffeners: 0 one, 1 two, 2 both
  double a1 = 0, a2 = 0;               // the stiffener offsets
  double ext = 0;                      // the extension length
};

// The parts of corner-brace type nHwata on strut type nStrut; false when either index lies outside
// its list or the strut type has no section.
bool HwataConnectPartsOf(const CKsarDBDrawStd* pStd, LONG nHwata, LONG nStrut, SHwataConnectParts& parts);

// The edge distance of a bolt line from the edge of a plate of width w: a quarter of w, cut to whole
// millimetres, taken down to a multiple of 10 plus 5 when anything was left over.
double HwataEdge(double w);

// The canvases of a connection figure: members (environment 58), dimensions (40), labels (43) and
// break lines (56). Unless bKeepScale the dimensions get the dimension scale 25·s and the labels the
// text height 50·s/k (k the members' dimension scale, when usable).
class CHwataConnectFrame
{
public:
  CHwataConnectFrame(const CKsarDBDrawStd* pStd, CSkedra* pDom, double s, int bKeepScale);

  CSkedra M; // members
  CSkedra D; // dimensions
  CSkedra T; // labels
  CSkedra K; // break lines

  void Env(LONG nCode);
  void Line(const CDPoint& a, const CDPoint& b);
  void Line(double x1, double y1, double x2, double y2) { Line(CDPoint(x1, y1), CDPoint(x2, y2)); }
  // A break line on the break canvas, merged into the members at once.
  void Break(double x1, double y1, double x2, double y2, int nKind, double dSize);
  // A label at the point, turned about it to the direction (none for a zero one).
  void Text(const CDPoint& at, const CString& text, const CDPoint& direction = CDPoint());
  // The dimension scale of the members (k) and of the dimensions.
  double K0() const { return m_k; }
  double Kd() const { return D.GetScaleDim(); }
  // Merges the dimensions and labels into the members and the members into the caller's canvas.
  void Finish();

private:
  const CKsarDBDrawStd* m_pStd;
  CSkedra* m_pDom;
  double m_k;
};

// The side view of wale, brace and strut with the foot corner P0 and the brace's end corner Eb and
// width w; the hatches at pattern scale 32·k with bKeepScale, else 4·k.
void DrawHwataConnectSide(CKsarDrawDBData& draw, CHwataConnectFrame& V, const SHwataConnectParts& q,
                          const CDPoint& P0, const CDPoint& Eb, double w, double s, int bKeepScale);

} // namespace KsarDraw
