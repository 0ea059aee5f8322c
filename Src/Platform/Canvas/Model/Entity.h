// The entities of a canvas: one geometry record per kind (lines to dimension chains and pictures),
// held with the attribute snapshot and the rescale mark in CSkedraEntity.
#pragma once

#include "Model/HatchPatterns.h"
#include "Model/PointEquality.h"
#include "Model/SkedraLook.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// clang-format off
// Entity kinds; the value is the kind tag of the canvas stream and is never reused.
enum class ESkedraKind : std::uint16_t
{
  Line = 1, Polyline = 2, Arc = 3, Circle = 4, Ellipse = 5, Solid = 6, Hatch = 7, Point = 8, Text = 9,
  Terminator = 10, Insert = 11, Chain = 12, Leader = 13, Picture = 14, TextCircle = 15, BreakMark = 16,
};

// The object kinds of the object walk (fixed values, never reused).
inline constexpr int kSkedraObjPrimitive = 2;  // line-like and filled primitives
inline constexpr int kSkedraObjText = 3;
inline constexpr int kSkedraObjTerminator = 4;
inline constexpr int kSkedraObjInsert = 5;
inline constexpr int kSkedraObjChain = 6;
inline constexpr int kSkedraObjLeader = 7;
inline constexpr int kSkedraObjPicture = 8;
inline constexpr int kSkedraObjTextCircle = 9;
inline constexpr int kSkedraObjBreakMark = 10;
// clang-format on

enum class ESkedraSide : std::int32_t
{
  Top = 0,
  Bottom = 1,
  Left = 2,
  Right = 3,
};

enum class ESkedraStepKind : std::int32_t
{
  Plain = 0,
  Extend = 1,
  Over = 2,
  OverExtend = 3,
};

// A rigid placement of a semantic entity (x' = a x + b y + tx, y' = c x + d y + ty, orthonormal),
// and how its texts follow: angle = textSign x local angle + textOffset (degrees), left and right
// alignment swapped when bAlignSwap.
struct CSkPlacement
{
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
  int nTextSign = 1;
  double dTextOffset = 0.0;
  bool bAlignSwap = false;

  CDPoint Apply(const CDPoint& p) const { return CDPoint(a * p.x + b * p.y + tx, c * p.x + d * p.y + ty); }
  CDPoint ApplyVector(const CDPoint& v) const { return CDPoint(a * v.x + b * v.y, c * v.x + d * v.y); }
  bool IsIdentity() const { return *this == CSkPlacement(); }
  bool operator==(const CSkPlacement&) const = default;
};

struct CSkLine
{
  CDPoint p1, p2;
  bool operator==(const CSkLine&) const = default;
};

// A vertex with the widths of the segment that starts at it.
struct CSkPolyVertex
{
  CDPoint p;
  double dStartWidth = 0.0;
  double dEndWidth = 0.0;
  bool operator==(const CSkPolyVertex&) const = default;
};

struct CSkPolyline
{
  std::vector<CSkPolyVertex> vertices;
  bool bClosed = false;
  bool operator==(const CSkPolyline&) const = default;
};

// Degrees; start in [0, 360), sweep in (0, 360], counter-clockwise.
struct CSkArc
{
  CDPoint c;
  double r = 0.0;
  double dStart = 0.0;
  double dSweep = 360.0;
  bool operator==(const CSkArc&) const = default;
};

struct CSkCircle
{
  CDPoint c;
  double r = 0.0;
  bool bFilled = false;
  bool operator==(const CSkCircle&) const = default;
};

// Centre, major semi-axis vector, minor/major ratio and the parameter angles (degrees) of the ends;
// the sweep is end - start, plus 360 while it is <= 0.
struct CSkEllipse
{
  CDPoint c;
  CDPoint major;
  double dRatio = 1.0;
  double dStart = 0.0;
  double dEnd = 360.0;
  bool operator==(const CSkEllipse&) const = default;
};

