// The parts the soil nail's side view and plan share: the record look-up, the call log, the thread
// line that stops on the bar's lower edge, and the socket station with its pipe band pieces. Every
// point is written as (s, t) in a frame whose u runs along the nail into the ground.
#pragma once

#include "Members/Anchors/AnchorFrame.h"

#include "Skedra/Skedra.h"
#include "Types.h"

#include <vector>

class CKsarDBDrawStd;
class CKsarDBSoilNail;
class CKsarDrawDBData;

namespace KsarDraw
{

// The pipe band's half width and the socket's pieces along the bar (mm).
inline constexpr double kBandFactor = 0.75;  // × d
inline constexpr double kSocketEntry = 24.5; // the band piece before the socket body
inline constexpr double kSocketExit = 125.5; // where the band resumes inside the socket
inline constexpr double kSocketLength = 150.0;
inline constexpr double kSocketPitch = 500.0;
inline constexpr double kThreadPitch = 42.0;
// The most sockets and thread groups a nail draws: both are a bar of about 100 m, far beyond any nail.
inline constexpr int kMaxSockets = 200;
inline constexpr int kMaxThreadGroups = 2500;

// The soil nail record at the index in the entry object's catalogue, or null.
const CKsarDBSoilNail* FindSoilNail(const CKsarDBDrawStd* pStd, LONG nNail);
// Records a figure's call in the entry object's figure log, when it has one.
void LogNailBoltCall(const CKsarDBDrawStd* pStd, const char* pszName, std::vector<double> numbers);

// A thread line from the point along dir to where it meets the lower bar edge lowA–lowB; a line that
// meets the edge nowhere is left out.
void DrawThreadLine(CSkedra& F, const CDPoint& from, const CDPoint& dir, const CDPoint& lowA,
                    const CDPoint& lowB);

// The first half of a socket station at s: the band piece up to the socket body (environment 44)
// and the socket figure (environment 57). d is the bar diameter.
void DrawSocketEntry(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& f,
                     double s, double d);
// The second half: the band from inside the socket to the next station (environment 44).
void DrawSocketExit(const CKsarDBDrawStd* pStd, CSkedra& F, const CSideFrame& f, double s, double d);

} // namespace KsarDraw
