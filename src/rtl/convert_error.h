#pragma once

#include <stdexcept>
#include <string>

namespace kalvero::rtl {

// Raised when text cannot be read as the number, time or date asked for.
class EConvertError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvero::rtl