// A filled quadrilateral (a triangle repeats a corner); the two values of RectSolid are kept.
struct CSkSolid
{
  CDPoint p[4];
  double dParamA = 0.0;
  double dParamB = 0.0;
  bool operator==(const CSkSolid&) const = default;
};

// Boundary loops (even-odd), the pattern name, the scale as passed, the dimension scale at creation
// and, for hatches read from DXF, their own pattern.
struct CSkHatch
{
  std::vector<std::vector<CDPoint>> loops;
  CString strPattern;
  double dScale = 1.0;
  double dDimScale = 1.0;
  std::optional<CSkedraHatchPattern> ownPattern;
  bool operator==(const CSkHatch&) const = default;
};

struct CSkPoint
{
  CDPoint p;
  bool operator==(const CSkPoint&) const = default;
};

// A text standing on its anchor; height in drawing units, angle in degrees. nAlignH 0 left,
// 1 centre, 2 right; nAlignV 0 baseline, 1 bottom, 2 middle, 3 top.
struct CSkText
{
  CDPoint p;
  CString strText;
  double dHeight = 0.0;
  double dWidthFactor = 1.0;
  double dAngle = 0.0;
  int nAlignH = 0;
  int nAlignV = 0;
  CString strFont = "gothic";
  bool operator==(const CSkText&) const = default;
};

// A dimension terminator with its tip at p, pointing along dAngle (degrees). A terminator of a chain
// carries the chain id and the step index; a lone one -1 for both.
struct CSkTerminator
{
  CDPoint p;
  double dAngle = 0.0;
  double dSize = 0.0;
  ESkedraTerminator eKind = ESkedraTerminator::FilledArrow;
  LONG nChainId = -1;
  LONG nStep = -1;
  bool operator==(const CSkTerminator&) const = default;
};

struct CSkAttribute
{
  CString strTag;
  CString strValue;
  bool operator==(const CSkAttribute&) const = default;
};

struct CSkInsert
{
  CString strBlock;
  CDPoint p;
  double dScaleX = 1.0;
  double dScaleY = 1.0;
  double dAngle = 0.0; // degrees
  std::vector<CSkAttribute> attributes;
  bool operator==(const CSkInsert&) const = default;
};

// The dimension settings a chain or leader was drawn with. Paper sizes (mm) except dScale (the
// dimension scale) and dTextHeight (nominal paper height).
struct CSkDimSnap
{
  double dScale = 1.0;
  ESkedraTerminator eTerminator = ESkedraTerminator::FilledArrow;
  double dTerminatorSize = 2.5;
  double dTextGap = 1.0;
  double dOvershoot = 2.0;
  double dRowPitch = 8.0;
  double dExtGap = 1.0;
  double dVLen = 0.0;
  double dOblique = 0.0; // degrees
  double dTextHeight = 2.5;
  double dWidthFactor = 1.0;
  CString strFont = "gothic";
  int nTextColour = kSkedraColourByLayer;
  bool operator==(const CSkDimSnap&) const = default;
};

struct CSkChainStep
{
  double dLength = 0.0; // signed, drawing units
  int nRow = 0;
  ESkedraStepKind eKind = ESkedraStepKind::Plain;
  CString strUpper;
  CString strLower;
  int nCode = 1;
  bool operator==(const CSkChainStep&) const = default;
};

struct CSkChain
{
  LONG nId = 0;
  CDPoint start;
  ESkedraSide eSide = ESkedraSide::Top;
  int nRow = 0;
  CString strTitle;
  int nTitleFlag = 0;
  std::vector<CSkChainStep> steps;
  CSkDimSnap style;
  CSkPlacement place;
  bool operator==(const CSkChain&) const = default;
};

