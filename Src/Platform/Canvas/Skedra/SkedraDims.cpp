// CSkedraBase: dimension chains (one semantic entity per chain, continued step by step from the
// chain cursor) and leaders.
#include "Skedra/SkedraBase.h"

#include <cmath>

namespace
{

// Unit step of a chain: +y for the left and right sides, +x for the others, so a negative length
// walks down or to the left.
CDPoint AlongOf(ESkedraSide side)
{
  return side == ESkedraSide::Left || side == ESkedraSide::Right ? CDPoint(0.0, 1.0) : CDPoint(1.0, 0.0);
}

} // namespace

void CSkedraBase::DimMoveTo(double x, double y, int row, const CString& text, int, int, int nTitleFlag)
{
  CSkChain chain;
  chain.nId = m_nNextChainId++;
  chain.start = CDPoint(x, y);
  chain.eSide = m_settings.eDimSide;
  chain.nRow = row;
  chain.strTitle = text;
  chain.nTitleFlag = nTitleFlag;
  chain.style = MakeDimSnap();
  const int before = GetObjCount();
  AddEntity(CSkedraEntity(MakeAttr(false), std::move(chain)));
  // AddEntity returns nothing, so an unchanged count is the sign that the chain was dropped. No
  // chain is then open, and the cursor keeps its former place.
  if (GetObjCount() == before)
  {
    m_nOpenChain = -1;
    return;
  }
  m_nOpenChain = GetObjCount() - 1;
  m_nOpenChainId = m_nNextChainId - 1;
  m_settings.bCursorValid = true;
  m_settings.cursorEnd = CDPoint(x, y);
  m_settings.eCursorSide = m_settings.eDimSide;
  m_settings.nCursorRow = row;
}

// Finds the open chain by index and id together, because removing an entity shifts the indices and
// the slot may then hold something else. The reference points into m_entities, so adding an entity
// can invalidate it.
CSkChain& CSkedraBase::OpenChain(int row)
{
  if (m_nOpenChain >= 0 && m_nOpenChain < GetObjCount())
  {
    CSkChain* chain = m_entities[static_cast<std::size_t>(m_nOpenChain)].As<CSkChain>();
    if (chain && chain->nId == m_nOpenChainId)
      return *chain;
  }
  // No chain open here: a new chain continues from the (possibly inherited) cursor.
  CSkChain chain;
  chain.nId = m_nNextChainId++;
  chain.start = m_settings.bCursorValid ? m_settings.cursorEnd : CDPoint();
  chain.eSide = m_settings.bCursorValid ? m_settings.eCursorSide : m_settings.eDimSide;
  chain.nRow = row;
  chain.style = MakeDimSnap();
  m_entities.emplace_back(MakeAttr(false), std::move(chain));
  m_nOpenChain = GetObjCount() - 1;
  m_nOpenChainId = m_nNextChainId - 1;
  m_settings.bCursorValid = true;
  // The cursor row is left alone here; AddStep writes it straight after this call.
  m_settings.cursorEnd = m_entities.back().As<CSkChain>()->start;
  m_settings.eCursorSide = m_entities.back().As<CSkChain>()->eSide;
  return *m_entities.back().As<CSkChain>();
}

void CSkedraBase::AddStep(CSkChainStep step)
{
  if (!std::isfinite(step.dLength))
  {
    ++m_nDropped;
    return;
  }
  // Must come before the cursor moves, since a new chain takes the old cursor end as its start.
  // With the cursor at (100, 50) on the top side, a step of 30 gives start (100, 50) and cursor
  // (130, 50); a following -10 brings the cursor back to (120, 50).
  CSkChain& chain = OpenChain(step.nRow);
  m_settings.cursorEnd = m_settings.cursorEnd + AlongOf(chain.eSide) * step.dLength;
  m_settings.nCursorRow = step.nRow;
  chain.steps.push_back(std::move(step));
  // The step grows an entity already in the list, so the extent has to be marked stale by hand.
  Changed();
}

void CSkedraBase::DimLineTo(double length, int row, const CString& text, int)
{
  AddStep(CSkChainStep{length, row, ESkedraStepKind::Plain, text, CString(), 1});
}

void CSkedraBase::DimLineToExtend(double length, int row, const CString& upper, const CString& lower, int,
                                  int, int)
{
  AddStep(CSkChainStep{length, row, ESkedraStepKind::Extend, upper, lower, 1});
}

void CSkedraBase::DimLineToOver(double length, int row, const CString& text, int code)
{
  AddStep(CSkChainStep{length, row, ESkedraStepKind::Over, text, CString(), code});
}

void CSkedraBase::DimLineToOverExtend(double length, const CString& upper, const CString& lower, int code)
{
  // This call has no row argument: it reuses the row of the last step or DimMoveTo, or 0 when
  // there is no cursor yet.
  const int row = m_settings.bCursorValid ? m_settings.nCursorRow : 0;
  AddStep(CSkChainStep{length, row, ESkedraStepKind::OverExtend, upper, lower, code});
}

void CSkedraBase::GiSiArrow(double x, double y, double h, double len, int code, const CString& text,
                            int reserved)
{
  GiSiArrowExtend(x, y, h, len, code, text, CString(), reserved);
}

void CSkedraBase::GiSiArrowExtend(double x, double y, double h, double shelf, int code, const CString& upper,
                                  const CString& lower, int)
{
  CSkLeader leader;
  leader.p = CDPoint(x, y);
  leader.dRise = h;
  leader.dShelf = shelf;
  leader.nCode = code;
  leader.strUpper = upper;
  leader.strLower = lower;
  leader.style = MakeDimSnap();
  AddEntity(CSkedraEntity(MakeAttr(false), std::move(leader)));
}
