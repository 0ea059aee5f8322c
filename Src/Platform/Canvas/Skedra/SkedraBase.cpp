// CSkedraBase: composition (copy, append, merge, clear) and the current state of the canvas.
#include "Skedra/SkedraBase.h"

#include "Model/TextMetrics.h"

#include <algorithm>
#include <cmath>

CSkedraBase::CSkedraBase(const CSkedraBase& other) : CObject(other)
{
  CopyFrom(other);
}

CSkedraBase& CSkedraBase::operator=(const CSkedraBase& other)
{
  if (this != &other)
    CopyFrom(other);
  return *this;
}

void CSkedraBase::CopyFrom(const CSkedraBase& other)
{
  m_entities = other.m_entities;
  m_blocks = other.m_blocks;
  m_pLayers = other.m_pLayers;
  m_bLayerNamesUnique = other.m_bLayerNamesUnique;
  m_settings = other.m_settings;
  m_nDropped = other.m_nDropped;
  m_nNextChainId = other.m_nNextChainId;
  m_nOpenPolyline = -1;
  m_bPolyStarted = false;
  m_nOpenChain = -1;
  Changed();
}

void CSkedraBase::InheritFrom(const CSkedraBase& parent)
{
  m_settings = parent.m_settings;
  m_pLayers = parent.m_pLayers;
  m_bLayerNamesUnique = parent.m_bLayerNamesUnique;
  m_blocks = parent.m_blocks;
}

namespace
{

// Chains coming from another canvas get fresh ids here, so the ids of one canvas stay unique.
void Renumber(CSkedraEntity& e, LONG& nextId)
{
  if (CSkChain* chain = e.As<CSkChain>())
    chain->nId = nextId++;
}

// Figures draw on many small pieces: room for a few entities at once spares the first doublings.
void ReserveFirst(std::vector<CSkedraEntity>& entities)
{
  if (entities.capacity() == 0)
    entities.reserve(16);
}

// Whether adding the other table's definitions leaves every name of the table as it resolves now:
// each of them is already here, the same definition.
bool AddsNothingNew(const CSkedraBlockTable& table, const CSkedraBlockTable& other)
{
  for (int i = 0; i < other.GetCount(); ++i)
    if (table.Find(other.GetAt(i).strName) != &other.GetAt(i))
      return false;
  return true;
}

} // namespace

CSkedraBase& CSkedraBase::operator+=(const CSkedraBase& other)
{
  const std::vector<CSkedraEntity> copy = other.m_entities; // other may be this canvas
  m_entities.reserve(m_entities.size() + copy.size());
  for (const CSkedraEntity& e : copy)
  {
    m_entities.push_back(e);
    Renumber(m_entities.back(), m_nNextChainId);
  }
  m_blocks.AddAll(other.m_blocks);
  const auto layers = other.m_pLayers; // other may be this canvas
  for (const CSkedraLayerDef& layer : *layers)
    AddLayer(layer);
  Changed();
  return *this;
}

CSkedraBase& CSkedraBase::operator<<(CSkedraBase& child)
{
  if (&child == this)
    return *this;
  // A clean extent stays clean: the union with the child's own extent is the extent of the merged
  // entities. Not with inserts, which could resolve to this canvas's block of the same name, nor
  // with the child's own definitions, which could replace those this canvas's inserts draw.
  const bool bKeepExtent =
      !m_bExtentDirty &&
      std::none_of(child.m_entities.begin(), child.m_entities.end(),
                   [](const CSkedraEntity& e) { return e.GetKind() == ESkedraKind::Insert; }) &&
      AddsNothingNew(m_blocks, child.m_blocks);
  if (bKeepExtent)
    m_extent.Add(child.GetExtent());
  if (m_entities.empty())
  {
    // Most merges go into a piece that holds nothing yet: it takes the child's list whole.
    m_entities.swap(child.m_entities);
    for (CSkedraEntity& e : m_entities)
      Renumber(e, m_nNextChainId);
  }
  else
  {
    // Grown geometrically: a page merges many small pieces one after the other.
    const std::size_t needed = m_entities.size() + child.m_entities.size();
    if (needed > m_entities.capacity())
      m_entities.reserve(std::max(needed, 2 * m_entities.capacity()));
    for (CSkedraEntity& e : child.m_entities)
    {
      m_entities.push_back(std::move(e));
      Renumber(m_entities.back(), m_nNextChainId);
    }
  }
  m_blocks.AddAll(child.m_blocks);
  // A child mostly holds this canvas's layers at the same places: with unique names, the one at the
  // same place is the one AddLayer would find, and an equal one there changes nothing.
  const std::vector<CSkedraLayerDef>& layers = *m_pLayers;
  const std::vector<CSkedraLayerDef>& childLayers = *child.m_pLayers;
  if (!m_bLayerNamesUnique || &childLayers != &layers)
    for (std::size_t i = 0; i < childLayers.size(); ++i)
      if (!m_bLayerNamesUnique || i >= m_pLayers->size() || !((*m_pLayers)[i] == childLayers[i]))
        AddLayer(childLayers[i]);
  m_nDropped += child.m_nDropped;
  child.m_nDropped = 0;
  child.m_entities.clear();
  child.m_nOpenPolyline = -1;
  child.m_bPolyStarted = false;
  child.m_nOpenChain = -1;
  child.Changed();
  if (!bKeepExtent)
    Changed();
  return *this;
}

