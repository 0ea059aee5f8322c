// The 3-D entities of a site's decks: the deck zone (154) and the user deck (201) as slabs under
// their outlines, bearing beams (149), main girders (153), girder bracing (155), piece brackets of
// bearing beams (150) and deck middle piles (159) as their catalogue sections swept between their
// ends, and lining boards as plates of their deck-plate type (148). Each finds its member
// through its site and key and rebuilds its geometry from it.
#pragma once

#include "Commands/SectionOutline.h"
#include "Commands/SmartMemberEntity.h"

#include "Arrays/VectorArray.h"

#include <utility>
#include <vector>

class CKsarBearingBeam;
class CKsarGirderBracing;
class CKsarLinning;
class CKsarLinningBoard;
class CKsarLMidPile;
class CKsarMainGirder;
class CKsarObj;
class CKsarPeaceBracket_BearingBeam;
class CKsarUserDefLinning;

// Thickness (m) of the slab the deck zone and the user deck are drawn as.
inline constexpr double kDeckSlabThick = 0.2;

// The deck zone (kind 154): the deck's closed 3-D outline, drawn as a slab of kDeckSlabThick
// below it. Its data key is the deck key.
class CSmartPieceRegularLinning : public CSmartMemberEntity
{
public:
  CSmartPieceRegularLinning();
  CString GetRuntimeClassName() const override { return "CSmartPieceRegularLinning"; }

  // The outline and the name again from the deck; FALSE without the deck.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  BOOL Modify() override { return Make(); }
  CKsarLinning* GetLinning() const;
  const CVectorArray& GetOutline() const { return m_arrOutline; }
  void GetRenderData(CVxRenderData& data) const override;

private:
  CVectorArray m_arrOutline;
};

// A bearing beam (kind 149): its section swept along line 1, and along line 2 for a double beam.
// The data key is the beam key, the deck key says where to find it.
class CSmartBeamBearing : public CSmartMemberEntity
{
public:
  CSmartBeamBearing();
  CString GetRuntimeClassName() const override { return "CSmartBeamBearing"; }

  void SetKeyDataLinning(const CString& strKey) { SetKeyLinning(strKey); }
  // The lines and the section again from the beam; FALSE without deck or beam.
  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarBearingBeam* GetBearingBeam() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  std::vector<std::pair<CVector, CVector>> m_lines;
  double m_dDepth = 0.0; // of the beam's section, m
};

// A main girder (kind 153): its section swept from its start to its end point.
class CSmartBeamMainGirder : public CSmartMemberEntity
{
public:
  CSmartBeamMainGirder();
  CString GetRuntimeClassName() const override { return "CSmartBeamMainGirder"; }

  // The girder is looked up in the deck of the entity's deck key, else in every deck of the site.
  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarMainGirder* GetMainGirder() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vStt;
  CVector m_vEnd;
};

// A lining board (kind 148): a plate of the deck-plate type's width (along the girders), length
// (between its edge middles' direction, centred on them) and height (along the board normal).
class CSmartBeamLinningBoard : public CSmartMemberEntity
{
public:
  CSmartBeamLinningBoard();
  CString GetRuntimeClassName() const override { return "CSmartBeamLinningBoard"; }

  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarLinningBoard* GetLinningBoard() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vStt;
  CVector m_vEnd;
  CVector m_vUp;
};

// A deck middle pile (kind 159): its catalogue section swept from its start to its end, the
// section's depth along the plan x axis.
class CSmartBeamLMidPile : public CSmartMemberEntity
{
public:
  CSmartBeamLMidPile();
  CString GetRuntimeClassName() const override { return "CSmartBeamLMidPile"; }

  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarLMidPile* GetMidPile() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vStt;
  CVector m_vEnd;
};

// A girder bracing member (kind 155): the fifth section of its deck bracing type swept from its
// start to its end.
class CSmartBeamGirderBracing : public CSmartMemberEntity
{
public:
  CSmartBeamGirderBracing();
  CString GetRuntimeClassName() const override { return "CSmartBeamGirderBracing"; }

  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarGirderBracing* GetGirderBracing() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vStt;
  CVector m_vEnd;
};

// A piece bracket of a bearing beam (kind 150): its type's section swept from its start to its end.
class CSmartBeamPieceBracket : public CSmartMemberEntity
{
public:
  CSmartBeamPieceBracket();
  CString GetRuntimeClassName() const override { return "CSmartBeamPieceBracket"; }

  BOOL Create() override { return Make(); }
  BOOL Make() override;
  BOOL Modify() override { return Make(); }
  CKsarPeaceBracket_BearingBeam* GetPieceBracket() const;
  void GetRenderData(CVxRenderData& data) const override;

private:
  CSectionOutline m_outline;
  CVector m_vStt;
  CVector m_vEnd;
};

// A user-defined deck area (kind 201): its polygon, drawn as a slab of kDeckSlabThick below it.
class CSmartPieceUserLinning : public CSmartMemberEntity
{
public:
  CSmartPieceUserLinning();
  CString GetRuntimeClassName() const override { return "CSmartPieceUserLinning"; }

  // The polygon again from the area; FALSE without it.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  BOOL Modify() override { return Make(); }
  CKsarUserDefLinning* GetUserLinning() const;
  const CVectorArray& GetOutline() const { return m_arrOutline; }
  void GetRenderData(CVxRenderData& data) const override;

private:
  CVectorArray m_arrOutline;
};

// Registers the deck entities, the grouting-zone and the instrument entities for the manager's
// stream.
void RegisterDeckAndSiteEntityClasses();
