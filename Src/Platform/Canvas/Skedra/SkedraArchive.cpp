// CSkedraBase::Serialize: the canvas stream. Loading is defensive and goes into a fresh canvas that
// is swapped in only when the whole stream was read.
#include "Skedra/SkedraBase.h"

#include "Archive.h"
#include "Model/PictureHeader.h"

#include <algorithm>
#include <cmath>
#include <memory>

// clang-format off
// Canvas stream versions:
// 1  first layout: settings, layer table, block table, entities (WORD kind tag, attributes,
//    rescale mark, geometry); pictures as length-prefixed bytes
// clang-format on
namespace
{
constexpr LONG kSkedraStreamVersion = 1;
} // namespace

class CSkedraArchiver
{
public:
  explicit CSkedraArchiver(CArchive& ar) : m_ar(ar) {}

  void Store(const CSkedraBase& c);
  void Load(CSkedraBase& c);

private:
  // Loading helpers: every double must be finite, every enum known, every count fit the bytes left.
  double D()
  {
    double v = 0.0;
    m_ar >> v;
    if (!std::isfinite(v))
      m_ar.ThrowError(CArchiveException::badSchema, "canvas: a stored number is not finite");
    return v;
  }
  int I()
  {
    int v = 0;
    m_ar >> v;
    return v;
  }
  bool B()
  {
    BYTE v = 0;
    m_ar >> v;
    return v != 0;
  }
  CString S()
  {
    CString v;
    m_ar >> v;
    return v;
  }
  CDPoint P()
  {
    const double x = D();
    return CDPoint(x, D());
  }
  int Ranged(int lo, int hi, const char* what)
  {
    const int v = I();
    if (v < lo || v > hi)
    {
      CString detail;
      detail.Format("canvas: %s %d is not known", what, v);
      m_ar.ThrowError(CArchiveException::badSchema, detail);
    }
    return v;
  }
  LONG Count(std::size_t minBytes) { return m_ar.ReadObjectCount(minBytes); }

  void PutP(const CDPoint& p) { m_ar << p.x << p.y; }
  void PutB(bool b) { m_ar << static_cast<BYTE>(b ? 1 : 0); }

  void StoreLook(const CSkedraLook& l);
  CSkedraLook LoadLook();
  void StoreSettings(const CSkedraSettings& s);
  CSkedraSettings LoadSettings();
  void StoreSnap(const CSkDimSnap& s);
  CSkDimSnap LoadSnap();
  void StorePlace(const CSkPlacement& p);
  CSkPlacement LoadPlace();
  void StorePattern(const CSkedraHatchPattern& p);
  CSkedraHatchPattern LoadPattern();
  void StoreEntities(const std::vector<CSkedraEntity>& entities);
  std::vector<CSkedraEntity> LoadEntities();
  void StoreEntity(const CSkedraEntity& e);
  CSkedraEntity LoadEntity();
  // The geometry of one entity kind, after its tag and attributes.
  CSkPolyline LoadPolyline();
  CSkArc LoadArc();
  CSkCircle LoadCircle();
  CSkEllipse LoadEllipse();
  CSkSolid LoadSolid();
  CSkHatch LoadHatch();
  CSkText LoadText();
  CSkTerminator LoadTerminator();
  CSkInsert LoadInsert();
  CSkChain LoadChain();
  CSkLeader LoadLeader();
  CSkPicture LoadPicture();
  CSkTextCircle LoadTextCircle();
  CSkBreakMark LoadBreakMark();

  CArchive& m_ar;
};

void CSkedraArchiver::StoreLook(const CSkedraLook& l)
{
  m_ar << l.nEnvCode << l.strLayer << l.nColour << l.nLineType << l.dLineWeight;
  m_ar << l.text.strFontKey << l.text.dHeight << l.text.dWidthFactor;
  m_ar << static_cast<int>(l.dim.eTerminator) << l.dim.dTerminatorSize << l.dim.dTextGap << l.dim.dOvershoot
       << l.dim.dRowPitch;
}

