// The innermost loops of the place search are bytes and 16-bit counts over
// every slot, which twice-as-wide vectors run in about half the time. Where
// the compiler can build a function twice (for AVX2 and for the baseline) and
// the loader choose between them, QV_HOT_LOOPS does so; the loops it calls are
// kept inline (QV_INLINE_LOOP) so that they are built for the same target. Both
// builds count alike: only integers.
#pragma once

#if defined(__x86_64__) && defined(__linux__) && defined(__has_attribute)
#if __has_attribute(target_clones) && __has_attribute(always_inline)
#define QV_HOT_LOOPS __attribute__((target_clones("avx2", "default")))
#define QV_INLINE_LOOP __attribute__((always_inline)) inline
#endif
#endif

#ifndef QV_HOT_LOOPS
#define QV_HOT_LOOPS
#define QV_INLINE_LOOP inline
#endif
