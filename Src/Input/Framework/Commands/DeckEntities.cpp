// The deck entities: their members found through the site's decks, their geometry rebuilt from
// them, their solids for the 3-D view.
#include "Commands/DeckEntities.h"

#include "Commands/GroutingEntity.h"
#include "Commands/InstrumentEntity.h"
#include "Commands/WallEntities.h"

#include "Command/MemberEttKinds.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "VxEntityFactory.h"
#include "VxRenderData.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <memory>

namespace
{

// The deck of the entity's deck key when it holds the member, else the first deck of the site
// that does; null without site or such deck.
template <class Lookup> CKsarLinning* FindDeckHolding(const CSmartMemberEntity& ett, Lookup holds)
{
  // The holds test is a member lookup whose pointer counts as true when found. Callers repeat the
  // same lookup on the deck returned here to get the member itself.
  const CKsarObj* pSite = GetEntitySite(ett);
  if (!pSite)
    return nullptr;
  // The deck key is only a shortcut: when it is empty or names a deck without the member, the
  // search below still finds the right one.
  if (CKsarLinning* pDeck = pSite->GetLining(ett.GetKeyLinning()); pDeck && holds(*pDeck))
    return pDeck;
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
    if (holds(deck))
      return &deck;
  return nullptr;
}

// The outline of a catalogue section by its name and rolled-section type; empty without it.
CSectionOutline BeamOutline(const CDBMatBeam* pBeam)
{
  return pBeam ? GetSectionOutline(pBeam->m_strName, static_cast<ESectionFamily>(pBeam->m_nType))
               : CSectionOutline{};
}

// A centred w x h rectangle (m); empty unless both are positive.
CSectionOutline RectangleOutline(double w, double h)
{
  // Written as negated comparisons so that NaN is turned away too.
  if (!(w > 0.0) || !(h > 0.0))
    return {};
  // The corners run counter-clockwise around the origin: 2 by 1 gives (-1, -0.5), (1, -0.5), (1,
  // 0.5), (-1, 0.5).
  return {{CDPoint(-w / 2, -h / 2), CDPoint(w / 2, -h / 2), CDPoint(w / 2, h / 2), CDPoint(-w / 2, h / 2)}};
}

const CVector kUp(0.0, 0.0, 1.0);

// A closed outline (its first point may be repeated at the end) as a slab of kDeckSlabThick below
// its highest point; fewer than three points as their line.
void AddDeckSlab(CVxRenderData& data, const CVectorArray& outline, const CVector& vColor)
{
  data.Clear();
  data.m_vColor = vColor;
  // The repeated closing point is not counted, so a square stored as five points is handled as
  // four corners and has no zero-length side.
  INT_PTR n = outline.GetSize();
  if (n >= 2 && (outline.GetAt(n - 1) - outline.GetAt(0)).GetLength() < 1e-9)
    --n;
  if (n < 3)
  {
    data.AddStrip(outline);
    return;
  }
  CSectionLoop plan;
  // The highest point sets the top for the whole slab, so it is drawn flat: an outline between
  // 10.0 and 10.2 gets its top at 10.2 all over.
  double z = outline.GetAt(0).z;
  for (INT_PTR i = 0; i < n; ++i)
  {
    plan.emplace_back(outline.GetAt(i).x, outline.GetAt(i).y);
    z = std::max(z, outline.GetAt(i).z);
  }
  // A vertical sweep with y as the up vector keeps the plan's x and y.
  AddSweptOutline(data, {plan}, CVector(0.0, 0.0, z - kDeckSlabThick), CVector(0.0, 0.0, z),
                  CVector(0.0, 1.0, 0.0));
  // If the sweep gives no solid, the outline is drawn instead, so the deck does not vanish from
  // the view.
  if (data.IsEmpty())
    data.AddStrip(outline, TRUE);
}

// A section swept between the ends, their line without a section.
void AddSweptBeam(CVxRenderData& data, const CSectionOutline& outline, const CVector& vStt,
                  const CVector& vEnd, const CVector& vUp, const CVector& vColor)
{
  // Cleared first, so that IsEmpty() below speaks for this sweep alone. An empty section therefore
  // shows up as a plain line.
  data.Clear();
  data.m_vColor = vColor;
  AddSweptOutline(data, outline, vStt, vEnd, vUp);
  if (data.IsEmpty())
    data.AddLine(vStt, vEnd);
}

template <class T> void RegisterEntityClass()
{
  // A temporary object is made just to read the class name, which becomes the key for the factory;
  // T needs a default constructor for both.
  RegisterVxItemClass(T().GetRuntimeClassName(), [] { return std::make_unique<T>(); });
}

} // namespace