CSkedraLook CSkedraArchiver::LoadLook()
{
  CSkedraLook l;
  l.nEnvCode = I();
  l.strLayer = S();
  l.nColour = I();
  l.nLineType = I();
  l.dLineWeight = D();
  l.text.strFontKey = S();
  l.text.dHeight = D();
  l.text.dWidthFactor = D();
  l.dim.eTerminator = static_cast<ESkedraTerminator>(Ranged(0, 3, "terminator kind"));
  l.dim.dTerminatorSize = D();
  l.dim.dTextGap = D();
  l.dim.dOvershoot = D();
  l.dim.dRowPitch = D();
  return l;
}

void CSkedraArchiver::StoreSettings(const CSkedraSettings& s)
{
  m_ar << s.dScaleDim << s.dLTScale;
  PutB(s.bLTScaleFixed);
  m_ar << s.dTextHeight;
  PutB(s.bTextHeightExplicit);
  m_ar << s.nTextAlignH << s.dTextWidthFactor << s.dTextAngle << s.nLineColour << s.nTextColour;
  StoreLook(s.look);
  m_ar << static_cast<int>(s.eDimSide) << s.dDimExtGap << s.dDimRowPitch << s.dDimVLen << s.dDimOblique;
  PutB(s.bCursorValid);
  PutP(s.cursorEnd);
  m_ar << static_cast<int>(s.eCursorSide) << s.nCursorRow;
}

CSkedraSettings CSkedraArchiver::LoadSettings()
{
  CSkedraSettings s;
  s.dScaleDim = D();
  s.dLTScale = D();
  s.bLTScaleFixed = B();
  s.dTextHeight = D();
  s.bTextHeightExplicit = B();
  s.nTextAlignH = Ranged(0, 2, "text alignment");
  s.dTextWidthFactor = D();
  s.dTextAngle = D();
  s.nLineColour = I();
  s.nTextColour = I();
  s.look = LoadLook();
  s.eDimSide = static_cast<ESkedraSide>(Ranged(0, 3, "dimension side"));
  s.dDimExtGap = D();
  s.dDimRowPitch = D();
  s.dDimVLen = D();
  s.dDimOblique = D();
  s.bCursorValid = B();
  s.cursorEnd = P();
  s.eCursorSide = static_cast<ESkedraSide>(Ranged(0, 3, "dimension side"));
  s.nCursorRow = I();
  return s;
}

void CSkedraArchiver::StoreSnap(const CSkDimSnap& s)
{
  m_ar << s.dScale << static_cast<int>(s.eTerminator) << s.dTerminatorSize << s.dTextGap << s.dOvershoot
       << s.dRowPitch << s.dExtGap << s.dVLen << s.dOblique << s.dTextHeight << s.dWidthFactor << s.strFont
       << s.nTextColour;
}

CSkDimSnap CSkedraArchiver::LoadSnap()
{
  CSkDimSnap s;
  s.dScale = D();
  s.eTerminator = static_cast<ESkedraTerminator>(Ranged(0, 3, "terminator kind"));
  s.dTerminatorSize = D();
  s.dTextGap = D();
  s.dOvershoot = D();
  s.dRowPitch = D();
  s.dExtGap = D();
  s.dVLen = D();
  s.dOblique = D();
  s.dTextHeight = D();
  s.dWidthFactor = D();
  s.strFont = S();
  s.nTextColour = I();
  return s;
}

void CSkedraArchiver::StorePlace(const CSkPlacement& p)
{
  m_ar << p.a << p.b << p.c << p.d << p.tx << p.ty << p.nTextSign << p.dTextOffset;
  PutB(p.bAlignSwap);
}

