// The innermost loops of the place search run over every slot in bytes and
// 16-bit counts, which AVX2's vectors, twice as wide, run in about half the
// time. With glibc on x86-64, QV_HOT_LOOPS builds a function twice (for AVX2
// and for the baseline) and the loader picks the one the processor runs; the
// loops it calls are kept inline (QV_INLINE_LOOP) so that they are built for
// the same target. Both builds count alike: only integers.
#pragma once

#include <climits>  // __GLIBC__

#if defined(__x86_64__) && defined(__GLIBC__) && defined(__has_attribute)
#if __has_attribute(target_clones) && __has_attribute(always_inline)
#define QV_HOT_LOOPS __attribute__((target_clones("avx2", "default")))
#define QV_INLINE_LOOP __attribute__((always_inline)) inline
#endif
#endif

#ifndef QV_HOT_LOOPS
#define QV_HOT_LOOPS
#define QV_INLINE_LOOP inline
#endif