// Arrow at p, rise of dRise at 45 x (code mod 8) degrees, shelf of signed length dShelf along x.
struct CSkLeader
{
  CDPoint p;
  double dRise = 0.0;
  double dShelf = 0.0;
  int nCode = 0;
  CString strUpper;
  CString strLower;
  CSkDimSnap style;
  CSkPlacement place;
  bool operator==(const CSkLeader&) const = default;
};

inline constexpr int kSkedraPicturePng = 1;
inline constexpr int kSkedraPictureJpeg = 2;

// An encoded picture mapped onto the parallelogram origin, origin + u, origin + u + v, origin + v
// (u along the picture's width, v along its height, origin its lower-left corner).
struct CSkPicture
{
  std::shared_ptr<const std::vector<BYTE>> bytes;
  int nFormat = kSkedraPicturePng;
  int nPixelWidth = 0;
  int nPixelHeight = 0;
  CDPoint origin;
  CDPoint u;
  CDPoint v;
  bool operator==(const CSkPicture& o) const;
};

struct CSkTextCircle
{
  CDPoint c;
  CString strText;
  int nKind = 0;
  double dRadius = 0.0;
  double dTextHeight = 0.0; // drawing units
  double dWidthFactor = 1.0;
  double dAngle = 0.0;
  CString strFont = "gothic";
  int nTextColour = kSkedraColourByLayer;
  bool operator==(const CSkTextCircle&) const = default;
};

// A break line from p1 to p2 with zigzags of half-height dHalfHeight (drawing units) on the side
// nSense (+1 left of p1 -> p2 first).
struct CSkBreakMark
{
  CDPoint p1, p2;
  int nKind = 0;
  double dSize = 0.5;
  double dHalfHeight = 0.0;
  int nSense = 1;
  bool operator==(const CSkBreakMark&) const = default;
};

// The order is that of ESkedraKind (index + 1).
using CSkGeometry =
    std::variant<CSkLine, CSkPolyline, CSkArc, CSkCircle, CSkEllipse, CSkSolid, CSkHatch, CSkPoint, CSkText,
                 CSkTerminator, CSkInsert, CSkChain, CSkLeader, CSkPicture, CSkTextCircle, CSkBreakMark>;

class CSkedraEntity
{
public:
  CSkedraEntity() = default;
  CSkedraEntity(const CSkedraAttr& a, CSkGeometry g) : attr(a), geom(std::move(g)) {}

  ESkedraKind GetKind() const { return static_cast<ESkedraKind>(geom.index() + 1); }
  // The object kind of the walk (kSkedraObj...).
  int GetObjKind() const;
  // True for chains, leaders, text circles and break marks, which explode into primitives.
  bool IsSemantic() const;

  const CString& GetLayerName() const { return attr.strLayer; }
  void SetLayerName(const CString& name) { attr.strLayer = name; }
  int GetColour() const { return attr.nColour; }
  void SetColour(int colour) { attr.nColour = colour; }
  // The block of an insert; empty for other kinds.
  CString GetBlockName() const;
  // Reference point: a terminator's tip, an insert's point, a text's anchor, a line's first point,
  // a centre, a chain's start, a leader's arrow point, a picture's origin.
  CDPoint GetRefPoint() const;
  // Angle in degrees: terminator direction, text angle, insert angle; 0 for other kinds.
  double GetAngle() const;
  // Reference fields of an exploded terminator (-1 when unset).
  LONG GetRefChainId() const;
  LONG GetRefStep() const;
  bool HasRefFields() const { return GetRefChainId() >= 0 && GetRefStep() >= 0; }

  template <class T> const T* As() const { return std::get_if<T>(&geom); }
  template <class T> T* As() { return std::get_if<T>(&geom); }

  bool operator==(const CSkedraEntity&) const = default;

  CSkedraAttr attr;
  bool bRescaled = false; // set by RedrawByScale: the entity is never rescaled again
  CSkGeometry geom;
};

// True when every defining number of the entity is finite (the guard applied when it is created).
bool IsEntityFinite(const CSkedraEntity& entity);
