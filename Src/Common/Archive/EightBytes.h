// Storing an 8-byte value as two 32-bit words in an archive.
#pragma once

class CArchive;

// Stores or loads (by the archive's direction) the 8 bytes at data, taken as one 64-bit value, as
// two 32-bit words: the low word first, then the high word.
void SerializeEightBytes(CArchive& ar, void* data);
