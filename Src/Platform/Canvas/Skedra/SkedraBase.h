// CSkedraBase: the 2-D drawing canvas. It holds the entities, the block and layer tables, the current
// state (scales, texts, look, dimension settings) and every drawing, transform, trim and extent call.
// Lengths are drawing units (mm) with y up; angles are degrees except where a call says radians.
#pragma once

#include "Arrays/DPointArray.h"
#include "Geometry/Extent.h"
#include "Geometry/Region.h"
#include "Model/BlockTable.h"
#include "Object.h"
#include "Skedra/SkedraSettings.h"
#include "Values/DRect.h"

#include <memory>
#include <vector>

class CArchive;
struct CSkXform;

// The result of a hit test: the topmost entity near the point and its box (extent order).
struct CSkedraPick
{
  int nIndex = -1;
  CDRect box;
};

class CSkedraBase : public CObject
{
public:
  CSkedraBase() = default;
  CSkedraBase(const CSkedraBase& other);
  CSkedraBase(CSkedraBase&& other) noexcept = default;
  ~CSkedraBase() override = default;

  // Deep copy: entities, blocks, layers, pictures and settings.
  CSkedraBase& operator=(const CSkedraBase& other);
  CSkedraBase& operator=(CSkedraBase&& other) noexcept = default;
  // Appends a deep copy of the other canvas's entities, blocks and layers; the other keeps them.
  CSkedraBase& operator+=(const CSkedraBase& other);
  // Moves the child's entities (each with its own look) into this canvas in order, with its block
  // and layer definitions, and leaves the child without entities. Settings never move.
  CSkedraBase& operator<<(CSkedraBase& child);
  // Removes every entity; settings, layers and blocks stay. Both arguments are accepted as passed.
  void ClearEtt(int nFlag = 1, int nReserved = 0);
  // The canvas stream (a leading version word; see the ledger in SkedraArchive.cpp).
  void Serialize(CArchive& ar) override;
  // Accepted and without effect: text metrics are the canvas's own model.
  void SetCWnd(void* pWnd);
  // Does nothing on a canvas (views zoom).
  void ZoomAll();
  // Freezes (non-zero) or thaws (0) the canvas's display: a view does not repaint a frozen canvas
  // and holds its repaints until the canvas is thawed. A flag, not a count; neither stored nor copied.
  void FixEtt(int nFix) { m_bFixed = nFix != 0; }
  BOOL IsFixEtt() const { return m_bFixed ? TRUE : FALSE; }

  // --- state -----------------------------------------------------------------------------------
  // Sets the dimension scale (drawing units per paper mm) and returns the previous one; a negative
  // or non-finite value is ignored. 0 is accepted.
  double SetScaleDim(double scale);
  double GetScaleDim() const { return m_settings.dScaleDim; }
  // v x the dimension scale: a size fixed on paper.
  double Always(double v) const { return v * m_settings.dScaleDim; }
  // Fixes the line-type scale; until called it follows 10 x the dimension scale.
  void SetLTScale(double scale);
  double GetLTScale() const { return m_settings.GetEffectiveLTScale(); }
  void SetDimVLen(double length);
  // The extension-line gap (paper mm).
  void SetDimExo(double gap);
  // The dimension row pitch in paper mm (from the dimension style or SetDimRowPitch).
  double GetDimExo() const { return m_settings.dDimRowPitch; }
  void SetDimRowPitch(double pitch);
  void SetDimObq(double degrees);
  // "TOP", "BOTTOM", "LEFT" or "RIGHT" (case-insensitive); anything else is ignored.
  void SetDirection(const CString& side);

  // The nominal paper text height; it wins over environments until UseEnvTextHeight.
  void SetTextHeight(double height);
  void UseEnvTextHeight();
  // 0: nominal height; 1: height in drawing units (nominal x dimension scale).
  double GetTextHeight(int nInDrawingUnits = 0) const;
  // Width of the text at the current height and width factor, in drawing units.
  double GetTextWidth(const CString& text, LONG nReserved = 0) const;
  // 0 left, 1 centre, 2 right.
  void SetTextAlignHorz(int align);
  int GetTextAlignHorz() const { return m_settings.nTextAlignH; }
  void SetTextWidthFactor(double factor);
  double GetTextWidthFactor() const { return m_settings.dTextWidthFactor; }
  void SetTextAngle(double degrees);
  // Colour overrides (-1 clears); each returns the previous value.
  int SetLineColor(int colour);
  int SetTextColor(int colour);

