// The scramble of the dictionary's two scrambled files, the inverse of reading them: the byte at
// position n (from 1) is stored less n modulo the modulus, wrapping at 256.
#pragma once

#include "platform/text.h"

Text Scramble(const Text& plain, int modulus);
