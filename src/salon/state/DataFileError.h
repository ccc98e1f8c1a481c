#pragma once
// DataFileError: a game data file that cannot be written or understood. The message names
// the file and what is wrong with it.
#include <stdexcept>

namespace hairsalon {

class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hairsalon
