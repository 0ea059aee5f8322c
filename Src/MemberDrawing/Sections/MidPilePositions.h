// The middle piles a design section cuts, as the cross section draws them: where each stands across
// the section and how far it reaches.
#pragma once

#include "String.h"
#include "Types.h"

#include <optional>
#include <vector>

class CDBMatBeam;
class CKsarDanmyun;
class CKsarObj;

namespace KsarDraw
{

// One middle pile on the section: its x (mm), its catalogue section (owned by the model), its top
// and bottom levels (mm) and where its text starts up the pile, as a fraction of the text's width.
struct CMidPileFigure
{
  double S = 0.0;
  CDBMatBeam* pSection = nullptr;
  double zt = 0.0;
  double zb = 0.0;
  double dTextFactor = 0.0;
};

// The support system's middle piles (stands of type 7) whose pile and section exist, in stand order.
std::vector<CMidPileFigure> SupportMidPiles(const CKsarObj& site, const CKsarDanmyun& danmyun);
// The middle piles of the deck's record on the section whose pile, bearing beam and section exist,
// at their section points; a pile without a top level takes its default ends. Empty without the deck
// or its record.
std::vector<CMidPileFigure> DeckMidPiles(const CKsarObj& site, const CKsarDanmyun& danmyun,
                                         const CString& strDeckKey);
// The position nearest to x (of equal distances the later one); empty without positions.
std::optional<double> NearestPilePosition(const std::vector<double>& positions, double x);

} // namespace KsarDraw
