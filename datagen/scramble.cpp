/*
 * Stores each byte less its 1-based position modulo the modulus, wrapping at 256; a modulus that
 * is not positive throws.
 */
#include "datagen/scramble.h"

#include "datagen/datagen_error.h"

Text Scramble(const Text& plain, int modulus) {
  if (modulus <= 0) throw DatagenError("the scramble modulus must be positive");
  Text stored(plain.size(), '\0');
  for (size_t i = 0; i < plain.size(); ++i) {
    size_t position = i + 1;
    // With modulus 3, positions 1, 2, 3 and 4 subtract 1, 2, 0 and 1.
    unsigned shift = static_cast<unsigned>(position % static_cast<size_t>(modulus));
    stored[i] = static_cast<char>((static_cast<unsigned char>(plain[i]) - shift) & 0xFF);
  }
  return stored;
}
