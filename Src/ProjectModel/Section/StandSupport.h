// Horizontal spacing and length of the support member at a stand of a design section, for the
// analysis model and the support checks. A stand keeps a spacing and a length of its own only when
// the user entered one (0 = not given); otherwise both come from the model every time, so they
// follow the layout and nothing is written back into the stand.
#pragma once

class CKsarDanmyunStand;
class CKsarObj;
class CKsarSoilNail;

// Spacing (m): for a soil nail the nail's own spacing when not 0; then the stand's own when not 0,
// else by stand type: strut GetCtcStrut, raker
// GetCtcSingleStand(0), earth anchor GetCtcSingleStand(1) else its type's entered spacing, rock
// bolt GetCtcSingleStand(2), tie cable GetCtcTieCable, soil nail GetCtcSoilNail (the larger
// neighbour spacing each time). 0 when the level or the member is missing or the type has none.
double GetStandSpacing(const CKsarObj& site, const CKsarDanmyunStand& stand);

// Length (m): the stand's own when not 0, else the member's: its 3-D length (strut, raker, tie
// cable, soil nail), the anchor's free length, the rock-bolt type's length. 0 when the level, the
// member or its type is missing.
double GetStandLength(const CKsarObj& site, const CKsarDanmyunStand& stand);

// Installation angle (degrees below the horizontal) of the member's type: raker, earth anchor,
// rock bolt and soil nail; 0 for struts, tie cables, a missing member or type. The analysis model
// and the checks both take it from here.
double GetStandAngle(const CKsarObj& site, const CKsarDanmyunStand& stand);

// The soil nail a soil-nail stand stands for (its level's nail of the stand's key), or null.
CKsarSoilNail* GetStandSoilNail(const CKsarObj& site, const CKsarDanmyunStand& stand);