CSkPlacement CSkedraArchiver::LoadPlace()
{
  CSkPlacement p;
  p.a = D();
  p.b = D();
  p.c = D();
  p.d = D();
  p.tx = D();
  p.ty = D();
  p.nTextSign = I() < 0 ? -1 : 1;
  p.dTextOffset = D();
  p.bAlignSwap = B();
  return p;
}

void CSkedraArchiver::StorePattern(const CSkedraHatchPattern& p)
{
  m_ar << p.strName;
  PutB(p.bSolid);
  m_ar << static_cast<int>(p.lines.size());
  for (const CSkedraHatchLine& l : p.lines)
  {
    m_ar << l.dAngle << l.dOriginX << l.dOriginY << l.dShift << l.dSpacing
         << static_cast<int>(l.dashes.size());
    for (double d : l.dashes)
      m_ar << d;
  }
}

CSkedraHatchPattern CSkedraArchiver::LoadPattern()
{
  CSkedraHatchPattern p;
  p.strName = S();
  p.bSolid = B();
  const LONG lines = Count(44);
  for (LONG i = 0; i < lines; ++i)
  {
    CSkedraHatchLine l;
    l.dAngle = D();
    l.dOriginX = D();
    l.dOriginY = D();
    l.dShift = D();
    l.dSpacing = D();
    const LONG dashes = Count(8);
    for (LONG k = 0; k < dashes; ++k)
      l.dashes.push_back(D());
    p.lines.push_back(std::move(l));
  }
  return p;
}

namespace
{

// Kind-by-kind storing of the geometry fields.
struct StoreVisitor
{
  CArchive& ar;
  void P(const CDPoint& p) const { ar << p.x << p.y; }
  void B(bool b) const { ar << static_cast<BYTE>(b ? 1 : 0); }