// Ties the name of each class to its factory, so it has to run before items of these classes are
// made by name. A new deck entity class needs its line here.
void RegisterDeckAndSiteEntityClasses()
{
  RegisterEntityClass<CSmartBeamGrouting>();
  RegisterEntityClass<CSmartPieceInstrument>();
  RegisterEntityClass<CSmartPieceRegularLinning>();
  RegisterEntityClass<CSmartBeamBearing>();
  RegisterEntityClass<CSmartBeamMainGirder>();
  RegisterEntityClass<CSmartBeamLinningBoard>();
  RegisterEntityClass<CSmartBeamLMidPile>();
  RegisterEntityClass<CSmartBeamGirderBracing>();
  RegisterEntityClass<CSmartBeamPieceBracket>();
  RegisterEntityClass<CSmartPieceUserLinning>();
}

// ---- the deck zone -------------------------------------------------------------------------------

CSmartPieceRegularLinning::CSmartPieceRegularLinning() : CSmartMemberEntity(kEttKindDeckZone) {}

// The zone's data key is itself a deck key, so the deck is fetched directly, without the search
// the other deck entities need.
CKsarLinning* CSmartPieceRegularLinning::GetLinning() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetLining(GetKeyData()) : nullptr;
}

// Copies what drawing needs out of the deck, so GetRenderData works from the entity alone. A
// change to the deck shows only after another Make().
BOOL CSmartPieceRegularLinning::Make()
{
  CKsarLinning* pDeck = GetLinning();
  // Set before the null test, so an entity whose deck is gone does not hold on to the old pointer.
  // The other Make() methods here keep the same order.
  SetSyncData(pDeck);
  if (!pDeck)
    return FALSE;
  // The deck stands as its own deck key.
  SetKeyLinning(pDeck->GetKey());
  SetLtName(pDeck->GetLinningName());
  m_arrOutline = pDeck->GetOutline3D();
  Invalidate();
  return TRUE;
}

void CSmartPieceRegularLinning::GetRenderData(CVxRenderData& data) const
{
  AddDeckSlab(data, m_arrOutline, GetDrawColor());
}

// ---- bearing beams -----------------------------------------------------------------------------

CSmartBeamBearing::CSmartBeamBearing() : CSmartMemberEntity(kEttKindBearingBeam)
{
  SetSmartBeam(TRUE);
}

// Finds the deck that holds the beam, then asks it for the beam. The lambda may hold the key by
// reference because it runs only during the search.
CKsarBearingBeam* CSmartBeamBearing::GetBearingBeam() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetBearing(strKey); });
  return pDeck ? pDeck->GetBearing(strKey) : nullptr;
}

BOOL CSmartBeamBearing::Make()
{
  CKsarBearingBeam* pBeam = GetBearingBeam();
  SetSyncData(pBeam);
  if (!pBeam)
    return FALSE;
  SetLtName(pBeam->GetName());
  // Emptied first, or each rebuild would add the same lines again.
  m_lines.clear();
  m_lines.emplace_back(pBeam->GetLine1Stt(), pBeam->GetLine1End());
  // A double beam whose second line has no length yet is treated as a single one.
  if (pBeam->IsDouble() && (pBeam->GetLine2End() - pBeam->GetLine2Stt()).GetLength() > 0.0)
    m_lines.emplace_back(pBeam->GetLine2Stt(), pBeam->GetLine2End());
  // The first line is present in any case, so front() is valid. The entity's position follows that
  // line alone, even for a double beam.
  SetPosition(m_lines.front().first, m_lines.front().second);
  // The outline is looked up by name as an H shape, while the depth comes from the section record;
  // without that record the depth is 0 and the beam is drawn centred on its line.
  m_outline = GetSectionOutline(pBeam->GetStrBeamType(), ESectionFamily::HShape);
  const CDBMatBeam* pSection = pBeam->GetBeam();
  m_dDepth = pSection ? pSection->m_dH * kMPerMm : 0.0;
  Invalidate();
  return TRUE;
}

void CSmartBeamBearing::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // A bearing line is the level the girders stand on (their axes half their depth above it): the
  // beam hangs below it, its top on the line.
  const CVector vDown = kUp * (-0.5 * m_dDepth);
  // With a bearing line at 10.00 and a depth of 0.3 m the axis is swept at 9.85, which puts the
  // top face at 10.00.
  for (const auto& [vStt, vEnd] : m_lines)
  {
    // Counted for each line, since IsEmpty() would be false for the second line once the first has
    // been drawn.
    const std::size_t nBefore = data.m_triangles.size();
    AddSweptOutline(data, m_outline, vStt + vDown, vEnd + vDown, kUp);
    if (data.m_triangles.size() == nBefore)
      data.AddLine(vStt, vEnd);
  }
}

// ---- main girders --------------------------------------------------------------------------------