void CSkedraBase::ClearEtt(int, int)
{
  m_entities.clear();
  m_nOpenPolyline = -1;
  m_bPolyStarted = false;
  m_nOpenChain = -1;
  Changed();
}

void CSkedraBase::SetCWnd(void*) {}

void CSkedraBase::ZoomAll() {}

double CSkedraBase::SetScaleDim(double scale)
{
  const double previous = m_settings.dScaleDim;
  if (std::isfinite(scale) && scale >= 0.0)
    m_settings.dScaleDim = scale;
  return previous;
}

void CSkedraBase::SetLTScale(double scale)
{
  if (!std::isfinite(scale) || scale < 0.0)
    return;
  m_settings.dLTScale = scale;
  m_settings.bLTScaleFixed = true;
}

void CSkedraBase::SetDimVLen(double length)
{
  if (std::isfinite(length) && length >= 0.0)
    m_settings.dDimVLen = length;
}

void CSkedraBase::SetDimExo(double gap)
{
  if (std::isfinite(gap) && gap >= 0.0)
    m_settings.dDimExtGap = gap;
}

void CSkedraBase::SetDimRowPitch(double pitch)
{
  if (std::isfinite(pitch) && pitch >= 0.0)
    m_settings.dDimRowPitch = pitch;
}

void CSkedraBase::SetDimObq(double degrees)
{
  if (std::isfinite(degrees))
    m_settings.dDimOblique = degrees;
}

void CSkedraBase::SetDirection(const CString& side)
{
  CString s(side);
  s.Trim();
  if (s.CompareNoCase("TOP") == 0)
    m_settings.eDimSide = ESkedraSide::Top;
  else if (s.CompareNoCase("BOTTOM") == 0)
    m_settings.eDimSide = ESkedraSide::Bottom;
  else if (s.CompareNoCase("LEFT") == 0)
    m_settings.eDimSide = ESkedraSide::Left;
  else if (s.CompareNoCase("RIGHT") == 0)
    m_settings.eDimSide = ESkedraSide::Right;
}

void CSkedraBase::SetTextHeight(double height)
{
  if (!std::isfinite(height) || height < 0.0)
    return;
  m_settings.dTextHeight = height;
  m_settings.bTextHeightExplicit = true;
}

void CSkedraBase::UseEnvTextHeight()
{
  m_settings.bTextHeightExplicit = false;
  m_settings.dTextHeight = m_settings.look.text.dHeight;
}

double CSkedraBase::GetTextHeight(int nInDrawingUnits) const
{
  return nInDrawingUnits == 0 ? m_settings.dTextHeight : m_settings.dTextHeight * m_settings.dScaleDim;
}

double CSkedraBase::GetTextWidth(const CString& text, LONG) const
{
  return CSkedraTextMetrics().GetWidth(text, GetTextHeight(1), m_settings.dTextWidthFactor);
}

void CSkedraBase::SetTextAlignHorz(int align)
{
  if (align >= 0 && align <= 2)
    m_settings.nTextAlignH = align;
}

void CSkedraBase::SetTextWidthFactor(double factor)
{
  if (std::isfinite(factor) && factor > 0.0)
    m_settings.dTextWidthFactor = factor;
}

void CSkedraBase::SetTextAngle(double degrees)
{
  if (std::isfinite(degrees))
    m_settings.dTextAngle = degrees;
}

int CSkedraBase::SetLineColor(int colour)
{
  const int previous = m_settings.nLineColour;
  m_settings.nLineColour = colour < 0 ? -1 : colour;
  return previous;
}

int CSkedraBase::SetTextColor(int colour)
{
  const int previous = m_settings.nTextColour;
  m_settings.nTextColour = colour < 0 ? -1 : colour;
  return previous;
}

