#pragma once

#include <cstdint>

namespace route {

// While it lives, the x87 unit computes as the engine's digits need it to, whatever a driver, a
// library or the system set before: 64-bit significands, rounding to nearest, every exception
// masked (a fault shows as NaN or infinity, which Checked turns into its message). It gives the
// caller's setting back when it goes. Windows starts threads at 53-bit precision, and a library
// may change it on any system, so each calculation takes one; they nest.
class ExtendedPrecision {
 public:
  ExtendedPrecision() : caller_(ControlWord()) {
    if (caller_ != kEngine) SetControlWord(kEngine);
  }
  ~ExtendedPrecision() {
    if (caller_ == kEngine) return;
    // What the engine's operations flagged is not the caller's to see, and with an exception
    // the caller unmasked it would fault at its next x87 instruction.
    if ((caller_ & kExceptionMasks) != kExceptionMasks) ClearExceptions();
    SetControlWord(caller_);
  }
  ExtendedPrecision(const ExtendedPrecision&) = delete;
  ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;

  // Precision control 64 bits (bits 8-9: 11), rounding to nearest (bits 10-11: 00), the six
  // exceptions masked (bits 0-5), bit 6 set as the unit keeps it: what Linux starts with.
  static constexpr std::uint16_t kEngine = 0x037F;
  static constexpr std::uint16_t kExceptionMasks = 0x003F;

  static std::uint16_t ControlWord() {
    std::uint16_t word = kEngine;
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
#endif
    return word;
  }
  static void SetControlWord(std::uint16_t word) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
#else
    (void)word;
#endif
  }

 private:
  static void ClearExceptions() {
#if defined(__x86_64__) || defined(__i386__)
    __asm__ __volatile__("fnclex" : : : "memory");
#endif
  }

  std::uint16_t caller_;
};

}  // namespace route