CSmartBeamMainGirder::CSmartBeamMainGirder() : CSmartMemberEntity(kEttKindMainGirder)
{
  SetSmartBeam(TRUE);
}

CKsarMainGirder* CSmartBeamMainGirder::GetMainGirder() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetMainGirder(strKey); });
  return pDeck ? pDeck->GetMainGirder(strKey) : nullptr;
}

// Returns FALSE without a girder and then leaves the name, ends and outline of the last build in
// place; only the member pointer is cleared.
BOOL CSmartBeamMainGirder::Make()
{
  CKsarMainGirder* pGirder = GetMainGirder();
  SetSyncData(pGirder);
  if (!pGirder)
    return FALSE;
  SetLtName(pGirder->GetName());
  m_vStt = pGirder->GetPositionStt();
  m_vEnd = pGirder->GetPositionEnd();
  SetPosition(m_vStt, m_vEnd);
  // A girder without a catalogue section gets an empty outline, which AddSweptBeam turns into a
  // line between its ends.
  m_outline = BeamOutline(pGirder->GetBeam());
  Invalidate();
  return TRUE;
}

void CSmartBeamMainGirder::GetRenderData(CVxRenderData& data) const
{
  AddSweptBeam(data, m_outline, m_vStt, m_vEnd, kUp, GetDrawColor());
}

// ---- lining boards ---------------------------------------------------------------------------------

// A plate is a beam along its length, as the plate plan and the take-off read it.
CSmartBeamLinningBoard::CSmartBeamLinningBoard() : CSmartMemberEntity(kEttKindDeckPlate)
{
  SetSmartBeam(TRUE);
}

CKsarLinningBoard* CSmartBeamLinningBoard::GetLinningBoard() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetLinningBoard(strKey); });
  return pDeck ? pDeck->GetLinningBoard(strKey) : nullptr;
}

// Turns the board's two edge middles, length, width and thickness into an axis, an up vector and a
// rectangle, so that it can be swept like a beam.
BOOL CSmartBeamLinningBoard::Make()
{
  CKsarLinningBoard* pBoard = GetLinningBoard();
  SetSyncData(pBoard);
  if (!pBoard)
    return FALSE;
  SetLtName(pBoard->GetName());
  // The plate's length runs across the girders, centred between its two edge middles.
  const CVector vMid = (pBoard->GetMidFirst() + pBoard->GetMidSecond()) * 0.5;
  CVector vAlong = pBoard->GetMidSecond() - pBoard->GetMidFirst();
  // Edge middles that coincide give no direction, so the x axis is used instead of normalizing a
  // zero vector.
  vAlong = vAlong.GetLength() > 0.0 ? vAlong.Normalized() : CVector(1.0, 0.0, 0.0);
  // The board's own length decides, not the distance of the edge middles: with middles at x = 1
  // and x = 3 and a length of 2.4, the plate runs from 0.8 to 3.2.
  const double dHalf = pBoard->GetLength() / 2.0;
  m_vStt = vMid - vAlong * dHalf;
  m_vEnd = vMid + vAlong * dHalf;
  // The thickness direction lets a sloping plate tilt with its deck; a zero vector falls back to
  // the vertical.
  m_vUp = pBoard->GetDirThick().GetLength() > 0.0 ? pBoard->GetDirThick() : kUp;
  SetPosition(m_vStt, m_vEnd);
  // If width or thickness is not positive the outline is empty, and the plate is drawn as its axis
  // line.
  m_outline = RectangleOutline(pBoard->GetWidth(), pBoard->GetThick());
  Invalidate();
  return TRUE;
}

void CSmartBeamLinningBoard::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // Swept with the plate's own up vector in place of the vertical one that the girders use.
  AddSweptOutline(data, m_outline, m_vStt, m_vEnd, m_vUp);
  if (data.IsEmpty())
    data.AddLine(m_vStt, m_vEnd);
}

// ---- deck middle piles -----------------------------------------------------------------------------

CSmartBeamLMidPile::CSmartBeamLMidPile() : CSmartMemberEntity(kEttKindDeckMidPile)
{
  SetSmartBeam(TRUE);
}

CKsarLMidPile* CSmartBeamLMidPile::GetMidPile() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetMidPile(strKey); });
  return pDeck ? pDeck->GetMidPile(strKey) : nullptr;
}

// Caches the ends and the section like the main girder, so a pile that has been moved needs
// another Make() before it is drawn in its new place.
BOOL CSmartBeamLMidPile::Make()
{
  CKsarLMidPile* pPile = GetMidPile();
  SetSyncData(pPile);
  if (!pPile)
    return FALSE;
  SetLtName(pPile->GetName());
  m_vStt = pPile->GetPositionStt();
  m_vEnd = pPile->GetPositionEnd();
  SetPosition(m_vStt, m_vEnd);
  m_outline = BeamOutline(pPile->GetDBMatBeam());
  Invalidate();
  return TRUE;
}