  void operator()(const CSkLine& g) const
  {
    P(g.p1);
    P(g.p2);
  }
  void operator()(const CSkPolyline& g) const
  {
    B(g.bClosed);
    ar << static_cast<int>(g.vertices.size());
    for (const CSkPolyVertex& v : g.vertices)
    {
      P(v.p);
      ar << v.dStartWidth << v.dEndWidth;
    }
  }
  void operator()(const CSkArc& g) const
  {
    P(g.c);
    ar << g.r << g.dStart << g.dSweep;
  }
  void operator()(const CSkCircle& g) const
  {
    P(g.c);
    ar << g.r;
    B(g.bFilled);
  }
  void operator()(const CSkEllipse& g) const
  {
    P(g.c);
    P(g.major);
    ar << g.dRatio << g.dStart << g.dEnd;
  }
  void operator()(const CSkSolid& g) const
  {
    for (const CDPoint& p : g.p)
      P(p);
    ar << g.dParamA << g.dParamB;
  }
  void operator()(const CSkPoint& g) const { P(g.p); }
  void operator()(const CSkText& g) const
  {
    P(g.p);
    ar << g.strText << g.dHeight << g.dWidthFactor << g.dAngle << g.nAlignH << g.nAlignV << g.strFont;
  }
  void operator()(const CSkTerminator& g) const
  {
    P(g.p);
    ar << g.dAngle << g.dSize << static_cast<int>(g.eKind) << g.nChainId << g.nStep;
  }
  void operator()(const CSkInsert& g) const
  {
    ar << g.strBlock;
    P(g.p);
    ar << g.dScaleX << g.dScaleY << g.dAngle << static_cast<int>(g.attributes.size());
    for (const CSkAttribute& a : g.attributes)
      ar << a.strTag << a.strValue;
  }
  void operator()(const CSkPicture& g) const
  {
    P(g.origin);
    P(g.u);
    P(g.v);
    const std::vector<BYTE>& bytes = *g.bytes;
    ar << static_cast<UINT>(bytes.size());
    ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  void operator()(const CSkTextCircle& g) const
  {
    P(g.c);
    ar << g.strText << g.nKind << g.dRadius << g.dTextHeight << g.dWidthFactor << g.dAngle << g.strFont
       << g.nTextColour;
  }
  void operator()(const CSkBreakMark& g) const
  {
    P(g.p1);
    P(g.p2);
    ar << g.nKind << g.dSize << g.dHalfHeight << g.nSense;
  }
  // Hatches, chains and leaders need the archiver's helpers.
  template <class T> void operator()(const T&) const {}
};

} // namespace

void CSkedraArchiver::StoreEntity(const CSkedraEntity& e)
{
  m_ar << static_cast<WORD>(e.GetKind());
  const CSkedraAttr& a = e.attr;
  m_ar << a.nEnvCode << a.strLayer << a.nColour << a.nLineType << a.dLineWeight << a.dLTScale;
  PutB(e.bRescaled);
  if (const CSkHatch* h = e.As<CSkHatch>())
  {
    m_ar << h->strPattern << h->dScale << h->dDimScale << static_cast<int>(h->loops.size());
    for (const auto& loop : h->loops)
    {
      m_ar << static_cast<int>(loop.size());
      for (const CDPoint& p : loop)
        PutP(p);
    }
    PutB(h->ownPattern.has_value());
    if (h->ownPattern)
      StorePattern(*h->ownPattern);
  }
  else if (const CSkChain* c = e.As<CSkChain>())
  {
    m_ar << c->nId;
    PutP(c->start);
    m_ar << static_cast<int>(c->eSide) << c->nRow << c->strTitle << c->nTitleFlag;
    StoreSnap(c->style);
    StorePlace(c->place);
    m_ar << static_cast<int>(c->steps.size());
    for (const CSkChainStep& s : c->steps)
      m_ar << s.dLength << s.nRow << static_cast<int>(s.eKind) << s.strUpper << s.strLower << s.nCode;
  }
  else if (const CSkLeader* l = e.As<CSkLeader>())
  {
    PutP(l->p);
    m_ar << l->dRise << l->dShelf << l->nCode << l->strUpper << l->strLower;
    StoreSnap(l->style);
    StorePlace(l->place);
  }
  else
    std::visit(StoreVisitor{m_ar}, e.geom);
}

CSkPolyline CSkedraArchiver::LoadPolyline()
{
  CSkPolyline g;
  g.bClosed = B();
  const LONG n = Count(32);
  for (LONG i = 0; i < n; ++i)
  {
    CSkPolyVertex v;
    v.p = P();
    v.dStartWidth = D();
    v.dEndWidth = D();
    g.vertices.push_back(v);
  }
  return g;
}

CSkArc CSkedraArchiver::LoadArc()
{
  CSkArc g;
  g.c = P();
  g.r = D();
  g.dStart = D();
  g.dSweep = D();
  return g;
}

CSkCircle CSkedraArchiver::LoadCircle()
{
  CSkCircle g;
  g.c = P();
  g.r = D();
  g.bFilled = B();
  return g;
}

CSkEllipse CSkedraArchiver::LoadEllipse()
{
  CSkEllipse g;
  g.c = P();
  g.major = P();
  g.dRatio = D();
  g.dStart = D();
  g.dEnd = D();
  return g;
}

CSkSolid CSkedraArchiver::LoadSolid()
{
  CSkSolid g;
  for (CDPoint& p : g.p)
    p = P();
  g.dParamA = D();
  g.dParamB = D();
  return g;
}

CSkHatch CSkedraArchiver::LoadHatch()
{
  CSkHatch g;
  g.strPattern = S();
  g.dScale = D();
  g.dDimScale = D();
  const LONG loops = Count(4);
  for (LONG i = 0; i < loops; ++i)
  {
    std::vector<CDPoint> loop;
    const LONG n = Count(16);
    for (LONG k = 0; k < n; ++k)
      loop.push_back(P());
    g.loops.push_back(std::move(loop));
  }
  if (B())
    g.ownPattern = LoadPattern();
  return g;
}

CSkText CSkedraArchiver::LoadText()
{
  CSkText g;
  g.p = P();
  g.strText = S();
  g.dHeight = D();
  g.dWidthFactor = D();
  g.dAngle = D();
  g.nAlignH = Ranged(0, 2, "text alignment");
  g.nAlignV = Ranged(0, 3, "vertical text alignment");
  g.strFont = S();
  return g;
}

CSkTerminator CSkedraArchiver::LoadTerminator()
{
  CSkTerminator g;
  g.p = P();
  g.dAngle = D();
  g.dSize = D();
  g.eKind = static_cast<ESkedraTerminator>(Ranged(0, 3, "terminator kind"));
  g.nChainId = I();
  g.nStep = I();
  return g;
}

CSkInsert CSkedraArchiver::LoadInsert()
{
  CSkInsert g;
  g.strBlock = S();
  g.p = P();
  g.dScaleX = D();
  g.dScaleY = D();
  g.dAngle = D();
  const LONG n = Count(2);
  for (LONG i = 0; i < n; ++i)
  {
    CSkAttribute a;
    a.strTag = S();
    a.strValue = S();
    g.attributes.push_back(std::move(a));
  }
  return g;
}

CSkChain CSkedraArchiver::LoadChain()
{
  CSkChain g;
  g.nId = I();
  g.start = P();
  g.eSide = static_cast<ESkedraSide>(Ranged(0, 3, "dimension side"));
  g.nRow = I();
  g.strTitle = S();
  g.nTitleFlag = I();
  g.style = LoadSnap();
  g.place = LoadPlace();
  const LONG n = Count(22);
  for (LONG i = 0; i < n; ++i)
  {
    CSkChainStep s;
    s.dLength = D();
    s.nRow = I();
    s.eKind = static_cast<ESkedraStepKind>(Ranged(0, 3, "dimension step kind"));
    s.strUpper = S();
    s.strLower = S();
    s.nCode = I();
    g.steps.push_back(std::move(s));
  }
  return g;
}

CSkLeader CSkedraArchiver::LoadLeader()
{
  CSkLeader g;
  g.p = P();
  g.dRise = D();
  g.dShelf = D();
  g.nCode = I();
  g.strUpper = S();
  g.strLower = S();
  g.style = LoadSnap();
  g.place = LoadPlace();
  return g;
}

CSkPicture CSkedraArchiver::LoadPicture()
{
  CSkPicture g;
  g.origin = P();
  g.u = P();
  g.v = P();
  UINT size = 0;
  m_ar >> size;
  if (size > m_ar.GetBytesLeft())
    m_ar.ThrowError(CArchiveException::endOfFile, "canvas: picture larger than the bytes left");
  auto bytes = std::make_shared<std::vector<BYTE>>(size);
  if (m_ar.Read(bytes->data(), size) != size)
    m_ar.ThrowError(CArchiveException::endOfFile, "canvas: picture truncated");
  CSkedraPictureInfo info;
  if (!ReadPictureInfo(*bytes, info))
    m_ar.ThrowError(CArchiveException::badSchema, "canvas: stored picture is not a PNG or JPEG");
  g.bytes = std::move(bytes);
  g.nFormat = info.nFormat;
  g.nPixelWidth = info.nWidth;
  g.nPixelHeight = info.nHeight;
  return g;
}

CSkTextCircle CSkedraArchiver::LoadTextCircle()
{
  CSkTextCircle g;
  g.c = P();
  g.strText = S();
  g.nKind = I();
  g.dRadius = D();
  g.dTextHeight = D();
  g.dWidthFactor = D();
  g.dAngle = D();
  g.strFont = S();
  g.nTextColour = I();
  return g;
}

CSkBreakMark CSkedraArchiver::LoadBreakMark()
{
  CSkBreakMark g;
  g.p1 = P();
  g.p2 = P();
  g.nKind = I();
  g.dSize = D();
  g.dHalfHeight = D();
  g.nSense = I() < 0 ? -1 : 1;
  return g;
}

CSkedraEntity CSkedraArchiver::LoadEntity()
{
  WORD tag = 0;
  m_ar >> tag;
  if (tag < static_cast<WORD>(ESkedraKind::Line) || tag > static_cast<WORD>(ESkedraKind::BreakMark))
  {
    CString detail;
    detail.Format("canvas: unknown entity kind %u", static_cast<unsigned>(tag));
    m_ar.ThrowError(CArchiveException::badSchema, detail);
  }
  CSkedraEntity e;
  e.attr.nEnvCode = I();
  e.attr.strLayer = S();
  e.attr.nColour = I();
  e.attr.nLineType = I();
  e.attr.dLineWeight = D();
  e.attr.dLTScale = D();
  e.bRescaled = B();
  switch (static_cast<ESkedraKind>(tag))
  {
  case ESkedraKind::Line:
  {
    const CDPoint p1 = P();
    e.geom = CSkLine{p1, P()};
    break;
  }
  case ESkedraKind::Polyline:
    e.geom = LoadPolyline();
    break;
  case ESkedraKind::Arc:
    e.geom = LoadArc();
    break;
  case ESkedraKind::Circle:
    e.geom = LoadCircle();
    break;
  case ESkedraKind::Ellipse:
    e.geom = LoadEllipse();
    break;
  case ESkedraKind::Solid:
    e.geom = LoadSolid();
    break;
  case ESkedraKind::Hatch:
    e.geom = LoadHatch();
    break;
  case ESkedraKind::Point:
    e.geom = CSkPoint{P()};
    break;
  case ESkedraKind::Text:
    e.geom = LoadText();
    break;
  case ESkedraKind::Terminator:
    e.geom = LoadTerminator();
    break;
  case ESkedraKind::Insert:
    e.geom = LoadInsert();
    break;
  case ESkedraKind::Chain:
    e.geom = LoadChain();
    break;
  case ESkedraKind::Leader:
    e.geom = LoadLeader();
    break;
  case ESkedraKind::Picture:
    e.geom = LoadPicture();
    break;
  case ESkedraKind::TextCircle:
    e.geom = LoadTextCircle();
    break;
  case ESkedraKind::BreakMark:
    e.geom = LoadBreakMark();
    break;
  }
  return e;
}

void CSkedraArchiver::StoreEntities(const std::vector<CSkedraEntity>& entities)
{
  m_ar << static_cast<int>(entities.size());
  for (const CSkedraEntity& e : entities)
    StoreEntity(e);
}

std::vector<CSkedraEntity> CSkedraArchiver::LoadEntities()
{
  // The smallest entity: a tag, the attributes and an empty polyline (its flag and vertex count).
  const LONG n = Count(2 + 4 + 1 + 4 + 4 + 8 + 8 + 1 + 1 + 4);
  std::vector<CSkedraEntity> entities;
  entities.reserve(static_cast<std::size_t>(n));
  for (LONG i = 0; i < n; ++i)
    entities.push_back(LoadEntity());
  return entities;
}

void CSkedraArchiver::Store(const CSkedraBase& c)
{
  m_ar << kSkedraStreamVersion;
  StoreSettings(c.m_settings);
  m_ar << c.m_nDropped << c.m_nNextChainId;
  m_ar << static_cast<int>(c.m_pLayers->size());
  for (const CSkedraLayerDef& l : *c.m_pLayers)
    m_ar << l.strName << l.nColour << l.nLineType << l.dLineWeight;
  m_ar << c.m_blocks.GetCount();
  for (int i = 0; i < c.m_blocks.GetCount(); ++i)
  {
    const CSkedraBlockDef& b = c.m_blocks.GetAt(i);
    m_ar << b.strName;
    PutP(b.base);
    m_ar << b.strXrefPath << static_cast<int>(b.attributes.size());
    for (const CSkedraAttributeDef& a : b.attributes)
    {
      m_ar << a.strTag << a.strPrompt << a.strDefault;
      PutP(a.p);
      m_ar << a.dHeight << a.dWidthFactor << a.dAngle << a.nAlignH << a.nAlignV << a.strFont;
      m_ar << a.attr.nEnvCode << a.attr.strLayer << a.attr.nColour << a.attr.nLineType << a.attr.dLineWeight
           << a.attr.dLTScale;
    }
    StoreEntities(b.entities);
  }
  StoreEntities(c.m_entities);
}

void CSkedraArchiver::Load(CSkedraBase& c)
{
  LONG version = 0;
  m_ar >> version;
  CheckStoredVersion(m_ar, version, kSkedraStreamVersion, "CSkedraBase");
  if (version < 1)
    m_ar.ThrowError(CArchiveException::badSchema, "canvas: stream version 0 is not a canvas layout");
  c.m_settings = LoadSettings();
  c.m_nDropped = I();
  c.m_nNextChainId = I();
  const LONG layers = Count(1 + 4 + 4 + 8); // an empty name, colour, line type, weight
  auto loaded = std::make_shared<std::vector<CSkedraLayerDef>>(*c.m_pLayers);
  for (LONG i = 0; i < layers; ++i)
  {
    CSkedraLayerDef l;
    l.strName = S();
    l.nColour = I();
    l.nLineType = I();
    l.dLineWeight = D();
    if (std::any_of(loaded->begin(), loaded->end(),
                    [&](const CSkedraLayerDef& held) { return held.strName.CompareNoCase(l.strName) == 0; }))
      c.m_bLayerNamesUnique = false;
    loaded->push_back(std::move(l));
  }
  c.m_pLayers = std::move(loaded);
  const LONG blocks = Count(1 + 16 + 1 + 4 + 4); // empty name and path, base, no attributes or entities
  for (LONG i = 0; i < blocks; ++i)
  {
    CSkedraBlockDef b;
    b.strName = S();
    b.base = P();
    b.strXrefPath = S();
    const LONG attributes = Count(80);
    for (LONG k = 0; k < attributes; ++k)
    {
      CSkedraAttributeDef a;
      a.strTag = S();
      a.strPrompt = S();
      a.strDefault = S();
      a.p = P();
      a.dHeight = D();
      a.dWidthFactor = D();
      a.dAngle = D();
      a.nAlignH = Ranged(0, 2, "text alignment");
      a.nAlignV = Ranged(0, 3, "vertical text alignment");
      a.strFont = S();
      a.attr.nEnvCode = I();
      a.attr.strLayer = S();
      a.attr.nColour = I();
      a.attr.nLineType = I();
      a.attr.dLineWeight = D();
      a.attr.dLTScale = D();
      b.attributes.push_back(std::move(a));
    }
    b.entities = LoadEntities();
    c.m_blocks.Add(std::make_shared<const CSkedraBlockDef>(std::move(b)));
  }
  for (int i = 0; i < c.m_blocks.GetCount(); ++i)
  {
    const int depth = c.m_blocks.GetNestingDepth(c.m_blocks.GetAt(i).strName);
    if (depth < 0)
      m_ar.ThrowError(CArchiveException::badSchema, "canvas: block definitions insert each other in a cycle");
    if (depth > kSkedraMaxBlockDepth)
      m_ar.ThrowError(CArchiveException::badSchema, "canvas: block definitions nest deeper than 16 levels");
  }
  c.m_entities = LoadEntities();
}

void CSkedraBase::Serialize(CArchive& ar)
{
  CSkedraArchiver archiver(ar);
  if (ar.IsStoring())
  {
    archiver.Store(*this);
    return;
  }
  CSkedraBase fresh;
  archiver.Load(fresh);
  *this = fresh;
  m_nDropped = fresh.m_nDropped;
  m_nNextChainId = fresh.m_nNextChainId;
}