  // The current look; the text height of the look applies unless a height was set explicitly.
  void SetLook(const CSkedraLook& look);
  const CSkedraLook& GetLook() const { return m_settings.look; }
  // Adds or replaces a layer definition (case-insensitive names).
  void AddLayer(const CSkedraLayerDef& layer);
  // The layer definition of a name, or nullptr.
  const CSkedraLayerDef* FindLayer(const CString& name) const;
  const std::vector<CSkedraLayerDef>& GetLayers() const { return *m_pLayers; }
  const CSkedraSettings& GetSettings() const { return m_settings; }
  // Takes every setting of another canvas (as a child takes its parent's), leaving entities, layers
  // and blocks as they are.
  void SetSettings(const CSkedraSettings& settings) { m_settings = settings; }
  // Entities dropped because a defining value was not finite.
  int GetDroppedCount() const { return m_nDropped; }

  // --- primitives ------------------------------------------------------------------------------
  // lt: -1 the current line type, n >= 0 line type n of the numbered table.
  void MoveTo(double x, double y);
  void LineTo(double x, double y, int lt = -1);
  void LineTo(double x1, double y1, double x2, double y2, int lt = -1);
  void LineTo(const CDPoint& p, const CDPoint& q, int lt = -1);
  // A wide polyline: PMoveTo starts it, each PLineTo adds a segment of constant width, PLineEnd
  // ends it. Repeated vertices are merged.
  void PMoveTo(double x, double y, double width = 0.0, int nReserved1 = 0, int nReserved2 = 0);
  void PLineTo(double x, double y, double width = 0.0);
  void PLineEnd();
  // Counter-clockwise for a positive sweep (degrees).
  void Arc(double cx, double cy, double r, double start, double sweep);
  void Arc(const CDPoint& c, double r, double start, double sweep);
  // From p1 through p2 to p3; coincident points give a zero-length line, collinear ones a line p1-p3.
  void Arc(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3);
  void Circle(double cx, double cy, double r, int nFill = 0, double dReserved = 0.0);
  void Circle(const CDPoint& c, double r, int nFill = 0, double dReserved = 0.0);
  // Semi-axes a along x and b along y, parameter angles start and end (degrees).
  void Ellipse(const CDPoint& c, double a, double b, double start, double end, int nReserved = 0);
  void Rectangle(double x1, double y1, double x2, double y2);
  void RectSolid(double x1, double y1, double x2, double y2, double a = 0.0, double b = 0.0);
  void Solid(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4);
  // The quadrilateral of the corners in order (a triangle repeats its first corner).
  void HatchRect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                 const CString& pattern, double scale);
  void HatchRect(const CDPoint& p1, const CDPoint& p2, const CDPoint& p3, const CDPoint& p4,
                 const CString& pattern, double scale);
  // A hatch of any loops (even-odd), optionally with its own pattern (ours).
  void Hatch(const std::vector<std::vector<CDPoint>>& loops, const CString& pattern, double scale,
             const CSkedraHatchPattern* ownPattern = nullptr);
  void Point(const CDPoint& p);
  // A break line with one (kind 0) or two (kind 1) zigzags of half-height size x 5 paper mm.
  void CutLightning(double x1, double y1, double x2, double y2, int kind, double size);
  // A filled terminator with its tip at the point, pointing along the angle (radians).
  void Arrow(const CDPoint& point, double radians);
  void TextOut(double x, double y, const CString& text);
  void TextOut(const CDPoint& p, const CString& text);
  void TextOutA(double x, double y, const CString& text) { TextOut(x, y, text); }
  // A text placed with explicit alignments, height (drawing units) and angle (ours, for readers).
  void TextOutEx(const CSkText& text);
  // The text centred in a circle of radius max(width, height) / 2 + 1 paper mm; returns the circle's
  // bounding rectangle (extent order).
  CDRect TextCircle(double x, double y, const CString& text, int kind, int nReserved1 = 0, int nReserved2 = 0,
                    double dReserved = 0.0);
  // A PNG or JPEG picture with its lower-left corner at the point; a width or height of 0 is one
  // drawing unit per pixel. False (nothing drawn) for a file that cannot be read or is not a picture.
  BOOL DrawPicture(const CString& path, const CDPoint& lowerLeft, double width, double height);
  BOOL DrawPicture(const std::vector<BYTE>& bytes, const CDPoint& lowerLeft, double width, double height);

  // --- blocks ----------------------------------------------------------------------------------
  // Defines (or replaces) a block from a canvas's entities about the base point; blocks the content
  // uses come along.
  void AddBlockDef(const CString& name, const CSkedraBase& content, const CDPoint& basePoint,
                   const std::vector<CSkedraAttributeDef>& attributes = {});
  // Defines an external-reference block naming another drawing.
  void AddXrefBlock(const CString& name, const CString& path, const CDPoint& basePoint = CDPoint());
  // Adds a ready definition (ours, for readers).
  void AddBlock(const CSkedraBlockDef& def);
  // Inserts a defined block; an unknown name inserts nothing and returns null. The pointer is valid
  // until the canvas changes.
  CSkedraEntity* InsertBlock(const CString& name, const CDPoint& point, double sx = 1.0, double sy = 1.0,
                             double angleDegrees = 0.0, const std::vector<CSkAttribute>& attributes = {});
  const CSkedraBlockTable& GetBlocks() const { return m_blocks; }
  // Renames a definition and every insert of it, here and inside other definitions.
  BOOL RenameBlock(const CString& oldName, const CString& newName);

  // --- dimension chains and leaders ------------------------------------------------------------
  // Starts a new chain at the point on the row; the title flag writes the text before the chain.
  void DimMoveTo(double x, double y, int row, const CString& text = CString(), int nReserved1 = 0,
                 int nReserved2 = 1, int nTitleFlag = 0);
  // The next step of the chain, signed; an empty text shows the length.
  void DimLineTo(double length, int row, const CString& text = CString(), int nReserved = 1);
  void DimLineToExtend(double length, int row, const CString& upper, const CString& lower, int nReserved1 = 1,
                       int nReserved2 = 0, int nReserved3 = 0);
  // Text outside the extension lines: code 2 before the start, any other beyond the end.
  void DimLineToOver(double length, int row, const CString& text, int code = 1);
  // Two texts outside, on the row of the previous step: code 5 before the start, others beyond.
  void DimLineToOverExtend(double length, const CString& upper, const CString& lower, int code = 1);
  // A leader arrow at the point, rising h at 45 x code degrees, then a shelf of signed length.
  void GiSiArrow(double x, double y, double h, double len, int code, const CString& text, int nReserved = 0);
  void GiSiArrowExtend(double x, double y, double h, double shelf, int code, const CString& upper,
                       const CString& lower, int nReserved = 0);

  // --- transforms ------------------------------------------------------------------------------
  void Move(double dx, double dy, double dz = 0.0);
  // Moves the canvas so that the lower-left corner of its extent lies at the origin and returns the
  // extent after the move, as GetExtRect would. Entities whose extent is that of their points (lines,
  // polylines without width, solids, hatches, points) are not measured again: a move by offsets that
  // are not zero moves each of their coordinates to x + dx exactly, and so their extent.
  CDRect MoveExtentToOrigin();
  // Counter-clockwise by radians about (x, y).
  void Rotate(double radians, double x, double y);
  // Turns the x axis onto the direction about the centre; a zero or non-finite direction does nothing.
  void Rotate(const CDPoint& centre, const CDPoint& direction);
  // axis 1: about the vertical line x = v; 0: about the horizontal line y = v.
  void Mirror(double v, int axis);
  // Multiplies coordinates and sizes of every entity not rescaled before by f about the origin; the
  // canvas's own settings stay. f <= 0 or non-finite does nothing.
  void RedrawByScale(double f, int nFlag = 1);
  // Lets every entity be rescaled again.
  void ClearRescaleMarks();

  // --- trims (flag mappings in SkedraCompat.h) -------------------------------------------------
  void TrimByRect(const CDRect& rect, int flag);
  void TrimByCircle(const CDPoint& centre, double radius, int flag);
  void TrimByLineOnSide(const CDPoint& p, const CDPoint& q, int side, int flag = 1);
  void TrimByPtArr(const CDPointArray& points, int flag);
  // A degenerate region leaves the canvas unchanged.
  void Trim(const CSkedraRegion& region, ETrimMode mode);

  // --- extents ---------------------------------------------------------------------------------
  // Kept for the callers: every change keeps the extent current, so it does nothing.
  void SetCalcExtRect(const void* pReserved1 = nullptr, const void* pReserved2 = nullptr);
  // (smallest x, smallest y, largest x, largest y); (0, 0, 0, 0) for an empty canvas.
  CDRect GetExtRect() const;
  const CSkedraExtent& GetExtent() const;
  BOOL IsExtEmpty() const { return GetExtent().bEmpty; }

  // --- object walk, cursor marks, hit test ------------------------------------------------------
  int GetObjCount() const { return static_cast<int>(m_entities.size()); }
  const CSkedraEntity& GetObj(int index) const { return m_entities[static_cast<std::size_t>(index)]; }
  // Writable access for the walk (layer and colour changes); marks the canvas changed.
  CSkedraEntity& GetObj(int index);
  const std::vector<CSkedraEntity>& GetEntities() const { return m_entities; }
  void Remove(int index);
  // Replaces chains, leaders, text circles and break marks by their primitives, in place.
  void ExplodeSemantic();
  // Appends an entity as it is (ours, for readers and the table); non-finite ones are dropped.
  void AddEntity(CSkedraEntity entity);

  // Marks every text, chain text, leader text and table cell equal to the text.
  void STMakeCursor(const CString& text);
  void DeleteCursor();
  const std::vector<CString>& GetCursorTexts() const { return m_cursorTexts; }
  // The boxes (four corners each) of the marked texts.
  std::vector<std::vector<CDPoint>> GetCursorMarks() const;
  // The topmost entity within the tolerance of the point (a text by its box); nIndex -1 for none.
  CSkedraPick Pick(const CDPoint& point, double tolerance) const;