void CSmartBeamLMidPile::GetRenderData(CVxRenderData& data) const
{
  // The x axis serves as the up vector because kUp would be parallel to an upright pile and could
  // not fix how its section is turned.
  AddSweptBeam(data, m_outline, m_vStt, m_vEnd, CVector(1.0, 0.0, 0.0), GetDrawColor());
}

// ---- girder bracing, piece brackets and user decks -----------------------------------------------------

CSmartBeamGirderBracing::CSmartBeamGirderBracing() : CSmartMemberEntity(kEttKindGirderBracing)
{
  SetSmartBeam(TRUE);
}

// The same two-step lookup as for the girders: first the deck that holds the key, then the member
// in it.
CKsarGirderBracing* CSmartBeamGirderBracing::GetGirderBracing() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetGirderBracing(strKey); });
  return pDeck ? pDeck->GetGirderBracing(strKey) : nullptr;
}

BOOL CSmartBeamGirderBracing::Make()
{
  CKsarGirderBracing* pBracing = GetGirderBracing();
  SetSyncData(pBracing);
  if (!pBracing)
    return FALSE;
  SetLtName(pBracing->GetName());
  m_vStt = pBracing->GetPositionStt();
  m_vEnd = pBracing->GetPositionEnd();
  SetPosition(m_vStt, m_vEnd);
  // Without a section the outline is empty and the bracing is drawn as a line.
  m_outline = BeamOutline(pBracing->GetBeam());
  Invalidate();
  return TRUE;
}

void CSmartBeamGirderBracing::GetRenderData(CVxRenderData& data) const
{
  AddSweptBeam(data, m_outline, m_vStt, m_vEnd, kUp, GetDrawColor());
}

CSmartBeamPieceBracket::CSmartBeamPieceBracket() : CSmartMemberEntity(kEttKindPieceBracket1)
{
  SetSmartBeam(TRUE);
}

// Searches the brackets a deck keeps for its bearing beams; a key that no deck knows gives null,
// and Make() then fails.
CKsarPeaceBracket_BearingBeam* CSmartBeamPieceBracket::GetPieceBracket() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck = FindDeckHolding(*this, [&strKey](const CKsarLinning& d)
                                        { return d.GetDataBearing_PeaceBracket(strKey); });
  return pDeck ? pDeck->GetDataBearing_PeaceBracket(strKey) : nullptr;
}

BOOL CSmartBeamPieceBracket::Make()
{
  CKsarPeaceBracket_BearingBeam* pBracket = GetPieceBracket();
  SetSyncData(pBracket);
  if (!pBracket)
    return FALSE;
  SetLtName(pBracket->GetName());
  m_vStt = pBracket->GetPositionStt();
  m_vEnd = pBracket->GetPositionEnd();
  SetPosition(m_vStt, m_vEnd);
  // The bracket's section comes from GetMatBeam(); a null one is accepted and leaves just the line
  // between its ends.
  m_outline = BeamOutline(pBracket->GetMatBeam());
  Invalidate();
  return TRUE;
}

void CSmartBeamPieceBracket::GetRenderData(CVxRenderData& data) const
{
  AddSweptBeam(data, m_outline, m_vStt, m_vEnd, kUp, GetDrawColor());
}

CSmartPieceUserLinning::CSmartPieceUserLinning() : CSmartMemberEntity(kEttKindUserDeck) {}

// The area is a member of a deck, so unlike the regular zone it is found through the deck that
// holds it.
CKsarUserDefLinning* CSmartPieceUserLinning::GetUserLinning() const
{
  const CString strKey = GetKeyData();
  CKsarLinning* pDeck =
      FindDeckHolding(*this, [&strKey](const CKsarLinning& d) { return d.GetUserDefLinning(strKey); });
  return pDeck ? pDeck->GetUserDefLinning(strKey) : nullptr;
}

BOOL CSmartPieceUserLinning::Make()
{
  CKsarUserDefLinning* pArea = GetUserLinning();
  SetSyncData(pArea);
  if (!pArea)
    return FALSE;
  SetLtName(pArea->GetName());
  // Kept as given, open or closed: AddDeckSlab drops a repeated last point when it draws.
  m_arrOutline = pArea->GetPolygon();
  Invalidate();
  return TRUE;
}

void CSmartPieceUserLinning::GetRenderData(CVxRenderData& data) const
{
  // Drawn like a regular deck zone, so a polygon with uneven heights also gets a flat slab at its
  // highest point.
  AddDeckSlab(data, m_arrOutline, GetDrawColor());
}
