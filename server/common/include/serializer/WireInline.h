#pragma once

// ZAVEZ_WIRE_INLINE marks the encoders' reads and writes of a few
// instructions, called once per field from record walks of a hundred fields
// and more, where the compiler's size limits would otherwise leave them as
// calls: the call costs more than the work.
#if defined(__GNUC__)
#define ZAVEZ_WIRE_INLINE inline __attribute__((always_inline))
#else
#define ZAVEZ_WIRE_INLINE inline
#endif
