// Kind queries, walk accessors and the finiteness guard of canvas entities.
#include "Model/Entity.h"

#include <cmath>
#include <type_traits>

// Answers questions about an entity whose geometry is a variant: its object kind, reference point
// and angle, its links to a chain, and whether its numbers are finite. Simple queries test for one
// alternative and return a neutral value for the rest, while the reference point and the
// finiteness test visit every alternative. The assertions tie the kind enumeration to the
// variant's order, a kind's value being its alternative's index plus one.
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<int>(ESkedraKind::BreakMark) - 1, CSkGeometry>,
                   CSkBreakMark>);
// A second check in mid-list. A new kind must take the same position in the enumeration and in the
// variant.
static_assert(std::is_same_v<
              std::variant_alternative_t<static_cast<int>(ESkedraKind::Chain) - 1, CSkGeometry>, CSkChain>);

bool CSkPicture::operator==(const CSkPicture& o) const
{
  // Sharing one buffer, or both having none, settles equality without reading any bytes. The
  // contents are compared only when both pointers are set, so a null one is never dereferenced.
  const bool sameBytes = bytes == o.bytes || (bytes && o.bytes && *bytes == *o.bytes);
  return sameBytes && nFormat == o.nFormat && nPixelWidth == o.nPixelWidth &&
         nPixelHeight == o.nPixelHeight && origin.x == o.origin.x && origin.y == o.origin.y && u.x == o.u.x &&
         u.y == o.u.y && v.x == o.v.x && v.y == o.v.y;
}

int CSkedraEntity::GetObjKind() const
{
  switch (GetKind())
  {
  case ESkedraKind::Text:
    return kSkedraObjText;
  case ESkedraKind::Terminator:
    return kSkedraObjTerminator;
  case ESkedraKind::Insert:
    return kSkedraObjInsert;
  case ESkedraKind::Chain:
    return kSkedraObjChain;
  case ESkedraKind::Leader:
    return kSkedraObjLeader;
  case ESkedraKind::Picture:
    return kSkedraObjPicture;
  case ESkedraKind::TextCircle:
    return kSkedraObjTextCircle;
  case ESkedraKind::BreakMark:
    return kSkedraObjBreakMark;
  // Plain geometry such as lines, arcs and hatches shares one value. A kind added without its own
  // case lands here silently.
  default:
    return kSkedraObjPrimitive;
  }
}

bool CSkedraEntity::IsSemantic() const
{
  // Narrower than having an object kind of its own: texts, terminators, inserts and pictures have
  // one but are not semantic.
  const ESkedraKind k = GetKind();
  return k == ESkedraKind::Chain || k == ESkedraKind::Leader || k == ESkedraKind::TextCircle ||
         k == ESkedraKind::BreakMark;
}

CString CSkedraEntity::GetBlockName() const
{
  const CSkInsert* insert = As<CSkInsert>();
  return insert ? insert->strBlock : CString();
}

CDPoint CSkedraEntity::GetRefPoint() const
{
  // There is no catch-all overload, so a new geometry alternative does not compile until it is
  // given a reference point. The point need not lie on the drawn curve: arcs, circles and ellipses
  // give their centre.
  struct Visitor
  {
    CDPoint operator()(const CSkLine& g) const { return g.p1; }
    CDPoint operator()(const CSkPolyline& g) const
    {
      return g.vertices.empty() ? CDPoint() : g.vertices.front().p;
    }
    CDPoint operator()(const CSkArc& g) const { return g.c; }
    CDPoint operator()(const CSkCircle& g) const { return g.c; }
    CDPoint operator()(const CSkEllipse& g) const { return g.c; }
    CDPoint operator()(const CSkSolid& g) const { return g.p[0]; }
    CDPoint operator()(const CSkHatch& g) const
    {
      // Only the first loop counts; if it is empty the default point is returned, even when later
      // loops have points.
      return g.loops.empty() || g.loops.front().empty() ? CDPoint() : g.loops.front().front();
    }
    CDPoint operator()(const CSkPoint& g) const { return g.p; }
    CDPoint operator()(const CSkText& g) const { return g.p; }
    CDPoint operator()(const CSkTerminator& g) const { return g.p; }
    CDPoint operator()(const CSkInsert& g) const { return g.p; }
    // The start is stored in the chain's own coordinates. Moves, turns and mirrors change only the
    // placement, so without applying it a moved chain would still report its old position. Leaders
    // work the same way.
    CDPoint operator()(const CSkChain& g) const { return g.place.Apply(g.start); }
    CDPoint operator()(const CSkLeader& g) const { return g.place.Apply(g.p); }
    CDPoint operator()(const CSkPicture& g) const { return g.origin; }
    CDPoint operator()(const CSkTextCircle& g) const { return g.c; }
    CDPoint operator()(const CSkBreakMark& g) const { return g.p1; }
  };
  return std::visit(Visitor{}, geom);
}

double CSkedraEntity::GetAngle() const
{
  if (const CSkTerminator* t = As<CSkTerminator>())
    return t->dAngle;
  if (const CSkText* t = As<CSkText>())
    return t->dAngle;
  if (const CSkInsert* i = As<CSkInsert>())
    return i->dAngle;
  // A result of 0 can mean either an unturned entity or a kind whose angle is not reported here.
  return 0.0;
}

