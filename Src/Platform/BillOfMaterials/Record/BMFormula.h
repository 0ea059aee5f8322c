// CBMFormula: the evaluator of the formula texts of quantity records, safe for any text a builder
// or a user writes: numbers, the four operations, parentheses, π and squares and cubes, with unit
// words and separators ignored.
#pragma once

#include "String.h"

class CBMFormula
{
public:
  static constexpr int kMaxCharacters = 4096;
  static constexpr int kMaxDepth = 64;

  // Grammar: decimal numbers (locale-free); + − - and x X × * / ÷ with the usual precedence, left
  // to right; parentheses, half- and full-width; π and PI; postfix ² and ³; a leading + or - at the
  // start or after "(". "x" and "X" multiply when they stand alone between blanks or directly
  // between a number (or ")") and a number (or "("); other runs of letters, Hangul and unit signs
  // are ignored wherever they stand, and so is ",".
  // TRUE with the value; FALSE with a message naming the character position (from 1) for an empty
  // expression, an unknown character, an unbalanced parenthesis, two operators or two numbers in a
  // row, a division by zero, a non-finite value, a text over kMaxCharacters characters or a
  // nesting deeper than kMaxDepth. Never throws.
  static bool Evaluate(const CString& strFormula, double& dValue, CString& strError);
};
