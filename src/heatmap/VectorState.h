#pragma once

namespace calorvue {

// Qt's raster painting runs AVX code and can leave the upper halves of the
// vector registers in use. Plain SSE code after it (the spline's numbers
// here, and the maths library's logarithm) then pays a transition penalty on
// every instruction: the weights were measured twelve times slower after a
// frame had been painted. Clearing the upper halves before the number work
// removes that; on processors without AVX it does nothing.
inline void clearUpperVectorState()
{
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        asm volatile("vzeroupper" ::: "memory");
#endif
}

} // namespace calorvue