LONG CSkedraEntity::GetRefChainId() const
{
  const CSkTerminator* t = As<CSkTerminator>();
  // -1 stands for "not a terminator", as it does for the step below.
  return t ? t->nChainId : -1;
}

LONG CSkedraEntity::GetRefStep() const
{
  const CSkTerminator* t = As<CSkTerminator>();
  return t ? t->nStep : -1;
}

namespace
{

// Overloaded for numbers and points so that the visitor can test both by one name. NaN and both
// infinities fail.
bool Finite(double v)
{
  return std::isfinite(v);
}
bool Finite(const CDPoint& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool FinitePlacement(const CSkPlacement& p)
{
  return Finite(p.a) && Finite(p.b) && Finite(p.c) && Finite(p.d) && Finite(p.tx) && Finite(p.ty) &&
         Finite(p.dTextOffset);
}

// Shared by chains and leaders; a single bad style value makes the whole entity fail.
bool FiniteSnap(const CSkDimSnap& s)
{
  return Finite(s.dScale) && Finite(s.dTerminatorSize) && Finite(s.dTextGap) && Finite(s.dOvershoot) &&
         Finite(s.dRowPitch) && Finite(s.dExtGap) && Finite(s.dVLen) && Finite(s.dOblique) &&
         Finite(s.dTextHeight) && Finite(s.dWidthFactor);
}

// Tests finiteness only, so a zero or negative radius passes. The compiler demands an overload for
// a new alternative but not a test for a new field, which has to be added by hand.
struct FiniteVisitor
{
  bool operator()(const CSkLine& g) const { return Finite(g.p1) && Finite(g.p2); }
  bool operator()(const CSkPolyline& g) const
  {
    // A polyline without vertices passes, as do a hatch without loops and a chain without steps.
    for (const CSkPolyVertex& v : g.vertices)
      if (!Finite(v.p) || !Finite(v.dStartWidth) || !Finite(v.dEndWidth))
        return false;
    return true;
  }
  bool operator()(const CSkArc& g) const
  {
    return Finite(g.c) && Finite(g.r) && Finite(g.dStart) && Finite(g.dSweep);
  }
  bool operator()(const CSkCircle& g) const { return Finite(g.c) && Finite(g.r); }
  bool operator()(const CSkEllipse& g) const
  {
    return Finite(g.c) && Finite(g.major) && Finite(g.dRatio) && Finite(g.dStart) && Finite(g.dEnd);
  }
  bool operator()(const CSkSolid& g) const
  {
    for (const CDPoint& p : g.p)
      if (!Finite(p))
        return false;
    return Finite(g.dParamA) && Finite(g.dParamB);
  }
  bool operator()(const CSkHatch& g) const
  {
    for (const auto& loop : g.loops)
      for (const CDPoint& p : loop)
        if (!Finite(p))
          return false;
    return Finite(g.dScale) && Finite(g.dDimScale);
  }
  bool operator()(const CSkPoint& g) const { return Finite(g.p); }
  bool operator()(const CSkText& g) const
  {
    return Finite(g.p) && Finite(g.dHeight) && Finite(g.dWidthFactor) && Finite(g.dAngle);
  }
  bool operator()(const CSkTerminator& g) const { return Finite(g.p) && Finite(g.dAngle) && Finite(g.dSize); }
  bool operator()(const CSkInsert& g) const
  {
    return Finite(g.p) && Finite(g.dScaleX) && Finite(g.dScaleY) && Finite(g.dAngle);
  }
  bool operator()(const CSkChain& g) const
  {
    for (const CSkChainStep& s : g.steps)
      if (!Finite(s.dLength))
        return false;
    return Finite(g.start) && FiniteSnap(g.style) && FinitePlacement(g.place);
  }
  bool operator()(const CSkLeader& g) const
  {
    return Finite(g.p) && Finite(g.dRise) && Finite(g.dShelf) && FiniteSnap(g.style) &&
           FinitePlacement(g.place);
  }
  // Only the placement vectors are examined, not the image bytes or the pixel size.
  bool operator()(const CSkPicture& g) const { return Finite(g.origin) && Finite(g.u) && Finite(g.v); }
  bool operator()(const CSkTextCircle& g) const
  {
    return Finite(g.c) && Finite(g.dRadius) && Finite(g.dTextHeight) && Finite(g.dWidthFactor) &&
           Finite(g.dAngle);
  }
  bool operator()(const CSkBreakMark& g) const
  {
    return Finite(g.p1) && Finite(g.p2) && Finite(g.dSize) && Finite(g.dHalfHeight);
  }
};

} // namespace

bool IsEntityFinite(const CSkedraEntity& entity)
{
  // The attributes are tested first, so a bad one skips the visit. The line type scale belongs
  // here because TransformEntity multiplies it on every scaling, and repeated scaling can overflow
  // it.
  return Finite(entity.attr.dLTScale) && Finite(entity.attr.dLineWeight) &&
         std::visit(FiniteVisitor{}, entity.geom);
}
