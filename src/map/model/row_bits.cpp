#include "map/model/row_bits.h"

namespace row_bits {

// The processor's population count where it has one (every x86-64 of the
// last fifteen years), which the build's baseline cannot assume.
#if defined(__x86_64__) && !defined(__POPCNT__)
__attribute__((target_clones("popcnt", "default")))
#endif
long long
count(const Word* row, int words) {
    long long n = 0;
    for (int w = 0; w < words; ++w) n += std::popcount(row[w]);
    return n;
}

}  // namespace row_bits