protected:
  // Takes the parent's settings, its layer table and its block definitions (a child of it).
  void InheritFrom(const CSkedraBase& parent);
  // The attribute snapshot for a new entity (line colour or text colour override applied).
  CSkedraAttr MakeAttr(bool text, int lineType = -1) const;
  // The same snapshot written into an entity's attributes in place (no record built and moved).
  void FillAttr(CSkedraAttr& attr, bool text, int lineType) const;
  void Changed() { m_bExtentDirty = true; }
  CSkedraSettings m_settings;

private:
  friend class CSkedraArchiver;

  // The chain a step continues, starting a new one from the cursor when none is open.
  CSkChain& OpenChain(int row);
  void AddStep(CSkChainStep step);
  void AddPrimitive(CSkGeometry geometry, bool text = false, int lineType = -1);
  // Grows a current extent by the entity just appended (the same points, in the same order, as a
  // full pass over the entities adds).
  void Appended();
  CSkDimSnap MakeDimSnap() const;
  void CopyFrom(const CSkedraBase& other);
  // The one empty layer table every new canvas starts with.
  static const std::shared_ptr<std::vector<CSkedraLayerDef>>& NoLayers();
  // The layer table to change: this canvas's own, copied first when another canvas shares it.
  std::vector<CSkedraLayerDef>& OwnLayers();
  // Transforms every entity (with onlyUnscaled, the ones not rescaled yet, which it marks).
  void ApplyToAll(const CSkXform& x, bool onlyUnscaled);

  std::vector<CSkedraEntity> m_entities;
  CSkedraBlockTable m_blocks;
  // Shared with the copies and children made from this canvas until one of them changes its table:
  // most children never add a layer their parent lacks, and merging a child that shares the table
  // has nothing to add.
  std::shared_ptr<std::vector<CSkedraLayerDef>> m_pLayers = NoLayers();
  // No two layers whose names match ignoring case (AddLayer keeps it; only a loaded stream can break it).
  bool m_bLayerNamesUnique = true;
  std::vector<CString> m_cursorTexts;
  int m_nDropped = 0;
  LONG m_nNextChainId = 1;

  CDPoint m_current;        // MoveTo / LineTo
  int m_nOpenPolyline = -1; // entity index of the polyline being drawn
  double m_dPolyWidth = 0.0;
  CDPoint m_polyStart;
  bool m_bPolyStarted = false;
  int m_nOpenChain = -1; // entity index of the chain being drawn
  LONG m_nOpenChainId = 0;

  mutable CSkedraExtent m_extent;
  mutable bool m_bExtentDirty = true;
  bool m_bFixed = false;
};