void CSkedraBase::SetLook(const CSkedraLook& look)
{
  m_settings.look = look;
  if (!m_settings.bTextHeightExplicit)
    m_settings.dTextHeight = look.text.dHeight;
  m_settings.dTextWidthFactor = look.text.dWidthFactor;
  m_settings.dDimRowPitch = look.dim.dRowPitch;
}

const std::shared_ptr<std::vector<CSkedraLayerDef>>& CSkedraBase::NoLayers()
{
  static const auto none = std::make_shared<std::vector<CSkedraLayerDef>>();
  return none;
}

std::vector<CSkedraLayerDef>& CSkedraBase::OwnLayers()
{
  if (m_pLayers.use_count() != 1)
    m_pLayers = std::make_shared<std::vector<CSkedraLayerDef>>(*m_pLayers);
  return *m_pLayers;
}

void CSkedraBase::AddLayer(const CSkedraLayerDef& layer)
{
  // Names that differ in length never match (the comparison folds ASCII letters only); merges add
  // every layer of the child, mostly ones this canvas already holds unchanged.
  const std::vector<CSkedraLayerDef>& layers = *m_pLayers;
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].strName.GetLength() == layer.strName.GetLength() &&
        layers[i].strName.CompareNoCase(layer.strName) == 0)
    {
      if (!(layers[i] == layer))
        OwnLayers()[i] = layer;
      return;
    }
  OwnLayers().push_back(layer);
}

const CSkedraLayerDef* CSkedraBase::FindLayer(const CString& name) const
{
  for (const CSkedraLayerDef& layer : *m_pLayers)
    if (layer.strName.CompareNoCase(name) == 0)
      return &layer;
  return nullptr;
}

CSkedraAttr CSkedraBase::MakeAttr(bool text, int lineType) const
{
  CSkedraAttr attr;
  FillAttr(attr, text, lineType);
  return attr;
}

void CSkedraBase::FillAttr(CSkedraAttr& attr, bool text, int lineType) const
{
  const CSkedraLook& look = m_settings.look;
  attr.nEnvCode = look.nEnvCode;
  attr.strLayer = look.strLayer;
  const int overrideColour = text ? m_settings.nTextColour : m_settings.nLineColour;
  attr.nColour = overrideColour >= 0 ? overrideColour : look.nColour;
  attr.nLineType = lineType >= 0 ? lineType : look.nLineType;
  attr.dLineWeight = look.dLineWeight;
  attr.dLTScale = m_settings.GetEffectiveLTScale();
}

CSkDimSnap CSkedraBase::MakeDimSnap() const
{
  const CSkedraSettings& st = m_settings;
  CSkDimSnap snap;
  snap.dScale = st.dScaleDim;
  snap.eTerminator = st.look.dim.eTerminator;
  snap.dTerminatorSize = st.look.dim.dTerminatorSize;
  snap.dTextGap = st.look.dim.dTextGap;
  snap.dOvershoot = st.look.dim.dOvershoot;
  snap.dRowPitch = st.dDimRowPitch;
  snap.dExtGap = st.dDimExtGap;
  snap.dVLen = st.dDimVLen;
  snap.dOblique = st.dDimOblique;
  snap.dTextHeight = st.dTextHeight;
  snap.dWidthFactor = st.dTextWidthFactor;
  snap.strFont = st.look.text.strFontKey;
  snap.nTextColour = st.nTextColour >= 0 ? st.nTextColour : st.look.nColour;
  return snap;
}

void CSkedraBase::AddEntity(CSkedraEntity entity)
{
  if (!IsEntityFinite(entity))
  {
    ++m_nDropped;
    return;
  }
  ReserveFirst(m_entities);
  m_entities.push_back(std::move(entity));
  Appended();
}

void CSkedraBase::AddPrimitive(CSkGeometry geometry, bool text, int lineType)
{
  // Built in its place (the record is large): the guard of AddEntity, then taken back when it fails.
  ReserveFirst(m_entities);
  CSkedraEntity& entity = m_entities.emplace_back();
  FillAttr(entity.attr, text, lineType);
  entity.geom = std::move(geometry);
  if (!IsEntityFinite(entity))
  {
    m_entities.pop_back();
    ++m_nDropped;
    return;
  }
  Appended();
}

void CSkedraBase::Appended()
{
  // An insert is left to the next full pass: InsertBlock hands it out to be changed in place.
  const CSkedraEntity& e = m_entities.back();
  if (m_bExtentDirty || e.GetKind() == ESkedraKind::Insert)
    Changed();
  else
    AddEntityExtent(e, m_blocks, m_extent);
}
