// The reads and the shared pieces of the jack-to-wale connection details: the strut type with its
// section, bolt, plates and wale section copied into locals, the layout lengths of the three layout
// switches, and the pieces both the single- and the double-wale figures draw.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

class CDBMatBeam;
class CDPointArray;
class CKsarDBDrawStd;
class CKsarDrawDBData;
class CSkedra;

namespace KsarDraw
{

// The sizes of one rolled section, copied out of its record.
struct SConnectSection
{
  LONG nID = -1;
  double H = 0, B = 0, tw = 0, tf = 0;
  CString strName;
};

struct SJackConnect
{
  LONG nStrut = -1;
  double s = 0;            // the drawing factor
  double a = 0, h = 0;     // half the span between the wales' outer faces, half the pieces' length
  double L = 0;            // leader height
  double tp = 0;           // the strut type's end plate
  double ts = 0;           // the general plate at the strut type's plate index
  double d = 0;            // the bolt diameter drawn (19 for a stored 0)
  CString strBolt;         // the bolt's name
  bool bJack = false;      // a jack is fitted
  bool bPipe = false;      // the strut is a steel pipe
  double D = 0, tPipe = 0; // the pipe's outer diameter and wall thickness
  SConnectSection main;    // the strut section
  SConnectSection wale;    // the wale section (the strut section without one)
  SConnectSection second;  // the strut type's second section (the double wale's pieces)
  CString strName;         // the strut type's name
  double dGap = 0;         // the distance between the members of a double strut
};

// Reads strut type nStrut for a connection figure at factor s; false, with nothing read, for a missing
// catalogue, an index outside it, a strut without section 0 or bolt 0, a plate index outside the general
// plate list, a factor that is not finite and positive, or a size that is not finite.
bool ReadJackConnect(const CKsarDBDrawStd* pStd, LONG nStrut, double s, int bCompact, int bShort, int bInset,
                     const CDBMatBeam* pWale, SJackConnect& c);

// The connection's texts: the plate notes and the hole note.
CString PlateText3(double a, double b, double c);
CString PlateText4(double a, double b, double c, double d);
CString HoleText(double d);

// One stiffener plate inside a wale in section: x from x1 to x2, y from the flange edge to the web
// side; hatched when bHatch, its four sides always drawn.
void DrawStiffenerPlate(CSkedra& M, double x1, double x2, double yEdge, double yWeb, bool bHatch);

// The "BOLT,NUT" leader from the four jack bolts to Q: the shelf dShelf long, the texts dText along it.
void DrawBoltLeader(CSkedra& T, const CDPointArray& bolts, const CDPoint& Q, double dShelf, double dText,
                    double s, const CString& strBolt);

// Where and how the end view writes its hole note.
struct SHoleNote
{
  double dDrop = 4;     // the note's corner this many times Kd (× s) below the plate
  double dShelf = 0;    // the shelf's length; the text's width when 0
  double dTextX = 0;    // the text's x from the corner; half the shelf when dShelf is 0
  double dTextRise = 0; // the text's rise above the shelf
  bool bDrawn = true;   // false leaves the note out
};

// The end view of the strut's end plate about E on M (the strut's outline on its layer, the plate's
// lines and its four bolt heads on the plate layer, ending in 58) with its TOP and RIGHT chains and the hole
// note on the canvas Dm at the offset scale Kd. Chain texts are the stored lengths.
void DrawEndView(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& Dm,
                 const SJackConnect& c, const CDPoint& E, double Kd, const SHoleNote& note);

// The plan's two wales between y = ±hh on the wale layer with their break lines (56), ending in 58.
void DrawPlanWales(const CKsarDBDrawStd* pStd, CSkedra& M, const SJackConnect& c, double hh);

// The section's two H-piles between y = ±hh behind the wales with their break lines and, unless
// bShort, their "H - PILE" texts at level y, each turned upright on the pile-text canvas P and merged.
void DrawSectionPiles(const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& P, const SJackConnect& c, double hh,
                      double y, bool bShort);

// Where a pipe strut runs in the section: from x0 (its start corners L1, L2) to the right adapter's
// start xRight, its axis at level y; the two bolts at the wale go on the wale's inner face xWale.
struct SPipeEnds
{
  double x0 = 0;
  CDPoint L1, L2;
  double xRight = 0, xWale = 0, y = 0;
};

// The pipe strut in the section on M with its name leader on T: on the strut layer the adapters 200
// long tapering onto the pipe, the flanges and the pipe, then its shading (environment 60) and centre line
// (36) and, when bInset, the six bolts of the flanges and the wale.
void DrawPipeStrut(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& M, CSkedra& T,
                   const SJackConnect& c, const SPipeEnds& e, bool bInset);

// The break line of the inset across the strut where its outer flange lines, from (x, yLow) and
// (x, yHigh) along +x, leave the circle of radius r about C; none when either line misses the circle.
void DrawInsetBreak(const CKsarDBDrawStd* pStd, CSkedra& M, double x, double yLow, double yHigh,
                    const CDPoint& C, double r, double s);

} // namespace KsarDraw
