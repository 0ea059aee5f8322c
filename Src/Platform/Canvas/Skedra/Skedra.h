// CSkedra: the canvas the drawing code creates, as a top-level canvas or as a child of another.
#pragma once

#include "Skedra/SkedraBase.h"

class CSkedra : public CSkedraBase
{
public:
  CSkedra() = default;
  // An empty child with every setting of the parent (scales, text state, colour overrides, look,
  // dimension settings, chain cursor) and its layer and block tables. Later changes on either side
  // never reach the other; a null parent gives a default canvas.
  explicit CSkedra(const CSkedraBase* parent);
  CSkedra(const CSkedra& other) = default;
  CSkedra(CSkedra&& other) noexcept = default;
  CSkedra& operator=(const CSkedra& other) = default;
  CSkedra& operator=(CSkedra&& other) noexcept = default;
  using CSkedraBase::operator=;
  // Whatever was never merged is discarded.
  ~CSkedra() override = default;
};
