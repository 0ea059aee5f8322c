// The bolt diameter the drawings use: a catalogue bolt stored with diameter 0 is drawn as the usual
// M19. The record itself is never changed, so a check reading it sees what was stored.
#pragma once

class CDBMatBolt;

namespace KsarDraw
{

inline constexpr double kDefaultBoltDiameter = 19.0;

// 19 for a stored diameter of exactly 0, the stored diameter otherwise, 0 for a null record.
double EffectiveBoltDiameter(const CDBMatBolt* pBolt);

} // namespace KsarDraw
